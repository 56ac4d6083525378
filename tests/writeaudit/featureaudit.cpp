#include "tests/writeaudit/featureaudit.h"

#include "framework/featureform.h"
#include "framework/featurerequest.h"
#include "framework/featuresubdialog.h"
#include "framework/roweditor.h"
#include "framework/stackingportuitform.h"
#include "framework/unitportgrid.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/vkoptionlist.h"
#include "tests/common/modalwatch.h"
#include "tests/common/waitfor.h"

#include <algorithm>
#include <map>
#include <set>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>

namespace {

constexpr int kIdleMs = 30000;
// How often a write a dialog refused is tried again with what its refusal asked for given (each time
// something more: a name of its own, a box ticked, another field given a value).
constexpr int kMends = 3;

// Buttons the audit never presses, by caption: they delete or clear what the switch holds, reboot or
// reset it, or do not write at all (reading, stopping, closing, ticking every box). A button of a
// dialog's own with any other caption is pressed, and the SET log tells whether it wrote the field.
constexpr const char* kNeverPressed[] = {
    "Delete", "Delete All", "Remove", "Clear",  "Clear Checks", "Clear Checked", "Check All",      "Reset",
    "Reboot", "Restart",    "Stop",   "Start",  "Pause",        "Close",         "Cancel",         "Refresh",
    "Get",    "Exit",       "Show",   "Detail", "Clear All",    "Clear Counter", "Clear Counters",
};

bool NeverPressed(const QPushButton* button) {
    QString caption = button->text();
    caption.remove(u'&');
    return std::any_of(std::begin(kNeverPressed), std::end(kNeverPressed), [&](const char* never) {
        return caption.compare(QString::fromLatin1(never), Qt::CaseInsensitive) == 0;
    });
}

const char* UndrivenKind(const FeatureRequest& request, const FeatureRequest::BoundField& field) {
    switch (field.Kind) {
    case FieldKind::PortGrid:
    case FieldKind::NoLimit:
        return nullptr;
    case FieldKind::Bits:
        return "a bit string's named boxes";
    default:
        break;
    }
    for (const auto& binding : request.Bindings) {
        if (binding->VarIndex == field.Var && !binding->Controls.empty() &&
            binding->Controls.front() == field.Control && binding->Take) {
            return "an edit that shows its value in a form of the dialog's own";
        }
    }
    return nullptr;
}

bool TakesInput(const FeatureRequest::BoundField& field) {
    return field.Kind == FieldKind::Edit || field.Kind == FieldKind::Combo ||
           field.Kind == FieldKind::Ports || field.Kind == FieldKind::NoLimit ||
           field.Kind == FieldKind::PortGrid;
}

DrivenControl FieldControl(FeatureRequest& request, const FeatureRequest::BoundField& field) {
    DrivenControl control;
    control.Caption = field.Caption.empty() && field.Var >= 0 && field.Var < request.VarList.Count()
                          ? request.VarList.Item(field.Var).label
                          : field.Caption;
    control.Name = field.Control ? field.Control->objectName().toStdString() : std::string();
    if (control.Name.empty()) {
        control.Name = BareCaption(control.Caption);
    }
    control.Control = field.Control.data();
    control.Box = field.Box.data();
    control.Request = &request;
    control.Var = field.Var;
    control.Kind = qobject_cast<QComboBox*>(field.Control.data()) != nullptr             ? ControlKind::Combo
                   : field.Kind == FieldKind::Ports || field.Kind == FieldKind::PortGrid ? ControlKind::Ports
                                                                                         : ControlKind::Edit;
    return control;
}

// An edit, combo box or port box the user can change now: enabled, and not hidden with its row (a value
// the dialog sets itself).
bool OpenForInput(const QWidget* control) {
    if (control == nullptr || !control->isEnabled() || control->isHidden()) {
        return false;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return !edit->isReadOnly();
    }
    if (const auto* selector = qobject_cast<const TStackingPortUitForm*>(control)) {
        return !selector->PortBoxes.empty() && selector->PortBoxes.front()->isEnabled();
    }
    if (const auto* grid = qobject_cast<const UnitPortGrid*>(control)) {
        const QCheckBox* box =
            grid->Units().empty() ? nullptr : grid->PortBox(grid->Units().front().number, 1);
        return box != nullptr && box->isEnabled();
    }
    return true;
}

// The state of every input control of a window: what a row showed, to put back into an emptied editor.
class Snapshot {
public:
    explicit Snapshot(const QWidget* window) {
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            edits_.emplace_back(edit, edit->text());
        }
        for (QComboBox* combo : window->findChildren<QComboBox*>()) {
            combos_.emplace_back(combo, combo->currentIndex());
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isCheckable()) {
                buttons_.emplace_back(button, button->isChecked());
            }
        }
    }
    // Puts every state back but those of the `except` controls (and the boxes within them); each edit put
    // back is then `accepted`, as an edit a user typed into and left.
    void Restore(const std::vector<const QWidget*>& except,
                 const std::function<void(QLineEdit*)>& accepted) const {
        const auto excepted = [&except](const QWidget* widget) {
            return std::any_of(except.begin(), except.end(), [widget](const QWidget* control) {
                return control != nullptr && (widget == control || control->isAncestorOf(widget));
            });
        };
        for (const auto& [combo, index] : combos_) {
            if (combo && !excepted(combo) && combo->currentIndex() != index) {
                combo->setCurrentIndex(index);
            }
        }
        for (const auto& [button, checked] : buttons_) {
            if (button && !excepted(button) && button->isChecked() != checked) {
                button->setChecked(checked);
            }
        }
        for (const auto& [edit, text] : edits_) {
            if (edit && !excepted(edit) && edit->text() != text) {
                edit->setText(text);
                accepted(edit);
            }
        }
    }

private:
    std::vector<std::pair<QPointer<QLineEdit>, QString>> edits_;
    std::vector<std::pair<QPointer<QComboBox>, int>> combos_;
    std::vector<std::pair<QPointer<QAbstractButton>, bool>> buttons_;
};

// The widget the dialog's status line shows in: the one that shows a line of the audit's own, the line
// before it shown again afterwards.
QWidget* StatusWidgetOf(TFeatureForm& form) {
    // Found once for the dialog the audit is at.
    static QPointer<TFeatureForm> lastForm;
    static QPointer<QWidget> lastWidget;
    if (lastForm == &form && lastWidget) {
        return lastWidget;
    }
    const QString before = form.StatusLine.Text();
    const QString marker = QStringLiteral("The write audit looks for the status line");
    form.StatusLine.ShowText(marker.toStdString());
    QWidget* found = nullptr;
    for (QLabel* label : form.findChildren<QLabel*>()) {
        found = label->text() == marker ? label : found;
    }
    for (QStatusBar* bar : form.findChildren<QStatusBar*>()) {
        found = bar->currentMessage() == marker ? bar : found;
    }
    for (QPlainTextEdit* memo : form.findChildren<QPlainTextEdit*>()) {
        found = memo->document()->lastBlock().text() == marker ? memo : found;
    }
    form.StatusLine.ShowText(FromWidgetText(before));
    lastForm = &form;
    lastWidget = found;
    return found;
}

