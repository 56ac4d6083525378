#pragma once

#include "platform/inputwhilereading.h"
#include "platform/statustarget.h"
#include "snmp/vksnmprequest.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QStatusBar;
class QWidget;

// The object through which a dialog reads and writes one variable list: the request engine plus what a
// screen needs around it. Get and Set block or run with completions (Asynchronous), Busy covers an
// operation from its start to its last reply, eight virtual hooks let subclasses move values to and from
// controls, OnEndGet and OnEndSet tell the dialog that an asynchronous operation ended, and outcomes are
// shown as status lines or message boxes.
//
// Operations on one object never interleave on the wire: a Get or Set started while another runs waits
// its turn (first in, first out). An asynchronous one is queued and the call returns at once; a Set
// takes the controls' values when it is called, and until it runs holds the variables it will write: a
// read that lands meanwhile leaves their controls showing what the write will tell the switch. A blocking one
// waits, processing window messages, and then runs; where it cannot wait (it was started from inside a
// blocking operation of this object, or while a blocking request of another object holds the event pump) it
// is queued and the call returns false. While a blocking operation or such a wait processes window messages,
// the owner's window ignores requests to close. Once destruction has begun, Get and Set are refused with an
// exception.
class VkSNMPRequest2Controls : public VkSNMPRequest {
public:
    using EndHandler = std::function<void(VkSNMPRequest2Controls* sender, VkSNMPError* error)>;

    static constexpr const char* kStopMessage = "Stop, SNMP Request is not active.";
    static constexpr const char* kClosingMessage = "The SNMP request is being closed; nothing was sent.";

    explicit VkSNMPRequest2Controls(QWidget* owner);
    ~VkSNMPRequest2Controls() override;

    // Told that an asynchronous read or SET ended or failed; while set, the object shows no failure of
    // that kind itself.
    EndHandler OnEndGet;
    EndHandler OnEndSet;
    // 1: Get and Set send with a completion and return at once; 0: they block.
    uint8_t Asynchronous = 1;
    // 1 from the start of a Get or Set until its last reply has been handled.
    uint8_t Busy = 0;
    // Rows (or scalar results) accepted by the current or last read.
    int32_t RowCount = 0;
    // The line of StatusTemplates that ShowStatus fills: 0 for reads, 1 for writes.
    int32_t MessageIndex = 0;
    // A table (MVT_FMV, MVT_UMV) is read again after a SET.
    uint8_t ReReadAfterSet = 1;
    // 1: a SET whose outcome is unknown (the switch may have applied it) is followed by a read of the
    // list, whatever its kind and ReReadAfterSet; 0 where the caller reads again itself.
    uint8_t ReReadWhenUnknown = 1;
    // The caption of the message box that shows a SET the switch refused (or that failed); empty: the
    // application title.
    std::string SetErrorCaption;
    // Told after the outcome of a SET that fails, in its message box and status line alike: what the rest
    // of a write of several steps leaves unsent when this SET stops it. Empty: nothing to tell.
    std::string UnsentOnFailure;
    // Of a SET that is a step of a write of several, told with UnsentOnFailure: what the steps before it
    // took, and what this SET writes, each named by what it writes ("Global State disabled, Voice VLAN ID
    // 200"). A failure tells them as taken, and this SET as in doubt or not taken, as its outcome says
    // (StepsTakenMessage). Empty: nothing to tell.
    std::string TakenOnFailure;
    std::string StepOnFailure;
    // The request whose values fill the "#" markers of FilterText, the second row condition of a read.
    VkSNMPRequest* FilterSource = nullptr;
    std::string FilterText;

    QWidget* Owner() const { return owner_; }

    // Where status lines go: a memo (a new line each), a status bar (its message) or a status panel (its
    // text). A destroyed target is forgotten.
    void SetStatusMemo(QPlainTextEdit* memo);
    void SetStatusBar(QStatusBar* bar);
    void SetStatusPanel(QLabel* panel);
    // Takes the dialog's status target as it stands.
    void SetStatusTarget(const StatusTarget& target);
    bool HasStatusTarget() const;

    // Writes one status line from the template of MessageIndex: "[ERROR]" becomes the text, "[VARLIST]"
    // the list's Description (cut out with the text around it when the description is empty) and
    // "[TIME]" the local time hh:mm:ss. Without a status target nothing happens.
    void ShowStatus(std::string_view text);
    // The line ShowStatus writes for the text.
    std::string StatusLineOf(std::string_view text) const;

