#include "snmp/vkeditconstraint.h"

#include "platform/blockingwait.h"
#include "platform/contentwidth.h"
#include "platform/guardedcall.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/messagetables.h"
#include "snmp/vkeditconstraintinput.h"
#include "snmp/vkeditvalidators.h"
#include "snmp/vknumbertext.h"
#include "snmp/vktypedvalue.h"
#include "snmp/vkvaluetext.h"
#include "snmp/vkvaluewidth.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

namespace {

// Set while a failed check hands the focus back to its edit: the control that had just received the
// focus loses it again without having been left by the user, so its own exit check must not run.
bool g_returningFocus = false;

// A flag of the rule set to a value for a scope, its previous value back at the end: while the rule
// itself changes an edit's text (a refused character taken out), while an edit is left by Tab or
// Shift+Tab.
class ScopedFlag {
public:
    ScopedFlag(bool& flag, bool value) : flag_(flag), previous_(flag) { flag_ = value; }
    ~ScopedFlag() { flag_ = previous_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
    bool previous_;
};

class ReturningFocus {
public:
    ReturningFocus() : previous_(g_returningFocus) { g_returningFocus = true; }
    ~ReturningFocus() { g_returningFocus = previous_; }
    ReturningFocus(const ReturningFocus&) = delete;
    ReturningFocus& operator=(const ReturningFocus&) = delete;

private:
    bool previous_;
};

bool IsPlaceholder(std::string_view text) {
    return text == "(NOTDONE)" || text == "(NULL)" || IsMissingObjectText(text);
}

// The dynamic property of an attached edit that holds its rule's length limit.
constexpr const char* kLengthLimitProperty = "kmrLengthLimit";

// A text of the edit as a change of the user's is judged: the thin and the narrow no-break space, which
// number formats group digits with, read as the no-break space that the byte texts hold. Every text is
// converted alike, as the characters it shows, never as the octets of a value read that it still shows
// (one that is no UTF-8 text, one character per octet): the text before a change and the text after it
// are compared octet by octet, and a Backspace would otherwise seem to lengthen the text.
std::string JudgedBytes(const QString& shown, const QLineEdit* edit) {
    QString text = shown;
    text.replace(QChar(0x2009), QChar(0xA0)).replace(QChar(0x202F), QChar(0xA0));
    return UsesShiftJisCharSet(edit) ? FromWidgetText(text, edit) : FromWidgetText(text);
}

// Whether the event brings the edit keys the user types one at a time: a key press (not Paste, Undo or
// Redo, which put a whole text in at once), or an input method's single character.
bool IsTypedKey(const QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        return !key->matches(QKeySequence::Paste) && !key->matches(QKeySequence::Undo) &&
               !key->matches(QKeySequence::Redo);
    }
    if (event->type() == QEvent::InputMethod) {
        const QString commit = static_cast<const QInputMethodEvent*>(event)->commitString();
        return commit.size() == 1 || (commit.size() == 2 && commit.at(0).isHighSurrogate());
    }
    return false;
}

// Where the edit's cursor stands, and what it has selected.
void NoteSelection(VkEditConstraint::Rule& rule, const QLineEdit* edit) {
    rule.SelectionStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    rule.SelectionLength = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
}

// Whether the event may change the edit's text by the user's hand: a key, an input method's text, a
// drop, the middle button's paste, the context menu's Paste.
bool MayInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// The text of the label (or governing box) that a form layout shows beside the widget, without its
// mnemonic marks; empty when no form layout of its window holds the widget as a field.
QString FormLabelOf(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr) {
        return {};
    }
    QList<QFormLayout*> forms = parent->findChildren<QFormLayout*>(Qt::FindDirectChildrenOnly);
    if (auto* own = qobject_cast<QFormLayout*>(parent->layout())) {
        forms.push_back(own);
    }
    for (QFormLayout* form : forms) {
        QWidget* label = form->labelForField(const_cast<QWidget*>(widget));
        if (auto* text = qobject_cast<QLabel*>(label)) {
            return text->text().remove(u'&');
        }
        if (auto* box = qobject_cast<QAbstractButton*>(label)) {
            return box->text().remove(u'&');
        }
    }
    return {};
}

} // namespace

int32_t EditLengthLimit(const QLineEdit* edit) {
    return edit != nullptr ? edit->property(kLengthLimitProperty).toInt() : 0;
}

VkEditConstraint::VkEditConstraint(QWidget* owner, bool trackAccepted)
    : TrackAccepted(trackAccepted), owner_(owner) {}

