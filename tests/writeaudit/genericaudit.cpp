#include "tests/writeaudit/genericaudit.h"

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/listviewpanel.h"
#include "framework/msgpanel.h"
#include "framework/snmplistviewpanel.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vkrowindex.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/modalwatch.h"
#include "tests/common/statushistory.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <algorithm>
#include <exception>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>

namespace {

constexpr int kListReadMs = 30000;
// The names an entry of the audit's own in an agent table tries, at most.
constexpr int kOwnNames = 20;
// The Add and Edit dialogs a list's cases may open, at most: a write closes the dialog, which opens
// again for the cases left.
constexpr int kMaxRowDialogs = 200;

// Whether a read of the variables asks for none: every one is not accessible.
bool ReadsNothing(const VkSNMPVarList& vars) {
    for (int i = 0; i < vars.Count(); ++i) {
        if (vars.IsReadable(i)) {
            return false;
        }
    }
    return true;
}

bool IsIndexRow(const VkSNMPVarList& vars, int i) {
    return IsWalkKind(vars.Kind) && i < vars.IndexCount;
}

// An editor row the user can write now: a writable variable shown in an edit open to typing or an
// enabled combo box.
bool Writable(const TEditsPanel& editor, int i, const QWidget* window) {
    const _sSetComponentsProperties& row = editor.Rows[static_cast<std::size_t>(i)];
    if (row.control == nullptr || !editor.Request->VarList.IsWritable(i) ||
        !row.control->isVisibleTo(window) || !row.control->isEnabled()) {
        return false;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(row.control)) {
        return !edit->isReadOnly();
    }
    return qobject_cast<const QComboBox*>(row.control) != nullptr;
}

DrivenControl RowControl(const TEditsPanel& editor, int i) {
    const _sSetComponentsProperties& row = editor.Rows[static_cast<std::size_t>(i)];
    DrivenControl control;
    control.Caption =
        row.label != nullptr ? FromWidgetText(row.label->text()) : editor.Request->VarList.Item(i).label;
    control.Name = BareCaption(control.Caption);
    control.Control = row.control;
    control.Box = row.box;
    control.Request = editor.Request;
    control.Var = i;
    control.Kind = qobject_cast<QComboBox*>(row.control) != nullptr ? ControlKind::Combo : ControlKind::Edit;
    return control;
}

// The editor's rows, or a list's Add or Edit dialog, written by "Set Checked".
class EditorForm : public WriteForm {
public:
    // `startRead` starts a read of the request while the form is open; none where none can run then.
    EditorForm(TEditsPanel& editor, TCtrlBtnPanel& buttons, QWidget* window, TMsgPanel* messages,
               std::function<std::optional<std::string>()> suffix, std::function<void()> startRead = {})
        : editor_(editor), buttons_(buttons), window_(window), messages_(messages),
          suffix_(std::move(suffix)), startRead_(std::move(startRead)) {}

