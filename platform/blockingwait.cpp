#include "platform/blockingwait.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <poll.h>
#include <typeinfo>
#include <utility>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QThread>

namespace BlockingWait {
namespace {

QEvent::Type WorkEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// Work of the program's own, run by the runner while its context lives.
class WorkEvent : public QEvent {
public:
    WorkEvent(QObject* context, std::function<void()> work)
        : QEvent(WorkEventType()), context_(context), work_(std::move(work)) {}
    WorkEvent* clone() const override { return new WorkEvent(*this); }

    void Run() const {
        if (context_ && work_) {
            work_();
        }
    }

private:
    WorkEvent(const WorkEvent&) = default;

    QPointer<QObject> context_;
    std::function<void()> work_;
};

class WorkRunner : public QObject {
public:
    using QObject::QObject;

protected:
    bool event(QEvent* event) override {
        if (event->type() == WorkEventType()) {
            static_cast<const WorkEvent*>(event)->Run();
            return true;
        }
        return QObject::event(event);
    }
};

WorkRunner* Runner() {
    static QPointer<WorkRunner> runner;
    if (!runner) {
        runner = new WorkRunner(QCoreApplication::instance());
    }
    return runner;
}

struct HeldEvent {
    QPointer<QObject> Receiver;
    std::unique_ptr<QEvent> Event;
    bool Input = false;
};

struct HoldState {
    int WorkHolds = 0;
    int Waitings = 0;
    std::vector<HeldEvent> Held;
    // Deliveries under way, and their number when the wait's processing runs (-1 outside it): an event
    // that comes at that depth is one the processing handed on.
    int Depth = 0;
    int WaitDepth = -1;
};

HoldState& State() {
    static HoldState state;
    return state;
}

// The program's own deferred work: its work events, and the plain events of its own kinds that it posts
// to itself (a generic dialog's first read). An event of another class in that range cannot be copied
// faithfully: it is left alone.
bool IsProgramWork(const QEvent* event) {
    if (event->type() == WorkEventType()) {
        return true;
    }
    return event->type() >= QEvent::User && event->type() <= QEvent::MaxUser &&
           typeid(*event) == typeid(QEvent);
}

// Keys and clicks handed to the program as posted events (the window system's own stay in its queue).
bool IsPostedInput(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// Posts again, in their order, the held events that `which` selects.
template <typename Which>
void PostAgain(Which which) {
    std::vector<HeldEvent>& held = State().Held;
    std::vector<HeldEvent> due;
    for (auto it = held.begin(); it != held.end();) {
        if (which(*it)) {
            due.push_back(std::move(*it));
            it = held.erase(it);
        } else {
            ++it;
        }
    }
    for (HeldEvent& each : due) {
        if (each.Receiver) {
            QCoreApplication::postEvent(each.Receiver, each.Event.release());
        }
    }
}

bool IsReadable(int descriptor, int milliseconds) {
    if (descriptor < 0) {
        poll(nullptr, 0, milliseconds);
        return false;
    }
    pollfd entry{descriptor, POLLIN, 0};
    return poll(&entry, 1, milliseconds) > 0;
}

// Handles what the window system has sent (exposes, moves, resizes, activation) and the paints and
// layouts it causes; the user's input stays in the window system's queue and no timer fires. The toolkit's
// usual dispatcher still serves socket notifiers: the program's own, the event pump's, stay quiet while
// the pump is held.
void ProcessWindowEvents() {
    constexpr QEventLoop::ProcessEventsFlags kWindowOnly = QEventLoop::ExcludeUserInputEvents |
                                                           QEventLoop::ExcludeSocketNotifiers |
                                                           QEventLoop::X11ExcludeTimers;
    // A paint may ask for another round (a layout, an update): a few rounds, then the sleep.
    constexpr int kMaxRounds = 8;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr) {
        return;
    }
    for (int round = 0; round < kMaxRounds && dispatcher->processEvents(kWindowOnly); ++round) {
    }
}

// While it lives, the wait's processing runs: what comes at the current depth is handed on by it.
class WaitProcessing {
public:
    WaitProcessing() : outer_(std::exchange(State().WaitDepth, State().Depth)) {}
    ~WaitProcessing() { State().WaitDepth = outer_; }
    WaitProcessing(const WaitProcessing&) = delete;
    WaitProcessing& operator=(const WaitProcessing&) = delete;

private:
    int outer_;
};

bool OnApplicationThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

} // namespace

HeldWork::HeldWork() {
    ++State().WorkHolds;
}

HeldWork::~HeldWork() {
    if (--State().WorkHolds == 0) {
        PostAgain([](const HeldEvent&) { return true; });
    }
}

Waiting::Waiting() {
    ++State().Waitings;
}

Waiting::~Waiting() {
    if (--State().Waitings == 0) {
        PostAgain([](const HeldEvent& held) { return held.Input; });
    }
}

bool IsWaiting() {
    return State().Waitings > 0;
}

void WaitForSocket(int descriptor, int milliseconds) {
    if (!IsWaiting() || !OnApplicationThread()) {
        IsReadable(descriptor, milliseconds);
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(milliseconds, 0));
    for (;;) {
        {
            const WaitProcessing processing;
            ProcessWindowEvents();
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 ||
            IsReadable(descriptor, static_cast<int>(std::min<long long>(left, kWindowSliceMilliseconds)))) {
            return;
        }
    }
}

bool Holds(QObject* receiver, QEvent* event) {
    HoldState& state = State();
    if (state.WorkHolds == 0 || receiver == nullptr) {
        return false;
    }
    const bool input = state.Waitings > 0 && state.Depth == state.WaitDepth && IsPostedInput(event);
    if (!input && !IsProgramWork(event)) {
        return false;
    }
    state.Held.push_back({receiver, std::unique_ptr<QEvent>(event->clone()), input});
    return true;
}

Delivery::Delivery() {
    ++State().Depth;
}

Delivery::~Delivery() {
    --State().Depth;
}

void PostWork(QObject* context, std::function<void()> work) {
    QCoreApplication::postEvent(Runner(), new WorkEvent(context, std::move(work)));
}

} // namespace BlockingWait
