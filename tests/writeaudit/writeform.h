#pragma once

#include "platform/promptservice.h"
#include "tests/common/simswitch.h"
#include "tests/writeaudit/writecases.h"

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QDialog;
class QWidget;
class VkSNMPRequest2Edits;
class VkSNMPVarList;

// The part of the write audit that every kind of dialog shares: a control bound to a variable, the form
// that writes it through one button, and the run of a case on it judged against the switch's SET log.

enum class ControlKind { Edit, Combo, Check, Ports };

// A control the audit drives: the variable of its request it is bound to whole, the caption a refusal of
// its value must name, and the box that makes it take part in a write (a row's tick box, a governing box).
struct DrivenControl {
    std::string Caption;
    // The control's object name, or the caption where it has none: what the report calls it.
    std::string Name;
    QPointer<QWidget> Control;
    QPointer<QAbstractButton> Box;
    VkSNMPRequest2Edits* Request = nullptr;
    int Var = -1;
    ControlKind Kind = ControlKind::Edit;
};

// What a control shows of its variable and what a SET must therefore carry for it.
struct ShownValue {
    std::string Text;
    Expectation Expected;
    // Port boxes and port-list edits: the ports shown; a SET's octets must set exactly these bits among
    // the ports the control governs (`Governed`, from 1; empty: every port, as for an edit).
    std::optional<std::vector<int>> Ports;
    std::vector<int> Governed;
};

// What the control shows now; none for a control the audit cannot read. `byField`: an edit's text is
// judged also by what its field states (its range, a control character in a text, its address form:
// ExpectedFor), as the text of the control a case types; without it by its syntax alone, as the other
// controls a write carries, which show what the switch holds.
std::optional<ShownValue> ShownBy(const DrivenControl& control, bool byField = false);

// A window that writes controls through one button: the generic editor, a list's Add or Edit dialog, a
// feature dialog with one of its write buttons, a sub-dialog.
class WriteForm {
public:
    virtual ~WriteForm() = default;
    // Whether the form is still open (a successful write closes the Add and Edit dialogs).
    virtual bool Open() const = 0;
    // Makes the control take part in the next write: ticks its box, and only its box where the others
    // must stay out.
    virtual void Take(const DrivenControl& control) = 0;
    virtual QAbstractButton* WriteButton() const = 0;
    // Whether a read or a write of the form is under way.
    virtual bool Busy() const = 0;
    // The form's status line, and its emptying before a case (so that a message the case repeats counts).
    virtual std::string Status() const = 0;
    virtual void ClearStatus() = 0;
    // The OID suffix of the row the write addresses ("0" for scalars); none where the audit cannot tell.
    virtual std::optional<std::string> Suffix() const = 0;
    // The controls bound to the variables of the request, to judge every varbind a SET carries.
    virtual std::vector<DrivenControl> Bound() const = 0;
    // The request whose variables the SETs carry.
    virtual VkSNMPRequest2Edits* Request() const = 0;
    // Runs `atWrite` each time a write has read the controls, just before its SET (null: no more); a
    // form whose controls cannot change between the press and the SET needs none.
    virtual void WatchWrites(std::function<void()> atWrite) { (void)atWrite; }
    // Whether the controls still show after a write what the write read (the generic editor's rows):
    // what they show then stands for what they showed at the write.
    virtual bool KeepsControlsAfterWrite() const { return false; }
    // Whether a read of the request can run while the form is open, and its start as the user starts it
    // (Refresh) or the dialog does (a read of its own, an automatic one). An Edit dialog has none: its
    // list's walk ends before it opens, and its list cannot be refreshed under it.
    virtual bool CanRead() const { return false; }
    virtual void StartRead() {}
    // The widget the form's status lines go to (a label, a status bar, a memo), to note every line a
    // press brings; none where the audit cannot find it (then only the last line counts).
    virtual QWidget* StatusWidget() const { return nullptr; }
};

// A finding of the audit within one dialog.
struct WriteFinding {
    std::string Where;
    std::string Control;
    std::string Case;
    std::string Shown;
    std::string Outcome;
};

// A control or a whole dialog the audit could not drive, and why.
struct Undriven {
    std::string Where;
    std::string Control;
    std::string Why;
};

// What a single press of a valid value wrote: the measure of the presses that follow on the same
// button (twice, during a read).
struct PressRecord {
    std::size_t Sets = 0;
    // The request's variables its SETs carried, and those of each SET in turn.
    std::set<int> Vars;
    std::vector<std::set<int>> VarsBySet;
    // The prompts, the status line and the dialogs it opened, with the value typed put as "<typed>".
    std::vector<std::string> Messages;
    // The switch took its first SET.
    bool Taken = false;
    // The form was still open after it.
    bool StaysOpen = true;
};

