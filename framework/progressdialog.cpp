#include "framework/progressdialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

ProgressDialog::ProgressDialog(QWidget* parentWindow, int barWidth, int barMaximum)
    : TimedDialog(parentWindow) {
    setWindowTitle(QStringLiteral("Progress"));
    setFixedSize(358, 66);

    LB_Prompt = new QLabel(this);
    QFont bold = LB_Prompt->font();
    bold.setBold(true);
    LB_Prompt->setFont(bold);
    LB_Prompt->move(16, 7);
    LB_Prompt->resize(358 - 2 * 16, LB_Prompt->sizeHint().height());

    ProgressBar = new QProgressBar(this);
    ProgressBar->setGeometry(16, 32, barWidth, 16);
    ProgressBar->setRange(0, barMaximum);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);

    ProgressTimer = new QTimer(this);
    ProgressTimer->setInterval(1000);
    connect(ProgressTimer, &QTimer::timeout, this, [this] { ProgressTimerTimer(); });
    ProgressTimer->start();
}

void ProgressDialog::FormClose() {
    ProgressTimer->stop();
}

#include "moc_progressdialog.cpp"
