#include "platform/pressguard.h"

#include "platform/eventclock.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>

namespace {

// Marks on a button (times on the program's steady clock): when the last press it took was made, when
// the press that started its last write was made, and when that write told its outcome.
constexpr const char* kPressMade = "kmrPressMade";
constexpr const char* kWritePressMade = "kmrWritePressMade";
constexpr const char* kWriteToldAt = "kmrWriteToldAt";
// Marks on a message box: when it was shown, and when the press that raised it was made.
constexpr const char* kBoxShownAt = "kmrBoxShownAt";
constexpr const char* kBoxRaisedBy = "kmrBoxRaisedBy";

struct Hold {
    quint64 Id = 0;
    QPointer<QAbstractButton> Button;
    std::function<bool()> UnderWay;
    // When the press that started the write was made, and when the write was last known under way.
    qint64 PressMade = 0;
    qint64 LastSeen = 0;
};

// A button whose press is being handled, by the delivery that handles it, and when that press was made.
struct Handled {
    quint64 Id = 0;
    QPointer<QAbstractButton> Button;
    qint64 PressMade = 0;
};

// One press as the guard judges it.
struct Press {
    qint64 Made = 0;
    bool Key = false;
    bool AutoRepeat = false;
};

// The key a shortcut comes from, offered to the focus widget (ShortcutOverride) just before the shortcut
// is dispatched, and when that was.
struct OfferedKey {
    Press Key;
    qint64 OfferedAt = 0;
};
// A shortcut follows its key at once; a key offered longer ago than this is not the shortcut's.
constexpr qint64 kShortcutFollowsKeyMs = 250;

struct GuardState {
    EventClock Clock;
    std::vector<Handled> Handling;
    std::vector<Hold> Holds;
    // A key press made before this time presses no button (outside message boxes).
    qint64 KeysAfter = std::numeric_limits<qint64>::min();
    std::optional<OfferedKey> LastKey;
};

GuardState& State() {
    static GuardState state;
    return state;
}

quint64 NextId() {
    static quint64 next = 0;
    return ++next;
}

qint64 DoubleClickMs() {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

std::optional<qint64> Mark(const QObject* object, const char* name) {
    const QVariant value = object->property(name);
    return value.isValid() ? std::optional<qint64>(value.toLongLong()) : std::nullopt;
}

void SetMark(QObject* object, const char* name, std::optional<qint64> at) {
    object->setProperty(name, at ? QVariant::fromValue<qint64>(*at) : QVariant());
}

bool IsBeingHandled(const QAbstractButton* button) {
    const auto& handling = State().Handling;
    return std::any_of(handling.begin(), handling.end(),
                       [button](const Handled& each) { return each.Button == button; });
}

const Handled* InnermostHandled() {
    const auto& handling = State().Handling;
    for (auto it = handling.rbegin(); it != handling.rend(); ++it) {
        if (!it->Button.isNull()) {
            return &*it;
        }
    }
    return nullptr;
}

// A write has told its outcome: its button takes no press made before then, and no key press made
// before then presses a button.
void NoteTold(const Hold& hold, qint64 toldAt) {
    GuardState& state = State();
    state.KeysAfter = std::max(state.KeysAfter, toldAt);
    if (!hold.Button.isNull()) {
        SetMark(hold.Button, kWriteToldAt,
                std::max(toldAt, Mark(hold.Button, kWriteToldAt).value_or(toldAt)));
    }
}

// Ends the holds that are over: a button gone, or a hold whose work has ended while its button's handler
// no longer runs. With `only`, only that button's holds are looked at. A hold found over by whatever
// tells the outcome (Review, the end of its own button's handler: `toldNow`, `returned`) told it now;
// one found over in passing told it at the latest when it was last seen under way.
void EndHoldsOver(qint64 now, bool toldNow, const QAbstractButton* only = nullptr,
                  const QAbstractButton* returned = nullptr) {
    // A test of a hold may touch the holds (a request that ends starts another write): it runs on a
    // copy, and what is over is erased by its id.
    const std::vector<Hold> current = State().Holds;
    std::vector<quint64> over;
    std::vector<quint64> seen;
    for (const Hold& hold : current) {
        if (only != nullptr && hold.Button != only) {
            continue;
        }
        if (!hold.Button.isNull() && (IsBeingHandled(hold.Button) || hold.UnderWay())) {
            seen.push_back(hold.Id);
            continue;
        }
        over.push_back(hold.Id);
        NoteTold(hold, toldNow || (returned != nullptr && hold.Button == returned) ? now : hold.LastSeen);
    }
    auto& holds = State().Holds;
    for (Hold& hold : holds) {
        if (std::find(seen.begin(), seen.end(), hold.Id) != seen.end()) {
            hold.LastSeen = now;
        }
    }
    std::erase_if(holds, [&over](const Hold& hold) {
        return std::find(over.begin(), over.end(), hold.Id) != over.end();
    });
}

bool IsHeld(QAbstractButton* button, qint64 now) {
    if (IsBeingHandled(button)) {
        return true;
    }
    EndHoldsOver(now, false, button);
    const auto& holds = State().Holds;
    return std::any_of(holds.begin(), holds.end(),
                       [button](const Hold& hold) { return hold.Button == button; });
}

bool AnyWriteUnderWay(qint64 now) {
    EndHoldsOver(now, false);
    return !State().Holds.empty();
}

bool IsEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The default button of the dialog that holds the widget: the button Enter in it presses.
QAbstractButton* DefaultButtonOf(QObject* receiver) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    auto* dialog = widget != nullptr ? qobject_cast<QDialog*>(widget->window()) : nullptr;
    if (dialog == nullptr) {
        return nullptr;
    }
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible() && button->isEnabled()) {
            return button;
        }
    }
    return nullptr;
}

