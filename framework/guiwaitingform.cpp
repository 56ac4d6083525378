#include "framework/guiwaitingform.h"

#include <algorithm>

#include <QProgressBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

TGUIWaitingForm* GUIWaitingForm = nullptr;

TGUIWaitingForm::TGUIWaitingForm(QWidget* parentWindow) : TimedDialog(parentWindow) {
    setWindowTitle(QStringLiteral("Please Wait..."));
    setFixedSize(396, 24);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 600);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ProgressBar1);
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TGUIWaitingForm::Timer1Timer);
}

void TGUIWaitingForm::showEvent(QShowEvent* event) {
    TimedDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
}

void TGUIWaitingForm::FormActivate() {
    WaitTime = std::clamp(WaitTime, kMinWaitTime, kMaxWaitTime);
    ProgressBar1->setMaximum(WaitTime / 10);
    Timer1->setInterval(WaitTime / 10 / 40 * 10);
    Timer1->start();
}

void TGUIWaitingForm::Timer1Timer() {
    if (Remaining == 0) {
        Remaining = WaitTime;
    }
    Remaining -= Timer1->interval();
    if (Remaining <= 0) {
        Finish();
        return;
    }
    if (ProgressBar1->value() < ProgressBar1->maximum()) {
        int position = ProgressBar1->value() + 20;
        if (position >= ProgressBar1->maximum()) {
            position = ProgressBar1->minimum();
        }
        ProgressBar1->setValue(position);
    }
}

void TGUIWaitingForm::FormClose() {
    Timer1->stop();
}

#include "moc_guiwaitingform.cpp"