    bool Open() const override { return !window_.isNull() && window_->isVisible(); }
    void Take(const DrivenControl& control) override {
        if (!buttons_.ClearChecksButton->isHidden()) {
            buttons_.ClearChecksButton->RunClick();
        }
        QAbstractButton* box = control.Box;
        if (box != nullptr && box->isVisibleTo(window_) && box->isEnabled() && !box->isChecked()) {
            box->click();
        }
    }
    QAbstractButton* WriteButton() const override { return buttons_.SetCheckedButton; }
    bool Busy() const override { return editor_.Request->Busy != 0; }
    std::string Status() const override {
        return messages_ != nullptr ? FromWidgetText(messages_->MsgBar->currentMessage()) : std::string();
    }
    void ClearStatus() override {
        if (messages_ != nullptr) {
            messages_->MsgBar->clearMessage();
        }
    }
    std::optional<std::string> Suffix() const override { return suffix_(); }
    std::vector<DrivenControl> Bound() const override {
        std::vector<DrivenControl> bound;
        for (int i = 0; i < editor_.RowCount(); ++i) {
            if (editor_.Rows[static_cast<std::size_t>(i)].control != nullptr) {
                bound.push_back(RowControl(editor_, i));
            }
        }
        return bound;
    }
    VkSNMPRequest2Edits* Request() const override { return editor_.Request; }
    bool KeepsControlsAfterWrite() const override { return true; }
    bool CanRead() const override { return static_cast<bool>(startRead_); }
    void StartRead() override { startRead_(); }
    QWidget* StatusWidget() const override { return messages_ != nullptr ? messages_->MsgBar : nullptr; }

private:
    TEditsPanel& editor_;
    TCtrlBtnPanel& buttons_;
    QPointer<QWidget> window_;
    TMsgPanel* messages_;
    std::function<std::optional<std::string>()> suffix_;
    std::function<void()> startRead_;
};

// The objects the audit never writes, with why; null for the others.
const char* UndrivableReason(const VkSNMPVar& var) {
    return UndrivableObject(var.oid);
}

// The agent's own user and view tables, written through their Add and Edit dialogs on an entry of the
// audit's own and judged by reading the entry back (their SETs never reach the switch's log). By the
// table's first column: what a new entry is given beside its index (a value, by the row's variable), and
// the column an Edit changes, with its new value (empty: a combo box's next item). The index of a new
// entry is the first row's with its first name (a text index) the audit's own, so that no entry the
// audit's own community or users rely on is touched. The index columns cannot be read; the entry's
// status (active) tells that the entry the index names was made.
struct AgentTableWrites {
    const char* FirstOid;
    std::vector<std::pair<int, const char*>> Given;
    int Edited;
    const char* EditedText;
};
const AgentTableWrites kAgentTables[] = {
    // View MIB tree family: a subtree of a view of the audit's own; its type changed.
    {"1.3.6.1.6.3.16.1.5.2.1.1", {}, 3, ""},
    // Security to group: the group name is part of the entry's creation.
    {"1.3.6.1.6.3.16.1.2.1.1", {{2, "wagroup"}}, 2, "wagroup2"},
    // Access: a group of the audit's own; its read view changed.
    {"1.3.6.1.6.3.16.1.2.1.3", {}, 5, "waview"},
    // Users: a user of the audit's own, cloned from the first user (the clone is given first); its public
    // text changed. "<clone>" stands for the first user's security name instance.
    {"1.3.6.1.6.3.15.1.2.2.1.1", {{3, "<clone>"}}, 10, "wapublic"},
};

const AgentTableWrites* AgentTableOf(const VkSNMPRequest2Edits& request) {
    if (request.VarList.Count() == 0) {
        return nullptr;
    }
    for (const AgentTableWrites& table : kAgentTables) {
        if (std::string(request.VarList.Item(0).oid) == table.FirstOid) {
            return &table;
        }
    }
    return nullptr;
}

// A control's cases, worked through over as many openings of its form as its writes need.
struct PendingControl {
    int Row = -1;
    std::vector<EditCase> Cases;
    std::size_t Next = 0;
    bool Counted = false;
    // Whether the sequence after a reset applies: not to a control whose valid value was not written.
    bool Refusable = true;
};

// Runs the pending cases of one control on the open form until they are done or the form closes; whether
// any ran. The next control's cases start in a form opened afresh for them: the last case of this one may
// leave the form open with the other rows as it made them.
bool RunPending(WriteForm& form, const TEditsPanel& editor, std::vector<PendingControl>& pending,
                const std::string& where, DialogWriteAudit& audit) {
    bool ran = false;
    for (PendingControl& control : pending) {
        if (control.Next >= control.Cases.size()) {
            continue;
        }
        if (ran) {
            break;
        }
        const DrivenControl driven = RowControl(editor, control.Row);
        if (!control.Counted) {
            control.Counted = true;
            ++audit.Controls;
        }
        while (control.Next < control.Cases.size() && form.Open()) {
            const CaseRun run = RunCase(form, driven, control.Cases[control.Next], where, audit);
            if (run == CaseRun::NotRun) {
                audit.NotDriven.push_back({where, driven.Name, "the control did not take the value"});
            }
            if (run != CaseRun::Judged) {
                control.Next = control.Cases.size();
                control.Refusable = false;
                break;
            }
            ran = true;
            ++control.Next;
        }
        if (!form.Open()) {
            break;
        }
    }
    return ran;
}

bool AllDone(const std::vector<PendingControl>& pending) {
    return std::all_of(pending.begin(), pending.end(),
                       [](const PendingControl& control) { return control.Next >= control.Cases.size(); });
}

class ListAuditor {
public:
    ListAuditor(TConfigForm* form, TSNMPListViewPanel& list, std::string where, DialogWriteAudit& audit)
        : form_(form), list_(list), request_(*list.Request), where_(std::move(where)), audit_(audit) {}

