#include "framework/aclprofileoptions.h"

#include "framework/aclprofiledialog.h"
#include "framework/aclrulechecks.h"
#include "framework/basicform.h"
#include "framework/basicformchecks.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>

namespace {

using A = FieldAction;

bool Shows(const QComboBox* combo, const char* text) {
    return combo != nullptr && text != nullptr && combo->currentText() == QLatin1String(text);
}

// A mask edit that is empty or no dotted IPv4 address.
bool IsBadIpv4Mask(QLineEdit* edit) {
    return edit->text().isEmpty() || !CheckIPv4AddressText(edit);
}

void Switch(QWidget* control, bool on) {
    on ? TBasicForm::EnableControl(control) : TBasicForm::DisableControl(control);
}

} // namespace

std::vector<FieldGroupRule> VlanMaskRules(QComboBox* vlan, QLineEdit* mask) {
    return {{vlan, {"enabled"}, {{A::Enable, {mask}}}}, {vlan, {}, {{A::Disable, {mask}}}}};
}

ValidationRule VlanMaskCheck(QComboBox* vlan, QLineEdit* mask) {
    return {.Fails = [=] { return Shows(vlan, "enabled") && mask->text().isEmpty(); },
            .Message = "Please enter VLAN Mask.",
            .Focus = mask};
}

std::vector<FieldGroupRule> MaskStateRules(const MaskStateControls& masks) {
    QWidget* src = masks.Source;
    QWidget* dst = masks.Destination;
    return {{masks.State, {masks.DestinationOnly}, {{A::Enable, {dst}}, {A::Disable, {src}}}},
            {masks.State, {masks.SourceOnly}, {{A::Disable, {dst}}, {A::Enable, {src}}}},
            {masks.State, {masks.Both}, {{A::Enable, {dst, src}}}},
            {masks.State, {}, {{A::Disable, {dst, src}}}}};
}

bool UsesSourceMask(const MaskStateControls& masks) {
    return Shows(masks.State, masks.SourceOnly) || Shows(masks.State, masks.Both);
}

bool UsesDestinationMask(const MaskStateControls& masks) {
    return Shows(masks.State, masks.DestinationOnly) || Shows(masks.State, masks.Both);
}

std::vector<ValidationRule> MaskStateChecks(const MaskStateControls& masks, bool (*bad)(QLineEdit* edit),
                                            const char* sourceMessage, const char* destinationMessage,
                                            bool sourceFirst) {
    ValidationRule source{.Fails = [=] { return UsesSourceMask(masks) && bad(masks.Source); },
                          .Message = sourceMessage,
                          .Focus = masks.Source};
    ValidationRule destination{.Fails = [=] { return UsesDestinationMask(masks) && bad(masks.Destination); },
                               .Message = destinationMessage,
                               .Focus = masks.Destination};
    if (sourceFirst) {
        return {std::move(source), std::move(destination)};
    }
    return {std::move(destination), std::move(source)};
}

std::vector<FieldGroupRule> Ipv4ProtocolRules(const Ipv4ProtocolControls& c) {
    const std::vector<QWidget*> options{c.Icmp, c.Igmp, c.Tcp, c.FlagBit, c.Udp, c.ProtocolId};
    auto only = [&](std::vector<QWidget*> enabled) {
        std::vector<QWidget*> disabled;
        for (QWidget* each : options) {
            if (std::find(enabled.begin(), enabled.end(), each) == enabled.end()) {
                disabled.push_back(each);
            }
        }
        return std::vector<FieldEffect>{{A::Enable, std::move(enabled)}, {A::Disable, std::move(disabled)}};
    };
    return {{c.Protocol, {"icmp"}, only({c.Icmp})},
            {c.Protocol, {"igmp"}, only({c.Igmp})},
            {c.Protocol, {"tcp"}, only({c.Tcp, c.FlagBit})},
            {c.Protocol, {"udp"}, only({c.Udp})},
            {c.Protocol, {c.ProtocolIdChoice}, only({c.ProtocolId})},
            {c.Protocol, {}, only({})}};
}

