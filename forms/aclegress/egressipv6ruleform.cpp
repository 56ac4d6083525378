#include "forms/aclegress/egressipv6ruleform.h"

#include "forms/aclegress/egressfields.h"
#include "framework/aclrulechecks.h"
#include "framework/featurechecks.h"
#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"
#include "platform/widgettext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace Ipv6Rule = EgressAclRowStatusSourceIPv6AddressTable;

namespace {

const EgressRuleVars kIpv6RuleVars{.Status = Ipv6Rule::RowStatus,
                                   .VlanBased = Ipv6Rule::VlanBasedId,
                                   .Port = Ipv6Rule::Port,
                                   .Permit = Ipv6Rule::Permit,
                                   .EnablePriority = Ipv6Rule::EnableReplacePriority,
                                   .Priority = Ipv6Rule::ReplacePriority,
                                   .EnableDscp = Ipv6Rule::EnableReplaceDscp,
                                   .Dscp = Ipv6Rule::ReplaceDscp,
                                   .TimeRange = Ipv6Rule::TimeRangeName};
const PermitGroupNames kIpv6RuleNames{.DscpEdit = "EnabledDSCPEdit",
                                      .EnablePriorityCaption = "Enable Replace Priority",
                                      .ReplaceDscpCaption = "Enable Replace DSCP"};

constexpr const char* kChecked = "Some checked field is empty";

AclRuleSpec Ipv6RuleDescription() {
    AclRuleSpec spec = EgressRuleSpec(
        {.Width = 860, .Height = 760}, &Ipv6Rule::Array,
        EgressRuleFields(
            {.Profile = "edtRuleID", .Access = "edtRuleAccessID"},
            {{"Source IPv6 Address", "edtRuleSrcIpv6addr", Ipv6Rule::SourceIPv6Address, FieldKind::Edit,
              "%s{l32f}", "cbxRuleSrcIpv6addr"},
             {"Source IPv6 Address Mask", "edtRuleSrcIpv6addrMask", Ipv6Rule::MaskSourceIPv6Address,
              FieldKind::Edit, "%s{l32f}", "cbxRuleSrcIpv6addrMask"},
             {"Destination IPv6 Address", "edtRuleDstIpv6addr", Ipv6Rule::DestinationIPv6Address,
              FieldKind::Edit, "%s{l32f}", "cbxRuleDstIpv6addr"},
             {"Destination IPv6 Address Mask", "edtRuleDstIpv6addrMask", Ipv6Rule::MaskDestinationIPv6Address,
              FieldKind::Edit, "%s{l32f}", "cbxRuleDstIpv6addrMask"},
             {"Rule Protocol", "RuleProtoCombox", Ipv6Rule::Protocol, FieldKind::Combo, nullptr,
              "RuleProtoChx"},
             {"Source Port", "SrcPortEdit", Ipv6Rule::SourcePort, FieldKind::Edit, "%i{n0x65535l5}",
              "SrcPortChx"},
             {"Source Port Mask", "SrcPortMaskEdit", Ipv6Rule::MaskSourcePort, FieldKind::Edit, "%h{l4f}",
              "SrcPortMaskChx"},
             {"Destination Port", "DesPortEdit", Ipv6Rule::DestinationPort, FieldKind::Edit, "%i{n0x65535l5}",
              "DesPortChx"},
             {"Destination Port Mask", "DesPortMaskEdit", Ipv6Rule::MaskDestinationPort, FieldKind::Edit,
              "%h{l4f}", "DesPorMasktChx"}},
            kIpv6RuleVars, kIpv6RuleNames),
        kIpv6RuleVars);
    spec.CheckAllButton = "CheckButton";
    spec.ClearChecksButton = "UncheckButton";
    spec.PermitMessage = "Permit option must be checked.";
    spec.Defaults[Ipv6Rule::Protocol] = NoneTcpUdp::None;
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

TEgressIPv6RuleForm::TEgressIPv6RuleForm(QWidget* owner) : TAclRuleDialog(owner, Ipv6RuleDescription()) {
    const EgressRuleRules shared = DescribeEgressRule(*this, kIpv6RuleNames);
    std::vector<ValidationRule> checks{
        {.Fails = [e = Edit("edtRuleID")] { return e->text().isEmpty(); },
         .Message = "Profles ID must be set.",
         .Focus = Edit("edtRuleID")},
        {.Fails = [e = Edit("edtRuleAccessID")] { return e->text().isEmpty(); },
         .Message = "Access ID must be set.",
         .Focus = Edit("edtRuleAccessID")},
    };
    // The masks are looked at before the addresses.
    auto address = [&](const char* boxName, const char* editName) {
        checks.push_back(TickedButEmpty(Box(boxName), Edit(editName), kChecked));
        checks.push_back(TickedButNotIpv6Hex(Box(boxName), Edit(editName)));
    };
    address("cbxRuleSrcIpv6addrMask", "edtRuleSrcIpv6addrMask");
    address("cbxRuleDstIpv6addrMask", "edtRuleDstIpv6addrMask");
    checks.push_back(TickedButEmpty(Box("SrcPortMaskChx"), Edit("SrcPortMaskEdit"), kChecked));
    checks.push_back(TickedButEmpty(Box("DesPorMasktChx"), Edit("DesPortMaskEdit"), kChecked));
    address("cbxRuleSrcIpv6addr", "edtRuleSrcIpv6addr");
    address("cbxRuleDstIpv6addr", "edtRuleDstIpv6addr");
    for (ValidationRule& rule :
         TickedButEmpty({{Box("cbxEnablePriority"), Combo("EnablePriorityComboBox")},
                         {Box("cbxPriority"), Edit("PriorityEdit")},
                         {Box("cbxPermit"), Combo("PermitComboBox")},
                         {Box("cbxEnableReplaceDSCP"), Combo("EnableReplaceDSCPComboBox")},
                         {Box("cbxEnableDSCPValue"), Edit("EnabledDSCPEdit")}},
                        kChecked)) {
        checks.push_back(std::move(rule));
    }
    for (ValidationRule& rule : TickedButEmpty({{Box("VLANBaseChkBox"), Edit("VLANBasedVIDEdit")},
                                                {Box("PortChkBox"), Edit("PortEdit")},
                                                {Box("cbxTimeRange"), Edit("TimeRangeEdit")}},
                                               "Some check field is empty")) {
        checks.push_back(std::move(rule));
    }
    for (ValidationRule& rule : TickedButEmpty({{Box("RuleProtoChx"), Combo("RuleProtoCombox")},
                                                {Box("SrcPortChx"), Edit("SrcPortEdit")},
                                                {Box("DesPortChx"), Edit("DesPortEdit")}},
                                               kChecked)) {
        checks.push_back(std::move(rule));
    }
    Validation = std::move(checks);

    // "none" empties and disables the ports; another protocol enables them; either way their boxes start
    // unticked. The port masks are not touched.
    using A = FieldAction;
    auto* protocol = Combo("RuleProtoCombox");
    const std::vector<QWidget*> portBoxes{Box("SrcPortChx"), Box("DesPortChx")};
    const std::vector<QWidget*> ports{Box("SrcPortChx"), Box("DesPortChx"), Edit("SrcPortEdit"),
                                      Edit("DesPortEdit")};
    SetFieldRules(shared.With({{protocol, {"none"}, {{A::Disable, ports}}},
                               {protocol, {}, {{A::Uncheck, portBoxes}, {A::Enable, ports}}}}),
                  shared.SourcesWith({protocol}));
}

#include "moc_egressipv6ruleform.cpp"