    void Audit() {
        if (const AgentTableWrites* agent = AgentTableOf(request_)) {
            AuditAgentTable(*agent);
            return;
        }
        const TCtrlBtnPanel& buttons = *list_.Buttons;
        const bool editReachable = !buttons.EditButton->isHidden() || static_cast<bool>(list_.OnListDblClick);
        const bool addOffered = !buttons.AddButton->isHidden();
        bool editDriven = false;
        if (editReachable && list_.List->ItemCount() > 0) {
            editDriven = AuditEdit();
        } else if (!editReachable && !addOffered) {
            return; // a read-only table
        } else if (list_.List->ItemCount() == 0 && !addOffered) {
            audit_.NotDriven.push_back({where_, "Edit dialog",
                                        ReadsNothing(list_.Request->VarList)
                                            ? "the table has no row to edit: none of its variables can be "
                                              "read, so the list never shows one, whatever the switch holds"
                                            : "the table has no row to edit"});
        }
        if (addOffered && form_) {
            AuditAdd(!editDriven);
        }
    }

private:
    std::string Place(const char* dialog) const { return where_.empty() ? dialog : where_ + ", " + dialog; }

    bool Select(const std::vector<std::string>& key) {
        WaitUntil([&] { return request_.Busy == 0; }, kListReadMs);
        const int row = FindRow(request_, key);
        if (row < 0) {
            return false;
        }
        list_.List->ListView->SelectRow(row);
        list_.ListClick();
        return list_.List->SelectedRow() == row;
    }

    void ClickBeside() {
        list_.List->ListView->SelectRow(-1);
        list_.ListClick();
    }

    // Opens the dialog by `open` (Edit or Add) and runs `inside` on it; false when no dialog came.
    bool WithRowDialog(const std::function<void()>& open, const std::function<void(QDialog*)>& inside) {
        if (!form_) {
            return false;
        }
        QPointer<TConfigForm> host(form_);
        ModalWatch watch(
            [&](QDialog* dialog) {
                JudgeTabOrder(dialog, where_ + " " + dialog->objectName().toStdString(), audit_);
                inside(dialog);
            },
            [host](QDialog* dialog) { return dialog != host.data(); });
        open();
        WaitUntil([&] { return !host || request_.Busy == 0; }, kListReadMs);
        return watch.Shown();
    }

    // The form of the Add or Edit dialog. Beside an Add dialog the list's walk may run (the user opened it
    // while the list was read): its read is the list's Refresh. An Edit dialog opens once the walk ended.
    std::unique_ptr<EditorForm> FormOf(QDialog* dialog, std::function<std::optional<std::string>()> suffix,
                                       bool adding = false) {
        auto* panel = dialog->findChild<TSNMPPanel*>();
        if (panel == nullptr) {
            return nullptr;
        }
        std::function<void()> startRead;
        if (adding) {
            startRead = [this] { list_.RefreshClick(list_.Buttons->RefreshButton); };
        }
        return std::make_unique<EditorForm>(*list_.Editor, *panel->Buttons, dialog, list_.MsgPanel,
                                            std::move(suffix), std::move(startRead));
    }

