#include "snmp/vkeditconstraint.h"

#include "platform/guardedcall.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/messagetables.h"
#include "snmp/vkvaluetext.h"
#include "snmp/vkvaluewidth.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Set while a failed check hands the focus back to its edit: the control that had just received the
// focus loses it again without having been left by the user, so its own exit check must not run.
bool g_returningFocus = false;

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

} // namespace

VkEditConstraint::VkEditConstraint(QWidget* owner, bool trackAccepted)
    : TrackAccepted(trackAccepted), owner_(owner) {}

VkEditConstraint::~VkEditConstraint() {
    for (const auto& rule : rules_) {
        QObject::disconnect(rule->ChangeConnection);
        QObject::disconnect(rule->DestroyConnection);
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
    edit->setMaxLength(spec.MaxLength > 0 ? spec.MaxLength : 32767);
    rule->ChangeConnection = connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString&) {
        RunGuarded([&] { OnEditChange(edit); }, owner_);
    });
    // A destroyed edit takes its rule with it (its guarded pointer may already read null by then).
    rule->DestroyConnection = connect(edit, &QObject::destroyed, this, [this, edit](QObject*) {
        std::erase_if(rules_, [edit](const auto& r) { return r->Identity == edit; });
    });
    edit->installEventFilter(this);
    rules_.push_back(std::move(rule));
}

void VkEditConstraint::RemoveRule(const QLineEdit* edit) {
    auto it = std::find_if(rules_.begin(), rules_.end(), [&](const auto& r) { return r->Identity == edit; });
    if (it == rules_.end()) {
        return;
    }
    QObject::disconnect((*it)->ChangeConnection);
    QObject::disconnect((*it)->DestroyConnection);
    if ((*it)->Edit) {
        (*it)->Edit->removeEventFilter(this);
    }
    rules_.erase(it);
}

void VkEditConstraint::Detach(QLineEdit* edit) {
    RemoveRule(edit);
}

void VkEditConstraint::RememberText(QLineEdit* edit) {
    if (Rule* rule = FindRule(edit)) {
        rule->AcceptedText = FromWidgetText(edit->text(), edit);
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
    if (event->type() == QEvent::FocusOut && !g_returningFocus) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup does not leave the edit.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            auto* edit = qobject_cast<QLineEdit*>(watched);
            if (edit != nullptr) {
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
    if (spec.ExitChar != 0 && text.find(spec.ExitChar) != std::string::npos) {
        std::string rest = text;
        rest.erase(std::remove(rest.begin(), rest.end(), spec.ExitChar), rest.end());
        const bool typing = edit->hasFocus();
        edit->setText(ToWidgetText(rest, edit));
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
        edit->setText(ToWidgetText(kept, edit));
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

void VkEditConstraint::OnEditExit(QLineEdit* edit) {
    Rule* rule = FindRule(edit);
    if (rule == nullptr) {
        return;
    }
    const std::string text = FromWidgetText(edit->text(), edit);
    // Placeholders are not the user's input; an edit the user cannot change is not checked either, so
    // that a value the program put there never traps the focus.
    if (IsPlaceholder(text) || edit->isReadOnly() || !edit->isVisible()) {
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
            edit->setText(ToWidgetText(rule->AcceptedText, edit));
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
    if (spec.UseCheck != 0 && rule->Check) {
        const CheckFunction check = rule->Check; // the check may replace the rule
        return check(edit) ? std::nullopt : std::optional<std::string>(std::string());
    }
    return ExitCheckMessage(spec, text);
}

void VkEditConstraint::FailExit(QLineEdit* edit, const std::string& message) {
    QPointer<QLineEdit> guard(edit);
    if (!message.empty()) {
        ShowWarning(ToWidgetText(message), owner_);
    }
    Rule* rule = guard.isNull() ? nullptr : FindRule(edit);
    if (rule == nullptr) {
        return;
    }
    edit->setText(ToWidgetText(rule->AcceptedText, edit));
    ReturningFocus returning;
    edit->setFocus(Qt::OtherFocusReason);
}

void VkEditConstraint::MoveFocusToNextControl(QLineEdit* edit) {
    // Posted, so that the move takes effect after the current change notification; it moves on only
    // from this edit, in the dialog's tab order.
    QPointer<QLineEdit> target(edit);
    QMetaObject::invokeMethod(
        this,
        [target] {
            if (target && QApplication::focusWidget() == target) {
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QCoreApplication::sendEvent(target, &tab);
            }
        },
        Qt::QueuedConnection);
}

#include "moc_vkeditconstraint.cpp"
