#include "framework/progressform2.h"

#include "framework/progressformlayout.h"

#include <algorithm>

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

TProgressForm2* ProgressForm2 = nullptr;

TProgressForm2::TProgressForm2(QWidget* parentWindow) : TimedDialog(parentWindow) {
    BuildProgressLayout(this, 329, 76, LB_Prompt, ProgressBar);
    ProgressTimer = new QTimer(this);
    ProgressTimer->setInterval(1000);
    connect(ProgressTimer, &QTimer::timeout, this, &TProgressForm2::ProgressTimerTimer);
    ProgressTimer->start();
}

void TProgressForm2::ProgressTimerTimer() {
    // The bar wraps before it reaches its maximum, so the limit must stay below it to be met.
    const int limit = std::clamp(TickLimit, 0, ProgressBar->maximum() - 1);
    if (ProgressBar->value() >= limit) {
        Finish();
        return;
    }
    int position = ProgressBar->value() + 1;
    if (position == ProgressBar->maximum()) {
        position = ProgressBar->minimum();
    }
    ProgressBar->setValue(position);
}

void TProgressForm2::FormClose() {
    ProgressTimer->stop();
}
