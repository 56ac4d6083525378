#include "forms/aclegress/egressethernetprofileform.h"

#include "forms/aclegress/egressfields.h"
#include "framework/aclprofileoptions.h"
#include "framework/basicformchecks.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"

namespace Profile = EgressAclRowStatusEthernetTypeTable;

TEgressEthetnetProfileForm::TEgressEthetnetProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Width = 720, .Height = 560},
           .Array = &Profile::Array,
           .Fields = {{kEgressProfileIdCaption, "edtProfileID", Profile::ProfileId, FieldKind::Edit,
                       kEgressProfileIdRule},
                      {.Name = "cbbRowStatus", .Var = Profile::RowStatus, .Kind = FieldKind::Combo},
                      {.Name = "edtProfileName", .Var = Profile::ProfileName, .Rule = "%s"},
                      {.Name = "cbbOptionVLAN", .Var = Profile::Vlan, .Kind = FieldKind::Combo},
                      {"VLAN Mask (0-FFF)", "edtVLANMask", Profile::VlanMask, FieldKind::Edit, "%h{l4}"},
                      {.Name = "cbbOption8021p", .Var = Profile::Var802_1p, .Kind = FieldKind::Combo},
                      {.Name = "cbbOptionEthType", .Var = Profile::EthernetType, .Kind = FieldKind::Combo},
                      {.Name = "cbbMacMaskState",
                       .Var = Profile::MacAddressMaskState,
                       .Kind = FieldKind::Combo},
                      {.Name = "edtSrcMacMask",
                       .Var = Profile::SourceMacAddressMask,
                       .Rule = "%s{Z}",
                       .Check = &IsMacAddressText},
                      {.Name = "edtDstMacMask",
                       .Var = Profile::DestinationMacAddressMask,
                       .Rule = "%s{Z}",
                       .Check = &IsMacAddressText},
                      {.Name = "edtRuleEntries", .Var = Profile::UnusedRuleEntries, .Rule = "%i"}},
           .IdVar = Profile::ProfileId,
           .NameVar = Profile::ProfileName,
           .StatusVar = Profile::RowStatus,
           .BusyRefusal = "Get data not complet",
           .DuplicateIdMessage = "There is already a record with the same Profile ID. Please modified it.",
           .DuplicateNameMessage = "There is already a record with the same Name. Please modified it.",
           .LeaveOutWhenEmpty = {Profile::VlanMask, Profile::SourceMacAddressMask,
                                 Profile::DestinationMacAddressMask},
           .ReadOnlyVars = {Profile::UnusedRuleEntries},
           .Defaults = {{Profile::Vlan, EnabledDisabled::Disabled},
                        {Profile::Var802_1p, EnabledDisabled::Disabled},
                        {Profile::MacAddressMaskState, MacAddressMaskState::Other},
                        {Profile::EthernetType, EnabledDisabled::Disabled}}}) {
    DescribeMacMaskProfile(*this);
}
