#include "forms/acl/ethernetprofileform.h"

#include "forms/acl/aclfields.h"
#include "framework/aclprofileoptions.h"
#include "framework/basicformchecks.h"
#include "mib/oid_aclqos.h"

namespace Profile = AclVlanMacAddressMaskStateTable;

TEthernetProfileForm::TEthernetProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Name = "EthernetProfileForm", .Width = 720, .Height = 560},
           .Array = &Profile::Array,
           .Fields =
               {{"Profile ID (1-1024)", "edtProfileID", Profile::ProfileId, FieldKind::Edit, "%i{n1x1024l4}"},
                {"Profile Name", "edtProfileName", Profile::ProfileName, FieldKind::Edit, "%s"},
                {"VLAN", "cbbOptionVLAN", Profile::Vlan, FieldKind::Combo},
                {"VLAN Mask(0-FFF)", "edtVLANMask", Profile::VlanMask, FieldKind::Edit, "%h{l4}"},
                {"Ethernet Type", "cbbOptionEthType", Profile::EthernetType, FieldKind::Combo},
                {"802.1p", "cbbOption8021p", Profile::Var802_1p, FieldKind::Combo},
                {"MAC Address Mask State", "cbbMacMaskState", Profile::MacAddressMaskState, FieldKind::Combo},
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
                {"Unused Rule Entries", "edtRuleEntries", Profile::UnusedRuleEntries, FieldKind::Edit, "%i"},
                {"Owner", "cbbOwner", Profile::Owner, FieldKind::Combo},
                {"Row Status", "cbbRowStatus", Profile::RowStatus, FieldKind::Combo}},
           .IdVar = Profile::ProfileId,
           .NameVar = Profile::ProfileName,
           .StatusVar = Profile::RowStatus,
           .BusyRefusal = "Get data not complet",
           .DuplicateIdMessage =
               "There is already a record with the same Ethernet Mask ID. Please modified it.",
           .DuplicateNameMessage = "There is already a record with the same Name. Please modified it!",
           .LeaveOutWhenEmpty = {Profile::SourceMacAddressMask, Profile::DestinationMacAddressMask},
           .ReadOnlyVars = {Profile::UnusedRuleEntries, Profile::Owner},
           .Defaults = {{Profile::Vlan, kAclDisabled},
                        {Profile::Var802_1p, kAclDisabled},
                        {Profile::MacAddressMaskState, kMaskStateOther},
                        {Profile::EthernetType, kAclDisabled}}}) {
    HideField(Profile::RowStatus);
    DescribeMacMaskProfile(*this);
}
