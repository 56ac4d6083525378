#pragma once

#include "framework/timeddialog.h"

#include <cstdint>

class QProgressBar;
class QTimer;

// A modal "Please Wait..." dialog whose bar cycles for WaitTime milliseconds, then closes (or earlier
// when Finish is called). The time is taken when the dialog is first shown; a time too short for the
// timer to tick (below 400 ms) counts as 400 ms, and one above an hour as an hour.
class TGUIWaitingForm : public TimedDialog {
    Q_OBJECT
public:
    explicit TGUIWaitingForm(QWidget* parentWindow = nullptr);

    int32_t WaitTime = 2000;
    // Time left in milliseconds; 0 until the first tick.
    int32_t Remaining = 0;

    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    void FormActivate();
    void Timer1Timer();

    static constexpr int32_t kMinWaitTime = 400;
    static constexpr int32_t kMaxWaitTime = 3'600'000;

protected:
    void FormClose() override;
    void showEvent(QShowEvent* event) override;

private:
    bool activated_ = false;
};

extern TGUIWaitingForm* GUIWaitingForm;
