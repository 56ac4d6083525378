#include "framework/validationlist.h"

#include "platform/widgettext.h"

#include <QComboBox>
#include <QLineEdit>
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

QWidget* FirstEmptyField(const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        const auto* edit = qobject_cast<const QLineEdit*>(control);
        const auto* combo = qobject_cast<const QComboBox*>(control);
        const bool empty = (edit != nullptr && edit->text().isEmpty()) ||
                           (combo != nullptr && combo->currentText().isEmpty());
        if (empty && control->isEnabled()) {
            return control;
        }
    }
    return nullptr;
}

bool FocusFirstEmpty(const std::vector<QWidget*>& controls) {
    QWidget* empty = FirstEmptyField(controls);
    if (empty != nullptr) {
        empty->setFocus(Qt::OtherFocusReason);
    }
    return empty != nullptr;
}