// What a new row of a dialog is given where the first row's values, which a new row starts from, break a
// rule of the dialog's own: by the window's class, for each new row the next of the alternatives (the
// rows made before hold the others), each an edit's text by object name and the ports ticked in a port
// grid's first unit.
struct NewRowValues {
    const char* Window;
    const char* Edit;
    const char* Grid;
    // {text, first port, last port}
    struct Alternative {
        const char* Text;
        int FirstPort;
        int LastPort;
    };
    std::vector<Alternative> Alternatives;
};
const NewRowValues kNewRowValues[] = {
    // A new trunk group: a master port no group has, among two members that are in no group.
    {"TPortTrunkForm",
     "PortEdit",
     "MemberPorts",
     {{"9", 9, 10},
      {"11", 11, 12},
      {"13", 13, 14},
      {"15", 15, 16},
      {"17", 17, 18},
      {"19", 19, 20},
      {"21", 21, 22},
      {"23", 23, 24},
      {"25", 25, 26}}},
};

// The scalars a dialog writes only where the switch holds no value of its own yet, by the window's class
// and the edit's object name, with the object name of the (hidden) control that shows the switch's value:
// before each case of the edit, that value is emptied through the switch's control and the dialog read
// again, as a user deletes it first.
struct EmptiedFirst {
    const char* Window;
    const char* Edit;
    const char* Held;
};
constexpr EmptiedFirst kEmptiedFirst[] = {
    // The guest VLAN name is changed only after the name the switch holds was deleted.
    {"TMBAControlForm", "edtName", "Edit1"},
};

// The dialogs that take no new row once their table holds that many, by class.
struct RowLimit {
    const char* Window;
    int Rows;
};
constexpr RowLimit kRowLimits[] = {{"TERPSVLANUnitForm", 4}};

bool TakesNoMoreRows(const QWidget& window, const FeatureRequest& request) {
    return request.ListView != nullptr &&
           std::any_of(std::begin(kRowLimits), std::end(kRowLimits), [&](const RowLimit& limit) {
               return QLatin1String(window.metaObject()->className()) == QLatin1String(limit.Window) &&
                      request.ListView->ItemCount() >= limit.Rows;
           });
}

// Gives the window's controls (but `except`) the values of its `made`-th new row.
void GiveNewRowValues(QWidget& window, const QWidget* except, int made) {
    for (const NewRowValues& values : kNewRowValues) {
        if (QLatin1String(window.metaObject()->className()) != QLatin1String(values.Window)) {
            continue;
        }
        const NewRowValues::Alternative& given =
            values.Alternatives[static_cast<std::size_t>(made) % values.Alternatives.size()];
        auto* edit = window.findChild<QLineEdit*>(QLatin1String(values.Edit));
        if (edit != nullptr && edit != except) {
            edit->setText(QString::fromLatin1(given.Text));
        }
        auto* grid = window.findChild<UnitPortGrid*>(QLatin1String(values.Grid));
        if (grid != nullptr && grid != except && !grid->Units().empty()) {
            const StackUnit& unit = grid->Units().front();
            for (int port = 1; port <= unit.ports; ++port) {
                if (QCheckBox* box = grid->PortBox(unit.number, port)) {
                    box->setChecked(port >= given.FirstPort && port <= given.LastPort);
                }
            }
        }
    }
}

// A feature dialog (or one of its sub-dialogs) writing one request through one button.
class FeatureWrite : public WriteForm {
public:
    FeatureWrite(TFeatureForm& form, FeatureRequest& request, QWidget* window, QAbstractButton* button,
                 std::function<std::optional<std::string>()> suffix)
        : form_(form), request_(request), window_(window), button_(button), suffix_(std::move(suffix)) {}

    bool Open() const override { return !window_.isNull() && window_->isVisible(); }
    void Take(const DrivenControl& control) override {
        if (QAbstractButton* box = control.Box; box != nullptr && box->isEnabled() && !box->isChecked()) {
            box->click();
        }
        for (const FeatureRequest::BoundField& field : request_.Fields()) {
            if (field.Control == control.Control && field.NoLimit && field.NoLimit->isChecked()) {
                field.NoLimit->click();
            }
        }
    }
    QAbstractButton* WriteButton() const override { return button_; }
    bool Busy() const override {
        const std::vector<FeatureRequest*> requests = form_.Requests();
        return std::any_of(requests.begin(), requests.end(),
                           [](const FeatureRequest* r) { return r->Busy != 0; });
    }
    std::string Status() const override { return FromWidgetText(form_.StatusLine.Text()); }
    void ClearStatus() override {
        if (!form_.StatusLine.Text().isEmpty()) {
            form_.StatusLine.ShowText("");
        }
    }
    std::optional<std::string> Suffix() const override { return suffix_(); }
    std::vector<DrivenControl> Bound() const override {
        std::vector<DrivenControl> bound;
        for (const FeatureRequest::BoundField& field : request_.Fields()) {
            // A value shown in a form of the dialog's own, or standing for "No Limit", is not the text
            // the control shows.
            if (!field.Control || field.Var < 0 || field.Var >= request_.VarList.Count() ||
                UndrivenKind(request_, field) != nullptr || (field.NoLimit && field.NoLimit->isChecked())) {
                continue;
            }
            bound.push_back(FieldControl(request_, field));
        }
        return bound;
    }
    VkSNMPRequest2Edits* Request() const override { return &request_; }
    // A read of the request, as the dialog starts one itself (automatically, or after another request's
    // write) while the user edits.
    bool CanRead() const override { return true; }
    void StartRead() override { request_.StartRead(); }
    QWidget* StatusWidget() const override {
        if (!statusWidget_) {
            statusWidget_ = StatusWidgetOf(form_);
        }
        return statusWidget_;
    }
    void WatchWrites(std::function<void()> atWrite) override {
        if (!atWrite) {
            request_.WriteHook = std::move(saved_);
            saved_ = nullptr;
            return;
        }
        saved_ = request_.WriteHook;
        request_.WriteHook = [atWrite = std::move(atWrite), saved = saved_](VkSNMPVarList& list) {
            atWrite();
            if (saved) {
                saved(list);
            }
        };
    }

private:
    TFeatureForm& form_;
    FeatureRequest& request_;
    FeatureRequest::Hook saved_;
    QPointer<QWidget> window_;
    QPointer<QAbstractButton> button_;
    std::function<std::optional<std::string>()> suffix_;
    mutable QPointer<QWidget> statusWidget_;
};

