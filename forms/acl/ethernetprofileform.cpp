#include "forms/acl/ethernetprofileform.h"

#include "framework/aclprofileoptions.h"
#include "framework/basicformchecks.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"

namespace MacProfile = AclVlanMacAddressMaskStateTable;

TEthernetProfileForm::TEthernetProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Width = 720, .Height = 560},
           .Array = &MacProfile::Array,
           .Fields = {{"Profile ID (1-1024)", "edtProfileID", MacProfile::ProfileId, FieldKind::Edit,
                       "%i{n1x1024l4}"},
                      {.Name = "edtProfileName", .Var = MacProfile::ProfileName, .Rule = "%s"},
                      {.Name = "cbbOptionVLAN", .Var = MacProfile::Vlan, .Kind = FieldKind::Combo},
                      {"VLAN Mask(0-FFF)", "edtVLANMask", MacProfile::VlanMask, FieldKind::Edit, "%h{l4}"},
                      {.Name = "cbbOptionEthType", .Var = MacProfile::EthernetType, .Kind = FieldKind::Combo},
                      {.Name = "cbbOption8021p", .Var = MacProfile::Var802_1p, .Kind = FieldKind::Combo},
                      {.Name = "cbbMacMaskState",
                       .Var = MacProfile::MacAddressMaskState,
                       .Kind = FieldKind::Combo},
                      {.Name = "edtSrcMacMask",
                       .Var = MacProfile::SourceMacAddressMask,
                       .Rule = "%s{Z}",
                       .Check = &IsMacAddressText},
                      {.Name = "edtDstMacMask",
                       .Var = MacProfile::DestinationMacAddressMask,
                       .Rule = "%s{Z}",
                       .Check = &IsMacAddressText},
                      {.Name = "edtRuleEntries", .Var = MacProfile::UnusedRuleEntries, .Rule = "%i"},
                      {.Name = "cbbOwner", .Var = MacProfile::Owner, .Kind = FieldKind::Combo},
                      {.Name = "cbbRowStatus", .Var = MacProfile::RowStatus, .Kind = FieldKind::Combo}},
           .IdVar = MacProfile::ProfileId,
           .NameVar = MacProfile::ProfileName,
           .StatusVar = MacProfile::RowStatus,
           .BusyRefusal = "Get data not complet",
           .DuplicateIdMessage =
               "There is already a record with the same Ethernet Mask ID. Please modified it.",
           .DuplicateNameMessage = "There is already a record with the same Name. Please modified it!",
           .LeaveOutWhenEmpty = {MacProfile::SourceMacAddressMask, MacProfile::DestinationMacAddressMask},
           .ReadOnlyVars = {MacProfile::UnusedRuleEntries, MacProfile::Owner},
           .Defaults = {{MacProfile::Vlan, EnabledDisabled::Disabled},
                        {MacProfile::Var802_1p, EnabledDisabled::Disabled},
                        {MacProfile::MacAddressMaskState, MacAddressMaskState::Other},
                        {MacProfile::EthernetType, EnabledDisabled::Disabled}}}) {
    DescribeMacMaskProfile(*this);
}

#include "moc_ethernetprofileform.cpp"
