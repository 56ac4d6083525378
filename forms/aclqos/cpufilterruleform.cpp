#include "forms/aclqos/cpufilterruleform.h"

#include "framework/aclrulechecks.h"
#include "framework/aclruleoptions.h"
#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr const char* kEmpty = "Some check field is empty";

AclRuleSpec RuleSpecOf(const CpuFilterFamily& family) {
    std::vector<Field> fields{
        {"Profile ID (1-6)", "ProfileIDEdit", 0, FieldKind::Edit, family.ProfileRule},
        {"Access ID (0-100) 0 = auto_assign", "AccessEdit", 1, FieldKind::Edit, "%i{n0x100l3}"}};
    fields.insert(fields.end(), family.Options.begin(), family.Options.end());
    const PermitGroupVars permit{.Permit = family.Permit};
    const std::vector<Field> action = PermitGroupFields(permit);
    fields.insert(fields.end(), action.begin(), action.end());
    fields.push_back({"Row Status", "RowComboBox", family.Status, FieldKind::Combo, nullptr, "cbxRow"});
    return {.Form = family.Form,
            .Array = family.Array,
            .Fields = std::move(fields),
            .StatusVar = family.Status,
            .ShowsStatus = family.StatusShown,
            .PortsVar = family.Ports,
            .Permit = permit,
            .PortColumns = family.PortColumns,
            .StopButton = nullptr,
            .CloseButton = "Button1",
            .NotComplete = nullptr,
            .DuplicateMessage =
                "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
            .PermitMessage = "Permit option must be checked.",
            .AlsoChecked = family.AlsoChecked,
            .DeleteQuestion = family.AsksBeforeDelete ? "Are you sure to delete it?" : nullptr,
            .Blocking = family.Blocking,
            .Defaults = family.Defaults};
}

// The VLAN box opens and closes the VLAN ID and VLAN Name fields; their ticks and texts stay.
void AddVlanGroupRules(TBasicForm& form, std::vector<FieldGroupRule>& rules, std::vector<QWidget*>& sources) {
    auto* group = form.Find<QCheckBox>("RuleVLANcbx");
    const std::vector<FieldGroupRule> vlan =
        SwitchedByBox(group, {form.Find<QCheckBox>("cbxVID"), form.Find<QCheckBox>("cbxVlanName"),
                              form.Find<QLineEdit>("RuleVIDEdit"), form.Find<QLineEdit>("RuleVLANNameEdit")});
    rules.insert(rules.end(), vlan.begin(), vlan.end());
    sources.push_back(group);
}

// The protocol chosen opens the fields it has (ICMP type and code, ports, TCP flags, protocol ID and
// user mask) and empties and closes the others. The protocol itself is never written.
void AddProtocolRules(TBasicForm& form, std::vector<FieldGroupRule>& rules, std::vector<QWidget*>& sources) {
    AddVlanGroupRules(form, rules, sources);
    const std::vector<FieldGroupRule> protocol = Ipv4RuleProtocolRules(
        form, {{"cbxProtocolID", "ProtocolIDEdit"}, {"cbxUserMask", "UserMaskEdit"}}, false);
    rules.insert(rules.end(), protocol.begin(), protocol.end());
    sources.push_back(form.Find<QComboBox>("ProtocolComboBox"));
}

} // namespace

TCpuFilterRuleForm::TCpuFilterRuleForm(QWidget* owner, const CpuFilterFamily& family)
    : TAclRuleDialog(owner, RuleSpecOf(family)) {
    std::vector<ValidationRule> checks{{.Fails = [e = Edit("ProfileIDEdit")] { return e->text().isEmpty(); },
                                        .Message = "Profile ID must be set.",
                                        .Focus = Edit("ProfileIDEdit")},
                                       {.Fails = [e = Edit("AccessEdit")] { return e->text().isEmpty(); },
                                        .Message = "Access ID must be set.",
                                        .Focus = Edit("AccessEdit")}};
    if (family.VlanGroup) {
        auto* group = Find<QCheckBox>("RuleVLANcbx");
        for (ValidationRule& rule :
             TickedButEmpty({{Find<QCheckBox>("cbxVID"), Edit("RuleVIDEdit")},
                             {Find<QCheckBox>("cbxVlanName"), Edit("RuleVLANNameEdit")}},
                            kEmpty)) {
            rule.Fails = [group, fails = rule.Fails] { return group->isChecked() && fails(); };
            checks.push_back(std::move(rule));
        }
    }
    std::vector<std::pair<QAbstractButton*, QWidget*>> ticked;
    for (const auto& [box, control] : family.TickedNotEmpty) {
        ticked.emplace_back(Find<QCheckBox>(box), Find<QWidget>(control));
    }
    ticked.emplace_back(Find<QCheckBox>("cbxPermit"), Find<QComboBox>("PermitComboBox"));
    ticked.emplace_back(Find<QCheckBox>("cbxRow"), Find<QComboBox>("RowComboBox"));
    for (ValidationRule& rule : TickedButEmpty(ticked, kEmpty)) {
        checks.push_back(std::move(rule));
    }
    checks.push_back({.Fails = [this] { return !CheckPortSelected(); }});
    Validation = std::move(checks);
    if (family.AddRules != nullptr) {
        std::vector<FieldGroupRule> rules;
        std::vector<QWidget*> sources;
        family.AddRules(*this, rules, sources);
        SetFieldRules(std::move(rules), std::move(sources));
    }
    // A new rule permits until the editor is first emptied; from then on it shows deny.
    RuleRequest->SelectOption(family.Permit, DenyPermit::Permit);
}

