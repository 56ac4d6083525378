#include "forms/aclegress/egressfields.h"

#include "framework/featurerequest.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

constexpr int kProfileVar = 0;
constexpr int kAccessVar = 1;

} // namespace

std::vector<Field> EgressRuleFields(const EgressIdEdits& ids, const std::vector<Field>& match,
                                    const EgressRuleVars& vars, const PermitGroupNames& names) {
    std::vector<Field> leading{
        {kEgressProfileIdCaption, ids.Profile, kProfileVar, FieldKind::Edit, kEgressProfileIdRule},
        {kEgressAccessIdCaption, ids.Access, kAccessVar, FieldKind::Edit, kEgressAccessIdRule},
        {"Row Status", "RowComboBox", vars.Status, FieldKind::Combo, nullptr, "cbxRow"}};
    leading.insert(leading.end(), match.begin(), match.end());
    leading.push_back({"VLAN-based VID", "VLANBasedVIDEdit", vars.VlanBased, FieldKind::Edit, "%i{n1x4094l4}",
                       "VLANBaseChkBox"});
    leading.push_back({"Port", "PortEdit", vars.Port, FieldKind::Edit, "%i{n1x384l3}", "PortChkBox"});
    return WithPermitGroup(
        std::move(leading), EgressPermitVars(vars),
        {{"Time Range", "TimeRangeEdit", vars.TimeRange, FieldKind::Edit, "%s{l32}", "cbxTimeRange"}}, names);
}

PermitGroupVars EgressPermitVars(const EgressRuleVars& vars) {
    return {.Permit = vars.Permit,
            .EnablePriority = vars.EnablePriority,
            .Priority = vars.Priority,
            .EnableReplaceDscp = vars.EnableDscp,
            .ReplaceDscp = vars.Dscp};
}

AclRuleSpec EgressRuleSpec(const FormSpec& form, const MibArray* array, std::vector<Field> fields,
                           const EgressRuleVars& vars) {
    return {.Form = form,
            .Array = array,
            .Fields = std::move(fields),
            .ProfileVar = kProfileVar,
            .AccessVar = kAccessVar,
            .StatusVar = vars.Status,
            .PortsVar = vars.Port,
            .VlanBasedVar = vars.VlanBased,
            .Permit = EgressPermitVars(vars),
            .PortPanel = nullptr,
            .MaxPort = kEgressMaxPort,
            .NotComplete = "Get data not complete.",
            .DuplicateMessage =
                "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
            .PermitMessage = "'Permit' option must be checked.",
            .EditStyle = AclRuleEditStyle::OneSet};
}

EgressRuleRules DescribeEgressRule(TAclRuleDialog& form, const PermitGroupNames& names) {
    using A = FieldAction;
    auto* timeBox = form.Box("cbxTimeRange");
    auto* timeEdit = form.Edit("TimeRangeEdit");
    EgressRuleRules described{.Permit = FindPermitGroup(form, names), .TimeRangeBox = timeBox};
    described.Rules = PermitGroupRules(described.Permit);
    // What was typed stays while the box is unticked, for the next tick.
    described.Rules.push_back({timeBox, {"checked"}, {{A::Enable, {timeEdit}}}});
    described.Rules.push_back({timeBox, {}, {{A::SwitchOff, {timeEdit}}}});
    return described;
}

std::vector<FieldGroupRule> EgressRuleRules::With(const std::vector<FieldGroupRule>& own) const {
    std::vector<FieldGroupRule> all = Rules;
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

std::vector<QWidget*> EgressRuleRules::SourcesWith(const std::vector<QWidget*>& own) const {
    std::vector<QWidget*> sources = PermitGroupSources(Permit);
    // PermitGroupSources ends with the action, which goes last of all.
    QWidget* action = sources.back();
    sources.pop_back();
    sources.insert(sources.end(), own.begin(), own.end());
    sources.push_back(TimeRangeBox);
    sources.push_back(action);
    return sources;
}
