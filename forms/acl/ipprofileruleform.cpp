#include "forms/acl/ipprofileruleform.h"

#include "forms/acl/aclfields.h"
#include "framework/aclpermitgroup.h"
#include "framework/aclrulechecks.h"
#include "framework/aclruleoptions.h"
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
    std::vector<ValidationRule> checks{EmptyEdit(edit("IPRuleEdit"), "Mask ID must be set."),
                                       EmptyEdit(edit("AccessIDEdit"), "Access ID must be set.")};
    for (ValidationRule& rule : TickedButEmptyWhile(vlanGroup,
                                                    {{box("cbxVlanName"), edit("RuleVLANNameEdit")},
                                                     {box("cbxVID"), edit("RuleVIDEdit")},
                                                     {box("cbxVLANMask"), edit("VLANMaskEdit")}},
                                                    kEmpty)) {
        checks.push_back(std::move(rule));
    }
    // A ticked address that is no dotted IPv4 address is refused with a message, source first.
    checks.push_back(TickedButEmpty(box("cbxSourceIP"), edit("SourceIPEdit"), kEmpty));
    checks.push_back(TickedButNotIpv4(box("cbxSourceIP"), edit("SourceIPEdit"), kInvalidIPv4Message));
    checks.push_back(TickedButNotIpv4(box("cbxDestIP"), edit("DestIPEdit"), kInvalidIPv4Message));
    for (const auto& [boxName, editName, message] :
         {std::tuple{"cbxSourceIPMask", "SourceIPMaskEdit", "Please enter a valid Source IPv4 Address Mask."},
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

    QComboBox* protocol = combo("ProtocolComboBox");
    QCheckBox* source = box("cbxSourceIP");
    QCheckBox* destination = box("cbxDestIP");
    const PermitGroup permit = FindPermitGroup(*this, kPermitNames);
    std::vector<FieldGroupRule> rules = PermitGroupRules(permit);
    for (std::vector<FieldGroupRule> group :
         {Ipv4RuleProtocolRules(*this,
                                {{"cbxProtocolID", "ProtocolIDEdit"}, {"cbxUserMask", "UserMaskEdit"}}),
          SwitchedByBox(source, {box("cbxSourceIPMask"), edit("SourceIPEdit"), edit("SourceIPMaskEdit")}),
          SwitchedByBox(destination, {box("cbxDestIPMask"), edit("DestIPEdit"), edit("DestIPMaskEdit")}),
          SwitchedByBox(vlanGroup, {box("cbxVID"), box("cbxVlanName"), box("cbxVLANMask"),
                                    edit("RuleVIDEdit"), edit("RuleVLANNameEdit"), edit("VLANMaskEdit")})}) {
        rules.insert(rules.end(), group.begin(), group.end());
    }
    SetFieldRules(std::move(rules), {permit.EnablePriority, permit.ReplaceDscp, permit.ReplaceTos, vlanGroup,
                                     protocol, source, destination, permit.Permit});
}