    bool AuditEdit() {
        const std::vector<std::string> key = RowIndexValues(request_, 0);
        const std::optional<std::string> suffix = IndexSuffix(request_.VarList, key);
        const std::string where = Place("Edit dialog");
        std::vector<PendingControl> pending;
        bool listed = false;
        for (int opened = 0; opened < kMaxRowDialogs; ++opened) {
            if (!Select(key)) {
                audit_.NotDriven.push_back({where, "", "the row edited before was not found again"});
                return listed;
            }
            bool ran = false;
            const bool shown = WithRowDialog([&] { list_.EditClick(list_.Buttons->EditButton); },
                                             [&](QDialog* dialog) {
                                                 std::unique_ptr<EditorForm> form =
                                                     FormOf(dialog, [suffix] { return suffix; });
                                                 if (!form) {
                                                     return;
                                                 }
                                                 if (!listed) {
                                                     listed = true;
                                                     pending = Controls(*dialog, false, where);
                                                 }
                                                 ran =
                                                     RunPending(*form, *list_.Editor, pending, where, audit_);
                                             });
            if (!shown) {
                audit_.NotDriven.push_back({where, "", "no Edit dialog opened"});
                return listed;
            }
            if (AllDone(pending) || !ran) {
                break;
            }
        }
        if (listed && list_.Buttons->AddButton->isHidden()) {
            // No Add dialog to reset into: the sequence runs in the Edit dialog after the list was read
            // again.
            for (const PendingControl& control : pending) {
                if (control.Refusable) {
                    AfterResetInEdit(key, suffix, control.Row, where);
                }
            }
        }
        return listed;
    }

    void AfterResetInEdit(const std::vector<std::string>& key, const std::optional<std::string>& suffix,
                          int row, const std::string& where) {
        const DrivenControl driven = RowControl(*list_.Editor, row);
        const std::optional<EditCase> refused = RefusedCase(CasesOf(driven));
        if (!refused || !Select(key)) {
            return;
        }
        list_.RefreshClick(list_.Buttons->RefreshButton);
        if (!Select(key)) {
            return;
        }
        WithRowDialog([&] { list_.EditClick(list_.Buttons->EditButton); },
                      [&](QDialog* dialog) {
                          if (std::unique_ptr<EditorForm> form =
                                  FormOf(dialog, [suffix] { return suffix; })) {
                              RunAfterReset(*form, RowControl(*list_.Editor, row), *refused, where, audit_);
                          }
                      });
    }

    // The rows of the open Add or Edit dialog that the audit drives, with their cases.
    std::vector<PendingControl> Controls(const QDialog& dialog, bool adding, const std::string& where) {
        std::vector<PendingControl> pending;
        const TEditsPanel& editor = *list_.Editor;
        for (int i = 0; i < editor.RowCount(); ++i) {
            if (!Writable(editor, i, &dialog) || i == list_.List->AddStatusIndex ||
                i == list_.List->DeleteStatusIndex) {
                continue;
            }
            if (IsIndexRow(request_.VarList, i) != adding && !(adding && columnsInAdd_)) {
                continue;
            }
            const DrivenControl driven = RowControl(editor, i);
            if (const char* why = UndrivableReason(request_.VarList.Item(i))) {
                audit_.NotDriven.push_back({where, driven.Name, why});
                continue;
            }
            std::vector<EditCase> cases = CasesOf(driven);
            if (adding) {
                // A valid value closes the Add dialog: the wrong ones come first.
                std::stable_partition(cases.begin(), cases.end(),
                                      [](const EditCase& edit) { return edit.Kind != CaseKind::Valid; });
            }
            pending.push_back({i, std::move(cases)});
        }
        return pending;
    }

    // What a user gives the other rows of an Add dialog before the driven control: a valid value of every
    // index row, and of every column left empty (a column the dialog writes without its box, where it is
    // the only one, must not stay empty). Each edit is left as a user leaves it: its text accepted.
    void FillRows(int except, const QWidget* dialog) {
        const TEditsPanel& editor = *list_.Editor;
        for (int i = 0; i < editor.RowCount(); ++i) {
            if (i == except || i == list_.List->AddStatusIndex || i == list_.List->DeleteStatusIndex) {
                continue;
            }
            const DrivenControl driven = RowControl(editor, i);
            auto* line = qobject_cast<QLineEdit*>(driven.Control.data());
            auto* combo = qobject_cast<QComboBox*>(driven.Control.data());
            const bool empty = (line != nullptr && line->text().isEmpty()) ||
                               (combo != nullptr && combo->currentIndex() < 0);
            if (!IsIndexRow(request_.VarList, i) && !(empty && Writable(editor, i, dialog))) {
                continue;
            }
            for (const EditCase& edit : CasesOf(driven)) {
                if (edit.Kind != CaseKind::Valid) {
                    continue;
                }
                if (line != nullptr) {
                    line->setText(edit.Text);
                    request_.InputRules->RememberText(line);
                } else if (combo != nullptr) {
                    combo->setCurrentIndex(combo->findText(edit.Text));
                }
                break;
            }
        }
    }