    // Reads the list. Blocking: true when the read succeeded. Asynchronous: true when the first request
    // was sent or queued, or nothing was sent because Active is 0. A read that ends shows "Ok!", or, for
    // scalars or given instances of which the switch has none, that it does not have these objects.
    bool Get();
    // Get, and a blocking read that fails shows its failure (OnGetError) as an asynchronous read does,
    // so that the rows it emptied never stand under the status line of an older read.
    bool GetReportingFailure();
    // Writes the list in one SET. reRead is kept in ReReadAfterSet; readControls runs PrepareSet first;
    // positions and source go to the engine's SET. The result follows the rule of Get. A SET that would
    // carry no binding is not sent: the application exception says that nothing was written, and why.
    //
    // A write of the values the controls give (readControls) leaves out every variable the switch does
    // not have, as a read found (VariablesTheSwitchLacks), whatever its control shows: the reason names
    // their fields. A write that sent the rest says so after its outcome, in the status line and in the
    // message box alike; one that has nothing left to send raises the exception with that reason.
    bool Set(bool reRead, bool readControls, std::string_view positions = {},
             const std::vector<std::string>* source = nullptr);
    // Why the last write left out fields: the switch does not have their objects (names them); empty
    // when it left out none so.
    const std::string& LackingLeftOut() const { return lackingLeftOut_; }
    // Shows the exception of a write that sent nothing (LastSetCarriedNothing) as the write's status
    // line; where it left out fields the switch does not have, in a message box as well. Returns whether
    // a box was shown.
    bool ShowNothingWritten(std::string_view message);

    // True from the moment a Set is asked for until its outcome has been reported, also while it waits
    // its turn: a window that closes meanwhile lets it end and be told first.
    bool WriteUnderWay() const;

    // What the status line of the last write told beyond a plain "Ok!": its failure (also where a box
    // told it), its doubt, what it left out or sent twice. Empty after a plain "Ok!", and from the start
    // of every Set until its outcome has been reported.
    const std::string& WriteTold() const { return writeTold_; }
    // The read about to start follows a write whose status line told `told` (WriteTold(), or a failure
    // the caller showed itself): where the read ends with "Ok!", its status line tells that text again in
    // the "Ok!"'s place, followed by what the read tells besides (a hint on the write, fields kept as
    // typed), so that a read never hides what the write before it told. A read that fails, is stopped or
    // finds none of its objects tells its own. Empty: the next read tells its own.
    void CarryIntoNextRead(std::string told) { carried_ = std::move(told); }
    // Keeps the status line now shown as what a write told beyond "Ok!" (StatusTarget::KeepWriteLine).
    void KeepShownWriteLine(bool failed = false);

    // The status line that told the outcome of the last SET (written, refused, in doubt, failed), as the
    // status target showed it or would have without one, and when it was told (EventClock::Now()): a
    // dialog that closes before the user could read it tells it elsewhere. Empty before the first outcome.
    // A write dropped before it was sent (DropWriteNotSent) has no line and Sent false.
    struct ToldWrite {
        std::string Line;
        qint64 At = 0;
        bool Sent = true;
    };
    const ToldWrite& LastToldWrite() const { return lastToldWrite_; }

    // What a write calls before it prepares the list (its skip marks, the values it puts in): a walk under
    // way builds each next step from the list's marks and puts each row's values into it, so that a write
    // preparing it meanwhile would send it half and make the walk ask for less. Such a walk is waited for
    // in place: window messages run, the window is kept open, a Stop ends the walk. True when the write
    // may go on (its Set waits its turn behind anything else, with the values it takes at once), false
    // when the object closed meanwhile or the write was dropped (DropWriteNotSent). Where a blocking
    // operation further up holds the window messages, nothing runs meanwhile and the write goes on at once.
    bool AwaitTurnToWrite();
    // True while a write waits in place for its turn (AwaitTurnToWrite), before anything of it was sent.
    bool WriteAwaitingTurn() const { return awaitingTurn_ > 0; }
    // The window of a write asked for closed before the write was sent: it is not sent. Noted as the last
    // write told (LastToldWrite, not Sent, now); a write waiting for its turn stops waiting and does not
    // go on.
    void DropWriteNotSent();

    // Ends what the object is doing at once and without a word: the engine's sends still outstanding
    // are cancelled (Active cleared), queued operations dropped, Busy 0. No end-of-operation handler
    // runs. A window that closes calls it instead of waiting for a switch that may never answer.
    void Abandon();

