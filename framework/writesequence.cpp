#include "framework/writesequence.h"

#include "framework/blockingmodeguard.h"
#include "framework/featurerequest.h"
#include "framework/scopeexit.h"
#include "framework/stillheldcheck.h"
#include "platform/appexception.h"
#include "platform/paths.h"
#include "snmp/skipflagsguard.h"
#include "snmp/vkoutcometext.h"
#include "snmp/vksnmperror.h"

#include <algorithm>
#include <exception>
#include <string>

namespace {

// Agent error statuses, in the library's numbering (snmp/vksnmperror.h).
constexpr int kFirstAgentError = -118;
constexpr int kLastAgentError = -101;

// Whether anything of the list would be sent: a writable variable that is not an index column.
bool SendsAnything(const VkSNMPVarList& list) {
    const bool table = IsWalkKind(list.Kind);
    for (int i = table ? list.IndexCount : 0; i < list.Count(); ++i) {
        if (list.IsWritable(i)) {
            return true;
        }
    }
    return false;
}

// Leaves out, while it lives, what the step leaves out (LeftOutBy).
class StepSkips {
public:
    StepSkips(FeatureRequest& request, const WriteStep& step) : skips_(request.VarList) {
        for (int i : LeftOutBy(request, step)) {
            skips_.Skip(i);
        }
    }

private:
    SkipFlagsGuard skips_;
};

// What a blocking SET that returned false means: its failure, or (no failure counted and the request
// still active) a SET that waits in the request's queue.
WriteOutcome FailedSetOutcome(const FeatureRequest& request, uint64_t failuresBefore) {
    if (request.FailureCount == failuresBefore) {
        return request.Active != 0 ? WriteOutcome::Queued : WriteOutcome::Failed;
    }
    const WriteOutcome outcome = SetOutcomeOf(request.LastFailure());
    return outcome == WriteOutcome::Written ? WriteOutcome::Failed : outcome;
}

// How far the steps of a write got.
struct StepsRun {
    // The step being sent, and once the write has ended, the one that stopped it (or the last).
    std::size_t Step = 0;
    // SETs the switch accepted.
    int Applied = 0;
    // Of each step up to Step, whether its SET was sent and accepted.
    std::vector<bool> Taken;
};

// The captions of the fields of variables vars, in their order, without the colon or blanks a row's
// caption ends with; fields without a caption are left out.
std::vector<std::string> CaptionsOf(const VkSNMPRequest2Controls& request, const std::vector<int>& vars) {
    std::vector<std::string> captions;
    for (int var : vars) {
        std::string caption = request.CaptionOfVariable(var);
        while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) {
            caption.pop_back();
        }
        if (!caption.empty()) {
            captions.push_back(std::move(caption));
        }
    }
    return captions;
}