std::string ScalarSuffix(const FeatureRequest& request) {
    return request.VarList.Kind == SVT_SV ? "0" : "";
}

class FeatureAuditor {
public:
    FeatureAuditor(TFeatureForm& form, DialogWriteAudit& audit) : form_(form), audit_(audit) {}

    void Audit() {
        for (FeatureRequest* request : form_.Requests()) {
            if (request->VarList.Count() == 0) {
                continue;
            }
            AuditRequest(*request);
        }
        for (TFeatureSubDialog* sub : form_.findChildren<TFeatureSubDialog*>()) {
            AuditSubDialog(*sub);
        }
    }

    // Types into the edits of the first request of scalars that has any, while the dialog's first read is
    // out; with `press`, its first write button pressed then.
    void TypeEarly(bool press, SlowAnswers& slow) {
        for (FeatureRequest* request : form_.Requests()) {
            if (request->VarList.Count() == 0 || request->ListView) {
                continue;
            }
            std::vector<DrivenControl> edits;
            for (const FeatureRequest::BoundField& field : Fields(*request, &form_, "")) {
                if (field.Kind == FieldKind::Edit &&
                    qobject_cast<QLineEdit*>(field.Control.data()) != nullptr &&
                    OpenForInput(field.Control)) {
                    edits.push_back(FieldControl(*request, field));
                }
            }
            const std::vector<QAbstractButton*> writers = Writers(*request, false, false);
            if (edits.empty() || writers.empty()) {
                continue;
            }
            const std::string suffix = ScalarSuffix(*request);
            FeatureWrite write(form_, *request, &form_, writers.front(),
                               [suffix] { return std::optional<std::string>(suffix); });
            RunEarlyTyping(write, edits, press, "", slow, audit_);
            return;
        }
    }

private:
    // The edit's text becomes its accepted text, as when a user leaves an edit after typing.
    void Accept(QLineEdit* edit) {
        for (FeatureRequest* request : form_.Requests()) {
            if (request->InputRules->FindRule(edit) != nullptr) {
                request->InputRules->RememberText(edit);
            }
        }
    }

    bool Idle() {
        return WaitUntil(
            [&] {
                const std::vector<FeatureRequest*> requests = form_.Requests();
                return std::none_of(requests.begin(), requests.end(),
                                    [](const FeatureRequest* r) { return r->Busy != 0; });
            },
            kIdleMs);
    }

    // The fields of the request in the window that the audit drives, with the reasons for those it does not.
    std::vector<FeatureRequest::BoundField> Fields(FeatureRequest& request, const QWidget* window,
                                                   const std::string& where) {
        std::vector<FeatureRequest::BoundField> fields;
        for (const FeatureRequest::BoundField& field : request.Fields()) {
            // The row status is the kit's to write: the create value for a new row, none for a change.
            if (!field.Control || field.Control->window() != window || field.DisplayOnly || field.Var < 0 ||
                field.Var >= request.VarList.Count() || !request.VarList.IsWritable(field.Var) ||
                field.Var == request.Rows().Status) {
                continue;
            }
            const DrivenControl control = FieldControl(request, field);
            if (const char* why = UndrivableObject(request.VarList.Item(field.Var).oid)) {
                NoteUndriven(where, control.Name, why);
                continue;
            }
            if (const char* why = UndrivenKind(request, field)) {
                NoteUndriven(where, control.Name, why);
                continue;
            }
            if (TakesInput(field)) {
                fields.push_back(field);
            }
        }
        return fields;
    }

    void NoteUndriven(const std::string& where, const std::string& control, const std::string& why) {
        for (const Undriven& noted : audit_.NotDriven) {
            if (noted.Where == where && noted.Control == control && noted.Why == why) {
                return;
            }
        }
        audit_.NotDriven.push_back({where, control, why});
    }

    // The buttons that may write the request in a mode, the kit's row actions first.
    std::vector<QAbstractButton*> Writers(const FeatureRequest& request, bool rowMode, bool addMode) {
        std::vector<QAbstractButton*> rows;
        std::vector<QAbstractButton*> own;
        for (const TFeatureForm::WiredButton& wired : form_.WiredButtons()) {
            if (wired.Request != &request || wired.Button == nullptr) {
                continue;
            }
            if (wired.Role == ButtonRole::Row) {
                if ((rowMode && wired.Action == RowAction::Change) ||
                    (addMode && wired.Action == RowAction::Create)) {
                    rows.push_back(wired.Button);
                }
            } else if (wired.Role == ButtonRole::Action && !NeverPressed(wired.Button)) {
                const bool fits = wired.Mode == ButtonMode::Always ||
                                  (rowMode && wired.Mode == ButtonMode::RowMode) ||
                                  (addMode && wired.Mode == ButtonMode::AddMode);
                if (fits) {
                    own.push_back(wired.Button);
                }
            }
        }
        rows.insert(rows.end(), own.begin(), own.end());
        if (rows.empty()) {
            // A write button the description lists with another request of the dialog.
            for (const TFeatureForm::WiredButton& wired : form_.WiredButtons()) {
                if (wired.Button != nullptr && wired.Role == ButtonRole::Action &&
                    !NeverPressed(wired.Button) &&
                    (wired.Mode == ButtonMode::Always || (rowMode && wired.Mode == ButtonMode::RowMode) ||
                     (addMode && wired.Mode == ButtonMode::AddMode))) {
                    rows.push_back(wired.Button);
                }
            }
        }
        return rows;
    }

    // Selects the row of that index in the request's list, as the user clicks it; `fresh`: shown anew
    // (the editor refilled from the row) also where it is selected already.
    // The first of the writers when it is one of the kit's row actions, else none.
    QAbstractButton* KitRowAction(const std::vector<QAbstractButton*>& writers) const {
        if (writers.empty()) {
            return nullptr;
        }
        for (const TFeatureForm::WiredButton& wired : form_.WiredButtons()) {
            if (wired.Button == writers.front() && wired.Role == ButtonRole::Row) {
                return writers.front();
            }
        }
        return nullptr;
    }

