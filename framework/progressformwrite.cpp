#include "framework/progressformwrite.h"

#include "framework/blockingmodeguard.h"
#include "framework/featurerequest.h"
#include "framework/progressform.h"
#include "framework/progressform2.h"
#include "framework/stillheldcheck.h"
#include "platform/widgettext.h"
#include "snmp/skipflagsguard.h"

#include <exception>
#include <memory>
#include <vector>

#include <QEventLoop>
#include <QLabel>
#include <QTimer>

namespace {

std::unique_ptr<ProgressDialog> MakeProgress(QWidget* over, const ProgressSpec& spec) {
    std::unique_ptr<ProgressDialog> progress;
    if (spec.TickLimit > 0) {
        auto wrapping = std::make_unique<TProgressForm2>(over);
        wrapping->TickLimit = spec.TickLimit;
        progress = std::move(wrapping);
    } else {
        progress = std::make_unique<TProgressForm>(over);
    }
    progress->setWindowTitle(ToWidgetText(spec.Caption));
    progress->LB_Prompt->setText(ToWidgetText(spec.Prompt));
    return progress;
}

// The request's end-of-write closure for the life of the write, the dialog's own back afterwards.
class EndOfSet {
public:
    EndOfSet(FeatureRequest& request, VkSNMPRequest2Controls::EndHandler handler)
        : request_(request), saved_(std::move(request.OnEndSet)) {
        request_.OnEndSet = std::move(handler);
    }
    ~EndOfSet() { request_.OnEndSet = std::move(saved_); }
    EndOfSet(const EndOfSet&) = delete;
    EndOfSet& operator=(const EndOfSet&) = delete;

private:
    FeatureRequest& request_;
    VkSNMPRequest2Controls::EndHandler saved_;
};

// The longer time-out of the write: the request's own is back when the last holder lets go (after the
// read that follows the write, or at once when none follows).
class RaisedTimeout {
public:
    RaisedTimeout(FeatureRequest& request, int32_t timeout) : request_(request), saved_(request.Timeout) {
        if (timeout > 0) {
            request_.Timeout = timeout;
        }
    }
    ~RaisedTimeout() { request_.Timeout = saved_; }
    RaisedTimeout(const RaisedTimeout&) = delete;
    RaisedTimeout& operator=(const RaisedTimeout&) = delete;

private:
    FeatureRequest& request_;
    int32_t saved_;
};

// The progress dialog's global while it is shown.
class ShownProgress {
public:
    explicit ShownProgress(ProgressDialog* progress) {
        ProgressForm = dynamic_cast<TProgressForm*>(progress);
        ProgressForm2 = dynamic_cast<TProgressForm2*>(progress);
    }
    ~ShownProgress() {
        ProgressForm = nullptr;
        ProgressForm2 = nullptr;
    }
    ShownProgress(const ShownProgress&) = delete;
    ShownProgress& operator=(const ShownProgress&) = delete;
};

} // namespace

WriteOutcome WriteWithProgress(FeatureRequest& request, const WriteStep& step, ReReadAfterWrite reRead,
                               const ProgressSpec& spec) {
    if (request.Closed() || !request.MayAct(request.Owner()) || !AwaitTurnToWrite(request)) {
        return WriteOutcome::NotReady;
    }
    if (!request.CheckWrite({.Steps = {step}})) {
        return WriteOutcome::RuleBroken;
    }
    if (!SwitchStillHoldsShown(request, {.Steps = {step}})) {
        return WriteOutcome::NotAsShown;
    }
    const std::vector<int> sentVars = VariablesSent(request, {.Steps = {step}});
    const FeatureRequest::ChangesLeftOut changesLeftOut = request.NoteChangesLeftOut({.Steps = {step}});
    const quint64 linesBefore = request.StatusLinesShown();
    auto timeout = std::make_shared<RaisedTimeout>(request, spec.Timeout);
    std::unique_ptr<ProgressDialog> progress = MakeProgress(request.Owner(), spec);
    WriteOutcome outcome = WriteOutcome::Raised;
    bool sent = false;
    bool answered = false;
    {
        ShownProgress shown(progress.get());
        EndOfSet end(request, [&](VkSNMPRequest2Controls* sender, VkSNMPError* error) {
            answered = true;
            outcome = SetOutcomeOf(*error);
            sender->OnSetDone(*error);
            if (outcome != WriteOutcome::Written) {
                progress->Finish();
            }
        });
        try {
            SkipFlagsGuard skips(request.VarList);
            for (int i : LeftOutBy(request, step)) {
                skips.Skip(i);
            }
            if (step.Prepare) {
                step.Prepare();
            }
            request.Active = 1;
            RequestModeGuard asynchronous(request, 1);
            sent = request.Set(false, true);
            if (!sent) {
                outcome = WriteOutcome::Failed;
                progress->Finish();
            }
        } catch (const std::exception& e) {
            request.ShowText(e.what());
            progress->Finish();
        }
        if (!progress->Finished()) {
            progress->exec();
        }
        // The answer arrives before the dialog goes on, even when the bar ended first: the read after the
        // write must not overtake it, nor its outcome be told after that read's.
        while (sent && !answered && request.Busy != 0) {
            QEventLoop slice;
            QTimer::singleShot(10, &slice, &QEventLoop::quit);
            slice.exec();
        }
    }
    request.TellChangesLeftOut(sent ? changesLeftOut : FeatureRequest::ChangesLeftOut{}, linesBefore);
    if (outcome == WriteOutcome::Written) {
        request.NoteValuesWritten(sentVars); // the switch holds what they show
    }
    // The read's "Ok!" does not hide what the write told beyond it.
    request.KeepWriteToldForRead(sent ? request.WriteTold() : std::string());
    if (ReReadsAfter(reRead, outcome) && request.StartRead()) {
        request.OnNextReadEnd([timeout]() mutable { timeout.reset(); });
        request.TellUncheckedChangesAfterRead();
    }
    return outcome;
}
