#include "snmp/snmpeventprocessor.h"

#include "platform/guardedcall.h"
#include "snmp/snmpsession.h"

#include <poll.h>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

namespace {

bool AnyReadable(const std::vector<pollfd>& sockets) {
    for (const pollfd& socket : sockets) {
        if ((socket.revents & POLLNVAL) != 0) {
            return false;
        }
    }
    for (const pollfd& socket : sockets) {
        if ((socket.revents & (POLLIN | POLLERR)) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace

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

void SnmpEventProcessor::OnSocketReadable() {
    Tick(true);
}

void SnmpEventProcessor::OnTimer() {
    Tick(false);
}

void SnmpEventProcessor::Tick(bool woken) {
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
    if (SnmpSession == nullptr) {
        return;
    }
    const bool ran = RunGuarded([] { SnmpSession->ProcessPendingEvents(); });
    if (woken && ran) {
        HandleFollowingReplies();
    }
}

bool SnmpEventProcessor::MayFollow() const {
    return started_ && !quiet_ && held_ == 0 && SnmpSession != nullptr && HasOutstandingRequests();
}

void SnmpEventProcessor::HandleFollowingReplies() {
    // A fast agent answers the request a completion just sent within a fraction of a millisecond. Waiting
    // for that answer here, briefly, saves a pass through the event loop per reply, which costs a walk more
    // time than handling the reply itself; the window's own events wait at most one slice.
    QElapsedTimer slice;
    slice.start();
    const unsigned generation = socketsGeneration_;
    std::vector<pollfd> sockets;
    for (const auto& [descriptor, notifier] : notifiers_) {
        sockets.push_back(pollfd{descriptor, POLLIN, 0});
    }
    // Stops when nothing is outstanding, when the socket set changed, when no reply came in time, and when
    // the slice is used up.
    while (!sockets.empty() && MayFollow() && socketsGeneration_ == generation &&
           slice.elapsed() + kFollowWaitMilliseconds <= kFollowSliceMilliseconds) {
        if (poll(sockets.data(), sockets.size(), kFollowWaitMilliseconds) <= 0 || !AnyReadable(sockets)) {
            return;
        }
        if (!RunGuarded([] { SnmpSession->ProcessPendingEvents(); })) {
            return;
        }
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
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this] { OnSocketReadable(); });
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
    ++socketsGeneration_;
}

bool SnmpEventProcessor::IsTimerActive() const {
    return timer_ && timer_->isActive();
}

int SnmpEventProcessor::TimerInterval() const {
    return timer_ ? timer_->interval() : 0;
}