    bool SelectRow(FeatureRequest& request, const std::vector<std::string>& key, bool fresh = false) {
        Idle();
        const int row = FindRow(request, key);
        if (row < 0) {
            return false;
        }
        ReportListView* list = request.ListView;
        if (fresh && list->SelectedRow() == row) {
            list->SelectRow(-1);
        }
        if (list->SelectedRow() != row) {
            list->Model()->Flush();
            const QModelIndex index = list->model()->index(row, 0);
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        }
        return list->SelectedRow() == row;
    }

    // Runs a control's cases through one button; the first writer that writes the field is kept for the
    // request's mode. `prepare` brings the dialog to the state the case starts from; `mend`, given the
    // message of a dialog that refused to write, makes the dialog take a write where it can (a box the
    // message asks to tick) and tells whether to try again.
    void RunCases(FeatureRequest& request, const FeatureRequest::BoundField& field,
                  const std::vector<EditCase>& cases, const std::vector<QAbstractButton*>& writers,
                  const std::function<bool()>& prepare,
                  const std::function<std::optional<std::string>()>& suffix, QWidget* window,
                  const std::string& where, QAbstractButton*& writer,
                  const std::function<bool(const std::string&)>& mend = {}) {
        const DrivenControl control = FieldControl(request, field);
        if (counted_.insert(field.Control.data()).second) {
            ++audit_.Controls;
        }
        for (const EditCase& edit : cases) {
            if (writer == nullptr) {
                // The button that writes the field: the first whose press carries it to the switch.
                std::string answers;
                // Whether a press wrote while the field was open for input, without it.
                bool leftOut = false;
                for (std::size_t k = 0, tries = 0; k < writers.size(); ++k) {
                    QAbstractButton* candidate = writers[k];
                    if (!prepare() || !OpenForInput(field.Control)) {
                        NoteUndriven(where, control.Name, "not open for input");
                        return;
                    }
                    DialogWriteAudit probe;
                    FeatureWrite write(form_, request, window, candidate, suffix);
                    const CaseRun run = RunCase(write, control, edit, where, probe);
                    if (run == CaseRun::NotRun) {
                        continue;
                    }
                    audit_.Cases += probe.Cases;
                    audit_.Sets += probe.Sets;
                    const bool missed = run == CaseRun::LeftOut;
                    leftOut = leftOut || missed;
                    if ((probe.Sets > 0 && !missed) || edit.Kind != CaseKind::Valid) {
                        writer = candidate;
                        audit_.Findings.insert(audit_.Findings.end(), probe.Findings.begin(),
                                               probe.Findings.end());
                        audit_.NotDriven.insert(audit_.NotDriven.end(), probe.NotDriven.begin(),
                                                probe.NotDriven.end());
                        for (auto& [key, once] : probe.AtRest) {
                            audit_.AtRest[key] = once;
                        }
                        audit_.PressesRun.insert(probe.PressesRun.begin(), probe.PressesRun.end());
                        break;
                    }
                    const std::string answer = !probe.Findings.empty()    ? probe.Findings.front().Outcome
                                               : !probe.NotDriven.empty() ? probe.NotDriven.front().Why
                                                                          : std::string("nothing happened");
                    if (mend && tries++ < kMends && mend(answer)) {
                        --k; // the same button once more
                        continue;
                    }
                    answers +=
                        (answers.empty() ? "" : "; ") + FromWidgetText(candidate->text()) + ": " + answer;
                }
                if (writer == nullptr) {
                    if (leftOut) {
                        // Open for input, holding a value of its own, and every write that went out left it
                        // out: what the user typed is silently dropped.
                        audit_.Findings.push_back(
                            {where, control.Name, CaseName(edit.Kind), edit.Text.toStdString(),
                             "enabled, yet no write of the dialog sends it (" + answers + ")"});
                    } else {
                        NoteUndriven(where, control.Name,
                                     "no button of the dialog wrote it (" + answers + ")");
                    }
                    unwritten_.insert(field.Control.data());
                    return;
                }
                continue;
            }
            if (!prepare() || !OpenForInput(field.Control)) {
                NoteUndriven(where, control.Name, "not open for input");
                return;
            }
            FeatureWrite write(form_, request, window, writer, suffix);
            // A value the dialog refused in its own words is noted as not driven (a single press's ends
            // the control's cases): the refusal may ask for something of another field.
            const std::size_t undriven = audit_.NotDriven.size();
            CaseRun run = RunCase(write, control, edit, where, audit_);
            const auto refusedByDialog = [&] {
                return (run == CaseRun::NotWritten ||
                        (edit.Press != PressKind::Once && run == CaseRun::Judged)) &&
                       audit_.NotDriven.size() == undriven + 1;
            };
            for (int again = 0; again < kMends && refusedByDialog() && mend &&
                                mend(audit_.NotDriven.back().Why) && prepare() && OpenForInput(field.Control);
                 ++again) {
                // The dialog asked for something of another field: once more with it given.
                audit_.NotDriven.pop_back();
                run = RunCase(write, control, edit, where, audit_);
            }
            if (run == CaseRun::NotRun) {
                NoteUndriven(where, control.Name, "the control did not take the value");
            }
            if (run != CaseRun::Judged) {
                unwritten_.insert(field.Control.data());
                return;
            }
        }
    }