    // The second row condition of the current read: FilterText with the "#" markers filled from
    // FilterSource; empty without both.
    std::string ExpandFilter();

    // The front door's hooks.
    virtual void BeforeGet() {}
    virtual void BeforeSet() {}
    virtual void OnRow() {}
    virtual void PrepareSet() {}
    virtual void OnGetError(VkSNMPError& error);
    virtual void OnSetDone(VkSNMPError& error);
    virtual void AfterGet() {}
    virtual void AfterSet() {}

    // Shows a failed SET: the message in the status line (with a status target) and, for a code other
    // than 0 (or without a status target), in a message box as well, so that the status line never keeps
    // an older "Ok!" under a failed write.
    void ShowSetError(VkSNMPError& error);

    // The caption that names variable i's field in a message: its label; a dialog whose fields have
    // captions of their own gives those.
    virtual std::string CaptionOfVariable(int i) const;

protected:
    // Whether a Set that waits its turn will write variable i with the value its control gave when the
    // Set was asked for: a read that lands before it runs leaves that control alone.
    bool HeldForWrite(int i) const;
    // A read is about to be sent (after BeforeGet): the values its reply brings are judged from here.
    virtual void NoteReadStarts() {}
    // What the end of a read says after its outcome (its status line and the end-of-read handler's
    // text); empty for nothing.
    virtual std::string ReadEndNotice() const { return {}; }
    // The variables that the values PrepareSet just took would write although a read found that the
    // switch does not have them, the fields among them first (those the messages name): a write leaves
    // each out. None in this class.
    struct LackingVariables {
        std::vector<int> Fields;
        std::vector<int> Others;
    };
    virtual LackingVariables VariablesTheSwitchLacks() const { return {}; }
    // The reason of a write left with nothing: the fields it left out because the switch lacks them.
    std::string NothingToWriteReason() const override;
    // The writable variables that PrepareSet emptied and left without a value; the SET that follows
    // leaves them out instead of sending an empty value.
    virtual std::vector<int> VariablesLeftUnprepared() const { return {}; }
    // True while a blocking operation of this object is running.
    bool InBlockingOperation() const { return blockingDepth_ > 0; }
    // Shows a message in a plain information box owned by the owner window, captioned with the
    // application title or the caption given.
    void ShowMessageBox(std::string_view text, std::string_view caption = {});

private:
    struct Operation;
    class CloseBlocker;
    class BlockingScope;

    static void GetCompletion(void* data, VkSNMPError* error, VkSNMPVarList* list);
    static void SetCompletion(void* data, VkSNMPError* error, VkSNMPVarList* list);
    void OnGetResponse(VkSNMPError& record);
    void OnSetResponse(VkSNMPError& record);