// What the audit saw of one dialog.
struct DialogWriteAudit {
    bool Shown = false;
    bool ReadsEnded = true;
    std::vector<WriteFinding> Findings;
    std::vector<Undriven> NotDriven;
    int Controls = 0;
    int Cases = 0;
    int Sets = 0;
    // Refusals by a dialog's own checks, in its own words (the texts the dialog was given), that name
    // the field neither in their text nor by the focus.
    int OwnWords = 0;
    // The controls where the Enter key wrote (the dialog's default button is a write button): judged as
    // that write, and listed so that a dialog whose Enter writes is seen.
    std::vector<Undriven> EnterWrote;
    // The last single press of a valid value of each control, by form and control, and by form, control
    // and the value it showed.
    std::map<std::string, PressRecord> AtRest;
    // The forms' buttons whose other presses (twice, during a read) have run: once for each button of a
    // dialog, by form, button and press.
    std::set<std::string> PressesRun;
    // The dialog shows values of scalars in edits: typing before its first read has answered is audited.
    bool TypesEarly = false;
    // The windows whose Tab order has been judged, by where they are.
    std::set<std::string> TabJudged;
};

// What the keyboard finds of a shown dialog's Tab order, each as a finding's outcome (an enabled button
// that Tab from the first control never reaches); the audit's test sets it where a walk of the Tab order
// is at hand. None set: the Tab order is not judged.
using TabOrderJudge = std::function<std::vector<std::string>(QDialog*)>;
void UseTabOrderJudge(TabOrderJudge judge);

// Tab from the first control of the dialog, before anything is written in it: once for each window of
// a dialog the audit opens (its Add and Edit dialogs, its sub-dialogs), each a finding named `where`.
void JudgeTabOrder(QDialog* dialog, const std::string& where, DialogWriteAudit& audit);

// The switch whose SET log the audit reads.
void UseAuditSwitch(const SimSwitch& sim);

// The object instance as the switch holds it now, read with the switch's read community, in the SET log's
// form (type and value); none where the switch has no such instance or did not answer.
std::optional<SimVarbind> ReadFromSwitch(const std::string& oid);

// How what the switch holds at the row `suffix` differs from what each control showed (its variable's
// instance read back), each as a finding's outcome: for writes the switch's agent answers itself, which
// never reach the SET log.
std::vector<std::string> ReadBackMismatches(const std::vector<std::pair<DrivenControl, ShownValue>>& shown,
                                            const std::string& suffix);

// Stores an object instance on the switch through its control (no SET): TYPE and VALUE as in the SET
// log. Whether it was stored; a dialog shows it once it has read it again.
bool SetOnSwitch(const std::string& oid, const std::string& type, const std::string& value);

// Removes the row of the request's list from the switch, through the switch's control (no SET): room for
// a new row where the dialog takes no more. Whether it was removed; the list shows it until read again.
bool RemoveRowFromSwitch(VkSNMPRequest2Edits& request, int row);

// The audit's switch answers each request in `ms` from now until the first processing of window messages
// after EndSoon (at the latest at the end of the scope); then the requests still waiting are answered at
// once, and those sent later promptly. With `firstOnly`, the switch is slow only until its first slowed
// answer has gone: the first request and those sent with it (a read that blocks, request after request,
// waits once).
class SlowAnswers {
public:
    explicit SlowAnswers(int ms, bool firstOnly = false);
    ~SlowAnswers();
    SlowAnswers(const SlowAnswers&) = delete;
    SlowAnswers& operator=(const SlowAnswers&) = delete;
    void EndSoon();
    // Ends `ms` from now, whatever the program is doing then (a request that blocks holds the window
    // messages).
    void EndAfter(int ms);

private:
    void End();
    std::atomic<bool> ended_{false};
    QObject context_;
    std::thread timer_;
};

// What one press of a write button came to: the SETs the switch logged meanwhile, the texts of the
// prompts shown and the form's status line after it, and the modal dialogs it opened (closed again).
struct Pressed {
    std::vector<SimSet> Sets;
    std::vector<std::string> Messages;
    std::vector<std::string> Opened;
    // The control that has the keyboard focus afterwards: where a refusal points the user.
    QPointer<QWidget> Focus;
    // Of a press during a read: whether the read was still in flight, and the write button enabled, when
    // it was pressed.
    bool ReadInFlight = false;
    bool WriteEnabled = true;
    // Every status line shown from the press until the form settled, in order.
    std::vector<std::string> StatusLines;
    // The form was closed once it settled.
    bool Closed = false;
    // The texts of the prompts it brought (Messages without the status line).
    std::vector<std::string> Boxes;
    // The questions among them that were given the default answer (Yes, Ok), with their buttons.
    std::vector<std::pair<QString, PromptButtons>> Questions;
};
// `atClick` runs just before the click of a press during a read.
Pressed PressWrite(WriteForm& form, PressKind how = PressKind::Once,
                   const std::function<void()>& atClick = {});

