#include "platform/inputwhilereading.h"

#include "platform/blockingwait.h"
#include "platform/eventclock.h"
#include "platform/pressguard.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QEvent>
#include <QInputEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace InputWhileReading {
namespace {

// The first showing of one window, kept while the window lives: once it has ended, the window's reads
// play no part.
struct Showing {
    std::uint64_t Id = 0;
    QPointer<QWidget> Window;
    // Reads under way, and reads it took.
    int Open = 0;
    int Reads = 0;
    // When its last read that held the window's input ended: input made before is left out when it is
    // handed on later.
    std::optional<qint64> End;
    bool Ended = false;
    // Every read that ended since the last moment none was under way showed its values.
    bool AllShown = true;
    // A look for that moment is queued.
    bool LookQueued = false;
    std::function<void()> Notice;
    // The notice of input left out while another read of the first showing was under way: said once
    // none is, after the line of the read that ended last, which would otherwise replace it.
    std::function<void()> NoticeDue;
};

struct ReadState {
    EventClock Clock;
    std::vector<Showing> Showings;
    std::uint64_t NextId = 0;
};

ReadState& State() {
    static ReadState state;
    return state;
}

// A window that is gone takes no input.
void ForgetGone() {
    std::erase_if(State().Showings, [](const Showing& showing) { return !showing.Window; });
}

Showing* ShowingOf(const QWidget* window) {
    for (Showing& showing : State().Showings) {
        if (showing.Window.data() == window) {
            return &showing;
        }
    }
    return nullptr;
}

Showing* ShowingById(std::uint64_t id) {
    for (Showing& showing : State().Showings) {
        if (showing.Id == id) {
            return &showing;
        }
    }
    return nullptr;
}

Showing& NewShowing(QWidget* window) {
    ReadState& state = State();
    state.Showings.push_back({.Id = ++state.NextId, .Window = window});
    return state.Showings.back();
}

// The program's events have run with none of the window's reads under way: the reads since the last
// such moment end its first showing when they all showed their values; otherwise the next read goes on
// with it.
void LookWhetherEnded(std::uint64_t id) {
    Showing* showing = ShowingById(id);
    if (showing == nullptr) {
        return;
    }
    showing->LookQueued = false;
    if (showing->Open > 0) {
        return; // a read that started meanwhile looks again as it ends
    }
    if (showing->AllShown) {
        showing->Ended = true;
    }
    showing->AllShown = true;
    if (const std::function<void()> notice = std::exchange(showing->NoticeDue, nullptr)) {
        notice(); // last: it may show a box, whose loop runs the program's events
    }
}

// A click left out still says where the user means to work: the control it would have given the focus
// to (the widget clicked or the first of its parents that takes the focus by a click, as the toolkit
// chooses) gets it, so that the keys typed once the values are shown go there and not to the control
// that had the focus when the window opened. What the click would have done besides is not done.
void FocusAsClicked(QWidget* clicked) {
    for (QWidget* each = clicked; each != nullptr; each = each->parentWidget()) {
        QWidget* proxy = each;
        while (proxy->focusProxy() != nullptr) {
            proxy = proxy->focusProxy();
        }
        const auto takesClicks = [](const QWidget* widget) {
            return (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus;
        };
        if (each->isEnabled() && takesClicks(each) && takesClicks(proxy)) {
            each->setFocus(Qt::MouseFocusReason);
            return;
        }
        // A click on the control that has the focus, or on its window, leaves the focus where it is.
        if (each->isWindow() || proxy->hasFocus()) {
            return;
        }
    }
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

Period::Period(QWidget* window, std::function<void()> notice) : Period(window) {
    Showing* showing = id_ != 0 ? ShowingById(id_) : nullptr;
    if (showing != nullptr) {
        holdsInput_ = true;
        showing->Notice = std::move(notice);
    }
}

Period::Period(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    ForgetGone();
    QWidget* shown = window->window();
    Showing* showing = ShowingOf(shown);
    if (showing == nullptr) {
        showing = &NewShowing(shown);
    }
    // A read that the press of one of the window's buttons starts (a write that reads the switch's state
    // first, a Refresh) is that press's work, not the window showing its values: the user pressed on what
    // the window shows, and its first showing is over.
    if (const QAbstractButton* pressed = PressGuard::ButtonBeingPressed();
        pressed != nullptr && pressed->window() == shown) {
        showing->Ended = true;
    }
    if (showing->Ended) {
        return;
    }
    ++showing->Open;
    ++showing->Reads;
    id_ = showing->Id;
}

Period::~Period() {
    Showing* showing = id_ != 0 ? ShowingById(id_) : nullptr;
    if (showing == nullptr) {
        return;
    }
    --showing->Open;
    if (holdsInput_) {
        showing->End = EventClock::Now();
    }
    showing->AllShown = showing->AllShown && shown_;
    if (showing->Open == 0 && !showing->LookQueued && showing->Window) {
        showing->LookQueued = true;
        // Work of the program's own, never run inside a blocking read; then a zero timer, which fires once
        // the events queued meanwhile have run: a next read that a handler of this read's end queues (as
        // work of its own or on a zero timer) has started by then.
        QPointer<QWidget> window = showing->Window;
        BlockingWait::PostWork(
            window, [window, id = id_] { QTimer::singleShot(0, window, [id] { LookWhetherEnded(id); }); });
    }
}

void EndFirstShowing(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    ForgetGone();
    Showing* showing = ShowingOf(window->window());
    if (showing == nullptr) {
        showing = &NewShowing(window->window());
    }
    showing->Ended = true;
}

FirstShowing FirstShowingOf(const QWidget* window) {
    const Showing* showing = window != nullptr ? ShowingOf(window->window()) : nullptr;
    if (showing == nullptr) {
        return {};
    }
    return {.Reads = showing->Reads, .Open = showing->Open, .Ended = showing->Ended};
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
    if (!Acts(event->type()) || widget == nullptr || state.Showings.empty()) {
        return false;
    }
    Showing* showing = ShowingOf(widget->window());
    // Input made in the millisecond a read ended is taken: an unstamped event (made when it is delivered)
    // always comes after the read that has ended. A read ended long ago has handed on every input made
    // before it.
    if (showing == nullptr || !showing->End || made >= *showing->End ||
        now - *showing->End > EventClock::kLongestWaitMs) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken by the widget: no shortcut acts on a key left out.
        event->accept();
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        FocusAsClicked(widget);
    }
    std::function<void()> notice = std::exchange(showing->Notice, nullptr);
    if (notice && showing->Open > 0) {
        // Another read of the first showing is under way (a walk that hands input on between its rows, a
        // read that holds none): its end would replace the notice at once.
        showing->NoticeDue = std::move(notice);
    } else if (notice) {
        notice();
    }
    return true;
}

} // namespace InputWhileReading
