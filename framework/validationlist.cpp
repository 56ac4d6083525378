#include "framework/validationlist.h"

#include "framework/featurechecks.h"
#include "platform/widgettext.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

// The caption of the form row that shows the widget (or the row widget that holds it): the label, or the
// governing box, beside it in a form layout of its window, without mnemonic marks.
std::string FieldCaptionOf(const QWidget* widget) {
    for (const QWidget* field = widget; field != nullptr && !field->isWindow();
         field = field->parentWidget()) {
        for (QFormLayout* form : widget->window()->findChildren<QFormLayout*>()) {
            QWidget* label = form->labelForField(const_cast<QWidget*>(field));
            if (auto* text = qobject_cast<QLabel*>(label)) {
                return FromWidgetText(text->text().remove(u'&'));
            }
            if (auto* box = qobject_cast<QAbstractButton*>(label)) {
                return FromWidgetText(box->text().remove(u'&'));
            }
        }
    }
    return {};
}

// An edit the rule points at that the user can change and that holds a character it does not show as what
// it is: refused naming the field by its label, before the rule judges the text. A value the edit shows as
// it was read goes back as it was, and is not refused for how it shows.
bool RefusesUnseenCharacter(const ValidationRule& rule, QWidget* parent) {
    const auto* edit = qobject_cast<const QLineEdit*>(rule.Focus);
    if (edit == nullptr || !edit->isEnabled() || edit->isReadOnly() || ShowsGivenBytes(edit)) {
        return false;
    }
    return RefuseUnseenCharacter(FromWidgetText(edit->text()), parent, FieldCaptionOf(edit));
}

} // namespace

bool PassValidation(const std::vector<ValidationRule>& rules, QWidget* parent) {
    for (const ValidationRule& rule : rules) {
        const bool unseen = RefusesUnseenCharacter(rule, parent);
        if (!unseen && !rule.Fails()) {
            continue;
        }
        if (!unseen && !rule.Message.empty()) {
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
