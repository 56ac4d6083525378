#pragma once

#include "framework/timeddialog.h"

class QLabel;
class QProgressBar;
class QTimer;

// The frame both progress dialogs share: caption "Progress", client area 358 x 66, the bold prompt at
// (16, 7), a bar of the given width and maximum at (16, 32), 16 high, and a one-second timer that runs
// from the dialog's creation; each tick runs ProgressTimerTimer, which decides when the dialog closes.
class ProgressDialog : public TimedDialog {
    Q_OBJECT
public:
    ProgressDialog(QWidget* parentWindow, int barWidth, int barMaximum);

    virtual void ProgressTimerTimer() = 0;

    QLabel* LB_Prompt = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QTimer* ProgressTimer = nullptr;

protected:
    void FormClose() override;
};
