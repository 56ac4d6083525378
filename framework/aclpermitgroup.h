#pragma once

#include "framework/featurespec.h"
#include "framework/fieldgrouprules.h"

#include <cstdint>
#include <map>
#include <vector>

class QComboBox;
class TBasicForm;
class TFeatureForm;

// The "Permit" group of the ACL rule dialogs: the action and the changes to a permitted packet (priority,
// replaced priority, DSCP or ToS, never both), switched together by the action. A table that lacks some of
// the changes (the egress rules have no replaced priority and no ToS) leaves their variables at -1: the
// group then has no field, no control and no rule for them.

// The group's variables in the dialog's table (-1: the table has none).
struct PermitGroupVars {
    int Permit = -1;
    int EnablePriority = -1;
    int Priority = -1;
    int ReplacePriority = -1;
    int EnableReplaceDscp = -1;
    int ReplaceDscp = -1;
    int EnableReplaceTos = -1;
    int ReplaceTosValue = -1;
};

// What differs between the dialogs: the DSCP value's edit and box, the input rules of the priority and the
// ToS value, the captions of the priority and DSCP switches.
struct PermitGroupNames {
    const char* DscpEdit = "DSCPEdit";
    const char* DscpBox = "cbxEnableDSCPValue";
    const char* TosRule = "%i{n0x7l1}";
    const char* PriorityRule = "%i{n0x7l1}";
    const char* EnablePriorityCaption = "Enable Priority";
    const char* ReplaceDscpCaption = "Replace DSCP";
};

// The group's controls, found by their object names (null where the table has no such variable).
struct PermitGroup {
    QComboBox* Permit = nullptr;
    QComboBox* EnablePriority = nullptr;
    std::vector<QWidget*> PriorityFields; // the priority box and edit, the replace-priority box and combo
    QComboBox* ReplaceDscp = nullptr;
    std::vector<QWidget*> DscpValue; // the DSCP value edit and its box
    QComboBox* ReplaceTos = nullptr;
    std::vector<QWidget*> TosValue;  // the ToS value edit and its box
    std::vector<QWidget*> DscpState; // the replace-DSCP box and combo
    std::vector<QWidget*> TosState;  // the replace-ToS box and combo
};

// The Tag of the group's boxes and controls (all but the action's).
inline constexpr int kPermitGroupTag = 1;

// The group's fields, each with its governing box: "Permit", "Enable Priority", "Priority (0-7)",
// "Replace Priority", "Replace DSCP", "DSCP Value (0-63)", "Replace Tos State", "Tos Value (0-7)".
std::vector<Field> PermitGroupFields(const PermitGroupVars& vars, const PermitGroupNames& names = {});
// The fields of a rule dialog: the leading ones (the index), the group's, then the rest.
std::vector<Field> WithPermitGroup(std::vector<Field> leading, const PermitGroupVars& vars,
                                   const std::vector<Field>& rest, const PermitGroupNames& names = {});
// The group's controls of a built dialog.
PermitGroup FindPermitGroup(const TFeatureForm& form, const PermitGroupNames& names = {});
// Tags the group's boxes and controls (all but the action's) with the group's Tag.
void TagPermitGroup(TBasicForm& form, const PermitGroupVars& vars);
// What an emptied editor shows of the group: every switch "disabled", the action "deny".
std::map<int, int32_t> PermitGroupDefaults(const PermitGroupVars& vars);
// The group's rules: "deny" or "mirror" disables the whole group; "permit" enables it and applies the
// priority, DSCP and ToS states; the DSCP and ToS replacements exclude each other.
std::vector<FieldGroupRule> PermitGroupRules(const PermitGroup& group);
// The sources to apply, in order, with the action last (it overrides the others while it denies).
std::vector<QWidget*> PermitGroupSources(const PermitGroup& group);
