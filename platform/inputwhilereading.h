#pragma once

#include <cstdint>
#include <functional>

#include <QEvent>

class QEvent;
class QObject;
class QWidget;

// Keys and clicks the user made on a window while a blocking read of its values held it. The window system
// queues them while the read waits (platform/blockingwait.h) and hands them on once the read has ended,
// when the window shows the values the read brought: the user made them on a window that showed none of
// those values (or older ones), so a key would land in a text the user never saw, a click on whatever the
// values put under the pointer, and a write button would send values the user never looked at. Such input
// is not delivered, and whatever ran the read says so once, at the first one left out. Input handed on
// while the read is still under way (between the rows of a walk, which lets the window's events run) acts
// on what the window shows then and is delivered. Input is judged by when it was made (its event's stamp,
// related to the program's clock by EventClock), not by when it is handled.
//
// The application object (SafeApplication) passes every event through Swallows.
namespace InputWhileReading {

// A read of the values a window shows: from its construction to its end.
class Period {
public:
    // `notice` tells the user that input made meanwhile was left out; it is called at most once, from
    // the delivery of the first such input.
    Period(QWidget* window, std::function<void()> notice);
    // The read has ended: the window shows its values.
    ~Period();
    Period(const Period&) = delete;
    Period& operator=(const Period&) = delete;

private:
    std::uint64_t id_ = 0;
};

// Whether input of this type acts: a key press (and the shortcut it may be), a mouse press or double
// click, a wheel turn. A release follows a press: it does nothing to a widget whose press was left out,
// and ends the gesture of one whose press was delivered before the read.
bool Acts(QEvent::Type type);

// Whether the event is a key, a click or a wheel turn made on the window of a read before that read
// ended, handed on after it: such an event is not delivered.
bool Swallows(QObject* receiver, QEvent* event);

} // namespace InputWhileReading