VkEditConstraint::~VkEditConstraint() {
    for (const auto& rule : rules_) {
        for (const QMetaObject::Connection& connection : rule->Connections) {
            QObject::disconnect(connection);
        }
        if (rule->Edit) {
            rule->Edit->removeEventFilter(this);
        }
    }
}

void VkEditConstraint::Attach(std::string_view rule, QLineEdit* edit) {
    Install(ParseEditConstraintSpec(rule), edit, nullptr);
}

void VkEditConstraint::AttachChecked(std::string_view rule, QLineEdit* edit, CheckFunction check) {
    Install(ParseEditConstraintSpec(rule), edit, std::move(check));
}

void VkEditConstraint::AttachList(std::string_view format, const std::vector<QLineEdit*>& edits) {
    AttachListChecked(format, edits, nullptr);
}

void VkEditConstraint::AttachListChecked(std::string_view format, const std::vector<QLineEdit*>& edits,
                                         CheckFunction check) {
    const std::vector<std::string> pieces = SplitEditConstraintFormat(format);
    std::vector<VkEditConstraintSpec> specs;
    specs.reserve(pieces.size());
    for (const std::string& piece : pieces) {
        specs.push_back(ParseEditConstraintSpec(piece));
    }
    if (specs.size() != edits.size()) {
        RaiseCommonError(12);
    }
    for (std::size_t k = 0; k < specs.size(); ++k) {
        Install(specs[k], edits[k], check);
    }
}

void VkEditConstraint::Install(const VkEditConstraintSpec& spec, QLineEdit* edit, CheckFunction check) {
    RemoveRule(edit);
    auto rule = std::make_unique<Rule>();
    rule->Edit = edit;
    rule->Identity = edit;
    rule->Spec = spec;
    rule->Check = std::move(check);
    if (spec.Width > 0) {
        edit->setFixedWidth(spec.Width);
    }
    // Whatever width the dialog gives the edit, the widest value the rule lets through shows whole.
    WidenEditForForms(edit, WidestRuleForms(spec));
    // The edit's own limit stays lifted: Qt cuts an inserted text to it before any handler sees the text,
    // so a paste of "1 001" into four characters would reach the rule as "1 00". The rule judges the
    // length of the whole change instead.
    edit->setMaxLength(32767);
    edit->setProperty(kLengthLimitProperty, spec.MaxLength);
    rule->EnteredText = edit->text();
    rule->ShownText = edit->text();
    // Qt reports a change the user made by textEdited just before its textChanged; any other change is
    // the program's (a fill, a reset), and the text it leaves is what a refused text goes back to.
    NoteSelection(*rule, edit);
    rule->Connections.push_back(
        connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString&) { userEdited_ = edit; }));
    // Qt tells a change of the selection and the cursor after the change of the text that moved them: what
    // was last told is where they stood before a change.
    const auto noteSelection = [this, edit] {
        if (Rule* noted = FindRule(edit)) {
            NoteSelection(*noted, edit);
        }
    };
    rule->Connections.push_back(connect(edit, &QLineEdit::selectionChanged, this, noteSelection));
    rule->Connections.push_back(connect(edit, &QLineEdit::cursorPositionChanged, this, noteSelection));
    rule->Connections.push_back(connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString&) {
        const bool typed = userEdited_ == edit;
        if (typed) {
            userEdited_ = nullptr;
        } else if (Rule* changed = FindRule(edit); changed != nullptr && !filtering_) {
            changed->EnteredText = edit->text();
            // What the program shows for a value it does not have ("(noSuchObject)") shows whole, however
            // short the values the rule lets through.
            if (IsPlaceholder(FromWidgetText(edit->text(), edit))) {
                FitEditToTexts(edit, {edit->text()});
            }
        }
        if (!restoring_) {
            RunGuarded(
                [&] {
                    if (!typed || TakeUserChange(edit)) {
                        OnEditChange(edit);
                    }
                },
                owner_);
        }
        // The edit may be gone with its rule, when a handler closed its dialog.
        if (Rule* shown = FindRule(edit)) {
            shown->ShownText = edit->text();
        }
    }));
    // A destroyed edit takes its rule with it (its guarded pointer may already read null by then).
    rule->Connections.push_back(connect(edit, &QObject::destroyed, this, [this, edit](QObject*) {
        std::erase_if(rules_, [edit](const auto& r) { return r->Identity == edit; });
    }));
    edit->installEventFilter(this);
    rules_.push_back(std::move(rule));
}

