#pragma once

#include <functional>
#include <vector>

class DataCompleteGate;
class FeatureRequest;
class StatusTarget;

// One SET of a write: the variables it leaves out, and what the dialog changes on the screen just before
// it (a status combo set to the value to write).
struct WriteStep {
    std::vector<int> LeaveOut;
    std::function<void()> Prepare;
};

// When the table is read again after a write.
enum class ReReadAfterWrite {
    Never,
    // After every SET was answered, whatever the answers.
    Always,
    // Only when every SET succeeded.
    OnSuccess,
};

// How a write went: every SET succeeded; a SET was refused (the request showed why, later SETs were not
// sent); an input rule refused a value (nothing was sent); or a failure before sending, whose message is
// in the status target.
enum class WriteOutcome { Written, Refused, RuleBroken, Raised };

struct WritePlan {
    std::vector<WriteStep> Steps;
    ReReadAfterWrite ReRead = ReReadAfterWrite::Never;
    // The dialog's data-complete flag: false from the first SET until the re-read has ended (or at once
    // when no re-read follows).
    DataCompleteGate* Gate = nullptr;
};

// Writes the steps in order on one request: the input rules of the controls first, then one SET per step,
// each waited for before the next is sent (the window keeps processing messages meanwhile), stopping at
// the first refusal. Every variable left out is put back however the steps end, and only then does the
// re-read start, so that it reads what the switch now holds and is never in flight beside a SET. Failures
// raised before sending are shown in the status target.
WriteOutcome RunWriteSequence(FeatureRequest& request, const WritePlan& plan, const StatusTarget& status);

// Starts a read of the request for the dialog: nothing when the request is busy (one read at a time);
// otherwise Active set, the gate's flag cleared until the read ends, and the read started. A failure raised
// before sending is shown in the status target and ends the gate's wait. Returns whether a read started.
bool StartRead(FeatureRequest& request, DataCompleteGate* gate, const StatusTarget& status);
