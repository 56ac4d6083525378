#include "framework/progressform2.h"

#include <algorithm>

#include <QProgressBar>

TProgressForm2* ProgressForm2 = nullptr;

TProgressForm2::TProgressForm2(QWidget* parentWindow) : ProgressDialog(parentWindow, 329, 76) {}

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

#include "moc_progressform2.cpp"
