#pragma once

#include <functional>

class QAbstractButton;
class QEvent;
class QObject;

// One press, one action. A user who presses a write button twice in quick succession (or once too many
// while a slow switch answers) means one write; a key pressed twice, or held, means one press of the button
// that had the focus, whatever the first press did to the focus; a question is answered by a press made
// after it was shown. A press is judged by when it was made (its event's stamp, related to the program's
// clock by EventClock), not by when it is handled: a write that blocks holds the window messages, and the
// presses made meanwhile are handled after it.
//
// The application object (SafeApplication) delivers every event inside a Delivery, which refuses the
// presses a button must not take and notes the button whose press (a mouse release, Space, Enter, a
// shortcut) is being handled. Whatever writes on behalf of that press calls HoldPressedButton with a test of
// whether its work is still under way; the write has told its outcome when that test first fails after its
// button's handler has returned. Then:
// - The button takes no press (mouse, Space, Enter, shortcut) while its handler runs or its write is under
//   way, nor one made before the write told its outcome or within the double-click interval of the press
//   that started the write. A mouse click on another button is the user's deliberate choice and acts.
// - A key reaches whatever has the focus, which a write moves (a button disabled, a dialog closed or
//   reopened), so a key press made while a write is under way, before it told its outcome or within the
//   double-click interval of the press that started it presses no button at all.
// - A key held down is one press, however the window system reports its repeats (platform/heldkeys.h):
//   its repeats never press a button, and neither they nor its release reach a window that took the
//   focus after it went down.
// - A message box (a question, or a message) takes no press made before it was shown, nor, when a press
//   raised it, one made within the double-click interval of that press.
// Nothing is disabled and nothing changes on the screen: a press refused is simply not delivered.
namespace PressGuard {

// One pass of an event through the application object. Refused() when the event is a press its receiver
// must not take now (or a held key's repeat or release that must not reach it): it is not delivered.
// While it lives, the button the event presses (if any) counts as being handled. An event may pass more
// than once (the window, then the widget that has the focus); it is judged as one.
class Delivery {
public:
    Delivery(QObject* receiver, QEvent* event);
    ~Delivery();
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

    bool Refused() const { return refused_; }

private:
    const QEvent* passing_ = nullptr;
    bool refused_ = false;
    unsigned long long id_ = 0;
};

// Delivers a key release held back to learn whether it is a repeat's (platform/heldkeys.h) at once, as the
// user's: for a caller that knows that no press of its stamp follows (a test driver whose queue of input
// is empty).
void DeliverHeldRelease();

// The innermost button whose press is being handled, or null.
QAbstractButton* ButtonBeingPressed();

// Holds the button being pressed (none: nothing happens) while underWay() is true. A hold ends the first
// time it is found over while its button's handler is no longer running: when its handler ends, and
// whenever Review is called; its write has told its outcome then.
void HoldPressedButton(std::function<bool()> underWay);

// Ends the holds that are over. Whatever holds a button calls it as soon as its work may have ended.
void Review();

} // namespace PressGuard
