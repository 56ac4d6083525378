#pragma once

#include "framework/featurespec.h"
#include "framework/shownvalues.h"
#include "framework/writesequence.h"
#include "platform/statustarget.h"
#include "snmp/vksnmprequest2edits.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QPointer>
#include <QStringList>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class RowEditor;
class UserChanges;
struct MibVarDef;

// The request object of the feature dialogs: VkSNMPRequest2Edits with what every such dialog needs.
//
// - Port boxes: a port-list variable bound to check boxes (box k for port k + 1) is shown and written
//   through the port-list codec, so a value of any length shows the ports it holds, and a write keeps
//   every octet beyond the boxes as it was read.
// - Row identity: a write addresses the row selected in the bound list view, whatever the index edits
//   hold; only without a selected row (a new row) do the index values come from the controls.
// - Input rules: CheckInputRules applies the rule of every bound edit that takes part in the next write,
//   so that a value the user never left its edit with is refused as it would be on leaving.
// - Its fields: the controls the dialog's description bound to it, found by variable.
// - Its data-complete gate, which it keeps itself: the data is complete when the request is idle and
//   its first read (where it has one) has started; no closure of the dialog is needed to end it.
// - Conversion hooks: RowHook runs on every row or scalar result as it arrives, before it is shown;
//   WriteHook on the values read from the controls just before every SET.
// - Read failures are shown in the status target; the end-of-read closure runs after every read,
//   blocking ones included.
class FeatureRequest : public VkSNMPRequest2Edits {
public:
    using Hook = std::function<void(VkSNMPVarList& list)>;
    using EndOfRead = std::function<void(const VkSNMPError& error)>;

    // A control of the description, bound to variable Var (or to none, -1), with its governing box.
    struct BoundField {
        int Var = -1;
        FieldKind Kind = FieldKind::Edit;
        // The caption of its row (or of its governing box), which messages about its value name.
        std::string Caption;
        QPointer<QWidget> Control;
        QPointer<QAbstractButton> Box;
        bool Locked = false;
        // Of a NoLimit field, its "No Limit" box.
        QPointer<QAbstractButton> NoLimit;
        // Shows its value and never takes input (an edit read-only, any other control disabled).
        bool DisplayOnly = false;
    };

    FeatureRequest(QWidget* owner, const MibVarDef* defs, uint8_t kind, int32_t indexCount);
    ~FeatureRequest() override;

    // Variable i's bits on the boxes: box k shows bit k (the most significant bit of the first octet is
    // box 0). Display-only boxes show the bits and stay disabled whatever the list's selection.
    void BindPortBoxes(int i, const std::vector<QCheckBox*>& boxes, bool displayOnly = false);
    // The boxes show the variable's current value; a value that is no port list clears them.
    void FillPortBoxes();

    // Whether a write takes the index values from the selected row of the list view.
    bool IndexFromSelectedRow = true;
    // Values that a new row's index columns take when no control gives them one (an index column the
    // dialog has no control for, such as a receive port that is always 0 for a new entry).
    std::map<int, std::string> NewRowIndex;
    Hook RowHook;
    Hook WriteHook;
    // What a read of given instances (MVT_SV) says while the dialog has set no instance (StartRead).
    std::string NoInstance = "Nothing was read: choose a row of the list first.";
    // The code of a read that was not sent because it would have asked for nothing: the kit's own,
    // outside the library's numbering.
    static constexpr int32_t kUnsentRead = 1;
    // What a row action that does not act while the list is read says then, naming the switch.
    std::string StillReadingText() const;

    // The dialog's status target, for the request's status lines and for the texts of failures.
    void UseStatusTarget(const StatusTarget& target);
    // Shows a text in the status target as it stands.
    void ShowText(std::string_view text) const;
    // The text the status target shows now.
    QString StatusText() const { return status_.Text(); }
    // How many lines the status line has shown (StatusTarget::LinesShown).
    quint64 StatusLinesShown() const { return status_.LinesShown(); }