// The names joined with commas, each once, in their order.
std::string Joined(const std::vector<std::string>& names) {
    std::vector<std::string> seen;
    std::string joined;
    for (const std::string& name : names) {
        if (name.empty() || std::find(seen.begin(), seen.end(), name) != seen.end()) {
            continue;
        }
        seen.push_back(name);
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return joined;
}

// The variables each step of the plan would send, its index columns (which name the row, not a value)
// excepted: in variable order, none for a step that sends nothing.
std::vector<std::vector<int>> FieldsOfSteps(FeatureRequest& request, const WritePlan& plan) {
    const int firstColumn = IsWalkKind(request.VarList.Kind) ? request.VarList.IndexCount : 0;
    std::vector<std::vector<int>> fields;
    for (const WriteStep& step : plan.Steps) {
        std::vector<int> vars = VariablesSent(request, {.Steps = {step}});
        std::erase_if(vars, [firstColumn](int var) { return var < firstColumn; });
        fields.push_back(std::move(vars));
    }
    return fields;
}

// What a write that stops at step `stop` tells of its steps, each named as StepNames names it (`names`):
// which the switch took (with what the plans before it wrote), the step itself where the press writes
// more than one, and what the steps after it (and the plans after it) would have sent.
struct StepsTold {
    std::string Taken;
    std::string Step;
    std::string Unsent;
};
StepsTold TellStopAt(const VkSNMPRequest2Controls& request, const WritePlan& plan,
                     const std::vector<std::string>& names, const StepsRun& run, std::size_t stop) {
    std::vector<std::string> taken = plan.TakenBefore;
    std::vector<std::string> after;
    std::size_t named = plan.TakenBefore.size() + plan.SentAfter.size();
    for (std::size_t k = 0; k < names.size(); ++k) {
        named += names[k].empty() ? 0 : 1;
        if (k < stop && k < run.Taken.size() && run.Taken[k]) {
            taken.push_back(names[k]);
        } else if (k > stop) {
            after.push_back(names[k]);
        }
    }
    after.insert(after.end(), plan.SentAfter.begin(), plan.SentAfter.end());
    return {.Taken = Joined(taken),
            .Step = named > 1 && stop < names.size() ? names[stop] : std::string(),
            .Unsent = UnsentStepsText(request, after)};
}

// Sends the steps; the skip marks of each step are undone when the step ends, however it ends. Once a
// SET had to be queued, the later ones queue behind it in order. A SET that fails tells, with its outcome,
// which steps the switch took, its own doubt and what the steps after it would have sent (`names`: each
// step's). `run` follows the steps, also when one raises.
WriteOutcome SendSteps(FeatureRequest& request, const WritePlan& plan, const std::vector<std::string>& names,
                       StepsRun& run) {
    BlockingModeGuard blocking(request);
    const ScopeExit untold([&request] {
        request.UnsentOnFailure.clear();
        request.TakenOnFailure.clear();
        request.StepOnFailure.clear();
        request.WriteCommunityAnswered = 0;
        request.NoteStepCreatesRow(false);
        request.SetCreatesRow = 0;
    });
    WriteOutcome outcome = WriteOutcome::Written;
    int accepted = 0;
    run.Taken.clear();
    for (run.Step = 0; run.Step < plan.Steps.size(); ++run.Step) {
        const WriteStep& step = plan.Steps[run.Step];
        // Counted before the step, so that a step that ends the write leaves the steps before it.
        request.SetWrittenSteps(accepted);
        run.Taken.push_back(false);
        const StepSkips thisStep(request, step);
        if (!SendsAnything(request.VarList)) {
            ++accepted;
            continue;
        }
        if (step.Prepare) {
            step.Prepare();
        }
        request.Active = 1;
        // Nothing after a queued SET stops: the later ones queue behind it.
        const StepsTold told =
            outcome == WriteOutcome::Queued ? StepsTold{} : TellStopAt(request, plan, names, run, run.Step);
        request.UnsentOnFailure = told.Unsent;
        request.TakenOnFailure = told.Taken;
        request.StepOnFailure = told.Step;
        // The switch answered a SET of this press before: it takes the write community.
        request.WriteCommunityAnswered = !plan.TakenBefore.empty() || run.Applied > 0 ? 1 : 0;
        request.NoteStepCreatesRow(step.CreatesRow);
        const uint64_t failuresBefore = request.FailureCount;
        bool setAccepted = false;
        try {
            setAccepted = request.Set(false, true);
        } catch (const AppException& e) {
            if (!request.LastSetCarriedNothing()) {
                throw;
            }
            // Every variable of the step was left out once the controls were read (none bound, or an
            // object the switch does not have): like a step that leaves everything out, it sends nothing
            // and the write goes on; the status (and, for fields the switch lacks, a box) says that
            // nothing was written, and why.
            request.ShowNothingWritten(e.Message);
            ++accepted;
            continue;
        }
        if (!setAccepted) {
            const WriteOutcome failed = FailedSetOutcome(request, failuresBefore);
            if (failed != WriteOutcome::Queued) {
                return failed;
            }
            outcome = WriteOutcome::Queued;
            continue;
        }
        ++accepted;
        ++run.Applied;
        run.Taken.back() = true;
    }
    request.SetWrittenSteps(outcome == WriteOutcome::Queued ? 0 : accepted);
    return outcome;
}

// Whether a write that ended so sent its SETs, or tried to.
bool WasSent(WriteOutcome outcome) {
    return outcome != WriteOutcome::Raised && outcome != WriteOutcome::NoRow && !KeepsWhatWasTyped(outcome);
}

} // namespace

std::string FieldsText(const VkSNMPRequest2Controls& request, std::vector<int> vars) {
    std::sort(vars.begin(), vars.end());
    vars.erase(std::unique(vars.begin(), vars.end()), vars.end());
    return Joined(CaptionsOf(request, vars));
}

std::string UnsentFieldsText(const VkSNMPRequest2Controls& request, std::vector<int> vars) {
    return UnsentStepsText(request, {FieldsText(request, std::move(vars))});
}

std::string UnsentStepsText(const VkSNMPRequest2Controls& request, const std::vector<std::string>& names) {
    const std::string joined = Joined(names);
    if (joined.empty()) {
        return std::string();
    }
    return "The rest of the write was not sent to the switch at " +
           DeviceText(request.Device.Address, request.Device.Port) + ": " + joined + ".";
}

