#include "forms/acl/ipv6ruleform.h"

#include "framework/aclpermitgroup.h"
#include "framework/aclrulechecks.h"
#include "framework/basicformchecks.h"
#include "framework/featurechecks.h"
#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace Ipv6Rule = AclClassFlowLabelTable;

namespace {

const PermitGroupVars kIpv6PermitGroup{.Permit = Ipv6Rule::Permit,
                                       .EnablePriority = Ipv6Rule::EnablePriority,
                                       .Priority = Ipv6Rule::RulePriority,
                                       .ReplacePriority = Ipv6Rule::RuleReplacePriority,
                                       .EnableReplaceDscp = Ipv6Rule::EnableReplaceDscp,
                                       .ReplaceDscp = Ipv6Rule::ReplaceDscp,
                                       .EnableReplaceTos = Ipv6Rule::EnableReplaceTos,
                                       .ReplaceTosValue = Ipv6Rule::ReplaceTosValue};
const PermitGroupNames kIpv6PermitNames{};

constexpr const char* kIpv6RuleEmpty = "Some checked field is empty";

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
           .Array = &Ipv6Rule::Array,
           .Fields = WithPermitGroup(
               {{"Profile ID (1-1024)", "edtRuleID", Ipv6Rule::ProfileId, FieldKind::Edit, "%i{n1x1024l4}"},
                {"Access ID (0-1024) 0 = auto_assign", "edtRuleAccessID", Ipv6Rule::AccessId, FieldKind::Edit,
                 "%i{n0x1024l4}"}},
               kIpv6PermitGroup,
               {{"Class (0-255)", "edtRuleClass", Ipv6Rule::Class, FieldKind::Edit, "%i{n0x255l3}",
                 "cbxRuleClass"},
                {"Flow Label", "edtRuleFlowlabel", Ipv6Rule::FlowLabel, FieldKind::Edit, "%h{l8f}",
                 "cbxRuleFlowlabel"},
                {"Source IPv6 Address", "edtRuleSrcIpv6addr", Ipv6Rule::SourceIPv6Address, FieldKind::Edit,
                 "%s{l32f}", "cbxRuleSrcIpv6addr"},
                {"Source IPv6 Address Mask", "edtRuleSrcIpv6addrMask", Ipv6Rule::MaskSourceIPv6Address,
                 FieldKind::Edit, "%s{l32f}", "cbxRuleSrcIpv6addrMask"},
                {"Destination IPv6 Address", "edtRuleDstIpv6addr", Ipv6Rule::DestinationIPv6Address,
                 FieldKind::Edit, "%s{l32f}", "cbxRuleDstIpv6addr"},
                {"Destination IPv6 Address Mask", "edtRuleDstIpv6addrMask",
                 Ipv6Rule::MaskDestinationIPv6Address, FieldKind::Edit, "%s{l32f}", "cbxRuleDstIpv6addrMask"},
                {"Rule Protocol", "RuleProtoCombox", Ipv6Rule::RuleProtocol, FieldKind::Combo, nullptr,
                 "RuleProtoChx"},
                {"Source Port", "SrcPortEdit", Ipv6Rule::SourcePort, FieldKind::Edit, "%i{n0x65535l5}",
                 "SrcPortChx"},
                {"Source Port Mask", "SrcPortMaskEdit", Ipv6Rule::MaskSourcePort, FieldKind::Edit, "%h{l4f}",
                 "SrcPortMaskChx"},
                {"Destination Port", "DesPortEdit", Ipv6Rule::DestinationPort, FieldKind::Edit,
                 "%i{n0x65535l5}", "DesPortChx"},
                {"Destination Port Mask", "DesPortMaskEdit", Ipv6Rule::MaskDestinationPort, FieldKind::Edit,
                 "%h{l4f}", "DesPorMasktChx"},
                {"VLAN-based VID", "VLANBasedVIDEdit", Ipv6Rule::VlanBasedId, FieldKind::Edit,
                 "%i{n1x4094l4}", "VLANBaseChkBox"},
                {"Owner", "RuleOwnerComboBox", Ipv6Rule::Owner, FieldKind::Combo},
                {"Row Status", "RowComboBox", Ipv6Rule::RowStatus, FieldKind::Combo, nullptr, "cbxRow"}},
               kIpv6PermitNames),
           .StatusVar = Ipv6Rule::RowStatus,
           .PortsVar = Ipv6Rule::Port,
           .VlanBasedVar = Ipv6Rule::VlanBasedId,
           .Permit = kIpv6PermitGroup,
           .CheckAllButton = "CheckButton",
           .ClearChecksButton = "UncheckButton",
           .DuplicateMessage =
               "Has already a record with the same IPv6 Rule ID and Access ID. Please change eithor of them.",
           .PermitMessage = "Permit option must be checked.",
           .EditStyle = AclRuleEditStyle::OneSet,
           .ConfirmDelete = "The Row Status destroy deletes this rule from the switch. Delete it?",
           .Defaults = {{Ipv6Rule::RuleProtocol, NoneTcpUdp::None}, {Ipv6Rule::Owner, AclOwner::Acl}},
           .ReadOnlyVars = {Ipv6Rule::Owner}}) {
    std::vector<ValidationRule> checks{
        {.Fails = [e = Edit("edtRuleID")] { return e->text().isEmpty(); },
         .Message = "Rule ID must be set.",
         .Focus = Edit("edtRuleID")},
        {.Fails = [e = Edit("edtRuleAccessID")] { return e->text().isEmpty(); },
         .Message = "Rule Access ID must be set.",
         .Focus = Edit("edtRuleAccessID")},
    };
    for (const auto& [boxName, editName] : {std::pair{"cbxRuleSrcIpv6addrMask", "edtRuleSrcIpv6addrMask"},
                                            {"cbxRuleDstIpv6addrMask", "edtRuleDstIpv6addrMask"}}) {
        checks.push_back(TickedButEmpty(Box(boxName), Edit(editName), kIpv6RuleEmpty));
        checks.push_back(TickedButNotHex(Box(boxName), Edit(editName), &CheckIpv6Hex));
    }
    checks.push_back(
        TickedButEmpty(Box("SrcPortMaskChx"), Edit("SrcPortMaskEdit"), "Some checked field is empty."));
    checks.push_back(
        TickedButEmpty(Box("DesPorMasktChx"), Edit("DesPortMaskEdit"), "Some checked field is empty."));
    checks.push_back(TickedButEmpty(Box("cbxRuleClass"), Edit("edtRuleClass"), kIpv6RuleEmpty));
    checks.push_back(TickedButEmpty(Box("cbxRuleFlowlabel"), Edit("edtRuleFlowlabel"), kIpv6RuleEmpty));
    checks.push_back(
        TickedButNotHex(Box("cbxRuleFlowlabel"), Edit("edtRuleFlowlabel"), &CheckFlowLabelHexText));
    for (const auto& [boxName, editName] : {std::pair{"cbxRuleSrcIpv6addr", "edtRuleSrcIpv6addr"},
                                            {"cbxRuleDstIpv6addr", "edtRuleDstIpv6addr"}}) {
        checks.push_back(TickedButEmpty(Box(boxName), Edit(editName), kIpv6RuleEmpty));
        checks.push_back(TickedButNotHex(Box(boxName), Edit(editName), &CheckIpv6Hex));
    }
    for (ValidationRule& rule :
         TickedButEmpty({{Box("cbxEnablePriority"), Combo("EnablePriorityComboBox")},
                         {Box("cbxPriority"), Edit("PriorityEdit")},
                         {Box("cbxReplacePriority"), Combo("ReplacePriorityComboBox")},
                         {Box("cbxPermit"), Combo("PermitComboBox")},
                         {Box("cbxRow"), Combo("RowComboBox")},
                         {Box("cbxEnableReplaceDSCP"), Combo("EnableReplaceDSCPComboBox")},
                         {Box("cbxEnableDSCPValue"), Edit("DSCPEdit")},
                         {Box("cbxRepTosState"), Combo("RepTosStateComboBox")},
                         {Box("cbxRepTosValue"), Edit("TosValueEdit")}},
                        kIpv6RuleEmpty)) {
        checks.push_back(std::move(rule));
    }
    checks.push_back(BothTicked(Box("cbxEnableReplaceDSCP"), Box("cbxRepTosState"),
                                "Only Can Set Replace DSCP or Replace Tos Each Time!"));
    checks.push_back(
        TickedButEmpty(Box("VLANBaseChkBox"), Edit("VLANBasedVIDEdit"), "Some check field is empty"));
    checks.push_back(
        {.Fails = [this, b = Box("VLANBaseChkBox")] { return !b->isChecked() && !CheckPortSelected(); }});
    for (ValidationRule& rule : TickedButEmpty({{Box("RuleProtoChx"), Combo("RuleProtoCombox")},
                                                {Box("SrcPortChx"), Edit("SrcPortEdit")},
                                                {Box("DesPortChx"), Edit("DesPortEdit")}},
                                               kIpv6RuleEmpty)) {
        checks.push_back(std::move(rule));
    }
    Validation = std::move(checks);

    const PermitGroup permit = FindPermitGroup(*this, kIpv6PermitNames);
    SetFieldRules(PermitGroupRules(permit),
                  {permit.EnablePriority, permit.ReplaceDscp, permit.ReplaceTos, permit.Permit});
}

#include "moc_ipv6ruleform.cpp"