    void AuditRequest(FeatureRequest& request) {
        QWidget* window = &form_;
        const std::vector<FeatureRequest::BoundField> fields = Fields(request, window, "");
        if (fields.empty()) {
            return;
        }
        if (!request.ListView) {
            AuditScalars(request, fields);
            return;
        }
        const bool hasRows = request.ListView->ItemCount() > 0;
        const std::vector<QAbstractButton*> rowWriters = Writers(request, true, false);
        const std::vector<QAbstractButton*> addWriters =
            request.Rows().Fixed ? std::vector<QAbstractButton*>() : Writers(request, false, true);
        std::vector<std::string> key;
        std::optional<Snapshot> rowShown;
        if (hasRows) {
            key = RowIndexValues(request, 0);
            if (SelectRow(request, key)) {
                rowShown.emplace(window);
            }
        }
        // A row action of the kit is the writer of its mode; a dialog's own button is found by what it
        // writes.
        QAbstractButton* rowWriter = KitRowAction(rowWriters);
        QAbstractButton* addWriter = KitRowAction(addWriters);
        std::set<int> driven;
        if (hasRows && !rowWriters.empty()) {
            const std::optional<std::string> suffix = IndexSuffix(request.VarList, key);
            for (const FeatureRequest::BoundField& field : fields) {
                if (!SelectRow(request, key, true) || !OpenForInput(field.Control)) {
                    continue; // an index locked while a row is selected: its values are typed in Add mode
                }
                driven.insert(field.Var);
                std::vector<EditCase> cases = CasesOf(FieldControl(request, field));
                const std::vector<EditCase> presses = TakePresses(cases);
                RunCases(
                    request, field, cases, rowWriters, [&] { return SelectRow(request, key); },
                    [suffix] { return suffix; }, window, "", rowWriter);
                // The presses start from the row shown anew: a write may have left the editor in Add mode
                // with the row still selected.
                if (rowWriter != nullptr && unwritten_.count(field.Control.data()) == 0) {
                    RunCases(
                        request, field, presses, rowWriters, [&] { return SelectRow(request, key, true); },
                        [suffix] { return suffix; }, window, "", rowWriter);
                }
            }
        } else if (hasRows && addWriters.empty()) {
            NoteUndriven("", "selected row", "no button writes a selected row");
        } else if (rowWriters.empty() && addWriters.empty()) {
            NoteUndriven("", "", "no button writes the table");
        }
        if (addWriters.empty()) {
            return;
        }
        if (!rowShown) {
            // An empty table: a new row is made of valid values of every field.
            NoteUndriven("Add mode", "", "the table has no row to start a new one from");
            return;
        }
        // A new row starts from the first row's values with new index values; the status shows what the
        // kit writes for a new row, and the boxes a refusal asked for are ticked.
        QWidget* status = request.Rows().Status >= 0 ? request.Control(request.Rows().Status) : nullptr;
        std::vector<QPointer<QAbstractButton>> addTicks;
        std::vector<QPointer<QLineEdit>> addNames;
        // Edits a refusal named, with the valid value they are given in a new row from then on.
        std::vector<std::pair<QPointer<QLineEdit>, QString>> addGiven;
        bool createShown = false;
        const auto enterAdd = [&](const QWidget* except) {
            Idle();
            if (TakesNoMoreRows(form_, request) &&
                RemoveRowFromSwitch(request, request.ListView->ItemCount() - 1)) {
                // The dialog refuses a new row in a full table: the switch's last row is removed, so that
                // a new one fits, and the table read again.
                form_.Refresh();
                Idle();
            }
            request.ListView->SelectRow(-1);
            if (request.Editor() != nullptr) {
                request.Editor()->EnterAddMode(true);
            }
            rowShown->Restore({except, status}, [this](QLineEdit* edit) { Accept(edit); });
            for (const QPointer<QAbstractButton>& box : addTicks) {
                if (box && box->isEnabled() && !box->isChecked()) {
                    box->click();
                }
            }
            if (createShown) {
                request.SelectOption(request.Rows().Status, request.Rows().Values.Create);
            }
            for (const QPointer<QLineEdit>& name : addNames) {
                if (name && name != except) {
                    name->setText(QStringLiteral("Wn%1").arg(++newNames_));
                    Accept(name);
                }
            }
            for (const auto& [edit, text] : addGiven) {
                if (edit && edit != except && !edit->isReadOnly()) {
                    edit->setText(text);
                    Accept(edit);
                }
            }
            FreshIndex(request, fields, except);
            GiveNewRowValues(form_, except, newRows_++);
            return true;
        };
        const auto mend = [&](const std::string& message) {
            // A refusal that names the status: the status shows the create value from now on.
            const QString text = QString::fromStdString(message);
            if (status != nullptr && !createShown &&
                text.contains(QStringLiteral("Status"), Qt::CaseInsensitive)) {
                createShown = true;
                return true;
            }
            // A refusal of a name a row has already: the name fields take new names from now on.
            if (addNames.empty() && text.contains(QStringLiteral("same"), Qt::CaseInsensitive)) {
                for (const FeatureRequest::BoundField& other : fields) {
                    auto* edit = qobject_cast<QLineEdit*>(other.Control.data());
                    if (edit != nullptr && request.VarList.Item(other.Var).syntax == VkSyntax::displaystr &&
                        QString::fromStdString(request.VarList.Item(other.Var).label)
                            .contains(QStringLiteral("Name"))) {
                        addNames.emplace_back(edit);
                    }
                }
                if (!addNames.empty()) {
                    return true;
                }
            }
            // A refusal that names another edit of the row (a value the row showed that the dialog's own
            // rule refuses): the edit is given a valid value from now on.
            for (const FeatureRequest::BoundField& other : fields) {
                auto* edit = qobject_cast<QLineEdit*>(other.Control.data());
                const DrivenControl control = FieldControl(request, other);
                if (edit == nullptr || other.Var < request.VarList.IndexCount ||
                    !NamesField({message}, control) ||
                    std::any_of(addGiven.begin(), addGiven.end(),
                                [&](const auto& given) { return given.first == edit; })) {
                    continue;
                }
                const std::vector<QString> valid = ValidValues(control, 1);
                if (!valid.empty()) {
                    addGiven.emplace_back(edit, valid.front());
                    return true;
                }
            }
            // A refusal that put the focus on another edit of the row, empty or holding what the new row
            // cannot take there (a mask its mask state asks for): the edit is given a valid value from now
            // on.
            if (auto* focused = qobject_cast<QLineEdit*>(form_.focusWidget())) {
                for (const FeatureRequest::BoundField& other : fields) {
                    if (other.Control != focused || other.Var < request.VarList.IndexCount ||
                        std::any_of(addGiven.begin(), addGiven.end(),
                                    [&](const auto& given) { return given.first == focused; })) {
                        continue;
                    }
                    const std::vector<QString> valid = ValidValues(FieldControl(request, other), 1);
                    if (!valid.empty()) {
                        addGiven.emplace_back(focused, valid.front());
                        return true;
                    }
                }
            }
            // A refusal that names an unticked governing box: the box is ticked from now on.
            bool ticked = false;
            for (const FeatureRequest::BoundField& other : request.Fields()) {
                if (other.Box && !other.Box->isChecked() && !other.Caption.empty() &&
                    QString::fromStdString(message).contains(
                        QString::fromStdString(BareCaption(other.Caption)))) {
                    addTicks.emplace_back(other.Box.data());
                    ticked = true;
                }
            }
            return ticked;
        };
        const auto addSuffix = [&request] { return NewRowSuffix(request); };
        // The sequence after a reset: the row shown (its values remembered by the edits), Refresh, the
        // other fields given the row's values again, a refused value, then a valid one.
        const auto afterReset = [&](const FeatureRequest::BoundField& field) {
            const DrivenControl control = FieldControl(request, field);
            const std::optional<EditCase> refused =
                control.Kind == ControlKind::Edit ? RefusedCase(CasesOf(control)) : std::nullopt;
            if (addWriter == nullptr || !refused || unwritten_.count(field.Control.data()) > 0 ||
                !SelectRow(request, key, true)) {
                return;
            }
            form_.Refresh();
            Idle();
            enterAdd(field.Control);
            if (!OpenForInput(field.Control)) {
                return;
            }
            FeatureWrite write(form_, request, window, addWriter, addSuffix);
            const int sets = audit_.Sets;
            RunCase(write, control, *refused, "Add mode, after a reset", audit_);
            if (audit_.Sets != sets) {
                enterAdd(nullptr); // the refused value was written: the editor was emptied
            }
            std::optional<EditCase> valid = SecondValidCase(control);
            if (field.Var < request.VarList.IndexCount) {
                const std::vector<QString> fresh = FreshValues(request, field);
                valid = fresh.empty() ? std::nullopt
                                      : std::optional<EditCase>(EditCase{CaseKind::Valid, fresh.front()});
            }
            if (valid) {
                RunCase(write, control, *valid, "Add mode, after a reset", audit_);
            }
        };
        std::vector<std::pair<const FeatureRequest::BoundField*, std::vector<EditCase>>> presses;
        for (const FeatureRequest::BoundField& field : fields) {
            const bool index = field.Var < request.VarList.IndexCount;
            if (!index && driven.count(field.Var) > 0) {
                afterReset(field);
                continue;
            }
            if (!enterAdd(nullptr) || !OpenForInput(field.Control)) {
                continue;
            }
            std::vector<EditCase> cases = CasesOf(FieldControl(request, field));
            presses.emplace_back(&field, TakePresses(cases));
            Freshen(request, field, cases);
            const auto prepare = [&] { return enterAdd(nullptr); };
            if (addWriter == nullptr) {
                // The first field finds the button that writes a new row by its valid value.
                RunCases(request, field, cases, addWriters, prepare, addSuffix, window, "Add mode", addWriter,
                         mend);
                afterReset(field);
                continue;
            }
            // A valid value makes a row, and a table may take no more: the wrong values and the sequence
            // after a reset come first.
            const auto valid = std::stable_partition(cases.begin(), cases.end(), [](const EditCase& edit) {
                return edit.Kind != CaseKind::Valid;
            });
            std::vector<EditCase> last(valid, cases.end());
            cases.erase(valid, cases.end());
            RunCases(request, field, cases, addWriters, prepare, addSuffix, window, "Add mode", addWriter,
                     mend);
            afterReset(field);
            if (unwritten_.count(field.Control.data()) == 0 && enterAdd(nullptr)) {
                // The sequence after a reset made a row of its own meanwhile.
                Freshen(request, field, last);
                RunCases(request, field, last, addWriters, prepare, addSuffix, window, "Add mode", addWriter,
                         mend);
            }
        }
        // The presses otherwise than once come last, so that the rows they make change no fresh value
        // another case takes; an index field types values no row has by then.
        for (auto& [field, cases] : presses) {
            if (addWriter == nullptr || unwritten_.count(field->Control.data()) > 0 || !enterAdd(nullptr) ||
                !OpenForInput(field->Control)) {
                continue;
            }
            Freshen(request, *field, cases, true);
            RunCases(
                request, *field, cases, addWriters, [&] { return enterAdd(nullptr); }, addSuffix, window,
                "Add mode", addWriter, mend);
        }
    }

