#include "forms/acl/ethernetprofileform.h"

#include "forms/acl/aclfields.h"
#include "framework/basicformchecks.h"
#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"

#include <QComboBox>
#include <QLineEdit>

namespace Profile = AclVlanMacAddressMaskStateTable;

namespace {

constexpr const char* kMacMessage = "Please enter a valid MAC address";

} // namespace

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
    auto* vlan = Find<QComboBox>("cbbOptionVLAN");
    auto* vlanMask = Find<QLineEdit>("edtVLANMask");
    auto* state = Find<QComboBox>("cbbMacMaskState");
    auto* src = Find<QLineEdit>("edtSrcMacMask");
    auto* dst = Find<QLineEdit>("edtDstMacMask");
    auto* id = Find<QLineEdit>("edtProfileID");
    auto* name = Find<QLineEdit>("edtProfileName");
    auto shows = [](const QComboBox* combo, const char* text) {
        return combo->currentText() == QLatin1String(text);
    };
    auto empty = [](const QLineEdit* edit) { return edit->text().isEmpty(); };
    Validation = {
        {.Fails = [=] { return empty(id); }, .Message = "Profile ID must be set", .Focus = id},
        {.Fails = [=] { return empty(name); }, .Message = "Profile Name must be set", .Focus = name},
        BusyRule(),
        {.Fails = [=] { return shows(vlan, "enabled") && empty(vlanMask); },
         .Message = "Please enter VLAN Mask.",
         .Focus = vlanMask},
        {.Fails = [=] { return shows(state, "dst-mac-addr") && empty(dst); },
         .Message = kMacMessage,
         .Focus = dst},
        {.Fails = [=] { return shows(state, "src-mac-addr") && empty(src); },
         .Message = kMacMessage,
         .Focus = src},
        {.Fails = [=] { return shows(state, "dst-src-mac-addr") && empty(dst); },
         .Message = kMacMessage,
         .Focus = dst},
        {.Fails = [=] { return shows(state, "dst-src-mac-addr") && empty(src); },
         .Message = kMacMessage,
         .Focus = src},
    };
    using A = FieldAction;
    SetFieldRules({{vlan, {"enabled"}, {{A::Enable, {vlanMask}}}},
                   {vlan, {}, {{A::Disable, {vlanMask}}}},
                   {state, {"dst-mac-addr"}, {{A::Enable, {dst}}, {A::Disable, {src}}}},
                   {state, {"src-mac-addr"}, {{A::Disable, {dst}}, {A::Enable, {src}}}},
                   {state, {"dst-src-mac-addr"}, {{A::Enable, {dst, src}}}},
                   {state, {}, {{A::Disable, {dst, src}}}}},
                  {state, vlan});
}
