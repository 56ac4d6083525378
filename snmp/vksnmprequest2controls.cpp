#include "snmp/vksnmprequest2controls.h"

#include "platform/appexception.h"
#include "platform/blockingwait.h"
#include "platform/closeasked.h"
#include "platform/eventclock.h"
#include "platform/inputwhilereading.h"
#include "platform/pressguard.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/messagetables.h"
#include "snmp/skipflagsguard.h"
#include "snmp/snmpeventprocessor.h"
#include "snmp/snmpsession.h"
#include "snmp/vkexpression.h"
#include "snmp/vknumlist.h"
#include "snmp/vkoutcometext.h"

#include <algorithm>
#include <poll.h>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QWidget>

// While it lives, the window puts off requests to close: a dialog must not close under an operation that
// is processing window messages on its behalf. A close asked for meanwhile is asked again once the
// operation has let go, so that the user's close is not lost, as asked when the user asked for it (what
// the window then tells of the writes that ended after that goes by it).
class VkSNMPRequest2Controls::CloseBlocker : public QObject {
public:
    explicit CloseBlocker(QWidget* owner) : window_(owner != nullptr ? owner->window() : nullptr) {
        if (window_) {
            window_->installEventFilter(this);
        }
    }
    ~CloseBlocker() override {
        if (window_) {
            window_->removeEventFilter(this);
            if (closeAskedAt_) {
                // Run only while the window lives (PostWork's context).
                BlockingWait::PostWork(window_, [window = window_.data(), askedAt = *closeAskedAt_] {
                    CloseAsked::CloseAsAskedAt(window, askedAt);
                });
            }
        }
    }
    CloseBlocker(const CloseBlocker&) = delete;
    CloseBlocker& operator=(const CloseBlocker&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Close) {
            if (!closeAskedAt_) {
                closeAskedAt_ = CloseAsked::AskedAt(window_);
            }
            event->ignore();
            return true;
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::optional<qint64> closeAskedAt_;
};

// One Get or Set as it was asked for: its mode, and for a Set its arguments and, when it had to wait,
// the values and skips that PrepareSet gave when it was asked for.
struct VkSNMPRequest2Controls::Operation {
    enum class Kind { Get, Set };
    Kind What = Kind::Get;
    bool Blocking = false;
    bool ReRead = true;
    std::string Positions;
    std::optional<std::vector<std::string>> Source;
    std::optional<VkSNMPVarList> Payload;
    std::vector<int> Skips;
    // Why variables the switch does not have were left out (names their fields); empty for none.
    std::string LackingLeftOut;
    // Of a captured Set: the variables it writes, held until it runs.
    std::vector<int> Writes;
    // A blocking call that waits in place for its turn.
    bool Waiter = false;
};

// A blocking operation: Busy set, the event pump and the program's deferred work held (between the rows
// of a walk too, where the window's events run), the owner's window kept open. Touches the object at its
// end only when the object still exists.
class VkSNMPRequest2Controls::BlockingScope {
public:
    explicit BlockingScope(VkSNMPRequest2Controls& request)
        : request_(request), alive_(request.alive_), closeBlocker_(request.owner_) {
        ++request.blockingDepth_;
        request.Busy = 1;
    }
    ~BlockingScope() {
        if (*alive_) {
            --request_.blockingDepth_;
            request_.Busy = 0;
        }
    }
    BlockingScope(const BlockingScope&) = delete;
    BlockingScope& operator=(const BlockingScope&) = delete;

private:
    VkSNMPRequest2Controls& request_;
    std::shared_ptr<bool> alive_;
    SnmpPumpHold pumpHold_;
    BlockingWait::HeldWork heldWork_;
    CloseBlocker closeBlocker_;
};

VkSNMPRequest2Controls::VkSNMPRequest2Controls(QWidget* owner)
    : owner_(owner), alive_(std::make_shared<bool>(true)) {}

VkSNMPRequest2Controls::~VkSNMPRequest2Controls() {
    Busy = 0;
    OnEndGet = nullptr;
    OnEndSet = nullptr;
    queue_.clear();
    BeginClose();
    *alive_ = false;
}

bool VkSNMPRequest2Controls::WriteUnderWay() const {
    return setRunning_ ||
           std::any_of(queue_.begin(), queue_.end(), [](const std::shared_ptr<Operation>& operation) {
               return operation->What == Operation::Kind::Set;
           });
}

bool VkSNMPRequest2Controls::ReadUnderWay() const {
    return (Busy != 0 && !setRunning_) ||
           std::any_of(queue_.begin(), queue_.end(), [](const std::shared_ptr<Operation>& operation) {
               return operation->What == Operation::Kind::Get;
           });
}

bool VkSNMPRequest2Controls::AwaitTurnToWrite() {
    if (IsClosing()) {
        throw AppException(kClosingMessage);
    }
    if (Busy == 0 && queue_.empty()) {
        return true;
    }
    if (!ReadUnderWay() || !IsWalkKind(VarList.Kind) || !CanWaitInPlace()) {
        // A single read is matched to what it asked, and a write under way keeps its own values: the
        // write's Set takes its values at once and waits its turn. So does it where a blocking operation
        // further up holds the window messages, as nothing runs meanwhile.
        return true;
    }
    const std::shared_ptr<bool> alive = alive_;
    awaitingDropped_ = false;
    ++awaitingTurn_;
    const bool waited = WaitInPlaceWhile(
        [this] { return !IsClosing() && !awaitingDropped_ && (Busy != 0 || !queue_.empty()); });
    if (!*alive) {
        return false;
    }
    --awaitingTurn_;
    return waited && !IsClosing() && !awaitingDropped_;
}

void VkSNMPRequest2Controls::DropWriteNotSent() {
    awaitingDropped_ = awaitingTurn_ > 0;
    lastToldWrite_ = {.At = EventClock::Now(), .Sent = false};
}

namespace {

// A wait in place wakes at least this often, whatever happens, and so sees a change of what it waits
// for that no event announced.
constexpr int kWaitWakeMilliseconds = 100;

// Sleeps while the event pump does not run (the wait runs inside one of its ticks, or the pump was
// stopped), so that nothing wakes the window's event loop for the session: until a datagram arrives on
// one of the session's sockets, or one pump interval has passed (retransmissions and time-outs fall due
// without a datagram).
void SleepUntilSessionEvent() {
    std::vector<pollfd> sockets;
    if (SnmpSession != nullptr) {
        for (int descriptor : SnmpSession->SocketDescriptors()) {
            sockets.push_back(pollfd{descriptor, POLLIN, 0});
        }
    }
    const int ready = poll(sockets.data(), sockets.size(), SnmpEventProcessor::kIntervalMilliseconds);
    const bool datagram = std::any_of(sockets.begin(), sockets.end(),
                                      [](const pollfd& socket) { return (socket.revents & POLLIN) != 0; });
    if (ready > 0 && !datagram) {
        // A socket in error answers poll at once: sleep the interval all the same.
        poll(nullptr, 0, SnmpEventProcessor::kIntervalMilliseconds);
    }
}

} // namespace

bool VkSNMPRequest2Controls::WaitInPlaceWhile(const std::function<bool()>& waiting) {
    const std::shared_ptr<bool> alive = alive_;
    ++waitDepth_;
    {
        CloseBlocker closeBlocker(owner_);
        QTimer wake;
        wake.start(kWaitWakeMilliseconds);
        const SnmpEventProcessor& pump = SnmpEventProcessor::Instance();
        while (*alive && waiting()) {
            if (pump.IsRunning() || SnmpSession == nullptr) {
                // The pump's socket notifiers and its timer wake the event loop for the session, as they
                // do for a read alone: sleep until a reply, a timer or the user's input comes.
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            } else {
                SleepUntilSessionEvent();
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            }
            if (*alive) {
                ProcessSessionEventsWhenPumpIsOff();
            }
        }
    }
    if (!*alive) {
        return false;
    }
    --waitDepth_;
    return true;
}

void VkSNMPRequest2Controls::HoldPressingButton() {
    PressGuard::HoldPressedButton([this, alive = alive_] { return *alive && WriteUnderWay(); });
}

void VkSNMPRequest2Controls::Abandon() {
    EndAsyncRead(false);
    setRunning_ = false;
    heldForWrites_.clear();
    CancelOutstanding();
    // A blocking call that waits in place for its turn keeps its place; with Active cleared it sends
    // nothing.
    std::erase_if(queue_, [](const std::shared_ptr<Operation>& operation) { return !operation->Waiter; });
    Busy = 0;
}

// ----------------------------------------------------------------------------------------------------
// Status lines and message boxes

void VkSNMPRequest2Controls::SetStatusMemo(QPlainTextEdit* memo) {
    status_.UseMemo(memo);
}

void VkSNMPRequest2Controls::SetStatusBar(QStatusBar* bar) {
    status_.UseBar(bar);
}

void VkSNMPRequest2Controls::SetStatusPanel(QLabel* panel) {
    status_.UsePanel(panel);
}

void VkSNMPRequest2Controls::SetStatusTarget(const StatusTarget& target) {
    status_ = target;
}

bool VkSNMPRequest2Controls::HasStatusTarget() const {
    return status_.IsSet();
}

void VkSNMPRequest2Controls::ShowStatus(std::string_view text) {
    if (!HasStatusTarget()) {
        return;
    }
    std::string line = StatusLineOf(text);
    if (const QString held = status_.HeldWriteLine(); !held.isEmpty() && MessageIndex == 0) {
        // A read's line while a write's failure or doubt is held: the write's line stays first.
        line = FromWidgetText(held) + " " + line;
    }
    status_.ShowText(line);
}

std::string VkSNMPRequest2Controls::StatusLineOf(std::string_view text) const {
    std::string line = StatusTemplates.Line(MessageIndex);
    if (line.empty()) {
        // A template table without this line: the text alone.
        line = "[ERROR]";
    }
    const std::string& description = VarList.Description;
    if (description.empty()) {
        const std::size_t e = line.find("[ERROR]");
        const std::size_t v = line.find("[VARLIST]");
        if (e != std::string::npos && v != std::string::npos && e <= v) {
            // From just after "[ERROR]" through the character after "[VARLIST]".
            line.erase(e + 7, std::min(line.size() - (e + 7), v - e + 3));
        }
    } else {
        line = ReplaceAllText(line, "[VARLIST]", description);
    }
    line = ReplaceAllText(line, "[ERROR]", text);
    return ReplaceAllText(line, "[TIME]", QTime::currentTime().toString("hh:mm:ss").toStdString());
}

void VkSNMPRequest2Controls::ShowMessageBox(std::string_view text, std::string_view caption) {
    if (caption.empty()) {
        ShowInformation(ToWidgetText(text), owner_);
    } else {
        Prompt().Show(PromptKind::Information, ToWidgetText(caption), ToWidgetText(text), PromptButtons::Ok,
                      owner_);
    }
}

void VkSNMPRequest2Controls::ShowFailure(std::string_view message) {
    if (HasStatusTarget()) {
        ShowStatus(message);
    } else {
        ShowMessageBox(message);
    }
}

void VkSNMPRequest2Controls::OnGetError(VkSNMPError& error) {
    MessageIndex = 0;
    ShowFailure(error.Message);
}

void VkSNMPRequest2Controls::OnSetDone(VkSNMPError& error) {
    ShowSetError(error);
}

void VkSNMPRequest2Controls::ShowSetError(VkSNMPError& error) {
    MessageIndex = 1;
    if (error.Code != 0) {
        // The status line tells the failure before the box does, and keeps telling it afterwards, until
        // the user's next press.
        ShowStatus(error.Message);
        KeepShownWriteLine(true);
        ShowMessageBox(error.Message, SetErrorCaption);
    } else {
        ShowFailure(error.Message);
        // A write sent twice may have been applied twice: that stays told as a failure does.
        if (LastSetResent()) {
            KeepShownWriteLine(true);
        }
    }
}

std::string VkSNMPRequest2Controls::ExpandFilter() {
    if (FilterSource == nullptr || FilterText.empty()) {
        return std::string();
    }
    return FilterSource->ExpandExpression(FilterText, 1, "#");
}

std::string VkSNMPRequest2Controls::ReadEndText(bool& hinted) {
    // A read that found none of its objects is no "Ok!": the screen holds nothing of the switch's. A
    // table without rows is an empty table.
    std::string text = !IsWalkKind(VarList.Kind) && NoObjectRead()
                           ? MissingObjectsMessage(DeviceText(Device.Address, Device.Port),
                                                   MissingObjectAnswer(Security.Version))
                           : LibraryMessages.Line(0);
    if (const std::string notice = ReadEndNotice(); !notice.empty()) {
        text += " " + notice;
    }
    hinted = AddDroppedWriteHint(text);
    return text;
}

std::function<void()> VkSNMPRequest2Controls::InputLeftOutNotice() {
    return [this, alive = alive_] {
        if (!*alive) {
            return;
        }
        const std::string text = InputLeftOutMessage(DeviceText(Device.Address, Device.Port));
        if (HasStatusTarget()) {
            // A line of its own, after the read's: what the user did was not taken.
            status_.ShowText(text);
        } else {
            // Told from the event loop: the input left out is being delivered now.
            BlockingWait::PostWork(owner_, [this, alive, text] {
                if (*alive) {
                    ShowMessageBox(text);
                }
            });
        }
    };
}

void VkSNMPRequest2Controls::ShowReadEnd(std::string_view text, bool hinted) {
    const std::string carried = std::exchange(carried_, std::string());
    const std::string& ok = LibraryMessages.Line(0);
    if (!carried.empty() && HasStatusTarget() && text.starts_with(ok)) {
        // The read after a write that told more than "Ok!": the write's words stay, the read's own
        // notices follow them.
        MessageIndex = 1;
        ShowStatus(carried + std::string(text.substr(ok.size())));
        MessageIndex = 0;
        return;
    }
    // The line of a write that told more than "Ok!" while this read was under way, else that of a write
    // that failed or may have been applied twice since the user's last press (the dialog's other requests
    // read again after it, the read of what the switch took).
    QString writeLine = status_.WriteLineSince(readStartMark_);
    if (writeLine.isEmpty()) {
        writeLine = status_.HeldWriteLine();
    }
    if (!writeLine.isEmpty() && text.starts_with(ok)) {
        // A read that was under way when a write of the dialog told more than "Ok!" (the user pressed
        // the write while the read ran): its "Ok!" comes after the write's line, which stays, the read's
        // notices following it.
        status_.ShowText(FromWidgetText(writeLine) + std::string(text.substr(ok.size())));
        return;
    }
    if (hinted && !HasStatusTarget() && !OnEndGet) {
        ShowMessageBox(text);
        return;
    }
    ShowStatus(text);
}

void VkSNMPRequest2Controls::RowTest(const std::string& filter) {
    if (EvaluateFilter(filter) && AcceptRow()) {
        OnRow();
        ++RowCount;
    }
}

// ----------------------------------------------------------------------------------------------------
// Starting operations

bool VkSNMPRequest2Controls::Get() {
    if (IsClosing()) {
        throw AppException(kClosingMessage);
    }
    auto operation = std::make_shared<Operation>();
    operation->What = Operation::Kind::Get;
    operation->Blocking = Asynchronous == 0;
    if (Busy != 0 || !queue_.empty()) {
        return StartOrQueue(std::move(operation));
    }
    const std::shared_ptr<bool> alive = alive_;
    const bool result = Run(*operation);
    if (*alive) {
        DrainQueue();
    }
    return result;
}

bool VkSNMPRequest2Controls::Set(bool reRead, bool readControls, std::string_view positions,
                                 const std::vector<std::string>* source) {
    if (IsClosing()) {
        throw AppException(kClosingMessage);
    }
    // The user writes on what the window shows: its first showing is over.
    InputWhileReading::EndFirstShowing(owner_.data());
    ForgetLastSet();
    writeTold_.clear();
    HoldPressingButton();
    if (Busy != 0 || !queue_.empty()) {
        return StartOrQueue(CaptureSet(reRead, readControls, positions, source));
    }
    const std::shared_ptr<Operation> operation = NewSetOperation(reRead, positions, source);
    MessageIndex = 1;
    ReReadAfterSet = reRead ? 1 : 0;
    TakeValues(*operation, readControls);
    const std::shared_ptr<bool> alive = alive_;
    const bool result = Run(*operation);
    if (*alive) {
        DrainQueue();
    }
    return result;
}

std::shared_ptr<VkSNMPRequest2Controls::Operation>
VkSNMPRequest2Controls::NewSetOperation(bool reRead, std::string_view positions,
                                        const std::vector<std::string>* source) const {
    auto operation = std::make_shared<Operation>();
    operation->What = Operation::Kind::Set;
    operation->Blocking = Asynchronous == 0;
    operation->ReRead = reRead;
    operation->Positions = std::string(positions);
    if (source != nullptr) {
        operation->Source = *source;
    }
    return operation;
}

void VkSNMPRequest2Controls::TakeValues(Operation& operation, bool readControls) {
    BeforeSet();
    if (readControls) {
        PrepareSet();
        operation.Skips = VariablesLeftUnprepared();
        LeaveOutLacking(operation);
    }
}

void VkSNMPRequest2Controls::LeaveOutLacking(Operation& operation) const {
    // What the switch does not have is never written, whatever its control shows: a value typed over
    // "(noSuchObject)" would only be refused by the switch (or create what the user never saw).
    const LackingVariables lacking = VariablesTheSwitchLacks();
    std::vector<std::string> fields;
    for (const std::vector<int>* vars : {&lacking.Fields, &lacking.Others}) {
        for (int i : *vars) {
            if (std::find(operation.Skips.begin(), operation.Skips.end(), i) == operation.Skips.end()) {
                operation.Skips.push_back(i);
            }
            if (vars == &lacking.Fields) {
                fields.push_back(CaptionOfVariable(i));
            }
        }
    }
    operation.LackingLeftOut =
        fields.empty() ? std::string() : LackingObjectsReason(fields, MissingObjectAnswer(Security.Version));
}

std::string VkSNMPRequest2Controls::CaptionOfVariable(int i) const {
    return i >= 0 && i < VarList.Count() ? VarList.Item(i).label : std::string();
}

std::string VkSNMPRequest2Controls::NothingToWriteReason() const {
    return lackingLeftOut_.empty() ? VkSNMPRequest::NothingToWriteReason() : lackingLeftOut_;
}

std::string VkSNMPRequest2Controls::LeftOutNotice() const {
    return lackingLeftOut_.empty() ? std::string()
                                   : LeftOutMessage(DeviceText(Device.Address, Device.Port), lackingLeftOut_);
}

std::string VkSNMPRequest2Controls::WrittenNotice() const {
    const std::string device = DeviceText(Device.Address, Device.Port);
    std::string notice = !LastSetResent()         ? std::string()
                         : LastSetRetryFoundRow() ? CreatedByFirstCopyMessage(device)
                         : SetCreatesRow != 0     ? ResentCreateMessage(device)
                                                  : ResentWriteMessage(device);
    if (const std::string leftOut = LeftOutNotice(); !leftOut.empty()) {
        notice += (notice.empty() ? "" : " ") + leftOut;
    }
    return notice;
}

std::string VkSNMPRequest2Controls::FailureNotice(const VkSNMPError& record) const {
    std::string notice;
    // The field the switch's refusal points at: the error's text alone names none.
    std::string refused;
    if (const std::optional<SetBinding> binding = SetBindingAt(record.ErrorIndex);
        binding && record.Code != 0) {
        refused = RefusedFieldMessage(CaptionOfVariable(binding->Var), binding->Value);
    }
    for (const std::string& part : {refused, LeftOutNotice(),
                                    StepsTakenMessage(DeviceText(Device.Address, Device.Port), TakenOnFailure,
                                                      StepOnFailure, record.OutcomeUnknown != 0),
                                    UnsentOnFailure}) {
        if (!part.empty()) {
            notice += (notice.empty() ? "" : " ") + part;
        }
    }
    return notice;
}

void VkSNMPRequest2Controls::NoteWriteTold(const VkSNMPError& record, const std::string& notice) {
    writeTold_ = record.Code != 0 ? record.Message
                 : notice.empty() ? std::string()
                                  : LibraryMessages.Line(0) + " " + notice;
}

void VkSNMPRequest2Controls::ReportSetOutcome(VkSNMPError& record, bool ok) {
    MessageIndex = 1;
    const std::string notice = ok ? WrittenNotice() : FailureNotice(record);
    if (!ok && !notice.empty()) {
        record.Message += " " + notice;
    }
    NoteWriteTold(record, notice);
    if (ok) {
        const QString heldBefore = status_.HeldWriteLine();
        if (notice.empty() && !heldBefore.isEmpty()) {
            // A write of the same press failed (or may have been applied twice) before this one: its line
            // stays, not this "Ok!".
            NoteLastToldWrite(FromWidgetText(heldBefore));
            status_.ShowText(FromWidgetText(heldBefore));
            return;
        }
        const std::string text =
            notice.empty() ? LibraryMessages.Line(0) : LibraryMessages.Line(0) + " " + notice;
        NoteLastToldWrite(StatusLineOf(text));
        ShowStatus(text);
        if (!notice.empty()) {
            // A write sent twice stays told until the user's next press, as a failure does.
            KeepShownWriteLine(LastSetResent());
            ShowMessageBox(notice, SetErrorCaption);
        }
        return;
    }
    NoteLastToldWrite(StatusLineOf(record.Message));
    ShowSetError(record);
}

void VkSNMPRequest2Controls::NoteLastToldWrite(std::string line) {
    lastToldWrite_ = {.Line = std::move(line), .At = EventClock::Now()};
}

void VkSNMPRequest2Controls::KeepShownWriteLine(bool failed) {
    if (HasStatusTarget()) {
        status_.KeepWriteLine(failed);
    }
}

bool VkSNMPRequest2Controls::ShowNothingWritten(std::string_view message) {
    MessageIndex = 1;
    ShowFailure(message);
    if (lackingLeftOut_.empty() || !HasStatusTarget()) {
        return !HasStatusTarget();
    }
    ShowMessageBox(message, SetErrorCaption);
    return true;
}

std::shared_ptr<VkSNMPRequest2Controls::Operation>
VkSNMPRequest2Controls::CaptureSet(bool reRead, bool readControls, std::string_view positions,
                                   const std::vector<std::string>* source) {
    const std::shared_ptr<Operation> operation = NewSetOperation(reRead, positions, source);
    // The values are taken now, as the user asked for them; the list goes back to what the running
    // operation needs.
    VkSNMPVarList saved(VarList);
    try {
        TakeValues(*operation, readControls);
    } catch (...) {
        VarList = saved;
        throw;
    }
    operation->Payload.emplace(VarList);
    operation->Writes = VariablesWrittenBy(*operation);
    VarList = saved;
    heldForWrites_.insert(heldForWrites_.end(), operation->Writes.begin(), operation->Writes.end());
    return operation;
}

std::vector<int> VkSNMPRequest2Controls::VariablesWrittenBy(const Operation& operation) const {
    const VkSNMPVarList& list = operation.Payload ? *operation.Payload : VarList;
    VkNumList<int> listed;
    listed.Delimiter = ',';
    listed.Parse(operation.Positions);
    const auto among = [](const std::vector<int>& vars, int i) {
        return std::find(vars.begin(), vars.end(), i) != vars.end();
    };
    std::vector<int> written;
    for (int i = 0; i < list.Count(); ++i) {
        if (IsWalkKind(list.Kind) && i < list.IndexCount) {
            continue;
        }
        // Listed positions are written whatever their skip marks; without positions the marks decide.
        const bool writes = operation.Positions.empty()
                                ? list.IsWritable(i) && !among(operation.Skips, i)
                                : among(listed.Items, i) && (list.Item(i).access & VkAccess::writeonly) != 0;
        if (writes) {
            written.push_back(i);
        }
    }
    return written;
}

bool VkSNMPRequest2Controls::HeldForWrite(int i) const {
    return std::find(heldForWrites_.begin(), heldForWrites_.end(), i) != heldForWrites_.end();
}

void VkSNMPRequest2Controls::ReleaseHolds(const Operation& operation) {
    for (int i : operation.Writes) {
        const auto held = std::find(heldForWrites_.begin(), heldForWrites_.end(), i);
        if (held != heldForWrites_.end()) {
            heldForWrites_.erase(held);
        }
    }
}

void VkSNMPRequest2Controls::KeepValuesNotWritten(const Operation& operation, const VkSNMPVarList& before) {
    for (int i = 0; i < VarList.Count() && i < before.Count(); ++i) {
        if (std::find(operation.Writes.begin(), operation.Writes.end(), i) == operation.Writes.end()) {
            VarList.Item(i).value = before.Item(i).value;
        }
    }
}

bool VkSNMPRequest2Controls::CanWaitInPlace() const {
    return blockingDepth_ == 0 && waitDepth_ == 0 && !SnmpEventProcessor::Instance().IsHeld();
}

bool VkSNMPRequest2Controls::StartOrQueue(std::shared_ptr<Operation> operation) {
    if (!operation->Blocking) {
        queue_.push_back(std::move(operation));
        return true;
    }
    if (!CanWaitInPlace()) {
        queue_.push_back(std::move(operation));
        return false;
    }
    const std::shared_ptr<bool> alive = alive_;
    operation->Waiter = true;
    queue_.push_back(operation);
    if (!WaitInPlaceWhile([this, &operation] { return !(queue_.front() == operation && Busy == 0); })) {
        return false;
    }
    queue_.pop_front();
    operation->Waiter = false;
    bool result = false;
    try {
        result = Run(*operation);
    } catch (...) {
        if (*alive) {
            DrainQueue();
        }
        throw;
    }
    if (*alive) {
        DrainQueue();
    }
    return result;
}

void VkSNMPRequest2Controls::DrainQueue() {
    if (draining_ || IsClosing()) {
        return;
    }
    const std::shared_ptr<bool> alive = alive_;
    draining_ = true;
    while (*alive && Busy == 0 && !queue_.empty() && !queue_.front()->Waiter) {
        std::shared_ptr<Operation> operation = queue_.front();
        queue_.pop_front();
        try {
            Run(*operation);
        } catch (const std::exception& e) {
            // Nobody waits for a queued operation's result: its failure is shown here.
            if (*alive && operation->What == Operation::Kind::Set && LastSetCarriedNothing()) {
                ShowNothingWritten(e.what());
            } else if (*alive) {
                ShowFailure(e.what());
            }
        }
    }
    if (*alive) {
        draining_ = false;
    }
    // A button held for a write of this object takes presses again once the write has been told.
    PressGuard::Review();
}

bool VkSNMPRequest2Controls::Run(Operation& operation) {
    // The operation runs in the mode it was asked in; the object's own setting is back afterwards.
    const std::shared_ptr<bool> alive = alive_;
    const uint8_t saved = Asynchronous;
    Asynchronous = operation.Blocking ? 0 : 1;
    bool result = false;
    try {
        result = operation.What == Operation::Kind::Get ? RunGet() : RunSet(operation);
    } catch (...) {
        if (*alive) {
            Asynchronous = saved;
        }
        throw;
    }
    if (*alive) {
        Asynchronous = saved;
    }
    return result;
}

// ----------------------------------------------------------------------------------------------------
// Reads

bool VkSNMPRequest2Controls::RunGet() {
    MessageIndex = 0;
    BeforeGet();
    readStartMark_ = StatusTarget::WriteLineMark();
    NoteReadStarts();
    const std::string filter = ExpandFilter();
    RowCount = 0;
    if (Asynchronous == 0) {
        const std::shared_ptr<bool> alive = alive_;
        bool ok = true;
        {
            BlockingScope scope(*this);
            // Input made before the window showed the switch's values is left out and said, however
            // many reads its first showing takes; once they are shown, a read again (after a write, a
            // refresh) leaves input to the press guard, which takes a second press of a write as one
            // press.
            InputWhileReading::Period period(owner_.data(), InputLeftOutNotice());
            if (VarList.Kind == SVT_SV || VarList.Kind == MVT_SV) {
                VkSNMPRequest::Get(ok, true);
                if (ok) {
                    RowTest(filter);
                }
            } else {
                bool first = true;
                bool goOn = VkSNMPRequest::Get(ok, first);
                while (goOn) {
                    if (ok) {
                        RowTest(filter);
                        if (!*alive) {
                            return false;
                        }
                        first = false;
                    }
                    goOn = VkSNMPRequest::Get(ok, first);
                }
            }
            if (!*alive) {
                return false;
            }
            AfterGet();
            if (ok) {
                period.Shown();
            }
        }
        if (!*alive) {
            return false;
        }
        if (ok) {
            bool hinted = false;
            const std::string text = ReadEndText(hinted);
            ShowReadEnd(text, hinted);
        } else {
            carried_.clear();
        }
        return ok;
    }
    const uint64_t failuresBefore = FailureCount;
    bool sent = false;
    try {
        sent = StartAsync(true, [this](bool& ok) {
            asyncRead_.emplace(owner_.data());
            GetAsync(ok, &VkSNMPRequest2Controls::GetCompletion, this, true);
        });
    } catch (...) {
        EndAsyncRead(false);
        throw;
    }
    if (!sent || Busy == 0) {
        carried_.clear(); // no read is under way to tell it
        EndAsyncRead(false);
    }
    if (!sent && FailureCount != failuresBefore) {
        // The first request could not be sent (a setting the session refuses, say): the read ends with
        // that failure as it would had a later step failed, so that the dialog says why it shows nothing.
        VkSNMPError failure = LastFailure();
        failure.EndOfWalk = 1;
        FailGet(failure);
    }
    return sent;
}

void VkSNMPRequest2Controls::GetCompletion(void* data, VkSNMPError* error, VkSNMPVarList*) {
    static_cast<VkSNMPRequest2Controls*>(data)->OnGetResponse(*error);
}

void VkSNMPRequest2Controls::EndAsyncRead(bool shown) {
    if (asyncRead_) {
        if (shown) {
            asyncRead_->Shown();
        }
        asyncRead_.reset();
    }
}

void VkSNMPRequest2Controls::FailGet(VkSNMPError& record) {
    const std::shared_ptr<bool> alive = alive_;
    EndAsyncRead(false);
    carried_.clear(); // a failed read tells its own failure
    Busy = 0;
    MessageIndex = 0;
    if (OnEndGet) {
        OnEndGet(this, &record);
    } else {
        OnGetError(record);
    }
    if (*alive) {
        DrainQueue();
    }
}

void VkSNMPRequest2Controls::EndGet(VkSNMPError& record, bool stopped) {
    const std::shared_ptr<bool> alive = alive_;
    AfterGet();
    if (!*alive) {
        return;
    }
    // The values are shown (those of the rows read before a Stop too).
    EndAsyncRead(true);
    Busy = 0;
    MessageIndex = 0;
    if (stopped) {
        carried_.clear();
        VkSNMPError stop;
        stop.Message = kStopMessage;
        stop.FailureCount = static_cast<uint64_t>(-1);
        if (ErrorHook != nullptr) {
            ErrorHook(&stop);
        } else {
            ShowStatus(kStopMessage);
        }
    } else {
        // The end-of-read handler learns the same as the status line.
        bool hinted = false;
        record.Message = ReadEndText(hinted);
        ShowReadEnd(record.Message, hinted);
    }
    if (OnEndGet) {
        OnEndGet(this, &record);
    }
    if (*alive) {
        DrainQueue();
    }
}

void VkSNMPRequest2Controls::OnGetResponse(VkSNMPError& record) {
    if (record.Code != 0) {
        FailGet(record);
        return;
    }
    const std::shared_ptr<bool> alive = alive_;
    bool stopped = false;
    try {
        const std::string filter = ExpandFilter();
        if (VarList.Kind == SVT_SV || VarList.Kind == MVT_SV) {
            RowTest(filter);
        } else if (record.EndOfWalk == 0) {
            RowTest(filter);
            if (!*alive) {
                return;
            }
            if (Active != 0) {
                bool ok = true;
                GetAsync(ok, &VkSNMPRequest2Controls::GetCompletion, this, false);
                if (!ok) {
                    // The next step could not be sent: the read ends with that failure.
                    VkSNMPError failure = LastFailure();
                    failure.EndOfWalk = 1;
                    FailGet(failure);
                }
                return;
            }
            stopped = true;
        }
    } catch (const AppException& e) {
        if (!*alive) {
            return;
        }
        EndAsyncRead(false);
        Busy = 0;
        MessageIndex = 0;
        carried_.clear();
        ShowFailure(e.Message);
        DrainQueue();
        return;
    }
    if (*alive) {
        EndGet(record, stopped);
    }
}

// ----------------------------------------------------------------------------------------------------
// Writes

bool VkSNMPRequest2Controls::RunSet(Operation& operation) {
    // The write is under way until its outcome has been reported (and, blocking, its read after it
    // has ended); an asynchronous one that was sent ends in OnSetResponse.
    const std::shared_ptr<bool> alive = alive_;
    setRunning_ = true;
    try {
        const bool result = RunSetSteps(operation);
        if (*alive && (Asynchronous == 0 || Busy == 0)) {
            setRunning_ = false;
        }
        return result;
    } catch (...) {
        if (*alive) {
            setRunning_ = false;
        }
        throw;
    }
}

bool VkSNMPRequest2Controls::RunSetSteps(Operation& operation) {
    MessageIndex = 1;
    ReReadAfterSet = operation.ReRead ? 1 : 0;
    lackingLeftOut_ = operation.LackingLeftOut;
    ReleaseHolds(operation);
    // What the list held before a captured Set put its values in: a read may have landed meanwhile.
    std::optional<VkSNMPVarList> before;
    if (operation.Payload) {
        before.emplace(VarList);
        VarList = *operation.Payload;
    }
    const std::shared_ptr<bool> alive = alive_;
    // Runs the send; afterwards (also when it raised) the values not written are those shown again.
    const auto sendKeepingShown = [&](const std::function<void()>& send) {
        try {
            send();
        } catch (...) {
            if (*alive && before) {
                KeepValuesNotWritten(operation, *before);
            }
            throw;
        }
        if (*alive && before) {
            KeepValuesNotWritten(operation, *before);
        }
    };
    const std::vector<std::string>* source = operation.Source ? &*operation.Source : nullptr;
    if (Asynchronous == 0) {
        bool ok = true;
        VkSNMPError record;
        {
            BlockingScope scope(*this);
            SkipFlagsGuard skips(VarList, operation.Skips);
            sendKeepingShown([&] { VkSNMPRequest::Set(ok, &record, false, operation.Positions, source); });
            skips.Restore();
            if (!ok && Active == 0) {
                record.Message = kStopMessage;
            }
            AfterSet();
        }
        if (!*alive) {
            return false;
        }
        ReportSetOutcome(record, ok);
        if (*alive && ReadsAgainAfterSet(record)) {
            ReadAgainAfterSet();
        }
        return ok;
    }
    // A stopped request writes nothing.
    return StartAsync(false, [&](bool& ok) {
        SkipFlagsGuard skips(VarList, operation.Skips);
        sendKeepingShown([&] {
            SetAsync(ok, &VkSNMPRequest2Controls::SetCompletion, this, false, operation.Positions, source);
        });
    });
}

bool VkSNMPRequest2Controls::ReportingBlockingFailure(const std::function<bool()>& read) {
    // A blocking read tells its failure only through its result: it is shown as an asynchronous read's
    // is, so that what the read emptied never stands under the status line of an older read.
    const std::shared_ptr<bool> alive = alive_;
    const bool blocking = Asynchronous == 0;
    const uint64_t failuresBefore = FailureCount;
    const bool ok = read();
    if (!ok && *alive && blocking && FailureCount != failuresBefore) {
        VkSNMPError failure = LastFailure();
        OnGetError(failure);
    }
    return ok;
}

bool VkSNMPRequest2Controls::GetReportingFailure() {
    return ReportingBlockingFailure([this] { return Get(); });
}

void VkSNMPRequest2Controls::ReadAgainAfterSet() {
    // Nobody else learns how this read went; its "Ok!" does not hide what the write told.
    CarryIntoNextRead(writeTold_);
    ReportingBlockingFailure([this] { return RunGet(); });
}

bool VkSNMPRequest2Controls::ReadsAgainAfterSet(const VkSNMPError& outcome) const {
    // A SET that the switch may or may not have applied is followed by a read of what it holds now, so
    // that the user sees the switch's state rather than the values sent.
    return (outcome.OutcomeUnknown != 0 && ReReadWhenUnknown != 0) ||
           (IsWalkKind(VarList.Kind) && ReReadAfterSet != 0);
}

bool VkSNMPRequest2Controls::StartAsync(bool whenStopped, const std::function<void(bool&)>& send) {
    Busy = 1;
    if (Active == 0) {
        Busy = 0;
        return whenStopped;
    }
    bool ok = true;
    try {
        send(ok);
    } catch (...) {
        Busy = 0;
        throw;
    }
    if (!ok) {
        Busy = 0;
    }
    return ok;
}

void VkSNMPRequest2Controls::SetCompletion(void* data, VkSNMPError* error, VkSNMPVarList*) {
    static_cast<VkSNMPRequest2Controls*>(data)->OnSetResponse(*error);
}

void VkSNMPRequest2Controls::OnSetResponse(VkSNMPError& record) {
    const std::shared_ptr<bool> alive = alive_;
    if (record.Code == 0) {
        AfterSet();
        if (!*alive) {
            return;
        }
    }
    Busy = 0;
    // The outcome is told from here on (and a handler may start the next write).
    setRunning_ = false;
    MessageIndex = 1;
    const std::string notice = record.Code == 0 ? WrittenNotice() : FailureNotice(record);
    if (!notice.empty()) {
        record.Message += " " + notice;
    }
    NoteWriteTold(record, notice);
    NoteLastToldWrite(StatusLineOf(record.Message));
    if (OnEndSet) {
        OnEndSet(this, &record);
    } else {
        OnSetDone(record);
        if (*alive && !notice.empty() && record.Code == 0) {
            // What was left out, or sent twice, goes to the status line and the box alike; the status line
            // keeps it from the reads that follow.
            MessageIndex = 1;
            KeepShownWriteLine(LastSetResent());
            ShowMessageBox(notice, SetErrorCaption);
        }
    }
    if (!*alive) {
        return;
    }
    if ((record.Code == 0 || record.OutcomeUnknown != 0) && ReadsAgainAfterSet(record) && Busy == 0) {
        try {
            CarryIntoNextRead(writeTold_);
            RunGet();
        } catch (const AppException& e) {
            if (!*alive) {
                return;
            }
            Busy = 0;
            ShowFailure(e.Message);
        }
    }
    if (*alive) {
        DrainQueue();
    }
}
