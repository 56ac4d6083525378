#include "forms/acl/ipv6ruleform.h"

#include "forms/acl/aclfields.h"
#include "framework/aclpermitgroup.h"
#include "framework/aclrulechecks.h"
#include "framework/basicformchecks.h"
#include "framework/featurechecks.h"
#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace Rule = AclClassFlowLabelTable;

namespace {

const PermitGroupVars kPermitGroup{.Permit = Rule::Permit,
                                   .EnablePriority = Rule::EnablePriority,
                                   .Priority = Rule::RulePriority,
                                   .ReplacePriority = Rule::RuleReplacePriority,
                                   .EnableReplaceDscp = Rule::EnableReplaceDscp,
                                   .ReplaceDscp = Rule::ReplaceDscp,
                                   .EnableReplaceTos = Rule::EnableReplaceTos,
                                   .ReplaceTosValue = Rule::ReplaceTosValue};
const PermitGroupNames kPermitNames{};

constexpr const char* kEmpty = "Some checked field is empty";

// Fails when the box is ticked and the edit is not `digits` hexadecimal digits; the check shows its
// message.
ValidationRule TickedButNotHex(QCheckBox* box, QLineEdit* edit, bool (*check)(std::string_view, QWidget*)) {
    return {.Fails = [=] { return box->isChecked() && !check(FromWidgetText(edit->text()), edit->window()); },
            .Focus = edit};
}

bool CheckIpv6Hex(std::string_view text, QWidget* parent) {
    return CheckIPv6HexText(text, kIpv6InvalidValueMessage, parent);
}

} // namespace

