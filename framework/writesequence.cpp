#include "framework/writesequence.h"

#include "framework/blockingmodeguard.h"
#include "framework/datacompletegate.h"
#include "framework/featurerequest.h"
#include "framework/skipflagsguard.h"
#include "platform/statustarget.h"

#include <exception>

namespace {

// Sends the steps; the skip marks of each step are undone when the step ends, however it ends.
WriteOutcome SendSteps(FeatureRequest& request, const WritePlan& plan) {
    BlockingModeGuard blocking(request);
    SkipFlagsGuard allSteps(request.VarList);
    for (const WriteStep& step : plan.Steps) {
        SkipFlagsGuard thisStep(request.VarList);
        for (int i : step.LeaveOut) {
            thisStep.Skip(i);
        }
        if (step.Prepare) {
            step.Prepare();
        }
        request.Active = 1;
        if (!request.Set(false, true)) {
            return WriteOutcome::Refused;
        }
    }
    return WriteOutcome::Written;
}

} // namespace

bool StartRead(FeatureRequest& request, DataCompleteGate* gate, const StatusTarget& status) {
    if (request.Busy != 0) {
        return false;
    }
    request.Active = 1;
    if (gate != nullptr) {
        gate->Begin();
    }
    try {
        request.Read();
        if (request.Asynchronous == 0 && gate != nullptr) {
            // A blocking read has ended when Read returns.
            gate->End();
        }
    } catch (const std::exception& e) {
        status.ShowText(e.what());
        if (gate != nullptr) {
            gate->End();
        }
        return false;
    }
    return true;
}

WriteOutcome RunWriteSequence(FeatureRequest& request, const WritePlan& plan, const StatusTarget& status) {
    if (!request.CheckInputRules()) {
        return WriteOutcome::RuleBroken;
    }
    if (plan.Gate != nullptr) {
        plan.Gate->Begin();
    }
    WriteOutcome outcome = WriteOutcome::Raised;
    try {
        outcome = SendSteps(request, plan);
    } catch (const std::exception& e) {
        status.ShowText(e.what());
    }
    const bool reRead = (plan.ReRead == ReReadAfterWrite::Always && outcome != WriteOutcome::Raised) ||
                        (plan.ReRead == ReReadAfterWrite::OnSuccess && outcome == WriteOutcome::Written);
    if (!reRead || !StartRead(request, plan.Gate, status)) {
        if (plan.Gate != nullptr) {
            plan.Gate->End();
        }
    }
    return outcome;
}
