#include "framework/aclpermitgroup.h"

#include "framework/basicform.h"
#include "framework/widgettag.h"
#include "mib/optionvalues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

std::vector<Field> PermitGroupFields(const PermitGroupVars& vars, const PermitGroupNames& names) {
    const Field all[] = {
        {"Permit", "PermitComboBox", vars.Permit, FieldKind::Combo, nullptr, "cbxPermit"},
        {names.EnablePriorityCaption, "EnablePriorityComboBox", vars.EnablePriority, FieldKind::Combo,
         nullptr, "cbxEnablePriority"},
        {"Priority (0-7)", "PriorityEdit", vars.Priority, FieldKind::Edit, names.PriorityRule, "cbxPriority"},
        {"Replace Priority", "ReplacePriorityComboBox", vars.ReplacePriority, FieldKind::Combo, nullptr,
         "cbxReplacePriority"},
        {names.ReplaceDscpCaption, "EnableReplaceDSCPComboBox", vars.EnableReplaceDscp, FieldKind::Combo,
         nullptr, "cbxEnableReplaceDSCP"},
        {"DSCP Value (0-63)", names.DscpEdit, vars.ReplaceDscp, FieldKind::Edit, "%i{n0x63l2}",
         names.DscpBox},
        {"Replace Tos State", "RepTosStateComboBox", vars.EnableReplaceTos, FieldKind::Combo, nullptr,
         "cbxRepTosState"},
        {"Tos Value (0-7)", "TosValueEdit", vars.ReplaceTosValue, FieldKind::Edit, names.TosRule,
         "cbxRepTosValue"}};
    std::vector<Field> fields;
    for (const Field& field : all) {
        if (field.Var >= 0) {
            fields.push_back(field);
        }
    }
    return fields;
}

std::vector<Field> WithPermitGroup(std::vector<Field> leading, const PermitGroupVars& vars,
                                   const std::vector<Field>& rest, const PermitGroupNames& names) {
    const std::vector<Field> group = PermitGroupFields(vars, names);
    leading.insert(leading.end(), group.begin(), group.end());
    leading.insert(leading.end(), rest.begin(), rest.end());
    return leading;
}

PermitGroup FindPermitGroup(const TFeatureForm& form, const PermitGroupNames& names) {
    // A control of a change the table lacks was never made: it stays null.
    auto find = [&]<typename Control>(const char* name) {
        return form.findChild<Control*>(QString::fromLatin1(name));
    };
    auto box = [&](const char* name) { return find.operator()<QCheckBox>(name); };
    auto edit = [&](const char* name) { return find.operator()<QLineEdit>(name); };
    auto combo = [&](const char* name) { return find.operator()<QComboBox>(name); };
    return {.Permit = combo("PermitComboBox"),
            .EnablePriority = combo("EnablePriorityComboBox"),
            .PriorityFields = {box("cbxPriority"), edit("PriorityEdit"), box("cbxReplacePriority"),
                               combo("ReplacePriorityComboBox")},
            .ReplaceDscp = combo("EnableReplaceDSCPComboBox"),
            .DscpValue = {edit(names.DscpEdit), box(names.DscpBox)},
            .ReplaceTos = combo("RepTosStateComboBox"),
            .TosValue = {edit("TosValueEdit"), box("cbxRepTosValue")},
            .DscpState = {box("cbxEnableReplaceDSCP"), combo("EnableReplaceDSCPComboBox")},
            .TosState = {box("cbxRepTosState"), combo("RepTosStateComboBox")}};
}

void TagPermitGroup(TBasicForm& form, const PermitGroupVars& vars) {
    for (int var : {vars.EnablePriority, vars.Priority, vars.ReplacePriority, vars.EnableReplaceDscp,
                    vars.ReplaceDscp, vars.EnableReplaceTos, vars.ReplaceTosValue}) {
        if (var < 0) {
            continue;
        }
        SetTag(form.GoverningBoxes[static_cast<std::size_t>(var)], kPermitGroupTag);
        SetTag(form.GovernedControls[static_cast<std::size_t>(var)], kPermitGroupTag);
    }
}

std::map<int, int32_t> PermitGroupDefaults(const PermitGroupVars& vars) {
    // The action is "deny" in both of its option lists (with and without "mirror").
    static_assert(DenyPermit::Deny == DenyPermitMirror::Deny);
    std::map<int, int32_t> defaults;
    if (vars.Permit >= 0) {
        defaults[vars.Permit] = DenyPermit::Deny;
    }
    for (int var :
         {vars.EnablePriority, vars.ReplacePriority, vars.EnableReplaceDscp, vars.EnableReplaceTos}) {
        if (var >= 0) {
            defaults[var] = EnabledDisabled::Disabled;
        }
    }
    return defaults;
}

std::vector<FieldGroupRule> PermitGroupRules(const PermitGroup& group) {
    using A = FieldAction;
    std::vector<FieldGroupRule> rules{
        {group.Permit, {"deny", "mirror"}, {{.Action = A::DisableTag, .Tag = kPermitGroupTag}}},
        {group.Permit,
         {},
         {{.Action = A::EnableTag, .Tag = kPermitGroupTag},
          {.Action = A::ApplySource, .Source = group.EnablePriority},
          {.Action = A::ApplySource, .Source = group.ReplaceDscp},
          {.Action = A::ApplySource, .Source = group.ReplaceTos}}},
        {group.EnablePriority, {"enabled"}, {{A::Enable, group.PriorityFields}}},
        {group.EnablePriority, {}, {{A::Disable, group.PriorityFields}}},
        {group.ReplaceDscp, {"disabled"}, {{A::Disable, group.DscpValue}, {A::Enable, group.TosState}}},
        {group.ReplaceDscp, {"enabled"}, {{A::Enable, group.DscpValue}, {A::Disable, group.TosState}}},
        {group.ReplaceTos, {"disabled"}, {{A::Disable, group.TosValue}, {A::Enable, group.DscpState}}},
        {group.ReplaceTos, {"enabled"}, {{A::Enable, group.TosValue}, {A::Disable, group.DscpState}}}};
    // A change the table lacks has no rules, and nothing applies them.
    std::erase_if(rules, [](const FieldGroupRule& rule) { return rule.Source == nullptr; });
    for (FieldGroupRule& rule : rules) {
        std::erase_if(rule.Effects, [](const FieldEffect& effect) {
            return effect.Action == FieldAction::ApplySource && effect.Source == nullptr;
        });
    }
    return rules;
}

std::vector<QWidget*> PermitGroupSources(const PermitGroup& group) {
    std::vector<QWidget*> sources{group.EnablePriority, group.ReplaceDscp, group.ReplaceTos, group.Permit};
    std::erase(sources, nullptr);
    return sources;
}
