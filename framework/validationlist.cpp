#include "framework/validationlist.h"

#include "platform/widgettext.h"

#include <QWidget>

bool PassValidation(const std::vector<ValidationRule>& rules, QWidget* parent) {
    for (const ValidationRule& rule : rules) {
        if (!rule.Fails()) {
            continue;
        }
        if (!rule.Message.empty()) {
            Prompt().Show(rule.Kind, ApplicationTitle(), ToWidgetText(rule.Message), PromptButtons::Ok,
                          parent);
        }
        if (rule.Focus != nullptr && rule.Focus->isEnabled()) {
            rule.Focus->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    return true;
}
