#pragma once

#include "framework/aclpermitgroup.h"
#include "framework/aclruledialog.h"

#include <vector>

// What every egress ACL dialog shares: profile IDs 1 to 500, access IDs 0 to 500, a rule that names one
// egress port (1 to 384) or one VLAN-based VID, an optional time range by name, the action deny or permit
// with a replaced priority and a replaced DSCP, and the rule dialogs' texts.

inline constexpr const char* kEgressProfileIdCaption = "Profile ID (1-500)";
inline constexpr const char* kEgressProfileIdRule = "%i{n1x500l3}";
inline constexpr const char* kEgressAccessIdCaption = "Access ID (0-500) 0 = auto_assign";
inline constexpr const char* kEgressAccessIdRule = "%i{n0x500l3}";
inline constexpr int kEgressMaxPort = 384;

// The variables of what follows a rule's match fields: where it applies, what it does, when.
struct EgressRuleVars {
    int Status = -1;
    int VlanBased = -1;
    int Port = -1;
    int Permit = -1;
    int EnablePriority = -1;
    int Priority = -1;
    int EnableDscp = -1;
    int Dscp = -1;
    int TimeRange = -1;
};

// The rule's fields: the profile and access IDs, the hidden row status, the dialog's match fields, the
// VLAN-based VID and the port, the action group, and the time range.
// The edits of the two IDs are named per dialog.
struct EgressIdEdits {
    const char* Profile = "MaskIDEdit";
    const char* Access = "AccessEdit";
};
std::vector<Field> EgressRuleFields(const EgressIdEdits& ids, const std::vector<Field>& match,
                                    const EgressRuleVars& vars, const PermitGroupNames& names);
// The description of an egress rule dialog with the shared conventions: no port selector but one port
// or one VLAN-based VID, the refusals, one SET per Edit with the row status as shown, the defaults.
AclRuleSpec EgressRuleSpec(const FormSpec& form, const MibArray* array, std::vector<Field> fields,
                           const EgressRuleVars& vars);
// The permit group's variables of the rule.
PermitGroupVars EgressPermitVars(const EgressRuleVars& vars);

// What a built egress rule dialog adds: the rules of the action group and of the time range (which
// follows its own box only, so that a denying rule may keep its time range). The dialog's own rules
// and the sources it applies come after.
struct EgressRuleRules {
    std::vector<FieldGroupRule> Rules;
    PermitGroup Permit;
    QWidget* TimeRangeBox = nullptr;

    // The dialog's rules added to these.
    std::vector<FieldGroupRule> With(const std::vector<FieldGroupRule>& own) const;
    // The sources to apply after a change of mode: the action group's switches, the dialog's own, the
    // time range box, and the action last (it overrides the group while it denies).
    std::vector<QWidget*> SourcesWith(const std::vector<QWidget*>& own) const;
};
EgressRuleRules DescribeEgressRule(TAclRuleDialog& form, const PermitGroupNames& names);
