#pragma once

#include "framework/progressdialog.h"

// A modal progress dialog for a slow request: its bar advances once a second and the dialog closes
// when the bar is full (about 46 seconds), or earlier when Finish is called.
class TProgressForm : public ProgressDialog {
    Q_OBJECT
public:
    explicit TProgressForm(QWidget* parentWindow);

    void ProgressTimerTimer() override;
};

// Held by callers while their progress dialog exists.
extern TProgressForm* ProgressForm;
