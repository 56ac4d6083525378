#pragma once

#include "framework/writesequence.h"

#include <cstdint>

class FeatureRequest;

// A progress dialog tied to one SET (enabling spanning tree, changing the STP version, sending a test
// mail, activating a configuration): the SET is sent asynchronously while "Progress" is shown modally
// over the dialog with the caption and prompt given. When the switch refuses the SET (or it fails),
// the progress closes at once and the error is shown; otherwise it runs until its bar is done (the
// switch takes that long to apply the change). Then the table or group is read again as the plan says.
// A longer time-out set for the SET and that read is put back once the read has ended.
struct ProgressSpec {
    const char* Caption = "Progress";
    const char* Prompt = "";
    // The request's time-out for the SET and the read that follows, in 10 ms; 0 keeps the request's.
    int32_t Timeout = 0;
    // 0: the 45-second bar (TProgressForm); otherwise the dialog closes after TickLimit + 1 seconds
    // (TProgressForm2).
    int TickLimit = 0;
};

// Writes the plan's first step (one SET) as described; the request's gate and input rules apply first.
WriteOutcome WriteWithProgress(FeatureRequest& request, const WriteStep& step, ReReadAfterWrite reRead,
                               const ProgressSpec& spec);