void VkEditConstraint::RemoveRule(const QLineEdit* edit) {
    auto it = std::find_if(rules_.begin(), rules_.end(), [&](const auto& r) { return r->Identity == edit; });
    if (it == rules_.end()) {
        return;
    }
    for (const QMetaObject::Connection& connection : (*it)->Connections) {
        QObject::disconnect(connection);
    }
    if ((*it)->Edit) {
        (*it)->Edit->removeEventFilter(this);
        (*it)->Edit->setProperty(kLengthLimitProperty, QVariant());
    }
    rules_.erase(it);
}

void VkEditConstraint::Detach(QLineEdit* edit) {
    RemoveRule(edit);
}

void VkEditConstraint::RememberText(QLineEdit* edit) {
    if (Rule* rule = FindRule(edit)) {
        rule->AcceptedText = FromWidgetText(edit->text(), edit);
        rule->EnteredText = edit->text();
    }
}

void VkEditConstraint::SetEditHandlers(QLineEdit* edit, EditHandler onChange, EditHandler onExit) {
    if (Rule* rule = FindRule(edit)) {
        rule->SavedOnChange = std::move(onChange);
        rule->SavedOnExit = std::move(onExit);
    }
}

VkEditConstraint::Rule* VkEditConstraint::FindRule(const QLineEdit* edit) const {
    for (const auto& rule : rules_) {
        if (rule->Identity == edit) {
            return rule.get();
        }
    }
    return nullptr;
}

