#include "framework/timeddialog.h"

#include "framework/formplacement.h"
#include "platform/blockingwait.h"

#include <QCloseEvent>
#include <QShowEvent>

TimedDialog::TimedDialog(QWidget* parentWindow)
    : QDialog(parentWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
}

void TimedDialog::Finish() {
    finished_ = true;
    if (isVisible()) {
        done(QDialog::Accepted);
    }
}

void TimedDialog::done(int result) {
    if (!finished_) {
        // Only Finish and the dialog's own timer close it.
        return;
    }
    if (!closing_) {
        closing_ = true;
        FormClose();
    }
    QDialog::done(result);
}

void TimedDialog::reject() {
    // Escape and the window's close request: the dialog offers the user no way to close it.
}

void TimedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        CenterOnMainWindow(this);
    }
    if (finished_) {
        BlockingWait::PostWork(this, [this] { done(QDialog::Accepted); });
    }
}

void TimedDialog::closeEvent(QCloseEvent* event) {
    event->setAccepted(finished_);
}

#include "moc_timeddialog.cpp"