    // The values the rows of the list hold in the field's column.
    static std::set<std::string> UsedValues(FeatureRequest& request,
                                            const FeatureRequest::BoundField& field) {
        std::set<std::string> used;
        const std::vector<int>& columns = request.ColumnVariables();
        for (std::size_t column = 0; column < columns.size() && request.ListView; ++column) {
            if (columns[column] == field.Var) {
                for (int row = 0; row < request.ListView->ItemCount(); ++row) {
                    used.insert(request.ListView->ItemText(row, static_cast<int>(column)).toStdString());
                }
            }
        }
        return used;
    }

    // A new row's values of the field in its cases: no row has them. An index takes values no row has;
    // another edit (a name the dialog wants to be its row's own) a value no row holds in its column where
    // its case's value is held by one. `presses`: every case is one of a press, each a value of its own.
    // `indexes`: an index field's values are made fresh too (in a sub-dialog the other index fields take
    // fresh values from the end of the same list, FreshIndex, and its own cases keep theirs).
    static void Freshen(FeatureRequest& request, const FeatureRequest::BoundField& field,
                        std::vector<EditCase>& cases, bool presses = false, bool indexes = true) {
        if (qobject_cast<QLineEdit*>(field.Control.data()) == nullptr) {
            return;
        }
        const bool index = field.Var < request.VarList.IndexCount;
        if (index && !indexes) {
            return;
        }
        const std::set<std::string> used = UsedValues(request, field);
        const std::vector<QString> fresh = FreshValues(request, field);
        if (fresh.empty()) {
            return;
        }
        std::size_t next = 0;
        for (EditCase& edit : cases) {
            const bool valid = presses || edit.Kind == CaseKind::Valid || edit.Kind == CaseKind::EnterKey;
            if (valid && (index || used.count(edit.Text.toStdString()) > 0)) {
                edit.Text = fresh[std::min(next++, fresh.size() - 1)];
            }
        }
    }

    // Valid values of a field that no row of the list holds in its column.
    static std::vector<QString> FreshValues(FeatureRequest& request,
                                            const FeatureRequest::BoundField& field) {
        const std::set<std::string> used = UsedValues(request, field);
        std::vector<QString> fresh;
        for (const QString& candidate : ValidValues(FieldControl(request, field), 40)) {
            if (used.count(candidate.toStdString()) == 0) {
                fresh.push_back(candidate);
            }
        }
        return fresh;
    }

    // Gives the index fields (but `except`) values no row of the list has, so that a new row is new.
    void FreshIndex(FeatureRequest& request, const std::vector<FeatureRequest::BoundField>& fields,
                    const QWidget* except) {
        // Two index fields of one kind (a destination and a next hop) never take the same value.
        std::set<QString> given;
        for (const FeatureRequest::BoundField& field : fields) {
            auto* edit = qobject_cast<QLineEdit*>(field.Control.data());
            if (field.Control == except || edit == nullptr ||
                (field.Var >= request.VarList.IndexCount && !NamesItsRow(request, field))) {
                continue;
            }
            // From the end of the values: the first ones are those the driven field types.
            const std::vector<QString> values = FreshValues(request, field);
            for (auto fresh = values.rbegin(); fresh != values.rend(); ++fresh) {
                if (given.insert(*fresh).second) {
                    edit->setText(*fresh);
                    Accept(edit);
                    break;
                }
            }
        }
    }

