#include "framework/progressform.h"

#include "framework/progressformlayout.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

TProgressForm* ProgressForm = nullptr;

TProgressForm::TProgressForm(QWidget* parentWindow) : TimedDialog(parentWindow) {
    BuildProgressLayout(this, 299, 45, LB_Prompt, ProgressBar);
    ProgressTimer = new QTimer(this);
    ProgressTimer->setInterval(1000);
    connect(ProgressTimer, &QTimer::timeout, this, &TProgressForm::ProgressTimerTimer);
    ProgressTimer->start();
}

void TProgressForm::ProgressTimerTimer() {
    if (ProgressBar->value() >= ProgressBar->maximum()) {
        Finish();
        return;
    }
    ProgressBar->setValue(ProgressBar->value() + 1);
}

void TProgressForm::FormClose() {
    ProgressTimer->stop();
}
