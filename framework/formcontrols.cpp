#include "framework/formcontrols.h"

#include <functional>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace {

constexpr const char* kEmbeddedFormProperty = "kmrEmbeddedForm";

// Every widget of the form, in creation order, without descending into embedded forms.
void ForEachOwnedWidget(QWidget* form, const std::function<void(QWidget*)>& action) {
    for (QObject* child : form->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow() || widget->property(kEmbeddedFormProperty).toBool()) {
            continue;
        }
        action(widget);
        ForEachOwnedWidget(widget, action);
    }
}

// An edit of its own, not the text field inside a combo box or a spin box.
QLineEdit* OwnEdit(QWidget* widget) {
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (edit == nullptr || qobject_cast<QComboBox*>(edit->parentWidget()) != nullptr ||
        qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) != nullptr) {
        return nullptr;
    }
    return edit;
}

void SwitchFormControls(QWidget* form, bool edits, bool combos, bool checks, bool enable) {
    const ControlColour colour = enable ? ControlColour::Window : ControlColour::ButtonFace;
    ForEachOwnedWidget(form, [&](QWidget* widget) {
        if ((edits && OwnEdit(widget) != nullptr) ||
            (combos && qobject_cast<QComboBox*>(widget) != nullptr)) {
            widget->setEnabled(enable);
            PaintControl(widget, colour);
        } else if (checks && qobject_cast<QCheckBox*>(widget) != nullptr) {
            widget->setEnabled(enable);
        }
    });
}

} // namespace

QColor SystemColour(ControlColour colour) {
    const QPalette palette = QApplication::palette();
    switch (colour) {
    case ControlColour::Window:
        return palette.color(QPalette::Active, QPalette::Base);
    case ControlColour::Menu:
        return palette.color(QPalette::Active, QPalette::Window);
    case ControlColour::ButtonFace:
        break;
    }
    return palette.color(QPalette::Active, QPalette::Button);
}

void PaintControl(QWidget* control, ControlColour colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, SystemColour(colour));
    control->setPalette(palette);
}

QColor PaintedColour(const QWidget* control) {
    return control->palette().color(QPalette::Active, QPalette::Base);
}

void MarkAsEmbeddedForm(QWidget* form) {
    form->setProperty(kEmbeddedFormProperty, true);
}

void DisableFormControls(QWidget* form, bool edits, bool combos, bool checks) {
    SwitchFormControls(form, edits, combos, checks, false);
}

void EnableFormControls(QWidget* form, bool edits, bool combos, bool checks) {
    SwitchFormControls(form, edits, combos, checks, true);
}

void ClearFormControls(QWidget* form, bool edits, bool combos, bool checks) {
    ForEachOwnedWidget(form, [&](QWidget* widget) {
        if (QLineEdit* edit = OwnEdit(widget); edit != nullptr) {
            if (edits) {
                edit->clear();
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (combos) {
                combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
                if (combo->isEditable()) {
                    combo->clearEditText();
                }
            }
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            box->setChecked(!checks);
        }
    });
}