    // The fields: their controls are bound to the variables by the caller; here they are kept for the
    // kit's operations on them.
    void AddField(BoundField field);
    const std::vector<BoundField>& Fields() const { return fields_; }
    // The control of variable var (the first field that shows it), or null.
    QWidget* Control(int var) const;
    template <typename Control>
    Control* ControlAs(int var) const {
        return qobject_cast<Control*>(this->Control(var));
    }
    // The text variable var's control shows (an edit's, a combo box's current item, a label's).
    QString ControlText(int var) const;
    // The variables whose governing box is not both ticked and enabled, in variable order: what a write
    // with the boxes leaves out. `kept` (a row status the boxes never leave out) is never among them,
    // nor is a table's index, which names the row: a box beside an index field only shows that it is
    // always taken. The one rule of every dialog with governing boxes (TBasicForm's too).
    std::vector<int> UncheckedVars(int kept = -1) const;
    // Of the variables whose governing box is shown, enabled and not ticked, those whose field the user
    // changed (typed into, picked from) from what the kit last put there: what a write with the boxes
    // leaves out although the user changed it (framework/untickedchanges.h). In variable order.
    std::vector<int> ChangedUncheckedVars() const;
    // The fields show now what the program put there (the kit's fills call it; a dialog that fills
    // governed fields itself, such as a sub-dialog as it opens, too). Of the variables given: those only.
    void NoteFieldsFilled();
    void NoteFieldsFilled(const std::vector<int>& vars);
    // The fields the user changed that a write does not carry as they show, noted before it: those its
    // unticked boxes leave out (ChangedUncheckedVars, where a step leaves them out), those no step sends
    // although they take input (a change's row status, a dialog's own leave-outs; not of a new row, whose
    // fields left out take the switch's defaults), and those whose control a step sets to a value of its
    // own (the row status a create or a change writes), with the text each showed. Fields the switch
    // lacks or a rule of the dialog leaves out are told otherwise, and a write that removes the row
    // carries none of its fields, so none is noted.
    struct ChangesLeftOut {
        std::vector<int> Unticked;
        std::vector<int> NotSent;
        std::vector<std::pair<int, QString>> Replaced;
    };
    ChangesLeftOut NoteChangesLeftOut(const WritePlan& plan);
    // Says, after a write's outcome, which changed fields it did not write (noted before it; of the
    // replaced ones, those that no longer show what they showed): in the status line after the outcome
    // the write left there (linesBefore: StatusLinesShown before the write), and keeps the text for a
    // dialog that closes after the write (UntickedNotice). Nothing for a write that sent nothing.
    void TellChangesLeftOut(const ChangesLeftOut& noted, quint64 linesBefore);
    // And after the read that follows the write, whose status line replaces the write's.
    void TellUncheckedChangesAfterRead();
    // What the last write said of changed fields it did not write; empty when none.
    const std::string& UntickedNotice() const { return untickedNotice_; }
    // The variables a rule of the dialog takes out of its writes for the time being (what the switch's
    // version or a mode chosen lets it write): every write leaves them out, and their fields show it, an
    // edit read-only and a combo box disabled, until the rule gives them back (a call without them).
    // Display-only fields keep their own state.
    void SetLeftOutOfWrites(std::vector<int> vars);
    const std::vector<int>& LeftOutOfWrites() const { return leftOutOfWrites_; }
    // Empties the fields shown in that window (the dialog's own without one): edits and texts emptied,
    // combo boxes without selection (the status combo on the create value where the rows say so), port
    // boxes unticked. The fields of a sub-dialog keep what the user typed until it empties them itself.
    void ClearFields(const QWidget* window = nullptr);
    // Selects in variable var's combo box the caption of that SNMP value of its option list; whether it
    // shows it.
    void SelectOption(int var, int32_t value);
    bool ShowsOption(int var, int32_t value) const;
    // The SNMP value of the item variable var's combo box shows; none without a selection.
    std::optional<int32_t> ShownOption(int var) const;

    // The gate.
    void SetGate(const GateSpec& gate);
    // The request is read once the dialog is shown: its data is not complete before.
    void ExpectFirstRead() { firstReadPending_ = true; }
    bool DataComplete() const;
    // True when the data is complete or the request has no gate; otherwise shows the refusal.
    bool MayAct(QWidget* parent) const;
    // Whether a row action may act now, by the rows' guard: a change or delete (needsRow) of a table only
    // with a row selected (else the rows' NoRowRefusal, where they give one), and then the gate (MayAct),
    // or not while the request reads (saying so, StillReadingText) or writes (silently: one press, one
    // write).
    bool MayActOnRow(bool needsRow) const;
    bool HasGate() const { return !refusal_.empty(); }
    // The gate refuses a close while the data is not complete, except while the read that follows a
    // write runs: a close asked for during a write (the dialog waits for its outcome) or after it stops
    // that read and closes.
    bool RefusesCloseNow() const { return refusesClose_ && HasGate() && !DataComplete() && !readAfterWrite_; }
    bool RefusesRefresh() const { return refusesRefresh_ && HasGate(); }
    const std::string& Refusal() const { return refusal_; }

    // How its rows are edited, and the editor that follows the list's selection (null without one).
    void SetRows(const RowSpec& rows, RowEditor* editor);
    const RowSpec& Rows() const { return rows_; }
    RowEditor* Editor() const { return editor_; }