// The button a press of this event goes to: a mouse press or double click with the left button, Space
// (or Select) or Enter on the button, a shortcut; Enter elsewhere in a dialog presses its default button.
// Every event of the program passes here: the receiver is looked at only for the kinds that press.
QAbstractButton* ButtonPressedBy(QObject* receiver, const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton
                   ? qobject_cast<QAbstractButton*>(receiver)
                   : nullptr;
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QAbstractButton*>(receiver);
        if (button != nullptr && (key == Qt::Key_Space || key == Qt::Key_Select || IsEnterKey(event))) {
            return button;
        }
        return IsEnterKey(event) ? DefaultButtonOf(receiver) : nullptr;
    }
    case QEvent::Shortcut:
        return qobject_cast<QAbstractButton*>(receiver);
    default:
        return nullptr;
    }
}

// The button whose click this event may emit: a press's release, a key, a shortcut, the timer of an
// animated click.
QAbstractButton* ButtonClickedBy(QObject* receiver, const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Timer:
        return qobject_cast<QAbstractButton*>(receiver);
    case QEvent::KeyPress:
    case QEvent::Shortcut:
        return ButtonPressedBy(receiver, event);
    default:
        return nullptr;
    }
}

// When the input event was made, as far as the guard can tell; every stamped event teaches the clock.
qint64 MadeAt(const QEvent* event, qint64 now) {
    return State().Clock.MadeAt(static_cast<const QInputEvent*>(event)->timestamp(), now);
}

// The press an event makes: a shortcut is made with the key it comes from.
Press PressOf(const QEvent* event, qint64 now) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return {MadeAt(event, now), true, static_cast<const QKeyEvent*>(event)->isAutoRepeat()};
    case QEvent::Shortcut: {
        const std::optional<OfferedKey>& offered = State().LastKey;
        return offered && now - offered->OfferedAt <= kShortcutFollowsKeyMs ? offered->Key
                                                                            : Press{now, true, false};
    }
    default:
        return {MadeAt(event, now), false, false};
    }
}

// A message box being shown notes when, and the press that raised it: the press being handled, else the
// press that started a write still under way (the box tells its outcome).
void NoteShown(QObject* receiver, qint64 now) {
    auto* box = qobject_cast<QMessageBox*>(receiver);
    if (box == nullptr) {
        return;
    }
    std::optional<qint64> raisedBy;
    if (const Handled* handled = InnermostHandled()) {
        raisedBy = handled->PressMade;
    } else if (AnyWriteUnderWay(now)) {
        raisedBy = State().Holds.back().PressMade;
    }
    SetMark(box, kBoxShownAt, now);
    SetMark(box, kBoxRaisedBy, raisedBy);
}

