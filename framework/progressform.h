#pragma once

#include "framework/timeddialog.h"

class QLabel;
class QProgressBar;
class QTimer;

// A modal progress dialog for a slow request: its bar advances once a second and the dialog closes
// when the bar is full (about 46 seconds), or earlier when Finish is called.
class TProgressForm : public TimedDialog {
    Q_OBJECT
public:
    explicit TProgressForm(QWidget* parentWindow);

    QLabel* LB_Prompt = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QTimer* ProgressTimer = nullptr;

    void ProgressTimerTimer();

protected:
    void FormClose() override;
};

// Held by callers while their progress dialog exists.
extern TProgressForm* ProgressForm;