TIpv6RuleForm::TIpv6RuleForm(QWidget* owner)
    : TAclRuleDialog(
          owner,
          {.Form = {.Width = 880, .Height = 780},
           .Array = &Rule::Array,
           .Fields = WithPermitGroup(
               {{"Profile ID (1-1024)", "edtRuleID", Rule::ProfileId, FieldKind::Edit, "%i{n1x1024l4}"},
                {"Access ID (0-1024) 0 = auto_assign", "edtRuleAccessID", Rule::AccessId, FieldKind::Edit,
                 "%i{n0x1024l4}"}},
               kPermitGroup,
               {{"Class (0-255)", "edtRuleClass", Rule::Class, FieldKind::Edit, "%i{n0x255l3}",
                 "cbxRuleClass"},
                {"Flow Label", "edtRuleFlowlabel", Rule::FlowLabel, FieldKind::Edit, "%h{l8f}",
                 "cbxRuleFlowlabel"},
                {"Source IPv6 Address", "edtRuleSrcIpv6addr", Rule::SourceIPv6Address, FieldKind::Edit,
                 "%s{l32f}", "cbxRuleSrcIpv6addr"},
                {"Source IPv6 Address Mask", "edtRuleSrcIpv6addrMask", Rule::MaskSourceIPv6Address,
                 FieldKind::Edit, "%s{l32f}", "cbxRuleSrcIpv6addrMask"},
                {"Destination IPv6 Address", "edtRuleDstIpv6addr", Rule::DestinationIPv6Address,
                 FieldKind::Edit, "%s{l32f}", "cbxRuleDstIpv6addr"},
                {"Destination IPv6 Address Mask", "edtRuleDstIpv6addrMask", Rule::MaskDestinationIPv6Address,
                 FieldKind::Edit, "%s{l32f}", "cbxRuleDstIpv6addrMask"},
                {"Rule Protocol", "RuleProtoCombox", Rule::RuleProtocol, FieldKind::Combo, nullptr,
                 "RuleProtoChx"},
                {"Source Port", "SrcPortEdit", Rule::SourcePort, FieldKind::Edit, "%i{n0x65535l5}",
                 "SrcPortChx"},
                {"Source Port Mask", "SrcPortMaskEdit", Rule::MaskSourcePort, FieldKind::Edit, "%h{l4f}",
                 "SrcPortMaskChx"},
                {"Destination Port", "DesPortEdit", Rule::DestinationPort, FieldKind::Edit, "%i{n0x65535l5}",
                 "DesPortChx"},
                {"Destination Port Mask", "DesPortMaskEdit", Rule::MaskDestinationPort, FieldKind::Edit,
                 "%h{l4f}", "DesPorMasktChx"},
                {"VLAN-based VID", "VLANBasedVIDEdit", Rule::VlanBasedId, FieldKind::Edit, "%i{n1x4094l4}",
                 "VLANBaseChkBox"},
                {"Owner", "RuleOwnerComboBox", Rule::Owner, FieldKind::Combo},
                {"Row Status", "RowComboBox", Rule::RowStatus, FieldKind::Combo, nullptr, "cbxRow"}},
               kPermitNames),
           .StatusVar = Rule::RowStatus,
           .PortsVar = Rule::Port,
           .VlanBasedVar = Rule::VlanBasedId,
           .PermitVar = Rule::Permit,
           .CheckAllButton = "CheckButton",
           .ClearChecksButton = "UncheckButton",
           .DuplicateMessage =
               "Has already a record with the same IPv6 Rule ID and Access ID. Please change eithor of them.",
           .PermitMessage = "Permit option must be checked.",
           .EditStyle = AclRuleEditStyle::OneSet,
           .ConfirmDelete = "The Row Status destroy deletes this rule from the switch. Delete it?",
           .Defaults = {{Rule::EnableReplaceDscp, kAclDisabled},
                        {Rule::EnablePriority, kAclDisabled},
                        {Rule::RuleReplacePriority, kAclDisabled},
                        {Rule::Permit, kPermitDeny},
                        {Rule::RuleProtocol, kProtocolNone},
                        {Rule::EnableReplaceTos, kAclDisabled},
                        {Rule::Owner, kOwnerAcl}},
           .ReadOnlyVars = {Rule::Owner}}) {
    HideField(Rule::RowStatus);
    TagPermitGroup(*this, kPermitGroup);
    auto box = [this](const char* name) { return Find<QCheckBox>(name); };
    auto edit = [this](const char* name) { return Find<QLineEdit>(name); };
    auto combo = [this](const char* name) { return Find<QComboBox>(name); };
    std::vector<ValidationRule> checks{
        {.Fails = [e = edit("edtRuleID")] { return e->text().isEmpty(); },
         .Message = "Rule ID must be set.",
         .Focus = edit("edtRuleID")},
        {.Fails = [e = edit("edtRuleAccessID")] { return e->text().isEmpty(); },
         .Message = "Rule Access ID must be set.",
         .Focus = edit("edtRuleAccessID")},
    };
    for (const auto& [boxName, editName] : {std::pair{"cbxRuleSrcIpv6addrMask", "edtRuleSrcIpv6addrMask"},
                                            {"cbxRuleDstIpv6addrMask", "edtRuleDstIpv6addrMask"}}) {
        checks.push_back(TickedButEmpty(box(boxName), edit(editName), kEmpty));
        checks.push_back(TickedButNotHex(box(boxName), edit(editName), &CheckIpv6Hex));
    }
    checks.push_back(
        TickedButEmpty(box("SrcPortMaskChx"), edit("SrcPortMaskEdit"), "Some checked field is empty."));
    checks.push_back(
        TickedButEmpty(box("DesPorMasktChx"), edit("DesPortMaskEdit"), "Some checked field is empty."));
    checks.push_back(TickedButEmpty(box("cbxRuleClass"), edit("edtRuleClass"), kEmpty));
    checks.push_back(TickedButEmpty(box("cbxRuleFlowlabel"), edit("edtRuleFlowlabel"), kEmpty));
    checks.push_back(
        TickedButNotHex(box("cbxRuleFlowlabel"), edit("edtRuleFlowlabel"), &CheckFlowLabelHexText));
    for (const auto& [boxName, editName] : {std::pair{"cbxRuleSrcIpv6addr", "edtRuleSrcIpv6addr"},
                                            {"cbxRuleDstIpv6addr", "edtRuleDstIpv6addr"}}) {
        checks.push_back(TickedButEmpty(box(boxName), edit(editName), kEmpty));
        checks.push_back(TickedButNotHex(box(boxName), edit(editName), &CheckIpv6Hex));
    }
    for (ValidationRule& rule :
         TickedButEmpty({{box("cbxEnablePriority"), combo("EnablePriorityComboBox")},
                         {box("cbxPriority"), edit("PriorityEdit")},
                         {box("cbxReplacePriority"), combo("ReplacePriorityComboBox")},
                         {box("cbxPermit"), combo("PermitComboBox")},
                         {box("cbxRow"), combo("RowComboBox")},
                         {box("cbxEnableReplaceDSCP"), combo("EnableReplaceDSCPComboBox")},
                         {box("cbxEnableDSCPValue"), edit("DSCPEdit")},
                         {box("cbxRepTosState"), combo("RepTosStateComboBox")},
                         {box("cbxRepTosValue"), edit("TosValueEdit")}},
                        kEmpty)) {
        checks.push_back(std::move(rule));
    }
    checks.push_back(BothTicked(box("cbxEnableReplaceDSCP"), box("cbxRepTosState"),
                                "Only Can Set Replace DSCP or Replace Tos Each Time!"));
    checks.push_back(
        TickedButEmpty(box("VLANBaseChkBox"), edit("VLANBasedVIDEdit"), "Some check field is empty"));
    checks.push_back(
        {.Fails = [this, b = box("VLANBaseChkBox")] { return !b->isChecked() && !CheckPortSelected(); }});
    for (ValidationRule& rule : TickedButEmpty({{box("RuleProtoChx"), combo("RuleProtoCombox")},
                                                {box("SrcPortChx"), edit("SrcPortEdit")},
                                                {box("DesPortChx"), edit("DesPortEdit")}},
                                               kEmpty)) {
        checks.push_back(std::move(rule));
    }
    Validation = std::move(checks);

    const PermitGroup permit = FindPermitGroup(*this, kPermitNames);
    SetFieldRules(PermitGroupRules(permit),
                  {permit.EnablePriority, permit.ReplaceDscp, permit.ReplaceTos, permit.Permit});
}
