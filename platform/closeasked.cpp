#include "platform/closeasked.h"

#include "platform/blockingwait.h"
#include "platform/eventclock.h"
#include "platform/inputwhilereading.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QInputEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// An event being delivered; of a key or a click on a widget, or of the window system's close of a window
// that said when it was asked for, its window and when the user made it.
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

// The window system's last close of a native window, not delivered yet, and its stamp (0: none given).
struct WindowSystemClose {
    quintptr NativeWindow = 0;
    quint64 Stamp = 0;
};

struct CloseState {
    EventClock Clock;
    std::vector<Delivered> Delivering;
    std::vector<PutOff> Closing;
    std::vector<WindowSystemClose> WindowSystemCloses;
    // The window whose closes are being handed on before a box (HandOnClosesBeforeBox).
    QPointer<QWidget> HandingOn;
    bool HandOnUnderWay = false;
};

constexpr const char* kClosesWindow = "kmrClosesWindow";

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

// The stamp of the window system's close that the native window receives now (its note goes with it),
// if the window system gave one.
std::optional<quint64> TakeWindowSystemStamp(CloseState& state, quintptr native) {
    std::vector<WindowSystemClose>& closes = state.WindowSystemCloses;
    const auto it = std::find_if(closes.begin(), closes.end(), [native](const WindowSystemClose& each) {
        return each.NativeWindow == native;
    });
    if (native == 0 || it == closes.end()) {
        return std::nullopt;
    }
    const quint64 stamp = it->Stamp;
    closes.erase(it);
    return stamp != 0 ? std::optional<quint64>(stamp) : std::nullopt;
}

// The widget of a window of the window system's side: the top-level widget it shows.
QWidget* WidgetOf(const QWindow* window) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window) {
            return top;
        }
    }
    return nullptr;
}

// The widget a mouse event goes to: the receiver, or, for the window system's side of a window, the
// widget under the pointer.
QWidget* MouseTarget(QObject* receiver, const QMouseEvent* event) {
    if (auto* widget = qobject_cast<QWidget*>(receiver)) {
        return widget;
    }
    auto* window = qobject_cast<QWindow*>(receiver);
    QWidget* top = window != nullptr ? WidgetOf(window) : nullptr;
    if (top == nullptr) {
        return nullptr;
    }
    QWidget* child = top->childAt(event->position().toPoint());
    return child != nullptr ? child : top;
}

// The window an event goes to.
const QWidget* WindowReceiving(QObject* receiver) {
    if (const auto* widget = qobject_cast<QWidget*>(receiver)) {
        return widget->window();
    }
    const auto* window = qobject_cast<QWindow*>(receiver);
    return window != nullptr ? WidgetOf(window) : nullptr;
}

// Whether the input asks for its window's close: Escape, or a click on a button marked as a close.
bool AsksClose(QObject* receiver, const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        return static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        for (QWidget* each = MouseTarget(receiver, static_cast<const QMouseEvent*>(event)); each != nullptr;
             each = each->isWindow() ? nullptr : each->parentWidget()) {
            if (each->property(kClosesWindow).toBool()) {
                return true;
            }
        }
        return false;
    default:
        return false;
    }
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
    } else if (event->type() == QEvent::Close && event->spontaneous()) {
        // The window system's close reaches the window's native side, which closes the window's widget.
        const auto* native = qobject_cast<const QWindow*>(receiver);
        QWidget* widget = native != nullptr ? WidgetOf(native) : nullptr;
        if (widget != nullptr) {
            if (const std::optional<quint64> stamp = TakeWindowSystemStamp(state, native->winId())) {
                delivered.Window = widget;
                delivered.Made = state.Clock.MadeAt(*stamp, EventClock::Now());
            }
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
    // The key or click whose handling asks for this close (or the window system's close that said when
    // the user asked for it): on the window itself, not one whose handler runs an event loop of another
    // window (a menu command showing a dialog) in which the close comes.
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

void MarkAsClose(QAbstractButton* button) {
    if (button != nullptr) {
        button->setProperty(kClosesWindow, true);
    }
}

void HandOnClosesBeforeBox(QWidget* window) {
    CloseState& state = ClosesState();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (window == nullptr || state.HandOnUnderWay || dispatcher == nullptr) {
        return;
    }
    state.HandOnUnderWay = true;
    state.HandingOn = window->window();
    {
        // The program's own work (the next read of a dialog) and its timers wait, as while the write
        // blocked: nothing else runs in the middle of the write's outcome.
        const BlockingWait::HeldWork held;
        constexpr QEventLoop::ProcessEventsFlags kInputAndWindows =
            QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
        // The window system hands on its queue in a few rounds (its messages, then the input they bring).
        constexpr int kMaxRounds = 8;
        for (int round = 0; round < kMaxRounds && dispatcher->processEvents(kInputAndWindows); ++round) {
        }
    }
    state.HandingOn = nullptr;
    state.HandOnUnderWay = false;
}

bool DroppedBeforeBox(QObject* receiver, QEvent* event) {
    const CloseState& state = ClosesState();
    if (!state.HandOnUnderWay ||
        (!InputWhileReading::Acts(event->type()) && event->type() != QEvent::Shortcut)) {
        return false;
    }
    return !(state.HandingOn && WindowReceiving(receiver) == state.HandingOn.data() &&
             AsksClose(receiver, event));
}

void NoteWindowSystemClose(quintptr nativeWindow, quint64 stamp) {
    std::vector<WindowSystemClose>& closes = ClosesState().WindowSystemCloses;
    std::erase_if(
        closes, [nativeWindow](const WindowSystemClose& each) { return each.NativeWindow == nativeWindow; });
    closes.push_back({nativeWindow, stamp});
}

} // namespace CloseAsked
