#pragma once

#include "framework/fieldgrouprules.h"

#include <vector>

class QComboBox;
class TBasicForm;

// The "Permit" group of the ACL rule dialogs: the action and the changes to a permitted packet (priority,
// replaced priority, DSCP or ToS, never both), switched together by the action.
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

// The Tag of the group's boxes and controls.
inline constexpr int kPermitGroupTag = 1;

// Tags the variables' boxes and controls with the group's Tag.
void TagPermitGroup(TBasicForm& form, const std::vector<int>& vars);
// The group's rules: "deny" or "mirror" disables the whole group; "permit" enables it and applies the
// priority, DSCP and ToS states; the DSCP and ToS replacements exclude each other.
std::vector<FieldGroupRule> PermitGroupRules(const PermitGroup& group);
