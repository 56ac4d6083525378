#include "framework/progressform.h"

#include <QProgressBar>

TProgressForm* ProgressForm = nullptr;

TProgressForm::TProgressForm(QWidget* parentWindow) : ProgressDialog(parentWindow, 299, 45) {}

void TProgressForm::ProgressTimerTimer() {
    if (ProgressBar->value() >= ProgressBar->maximum()) {
        Finish();
        return;
    }
    ProgressBar->setValue(ProgressBar->value() + 1);
}

#include "moc_progressform.cpp"
