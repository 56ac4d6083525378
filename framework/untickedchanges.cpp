#include "framework/untickedchanges.h"

#include "platform/widgettext.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vkportlisttext.h"
#include "snmp/vksnmpvarlist.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>

namespace {

// The text a watched control shows: an edit's, or a combo box's chosen item (none: empty).
QString ShownText(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    const auto* combo = qobject_cast<const QComboBox*>(control);
    return combo != nullptr && combo->currentIndex() >= 0 ? combo->currentText() : QString();
}

// The caption a combo box shows for a value text: the value holds the caption of a named value (or its
// number, which the list names); a value the list does not name shows no item.
std::string CaptionOfValue(const VkSNMPVar& var) {
    if (var.options == nullptr || var.options->FindByLabel(var.value) >= 0) {
        return var.value;
    }
    const int found = var.options->FindByValue(var.value);
    return found >= 0 ? var.options->Item(found).label : std::string();
}

} // namespace

UserChanges::UserChanges(QObject* parent) : QObject(parent) {}

void UserChanges::Watch(int var, QWidget* control) {
    const std::size_t at = watched_.size();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // Only the user's typing, pasting or cutting: a text the program puts there is no change of the
        // user's.
        connect(edit, &QLineEdit::textEdited, this, [this, at] { watched_[at].Touched = true; });
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        connect(combo, &QComboBox::activated, this, [this, at] { watched_[at].Touched = true; });
    } else {
        return;
    }
    watched_.push_back({.Var = var, .Control = control});
}

void UserChanges::TakeBaseline(Watched& watched) {
    watched.Touched = false;
    watched.Taken = true;
    watched.Baseline = ShownText(watched.Control.data());
}

void UserChanges::Snapshot() {
    for (Watched& watched : watched_) {
        TakeBaseline(watched);
    }
}

void UserChanges::Snapshot(const std::vector<int>& vars) {
    for (Watched& watched : watched_) {
        if (std::find(vars.begin(), vars.end(), watched.Var) != vars.end()) {
            TakeBaseline(watched);
        }
    }
}

bool UserChanges::Changed(const VkSNMPVarList& vars, const Watched& watched) const {
    const QWidget* control = watched.Control.data();
    if (!watched.Touched || control == nullptr || watched.Var < 0 || watched.Var >= vars.Count()) {
        return false;
    }
    if (watched.Taken) {
        return ShownText(control) != watched.Baseline;
    }
    const VkSNMPVar& var = vars.Item(watched.Var);
    if (qobject_cast<const QLineEdit*>(control) != nullptr) {
        const std::string shown =
            var.syntax == VkSyntax::bitlist ? HexToPortList(var.value, false) : var.value;
        return ShownText(control) != ToWidgetText(shown, control);
    }
    return ShownText(control) != ToWidgetText(CaptionOfValue(var));
}

std::vector<int> UserChanges::ChangedAmong(const VkSNMPVarList& vars,
                                           const std::vector<int>& candidates) const {
    std::vector<int> changed;
    for (int var : candidates) {
        const bool any = std::any_of(watched_.begin(), watched_.end(), [&](const Watched& watched) {
            return watched.Var == var && Changed(vars, watched);
        });
        if (any) {
            changed.push_back(var);
        }
    }
    return changed;
}

std::string UntickedChangesNotice(const std::vector<std::string>& captions) {
    return NotWrittenNotice(captions, {});
}

std::string NotWrittenNotice(const std::vector<std::string>& unticked,
                             const std::vector<std::string>& notSent) {
    const auto clause = [](const std::vector<std::string>& captions, const char* one, const char* several) {
        std::string names;
        for (const std::string& caption : captions) {
            names += (names.empty() ? "" : ", ") + caption;
        }
        return names + (captions.size() == 1 ? one : several);
    };
    std::string clauses;
    if (!unticked.empty()) {
        clauses = clause(unticked, " was changed but its box is not ticked",
                         " were changed but their boxes are not ticked");
    }
    if (!notSent.empty()) {
        clauses += (clauses.empty() ? "" : "; ") +
                   clause(notSent, " was changed but this write does not send that value",
                          " were changed but this write does not send those values");
    }
    return clauses.empty() ? std::string() : "Not written: " + clauses;
}

QString StatusWithNotice(bool lineShown, const QString& line, const std::string& notice) {
    const QString told = ToWidgetText(notice);
    return !lineShown || line.isEmpty() ? told : line + u' ' + told;
}
