#include "platform/closeasked.h"

#include "platform/eventclock.h"

#include <optional>
#include <utility>
#include <vector>

#include <QEvent>
#include <QInputEvent>
#include <QPointer>
#include <QWidget>

namespace {

// An event being delivered; of a key or a click on a widget, its window and when the user made it.
struct Delivered {
    QEvent::Type Type = QEvent::None;
    QPointer<QWidget> Window;
    std::optional<qint64> Made;
};

// A close put off, and when the user asked for it.
struct PutOff {
    QPointer<QWidget> Window;
    qint64 AskedAt = 0;
};

struct CloseState {
    EventClock Clock;
    std::vector<Delivered> Delivering;
    std::vector<PutOff> Closing;
};

CloseState& ClosesState() {
    static CloseState state;
    return state;
}

// An event that passes on what caused it: a close (a click's close of its window reaches the window
// system's side of the window and comes back as the window's close), a shortcut of a key, and the
// window system's side of a key or a click, which goes on to the widget.
bool PassesOn(const Delivered& each) {
    return each.Type == QEvent::Close || each.Type == QEvent::Shortcut ||
           (EventClock::IsStampedInput(each.Type) && !each.Window);
}

} // namespace

namespace CloseAsked {

Delivery::Delivery(const QObject* receiver, const QEvent* event) {
    CloseState& state = ClosesState();
    Delivered delivered{event->type(), nullptr, std::nullopt};
    if (EventClock::IsStampedInput(event->type())) {
        delivered.Made =
            state.Clock.MadeAt(static_cast<const QInputEvent*>(event)->timestamp(), EventClock::Now());
        if (const auto* widget = qobject_cast<const QWidget*>(receiver)) {
            delivered.Window = widget->window();
        }
    }
    state.Delivering.push_back(delivered);
}

Delivery::~Delivery() {
    ClosesState().Delivering.pop_back();
}

void CloseAsAskedAt(QWidget* window, qint64 askedAt) {
    if (window == nullptr) {
        return;
    }
    std::vector<PutOff>& closing = ClosesState().Closing;
    closing.push_back({window, askedAt});
    window->close();
    // The window may be gone: its entry is found by position, not by its pointer.
    closing.pop_back();
}

qint64 AskedAt(const QWidget* window) {
    const CloseState& state = ClosesState();
    for (auto it = state.Closing.rbegin(); it != state.Closing.rend(); ++it) {
        if (it->Window == window) {
            return it->AskedAt;
        }
    }
    // The key or click whose handling asks for this close: on the window itself, not one whose handler
    // runs an event loop of another window (a menu command showing a dialog) in which the close comes.
    for (auto it = state.Delivering.rbegin(); it != state.Delivering.rend(); ++it) {
        if (it->Window == window && it->Made) {
            return *it->Made;
        }
        if (!PassesOn(*it)) {
            break;
        }
    }
    return EventClock::Now();
}

} // namespace CloseAsked
