#pragma once

#include <functional>
#include <string>
#include <vector>

class FeatureRequest;
class VkSNMPRequest2Controls;
struct VkSNMPError;

// One SET of a write: the variables it leaves out, whether it also leaves out every variable whose
// governing check box is not ticked (or is disabled), and what the dialog changes on the screen just
// before it (a status combo set to the value to write), with the variables whose controls that sets.
// A step that removes the row (a delete) carries none of the row's other fields, nor has to; one that
// creates the row (a create) cannot create it twice. Told names what the step writes where the messages
// of a write of several steps tell which steps the switch took ("Global State disabled"); empty: the
// captions of the fields it sends.
struct WriteStep {
    std::vector<int> LeaveOut;
    std::function<void()> Prepare;
    bool LeaveOutUnchecked = false;
    std::vector<int> Prepared;
    bool RemovesRow = false;
    bool CreatesRow = false;
    std::string Told;
};

// When the table is read again after a write.
enum class ReReadAfterWrite {
    Never,
    // After every SET was answered, whatever the answers.
    Always,
    // Only when every SET succeeded.
    OnSuccess,
};

// How a write went. A value added here must be given its re-read in ReReadsAfter (the build refuses a
// switch that forgets it).
enum class WriteOutcome {
    // Every SET that was sent was accepted (a plan whose every step left everything out sent nothing).
    Written,
    // The agent answered a SET with an error status; the request showed it and later SETs were not sent.
    Refused,
    // A SET failed in a way that leaves open whether the switch applied it: no answer came, the answer
    // could not be read, or an error answer came to a copy sent again after a time-out. The message said
    // that the switch may have applied the change; the table is read again whatever the policy.
    Unknown,
    // A SET got no answer in time, but never reached the switch (its SNMPv3 engine did not answer).
    TimedOut,
    // A SET could not be sent, or its answer could not be used.
    Failed,
    // A failure before sending (an exception); its message is in the status target.
    Raised,
    // An input rule refused a value; nothing was sent.
    RuleBroken,
    // The request was busy with an operation it could not wait for: the SETs (and the re-read) wait in
    // its queue and are sent once that operation has ended.
    Queued,
    // The request's data-complete gate refused: its refusal was shown and nothing was sent.
    NotReady,
    // A write to the selected row of a table of fixed rows found no row selected; nothing was sent.
    NoRow,
    // The switch no longer holds a value the write would have sent as it was shown (another manager
    // changed it), or could not be read to check it: nothing was sent; the fields show the switch's
    // values and keep what the user changed, and the status line and a box said why
    // (framework/stillheldcheck.h).
    NotAsShown,
};

// Whether a write that ended so was refused before anything was sent, leaving what the user typed to be
// mended or written again (its gate, an input rule, a value the switch no longer holds as shown): a dialog
// keeps its editor as it is then.
bool KeepsWhatWasTyped(WriteOutcome outcome);

// The steps of a write and the read after it. A press that writes through several requests in turn
// (WriteInTurn) gives each plan what the plans before it wrote (TakenBefore) and what the plans after it
// would write (SentAfter), named as StepNames names them: a plan that stops tells them as taken and as
// not sent.
struct WritePlan {
    std::vector<WriteStep> Steps;
    ReReadAfterWrite ReRead = ReReadAfterWrite::Never;
    std::vector<std::string> TakenBefore;
    std::vector<std::string> SentAfter;
    // The switch was found to hold what the plan sends as shown before the press wrote anything
    // (WriteInTurn checks every plan first): the plan's write does not check it again.
    bool ShownChecked = false;
};

// The plan of one SET of everything the controls give.
inline WritePlan OneSet(ReReadAfterWrite reRead = ReReadAfterWrite::Never) {
    return {.Steps = {WriteStep{}}, .ReRead = reRead};
}

// Whether a write that ended so is followed by a read of the table under the plan's policy.
bool ReReadsAfter(ReReadAfterWrite policy, WriteOutcome outcome);

// What a SET with this outcome record ended in: Written, Unknown, TimedOut, Refused or Failed.
WriteOutcome SetOutcomeOf(const VkSNMPError& outcome);

// Every variable the step leaves out: its own, those whose governing box is not ticked where it says so,
// and those a rule of the dialog takes out of every write for now (FeatureRequest::SetLeftOutOfWrites).
std::vector<int> LeftOutBy(const FeatureRequest& request, const WriteStep& step);

