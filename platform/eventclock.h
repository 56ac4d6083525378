#pragma once

#include <optional>

#include <QEvent>
#include <QtGlobal>

// When an input event was made, on the program's own steady clock. The window system stamps each event
// with its own clock (the X server's time, the compositor's, whatever a test driver stamps), which has
// another origin and may jump: it wraps around after 2^32 ms, a server may restart. An event is never
// delivered before it is made, so the smallest (delivery time - stamp) seen over recent events is the
// offset between the clocks, met by the events that were delivered at once; an event delivered later
// shows its wait as the difference.
//
// A stamp that implies an event made before the offset learned (a clock that jumped forward) moves the
// offset at once. One that implies a wait longer than any plausible one (a clock that went back, a
// wrap-around) starts learning afresh and counts the event as made when it is delivered. The offset
// forgets what it learned after a while, so that one stray stamp does not skew it for good.
class EventClock {
public:
    // The longest an event is believed to wait before it is delivered.
    static constexpr qint64 kLongestWaitMs = 5 * 60 * 1000;
    // How long a learned offset is kept: between one and two of these.
    static constexpr qint64 kMemoryMs = 5 * 60 * 1000;

    // The time (on the steady clock) at which an event stamped `stamp` was made, given that it is delivered
    // at `now`: never after `now`. An unstamped event (stamp 0) was made when it is delivered.
    qint64 MadeAt(quint64 stamp, qint64 now);

    // Milliseconds of the program's steady clock.
    static qint64 Now();

    // Whether events of this type are the user's keys and clicks, which the window system stamps.
    static bool IsStampedInput(QEvent::Type type);

private:
    std::optional<qint64> Offset() const;
    void Forget(qint64 now);

    // The smallest (delivery time - stamp) of the events delivered in the current span and the one before.
    std::optional<qint64> current_;
    std::optional<qint64> previous_;
    qint64 spanStart_ = 0;
};