    std::optional<std::string> AddSuffix() {
        const TEditsPanel& editor = *list_.Editor;
        std::vector<std::string> values;
        for (int i = 0; i < request_.VarList.IndexCount && i < editor.RowCount(); ++i) {
            const DrivenControl driven = RowControl(editor, i);
            QString text;
            bool shiftJis = false;
            if (auto* line = qobject_cast<QLineEdit*>(driven.Control.data())) {
                text = line->text();
                shiftJis = UsesShiftJisCharSet(line);
            } else if (auto* combo = qobject_cast<QComboBox*>(driven.Control.data())) {
                text = combo->currentText();
            }
            const std::optional<std::string> bytes = WidgetBytes(text, shiftJis);
            if (!bytes) {
                return std::nullopt;
            }
            const VkOptionList* options = request_.VarList.Item(i).options;
            values.push_back(options != nullptr ? options->LabelToValue(*bytes) : *bytes);
        }
        return IndexSuffix(request_.VarList, values);
    }

    void AuditAdd(bool columns) {
        columnsInAdd_ = columns;
        const std::string where = Place("Add dialog");
        std::vector<PendingControl> pending;
        bool listed = false;
        for (int opened = 0; opened < kMaxRowDialogs; ++opened) {
            ClickBeside();
            bool ran = false;
            const bool shown = WithRowDialog([&] { list_.AddClick(list_.Buttons->AddButton); },
                                             [&](QDialog* dialog) {
                                                 std::unique_ptr<EditorForm> form = FormOf(
                                                     dialog, [this] { return AddSuffix(); }, true);
                                                 if (!form) {
                                                     return;
                                                 }
                                                 if (!listed) {
                                                     listed = true;
                                                     pending = Controls(*dialog, true, where);
                                                 }
                                                 for (PendingControl& control : pending) {
                                                     if (control.Next < control.Cases.size()) {
                                                         FillRows(control.Row, dialog);
                                                         break;
                                                     }
                                                 }
                                                 ran =
                                                     RunPending(*form, *list_.Editor, pending, where, audit_);
                                             });
            if (!shown) {
                audit_.NotDriven.push_back({where, "", "no Add dialog opened"});
                return;
            }
            if (AllDone(pending) || !ran) {
                break;
            }
        }
        // The sequence after a reset: a row shown (its values remembered by the edits), a click beside the
        // rows, then the Add dialog with a refused value and a valid one.
        for (const PendingControl& control : pending) {
            const DrivenControl driven = RowControl(*list_.Editor, control.Row);
            const std::optional<EditCase> refused = RefusedCase(control.Cases);
            if (!refused || !control.Refusable) {
                continue;
            }
            if (list_.List->ItemCount() > 0) {
                Select(RowIndexValues(request_, 0));
            }
            ClickBeside();
            WithRowDialog([&] { list_.AddClick(list_.Buttons->AddButton); },
                          [&](QDialog* dialog) {
                              if (std::unique_ptr<EditorForm> form = FormOf(
                                      dialog, [this] { return AddSuffix(); }, true)) {
                                  FillRows(control.Row, dialog);
                                  RunAfterReset(*form, RowControl(*list_.Editor, control.Row), *refused,
                                                where, audit_);
                              }
                          });
        }
    }

