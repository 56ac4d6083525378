#include "forms/aclegress/egressipv4ruleform.h"

#include "forms/aclegress/egressfields.h"
#include "framework/aclrulechecks.h"
#include "framework/aclruleoptions.h"
#include "framework/featurechecks.h"
#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace Rule = EgressAclRowStatusSourceIpAddressTable;

namespace {

const EgressRuleVars kVars{.Status = Rule::RowStatus,
                           .VlanBased = Rule::VlanBasedId,
                           .Port = Rule::Port,
                           .Permit = Rule::Permit,
                           .EnablePriority = Rule::EnableReplacePriority,
                           .Priority = Rule::ReplacePriority,
                           .EnableDscp = Rule::EnableReplaceDscp,
                           .Dscp = Rule::ReplaceDscp,
                           .TimeRange = Rule::TimeRangeName};
const PermitGroupNames kNames{
    .DscpEdit = "EnabledDSCPEdit", .PriorityRule = "%i{n0x7}", .ReplaceDscpCaption = "Enable Replace DSCP"};

constexpr const char* kEmpty = "Some check field is empty.";

AclRuleSpec Description() {
    AclRuleSpec spec = EgressRuleSpec(
        {.Width = 860, .Height = 860}, &Rule::Array,
        EgressRuleFields(
            {.Access = "AccessIDEdit"},
            {{" VLAN", "RuleVLANcbx", -1, FieldKind::Check},
             {"VLAN ID", "RuleVIDEdit", Rule::VlanId, FieldKind::Edit, "%i{n1x4094l4}", "cbxVID"},
             {"VLAN Mask (0-FFF)", "VLANMaskEdit", Rule::VlanMask, FieldKind::Edit, "%h{l4}", "cbxVLANMask"},
             {"Source IP Address", "SourceIPEdit", Rule::SourceIpAddress, FieldKind::Edit, "%s{I}",
              "cbxSourceIP"},
             {"Source IP Mask", "SourceIPMaskEdit", Rule::MaskSourceIpAddress, FieldKind::Edit, "%s",
              "cbxSourceIPMask"},
             {"Destination IP Address", "DestIPEdit", Rule::DestinationIpAddress, FieldKind::Edit, "%s{I}",
              "cbxDestIP"},
             {"Destination IP Mask", "DestIPMaskEdit", Rule::MaskDestinationIpAddress, FieldKind::Edit, "%s",
              "cbxDestIPMask"},
             {"DSCP (0-63)", "DSCPEdit", Rule::Dscp, FieldKind::Edit, "%i{n0x63l2}", "cbxDscp"},
             {"Protocol", "ProtocolComboBox", Rule::Protocol, FieldKind::Combo, nullptr, "cbxProtocol"},
             {"Type", "TypeEdit", Rule::Type, FieldKind::Edit, "%i{n0x255}", "cbxType"},
             {"Code", "CodeEdit", Rule::Code, FieldKind::Edit, "%i{n0x255}", "cbxCode"},
             {"Source Port", "SourcePortEdit", Rule::SourcePort, FieldKind::Edit, "%i{n0x65535l5}",
              "cbxSourcePort"},
             {"Source Port Mask", "SourcePortMaskEdit", Rule::MaskSourcePort, FieldKind::Edit, "%h",
              "cbxSourcePortMask"},
             {"Destination Port", "DestPortEdit", Rule::DestinationPort, FieldKind::Edit, "%i{n0x65535l5}",
              "cbxDestPort"},
             {"Destination Port Mask", "DestPortMaskEdit", Rule::MaskDestinationPort, FieldKind::Edit, "%h",
              "cbxDestPortMask"},
             {"Flag Bits", "FlagEdit", Rule::FlagBits, FieldKind::Edit, "%i{n0x63l2}", "cbxFBs"},
             {"Protocol ID", "ProtocolIDEdit", Rule::ProtocolId, FieldKind::Edit, "%i{n0x255l3}",
              "cbxProtocolID"},
             {"User (0-FFFFFFFF)", "UserEdit", Rule::UserDefine, FieldKind::Edit, "%h{l8f}", "cbxUser"},
             {"User Mask (0-FFFFFFFF)", "UserMaskEdit", Rule::UserDefineMask, FieldKind::Edit, "%h{l8f}",
              "cbxUserMask"}},
            kVars, kNames),
        kVars);
    spec.CheckAllButton = "CheckButton";
    spec.ClearChecksButton = "UncheckButton";
    spec.AlsoChecked = {"RuleVLANcbx"};
    spec.Defaults[Rule::Protocol] = kEgressNone;
    return spec;
}

} // namespace

