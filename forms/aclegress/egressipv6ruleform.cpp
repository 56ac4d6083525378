#include "forms/aclegress/egressipv6ruleform.h"

#include "forms/aclegress/egressfields.h"
#include "framework/aclrulechecks.h"
#include "framework/featurechecks.h"
#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"
#include "platform/widgettext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace Rule = EgressAclRowStatusSourceIPv6AddressTable;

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
const PermitGroupNames kNames{.DscpEdit = "EnabledDSCPEdit",
                              .EnablePriorityCaption = "Enable Replace Priority",
                              .ReplaceDscpCaption = "Enable Replace DSCP"};

constexpr const char* kChecked = "Some checked field is empty";

AclRuleSpec Description() {
    AclRuleSpec spec = EgressRuleSpec(
        {.Width = 860, .Height = 760}, &Rule::Array,
        EgressRuleFields(
            {.Profile = "edtRuleID", .Access = "edtRuleAccessID"},
            {{"Source IPv6 Address", "edtRuleSrcIpv6addr", Rule::SourceIPv6Address, FieldKind::Edit,
              "%s{l32f}", "cbxRuleSrcIpv6addr"},
             {"Source IPv6 Address Mask", "edtRuleSrcIpv6addrMask", Rule::MaskSourceIPv6Address,
              FieldKind::Edit, "%s{l32f}", "cbxRuleSrcIpv6addrMask"},
             {"Destination IPv6 Address", "edtRuleDstIpv6addr", Rule::DestinationIPv6Address, FieldKind::Edit,
              "%s{l32f}", "cbxRuleDstIpv6addr"},
             {"Destination IPv6 Address Mask", "edtRuleDstIpv6addrMask", Rule::MaskDestinationIPv6Address,
              FieldKind::Edit, "%s{l32f}", "cbxRuleDstIpv6addrMask"},
             {"Rule Protocol", "RuleProtoCombox", Rule::Protocol, FieldKind::Combo, nullptr, "RuleProtoChx"},
             {"Source Port", "SrcPortEdit", Rule::SourcePort, FieldKind::Edit, "%i{n0x65535l5}",
              "SrcPortChx"},
             {"Source Port Mask", "SrcPortMaskEdit", Rule::MaskSourcePort, FieldKind::Edit, "%h{l4f}",
              "SrcPortMaskChx"},
             {"Destination Port", "DesPortEdit", Rule::DestinationPort, FieldKind::Edit, "%i{n0x65535l5}",
              "DesPortChx"},
             {"Destination Port Mask", "DesPortMaskEdit", Rule::MaskDestinationPort, FieldKind::Edit,
              "%h{l4f}", "DesPorMasktChx"}},
            kVars, kNames),
        kVars);
    spec.CheckAllButton = "CheckButton";
    spec.ClearChecksButton = "UncheckButton";
    spec.PermitMessage = "Permit option must be checked.";
    spec.Defaults[Rule::Protocol] = kEgressNone;
    return spec;
}

// Fails when the box is ticked and the edit is not 32 hexadecimal digits; the check shows its message.
ValidationRule TickedButNotIpv6Hex(QCheckBox* box, QLineEdit* edit) {
    return {.Fails =
                [=] {
                    return box->isChecked() && !CheckIPv6HexText(FromWidgetText(edit->text()),
                                                                 kIpv6InvalidValueMessage, edit->window());
                },
            .Focus = edit};
}

} // namespace

TEgressIPv6RuleForm::TEgressIPv6RuleForm(QWidget* owner) : TAclRuleDialog(owner, Description()) {
    const EgressRuleRules shared = DescribeEgressRule(*this, kVars, kNames);
    auto box = [this](const char* name) { return Find<QCheckBox>(name); };
    auto edit = [this](const char* name) { return Find<QLineEdit>(name); };
    auto combo = [this](const char* name) { return Find<QComboBox>(name); };
    std::vector<ValidationRule> checks{
        {.Fails = [e = edit("edtRuleID")] { return e->text().isEmpty(); },
         .Message = "Profles ID must be set.",
         .Focus = edit("edtRuleID")},
        {.Fails = [e = edit("edtRuleAccessID")] { return e->text().isEmpty(); },
         .Message = "Access ID must be set.",
         .Focus = edit("edtRuleAccessID")},
    };
    // The masks are looked at before the addresses.
    auto address = [&](const char* boxName, const char* editName) {
        checks.push_back(TickedButEmpty(box(boxName), edit(editName), kChecked));
        checks.push_back(TickedButNotIpv6Hex(box(boxName), edit(editName)));
    };
    address("cbxRuleSrcIpv6addrMask", "edtRuleSrcIpv6addrMask");
    address("cbxRuleDstIpv6addrMask", "edtRuleDstIpv6addrMask");
    checks.push_back(TickedButEmpty(box("SrcPortMaskChx"), edit("SrcPortMaskEdit"), kChecked));
    checks.push_back(TickedButEmpty(box("DesPorMasktChx"), edit("DesPortMaskEdit"), kChecked));
    address("cbxRuleSrcIpv6addr", "edtRuleSrcIpv6addr");
    address("cbxRuleDstIpv6addr", "edtRuleDstIpv6addr");
    for (ValidationRule& rule :
         TickedButEmpty({{box("cbxEnablePriority"), combo("EnablePriorityComboBox")},
                         {box("cbxPriority"), edit("PriorityEdit")},
                         {box("cbxPermit"), combo("PermitComboBox")},
                         {box("cbxEnableReplaceDSCP"), combo("EnableReplaceDSCPComboBox")},
                         {box("cbxEnableDSCPValue"), edit("EnabledDSCPEdit")}},
                        kChecked)) {
        checks.push_back(std::move(rule));
    }
    for (ValidationRule& rule : TickedButEmpty({{box("VLANBaseChkBox"), edit("VLANBasedVIDEdit")},
                                                {box("PortChkBox"), edit("PortEdit")},
                                                {box("cbxTimeRange"), edit("TimeRangeEdit")}},
                                               "Some check field is empty")) {
        checks.push_back(std::move(rule));
    }
    for (ValidationRule& rule : TickedButEmpty({{box("RuleProtoChx"), combo("RuleProtoCombox")},
                                                {box("SrcPortChx"), edit("SrcPortEdit")},
                                                {box("DesPortChx"), edit("DesPortEdit")}},
                                               kChecked)) {
        checks.push_back(std::move(rule));
    }
    Validation = std::move(checks);

    // "none" empties and disables the ports; another protocol enables them; either way their boxes start
    // unticked. The port masks are not touched.
    using A = FieldAction;
    auto* protocol = combo("RuleProtoCombox");
    const std::vector<QWidget*> portBoxes{box("SrcPortChx"), box("DesPortChx")};
    const std::vector<QWidget*> ports{box("SrcPortChx"), box("DesPortChx"), edit("SrcPortEdit"),
                                      edit("DesPortEdit")};
    SetFieldRules(shared.With({{protocol, {"none"}, {{A::Disable, ports}}},
                               {protocol, {}, {{A::Uncheck, portBoxes}, {A::Enable, ports}}}}),
                  shared.SourcesWith({protocol}));
}