    // Sets the row's control to the text (an edit's text, a combo box's item; empty: the combo box's next
    // item) and ticks its box, as a user does.
    bool GiveRow(int row, const QString& text, EditorForm& form) {
        const DrivenControl control = RowControl(*list_.Editor, row);
        form.Take(control);
        if (auto* line = qobject_cast<QLineEdit*>(control.Control.data())) {
            line->setText(text);
            request_.InputRules->RememberText(line);
        } else if (auto* combo = qobject_cast<QComboBox*>(control.Control.data())) {
            const int index = text.isEmpty() ? (combo->currentIndex() + 1) % std::max(combo->count(), 1)
                                             : combo->findText(text);
            if (index < 0) {
                return false;
            }
            combo->setCurrentIndex(index);
        } else {
            return false;
        }
        if (QAbstractButton* box = control.Box; box != nullptr && box->isEnabled() && !box->isChecked()) {
            box->click();
        }
        return true;
    }

    // The shown values of the ticked rows of the open dialog (and the index rows), as a write sends them.
    std::vector<std::pair<DrivenControl, ShownValue>> ShownRows(const std::vector<int>& rows) {
        std::vector<std::pair<DrivenControl, ShownValue>> shown;
        for (int row : rows) {
            const DrivenControl control = RowControl(*list_.Editor, row);
            if (std::optional<ShownValue> value = ShownBy(control)) {
                shown.emplace_back(control, std::move(*value));
            }
        }
        return shown;
    }

    // One press of the dialog's write button, judged by what the switch holds afterwards at the entry.
    void PressAndReadBack(EditorForm& form, const std::vector<int>& rows, const std::string& suffix,
                          const std::string& where, const std::string& caseName) {
        const std::vector<std::pair<DrivenControl, ShownValue>> shown = ShownRows(rows);
        const Pressed pressed = PressWrite(form);
        ++audit_.Cases;
        std::string said;
        for (const std::string& message : pressed.Messages) {
            said += (said.empty() ? "" : " | ") + message;
        }
        for (const std::string& fault : StatusLineFaults(pressed.StatusLines)) {
            audit_.Findings.push_back({where, "", caseName, "", fault});
        }
        for (const std::string& mismatch : ReadBackMismatches(shown, suffix)) {
            audit_.Findings.push_back(
                {where, "", caseName, "", mismatch + (said.empty() ? "" : "; the dialog said: " + said)});
        }
    }

    // The row of the list whose index names the entry, or -1.
    int RowOfSuffix(const std::string& suffix) {
        for (int row = 0; row < list_.List->ListView->ItemCount(); ++row) {
            if (IndexSuffix(request_.VarList, RowIndexValues(request_, row)) == suffix) {
                return row;
            }
        }
        return -1;
    }

