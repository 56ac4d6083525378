#pragma once

#include <map>

#include <QPointer>

class QObject;
class QSocketNotifier;
class QTimer;

namespace snmpa {
class Session;
}

// The SNMP event pump: a 20 ms timer of the GUI thread that lets the session handle replies,
// retransmissions and time-outs of asynchronous requests, and socket notifiers that handle a reply as
// soon as it arrives. While a tick runs, the timer and the notifiers are off, so that a completion that
// processes window messages cannot start a nested tick.
class SnmpEventProcessor {
public:
    static constexpr int kIntervalMilliseconds = 20;

    // The process's one pump, created on first use.
    static SnmpEventProcessor& Instance();

    // The timer is created disabled.
    SnmpEventProcessor();
    ~SnmpEventProcessor();
    SnmpEventProcessor(const SnmpEventProcessor&) = delete;
    SnmpEventProcessor& operator=(const SnmpEventProcessor&) = delete;

    void Start();
    void Stop();

    // One tick: the timer and notifiers off, the pending events of SnmpSession (when it exists) handled,
    // the timer and notifiers on again unless Stop() was called meanwhile. A failure raised by a
    // completion is shown and never leaves the pump off.
    void OnTimer();

    // Watches the sockets of a session, following their changes.
    void WatchSession(snmpa::Session* session);

    bool IsTimerActive() const;
    int TimerInterval() const;

    // While held (the holds nest), ticks do nothing: a blocking request that lets window messages be
    // processed holds the pump, so that no other request's completion runs in the middle of it.
    void Hold() { ++held_; }
    void Release() { --held_; }
    bool IsHeld() const { return held_ > 0; }

private:
    void RefreshNotifiers();
    void SetRunning(bool running);

    QPointer<QObject> host_; // owns the timer and the notifiers; a child of the application
    QPointer<QTimer> timer_;
    snmpa::Session* watched_ = nullptr;
    std::map<int, QPointer<QSocketNotifier>> notifiers_;
    bool ticking_ = false;
    bool stoppedDuringTick_ = false;
    int held_ = 0;
};

// Holds the pump for its lifetime.
class SnmpPumpHold {
public:
    SnmpPumpHold() { SnmpEventProcessor::Instance().Hold(); }
    ~SnmpPumpHold() { SnmpEventProcessor::Instance().Release(); }
    SnmpPumpHold(const SnmpPumpHold&) = delete;
    SnmpPumpHold& operator=(const SnmpPumpHold&) = delete;
};