    // A name field that holds the name of a row of the list: a new row takes one of its own, as the
    // dialogs that check a new name against the rows ask.
    static bool NamesItsRow(FeatureRequest& request, const FeatureRequest::BoundField& field) {
        const VkSNMPVar& var = request.VarList.Item(field.Var);
        const auto* edit = qobject_cast<const QLineEdit*>(field.Control.data());
        return var.syntax == VkSyntax::displaystr && QString::fromStdString(var.label).contains(u"Name") &&
               edit != nullptr && UsedValues(request, field).count(edit->text().toStdString()) > 0;
    }

    // The suffix of the new row the index fields name.
    static std::optional<std::string> NewRowSuffix(FeatureRequest& request) {
        std::vector<std::string> values(static_cast<std::size_t>(request.VarList.IndexCount));
        for (int i = 0; i < request.VarList.IndexCount; ++i) {
            const auto found = request.NewRowIndex.find(i);
            if (found != request.NewRowIndex.end()) {
                values[static_cast<std::size_t>(i)] = found->second;
            }
            for (const FeatureRequest::BoundField& field : request.Fields()) {
                if (field.Var != i || !field.Control) {
                    continue;
                }
                const std::optional<ShownValue> shown = ShownBy(FieldControl(request, field));
                if (!shown) {
                    return std::nullopt;
                }
                const std::optional<std::string> bytes =
                    WidgetBytes(QString::fromStdString(shown->Text), false);
                if (!bytes) {
                    return std::nullopt;
                }
                const VkOptionList* options = request.VarList.Item(i).options;
                values[static_cast<std::size_t>(i)] =
                    options != nullptr ? options->LabelToValue(*bytes) : *bytes;
                break;
            }
        }
        return IndexSuffix(request.VarList, values);
    }

    // Where the dialog writes the field only while the switch holds no value of its own (EmptiedFirst):
    // that value and the field's own emptied through the switch's control, as the user's deletion
    // empties them, and the dialog read again. Whether it was.
    bool EmptyWhatTheSwitchHolds(const FeatureRequest& request, const FeatureRequest::BoundField& field) {
        for (const EmptiedFirst& emptied : kEmptiedFirst) {
            if (QLatin1String(form_.metaObject()->className()) != QLatin1String(emptied.Window) ||
                !field.Control || field.Control->objectName() != QLatin1String(emptied.Edit)) {
                continue;
            }
            for (FeatureRequest* held : form_.Requests()) {
                for (const FeatureRequest::BoundField& shown : held->Fields()) {
                    if (shown.Control && shown.Control->objectName() == QLatin1String(emptied.Held) &&
                        shown.Var >= 0 && shown.Var < held->VarList.Count()) {
                        SetOnSwitch(std::string(held->VarList.Item(shown.Var).oid) + ".0", "octets", "");
                        SetOnSwitch(std::string(request.VarList.Item(field.Var).oid) + ".0", "octets", "");
                        form_.Refresh();
                        Idle();
                        return true;
                    }
                }
            }
        }
        return false;
    }

    void AuditScalars(FeatureRequest& request, const std::vector<FeatureRequest::BoundField>& fields) {
        const std::vector<QAbstractButton*> writers = Writers(request, false, false);
        if (writers.empty()) {
            NoteUndriven("", "", "no button writes the request's values");
            return;
        }
        // Typing before the first read has answered is audited where there is an edit to type into.
        audit_.TypesEarly =
            audit_.TypesEarly ||
            std::any_of(fields.begin(), fields.end(), [](const FeatureRequest::BoundField& field) {
                return field.Kind == FieldKind::Edit &&
                       qobject_cast<QLineEdit*>(field.Control.data()) != nullptr &&
                       OpenForInput(field.Control);
            });
        const std::string suffix = ScalarSuffix(request);
        const auto scalarSuffix = [suffix] { return std::optional<std::string>(suffix); };
        QAbstractButton* writer = nullptr;
        for (const FeatureRequest::BoundField& field : fields) {
            if (!OpenForInput(field.Control)) {
                continue;
            }
            RunCases(
                request, field, CasesOf(FieldControl(request, field)), writers,
                [this, &request, &field] {
                    EmptyWhatTheSwitchHolds(request, field);
                    return Idle();
                },
                scalarSuffix, &form_, "", writer);
            const DrivenControl control = FieldControl(request, field);
            if (writer == nullptr || control.Kind != ControlKind::Edit ||
                unwritten_.count(field.Control.data()) > 0) {
                continue;
            }
            if (const std::optional<EditCase> refused = RefusedCase(CasesOf(control))) {
                if (!EmptyWhatTheSwitchHolds(request, field)) {
                    form_.Refresh();
                    Idle();
                }
                FeatureWrite write(form_, request, &form_, writer, scalarSuffix);
                RunAfterReset(write, control, *refused, "", audit_);
            }
        }
    }

