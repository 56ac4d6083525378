#include "framework/aclpermitgroup.h"

#include "framework/basicform.h"
#include "framework/widgettag.h"

#include <QComboBox>

void TagPermitGroup(TBasicForm& form, const std::vector<int>& vars) {
    for (int var : vars) {
        SetTag(form.GoverningBoxes[static_cast<std::size_t>(var)], kPermitGroupTag);
        SetTag(form.GovernedControls[static_cast<std::size_t>(var)], kPermitGroupTag);
    }
}

std::vector<FieldGroupRule> PermitGroupRules(const PermitGroup& group) {
    using A = FieldAction;
    return {{group.Permit, {"deny", "mirror"}, {{.Action = A::DisableTag, .Tag = kPermitGroupTag}}},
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
}