void ApplyIpv4ProtocolOptions(const Ipv4ProtocolControls& c) {
    Switch(c.FlagBitMask, c.FlagBit->isEnabled() && Shows(c.FlagBit, "enabled"));
    const bool protocolIdOn = c.ProtocolId->isEnabled() && Shows(c.ProtocolId, "enabled");
    Switch(c.ProtocolIdValue, protocolIdOn);
    Switch(c.ProtocolIdMask, protocolIdOn);
    // The port masks follow the option of the enabled protocol (UDP first), "other" masking neither.
    const QComboBox* option = c.Udp->isEnabled() && c.Udp->currentIndex() > 0   ? c.Udp
                              : c.Tcp->isEnabled() && c.Tcp->currentIndex() > 0 ? c.Tcp
                                                                                : nullptr;
    Switch(c.DestinationPortMask, Shows(option, "dst-addr") || Shows(option, "dst-src-addr"));
    Switch(c.SourcePortMask, Shows(option, "src-addr") || Shows(option, "dst-src-addr"));
}

void UpdateIpv6PortMasks(const Ipv6PortMaskControls& c) {
    const QComboBox* option = Shows(c.Protocol, "tcp") ? c.Tcp : Shows(c.Protocol, "udp") ? c.Udp : nullptr;
    Switch(c.Tcp, option == c.Tcp);
    Switch(c.Udp, option == c.Udp);
    Switch(c.DestinationPortMask, Shows(option, "dst-addr") || Shows(option, "dst-src-addr"));
    Switch(c.SourcePortMask, Shows(option, "src-addr") || Shows(option, "dst-src-addr"));
}

void DescribeMacMaskProfile(TAclProfileDialog& form) {
    auto* id = form.Find<QLineEdit>("edtProfileID");
    auto* name = form.Find<QLineEdit>("edtProfileName");
    auto* vlan = form.Find<QComboBox>("cbbOptionVLAN");
    auto* vlanMask = form.Find<QLineEdit>("edtVLANMask");
    const MaskStateControls masks{.State = form.Find<QComboBox>("cbbMacMaskState"),
                                  .Source = form.Find<QLineEdit>("edtSrcMacMask"),
                                  .Destination = form.Find<QLineEdit>("edtDstMacMask"),
                                  .DestinationOnly = "dst-mac-addr",
                                  .SourceOnly = "src-mac-addr",
                                  .Both = "dst-src-mac-addr"};
    constexpr const char* kMacMessage = "Please enter a valid MAC address";
    form.Validation = {EmptyEdit(id, "Profile ID must be set"), EmptyEdit(name, "Profile Name must be set"),
                       form.BusyRule(), VlanMaskCheck(vlan, vlanMask)};
    for (ValidationRule& rule : MaskStateChecks(
             masks, [](QLineEdit* edit) { return edit->text().isEmpty(); }, kMacMessage, kMacMessage,
             false)) {
        form.Validation.push_back(std::move(rule));
    }
    std::vector<FieldGroupRule> rules = VlanMaskRules(vlan, vlanMask);
    for (FieldGroupRule& rule : MaskStateRules(masks)) {
        rules.push_back(std::move(rule));
    }
    form.SetFieldRules(std::move(rules), {masks.State, vlan});
}