TEgressIPv4RuleForm::TEgressIPv4RuleForm(QWidget* owner) : TAclRuleDialog(owner, Description()) {
    const EgressRuleRules shared = DescribeEgressRule(*this, kVars, kNames);
    auto box = [this](const char* name) { return Find<QCheckBox>(name); };
    auto edit = [this](const char* name) { return Find<QLineEdit>(name); };
    QCheckBox* vlanGroup = box("RuleVLANcbx");
    std::vector<ValidationRule> checks{EmptyEdit(edit("MaskIDEdit"), "Profile ID must be set."),
                                       EmptyEdit(edit("AccessIDEdit"), "Access ID must be set.")};
    for (ValidationRule& rule : TickedButEmptyWhile(
             vlanGroup, {{box("cbxVID"), edit("RuleVIDEdit")}, {box("cbxVLANMask"), edit("VLANMaskEdit")}},
             kEmpty)) {
        checks.push_back(std::move(rule));
    }
    // A ticked address must be a dotted IPv4 address, the source's and the destination's alike; then the
    // masks.
    for (const auto& [boxName, editName, message] :
         {std::tuple{"cbxSourceIP", "SourceIPEdit", kInvalidIPv4Message},
          {"cbxDestIP", "DestIPEdit", kInvalidIPv4Message},
          {"cbxSourceIPMask", "SourceIPMaskEdit", "Please enter a valid Source IPv4 Address Mask."},
          {"cbxDestIPMask", "DestIPMaskEdit", "Please enter a valid Destination IPv4 Address Mask."}}) {
        checks.push_back(TickedButEmpty(box(boxName), edit(editName), kEmpty));
        checks.push_back(TickedButNotIpv4(box(boxName), edit(editName), message));
    }
    for (ValidationRule& rule : TickedButEmpty({{box("cbxDscp"), edit("DSCPEdit")},
                                                {box("cbxSourcePort"), edit("SourcePortEdit")},
                                                {box("cbxDestPort"), edit("DestPortEdit")},
                                                {box("cbxFBs"), edit("FlagEdit")},
                                                {box("cbxProtocolID"), edit("ProtocolIDEdit")},
                                                {box("cbxUserMask"), edit("UserMaskEdit")},
                                                {box("cbxUser"), edit("UserEdit")},
                                                {box("cbxPriority"), edit("PriorityEdit")},
                                                {box("cbxEnableDSCPValue"), edit("EnabledDSCPEdit")},
                                                {box("cbxType"), edit("TypeEdit")},
                                                {box("cbxCode"), edit("CodeEdit")},
                                                {box("PortChkBox"), edit("PortEdit")},
                                                {box("VLANBaseChkBox"), edit("VLANBasedVIDEdit")},
                                                {box("cbxTimeRange"), edit("TimeRangeEdit")}},
                                               kEmpty)) {
        checks.push_back(std::move(rule));
    }
    Validation = std::move(checks);

    using A = FieldAction;
    auto* protocol = Find<QComboBox>("ProtocolComboBox");
    QCheckBox* protocolIdBox = box("cbxProtocolID");
    std::vector<FieldGroupRule> own = Ipv4RuleProtocolRules(
        *this,
        {{"cbxProtocolID", "ProtocolIDEdit"}, {"cbxUser", "UserEdit"}, {"cbxUserMask", "UserMaskEdit"}});
    // The protocol ID's box governs the user-defined bytes too.
    own.push_back({protocolIdBox,
                   {"checked"},
                   {{A::Enable, {edit("ProtocolIDEdit"), box("cbxUser"), edit("UserEdit")}}}});
    own.push_back(
        {protocolIdBox,
         {},
         {{A::Disable, {edit("ProtocolIDEdit"), edit("UserEdit")}}, {A::SwitchOff, {box("cbxUser")}}}});
    QCheckBox* source = box("cbxSourceIP");
    QCheckBox* destination = box("cbxDestIP");
    for (std::vector<FieldGroupRule> group :
         {SwitchedByBox(source, {box("cbxSourceIPMask"), edit("SourceIPEdit"), edit("SourceIPMaskEdit")}),
          SwitchedByBox(destination, {box("cbxDestIPMask"), edit("DestIPEdit"), edit("DestIPMaskEdit")}),
          SwitchedByBox(vlanGroup,
                        {box("cbxVID"), box("cbxVLANMask"), edit("RuleVIDEdit"), edit("VLANMaskEdit")})}) {
        own.insert(own.end(), group.begin(), group.end());
    }
    SetFieldRules(shared.With(own), shared.SourcesWith({vlanGroup, protocol, source, destination}));
}