std::vector<std::string> StepNames(FeatureRequest& request, const WritePlan& plan) {
    const std::vector<std::vector<int>> fields = FieldsOfSteps(request, plan);
    std::vector<std::string> names;
    for (std::size_t k = 0; k < plan.Steps.size(); ++k) {
        const bool sends = !fields[k].empty();
        names.push_back(!sends                        ? std::string()
                        : !plan.Steps[k].Told.empty() ? plan.Steps[k].Told
                                                      : Joined(CaptionsOf(request, fields[k])));
    }
    return names;
}

std::vector<std::string> NamesOfStepsSent(FeatureRequest& request, const WritePlan& plan) {
    std::vector<std::string> names = StepNames(request, plan);
    std::erase_if(names, [](const std::string& name) { return name.empty(); });
    return names;
}

std::vector<int> LeftOutBy(const FeatureRequest& request, const WriteStep& step) {
    std::vector<int> vars = step.LeaveOut;
    if (step.LeaveOutUnchecked) {
        const std::vector<int> unchecked = request.UncheckedVars();
        vars.insert(vars.end(), unchecked.begin(), unchecked.end());
    }
    const std::vector<int>& ruled = request.LeftOutOfWrites();
    vars.insert(vars.end(), ruled.begin(), ruled.end());
    return vars;
}

std::vector<int> LeftOutOfEveryStep(const WritePlan& plan) {
    if (plan.Steps.empty()) {
        return {};
    }
    std::vector<int> common = plan.Steps.front().LeaveOut;
    std::sort(common.begin(), common.end());
    common.erase(std::unique(common.begin(), common.end()), common.end());
    for (const WriteStep& step : plan.Steps) {
        std::erase_if(common, [&step](int var) {
            return std::find(step.LeaveOut.begin(), step.LeaveOut.end(), var) == step.LeaveOut.end();
        });
    }
    return common;
}

std::vector<int> VariablesSent(FeatureRequest& request, const WritePlan& plan) {
    const VkSNMPVarList& list = request.VarList;
    std::vector<bool> sent(static_cast<std::size_t>(list.Count()), false);
    for (const WriteStep& step : plan.Steps) {
        const StepSkips thisStep(request, step);
        if (!SendsAnything(list)) {
            continue;
        }
        for (int i = 0; i < list.Count(); ++i) {
            if (list.IsWritable(i)) {
                sent[static_cast<std::size_t>(i)] = true;
            }
        }
    }
    std::vector<int> vars;
    for (int i = 0; i < list.Count(); ++i) {
        if (sent[static_cast<std::size_t>(i)]) {
            vars.push_back(i);
        }
    }
    return vars;
}

WriteOutcome SetOutcomeOf(const VkSNMPError& outcome) {
    if (outcome.Code == 0) {
        return WriteOutcome::Written;
    }
    if (outcome.OutcomeUnknown != 0) {
        return WriteOutcome::Unknown;
    }
    if (outcome.Code == VkCode::TimedOut) {
        return WriteOutcome::TimedOut;
    }
    if (outcome.Code >= kFirstAgentError && outcome.Code <= kLastAgentError) {
        return WriteOutcome::Refused;
    }
    return WriteOutcome::Failed;
}

bool KeepsWhatWasTyped(WriteOutcome outcome) {
    return outcome == WriteOutcome::NotReady || outcome == WriteOutcome::RuleBroken ||
           outcome == WriteOutcome::NotAsShown;
}

bool ReReadsAfter(ReReadAfterWrite policy, WriteOutcome outcome) {
    switch (outcome) {
    case WriteOutcome::Written:
        return policy != ReReadAfterWrite::Never;
    case WriteOutcome::Refused:
    case WriteOutcome::TimedOut:
    case WriteOutcome::Failed:
        return policy == ReReadAfterWrite::Always;
    case WriteOutcome::Unknown:
        // The screen must show what the switch holds, not what was sent.
        return true;
    case WriteOutcome::Queued:
        // What the queued SETs will meet is not known yet: the read queues behind them.
        return policy != ReReadAfterWrite::Never;
    case WriteOutcome::Raised:
    case WriteOutcome::RuleBroken:
    case WriteOutcome::NotReady:
    case WriteOutcome::NoRow:
    case WriteOutcome::NotAsShown:
        return false;
    }
    return false;
}

bool AwaitTurnToWrite(FeatureRequest& request) {
    try {
        return request.AwaitTurnToWrite();
    } catch (const std::exception& e) {
        request.ShowText(e.what());
        return false;
    }
}