    void AuditSubDialog(TFeatureSubDialog& sub) {
        FeatureRequest* request = nullptr;
        for (FeatureRequest* each : form_.Requests()) {
            for (const FeatureRequest::BoundField& field : each->Fields()) {
                if (field.Control && field.Control->window() == &sub) {
                    request = each;
                }
            }
        }
        const std::string where = FromWidgetText(sub.windowTitle()).empty()
                                      ? sub.objectName().toStdString()
                                      : FromWidgetText(sub.windowTitle());
        if (request == nullptr || request->VarList.Count() == 0) {
            return;
        }
        const std::vector<FeatureRequest::BoundField> fields = Fields(*request, &sub, where);
        if (fields.empty()) {
            return;
        }
        const bool hasRows = request->ListView && request->ListView->ItemCount() > 0;
        std::optional<std::vector<std::string>> key;
        if (hasRows) {
            key = RowIndexValues(*request, 0);
        }
        std::optional<Snapshot> rowShown;
        // Editing: the selected row's fields, written by the sub-dialog's Set.
        std::set<int> driven;
        if (key) {
            const std::optional<std::string> suffix = IndexSuffix(request->VarList, *key);
            for (const FeatureRequest::BoundField& field : fields) {
                RunInSubDialog(
                    sub, *request, field, CasesOf(FieldControl(*request, field)), false,
                    [&] {
                        if (!rowShown) {
                            rowShown.emplace(&sub);
                        }
                        if (OpenForInput(field.Control)) {
                            driven.insert(field.Var);
                        }
                    },
                    [suffix] { return suffix; }, where, [&] { return SelectRow(*request, *key); });
            }
        }
        if (!rowShown) {
            NoteUndriven(where, "",
                         hasRows ? "no row opened the dialog for editing"
                                 : "the table has no row to start a new one from");
            return;
        }
        // Adding: the row's values again, each index field driven; a valid value makes a row, so the
        // wrong ones come first.
        // The presses otherwise than once come after the other fields' cases, as in Add mode.
        std::vector<std::pair<const FeatureRequest::BoundField*, std::vector<EditCase>>> presses;
        const auto add = [&](const FeatureRequest::BoundField& field, const std::vector<EditCase>& cases) {
            RunInSubDialog(
                sub, *request, field, cases, true,
                [&] {
                    rowShown->Restore({field.Control}, [this](QLineEdit* edit) { Accept(edit); });
                    FreshIndex(*request, fields, field.Control);
                    for (const auto& [edit, given] : subGiven_) {
                        // Not one a row made before took: the list may not show that row yet.
                        std::vector<QString> fresh = FreshValues(*request, given);
                        std::erase_if(fresh,
                                      [this](const QString& value) { return subTaken_.count(value) > 0; });
                        if (edit && edit != field.Control && !fresh.empty()) {
                            edit->setText(fresh.front());
                            subTaken_.insert(fresh.front());
                            Accept(edit);
                        }
                    }
                    // A new row is made with the status that creates it, as the user picks it.
                    const int status = request->Rows().Status;
                    if (status >= 0 && field.Var != status && request->Control(status) != nullptr &&
                        request->Control(status)->window() == &sub) {
                        request->SelectOption(status, request->Rows().Values.Create);
                    }
                },
                [request] { return NewRowSuffix(*request); }, where + " (adding)", [] { return true; });
        };
        for (const FeatureRequest::BoundField& field : fields) {
            if (field.Var >= request->VarList.IndexCount && driven.count(field.Var) > 0) {
                continue;
            }
            std::vector<EditCase> cases = CasesOf(FieldControl(*request, field));
            presses.emplace_back(&field, TakePresses(cases));
            Freshen(*request, field, cases, false, false);
            std::stable_partition(cases.begin(), cases.end(),
                                  [](const EditCase& e) { return e.Kind != CaseKind::Valid; });
            add(field, cases);
        }
        for (auto& [field, cases] : presses) {
            Freshen(*request, *field, cases, true, false);
            add(*field, cases);
        }
    }

    // Runs a field's cases in the sub-dialog, opened for adding or editing as often as its writes close
    // it: `before` opens the way to it (selects the row), `prepare` runs as it opens.
    void RunInSubDialog(TFeatureSubDialog& sub, FeatureRequest& request,
                        const FeatureRequest::BoundField& field, const std::vector<EditCase>& cases,
                        bool adding, const std::function<void()>& prepare,
                        const std::function<std::optional<std::string>()>& suffix, const std::string& where,
                        const std::function<bool()>& before) {
        QPointer<TFeatureForm> host(&form_);
        const DrivenControl control = FieldControl(request, field);
        std::size_t next = 0;
        while (next < cases.size() && host && before()) {
            bool ran = false;
            ModalWatch watch(
                [&](QDialog* dialog) {
                    JudgeTabOrder(dialog, where, audit_);
                    prepare();
                    if (!OpenForInput(field.Control)) {
                        next = cases.size();
                        return;
                    }
                    if (counted_.insert(field.Control.data()).second) {
                        ++audit_.Controls;
                    }
                    FeatureWrite write(form_, request, &sub, sub.SetButton, suffix);
                    for (bool first = true; next < cases.size() && write.Open(); first = false) {
                        if (adding && !first) {
                            // A new row made while the dialog stays open: the next starts afresh.
                            prepare();
                        }
                        CaseRun run = RunCase(write, control, cases[next], where, audit_);
                        if (run == CaseRun::NotWritten && adding &&
                            GiveFreshNamed(request, sub, field, audit_.NotDriven.back().Why)) {
                            // The dialog wants another field of the new row to differ from the rows':
                            // once more with a value no row holds there.
                            audit_.NotDriven.pop_back();
                            run = RunCase(write, control, cases[next], where, audit_);
                        }
                        if (run != CaseRun::Judged) {
                            next = cases.size();
                            break;
                        }
                        ran = true;
                        ++next;
                    }
                },
                [&sub](QDialog* dialog) { return dialog == &sub; });
            sub.Open(adding);
            Idle();
            if (!ran) {
                break;
            }
        }
    }

    // Where a refusal in the sub-dialog names another of its edits than the driven one, that edit is given
    // a value no row of the list holds in its column, in this and every later new row; whether it was.
    bool GiveFreshNamed(FeatureRequest& request, const TFeatureSubDialog& sub,
                        const FeatureRequest::BoundField& driven, const std::string& message) {
        for (const FeatureRequest::BoundField& other : request.Fields()) {
            auto* edit = qobject_cast<QLineEdit*>(other.Control.data());
            if (edit == nullptr || other.Control == driven.Control || other.Control->window() != &sub ||
                other.Var < 0 || other.Var >= request.VarList.Count() ||
                !NamesField({message}, FieldControl(request, other)) ||
                std::any_of(subGiven_.begin(), subGiven_.end(),
                            [edit](const auto& given) { return given.first == edit; })) {
                continue;
            }
            const std::vector<QString> fresh = FreshValues(request, other);
            if (fresh.empty()) {
                continue;
            }
            subGiven_.emplace_back(edit, other);
            subTaken_.insert(fresh.front());
            edit->setText(fresh.front());
            Accept(edit);
            return true;
        }
        return false;
    }

    TFeatureForm& form_;
    DialogWriteAudit& audit_;
    // The edits of a sub-dialog given a value of their own in every new row (GiveFreshNamed), with their
    // fields.
    std::vector<std::pair<QPointer<QLineEdit>, FeatureRequest::BoundField>> subGiven_;
    // The values given to them so far.
    std::set<QString> subTaken_;
    // The new rows begun in Add mode so far.
    int newRows_ = 0;
    // The names given to new rows so far.
    int newNames_ = 0;
    // The controls whose valid value no write took: no sequence after a reset for them.
    std::set<const QWidget*> unwritten_;
    // The controls counted as driven.
    std::set<const QWidget*> counted_;
};

} // namespace

void AuditFeatureDialog(QDialog* dialog, DialogWriteAudit& audit) {
    auto* form = qobject_cast<TFeatureForm*>(dialog);
    if (form == nullptr) {
        audit.NotDriven.push_back({"", dialog->objectName().toStdString(), "a dialog not built on the kit"});
        return;
    }
    FeatureAuditor(*form, audit).Audit();
}

void TypeEarlyInFeatureDialog(QDialog* dialog, bool press, SlowAnswers& slow, DialogWriteAudit& audit) {
    if (auto* form = qobject_cast<TFeatureForm*>(dialog)) {
        FeatureAuditor(*form, audit).TypeEarly(press, slow);
    }
}