void DescribeIpv4Profile(TAclProfileDialog& form, const Ipv4ProfileTexts& texts) {
    auto* vlan = form.Find<QComboBox>("cbbVlan");
    auto* vlanMask = form.Find<QLineEdit>("edtVLANMask");
    const MaskStateControls masks{.State = form.Find<QComboBox>("cbbIpAddMaskState"),
                                  .Source = form.Find<QLineEdit>("edtIpAddMaskSrc"),
                                  .Destination = form.Find<QLineEdit>("edtIpAddMaskDst"),
                                  .DestinationOnly = "dst-ip-addr",
                                  .SourceOnly = "src-ip-addr",
                                  .Both = "dst-src-ip-addr"};
    form.Validation = {EmptyEdit(form.Find<QLineEdit>("edtProfileID"), texts.IdMissing),
                       EmptyEdit(form.Find<QLineEdit>("edtProfileName"), texts.NameMissing),
                       VlanMaskCheck(vlan, vlanMask)};
    for (ValidationRule& rule :
         MaskStateChecks(masks, &IsBadIpv4Mask, "Please enter a valid Source IPv4 Address Mask.",
                         "Please enter a valid Destination IPv4 Address Mask.", true)) {
        form.Validation.push_back(std::move(rule));
    }
    const Ipv4ProtocolControls protocol{.Protocol = form.Find<QComboBox>("cbbUseProType"),
                                        .Icmp = form.Find<QComboBox>("cbbICMP"),
                                        .Igmp = form.Find<QComboBox>("cbbIGMP"),
                                        .Tcp = form.Find<QComboBox>("cbbTCPOption"),
                                        .FlagBit = form.Find<QComboBox>("cbbTCPFlagBitOption"),
                                        .Udp = form.Find<QComboBox>("cbbUDPOption"),
                                        .ProtocolId = form.Find<QComboBox>("cbbProOption"),
                                        .FlagBitMask = form.Find<QLineEdit>("edtTCPFlagBitMask"),
                                        .ProtocolIdValue = form.Find<QLineEdit>("edtProtoID"),
                                        .ProtocolIdMask = form.Find<QLineEdit>("edtProIDMask"),
                                        .SourcePortMask = form.Find<QLineEdit>("edtTCPUDPSrcMask"),
                                        .DestinationPortMask = form.Find<QLineEdit>("edtTCPUDPDstPortMask"),
                                        .ProtocolIdChoice = texts.ProtocolIdChoice};
    std::vector<FieldGroupRule> rules = VlanMaskRules(vlan, vlanMask);
    for (const std::vector<FieldGroupRule>& more : {MaskStateRules(masks), Ipv4ProtocolRules(protocol)}) {
        rules.insert(rules.end(), more.begin(), more.end());
    }
    form.SetFieldRules(std::move(rules), {masks.State, protocol.Protocol, vlan});
    form.AfterFieldRules = [protocol] { ApplyIpv4ProtocolOptions(protocol); };
    // After the rules of the protocol type (connected first), the masks follow every option.
    for (QComboBox* option :
         {protocol.Protocol, protocol.Tcp, protocol.Udp, protocol.FlagBit, protocol.ProtocolId}) {
        QObject::connect(option, &QComboBox::currentIndexChanged, &form,
                         [protocol] { ApplyIpv4ProtocolOptions(protocol); });
    }
    ApplyIpv4ProtocolOptions(protocol);
}

void DescribeIpv6Profile(TAclProfileDialog& form, const char* idMissing, const char* nameMissing) {
    form.Validation = {EmptyEdit(form.Find<QLineEdit>("edtMaskID"), idMissing),
                       EmptyEdit(form.Find<QLineEdit>("edtProfileName"), nameMissing)};
    const MaskStateControls masks{.State = form.Find<QComboBox>("cbxMaskState"),
                                  .Source = form.Find<QLineEdit>("edtSrcMask"),
                                  .Destination = form.Find<QLineEdit>("edtDstMask"),
                                  .DestinationOnly = "dst-ipv6-addr",
                                  .SourceOnly = "src-ipv6-addr",
                                  .Both = "dst-src-ipv6-addr"};
    form.SetFieldRules(MaskStateRules(masks), {masks.State});
    const Ipv6PortMaskControls ports{.Protocol = form.Find<QComboBox>("ProtoTypeCombo"),
                                     .Tcp = form.Find<QComboBox>("TCPOptionCombo"),
                                     .Udp = form.Find<QComboBox>("UDPOptionCombo"),
                                     .SourcePortMask = form.Find<QLineEdit>("SourcePortEdit"),
                                     .DestinationPortMask = form.Find<QLineEdit>("DstPortEdit")};
    form.AfterFieldRules = [ports] { UpdateIpv6PortMasks(ports); };
    for (QComboBox* combo : {ports.Protocol, ports.Tcp, ports.Udp}) {
        QObject::connect(combo, &QComboBox::currentIndexChanged, &form,
                         [ports] { UpdateIpv6PortMasks(ports); });
    }
    UpdateIpv6PortMasks(ports);
}
