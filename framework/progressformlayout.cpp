#include "framework/progressformlayout.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>

void BuildProgressLayout(QDialog* dialog, int barWidth, int barMaximum, QLabel*& prompt, QProgressBar*& bar) {
    dialog->setWindowTitle(QStringLiteral("Progress"));
    dialog->setFixedSize(358, 66);

    prompt = new QLabel(dialog);
    QFont bold = prompt->font();
    bold.setBold(true);
    prompt->setFont(bold);
    prompt->move(16, 7);
    prompt->resize(358 - 2 * 16, prompt->sizeHint().height());

    bar = new QProgressBar(dialog);
    bar->setGeometry(16, 32, barWidth, 16);
    bar->setRange(0, barMaximum);
    bar->setValue(0);
    bar->setTextVisible(false);
}
