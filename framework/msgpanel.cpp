#include "framework/msgpanel.h"

#include <QStatusBar>
#include <QVBoxLayout>

TMsgPanel::TMsgPanel(QWidget* owner) : QWidget(owner) {
    setFixedHeight(kHeight);
    MsgBar = new QStatusBar(this);
    MsgBar->setFixedHeight(kHeight);
    MsgBar->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(MsgBar);
}

#include "moc_msgpanel.cpp"