// One case on a control: sets the value (types the text, picks the item, toggles the box or the port),
// makes the control take part, presses the form's write button, and judges what the switch received
// against what the control showed. `where` names the form in findings.
//
// A case that presses otherwise than once runs once for each of a form's buttons (the first control
// whose cases come to it) and is judged besides against a single press of a valid value of the control
// (of the same value where there is one, else the last: the measure that runs just before): two clicks
// send no more SETs than one, none twice, and after a SET the switch took say nothing that one press did
// not; a press during a read sends every variable the press at rest sends, with the values the controls
// showed at the click, or nothing and says why (or finds the button disabled). No reply of another
// request ("Invalid Pdu", "bindings asked") is taken for a write's in any case. The keyboard's presses
// (Space or Enter twice, Space again during a slowed write, Enter held) are judged as two clicks are, and
// besides: a form one press leaves open stays open (no second press reached Close). Every status line
// a press brings is judged, not only the last: a read's failure that contradicts itself, or a failure a
// later "Ok!" replaced, is a finding; and the status line after every write tells what its boxes told
// (UntoldInStatusLine). A press of a write the switch refuses (RefusedLast, RefusedFirst) must tell the
// refusal and send no refused SET again. A question whose default answer wrote nothing is pressed past
// (once more, then with its other answer), the press that wrote judged as the case.
enum class CaseRun {
    NotRun,     // the control did not take the value: nothing was pressed
    Judged,     // pressed and judged; or a press of a kind already judged on that button, left out
    NotWritten, // a valid value the form refused in its own words (noted as not driven): the control's
                // cases end
    LeftOut,    // a valid value of the enabled control that the write went out without (a finding): the
                // control's cases end
};
CaseRun RunCase(WriteForm& form, const DrivenControl& control, const EditCase& edit, const std::string& where,
                DialogWriteAudit& audit);

// The cases of a control: of an edit, from its syntax and rule (writecases.h); of a combo box, another
// item; of a check box, the other state; of port boxes, another port ticked or unticked.
std::vector<EditCase> CasesOf(const DrivenControl& control);

// Valid values of an edit, at most `count`, whatever it shows now (an index a new row may take).
std::vector<QString> ValidValues(const DrivenControl& control, std::size_t count);

// The valid value that follows a refused one, for the sequence after a reset; none where there is none.
std::optional<EditCase> SecondValidCase(const DrivenControl& control);

// The case of a control that a write must refuse, for the sequence after a reset: a value out of range,
// too short or too long, or one the switch's strings cannot carry; none for a control without one.
std::optional<EditCase> RefusedCase(const std::vector<EditCase>& cases);

// A reset, a refused value and a valid one: the control's text before the refused value is what it must
// show after the refusal (or the text refused itself); only the valid value may be written. `refused` is
// a case of the control that is to be refused.
void RunAfterReset(WriteForm& form, const DrivenControl& control, const EditCase& refused,
                   const std::string& where, DialogWriteAudit& audit);

// How long the switch takes over each answer while the audit types before a dialog's first read has
// answered: long enough that the read is surely still out when the typing ends.
constexpr int kEarlyTypingMs = 400;

// Typing before the first read: the dialog just opened, its first read (slowed) still out, a valid value
// typed into each of the edits (the form's boxes of them ticked), and with `press` the write button
// pressed then. Once all has settled, each edit that took the typing shows, without a press, what was
// typed (or a message named the field); with one, what the switch was told for it. A read's reply never
// silently replaces what the user typed or wrote since it was sent. `slow` is ended once the typing
// (and the press) are done.
void RunEarlyTyping(WriteForm& form, const std::vector<DrivenControl>& edits, bool press,
                    const std::string& where, SlowAnswers& slow, DialogWriteAudit& audit);

// Whether a message holds a text of the library's tables or the generic editor's: a refusal of the kit,
// not one a dialog words itself.
bool IsKitText(const std::string& message);

// What the status line a write left (`status`, once the form has settled) does not tell of what the boxes
// of that write told, each as a finding's outcome: a failure a box tells in the texts of the library's
// tables (the outcome), that the switch may have applied the change (the doubt), that the switch may not
// take the write community (the hint), which steps of a write of several the switch took and which one is
// in doubt or not taken, what of the write was not sent. With `refused` (the switch
// refused a SET of the write), a status line that says "Ok!" and tells no failure.
std::vector<std::string> UntoldInStatusLine(const std::vector<std::string>& boxes, const std::string& status,
                                            bool refused);

// Whether one of the messages names the control's field: its caption or its variable's label, without a
// range in brackets.
bool NamesField(const std::vector<std::string>& messages, const DrivenControl& control);

// Whether the focus is on the control (or within it, or on its box).
bool PointsAt(const QWidget* focus, const DrivenControl& control);

// Why the audit never writes an object, or null for the objects it writes: the simulated switch's agent
// answers its user and view tables itself, so that a SET of them never reaches the switch's log, and a
// view changed by the audit could shut the audit's own community out.
const char* UndrivableObject(const std::string& oid);

// The OID suffix of the row whose index variables hold these values (in variable order); none where a
// value names no row.
std::optional<std::string> IndexSuffix(const VkSNMPVarList& vars, const std::vector<std::string>& values);
// The index values of a row of the request's list, from its cells; the row that holds them, or -1.
std::vector<std::string> RowIndexValues(VkSNMPRequest2Edits& request, int row);
int FindRow(VkSNMPRequest2Edits& request, const std::vector<std::string>& key);

// The caption without blanks and a closing colon, for the search of a message that names it.
std::string BareCaption(std::string caption);
