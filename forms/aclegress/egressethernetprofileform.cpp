#include "forms/aclegress/egressethernetprofileform.h"

#include "forms/aclegress/egressfields.h"
#include "framework/aclprofileoptions.h"
#include "framework/basicformchecks.h"
#include "mib/oid_aclqos.h"

namespace Profile = EgressAclRowStatusEthernetTypeTable;

TEgressEthetnetProfileForm::TEgressEthetnetProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Name = "EgressEthetnetProfileForm", .Width = 720, .Height = 560},
           .Array = &Profile::Array,
           .Fields = {{kEgressProfileIdCaption, "edtProfileID", Profile::ProfileId, FieldKind::Edit,
                       kEgressProfileIdRule},
                      {"Row Status", "cbbRowStatus", Profile::RowStatus, FieldKind::Combo},
                      {"Profile Name", "edtProfileName", Profile::ProfileName, FieldKind::Edit, "%s"},
                      {"VLAN", "cbbOptionVLAN", Profile::Vlan, FieldKind::Combo},
                      {"VLAN Mask (0-FFF)", "edtVLANMask", Profile::VlanMask, FieldKind::Edit, "%h{l4}"},
                      {"802.1p", "cbbOption8021p", Profile::Var802_1p, FieldKind::Combo},
                      {"Ethernet Type", "cbbOptionEthType", Profile::EthernetType, FieldKind::Combo},
                      {"MAC Address Mask State", "cbbMacMaskState", Profile::MacAddressMaskState,
                       FieldKind::Combo},
                      {.Caption = "Source MAC Address Mask",
                       .Name = "edtSrcMacMask",
                       .Var = Profile::SourceMacAddressMask,
                       .Rule = "%s{Z}",
                       .Check = &IsMacAddressText},
                      {.Caption = "Destination MAC Address Mask",
                       .Name = "edtDstMacMask",
                       .Var = Profile::DestinationMacAddressMask,
                       .Rule = "%s{Z}",
                       .Check = &IsMacAddressText},
                      {"Unused Rule Entries", "edtRuleEntries", Profile::UnusedRuleEntries, FieldKind::Edit,
                       "%i"}},
           .IdVar = Profile::ProfileId,
           .NameVar = Profile::ProfileName,
           .StatusVar = Profile::RowStatus,
           .BusyRefusal = "Get data not complet",
           .DuplicateIdMessage = "There is already a record with the same Profile ID. Please modified it.",
           .DuplicateNameMessage = "There is already a record with the same Name. Please modified it.",
           .LeaveOutWhenEmpty = {Profile::VlanMask, Profile::SourceMacAddressMask,
                                 Profile::DestinationMacAddressMask},
           .ReadOnlyVars = {Profile::UnusedRuleEntries},
           .Defaults = {{Profile::Vlan, kEgressDisabled},
                        {Profile::Var802_1p, kEgressDisabled},
                        {Profile::MacAddressMaskState, kEgressNone},
                        {Profile::EthernetType, kEgressDisabled}}}) {
    HideField(Profile::RowStatus);
    DescribeMacMaskProfile(*this);
}