namespace Ethernet = AclVlanRuleSourceMacAddressTable;
namespace IPv4 = AclVlanSourceIpAddressTable;
namespace IPv6 = AclClassTable;
namespace Content = AclPayloadOffsetTable;

TCPUFilterEthernetRuleForm::TCPUFilterEthernetRuleForm(QWidget* owner)
    : TCpuFilterRuleForm(
          owner, {.Form = {.Width = 720, .Height = 700, .Status = StatusKind::SingleText},
                  .Array = &Ethernet::Array,
                  .ProfileRule = "%i{n1x6}",
                  .Options = {{"Source MAC Address", "SourceMACEdit", Ethernet::RuleSourceMacAddress,
                               FieldKind::Edit, "%h{l12}", "cbxSource"},
                              {"Destination MAC Address", "DestMACEdit", Ethernet::RuleDestinationMacAddress,
                               FieldKind::Edit, "%h{l12}", "cbxDestination"},
                              {"802.1p", "IEEE8021pEdit", Ethernet::Var802_1p, FieldKind::Edit, "%s{n0x7l1}",
                               "cbxIEEE802dot1P"},
                              {"Ethernet Type", "EthTypeEdit", Ethernet::EthernetType, FieldKind::Edit,
                               "%h{l4}", "cbxEtherType"},
                              {"VLAN", "RuleVLANcbx", -1, FieldKind::Check},
                              {"VLAN ID", "RuleVIDEdit", Ethernet::VlanId, FieldKind::Edit, "%i{n1x4094l4}",
                               "cbxVID"},
                              {"VLAN Name", "RuleVLANNameEdit", Ethernet::Vlan, FieldKind::Edit, "%s{l32}",
                               "cbxVlanName"}},
                  .Permit = Ethernet::Permit,
                  .Status = Ethernet::RowStatus,
                  .Ports = Ethernet::Port,
                  .VlanGroup = true,
                  .TickedNotEmpty = {{"cbxSource", "SourceMACEdit"},
                                     {"cbxDestination", "DestMACEdit"},
                                     {"cbxIEEE802dot1P", "IEEE8021pEdit"},
                                     {"cbxEtherType", "EthTypeEdit"}},
                  .AlsoChecked = {"RuleVLANcbx"},
                  .AddRules = &AddVlanGroupRules}) {}

TCPUFilterIPRuleForm::TCPUFilterIPRuleForm(QWidget* owner)
    : TCpuFilterRuleForm(
          owner,
          {.Form = {.Width = 760, .Height = 760, .Status = StatusKind::SingleText},
           .Array = &IPv4::Array,
           .Options = {{"VLAN", "RuleVLANcbx", -1, FieldKind::Check},
                       {"VLAN ID", "RuleVIDEdit", IPv4::VlanId, FieldKind::Edit, "%i{n1x4094l4}", "cbxVID"},
                       {"VLAN Name", "RuleVLANNameEdit", IPv4::Vlan, FieldKind::Edit, "%s{l32}",
                        "cbxVlanName"},
                       {"Source IP Address", "SourceIPEdit", IPv4::SourceIpAddress, FieldKind::Edit, "%s{I}",
                        "cbxSourceIP"},
                       {"Destination IP Address", "DestIPEdit", IPv4::DestinationIpAddress, FieldKind::Edit,
                        "%s{I}", "cbxDestIP"},
                       {"DSCP (0-63)", "DSCPEdit", IPv4::Dscp, FieldKind::Edit, "%i{n0x63l2}", "cbxDSCP"},
                       {"Rule Protocol", "ProtocolComboBox", IPv4::Protocol, FieldKind::Combo, nullptr,
                        "cbxProtocol"},
                       {"Type", "TypeEdit", IPv4::Type, FieldKind::Edit, "%i{n0x255}", "cbxType"},
                       {"Code", "CodeEdit", IPv4::Code, FieldKind::Edit, "%i{n0x255}", "cbxCode"},
                       {"Source Port", "SourcePortEdit", IPv4::SourcePort, FieldKind::Edit, "%i{n0x65535l5}",
                        "cbxSourcePort"},
                       {"Destination Port", "DestPortEdit", IPv4::DestinationPort, FieldKind::Edit,
                        "%i{n0x65535l5}", "cbxDestPort"},
                       {"Flag Bits", "FlagEdit", IPv4::FlagBits, FieldKind::Edit, "%i{n0x63l2}", "cbxFBs"},
                       {"Protocol ID", "ProtocolIDEdit", IPv4::ProtocolId, FieldKind::Edit, "%i{n0x255l3}",
                        "cbxProtocolID"},
                       {"User Mask", "UserMaskEdit", IPv4::UserMask, FieldKind::Edit, "%h{l8f}",
                        "cbxUserMask"}},
           .Permit = IPv4::Permit,
           .Status = IPv4::RowStatus,
           .Ports = IPv4::Port,
           .VlanGroup = true,
           .Blocking = true,
           .AsksBeforeDelete = true,
           .PortColumns = 14,
           // Code is tested like Type: a ticked, empty Code would otherwise reach the switch as 0.
           .TickedNotEmpty = {{"cbxSourceIP", "SourceIPEdit"},
                              {"cbxDestIP", "DestIPEdit"},
                              {"cbxDSCP", "DSCPEdit"},
                              {"cbxProtocol", "ProtocolComboBox"},
                              {"cbxProtocolID", "ProtocolIDEdit"},
                              {"cbxFBs", "FlagEdit"},
                              {"cbxDestPort", "DestPortEdit"},
                              {"cbxSourcePort", "SourcePortEdit"},
                              {"cbxType", "TypeEdit"},
                              {"cbxCode", "CodeEdit"},
                              {"cbxUserMask", "UserMaskEdit"}},
           .AlsoChecked = {"RuleVLANcbx", "cbxVID", "cbxVlanName"},
           .Defaults = {{IPv4::Protocol, AclRuleProtocol::None}},
           .AddRules = &AddProtocolRules}) {}

