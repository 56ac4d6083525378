#include "platform/defaultbuttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A button the dialog has not named its default is no auto-default one, so that Qt never makes it the
// default: neither when the dialog is shown nor when the button gets the focus.
void KeepFromDefault(QPushButton* button) {
    if (!button->isDefault() && button->autoDefault() && DefaultButtonRule::Governs(button)) {
        button->setAutoDefault(false);
    }
}

// Enter or Return, alone (the keypad's Enter counts as Enter).
bool IsEnter(const QKeyEvent* key) {
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    return enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

DefaultButtonRule::DefaultButtonRule(QObject* parent) : QObject(parent) {}

bool DefaultButtonRule::Governs(const QPushButton* button) {
    const QWidget* window = button->window();
    if (qobject_cast<const QDialog*>(window) == nullptr ||
        qobject_cast<const QMessageBox*>(window) != nullptr) {
        return false;
    }
    for (const QWidget* up = button->parentWidget(); up != nullptr && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QDialogButtonBox*>(up) != nullptr) {
            return false;
        }
    }
    return true;
}

bool DefaultButtonRule::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::Show:
        // A button as it is first laid out and whenever it is shown; a dialog's every button before the
        // dialog chooses its default on being shown (its buttons hidden at the time included).
        if (auto* button = qobject_cast<QPushButton*>(watched)) {
            KeepFromDefault(button);
        } else if (auto* dialog = qobject_cast<QDialog*>(watched);
                   dialog != nullptr && event->type() == QEvent::Show) {
            for (QPushButton* child : dialog->findChildren<QPushButton*>()) {
                KeepFromDefault(child);
            }
        }
        break;
    case QEvent::KeyPress:
        // Enter on a button that has the focus presses that button, never the dialog's default.
        if (auto* button = qobject_cast<QPushButton*>(watched);
            button != nullptr && IsEnter(static_cast<const QKeyEvent*>(event)) && !button->isDefault() &&
            !button->autoDefault() && button->isEnabled() && Governs(button)) {
            button->click();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
