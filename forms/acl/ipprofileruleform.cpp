#include "forms/acl/ipprofileruleform.h"

#include "framework/aclpermitgroup.h"
#include "framework/aclrulechecks.h"
#include "framework/aclruleoptions.h"
#include "framework/basicformchecks.h"
#include "framework/featurechecks.h"
#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace IpRule = AclVlanNameTable;

namespace {

const PermitGroupVars kIpPermitGroup{.Permit = IpRule::Permit,
                                     .EnablePriority = IpRule::EnablePriority,
                                     .Priority = IpRule::Priority,
                                     .ReplacePriority = IpRule::ReplacePriority,
                                     .EnableReplaceDscp = IpRule::EnableReplaceDscp,
                                     .ReplaceDscp = IpRule::ReplaceDscp,
                                     .EnableReplaceTos = IpRule::EnableReplaceTos,
                                     .ReplaceTosValue = IpRule::ReplaceTosValue};
const PermitGroupNames kIpPermitNames{.DscpEdit = "DSCPValueEdit", .DscpBox = "cbxDSCPValue"};

constexpr const char* kIpRuleEmpty = "Some check field is empty.";

} // namespace

TIPProfileRuleForm::TIPProfileRuleForm(QWidget* owner)
    : TAclRuleDialog(
          owner,
          {.Form = {.Width = 900, .Height = 800},
           .Array = &IpRule::Array,
           .Fields = WithPermitGroup(
               {{"Profile ID (1-1024)", "IPRuleEdit", IpRule::ProfileId, FieldKind::Edit, "%i{n1x1024l4}"},
                {"Access ID (0-1024) 0 = auto_assign", "AccessIDEdit", IpRule::AccessId, FieldKind::Edit,
                 "%i{n0x1024l4}"}},
               kIpPermitGroup,
               {{" VLAN", "RuleVLANcbx", -1, FieldKind::Check},
                {"VLAN Name", "RuleVLANNameEdit", IpRule::VlanName, FieldKind::Edit, "%s{l32}",
                 "cbxVlanName"},
                {"VLAN ID", "RuleVIDEdit", IpRule::RuleVlanId, FieldKind::Edit, "%i{n1x4094l4}", "cbxVID"},
                {"VLAN Mask (0-FFF)", "VLANMaskEdit", IpRule::MaskVlan, FieldKind::Edit, "%h{l4}",
                 "cbxVLANMask"},
                {"Source IP Address", "SourceIPEdit", IpRule::SourceIpAddress, FieldKind::Edit, "%s{I}",
                 "cbxSourceIP"},
                {"Source IP Mask", "SourceIPMaskEdit", IpRule::MaskSourceIpAddress, FieldKind::Edit, "%s",
                 "cbxSourceIPMask"},
                {"Destination IP Address", "DestIPEdit", IpRule::DestinationIpAddress, FieldKind::Edit,
                 "%s{I}", "cbxDestIP"},
                {"Destination IP Mask", "DestIPMaskEdit", IpRule::MaskDestinationIpAddress, FieldKind::Edit,
                 "%s", "cbxDestIPMask"},
                {"DSCP (0-63)", "DSCPEdit", IpRule::Dscp, FieldKind::Edit, "%i{n0x63l2}", "cbxDscp"},
                {"Rule Protocol", "ProtocolComboBox", IpRule::Protocol, FieldKind::Combo, nullptr,
                 "cbxProtocol"},
                {"Type", "TypeEdit", IpRule::Type, FieldKind::Edit, "%i{n0x255}", "cbxType"},
                {"Code", "CodeEdit", IpRule::Code, FieldKind::Edit, "%i{n0x255}", "cbxCode"},
                {"Source Port", "SourcePortEdit", IpRule::SourcePort, FieldKind::Edit, "%i{n0x65535l5}",
                 "cbxSourcePort"},
                {"Source Port Mask", "SourcePortMaskEdit", IpRule::MaskSourcePort, FieldKind::Edit, "%h",
                 "cbxSourcePortMask"},
                {"Destination Port", "DestPortEdit", IpRule::DestinationPort, FieldKind::Edit,
                 "%i{n0x65535l5}", "cbxDestPort"},
                {"Destination Port Mask", "DestPortMaskEdit", IpRule::MaskDestinationPort, FieldKind::Edit,
                 "%h", "cbxDestPortMask"},
                {"Flag Bits", "FlagEdit", IpRule::FlagBits, FieldKind::Edit, "%i{n0x63l2}", "cbxFBs"},
                {"Protocol ID", "ProtocolIDEdit", IpRule::ProtocolId, FieldKind::Edit, "%i{n0x255l3}",
                 "cbxProtocolID"},
                {"User Mask", "UserMaskEdit", IpRule::UserMask, FieldKind::Edit, "%h{l8f}", "cbxUserMask"},
                {"VLAN-based VID", "VLANBasedVIDEdit", IpRule::VlanBasedId, FieldKind::Edit, "%i{n1x4094l4}",
                 "VLANBaseChkBox"},
                {"Owner", "RuleOwnerComboBox", IpRule::Owner, FieldKind::Combo},
                {"Row Status", "RowComboBox", IpRule::RowStatus, FieldKind::Combo, nullptr, "cbxRow"}},
               kIpPermitNames),
           .StatusVar = IpRule::RowStatus,
           .PortsVar = IpRule::Port,
           .VlanBasedVar = IpRule::VlanBasedId,
           .Permit = kIpPermitGroup,
           .PortColumns = 14,
           .CheckAllButton = "CheckButton",
           .ClearChecksButton = "UncheckButton",
           .DuplicateMessage =
               "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
           .PermitMessage = "Permit option must be checked.",
           .AlsoChecked = {"RuleVLANcbx", "cbxVlanName", "cbxVID"},
           .EditStyle = AclRuleEditStyle::OneSet,
           .Defaults = {{IpRule::Protocol, AclRuleProtocol::None}, {IpRule::Owner, AclOwner::Acl}},
           .ReadOnlyVars = {IpRule::Owner}}) {
    QCheckBox* vlanGroup = Box("RuleVLANcbx");
    std::vector<ValidationRule> checks{EmptyEdit(Edit("IPRuleEdit"), "Mask ID must be set."),
                                       EmptyEdit(Edit("AccessIDEdit"), "Access ID must be set.")};
    for (ValidationRule& rule : TickedButEmptyWhile(vlanGroup,
                                                    {{Box("cbxVlanName"), Edit("RuleVLANNameEdit")},
                                                     {Box("cbxVID"), Edit("RuleVIDEdit")},
                                                     {Box("cbxVLANMask"), Edit("VLANMaskEdit")}},
                                                    kIpRuleEmpty)) {
        checks.push_back(std::move(rule));
    }
    // A ticked address that is no dotted IPv4 address is refused with a message, source first.
    checks.push_back(TickedButEmpty(Box("cbxSourceIP"), Edit("SourceIPEdit"), kIpRuleEmpty));
    checks.push_back(TickedButNotIpv4(Box("cbxSourceIP"), Edit("SourceIPEdit"), kInvalidIPv4Message));
    checks.push_back(TickedButNotIpv4(Box("cbxDestIP"), Edit("DestIPEdit"), kInvalidIPv4Message));
    for (const auto& [boxName, editName, message] :
         {std::tuple{"cbxSourceIPMask", "SourceIPMaskEdit", "Please enter a valid Source IPv4 Address Mask."},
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
                                                {Box("cbxPriority"), Edit("PriorityEdit")},
                                                {Box("cbxDSCPValue"), Edit("DSCPValueEdit")},
                                                {Box("cbxType"), Edit("TypeEdit")},
                                                {Box("cbxCode"), Edit("CodeEdit")},
                                                {Box("cbxRepTosValue"), Edit("TosValueEdit")}},
                                               kIpRuleEmpty)) {
        checks.push_back(std::move(rule));
    }
    checks.push_back(BothTicked(Box("cbxEnableReplaceDSCP"), Box("cbxRepTosState"),
                                "Only Can Set Replace DSCP or Replace Tos Each Time!"));
    checks.push_back(TickedButEmpty(Box("VLANBaseChkBox"), Edit("VLANBasedVIDEdit"), kIpRuleEmpty));
    checks.push_back(
        {.Fails = [this, b = Box("VLANBaseChkBox")] { return !b->isChecked() && !CheckPortSelected(); }});
    Validation = std::move(checks);

    QComboBox* protocol = Combo("ProtocolComboBox");
    QCheckBox* source = Box("cbxSourceIP");
    QCheckBox* destination = Box("cbxDestIP");
    const PermitGroup permit = FindPermitGroup(*this, kIpPermitNames);
    std::vector<FieldGroupRule> rules = PermitGroupRules(permit);
    for (std::vector<FieldGroupRule> group :
         {Ipv4RuleProtocolRules(*this,
                                {{"cbxProtocolID", "ProtocolIDEdit"}, {"cbxUserMask", "UserMaskEdit"}}),
          SwitchedByBox(source, {Box("cbxSourceIPMask"), Edit("SourceIPEdit"), Edit("SourceIPMaskEdit")}),
          SwitchedByBox(destination, {Box("cbxDestIPMask"), Edit("DestIPEdit"), Edit("DestIPMaskEdit")}),
          SwitchedByBox(vlanGroup, {Box("cbxVID"), Box("cbxVlanName"), Box("cbxVLANMask"),
                                    Edit("RuleVIDEdit"), Edit("RuleVLANNameEdit"), Edit("VLANMaskEdit")})}) {
        rules.insert(rules.end(), group.begin(), group.end());
    }
    SetFieldRules(std::move(rules), {permit.EnablePriority, permit.ReplaceDscp, permit.ReplaceTos, vlanGroup,
                                     protocol, source, destination, permit.Permit});
}

#include "moc_ipprofileruleform.cpp"
