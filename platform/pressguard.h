#pragma once

#include <functional>

class QAbstractButton;
class QEvent;
class QObject;

// One press, one action. A user who clicks a write button twice in quick succession (or once too many while
// a slow switch answers) means one write; so a button whose press started a write takes no further press
// until that write has told its outcome, and the second click of a double click on it is no second press
// even when a fast switch has already answered the first.
//
// The application object (SafeApplication) passes every event through Swallows and delivers the rest
// inside a Delivery, which notes the button whose press (a mouse release, Space, Enter, a shortcut) is
// being handled. Whatever writes on behalf of that press calls HoldPressedButton with a test of whether its
// work is still under way: the button then ignores mouse presses, Space, Enter and shortcuts as long as its
// own handler runs or any of its holds is under way, and a mouse press stamped within the double-click
// interval of the press that started the write.
namespace PressGuard {

// Whether the event is a press that its receiver must not take now; such an event is not delivered.
bool Swallows(QObject* receiver, QEvent* event);

// While it lives, the button the event presses (if any) counts as being handled.
class Delivery {
public:
    Delivery(QObject* receiver, QEvent* event);
    ~Delivery();
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

private:
    unsigned long long id_ = 0;
};

// The innermost button whose press is being handled, or null.
QAbstractButton* ButtonBeingPressed();

// Holds the button being pressed (none: nothing happens) while underWay() is true. A hold ends the first
// time it is found over while its button's handler is no longer running: when its handler ends, and
// whenever Review is called.
void HoldPressedButton(std::function<bool()> underWay);

// Ends the holds that are over. Whatever holds a button calls it when its work may have ended.
void Review();

} // namespace PressGuard