bool VkEditConstraint::eventFilter(QObject* watched, QEvent* event) {
    if (MayInput(event->type())) {
        // What the user's change is judged from, noted afresh: a text the program put in with the edit's
        // signals held back is no part of the change.
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (Rule* rule = edit != nullptr ? FindRule(edit) : nullptr) {
            rule->ShownText = edit->text();
            NoteSelection(*rule, edit);
            NoteInputSource(edit, event);
        }
    }
    if (event->type() == QEvent::FocusIn && !g_returningFocus) {
        // The user enters the edit: what it holds now is what a refused text goes back to. Coming back
        // from another window or a popup is no new entry.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* edit = qobject_cast<QLineEdit*>(watched);
        Rule* rule = edit != nullptr ? FindRule(edit) : nullptr;
        if (rule != nullptr && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            rule->EnteredText = edit->text();
        }
    }
    if (event->type() == QEvent::FocusOut && !g_returningFocus) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup does not leave the edit.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            auto* edit = qobject_cast<QLineEdit*>(watched);
            if (edit != nullptr) {
                const ScopedFlag leaving(leavingByKey_,
                                         reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
                RunGuarded([&] { OnEditExit(edit); }, owner_);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void VkEditConstraint::OnEditChange(QLineEdit* edit) {
    Rule* rule = FindRule(edit);
    if (rule == nullptr) {
        return;
    }
    const std::string text = FromWidgetText(edit->text(), edit);
    if (text.empty() || IsPlaceholder(text)) {
        return;
    }
    const VkEditConstraintSpec spec = rule->Spec;
    const QChar exitChar(static_cast<unsigned char>(spec.ExitChar));
    if (spec.ExitChar != 0 && edit->text().contains(exitChar)) {
        // The rest of the text as the edit holds it.
        QString rest = edit->text();
        rest.remove(exitChar);
        const bool typing = edit->hasFocus();
        {
            const ScopedFlag filtering(filtering_, true);
            edit->setText(rest);
        }
        if (typing) {
            MoveFocusToNextControl(edit);
        }
        return;
    }
    const std::string kept = FilterTypedText(spec, text);
    if (kept != text) {
        // The first refused character marks where the cursor stays.
        std::size_t first = 0;
        while (first < kept.size() && kept[first] == text[first]) {
            ++first;
        }
        QApplication::beep();
        {
            const ScopedFlag filtering(filtering_, true);
            edit->setText(ToWidgetText(kept, edit));
        }
        edit->setCursorPosition(static_cast<int>(first));
        return;
    }
    if (rule->SavedOnChange) {
        const EditHandler handler = rule->SavedOnChange;
        QPointer<QLineEdit> guard(edit);
        if (!handler(edit) || guard.isNull() || FindRule(edit) == nullptr) {
            return;
        }
    }
    if ((spec.ClassMask & VkEditConstraintSpec::Advance) != 0 && spec.MaxLength > 0 &&
        edit->text().size() == spec.MaxLength && edit->hasFocus()) {
        MoveFocusToNextControl(edit);
    }
}

bool VkEditConstraint::TakeUserChange(QLineEdit* edit) {
    Rule* rule = FindRule(edit);
    if (rule == nullptr) {
        return true;
    }
    const QString before = rule->ShownText;
    const QString shown = edit->text();
    const std::string after = JudgedBytes(shown, edit);
    if (after.empty() || IsPlaceholder(after)) {
        return true;
    }
    const VkInputSource source = keyEdit_ == edit ? VkInputSource::Key : VkInputSource::Whole;
    const std::size_t cursor = JudgedBytes(shown.left(edit->cursorPosition()), edit).size();
    const VkInputVerdict verdict =
        JudgeUserChange(rule->Spec, JudgedBytes(before, edit), after, source, cursor);
    if (verdict.Verdict == VkInputVerdict::Kind::Keep) {
        return true;
    }
    // The characters as the edit shows them, where each stands in the bytes judged.
    const VkShownCharacters characters =
        ShownCharacters(shown, [edit](const QString& character) { return JudgedBytes(character, edit); });
    if (verdict.Verdict == VkInputVerdict::Kind::Take) {
        // The text as taken goes through OnEditChange as the rule's own change.
        SetTextByRule(edit, CharactersAt(characters, verdict.Taken), false);
        const std::vector<std::size_t> beforeCursor(
            verdict.Taken.begin(), verdict.Taken.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                               verdict.Cursor, verdict.Taken.size())));
        edit->setCursorPosition(static_cast<int>(CharactersAt(characters, beforeCursor).size()));
        return false;
    }
    const QString message =
        ToWidgetText(NamedMessage(edit, std::string())) + InputRefusalMessage(verdict, characters);
    // The edit keeps what it held, exactly as it held it, with the cursor or the selection where it stood.
    const int start = rule->SelectionStart;
    const int length = rule->SelectionLength;
    SetTextByRule(edit, before, true);
    if (length > 0) {
        edit->setSelection(start, length);
    } else {
        edit->setCursorPosition(start);
    }
    TellRefusal(message);
    return false;
}

void VkEditConstraint::NoteInputSource(QLineEdit* edit, const QEvent* event) {
    keyEdit_ = IsTypedKey(event) ? edit : nullptr;
    if (keyEdit_ != nullptr) {
        // Forgotten once the key has been handled: a change that comes later another way (the context
        // menu's Paste, a drop) is no key's.
        BlockingWait::PostWork(this, [this, edit] {
            if (keyEdit_ == edit) {
                keyEdit_ = nullptr;
            }
        });
    }
}

void VkEditConstraint::TellRefusal(const QString& message) {
    const bool posted = !untold_.isEmpty();
    if (!untold_.contains(message)) {
        untold_.append(message);
    }
    if (posted) {
        return;
    }
    BlockingWait::PostWork(this, [this] {
        const QString told = untold_.join(QLatin1Char('\n'));
        untold_.clear();
        ShowWarning(told, owner_);
    });
}

void VkEditConstraint::SetTextByRule(QLineEdit* edit, const QString& text, bool quiet) {
    const ScopedFlag filtering(filtering_, true);
    const ScopedFlag restoring(restoring_, quiet);
    edit->setText(text);
}

void VkEditConstraint::OnEditExit(QLineEdit* edit) {
    Rule* rule = FindRule(edit);
    if (rule == nullptr) {
        return;
    }
    const std::string text = FromWidgetText(edit->text(), edit);
    // Placeholders are not the user's input; an edit the user cannot change is not checked either, nor
    // a text the user left as it was on entering the edit (the program's, or one a refusal put back):
    // it holds nothing the user typed to mend, and a write that takes it judges it, naming the field.
    // So a value the program put there never holds the focus, nor does a refusal twice.
    if (IsPlaceholder(text) || edit->isReadOnly() || !edit->isVisible() ||
        edit->text() == rule->EnteredText) {
        return;
    }
    QPointer<QLineEdit> guard(edit);
    // The rule's own check may show a message and so run other code: the edit or its rule may be gone.
    const std::optional<std::string> breach = RuleBreach(edit);
    if (guard.isNull() || FindRule(edit) == nullptr) {
        return;
    }
    if (breach) {
        FailExit(edit, *breach);
        return;
    }
    if (text.empty()) {
        return; // an empty text that the rule allows is neither handled further nor accepted
    }
    rule = FindRule(edit);
    if (rule->SavedOnExit) {
        const EditHandler handler = rule->SavedOnExit;
        const bool accepted = handler(edit);
        if (guard.isNull() || (rule = FindRule(edit)) == nullptr) {
            return;
        }
        if (!accepted) {
            edit->setText(rule->EnteredText);
            return;
        }
    }
    if (TrackAccepted) {
        rule->AcceptedText = FromWidgetText(edit->text(), edit);
    }
}

std::optional<std::string> VkEditConstraint::RuleBreach(QLineEdit* edit) {
    const Rule* rule = FindRule(edit);
    if (rule == nullptr) {
        return std::nullopt;
    }
    const std::string text = FromWidgetText(edit->text(), edit);
    const VkEditConstraintSpec& spec = rule->Spec;
    if (text.empty()) {
        if ((spec.ClassMask & VkEditConstraintSpec::Required) != 0) {
            return CommonMessages.Line(3);
        }
        return std::nullopt;
    }
    // A rule that judges a form (a number, hexadecimal digits, an address, the dialog's own check) names
    // a character the edit does not show before it judges: its own message would not say what is wrong.
    const bool judgesForm = spec.TypeLetter != 's' || spec.AddressKind != VkEditConstraintSpec::NoAddress ||
                            (spec.UseCheck != 0 && rule->Check);
    if (const std::optional<char16_t> unseen = UnseenCharacterOf(edit->text()); unseen && judgesForm) {
        return UnseenCharacterMessage(*unseen);
    }
    if (spec.UseCheck != 0 && rule->Check) {
        const CheckFunction check = rule->Check; // the check may replace the rule
        if (check(edit)) {
            return std::nullopt;
        }
        // A check that shows its own message leaves nothing to say; one that shows none is told by
        // the form the edit takes, so that no refusal passes unseen.
        return SilentCheckMessage(check);
    }
    return ExitCheckMessage(spec, text);
}

void VkEditConstraint::FailExit(QLineEdit* edit, const std::string& message) {
    const QString shown = message.empty() ? QString() : ToWidgetText(NamedMessage(edit, message));
    if (!leavingByKey_) {
        Refuse(edit, shown, true);
        return;
    }
    // Tab and Shift+Tab are never refused: the text is refused and goes back to what the edit held when
    // the user entered it, and the focus goes on where the key sends it.
    QPointer<QLineEdit> guard(edit);
    if (!shown.isEmpty()) {
        ShowWarning(shown, owner_);
    }
    if (const Rule* rule = guard ? FindRule(edit) : nullptr) {
        edit->setText(rule->EnteredText);
    }
}

void VkEditConstraint::Refuse(QLineEdit* edit, const QString& message, bool restore) {
    QPointer<QLineEdit> guard(edit);
    if (!message.isEmpty()) {
        ShowWarning(message, owner_);
    }
    if (guard.isNull()) {
        return;
    }
    if (const Rule* rule = FindRule(edit); rule != nullptr && restore) {
        edit->setText(rule->EnteredText);
    }
    // The program gives the focus back: no entry of the user's, so the text a later refusal goes back
    // to stays what the edit held when the user entered it.
    ReturningFocus returning;
    edit->setFocus(Qt::OtherFocusReason);
}

std::string VkEditConstraint::CaptionOf(const QLineEdit* edit) const {
    std::string caption = captionSource_ ? captionSource_(edit) : std::string();
    if (caption.empty() && edit != nullptr) {
        // An edit inside a row of its own (an edit with a box beside it) is named by the row's label.
        QString label = FormLabelOf(edit);
        if (label.isEmpty() && edit->parentWidget() != nullptr) {
            label = FormLabelOf(edit->parentWidget());
        }
        caption = FromWidgetText(label);
    }
    return caption;
}

std::string VkEditConstraint::NamedMessage(const QLineEdit* edit, std::string_view message) const {
    const std::string caption = CaptionOf(edit);
    if (TrimBlanks(caption).empty()) {
        return std::string(message);
    }
    return FieldMessage(caption, message);
}

void VkEditConstraint::MoveFocusToNextControl(QLineEdit* edit) {
    // Posted, so that the move takes effect after the current change notification; it moves on only
    // from this edit, in the dialog's tab order. The Tab is pressed and let go: a press alone would leave
    // Tab held down for the application, which would take a press of Tab soon after (in another window
    // too) for the held key's repeat.
    QPointer<QLineEdit> target(edit);
    BlockingWait::PostWork(this, [target] {
        if (target && QApplication::focusWidget() == target) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &tab);
            // Let go where the focus went, as a keyboard's release goes.
            if (QWidget* focused = QApplication::focusWidget()) {
                QKeyEvent letGo(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
                QCoreApplication::sendEvent(focused, &letGo);
            }
        }
    });
}

#include "moc_vkeditconstraint.cpp"
