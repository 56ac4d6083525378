#include "platform/statuslinebar.h"

#include "platform/statuslinelabel.h"

#include <QPainter>
#include <QStyleOption>

StatusLineBar::StatusLineBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    line_ = new StatusLineLabel(this);
    line_->setObjectName("MessageLine");
    // A permanent widget, so that a message does not hide it; it takes the bar's whole width.
    addPermanentWidget(line_, 1);
    line_->hide();
    connect(this, &QStatusBar::messageChanged, this, &StatusLineBar::ShowLine);
}

void StatusLineBar::ShowLine(const QString& message) {
    line_->setText(message);
    line_->setToolTip(message);
    line_->setVisible(!message.isEmpty());
}

void StatusLineBar::paintEvent(QPaintEvent* event) {
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // The message is the line's to show: only the bar's background is painted here.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
}

#include "moc_statuslinebar.cpp"
