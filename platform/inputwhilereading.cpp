#include "platform/inputwhilereading.h"

#include "platform/eventclock.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <QEvent>
#include <QInputEvent>
#include <QPointer>
#include <QWidget>

namespace InputWhileReading {
namespace {

struct Record {
    std::uint64_t Id = 0;
    QPointer<QWidget> Window;
    std::optional<qint64> End;
    std::function<void()> Notice;
};

struct ReadState {
    EventClock Clock;
    std::vector<Record> Records;
    std::uint64_t NextId = 0;
};

ReadState& State() {
    static ReadState state;
    return state;
}

// A read that ended long ago has handed on every input made during it; a window that is gone takes none.
void ForgetOld(qint64 now) {
    std::erase_if(State().Records, [now](const Record& record) {
        return !record.Window || (record.End && now - *record.End > EventClock::kLongestWaitMs);
    });
}

} // namespace

bool Acts(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

Period::Period(QWidget* window, std::function<void()> notice) {
    if (window == nullptr) {
        return;
    }
    ReadState& state = State();
    id_ = ++state.NextId;
    state.Records.push_back({id_, window->window(), std::nullopt, std::move(notice)});
}

Period::~Period() {
    if (id_ == 0) {
        return;
    }
    const qint64 now = EventClock::Now();
    for (Record& record : State().Records) {
        if (record.Id == id_) {
            record.End = now;
        }
    }
    ForgetOld(now);
}

bool Swallows(QObject* receiver, QEvent* event) {
    if (!event->isInputEvent()) {
        return false;
    }
    ReadState& state = State();
    // Every stamped input event teaches the clock.
    const qint64 now = EventClock::Now();
    const qint64 made = state.Clock.MadeAt(static_cast<const QInputEvent*>(event)->timestamp(), now);
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!Acts(event->type()) || widget == nullptr || state.Records.empty()) {
        return false;
    }
    const QWidget* window = widget->window();
    for (Record& record : state.Records) {
        // Input made in the millisecond the read ended is taken: an unstamped event (made when it is
        // delivered) always comes after the read that has ended.
        if (!record.End || record.Window != window || made >= *record.End) {
            continue;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            // Taken by the widget: no shortcut acts on a key left out.
            event->accept();
        }
        const std::function<void()> notice = std::exchange(record.Notice, nullptr);
        if (notice) {
            notice();
        }
        return true;
    }
    return false;
}

} // namespace InputWhileReading