    bool StartOrQueue(std::shared_ptr<Operation> operation);
    bool Run(Operation& operation);
    bool RunGet();
    bool RunSet(Operation& operation);
    bool RunSetSteps(Operation& operation);
    // Sends an asynchronous request while Busy is 1; Busy drops back when nothing is under way (stopped,
    // refused or thrown). A stopped request returns whenStopped.
    bool StartAsync(bool whenStopped, const std::function<void(bool&)>& send);
    // Whether a SET with this outcome is followed by a read: a table when ReReadAfterSet asks for it, and
    // any list after a SET whose outcome is unknown unless ReReadWhenUnknown is 0.
    bool ReadsAgainAfterSet(const VkSNMPError& outcome) const;
    // The read that follows a SET; a blocking one that fails shows its failure (OnGetError).
    void ReadAgainAfterSet();
    // Runs a read; when it blocks and fails, shows its failure through OnGetError.
    bool ReportingBlockingFailure(const std::function<bool()>& read);
    // The status text of a read that ended: "Ok!", or that the switch has none of the objects asked;
    // then what its answer told of the write before it (AddDroppedWriteHint), noted in `hinted`.
    std::string ReadEndText(bool& hinted);
    // Shows the end of a read: its status line (of a read that follows a write, what CarryIntoNextRead
    // gave in place of its "Ok!"). A hint on the write before it that no status line can carry goes to a
    // message box, unless the dialog's end-of-read handler takes the text.
    void ShowReadEnd(std::string_view text, bool hinted);
    // What a blocking read tells when keys and clicks made on its window before it had shown its values
    // are left out (InputWhileReading): a status line of its own, else a message box.
    std::function<void()> InputLeftOutNotice();
    void RowTest(const std::string& filter);
    // The asynchronous read under way has ended; shown: its values are on the screen.
    void EndAsyncRead(bool shown);
    void EndGet(VkSNMPError& record, bool stopped);
    void FailGet(VkSNMPError& record);
    void ShowFailure(std::string_view message);
    void DrainQueue();
    bool CanWaitInPlace() const;
    // Lets window messages run (the owner's window kept open, the event pump's work done where it is
    // off) while waiting() is true; false when the object was destroyed meanwhile.
    bool WaitInPlaceWhile(const std::function<bool()>& waiting);
    // A read runs or waits its turn.
    bool ReadUnderWay() const;
    // Holds the button whose press asked for this write until the write has told its outcome, so that a
    // second press writes nothing.
    void HoldPressingButton();
    // A Set with its arguments, before its values are taken.
    std::shared_ptr<Operation> NewSetOperation(bool reRead, std::string_view positions,
                                               const std::vector<std::string>* source) const;
    // Runs the write hooks: BeforeSet and, when the controls are read, PrepareSet, noting the variables
    // it left without a value and those the switch does not have.
    void TakeValues(Operation& operation, bool readControls);
    // Leaves out of the operation the variables the switch does not have, and keeps why.
    void LeaveOutLacking(Operation& operation) const;
    // The text that tells what the running write left out, after its outcome; empty when nothing.
    std::string LeftOutNotice() const;
    // What a write that was answered with success tells besides: that it had to be sent again (the
    // switch may have applied it twice; a row it creates was created once), and what it left out; empty
    // when nothing.
    std::string WrittenNotice() const;
    // The same after a failed outcome: the field whose binding the switch's refusal names (its error
    // index), with the value written; what the steps of the write took, this one's doubt and what the
    // rest of the write leaves unsent (TakenOnFailure, StepOnFailure, UnsentOnFailure).
    std::string FailureNotice(const VkSNMPError& record) const;
    // Reports a SET's outcome as the write's, with what it left out: a failure in the status line and
    // the message box; a success in the status line and, when fields were left out, in a message box as
    // well.
    void ReportSetOutcome(VkSNMPError& record, bool ok);
    // Keeps what the outcome's status line tells beyond a plain "Ok!" (WriteTold).
    void NoteWriteTold(const VkSNMPError& record, const std::string& notice);
    // Notes the status line of a SET's outcome as the last one told (LastToldWrite).
    void NoteLastToldWrite(std::string line);
    // A Set that has to wait: its values taken now, the list left as the running operation needs it, the
    // variables it writes held until it runs.
    std::shared_ptr<Operation> CaptureSet(bool reRead, bool readControls, std::string_view positions,
                                          const std::vector<std::string>* source);
    // The variables a Set of these values writes: writable and not skipped, or, with positions, those
    // listed; never a table's index columns.
    std::vector<int> VariablesWrittenBy(const Operation& operation) const;
    // A captured Set runs: its variables are held no more.
    void ReleaseHolds(const Operation& operation);
    // After a captured Set: the variables it did not write get back the values the list held before
    // the Set put its own in (a read that landed meanwhile), so that the list tells what the screen
    // shows.
    void KeepValuesNotWritten(const Operation& operation, const VkSNMPVarList& before);

    QPointer<QWidget> owner_;
    StatusTarget status_;
    std::deque<std::shared_ptr<Operation>> queue_;
    std::shared_ptr<bool> alive_;
    int blockingDepth_ = 0;
    int waitDepth_ = 0;
    // The writes waiting in place for their turn, and whether DropWriteNotSent ended their wait.
    int awaitingTurn_ = 0;
    bool awaitingDropped_ = false;
    bool draining_ = false;
    // Why the running (or last) write left out fields the switch does not have.
    std::string lackingLeftOut_;
    // WriteTold, and what the next read's end tells in place of its "Ok!".
    std::string writeTold_;
    ToldWrite lastToldWrite_;
    std::string carried_;
    // The write lines kept by then (StatusTarget::WriteLineMark) when the last read started.
    quint64 readStartMark_ = 0;
    // The asynchronous read under way, as one of the reads of the window's first showing (it holds no
    // input).
    std::optional<InputWhileReading::Period> asyncRead_;
    // A SET runs: from its start until its outcome has been reported.
    bool setRunning_ = false;
    // The variables the captured Sets still waiting will write, once per Set.
    std::vector<int> heldForWrites_;
};
