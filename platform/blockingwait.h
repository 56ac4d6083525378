#pragma once

#include <functional>

class QEvent;
class QObject;

// What the program's one thread does while a request blocks it: the windows stay painted and answer the
// window system (exposed, moved, resized, activated), and nothing else runs. The user's keys and clicks
// stay queued for after the request, timers do not fire, and the program's own deferred work (a dialog's
// first read posted to itself, a close put off until a call has returned: whatever it posts through
// PostWork or as an event of its own kind) waits until the request has ended, so that no other request
// starts and no other request's completion runs in the middle of it (the event pump is held apart, see
// snmp/snmpeventprocessor.h).
//
// Held events are taken out of the queue as they come up and posted again, in their order, once the hold
// that took them ends. The application object (SafeApplication) passes every event through Holds. A
// deferred delete runs only once the loop that asked for it has returned (the toolkit's own rule), so it
// cannot run under the call that asked for it; the program asks for one only of objects of the event pump.
namespace BlockingWait {

// While one lives (they nest), the program's own deferred work is held.
class HeldWork {
public:
    HeldWork();
    ~HeldWork();
    HeldWork(const HeldWork&) = delete;
    HeldWork& operator=(const HeldWork&) = delete;
};

// A request waits for its answer: while one lives, WaitForSocket keeps the windows answering, and the
// program's work and any input handed to the program meanwhile (keys and clicks posted to it) are held;
// held input is posted again as the Waiting ends, so that it reaches the program as the window system's
// queued input does: at the next processing of events that takes input.
class Waiting {
public:
    Waiting();
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

private:
    HeldWork work_;
};

// Whether a Waiting lives.
bool IsWaiting();

// Waits until the socket is readable or `milliseconds` have passed. While a Waiting lives on the
// application's thread, the events of the window system are handled meanwhile, at least every
// kWindowSliceMilliseconds, and the thread sleeps in between; otherwise it only sleeps on the socket.
inline constexpr int kWindowSliceMilliseconds = 15;
void WaitForSocket(int descriptor, int milliseconds);

// Whether the event waits for a hold to end: it is taken (a copy) and posted again then. Input is taken
// only as the wait's own processing hands it on (posted to the program); an event a handler sends
// meanwhile is delivered as it is sent.
bool Holds(QObject* receiver, QEvent* event);

// While it lives, an event that Holds let through is being delivered: what its handler sends is no
// event the wait's processing handed on.
class Delivery {
public:
    Delivery();
    ~Delivery();
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
};

// Runs `work` from the event loop, after the current event has been handled, unless `context` has been
// destroyed by then: what a zero-delay single shot does, as work of the program's own that a blocking
// request holds.
void PostWork(QObject* context, std::function<void()> work);

} // namespace BlockingWait
