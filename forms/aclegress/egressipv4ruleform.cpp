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

namespace IpRule = EgressAclRowStatusSourceIpAddressTable;

namespace {

const EgressRuleVars kIpRuleVars{.Status = IpRule::RowStatus,
                                 .VlanBased = IpRule::VlanBasedId,
                                 .Port = IpRule::Port,
                                 .Permit = IpRule::Permit,
                                 .EnablePriority = IpRule::EnableReplacePriority,
                                 .Priority = IpRule::ReplacePriority,
                                 .EnableDscp = IpRule::EnableReplaceDscp,
                                 .Dscp = IpRule::ReplaceDscp,
                                 .TimeRange = IpRule::TimeRangeName};
const PermitGroupNames kIpRuleNames{
    .DscpEdit = "EnabledDSCPEdit", .PriorityRule = "%i{n0x7}", .ReplaceDscpCaption = "Enable Replace DSCP"};

constexpr const char* kIpRuleEmpty = "Some check field is empty.";

AclRuleSpec IpRuleDescription() {
    AclRuleSpec spec = EgressRuleSpec(
        {.Width = 860, .Height = 860}, &IpRule::Array,
        EgressRuleFields(
            {.Access = "AccessIDEdit"},
            {{" VLAN", "RuleVLANcbx", -1, FieldKind::Check},
             {"VLAN ID", "RuleVIDEdit", IpRule::VlanId, FieldKind::Edit, "%i{n1x4094l4}", "cbxVID"},
             {"VLAN Mask (0-FFF)", "VLANMaskEdit", IpRule::VlanMask, FieldKind::Edit, "%h{l4}",
              "cbxVLANMask"},
             {"Source IP Address", "SourceIPEdit", IpRule::SourceIpAddress, FieldKind::Edit, "%s{I}",
              "cbxSourceIP"},
             {"Source IP Mask", "SourceIPMaskEdit", IpRule::MaskSourceIpAddress, FieldKind::Edit, "%s",
              "cbxSourceIPMask"},
             {"Destination IP Address", "DestIPEdit", IpRule::DestinationIpAddress, FieldKind::Edit, "%s{I}",
              "cbxDestIP"},
             {"Destination IP Mask", "DestIPMaskEdit", IpRule::MaskDestinationIpAddress, FieldKind::Edit,
              "%s", "cbxDestIPMask"},
             {"DSCP (0-63)", "DSCPEdit", IpRule::Dscp, FieldKind::Edit, "%i{n0x63l2}", "cbxDscp"},
             {"Protocol", "ProtocolComboBox", IpRule::Protocol, FieldKind::Combo, nullptr, "cbxProtocol"},
             {"Type", "TypeEdit", IpRule::Type, FieldKind::Edit, "%i{n0x255}", "cbxType"},
             {"Code", "CodeEdit", IpRule::Code, FieldKind::Edit, "%i{n0x255}", "cbxCode"},
             {"Source Port", "SourcePortEdit", IpRule::SourcePort, FieldKind::Edit, "%i{n0x65535l5}",
              "cbxSourcePort"},
             {"Source Port Mask", "SourcePortMaskEdit", IpRule::MaskSourcePort, FieldKind::Edit, "%h",
              "cbxSourcePortMask"},
             {"Destination Port", "DestPortEdit", IpRule::DestinationPort, FieldKind::Edit, "%i{n0x65535l5}",
              "cbxDestPort"},
             {"Destination Port Mask", "DestPortMaskEdit", IpRule::MaskDestinationPort, FieldKind::Edit, "%h",
              "cbxDestPortMask"},
             {"Flag Bits", "FlagEdit", IpRule::FlagBits, FieldKind::Edit, "%i{n0x63l2}", "cbxFBs"},
             {"Protocol ID", "ProtocolIDEdit", IpRule::ProtocolId, FieldKind::Edit, "%i{n0x255l3}",
              "cbxProtocolID"},
             {"User (0-FFFFFFFF)", "UserEdit", IpRule::UserDefine, FieldKind::Edit, "%h{l8f}", "cbxUser"},
             {"User Mask (0-FFFFFFFF)", "UserMaskEdit", IpRule::UserDefineMask, FieldKind::Edit, "%h{l8f}",
              "cbxUserMask"}},
            kIpRuleVars, kIpRuleNames),
        kIpRuleVars);
    spec.CheckAllButton = "CheckButton";
    spec.ClearChecksButton = "UncheckButton";
    spec.AlsoChecked = {"RuleVLANcbx"};
    spec.Defaults[IpRule::Protocol] = AclRuleProtocol::None;
    return spec;
}

} // namespace

TEgressIPv4RuleForm::TEgressIPv4RuleForm(QWidget* owner) : TAclRuleDialog(owner, IpRuleDescription()) {
    const EgressRuleRules shared = DescribeEgressRule(*this, kIpRuleNames);
    QCheckBox* vlanGroup = Box("RuleVLANcbx");
    std::vector<ValidationRule> checks{EmptyEdit(Edit("MaskIDEdit"), "Profile ID must be set."),
                                       EmptyEdit(Edit("AccessIDEdit"), "Access ID must be set.")};
    for (ValidationRule& rule : TickedButEmptyWhile(
             vlanGroup, {{Box("cbxVID"), Edit("RuleVIDEdit")}, {Box("cbxVLANMask"), Edit("VLANMaskEdit")}},
             kIpRuleEmpty)) {
        checks.push_back(std::move(rule));
    }
    // A ticked address must be a dotted IPv4 address, the source's and the destination's alike; then the
    // masks.
    for (const auto& [boxName, editName, message] :
         {std::tuple{"cbxSourceIP", "SourceIPEdit", kInvalidIPv4Message},
          {"cbxDestIP", "DestIPEdit", kInvalidIPv4Message},
          {"cbxSourceIPMask", "SourceIPMaskEdit", "Please enter a valid Source IPv4 Address Mask."},
          {"cbxDestIPMask", "DestIPMaskEdit", "Please enter a valid Destination IPv4 Address Mask."}}) {
        checks.push_back(TickedButEmpty(Box(boxName), Edit(editName), kIpRuleEmpty));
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
                                               kIpRuleEmpty)) {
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

#include "moc_egressipv4ruleform.cpp"
