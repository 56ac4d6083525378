#include "forms/acl/ipprofileform.h"

#include "forms/acl/aclfields.h"
#include "framework/basicformchecks.h"
#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"

#include <QComboBox>
#include <QLineEdit>

namespace Profile = AclVlanAddressMaskStateTable;

namespace {

bool Shows(const QComboBox* combo, const char* text) {
    return combo->currentText() == QLatin1String(text);
}

bool IsBadMask(QLineEdit* edit) {
    return edit->text().isEmpty() || !CheckIPv4AddressText(edit);
}

} // namespace

TIPProfileForm::TIPProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Name = "IPProfileForm", .Width = 760, .Height = 640},
           .Array = &Profile::Array,
           .Fields =
               {{"Profile ID (1-1024)", "edtProfileID", Profile::ProfileId, FieldKind::Edit, "%i{n1x1024l4}"},
                {"Profile Name", "edtProfileName", Profile::ProfileName, FieldKind::Edit, "%s"},
                {"VLAN", "cbbVlan", Profile::Vlan, FieldKind::Combo},
                {"VLAN Mask (0-FFF)", "edtVLANMask", Profile::VlanMask, FieldKind::Edit, "%h{l4}"},
                {"IPv4 Address Mask State", "cbbIpAddMaskState", Profile::AddressMaskState, FieldKind::Combo},
                {"Source IPv4 Address Mask ", "edtIpAddMaskSrc", Profile::SourceIpAddressMask,
                 FieldKind::Edit, "%s"},
                {"Destination IPv4 Address Mask ", "edtIpAddMaskDst", Profile::DestinationIpAddressMask,
                 FieldKind::Edit, "%s"},
                {"DSCP", "cbbUseDSCP", Profile::Dscp, FieldKind::Combo},
                {"Protocol Type", "cbbUseProType", Profile::ProtocolType, FieldKind::Combo},
                {"ICMP Option", "cbbICMP", Profile::IcmpOption, FieldKind::Combo},
                {"IGMP Option", "cbbIGMP", Profile::IgmpOption, FieldKind::Combo},
                {"TCP Option", "cbbTCPOption", Profile::TcpOption, FieldKind::Combo},
                {"UDP Option", "cbbUDPOption", Profile::UdpOption, FieldKind::Combo},
                {"TCP/UDP Srouce Port Mask (0-FFFF)", "edtTCPUDPSrcMask", Profile::TcpUdpSourcePortMask,
                 FieldKind::Edit, "%h{l4}"},
                {"TCP/UDP Destination Port Mask (0-FFFF)", "edtTCPUDPDstPortMask",
                 Profile::TcpUdpDestinationPortMask, FieldKind::Edit, "%h{l4}"},
                {"TCP Flag Bit Option", "cbbTCPFlagBitOption", Profile::TcpFlagBit, FieldKind::Combo},
                {"TCP Flag Bit Mask (0-63)", "edtTCPFlagBitMask", Profile::TcpFlagBitMask, FieldKind::Edit,
                 "%i{n0x63l2}"},
                {"Protocol ID Option", "cbbProOption", Profile::ProtocolIdOption, FieldKind::Combo},
                {"Protocol ID (0-255)", "edtProtoID", Profile::ProtocolId, FieldKind::Edit, "%i{n0x255l3}"},
                {"Protocol ID Mask (0-FFFFFFFF)", "edtProIDMask", Profile::ProtocolIdMask, FieldKind::Edit,
                 "%h{l8}"},
                {"Row Status", "cbbRowStatus", Profile::RowStatus, FieldKind::Combo},
                {"Owner", "cbbOwner", Profile::Owner, FieldKind::Combo},
                {"Source MAC Address Mask", "edtSrcMacAddrMask", Profile::SourceMacAddressMask,
                 FieldKind::Edit, "%s"},
                {"Unused Rule Entries", "edtEntries", Profile::UnusedRuleEntries, FieldKind::Edit, "%i"}},
           .IdVar = Profile::ProfileId,
           .NameVar = Profile::ProfileName,
           .StatusVar = Profile::RowStatus,
           .DuplicateIdMessage = "There is already a record with the same IP Mask ID. Please modified it.",
           .DuplicateNameMessage = "There is already a record with the same Name Please modified it.",
           .CheckFieldsFirst = true,
           .LeaveOutNoneOrOther = true,
           .LeaveOutWhenEmpty = {Profile::VlanMask},
           .ReadOnlyVars = {Profile::UnusedRuleEntries, Profile::Owner, Profile::SourceMacAddressMask},
           .Defaults = {{Profile::Vlan, kAclDisabled},
                        {Profile::AddressMaskState, kMaskStateOther},
                        {Profile::Dscp, kAclDisabled},
                        {Profile::ProtocolType, kProtocolNone},
                        {Profile::IcmpOption, kProtocolNone},
                        {Profile::IgmpOption, kAclDisabled},
                        {Profile::TcpOption, kMaskStateOther},
                        {Profile::UdpOption, kMaskStateOther},
                        {Profile::TcpFlagBit, kAclDisabled},
                        {Profile::ProtocolIdOption, kAclDisabled},
                        {Profile::Owner, kOwnerAcl}}}) {
    HideField(Profile::RowStatus);
    auto* id = Find<QLineEdit>("edtProfileID");
    auto* name = Find<QLineEdit>("edtProfileName");
    auto* vlan = Find<QComboBox>("cbbVlan");
    auto* vlanMask = Find<QLineEdit>("edtVLANMask");
    auto* state = Find<QComboBox>("cbbIpAddMaskState");
    auto* src = Find<QLineEdit>("edtIpAddMaskSrc");
    auto* dst = Find<QLineEdit>("edtIpAddMaskDst");
    Validation = {
        {.Fails = [=] { return id->text().isEmpty(); }, .Message = "IP Profile ID must be set.", .Focus = id},
        {.Fails = [=] { return name->text().isEmpty(); },
         .Message = "IP Profile Name must be set.",
         .Focus = name},
        {.Fails = [=] { return Shows(vlan, "enabled") && vlanMask->text().isEmpty(); },
         .Message = "Please enter VLAN Mask.",
         .Focus = vlanMask},
        {.Fails =
             [=] {
                 return (Shows(state, "src-ip-addr") || Shows(state, "dst-src-ip-addr")) && IsBadMask(src);
             },
         .Message = "Please enter a valid Source IPv4 Address Mask.",
         .Focus = src},
        {.Fails =
             [=] {
                 return (Shows(state, "dst-ip-addr") || Shows(state, "dst-src-ip-addr")) && IsBadMask(dst);
             },
         .Message = "Please enter a valid Destination IPv4 Address Mask.",
         .Focus = dst},
    };
    auto* protocol = Find<QComboBox>("cbbUseProType");
    QWidget* icmp = Find<QComboBox>("cbbICMP");
    QWidget* igmp = Find<QComboBox>("cbbIGMP");
    QWidget* tcp = Find<QComboBox>("cbbTCPOption");
    QWidget* udp = Find<QComboBox>("cbbUDPOption");
    QWidget* flagBit = Find<QComboBox>("cbbTCPFlagBitOption");
    QWidget* protocolId = Find<QComboBox>("cbbProOption");
    using A = FieldAction;
    auto only = [&](std::vector<QWidget*> enabled) {
        std::vector<QWidget*> disabled;
        for (QWidget* each : {icmp, igmp, tcp, flagBit, udp, protocolId}) {
            if (std::find(enabled.begin(), enabled.end(), each) == enabled.end()) {
                disabled.push_back(each);
            }
        }
        return std::vector<FieldEffect>{{A::Enable, enabled}, {A::Disable, disabled}};
    };
    SetFieldRules({{vlan, {"enabled"}, {{A::Enable, {vlanMask}}}},
                   {vlan, {}, {{A::Disable, {vlanMask}}}},
                   {state, {"dst-ip-addr"}, {{A::Enable, {dst}}, {A::Disable, {src}}}},
                   {state, {"src-ip-addr"}, {{A::Disable, {dst}}, {A::Enable, {src}}}},
                   {state, {"dst-src-ip-addr"}, {{A::Enable, {dst, src}}}},
                   {state, {}, {{A::Disable, {dst, src}}}},
                   {protocol, {"icmp"}, only({icmp})},
                   {protocol, {"igmp"}, only({igmp})},
                   {protocol, {"tcp"}, only({tcp, flagBit})},
                   {protocol, {"udp"}, only({udp})},
                   {protocol, {"protocolID"}, only({protocolId})},
                   {protocol, {}, only({})}},
                  {state, protocol, vlan});
    AfterFieldRules = [this] { ApplyProtocolOptions(); };
    for (const char* option :
         {"cbbUseProType", "cbbTCPOption", "cbbUDPOption", "cbbTCPFlagBitOption", "cbbProOption"}) {
        connect(Find<QComboBox>(option), &QComboBox::currentIndexChanged, this,
                [this] { ApplyProtocolOptions(); });
    }
    ApplyProtocolOptions();
}

