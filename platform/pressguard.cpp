#include "platform/pressguard.h"

#include "platform/eventclock.h"
#include "platform/heldkeys.h"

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
    // A held key's repeat.
    bool Repeat = false;
};

// The key a shortcut comes from, offered to the focus widget (ShortcutOverride) just before the shortcut
// is dispatched, and when that was; a held key's repeat in a window that took the focus after it went
// down makes no shortcut at all.
struct OfferedKey {
    Press Key;
    qint64 OfferedAt = 0;
    bool Dropped = false;
};

// An input event being delivered. It passes the application object more than once (the window system's
// window, then the widget that has the focus); the guard judges it as one event.
struct PassingEvent {
    const QEvent* Event = nullptr;
    QEvent::Type Type = QEvent::None;
    int Key = 0;
    quint32 ScanCode = 0;
    quint64 Stamp = 0;
    bool AutoRepeat = false;
    // A held key's repeat, as judged at its first pass.
    bool Repeat = false;
};
// A shortcut follows its key at once; a key offered longer ago than this is not the shortcut's.
constexpr qint64 kShortcutFollowsKeyMs = 250;

struct GuardState {
    EventClock Clock;
    HeldKeys Keys;
    std::vector<PassingEvent> Passing;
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

// The key a shortcut delivered now comes from, if any.
const OfferedKey* OfferedFor(qint64 now) {
    const std::optional<OfferedKey>& offered = State().LastKey;
    return offered && now - offered->OfferedAt <= kShortcutFollowsKeyMs ? &*offered : nullptr;
}

// The press an event makes: a shortcut is made with the key it comes from.
Press PressOf(const QEvent* event, qint64 now, bool repeat) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return {MadeAt(event, now), true, repeat};
    case QEvent::Shortcut: {
        const OfferedKey* offered = OfferedFor(now);
        return offered != nullptr ? offered->Key : Press{now, true, false};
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
    if (press.Repeat || IsHeld(button, now)) {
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

bool IsKey(const QEvent* event) {
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
           event->type() == QEvent::ShortcutOverride;
}

PassingEvent PassingOf(const QEvent* event) {
    PassingEvent passing{event, event->type()};
    if (IsKey(event)) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        passing.Key = key->key();
        passing.ScanCode = key->nativeScanCode();
        passing.Stamp = key->timestamp();
        passing.AutoRepeat = key->isAutoRepeat();
    }
    return passing;
}

// The same event on another pass: the same object, or a stamped key event that matches it in every
// respect (a platform may hand the widget a copy).
bool SameEvent(const PassingEvent& a, const PassingEvent& b) {
    return a.Event == b.Event || (IsKey(a.Event) && a.Type == b.Type && a.Stamp != 0 && a.Stamp == b.Stamp &&
                                  a.Key == b.Key && a.ScanCode == b.ScanCode && a.AutoRepeat == b.AutoRepeat);
}

// Whether the event must not reach its receiver now: a press the button must not take, a held key's
// repeat or release in a window that took the focus after it went down, a release held back.
bool Refuse(QObject* receiver, QEvent* event, bool repeat) {
    GuardState& state = State();
    switch (event->type()) {
    case QEvent::Show:
        NoteShown(receiver, EventClock::Now());
        return false;
    case QEvent::ShortcutOverride: {
        // The override itself acts on nothing; the shortcut that may follow is judged by its key.
        const qint64 now = EventClock::Now();
        const qint64 made = MadeAt(event, now);
        const HeldKeys::Verdict verdict =
            state.Keys.Judge(receiver, static_cast<const QKeyEvent*>(event), repeat);
        state.LastKey = OfferedKey{
            {made, true, verdict != HeldKeys::Verdict::Deliver}, now, verdict == HeldKeys::Verdict::Drop};
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const HeldKeys::Verdict verdict =
            state.Keys.Judge(receiver, static_cast<const QKeyEvent*>(event), repeat);
        if (verdict == HeldKeys::Verdict::Drop || verdict == HeldKeys::Verdict::HoldBack) {
            return true;
        }
        repeat = verdict == HeldKeys::Verdict::Repeat;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    case QEvent::Shortcut: {
        const OfferedKey* offered = OfferedFor(EventClock::Now());
        if (offered != nullptr && offered->Dropped) {
            return true;
        }
        break;
    }
    default:
        return false;
    }
    const qint64 now = EventClock::Now();
    const Press press = PressOf(event, now, repeat);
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

} // namespace

namespace PressGuard {

Delivery::Delivery(QObject* receiver, QEvent* event) {
    GuardState& state = State();
    bool repeat = false;
    if (EventClock::IsStampedInput(event->type())) {
        PassingEvent passing = PassingOf(event);
        const auto seen =
            std::find_if(state.Passing.begin(), state.Passing.end(),
                         [&passing](const PassingEvent& each) { return SameEvent(each, passing); });
        if (seen != state.Passing.end()) {
            repeat = seen->Repeat;
        } else {
            // The first pass: the key's state moves on before anything else is delivered, then a release
            // held back is settled before this input that follows it.
            if (IsKey(event)) {
                passing.Repeat =
                    state.Keys.Note(static_cast<const QKeyEvent*>(event), MadeAt(event, EventClock::Now()));
            }
            repeat = passing.Repeat;
            state.Passing.push_back(passing);
            passing_ = event;
            state.Keys.BeforeInput(event);
        }
    }
    refused_ = Refuse(receiver, event, repeat);
    if (refused_) {
        return;
    }
    if (QAbstractButton* button = ButtonClickedBy(receiver, event)) {
        id_ = NextId();
        State().Handling.push_back({id_, button, Mark(button, kPressMade).value_or(EventClock::Now())});
    }
}

Delivery::~Delivery() {
    if (passing_ != nullptr) {
        auto& passing = State().Passing;
        const auto it = std::find_if(passing.rbegin(), passing.rend(),
                                     [this](const PassingEvent& each) { return each.Event == passing_; });
        if (it != passing.rend()) {
            passing.erase(std::next(it).base());
        }
    }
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

void DeliverHeldRelease() {
    State().Keys.DeliverHeldRelease();
}

} // namespace PressGuard