    // The checks of a write, before anything is sent: of each bound edit whose variable the plan's steps
    // send (index edits included; a field a step leaves out is not checked) and that the user can
    // change, its input rule, then what its text must be to be written (snmp/vktypedvalue.h: a number
    // field the user emptied, a number outside the range its label states, a VLAN ID outside 1-4094, a
    // text its syntax does not take), unless the field gives its value in a form of its own. The first
    // breach is shown (the rule's message, or by the rule's check function; a value's message after the
    // field's caption), the edit gets the focus, and the result is false.
    bool CheckWrite(const WritePlan& plan);
    // The input rules alone, of every bound edit that the user can change and whose variable a write of
    // everything would send.
    bool CheckInputRules();

    // The dialog's own closure, run at the end of every read after the kit's.
    void SetEndOfRead(EndOfRead closure) { endOfRead_ = std::move(closure); }
    // Runs once, when the next read that ends has ended (or at once when the request is idle and no
    // read is to follow): the kit's pieces put back what they changed for a write and its read.
    void OnNextReadEnd(std::function<void()> action);
    // Reads the list (Get). A blocking read that fails is shown in the status target, and the end of
    // read runs after it; an asynchronous read ends through OnEndGet. Exceptions reach the caller.
    bool Read();
    // Starts a read for the dialog: nothing when the request is busy, closed or has no variables (one
    // read at a time; a request without variables counts as read, so its gate does not hold the dialog);
    // otherwise Active set and the read started. A failure raised before sending is
    // shown in the status target. A read of given instances without an instance is not sent: it ends as
    // a read of the request's mode ends (an asynchronous one from the event loop), with NoInstance in
    // the status target and the end of read given kUnsentRead and that text. keepSelection: the row a write
    // went to is selected again once the read has ended. Returns whether a read started.
    bool StartRead(bool keepSelection = false);
    // The dialog's write: refused (NotReady) while the gate refuses; for a table of fixed rows, nothing
    // without a selected row (NoRow); then the plan. Afterwards a table's editor is back in Add mode and
    // emptied when something was sent; a fixed row is selected again after the re-read (or, where the
    // rows say not to, the editor is emptied).
    WriteOutcome Write(const WritePlan& plan);
    // What the write that just ended told beyond "Ok!" (WriteTold, or a failure raised before sending): a
    // read this request starts before the window's events run again (the read the write's plan asks for,
    // or the dialog's own Refresh after its write) tells it in place of its "Ok!".
    void KeepWriteToldForRead(std::string told);
    // The read before a write that checks the switch still holds what the write sends as shown: part of
    // the press's write, so that a close asked for while it reads waits for the write as for its SET.
    void SetCheckingHeld(bool checking) { checkingHeld_ = checking; }
    // A write of the press under way: its check read or its SETs.
    bool PressWriteUnderWay() const { return checkingHeld_ || WriteUnderWay(); }
    // How far the last write got: the number of its steps whose SET the switch accepted (a step that
    // sent nothing counts as accepted), so that a dialog can say which part of a failed write took hold.
    int WrittenSteps() const { return writtenSteps_; }
    void SetWrittenSteps(int steps) { writtenSteps_ = steps; }
    // The step about to be sent creates a row: as it takes the controls' values, its SET is marked as
    // creating a row the switch did not hold (SetCreatesRow) unless the list shows a row of its index.
    void NoteStepCreatesRow(bool creates) { stepCreatesRow_ = creates; }

    // What the switch held of the values the fields a write now addresses show, as read (ShownValues):
    // the scalars (of the instance now set), or the list's selected row; null for a new row, before a
    // read, or for a read of given instances by GET-NEXT (whose instance the read chose).
    ShownValues::Read* ShownRead();
    // The OID of variable var's instance that `read` holds.
    std::string InstanceOid(int var, const ShownValues::Read& read) const;
    // The values a write of every writable variable would take from the fields and the selected row now,
    // as the write takes them (PrepareSet, without the dialog's WriteHook, which runs just before each
    // SET), the list left as it is; a variable they give no value is
    // marked invalid (the write leaves it out). None where the fields cannot give them (an exception on
    // the way).
    std::optional<VkSNMPVarList> ValuesToWrite();
    // Shows what the switch holds now of these variables (value texts as a read brings them) in their
    // fields, in the forms the dialog shows them, and in the list's selected row; they count as shown,
    // as read then.
    void ShowSwitchValues(const std::vector<std::pair<int, std::string>>& values);
    // After a write the switch took: it holds the values of these variables as the fields give them.
    void NoteValuesWritten(const std::vector<int>& vars);

    // The dialog is closing: no read or write starts any more.
    void Close() { closed_ = true; }
    bool Closed() const { return closed_; }
    // True while an operation that blocks is running further up the call stack (the window processes
    // messages inside it).
    bool InBlockingCall() const { return Busy != 0 && Asynchronous == 0; }
    // Drops every closure and handler of the dialog (its end-of-read closure, its list's selection
    // handlers): a dialog being destroyed calls it before its requests end.
    void DetachDialog();

