#include "platform/pressguard.h"

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>

namespace {

// The event stamp of the button's last mouse press, and of the press that started a write.
constexpr const char* kLastPress = "kmrLastPressStamp";
constexpr const char* kWritePress = "kmrWritePressStamp";

struct Hold {
    quint64 Id = 0;
    QPointer<QAbstractButton> Button;
    std::function<bool()> UnderWay;
};

// A button whose press is being handled, by the delivery that handles it.
struct Handled {
    quint64 Id = 0;
    QPointer<QAbstractButton> Button;
};

quint64 NextId() {
    static quint64 next = 0;
    return ++next;
}

std::vector<Handled>& Handling() {
    static std::vector<Handled> handling;
    return handling;
}

std::vector<Hold>& Holds() {
    static std::vector<Hold> holds;
    return holds;
}

bool IsBeingHandled(const QAbstractButton* button) {
    const auto& handling = Handling();
    return std::any_of(handling.begin(), handling.end(),
                       [button](const Handled& each) { return each.Button == button; });
}

// Ends the holds that are over: a button gone, or a hold whose work has ended while its button's handler
// no longer runs. With a button given, only its holds are looked at.
void EndHoldsOver(const QAbstractButton* only = nullptr) {
    // A test of a hold may touch the holds (a request that ends starts another write): it runs on a
    // copy, and what is over is erased by its id.
    const std::vector<Hold> current = Holds();
    std::vector<quint64> over;
    for (const Hold& hold : current) {
        if (only != nullptr && hold.Button != only) {
            continue;
        }
        if (hold.Button.isNull() || (!IsBeingHandled(hold.Button) && !hold.UnderWay())) {
            over.push_back(hold.Id);
        }
    }
    std::erase_if(Holds(), [&over](const Hold& hold) {
        return std::find(over.begin(), over.end(), hold.Id) != over.end();
    });
}

bool IsHeld(QAbstractButton* button) {
    if (IsBeingHandled(button)) {
        return true;
    }
    EndHoldsOver(button);
    const auto& holds = Holds();
    return std::any_of(holds.begin(), holds.end(),
                       [button](const Hold& hold) { return hold.Button == button; });
}

bool IsEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The default button of the dialog that holds the widget: the button Enter in it presses.
QAbstractButton* DefaultButtonOf(QObject* receiver) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    auto* dialog = widget != nullptr ? qobject_cast<QDialog*>(widget->window()) : nullptr;
    if (dialog == nullptr) {
        return nullptr;
    }
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible() && button->isEnabled()) {
            return button;
        }
    }
    return nullptr;
}

// The button a press of this event goes to: a mouse press or double click with the left button, Space
// (or Select) or Enter on the button, a shortcut; Enter elsewhere in a dialog presses its default button.
// Every event of the program passes here: the receiver is looked at only for the kinds that press.
QAbstractButton* ButtonPressedBy(QObject* receiver, const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton
                   ? qobject_cast<QAbstractButton*>(receiver)
                   : nullptr;
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QAbstractButton*>(receiver);
        if (button != nullptr && (key == Qt::Key_Space || key == Qt::Key_Select || IsEnterKey(event))) {
            return button;
        }
        return IsEnterKey(event) ? DefaultButtonOf(receiver) : nullptr;
    }
    case QEvent::Shortcut:
        return qobject_cast<QAbstractButton*>(receiver);
    default:
        return nullptr;
    }
}

// The button whose click this event may emit: a press's release, a key, a shortcut, the timer of an
// animated click.
QAbstractButton* ButtonClickedBy(QObject* receiver, const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Timer:
        return qobject_cast<QAbstractButton*>(receiver);
    case QEvent::KeyPress:
    case QEvent::Shortcut:
        return ButtonPressedBy(receiver, event);
    default:
        return nullptr;
    }
}

bool WithinDoubleClick(const QAbstractButton* button, quint64 stamp) {
    const quint64 writePress = button->property(kWritePress).toULongLong();
    if (stamp == 0 || writePress == 0 || stamp < writePress) {
        return false;
    }
    return stamp - writePress <
           static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

} // namespace

namespace PressGuard {

bool Swallows(QObject* receiver, QEvent* event) {
    QAbstractButton* button = ButtonPressedBy(receiver, event);
    if (button == nullptr) {
        return false;
    }
    if (IsHeld(button)) {
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const quint64 stamp = static_cast<const QMouseEvent*>(event)->timestamp();
        if (WithinDoubleClick(button, stamp)) {
            return true;
        }
        button->setProperty(kLastPress, stamp);
    }
    return false;
}

Delivery::Delivery(QObject* receiver, QEvent* event) {
    if (QAbstractButton* button = ButtonClickedBy(receiver, event)) {
        id_ = NextId();
        Handling().push_back({id_, button});
    }
}

Delivery::~Delivery() {
    if (id_ == 0) {
        return;
    }
    std::erase_if(Handling(), [this](const Handled& each) { return each.Id == id_; });
    EndHoldsOver();
}

QAbstractButton* ButtonBeingPressed() {
    auto& handling = Handling();
    for (auto it = handling.rbegin(); it != handling.rend(); ++it) {
        if (!it->Button.isNull()) {
            return it->Button;
        }
    }
    return nullptr;
}

void HoldPressedButton(std::function<bool()> underWay) {
    QAbstractButton* button = ButtonBeingPressed();
    if (button == nullptr || !underWay) {
        return;
    }
    Holds().push_back({NextId(), button, std::move(underWay)});
    button->setProperty(kWritePress, button->property(kLastPress));
}

void Review() {
    EndHoldsOver();
}

} // namespace PressGuard