void TIPProfileForm::ApplyProtocolOptions() {
    auto* flagBit = Find<QComboBox>("cbbTCPFlagBitOption");
    auto* protocolId = Find<QComboBox>("cbbProOption");
    auto* tcp = Find<QComboBox>("cbbTCPOption");
    auto* udp = Find<QComboBox>("cbbUDPOption");
    auto* srcMask = Find<QLineEdit>("edtTCPUDPSrcMask");
    auto* dstMask = Find<QLineEdit>("edtTCPUDPDstPortMask");
    auto enable = [](QWidget* control, bool on) { on ? EnableControl(control) : DisableControl(control); };
    enable(Find<QLineEdit>("edtTCPFlagBitMask"), flagBit->isEnabled() && Shows(flagBit, "enabled"));
    const bool protocolIdOn = protocolId->isEnabled() && Shows(protocolId, "enabled");
    enable(Find<QLineEdit>("edtProtoID"), protocolIdOn);
    enable(Find<QLineEdit>("edtProIDMask"), protocolIdOn);
    // The port masks follow the option of the enabled protocol (UDP first), "other" masking neither.
    const QComboBox* option = udp->isEnabled() && udp->currentIndex() > 0   ? udp
                              : tcp->isEnabled() && tcp->currentIndex() > 0 ? tcp
                                                                            : nullptr;
    const bool dst = option != nullptr && (Shows(option, "dst-addr") || Shows(option, "dst-src-addr"));
    const bool src = option != nullptr && (Shows(option, "src-addr") || Shows(option, "dst-src-addr"));
    enable(dstMask, dst);
    enable(srcMask, src);
}
