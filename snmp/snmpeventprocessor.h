#pragma once

#include <map>

#include <QPointer>

class QObject;
class QSocketNotifier;
class QTimer;

namespace snmpa {
class Session;
}

// The SNMP event pump: lets the session handle replies, retransmissions and time-outs of asynchronous
// requests on the GUI thread. Socket notifiers wake it as soon as a reply arrives; a 20 ms timer runs
// while the session has requests outstanding, so that retransmissions and time-outs happen on time, and
// sleeps while nothing is outstanding (the session tells the pump of every request it sends). A tick woken
// by a reply goes on handling the replies that follow within a few milliseconds (a walk's next step on a
// fast agent) for one short slice before the event loop runs again.
//
// A tick never nests: a completion that processes window messages (or a blocking request that holds the
// pump) leaves the pump quiet, timer and notifiers off, until the tick ends (or the hold is released).
class SnmpEventProcessor {
public:
    static constexpr int kIntervalMilliseconds = 20;
    // A tick woken by a reply waits up to kFollowWaitMilliseconds for the next reply, and goes on so for
    // at most kFollowSliceMilliseconds before it lets the event loop run.
    static constexpr int kFollowWaitMilliseconds = 4;
    static constexpr int kFollowSliceMilliseconds = 12;

    // The process's one pump, created on first use.
    static SnmpEventProcessor& Instance();

    // The pump is created stopped.
    SnmpEventProcessor();
    ~SnmpEventProcessor();
    SnmpEventProcessor(const SnmpEventProcessor&) = delete;
    SnmpEventProcessor& operator=(const SnmpEventProcessor&) = delete;

    // Start lets the notifiers wake the pump and the timer run while requests are outstanding; Stop
    // silences both.
    void Start();
    void Stop();

    // One tick: the pending events of SnmpSession (when it exists) handled; afterwards the timer runs on
    // only while requests are outstanding. A failure raised by a completion is shown and never leaves the
    // pump off.
    void OnTimer();

    // Watches the sockets of a session, following their changes, and wakes the timer for every request
    // the session sends.
    void WatchSession(snmpa::Session* session);
    // A request was sent: the timer runs until nothing is outstanding.
    void Wake();

    // Started, and not inside a tick: the pump handles the session's events by itself.
    bool IsRunning() const { return started_ && !ticking_; }
    bool IsTimerActive() const;
    int TimerInterval() const;

    // While held (the holds nest), ticks do nothing: a blocking request that lets window messages be
    // processed holds the pump, so that no other request's completion runs in the middle of it.
    void Hold() { ++held_; }
    void Release();
    bool IsHeld() const { return held_ > 0; }

    // Keeps the timer off whatever is outstanding: replies are then handled only when their socket wakes
    // the pump, and nothing is retransmitted or timed out. For checks of the socket path.
    void SuspendTimer(bool suspended);

private:
    void OnSocketReadable();
    void Tick(bool woken);
    bool MayFollow() const;
    void HandleFollowingReplies();
    void RefreshNotifiers();
    // Notifiers on or off; the timer on while requests are outstanding, or off.
    void SetAwake(bool awake);
    void ArmTimer();
    bool HasOutstandingRequests() const;

    QPointer<QObject> host_; // owns the timer and the notifiers; a child of the application
    QPointer<QTimer> timer_;
    snmpa::Session* watched_ = nullptr;
    std::map<int, QPointer<QSocketNotifier>> notifiers_;
    bool started_ = false;
    bool ticking_ = false;
    // Timer and notifiers were turned off because a tick was asked for while one ran or while held.
    bool quiet_ = false;
    bool timerSuspended_ = false;
    int held_ = 0;
    // Counts the changes of the watched socket set.
    unsigned socketsGeneration_ = 0;
};

// Holds the pump for its lifetime.
class SnmpPumpHold {
public:
    SnmpPumpHold() { SnmpEventProcessor::Instance().Hold(); }
    ~SnmpPumpHold() { SnmpEventProcessor::Instance().Release(); }
    SnmpPumpHold(const SnmpPumpHold&) = delete;
    SnmpPumpHold& operator=(const SnmpPumpHold&) = delete;
};