    void AuditAgentTable(const AgentTableWrites& table) {
        const VkSNMPVarList& vars = request_.VarList;
        if (list_.List->ItemCount() == 0 || list_.Buttons->AddButton->isHidden()) {
            audit_.NotDriven.push_back({where_, "", "no entry to make an entry of the audit's own from"});
            return;
        }
        // The new entry's index: the first row's, its first text index the audit's own name.
        std::vector<std::string> index = RowIndexValues(request_, 0);
        const std::optional<std::string> firstSuffix = IndexSuffix(vars, index);
        // An empty text index (a context prefix) is one the kit takes for no name: the audit's own too. The
        // name is one no entry has.
        std::optional<std::string> suffix;
        for (int own = 1; own < kOwnNames && (!suffix || RowOfSuffix(*suffix) >= 0); ++own) {
            bool named = false;
            for (int i = 0; i < vars.IndexCount; ++i) {
                std::string& part = index[static_cast<std::size_t>(i)];
                if (vars.Item(i).syntax == VkSyntax::displaystr && (!named || part.empty() || part == "wa")) {
                    part = named ? "wa" : "waudit" + std::to_string(own);
                    named = true;
                }
            }
            suffix = IndexSuffix(vars, index);
        }
        if (!suffix || !firstSuffix || RowOfSuffix(*suffix) >= 0) {
            audit_.NotDriven.push_back({where_, "", "no index of an entry of the audit's own"});
            return;
        }
        const std::string addWhere = Place("Add dialog");
        std::vector<int> rows;
        ClickBeside();
        const bool added = WithRowDialog(
            [&] { list_.AddClick(list_.Buttons->AddButton); },
            [&](QDialog* dialog) {
                std::unique_ptr<EditorForm> form = FormOf(
                    dialog, [suffix] { return suffix; }, true);
                if (!form) {
                    return;
                }
                for (int i = 0; i < vars.IndexCount; ++i) {
                    const DrivenControl control = RowControl(*list_.Editor, i);
                    if (auto* line = qobject_cast<QLineEdit*>(control.Control.data())) {
                        line->setText(QString::fromStdString(index[static_cast<std::size_t>(i)]));
                        request_.InputRules->RememberText(line);
                    } else if (auto* combo = qobject_cast<QComboBox*>(control.Control.data())) {
                        combo->setCurrentIndex(
                            combo->findText(QString::fromStdString(index[static_cast<std::size_t>(i)])));
                    }
                }
                for (const auto& [var, text] : table.Given) {
                    const std::string value = std::string(text) == "<clone>"
                                                  ? std::string(vars.Item(2).oid) + "." + *firstSuffix
                                                  : std::string(text);
                    // A clone-from column reads as 0.0 whatever was written: the entry's status tells it.
                    if (GiveRow(var, QString::fromStdString(value), *form) &&
                        std::string(text) != "<clone>") {
                        rows.push_back(var);
                    }
                }
                ++audit_.Controls;
                PressAndReadBack(*form, rows, *suffix, addWhere, "a new entry of the audit's own");
                const int status = list_.List->AddStatusIndex;
                if (status >= 0) {
                    const std::optional<SimVarbind> held =
                        ReadFromSwitch(std::string(vars.Item(status).oid) + "." + *suffix);
                    if (!held || held->value != "1") {
                        audit_.Findings.push_back({addWhere, "", "a new entry of the audit's own", "",
                                                   "the entry is not active on the switch: its status is " +
                                                       (held ? held->value : std::string("missing"))});
                    }
                }
            });
        if (!added) {
            audit_.NotDriven.push_back({addWhere, "", "no Add dialog opened"});
            return;
        }
        // The entry's column changed through the Edit dialog.
        list_.RefreshClick(list_.Buttons->RefreshButton);
        WaitUntil([&] { return request_.Busy == 0; }, kListReadMs);
        const int row = RowOfSuffix(*suffix);
        const std::string editWhere = Place("Edit dialog");
        if (row < 0 || !Select(RowIndexValues(request_, row))) {
            audit_.NotDriven.push_back({editWhere, "", "the entry of the audit's own is not listed"});
            return;
        }
        const bool edited = WithRowDialog(
            [&] { list_.EditClick(list_.Buttons->EditButton); },
            [&](QDialog* dialog) {
                std::unique_ptr<EditorForm> form = FormOf(dialog, [suffix] { return suffix; });
                if (!form || !GiveRow(table.Edited, QString::fromLatin1(table.EditedText), *form)) {
                    audit_.NotDriven.push_back({editWhere, RowControl(*list_.Editor, table.Edited).Name,
                                                "the control did not take the value"});
                    return;
                }
                ++audit_.Controls;
                PressAndReadBack(*form, {table.Edited}, *suffix, editWhere,
                                 "a column of the audit's own entry");
            });
        if (!edited) {
            audit_.NotDriven.push_back({editWhere, "", "no Edit dialog opened"});
        }
    }

