#include "forms/aclegress/egressipv4ruleform.h"

#include "forms/aclegress/egressfields.h"
#include "framework/aclrulechecks.h"
#include "framework/aclruleoptions.h"
#include "framework/featurechecks.h"
#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"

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
    spec.Defaults[Rule::Protocol] = AclRuleProtocol::None;
    return spec;
}

} // namespace

TEgressIPv4RuleForm::TEgressIPv4RuleForm(QWidget* owner) : TAclRuleDialog(owner, Description()) {
    const EgressRuleRules shared = DescribeEgressRule(*this, kNames);
    QCheckBox* vlanGroup = Box("RuleVLANcbx");
    std::vector<ValidationRule> checks{EmptyEdit(Edit("MaskIDEdit"), "Profile ID must be set."),
                                       EmptyEdit(Edit("AccessIDEdit"), "Access ID must be set.")};
    for (ValidationRule& rule : TickedButEmptyWhile(
             vlanGroup, {{Box("cbxVID"), Edit("RuleVIDEdit")}, {Box("cbxVLANMask"), Edit("VLANMaskEdit")}},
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
        checks.push_back(TickedButEmpty(Box(boxName), Edit(editName), kEmpty));
        checks.push_back(TickedButNotIpv4(Box(boxName), Edit(editName), message));
    }
    for (ValidationRule& rule : TickedButEmpty({{Box("cbxDscp"), Edit("DSCPEdit")},
                                                {Box("cbxSourcePort"), Edit("SourcePortEdit")},
                                                {Box("cbxDestPort"), Edit("DestPortEdit")},
                                                {Box("cbxFBs"), Edit("FlagEdit")},
                                                {Box("cbxProtocolID"), Edit("ProtocolIDEdit")},
                                                {Box("cbxUserMask"), Edit("UserMaskEdit")},
                                                {Box("cbxUser"), Edit("UserEdit")},
                                                {Box("cbxPriority"), Edit("PriorityEdit")},
                                                {Box("cbxEnableDSCPValue"), Edit("EnabledDSCPEdit")},
                                                {Box("cbxType"), Edit("TypeEdit")},
                                                {Box("cbxCode"), Edit("CodeEdit")},
                                                {Box("PortChkBox"), Edit("PortEdit")},
                                                {Box("VLANBaseChkBox"), Edit("VLANBasedVIDEdit")},
                                                {Box("cbxTimeRange"), Edit("TimeRangeEdit")}},
                                               kEmpty)) {
        checks.push_back(std::move(rule));
    }
    Validation = std::move(checks);

    using A = FieldAction;
    auto* protocol = Find<QComboBox>("ProtocolComboBox");
    QCheckBox* protocolIdBox = Box("cbxProtocolID");
    std::vector<FieldGroupRule> own = Ipv4RuleProtocolRules(
        *this,
        {{"cbxProtocolID", "ProtocolIDEdit"}, {"cbxUser", "UserEdit"}, {"cbxUserMask", "UserMaskEdit"}});
    // The protocol ID's box governs the user-defined bytes too.
    own.push_back({protocolIdBox,
                   {"checked"},
                   {{A::Enable, {Edit("ProtocolIDEdit"), Box("cbxUser"), Edit("UserEdit")}}}});
    own.push_back(
        {protocolIdBox,
         {},
         {{A::Disable, {Edit("ProtocolIDEdit"), Edit("UserEdit")}}, {A::SwitchOff, {Box("cbxUser")}}}});
    QCheckBox* source = Box("cbxSourceIP");
    QCheckBox* destination = Box("cbxDestIP");
    for (std::vector<FieldGroupRule> group :
         {SwitchedByBox(source, {Box("cbxSourceIPMask"), Edit("SourceIPEdit"), Edit("SourceIPMaskEdit")}),
          SwitchedByBox(destination, {Box("cbxDestIPMask"), Edit("DestIPEdit"), Edit("DestIPMaskEdit")}),
          SwitchedByBox(vlanGroup,
                        {Box("cbxVID"), Box("cbxVLANMask"), Edit("RuleVIDEdit"), Edit("VLANMaskEdit")})}) {
        own.insert(own.end(), group.begin(), group.end());
    }
    SetFieldRules(shared.With(own), shared.SourcesWith({vlanGroup, protocol, source, destination}));
}
