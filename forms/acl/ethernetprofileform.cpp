#include "forms/acl/ethernetprofileform.h"

#include "framework/aclprofileoptions.h"
#include "framework/basicformchecks.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"

namespace Profile = AclVlanMacAddressMaskStateTable;

TEthernetProfileForm::TEthernetProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Width = 720, .Height = 560},
           .Array = &Profile::Array,
           .Fields =
               {{"Profile ID (1-1024)", "edtProfileID", Profile::ProfileId, FieldKind::Edit, "%i{n1x1024l4}"},
                {.Name = "edtProfileName", .Var = Profile::ProfileName, .Rule = "%s"},
                {.Name = "cbbOptionVLAN", .Var = Profile::Vlan, .Kind = FieldKind::Combo},
                {"VLAN Mask(0-FFF)", "edtVLANMask", Profile::VlanMask, FieldKind::Edit, "%h{l4}"},
                {.Name = "cbbOptionEthType", .Var = Profile::EthernetType, .Kind = FieldKind::Combo},
                {.Name = "cbbOption8021p", .Var = Profile::Var802_1p, .Kind = FieldKind::Combo},
                {.Name = "cbbMacMaskState", .Var = Profile::MacAddressMaskState, .Kind = FieldKind::Combo},
                {.Name = "edtSrcMacMask",
                 .Var = Profile::SourceMacAddressMask,
                 .Rule = "%s{Z}",
                 .Check = &IsMacAddressText},
                {.Name = "edtDstMacMask",
                 .Var = Profile::DestinationMacAddressMask,
                 .Rule = "%s{Z}",
                 .Check = &IsMacAddressText},
                {.Name = "edtRuleEntries", .Var = Profile::UnusedRuleEntries, .Rule = "%i"},
                {.Name = "cbbOwner", .Var = Profile::Owner, .Kind = FieldKind::Combo},
                {.Name = "cbbRowStatus", .Var = Profile::RowStatus, .Kind = FieldKind::Combo}},
           .IdVar = Profile::ProfileId,
           .NameVar = Profile::ProfileName,
           .StatusVar = Profile::RowStatus,
           .BusyRefusal = "Get data not complet",
           .DuplicateIdMessage =
               "There is already a record with the same Ethernet Mask ID. Please modified it.",
           .DuplicateNameMessage = "There is already a record with the same Name. Please modified it!",
           .LeaveOutWhenEmpty = {Profile::SourceMacAddressMask, Profile::DestinationMacAddressMask},
           .ReadOnlyVars = {Profile::UnusedRuleEntries, Profile::Owner},
           .Defaults = {{Profile::Vlan, EnabledDisabled::Disabled},
                        {Profile::Var802_1p, EnabledDisabled::Disabled},
                        {Profile::MacAddressMaskState, MacAddressMaskState::Other},
                        {Profile::EthernetType, EnabledDisabled::Disabled}}}) {
    DescribeMacMaskProfile(*this);
}