    QPointer<TConfigForm> form_;
    TSNMPListViewPanel& list_;
    VkSNMPRequest2Edits& request_;
    std::string where_;
    DialogWriteAudit& audit_;
    bool columnsInAdd_ = false;
};

// Scalars, also scalars walked as one row (a list without index columns), are written at their instance
// 0; a list of given instances names them in its OIDs.
bool ShowsScalars(const VkSNMPRequest2Edits& request) {
    return request.VarList.Kind == SVT_SV ||
           (IsWalkKind(request.VarList.Kind) && request.VarList.IndexCount == 0);
}

// The editor written by "Set Checked"; its read is the one its Refresh button starts, clicked as the user
// clicks it where it shows.
EditorForm EditorWrite(TSNMPEditorPanel& panel, TConfigForm* form) {
    const std::string suffix = ShowsScalars(*panel.Request) ? "0" : "";
    return EditorForm(
        *panel.Editor, *panel.Buttons, form, panel.MsgPanel,
        [suffix] { return std::optional<std::string>(suffix); },
        [&panel] {
            BitmapButton* refresh = panel.Buttons->RefreshButton;
            if (refresh->isVisible() && refresh->isEnabled()) {
                Click(refresh);
            } else {
                panel.RefreshClick(refresh);
            }
        });
}

// The edits of the editor that the user may type into: those a write of it carries.
std::vector<DrivenControl> EditorEdits(const TEditsPanel& editor, const QWidget* window) {
    std::vector<DrivenControl> edits;
    for (int i = 0; i < editor.RowCount(); ++i) {
        if (Writable(editor, i, window) && !IsIndexRow(editor.Request->VarList, i) &&
            UndrivableReason(editor.Request->VarList.Item(i)) == nullptr &&
            qobject_cast<QLineEdit*>(editor.Rows[static_cast<std::size_t>(i)].control) != nullptr) {
            edits.push_back(RowControl(editor, i));
        }
    }
    return edits;
}

void AuditEditor(TSNMPEditorPanel& panel, TConfigForm* form, const std::string& where,
                 DialogWriteAudit& audit) {
    TEditsPanel& editor = *panel.Editor;
    VkSNMPRequest2Edits& request = *panel.Request;
    EditorForm write = EditorWrite(panel, form);
    audit.TypesEarly = audit.TypesEarly || (ShowsScalars(request) && !EditorEdits(editor, form).empty());
    for (int i = 0; i < editor.RowCount(); ++i) {
        if (!Writable(editor, i, form) || IsIndexRow(request.VarList, i)) {
            continue;
        }
        const DrivenControl driven = RowControl(editor, i);
        if (const char* why = UndrivableReason(request.VarList.Item(i))) {
            audit.NotDriven.push_back({where, driven.Name, why});
            continue;
        }
        ++audit.Controls;
        const std::vector<EditCase> cases = CasesOf(driven);
        bool written = true;
        for (const EditCase& edit : cases) {
            const CaseRun run = RunCase(write, driven, edit, where, audit);
            if (run == CaseRun::NotRun) {
                audit.NotDriven.push_back({where, driven.Name, "the control did not take the value"});
            }
            if (run != CaseRun::Judged) {
                written = false;
                break;
            }
        }
        if (const std::optional<EditCase> refused = RefusedCase(cases); refused && written) {
            panel.RefreshClick(panel.Buttons->RefreshButton);
            WaitUntil([&] { return request.Busy == 0; }, kListReadMs);
            RunAfterReset(write, driven, *refused, where, audit);
        }
    }
}

} // namespace

void TypeEarlyInGenericView(TConfigForm* form, bool press, SlowAnswers& slow, DialogWriteAudit& audit) {
    QPointer<TConfigForm> shown(form);
    WaitUntil([&] { return !shown || shown->CurrentRequest != nullptr; }, kListReadMs);
    if (!shown) {
        return;
    }
    for (TSNMPPanel* panel : form->findChildren<TSNMPPanel*>()) {
        auto* editor = qobject_cast<TSNMPEditorPanel*>(panel);
        if (editor != nullptr && panel->Request == form->CurrentRequest && ShowsScalars(*panel->Request)) {
            EditorForm write = EditorWrite(*editor, form);
            RunEarlyTyping(write, EditorEdits(*editor->Editor, form), press, PageCaption(form), slow, audit);
            return;
        }
    }
}

std::string PageCaption(TConfigForm* form) {
    if (form->Type != cfPages) {
        return "";
    }
    return "page " + form->PageControl->tabText(form->PageControl->currentIndex()).toStdString();
}

void AuditGenericView(TConfigForm* form, const std::string& where, DialogWriteAudit& audit) {
    for (TSNMPPanel* panel : form->findChildren<TSNMPPanel*>()) {
        if (panel->Request != form->CurrentRequest || !panel->isVisible()) {
            continue;
        }
        if (auto* list = qobject_cast<TSNMPListViewPanel*>(panel)) {
            ListAuditor(form, *list, where, audit).Audit();
        } else if (auto* editor = qobject_cast<TSNMPEditorPanel*>(panel)) {
            AuditEditor(*editor, form, where, audit);
        }
        return;
    }
}