WriteOutcome RunWriteSequence(FeatureRequest& request, const WritePlan& plan) {
    request.SetWrittenSteps(0);
    // The checks below already mark the list: a read still filling it ends first.
    const bool turnCame = AwaitTurnToWrite(request);
    if (request.Closed()) {
        // The dialog closed while the write waited: it is not sent, and the main window says so (where
        // the dialog's close has not told it already).
        request.DropWriteNotSent();
        return WriteOutcome::Failed;
    }
    if (!turnCame) {
        return WriteOutcome::NotReady;
    }
    if (!request.CheckWrite(plan)) {
        return WriteOutcome::RuleBroken;
    }
    if (!plan.ShownChecked && !SwitchStillHoldsShown(request, plan)) {
        return WriteOutcome::NotAsShown;
    }
    // The fields the user changed that the write does not carry, told after the outcome.
    const FeatureRequest::ChangesLeftOut changesLeftOut = request.NoteChangesLeftOut(plan);
    const std::vector<int> sent = VariablesSent(request, plan);
    const quint64 linesBefore = request.StatusLinesShown();
    WriteOutcome outcome = WriteOutcome::Raised;
    const std::vector<std::string> names = StepNames(request, plan);
    StepsRun run;
    // What the write's status line tells beyond a plain "Ok!": the read after it tells it again.
    std::string told;
    try {
        outcome = SendSteps(request, plan, names, run);
        // A plan that sent no SET told nothing.
        told = outcome == WriteOutcome::Written && run.Applied == 0 ? std::string() : request.WriteTold();
    } catch (const std::exception& e) {
        // The steps the switch took, the one that raised (never sent) and what the steps after it would
        // have sent are said with the failure.
        const StepsTold steps = TellStopAt(request, plan, names, run, run.Step);
        told = e.what();
        for (const std::string& part :
             {StepsTakenMessage(DeviceText(request.Device.Address, request.Device.Port), steps.Taken,
                                steps.Step, false),
              steps.Unsent}) {
            if (!part.empty()) {
                told += " " + part;
            }
        }
        request.ShowText(told);
    }
    if (outcome == WriteOutcome::Written) {
        request.NoteFieldsFilled(sent); // the switch holds what they show
        request.NoteValuesWritten(sent);
    }
    request.TellChangesLeftOut(WasSent(outcome) ? changesLeftOut : FeatureRequest::ChangesLeftOut{},
                               linesBefore);
    // A read's "Ok!" would hide what the write told (its failure, its doubt, what it left out): the
    // write's words stay the last, with what the read tells besides, unless the read failed too.
    request.KeepWriteToldForRead(told);
    // A write that stopped after a step took hold leaves the switch half changed: the screen shows what it
    // holds now, whatever the plan's policy.
    const bool stoppedPartWritten =
        run.Applied > 0 && outcome != WriteOutcome::Written && outcome != WriteOutcome::Queued;
    if (!ReReadsAfter(plan.ReRead, outcome) && !stoppedPartWritten) {
        return outcome;
    }
    if (outcome == WriteOutcome::Queued) {
        // A read asked for now queues behind the SETs (a blocking one cannot wait here either).
        try {
            request.Get();
        } catch (const std::exception& e) {
            request.ShowText(e.what());
        }
        return outcome;
    }
    request.StartRead(true);
    // The read's status line replaces the write's: it says again what the write left out.
    request.TellUncheckedChangesAfterRead();
    return outcome;
}

WriteOutcome WriteInTurn(const std::vector<RequestPlan>& writes) {
    std::vector<std::vector<std::string>> names;
    for (const RequestPlan& write : writes) {
        names.push_back(NamesOfStepsSent(*write.Request, write.Plan));
    }
    // Nothing of the press is written where the switch no longer holds what a later plan sends as shown.
    for (const RequestPlan& write : writes) {
        if (!write.Request->Closed() && !SwitchStillHoldsShown(*write.Request, write.Plan)) {
            return WriteOutcome::NotAsShown;
        }
    }
    WriteOutcome outcome = WriteOutcome::Written;
    for (std::size_t k = 0; k < writes.size(); ++k) {
        WritePlan plan = writes[k].Plan;
        std::vector<std::string> before;
        std::vector<std::string> after;
        for (std::size_t other = 0; other < writes.size(); ++other) {
            std::vector<std::string>& side = other < k ? before : after;
            if (other != k) {
                side.insert(side.end(), names[other].begin(), names[other].end());
            }
        }
        plan.TakenBefore.insert(plan.TakenBefore.begin(), before.begin(), before.end());
        plan.SentAfter.insert(plan.SentAfter.end(), after.begin(), after.end());
        plan.ShownChecked = true;
        outcome = writes[k].Request->Write(plan);
        if (outcome != WriteOutcome::Written) {
            break;
        }
    }
    return outcome;
}

WriteOutcome WriteCaptioningRefusals(FeatureRequest& request, const WritePlan& plan) {
    request.SetErrorCaption = ExecutableFileName();
    const ScopeExit untitled([&request] { request.SetErrorCaption.clear(); });
    return request.Write(plan);
}
