#include "snmp/snmpeventprocessor.h"

#include "platform/guardedcall.h"
#include "snmp/snmpsession.h"

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

SnmpEventProcessor& SnmpEventProcessor::Instance() {
    static SnmpEventProcessor pump;
    return pump;
}

SnmpEventProcessor::SnmpEventProcessor() {
    // Timer and notifiers die with the application even when the pump outlives it.
    host_ = new QObject(QCoreApplication::instance());
    timer_ = new QTimer(host_);
    timer_->setInterval(kIntervalMilliseconds);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { OnTimer(); });
}

SnmpEventProcessor::~SnmpEventProcessor() {
    if (watched_ != nullptr && SnmpSession == watched_) {
        watched_->SetSocketsChangedHandler(nullptr);
        watched_->SetRequestSentHandler(nullptr);
    }
    delete host_.data();
}

bool SnmpEventProcessor::HasOutstandingRequests() const {
    return SnmpSession != nullptr && SnmpSession->PendingCount() > 0;
}

void SnmpEventProcessor::ArmTimer() {
    if (!timer_) {
        return;
    }
    const bool wanted = started_ && !quiet_ && !timerSuspended_ && HasOutstandingRequests();
    if (wanted && !timer_->isActive()) {
        timer_->start();
    } else if (!wanted && timer_->isActive()) {
        timer_->stop();
    }
}

void SnmpEventProcessor::SetAwake(bool awake) {
    // A notifier that already is in the state asked for is left alone: switching one costs the event
    // loop a wake-up.
    for (auto& [descriptor, notifier] : notifiers_) {
        if (notifier) {
            notifier->setEnabled(awake);
        }
    }
    ArmTimer();
}

void SnmpEventProcessor::Start() {
    started_ = true;
    if (!ticking_ && held_ == 0) {
        quiet_ = false;
    }
    SetAwake(!quiet_);
}

void SnmpEventProcessor::Stop() {
    started_ = false;
    SetAwake(false);
}

void SnmpEventProcessor::Wake() {
    ArmTimer();
}

void SnmpEventProcessor::Release() {
    --held_;
    if (held_ == 0 && quiet_ && !ticking_) {
        quiet_ = false;
        SetAwake(started_);
    }
}

void SnmpEventProcessor::SuspendTimer(bool suspended) {
    timerSuspended_ = suspended;
    ArmTimer();
}

void SnmpEventProcessor::OnTimer() {
    if (ticking_ || held_ > 0) {
        // A completion processes window messages, or a blocking request runs: no nested tick, and no
        // wake-ups until the tick has ended or the hold is released.
        quiet_ = true;
        SetAwake(false);
        return;
    }
    // A tick leaves the pump running afterwards, whatever the completions do, unless one of them stopped
    // it.
    struct TickGuard {
        SnmpEventProcessor& pump;
        explicit TickGuard(SnmpEventProcessor& p) : pump(p) {
            pump.ticking_ = true;
            pump.started_ = true;
        }
        ~TickGuard() {
            pump.ticking_ = false;
            pump.quiet_ = false;
            pump.SetAwake(pump.started_);
        }
        TickGuard(const TickGuard&) = delete;
        TickGuard& operator=(const TickGuard&) = delete;
    } guard(*this);
    if (SnmpSession != nullptr) {
        RunGuarded([] { SnmpSession->ProcessPendingEvents(); });
    }
}

void SnmpEventProcessor::WatchSession(snmpa::Session* session) {
    if (watched_ == session) {
        RefreshNotifiers();
        return;
    }
    if (watched_ != nullptr) {
        watched_->SetSocketsChangedHandler(nullptr);
        watched_->SetRequestSentHandler(nullptr);
    }
    watched_ = session;
    if (session != nullptr) {
        session->SetSocketsChangedHandler([this] { RefreshNotifiers(); });
        session->SetRequestSentHandler([this] { Wake(); });
    }
    RefreshNotifiers();
}

void SnmpEventProcessor::RefreshNotifiers() {
    std::map<int, QPointer<QSocketNotifier>> current;
    const std::vector<int> descriptors =
        watched_ != nullptr ? watched_->SocketDescriptors() : std::vector<int>();
    const bool awake = started_ && !quiet_;
    for (int descriptor : descriptors) {
        auto found = notifiers_.find(descriptor);
        if (found != notifiers_.end() && found->second) {
            current.emplace(descriptor, found->second);
            notifiers_.erase(found);
            continue;
        }
        auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, host_);
        notifier->setEnabled(awake);
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this] { OnTimer(); });
        current.emplace(descriptor, notifier);
    }
    // Notifiers of sockets that went away; one of them may be the sender of the running tick.
    for (auto& [descriptor, notifier] : notifiers_) {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    notifiers_ = std::move(current);
}

bool SnmpEventProcessor::IsTimerActive() const {
    return timer_ && timer_->isActive();
}

int SnmpEventProcessor::TimerInterval() const {
    return timer_ ? timer_->interval() : 0;
}
