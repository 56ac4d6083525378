#include "forms/acl/ipprofileruleform.h"

#include "forms/acl/aclfields.h"
#include "framework/aclpermitgroup.h"
#include "framework/aclrulechecks.h"
#include "framework/basicformchecks.h"
#include "framework/featurechecks.h"
#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace Rule = AclVlanNameTable;

namespace {

const PermitGroupVars kPermitGroup{.Permit = Rule::Permit,
                                   .EnablePriority = Rule::EnablePriority,
                                   .Priority = Rule::Priority,
                                   .ReplacePriority = Rule::ReplacePriority,
                                   .EnableReplaceDscp = Rule::EnableReplaceDscp,
                                   .ReplaceDscp = Rule::ReplaceDscp,
                                   .EnableReplaceTos = Rule::EnableReplaceTos,
                                   .ReplaceTosValue = Rule::ReplaceTosValue};
const PermitGroupNames kPermitNames{.DscpEdit = "DSCPValueEdit", .DscpBox = "cbxDSCPValue"};

constexpr const char* kEmpty = "Some check field is empty.";

} // namespace

TIPProfileRuleForm::TIPProfileRuleForm(QWidget* owner)
    : TAclRuleDialog(
          owner,
          {.Form = {.Name = "IPProfileRuleForm", .Width = 900, .Height = 800},
           .Array = &Rule::Array,
           .Fields = WithPermitGroup(
               {{"Profile ID (1-1024)", "IPRuleEdit", Rule::ProfileId, FieldKind::Edit, "%i{n1x1024l4}"},
                {"Access ID (0-1024) 0 = auto_assign", "AccessIDEdit", Rule::AccessId, FieldKind::Edit,
                 "%i{n0x1024l4}"}},
               kPermitGroup,
               {{" VLAN", "RuleVLANcbx", -1, FieldKind::Check},
                {"VLAN Name", "RuleVLANNameEdit", Rule::VlanName, FieldKind::Edit, "%s{l32}", "cbxVlanName"},
                {"VLAN ID", "RuleVIDEdit", Rule::RuleVlanId, FieldKind::Edit, "%i{n1x4094l4}", "cbxVID"},
                {"VLAN Mask (0-FFF)", "VLANMaskEdit", Rule::MaskVlan, FieldKind::Edit, "%h{l4}",
                 "cbxVLANMask"},
                {"Source IP Address", "SourceIPEdit", Rule::SourceIpAddress, FieldKind::Edit, "%s{I}",
                 "cbxSourceIP"},
                {"Source IP Mask", "SourceIPMaskEdit", Rule::MaskSourceIpAddress, FieldKind::Edit, "%s",
                 "cbxSourceIPMask"},
                {"Destination IP Address", "DestIPEdit", Rule::DestinationIpAddress, FieldKind::Edit, "%s{I}",
                 "cbxDestIP"},
                {"Destination IP Mask", "DestIPMaskEdit", Rule::MaskDestinationIpAddress, FieldKind::Edit,
                 "%s", "cbxDestIPMask"},
                {"DSCP (0-63)", "DSCPEdit", Rule::Dscp, FieldKind::Edit, "%i{n0x63l2}", "cbxDscp"},
                {"Rule Protocol", "ProtocolComboBox", Rule::Protocol, FieldKind::Combo, nullptr,
                 "cbxProtocol"},
                {"Type", "TypeEdit", Rule::Type, FieldKind::Edit, "%i{n0x255}", "cbxType"},
                {"Code", "CodeEdit", Rule::Code, FieldKind::Edit, "%i{n0x255}", "cbxCode"},
                {"Source Port", "SourcePortEdit", Rule::SourcePort, FieldKind::Edit, "%i{n0x65535l5}",
                 "cbxSourcePort"},
                {"Source Port Mask", "SourcePortMaskEdit", Rule::MaskSourcePort, FieldKind::Edit, "%h",
                 "cbxSourcePortMask"},
                {"Destination Port", "DestPortEdit", Rule::DestinationPort, FieldKind::Edit, "%i{n0x65535l5}",
                 "cbxDestPort"},
                {"Destination Port Mask", "DestPortMaskEdit", Rule::MaskDestinationPort, FieldKind::Edit,
                 "%h", "cbxDestPortMask"},
                {"Flag Bits", "FlagEdit", Rule::FlagBits, FieldKind::Edit, "%i{n0x63l2}", "cbxFBs"},
                {"Protocol ID", "ProtocolIDEdit", Rule::ProtocolId, FieldKind::Edit, "%i{n0x255l3}",
                 "cbxProtocolID"},
                {"User Mask", "UserMaskEdit", Rule::UserMask, FieldKind::Edit, "%h{l8f}", "cbxUserMask"},
                {"VLAN-based VID", "VLANBasedVIDEdit", Rule::VlanBasedId, FieldKind::Edit, "%i{n1x4094l4}",
                 "VLANBaseChkBox"},
                {"Owner", "RuleOwnerComboBox", Rule::Owner, FieldKind::Combo},
                {"Row Status", "RowComboBox", Rule::RowStatus, FieldKind::Combo, nullptr, "cbxRow"}},
               kPermitNames),
           .StatusVar = Rule::RowStatus,
           .PortsVar = Rule::Port,
           .VlanBasedVar = Rule::VlanBasedId,
           .PermitVar = Rule::Permit,
           .PortColumns = 14,
           .CheckAllButton = "CheckButton",
           .ClearChecksButton = "UncheckButton",
           .DuplicateMessage =
               "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
           .PermitMessage = "Permit option must be checked.",
           .AlsoChecked = {"RuleVLANcbx", "cbxVlanName", "cbxVID"},
           .EditStyle = AclRuleEditStyle::OneSet,
           .Defaults = {{Rule::Protocol, kProtocolNone},
                        {Rule::EnablePriority, kAclDisabled},
                        {Rule::ReplacePriority, kAclDisabled},
                        {Rule::EnableReplaceDscp, kAclDisabled},
                        {Rule::EnableReplaceTos, kAclDisabled},
                        {Rule::Permit, kPermitDeny},
                        {Rule::Owner, kOwnerAcl}},
           .ReadOnlyVars = {Rule::Owner}}) {
    HideField(Rule::RowStatus);
    TagPermitGroup(*this, kPermitGroup);
    auto box = [this](const char* name) { return Find<QCheckBox>(name); };
    auto edit = [this](const char* name) { return Find<QLineEdit>(name); };
    auto combo = [this](const char* name) { return Find<QComboBox>(name); };
    QCheckBox* vlanGroup = box("RuleVLANcbx");
    std::vector<ValidationRule> checks{
        {.Fails = [e = edit("IPRuleEdit")] { return e->text().isEmpty(); },
         .Message = "Mask ID must be set.",
         .Focus = edit("IPRuleEdit")},
        {.Fails = [e = edit("AccessIDEdit")] { return e->text().isEmpty(); },
         .Message = "Access ID must be set.",
         .Focus = edit("AccessIDEdit")},
    };
    for (ValidationRule& rule : TickedButEmpty({{box("cbxVlanName"), edit("RuleVLANNameEdit")},
                                                {box("cbxVID"), edit("RuleVIDEdit")},
                                                {box("cbxVLANMask"), edit("VLANMaskEdit")}},
                                               kEmpty)) {
        rule.Fails = [vlanGroup, fails = rule.Fails] { return vlanGroup->isChecked() && fails(); };
        checks.push_back(std::move(rule));
    }
    checks.push_back(TickedButEmpty(box("cbxSourceIP"), edit("SourceIPEdit"), kEmpty));
    // A ticked address that is no dotted IPv4 address is refused with a message, source first.
    for (const auto& [boxName, editName] :
         {std::pair{"cbxSourceIP", "SourceIPEdit"}, {"cbxDestIP", "DestIPEdit"}}) {
        checks.push_back(
            {.Fails = [b = box(boxName),
                       e = edit(editName)] { return b->isChecked() && !CheckIPv4AddressText(e); },
             .Message = kInvalidIpMessage,
             .Focus = edit(editName)});
    }
    for (const auto& [boxName, editName, message] :
         {std::tuple{"cbxSourceIPMask", "SourceIPMaskEdit", "Please enter a valid Source IPv4 Address Mask."},
          {"cbxDestIPMask", "DestIPMaskEdit", "Please enter a valid Destination IPv4 Address Mask."}}) {
        checks.push_back(TickedButEmpty(box(boxName), edit(editName), kEmpty));
        checks.push_back(
            {.Fails = [b = box(boxName),
                       e = edit(editName)] { return b->isChecked() && !CheckIPv4AddressText(e); },
             .Message = message,
             .Focus = edit(editName)});
    }
    for (ValidationRule& rule : TickedButEmpty({{box("cbxDscp"), edit("DSCPEdit")},
                                                {box("cbxSourcePort"), edit("SourcePortEdit")},
                                                {box("cbxDestPort"), edit("DestPortEdit")},
                                                {box("cbxFBs"), edit("FlagEdit")},
                                                {box("cbxProtocolID"), edit("ProtocolIDEdit")},
                                                {box("cbxUserMask"), edit("UserMaskEdit")},
                                                {box("cbxPriority"), edit("PriorityEdit")},
                                                {box("cbxDSCPValue"), edit("DSCPValueEdit")},
                                                {box("cbxType"), edit("TypeEdit")},
                                                {box("cbxCode"), edit("CodeEdit")},
                                                {box("cbxRepTosValue"), edit("TosValueEdit")}},
                                               kEmpty)) {
        checks.push_back(std::move(rule));
    }
    checks.push_back(BothTicked(box("cbxEnableReplaceDSCP"), box("cbxRepTosState"),
                                "Only Can Set Replace DSCP or Replace Tos Each Time!"));
    checks.push_back(TickedButEmpty(box("VLANBaseChkBox"), edit("VLANBasedVIDEdit"), kEmpty));
    checks.push_back(
        {.Fails = [this, b = box("VLANBaseChkBox")] { return !b->isChecked() && !CheckPortSelected(); }});
    Validation = std::move(checks);

    using A = FieldAction;
    const std::vector<QWidget*> type{box("cbxType"), edit("TypeEdit")};
    const std::vector<QWidget*> code{box("cbxCode"), edit("CodeEdit")};
    const std::vector<QWidget*> ports{box("cbxSourcePort"), edit("SourcePortEdit"), box("cbxDestPort"),
                                      edit("DestPortEdit")};
    const std::vector<QWidget*> portMasks{box("cbxSourcePortMask"), edit("SourcePortMaskEdit"),
                                          box("cbxDestPortMask"), edit("DestPortMaskEdit")};
    const std::vector<QWidget*> flags{box("cbxFBs"), edit("FlagEdit")};
    const std::vector<QWidget*> protocolId{box("cbxProtocolID"), edit("ProtocolIDEdit"), box("cbxUserMask"),
                                           edit("UserMaskEdit")};
    auto join = [](std::initializer_list<std::vector<QWidget*>> groups) {
        std::vector<QWidget*> all;
        for (const auto& group : groups) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    };
    QComboBox* protocol = combo("ProtocolComboBox");
    QCheckBox* source = box("cbxSourceIP");
    QCheckBox* destination = box("cbxDestIP");
    const std::vector<QWidget*> sourceFields{box("cbxSourceIPMask"), edit("SourceIPEdit"),
                                             edit("SourceIPMaskEdit")};
    const std::vector<QWidget*> destinationFields{box("cbxDestIPMask"), edit("DestIPEdit"),
                                                  edit("DestIPMaskEdit")};
    const std::vector<QWidget*> vlanFields{
        box("cbxVID"),       box("cbxVlanName"),       box("cbxVLANMask"),
        edit("RuleVIDEdit"), edit("RuleVLANNameEdit"), edit("VLANMaskEdit")};
    const PermitGroup permit = FindPermitGroup(*this, kPermitNames);
    std::vector<FieldGroupRule> rules = PermitGroupRules(permit);
    const std::vector<FieldGroupRule> own{
        {protocol,
         {"icmp"},
         {{A::Enable, join({type, code})}, {A::Disable, join({ports, flags, protocolId, portMasks})}}},
        {protocol,
         {"igmp"},
         {{A::Enable, type}, {A::Disable, join({code, ports, flags, protocolId, portMasks})}}},
        {protocol,
         {"tcp"},
         {{A::Enable, join({ports, flags, portMasks})}, {A::Disable, join({type, code, protocolId})}}},
        {protocol,
         {"udp"},
         {{A::Enable, join({ports, portMasks})}, {A::Disable, join({type, code, flags, protocolId})}}},
        {protocol,
         {"protocolId"},
         {{A::Enable, protocolId}, {A::Disable, join({type, code, ports, flags, portMasks})}}},
        {protocol, {}, {{A::Disable, join({type, code, ports, flags, protocolId, portMasks})}}},
        {source, {"checked"}, {{A::SwitchOn, sourceFields}}},
        {source, {}, {{A::SwitchOff, sourceFields}}},
        {destination, {"checked"}, {{A::SwitchOn, destinationFields}}},
        {destination, {}, {{A::SwitchOff, destinationFields}}},
        {vlanGroup, {"checked"}, {{A::SwitchOn, vlanFields}}},
        {vlanGroup, {}, {{A::SwitchOff, vlanFields}}}};
    rules.insert(rules.end(), own.begin(), own.end());
    SetFieldRules(std::move(rules), {permit.EnablePriority, permit.ReplaceDscp, permit.ReplaceTos, vlanGroup,
                                     protocol, source, destination, permit.Permit});
}
