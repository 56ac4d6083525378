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
    }
    delete host_.data();
}

void SnmpEventProcessor::SetRunning(bool running) {
    if (timer_) {
        if (running) {
            timer_->start();
        } else {
            timer_->stop();
        }
    }
    for (auto& [descriptor, notifier] : notifiers_) {
        if (notifier) {
            notifier->setEnabled(running);
        }
    }
}

void SnmpEventProcessor::Start() {
    stoppedDuringTick_ = false;
    if (!ticking_) {
        SetRunning(true);
    }
}

void SnmpEventProcessor::Stop() {
    if (ticking_) {
        stoppedDuringTick_ = true;
    } else {
        SetRunning(false);
    }
}

void SnmpEventProcessor::OnTimer() {
    if (ticking_ || held_ > 0) {
        return;
    }
    // Off for the tick, on again afterwards, whatever the completions do.
    struct TickGuard {
        SnmpEventProcessor& pump;
        explicit TickGuard(SnmpEventProcessor& p) : pump(p) {
            pump.ticking_ = true;
            pump.stoppedDuringTick_ = false;
            pump.SetRunning(false);
        }
        ~TickGuard() {
            pump.ticking_ = false;
            if (!pump.stoppedDuringTick_) {
                pump.SetRunning(true);
            }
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
    }
    watched_ = session;
    if (session != nullptr) {
        session->SetSocketsChangedHandler([this] { RefreshNotifiers(); });
    }
    RefreshNotifiers();
}

void SnmpEventProcessor::RefreshNotifiers() {
    std::map<int, QPointer<QSocketNotifier>> current;
    const std::vector<int> descriptors =
        watched_ != nullptr ? watched_->SocketDescriptors() : std::vector<int>();
    const bool running = !ticking_ && timer_ && timer_->isActive();
    for (int descriptor : descriptors) {
        auto found = notifiers_.find(descriptor);
        if (found != notifiers_.end() && found->second) {
            current.emplace(descriptor, found->second);
            notifiers_.erase(found);
            continue;
        }
        auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, host_);
        notifier->setEnabled(running);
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