TCPUFilterIPV6RuleForm::TCPUFilterIPV6RuleForm(QWidget* owner)
    : TCpuFilterRuleForm(
          owner,
          {.Form = {.Width = 720, .Height = 660, .Status = StatusKind::SingleText},
           .Array = &IPv6::Array,
           .Options = {{"Class", "ClassEdit", IPv6::Class, FieldKind::Edit, "%i{n0x255l3}", "cbxClass"},
                       {"Flow Label", "FlowLabelEdit", IPv6::Flowlabel, FieldKind::Edit, "%h{l8}",
                        "cbxFlowLabel"},
                       {"Source IPv6 Address", "SourceIPV6Edit", IPv6::SourceIPv6Address, FieldKind::Edit,
                        "%h{l32f}", "cbxSource"},
                       {"Destination IPv6 Address", "DestIPV6Edit", IPv6::DestinationIPv6Address,
                        FieldKind::Edit, "%h{l32f}", "cbxDestination"}},
           .Permit = IPv6::Permit,
           .Status = IPv6::RowStatus,
           .Ports = IPv6::Port,
           .Blocking = true,
           .StatusShown = true,
           .TickedNotEmpty = {{"cbxClass", "ClassEdit"},
                              {"cbxSource", "SourceIPV6Edit"},
                              {"cbxDestination", "DestIPV6Edit"},
                              {"cbxFlowLabel", "FlowLabelEdit"}}}) {}

TCPUFilterPktCntRuleForm::TCPUFilterPktCntRuleForm(QWidget* owner)
    : TCpuFilterRuleForm(
          owner, {.Form = {.Width = 760, .Height = 660, .Status = StatusKind::SingleText},
                  .Array = &Content::Array,
                  .Options = {{"Payload Offset (0-15)", "PayloadOff1Edit", Content::PayloadOffset1To15,
                               FieldKind::Edit, "%h{l32f}", "cbxPayloadOff1"},
                              {"Payload Offset (16-31)", "PayloadOff2Edit", Content::PayloadOffset16To31,
                               FieldKind::Edit, "%h{l32f}", "cbxPayloadOff2"},
                              {"Payload Offset (32-47)", "PayloadOff3Edit", Content::PayloadOffset32To47,
                               FieldKind::Edit, "%h{l32f}", "cbxPayloadOff3"},
                              {"Payload Offset (48-63)", "PayloadOff4Edit", Content::PayloadOffset48To63,
                               FieldKind::Edit, "%h{l32f}", "cbxPayloadOff4"},
                              {"Payload Offset (64-79)", "PayloadOff5Edit", Content::PayloadOffset64To79,
                               FieldKind::Edit, "%h{l32f}", "cbxPayloadOff5"}},
                  .Permit = Content::Permit,
                  .Status = Content::RowStatus,
                  .Ports = Content::Port,
                  .AsksBeforeDelete = true,
                  .StatusShown = true,
                  .TickedNotEmpty = {{"cbxPayloadOff1", "PayloadOff1Edit"},
                                     {"cbxPayloadOff2", "PayloadOff2Edit"},
                                     {"cbxPayloadOff3", "PayloadOff3Edit"},
                                     {"cbxPayloadOff4", "PayloadOff4Edit"},
                                     {"cbxPayloadOff5", "PayloadOff5Edit"}}}) {}

#include "moc_cpufilterruleform.cpp"
