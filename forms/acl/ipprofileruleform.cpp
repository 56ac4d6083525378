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
          {.Form = {.Width = 900, .Height = 800},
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
           .Permit = kPermitGroup,
           .PortColumns = 14,
           .CheckAllButton = "CheckButton",
           .ClearChecksButton = "UncheckButton",
           .DuplicateMessage =
               "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
           .PermitMessage = "Permit option must be checked.",
           .AlsoChecked = {"RuleVLANcbx", "cbxVlanName", "cbxVID"},
           .EditStyle = AclRuleEditStyle::OneSet,
           .Defaults = {{Rule::Protocol, AclRuleProtocol::None}, {Rule::Owner, AclOwner::Acl}},
           .ReadOnlyVars = {Rule::Owner}}) {
    QCheckBox* vlanGroup = Box("RuleVLANcbx");
    std::vector<ValidationRule> checks{EmptyEdit(Edit("IPRuleEdit"), "Mask ID must be set."),
                                       EmptyEdit(Edit("AccessIDEdit"), "Access ID must be set.")};
    for (ValidationRule& rule : TickedButEmptyWhile(vlanGroup,
                                                    {{Box("cbxVlanName"), Edit("RuleVLANNameEdit")},
                                                     {Box("cbxVID"), Edit("RuleVIDEdit")},
                                                     {Box("cbxVLANMask"), Edit("VLANMaskEdit")}},
                                                    kEmpty)) {
        checks.push_back(std::move(rule));
    }
    // A ticked address that is no dotted IPv4 address is refused with a message, source first.
    checks.push_back(TickedButEmpty(Box("cbxSourceIP"), Edit("SourceIPEdit"), kEmpty));
    checks.push_back(TickedButNotIpv4(Box("cbxSourceIP"), Edit("SourceIPEdit"), kInvalidIPv4Message));
    checks.push_back(TickedButNotIpv4(Box("cbxDestIP"), Edit("DestIPEdit"), kInvalidIPv4Message));
    for (const auto& [boxName, editName, message] :
         {std::tuple{"cbxSourceIPMask", "SourceIPMaskEdit", "Please enter a valid Source IPv4 Address Mask."},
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
                                                {Box("cbxPriority"), Edit("PriorityEdit")},
                                                {Box("cbxDSCPValue"), Edit("DSCPValueEdit")},
                                                {Box("cbxType"), Edit("TypeEdit")},
                                                {Box("cbxCode"), Edit("CodeEdit")},
                                                {Box("cbxRepTosValue"), Edit("TosValueEdit")}},
                                               kEmpty)) {
        checks.push_back(std::move(rule));
    }
    checks.push_back(BothTicked(Box("cbxEnableReplaceDSCP"), Box("cbxRepTosState"),
                                "Only Can Set Replace DSCP or Replace Tos Each Time!"));
    checks.push_back(TickedButEmpty(Box("VLANBaseChkBox"), Edit("VLANBasedVIDEdit"), kEmpty));
    checks.push_back(
        {.Fails = [this, b = Box("VLANBaseChkBox")] { return !b->isChecked() && !CheckPortSelected(); }});
    Validation = std::move(checks);

    QComboBox* protocol = Combo("ProtocolComboBox");
    QCheckBox* source = Box("cbxSourceIP");
    QCheckBox* destination = Box("cbxDestIP");
    const PermitGroup permit = FindPermitGroup(*this, kPermitNames);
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