// The variables that every step of the plan leaves out by its own list: what the plan never writes,
// whatever the controls show (a dialog locks their fields with FeatureRequest::SetLeftOutOfWrites).
std::vector<int> LeftOutOfEveryStep(const WritePlan& plan);

// The variables that the plan's steps send (index columns included): of every step that sends
// anything, each writable variable that the step does not leave out.
std::vector<int> VariablesSent(FeatureRequest& request, const WritePlan& plan);

// "The rest of the write was not sent to the switch at <address>: <fields>.": what a write that stopped
// leaves unsent, naming the fields of the variables given by their captions; empty when they name none.
std::string UnsentFieldsText(const VkSNMPRequest2Controls& request, std::vector<int> vars);
// The captions of the fields of variables vars, in variable order, joined with commas: what the messages
// of a write name a step by.
std::string FieldsText(const VkSNMPRequest2Controls& request, std::vector<int> vars);
// The same of what the steps left unsent write, each named as StepNames names it, in their order.
std::string UnsentStepsText(const VkSNMPRequest2Controls& request, const std::vector<std::string>& names);

// What each step of the plan writes, as the messages of a write of several steps name it: its Told, else
// the captions of the fields it sends (its index columns, which name the row, excepted); empty for a step
// that sends nothing.
std::vector<std::string> StepNames(FeatureRequest& request, const WritePlan& plan);
// The same of the steps that send anything, the others left out: what a press that writes through
// several requests tells of this plan, as taken (WritePlan::TakenBefore) or not sent (SentAfter).
std::vector<std::string> NamesOfStepsSent(FeatureRequest& request, const WritePlan& plan);

// The request's turn to write (VkSNMPRequest2Controls::AwaitTurnToWrite): false when the write must not
// go on (what stopped it is shown).
bool AwaitTurnToWrite(FeatureRequest& request);

// Writes the steps in order on one request: a walk that still fills the list ends first (a dialog
// closed meanwhile: Failed, nothing sent, told in the main window); then the checks of the controls whose
// variables the steps send (FeatureRequest::CheckWrite; a field a step leaves out is not checked), then the
// check that the switch still holds what the steps send as it was shown (SwitchStillHoldsShown: NotAsShown,
// nothing sent, where it does not), then one SET per step, each answered before the next is sent, stopping at
// the first SET that fails. A step whose every writable variable is left out is not sent. A write of several
// steps that stops at one says, with that step's outcome (its box and status line, or the status line of a
// failure raised before sending), which steps the switch took before it, whether this one is in doubt (the
// switch may have applied it) or was not taken, and which fields the steps after it would have sent, naming
// the switch (with the plan's TakenBefore and SentAfter). A SET sent after others of the write that the
// switch answered is not put down to a write community the switch does not take should it get no answer; a
// create of a row the list does not show cannot be applied twice (VkSNMPRequest::SetCreatesRow). Every
// variable left out is put back however the steps end, and only then does the re-read start, so that it reads
// what the switch now holds and is never in flight beside a SET; a write that stopped after a step took hold
// is read again whatever the plan's policy. Failures raised before sending are shown in the request's status
// target. The request's gate is not consulted (FeatureRequest::Write does that).
WriteOutcome RunWriteSequence(FeatureRequest& request, const WritePlan& plan);

// One write of a press that writes through several requests in turn.
struct RequestPlan {
    FeatureRequest* Request = nullptr;
    WritePlan Plan;
};
// Writes the plans in turn, each through its request's Write, stopping at the first that does not end
// Written; before the first is written, the switch must still hold what each sends as it was shown
// (SwitchStillHoldsShown: NotAsShown, nothing sent, where it does not); a plan that stops tells, with its
// outcome, what the plans before it took and what those after it would have sent (WritePlan::TakenBefore,
// SentAfter). A later plan is checked when its turn comes: a dialog that must not write the first before the
// others pass their checks checks them first (FeatureRequest::CheckWrite). The outcome of the last plan
// written.
WriteOutcome WriteInTurn(const std::vector<RequestPlan>& writes);

// FeatureRequest::Write, with a SET the switch refuses (or that fails) shown in a box captioned with the
// executable's file name instead of the application title: the writes of the dialogs that report their
// own SET results.
WriteOutcome WriteCaptioningRefusals(FeatureRequest& request, const WritePlan& plan);