    void BeforeGet() override;
    void OnRow() override;
    void PrepareSet() override;
    void AfterGet() override;
    void OnListViewSelect(ReportListView* sender, int row, bool selected) override;
    // The caption of variable i's field (its own caption, else the variable's label): what names it in a
    // dialog's own refusals too.
    std::string CaptionOfVariable(int i) const override;

protected:
    // A request without fields whose list the dialog hid (a table read for the dialog's checks alone)
    // shows nothing of what it reads. One without a list shows its values as the dialog does.
    bool ShowsItsValues() const override;

private:
    struct PortBinding {
        int Var = 0;
        bool DisplayOnly = false;
        std::vector<QPointer<QCheckBox>> Boxes;
        // The octets shown last (a scalar keeps them for the next write).
        std::string Shown;
    };

    // FillPortBoxes (with `only`, of those variables alone); from a read, the boxes of a variable the
    // read leaves as it was (KeepsShownValue) stay as they are.
    void FillPortBoxes(bool fromRead, const std::vector<int>* only = nullptr);
    // Keeps what the read that just brought a row or the scalars brought, as the switch held it.
    void TakeShownValues();
    void EnablePortBoxes(bool enabled);
    // Disables the display-only controls, and locks the fields a rule leaves out of the writes, again
    // after the library has enabled the bound controls.
    void KeepDisplayOnlyDisabled();
    // Locks (or unlocks) the fields of variable var that take input.
    void LockLeftOutField(int var, bool locked);
    // An edit that gives a variable's value to a write; typed: the value is the edit's text as the
    // variable's syntax reads it (no part of a longer value, no form of the field's own).
    struct WrittenEdit {
        QLineEdit* Edit = nullptr;
        int Var = -1;
        bool Typed = false;
    };
    // The edits that give the values of the variables among `sent`.
    std::vector<WrittenEdit> EditsOf(const std::vector<int>& sent);
    // The checks of the edits of `sent`: the input rules, and with `values` what a typed value must be.
    bool CheckEdits(const std::vector<int>& sent, bool values);
    // The caption of the field of variable var, else the variable's label.
    std::string CaptionOf(int var) const;
    // While the request reads (not while it writes: one press, one write), says StillReadingText, so that
    // an action that does not act then is not dropped unseen.
    void TellWhileReading() const;
    // The caption that names an edit of this request in a message: its field's, or its variable's.
    std::string CaptionOfEdit(const QLineEdit* edit) const;
    void RetakeSelectedIndex();
    void ShowReadFailure(const VkSNMPError& error);
    void EndRead(const VkSNMPError& error);
    // What follows the end of every read, once its failure (if any) has been shown: the row selected
    // again, the dialog's closure, the actions waiting for the read's end.
    void FinishRead(const VkSNMPError& error);
    // A read of given instances whose instance the dialog has not set: it would ask for nothing.
    bool LacksInstance() const;
    // Ends a read that was not sent for want of an instance, as a read of the request's mode ends: its
    // text in the status target, then FinishRead with kUnsentRead.
    void EndUnsentRead();
    void ReselectRow();
    // The texts of the row's index columns, in column order.
    QStringList IndexTextsOf(int row);
    // Whether the list shows a row whose index columns hold the values the list's index variables hold
    // now (a new row's, as a write takes them); true also where that cannot be told (no list, or an
    // index the list shows in no column).
    bool ListShowsRowOfIndex();

    std::vector<PortBinding> portBindings_;
    std::vector<BoundField> fields_;
    std::unique_ptr<UserChanges> userChanges_;
    ShownValues shown_;
    std::string untickedNotice_;
    std::vector<int> leftOutOfWrites_;
    EndOfRead endOfRead_;
    std::vector<std::function<void()>> nextReadEnd_;
    StatusTarget status_;
    std::string refusal_;
    bool refusesClose_ = false;
    bool refusesRefresh_ = false;
    RowSpec rows_;
    RowEditor* editor_ = nullptr;
    // The index values of the row to select again when the running read ends (empty: none).
    QStringList reselect_;
    bool firstReadPending_ = false;
    // The read under way is the one that follows the request's write.
    bool readAfterWrite_ = false;
    bool checkingHeld_ = false;
    bool closed_ = false;
    int writtenSteps_ = 0;
    bool stepCreatesRow_ = false;
    std::string writeTold_;
    // An unsent read whose end is still to come from the event loop.
    bool unsentEndPending_ = false;
    std::shared_ptr<bool> living_ = std::make_shared<bool>(true);
};
