#pragma once

#include "framework/progressdialog.h"

#include <cstdint>

// A modal progress dialog that closes after a number of seconds chosen by the caller (TickLimit, 30 by
// default), or earlier when Finish is called. Its bar advances once a second and starts again at 0 when
// it reaches 76.
class TProgressForm2 : public ProgressDialog {
    Q_OBJECT
public:
    explicit TProgressForm2(QWidget* parentWindow);

    void ProgressTimerTimer() override;

    // The dialog closes at the tick that finds the bar's position at this value. A limit the wrapping bar
    // could never reach counts as 75, a negative one as 0.
    int32_t TickLimit = 30;
};

extern TProgressForm2* ProgressForm2;