// A message box takes no press made before it was shown or within the double-click interval of the press
// that raised it. It tells or asks on its own terms: the writes under way do not hold its keys.
bool BoxRefuses(const QMessageBox* box, const Press& press) {
    const std::optional<qint64> shownAt = Mark(box, kBoxShownAt);
    const std::optional<qint64> raisedBy = Mark(box, kBoxRaisedBy);
    return (shownAt && press.Made < *shownAt) || (raisedBy && press.Made < *raisedBy + DoubleClickMs());
}

// A press on a button that repeats the press that started its last write: made before that write told
// its outcome, or within the double-click interval of that press.
bool RepeatsWrite(const QAbstractButton* button, const Press& press) {
    const std::optional<qint64> toldAt = Mark(button, kWriteToldAt);
    const std::optional<qint64> writePress = Mark(button, kWritePressMade);
    return (toldAt && press.Made < *toldAt) || (writePress && press.Made < *writePress + DoubleClickMs());
}

bool Refuses(QAbstractButton* button, const Press& press, qint64 now) {
    if (press.AutoRepeat || IsHeld(button, now)) {
        return true;
    }
    if (const auto* box = qobject_cast<const QMessageBox*>(button->window())) {
        return BoxRefuses(box, press);
    }
    if (!press.Key) {
        return RepeatsWrite(button, press);
    }
    return AnyWriteUnderWay(now) || press.Made < State().KeysAfter;
}

} // namespace

namespace PressGuard {

bool Swallows(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        NoteShown(receiver, EventClock::Now());
        return false;
    case QEvent::ShortcutOverride: {
        const qint64 now = EventClock::Now();
        const auto* key = static_cast<const QKeyEvent*>(event);
        State().LastKey = OfferedKey{{MadeAt(event, now), true, key->isAutoRepeat()}, now};
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        break;
    default:
        return false;
    }
    const qint64 now = EventClock::Now();
    const Press press = PressOf(event, now);
    QAbstractButton* button = ButtonPressedBy(receiver, event);
    if (button == nullptr) {
        return false;
    }
    if (Refuses(button, press, now)) {
        return true;
    }
    SetMark(button, kPressMade, press.Made);
    return false;
}

Delivery::Delivery(QObject* receiver, QEvent* event) {
    if (QAbstractButton* button = ButtonClickedBy(receiver, event)) {
        id_ = NextId();
        State().Handling.push_back({id_, button, Mark(button, kPressMade).value_or(EventClock::Now())});
    }
}

Delivery::~Delivery() {
    if (id_ == 0) {
        return;
    }
    auto& handling = State().Handling;
    const auto it = std::find_if(handling.begin(), handling.end(),
                                 [this](const Handled& each) { return each.Id == id_; });
    const QPointer<QAbstractButton> returned = it != handling.end() ? it->Button : nullptr;
    if (it != handling.end()) {
        handling.erase(it);
    }
    EndHoldsOver(EventClock::Now(), false, nullptr, returned);
}

QAbstractButton* ButtonBeingPressed() {
    const Handled* handled = InnermostHandled();
    return handled != nullptr ? handled->Button.data() : nullptr;
}

void HoldPressedButton(std::function<bool()> underWay) {
    const Handled* handled = InnermostHandled();
    if (handled == nullptr || !underWay) {
        return;
    }
    GuardState& state = State();
    const qint64 pressMade = handled->PressMade;
    QAbstractButton* button = handled->Button;
    state.Holds.push_back({NextId(), button, std::move(underWay), pressMade, EventClock::Now()});
    SetMark(button, kWritePressMade, pressMade);
    state.KeysAfter = std::max(state.KeysAfter, pressMade + DoubleClickMs());
}

void Review() {
    EndHoldsOver(EventClock::Now(), true);
}

} // namespace PressGuard
