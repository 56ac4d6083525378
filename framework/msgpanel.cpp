#include "framework/msgpanel.h"

#include "platform/statuslinebar.h"

#include <QVBoxLayout>

TMsgPanel::TMsgPanel(QWidget* owner) : QWidget(owner) {
    MsgBar = new StatusLineBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(MsgBar);
}

// At least the strip's height; more while the bar's line wraps. (An explicit minimum height would hide
// the bar's lines from the layouts above.)
QSize TMsgPanel::minimumSizeHint() const {
    return QWidget::minimumSizeHint().expandedTo(QSize(0, kHeight));
}

QSize TMsgPanel::sizeHint() const {
    return QWidget::sizeHint().expandedTo(QSize(0, kHeight));
}

#include "moc_msgpanel.cpp"
