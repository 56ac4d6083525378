#include "main/aboutform.h"

#include "platform/contentwidth.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// A small picture of a switch: a grey box with a row of port sockets and two lit LEDs.
QPixmap AboutIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x30, 0x34, 0x38));
    painter.setBrush(QColor(0x5a, 0x60, 0x66));
    painter.drawRect(1, 9, 29, 14);
    for (int i = 0; i < 5; ++i) {
        painter.fillRect(4 + 5 * i, 15, 4, 5, QColor(0x12, 0x13, 0x15));
    }
    painter.fillRect(4, 11, 2, 2, QColor(0, 255, 0));
    painter.fillRect(8, 11, 2, 2, QColor(0, 255, 0));
    return pixmap;
}

} // namespace

TAboutForm::TAboutForm(QWidget* owner) : QDialog(owner) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kDesignSize);

    AboutLabel = new QLabel(this);
    AboutLabel->move(65, 16);
    QFont bold = AboutLabel->font();
    bold.setBold(true);
    bold.setPixelSize(12);
    AboutLabel->setFont(bold);

    VersionLabel = new QLabel(QStringLiteral("Release Version 2.20"), this);
    VersionLabel->move(65, 39);

    MakerLabel = new QLabel(QStringLiteral("Copyright (C) 2012 Vornak Corporation."), this);
    MakerLabel->move(65, 61);

    Image6428DC = new QLabel(this);
    Image6428DC->setGeometry(16, 28, 32, 32);
    Image6428DC->setPixmap(AboutIcon());

    BT_Ok = new QPushButton(QStringLiteral("OK"), this);
    BT_Ok->setGeometry(kOkPlace);
    BT_Ok->setDefault(true);
    connect(BT_Ok, &QPushButton::clicked, this, &QDialog::accept);
    FormActivate();
}

void TAboutForm::FormActivate() {
    AboutLabel->setText(ToWidgetText("Vornak " + ModelName + " Management Module"));
    setWindowTitle(ToWidgetText("About " + ModelName + " Module"));
    FitToTexts();
}

void TAboutForm::FitToTexts() {
    // The labels keep their places unless the one above needs the room; each is as large as its text.
    int right = 0;
    int below = 0;
    for (QLabel* label : {AboutLabel, VersionLabel, MakerLabel}) {
        label->adjustSize();
        label->move(label->x(), std::max(label->y(), below));
        right = std::max(right, label->geometry().right() + 1);
        below = label->geometry().bottom() + 1 + kLabelGap;
    }
    const QSize button = ButtonSizeForText(BT_Ok, kOkPlace.size());
    const int width = std::max(kDesignSize.width(), right + kMargin);
    const int buttonTop = std::max(kOkPlace.top(), below);
    const int height = std::max(kDesignSize.height(), buttonTop + button.height() + kBottomMargin);
    // The button stays where the design puts it relative to the middle of the box.
    BT_Ok->setGeometry(kOkPlace.left() + (width - kDesignSize.width()) / 2, buttonTop, button.width(),
                       button.height());
    setFixedSize(width, height);
}

bool TAboutForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QDialog::event(event);
}

void TAboutForm::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

void ShowAboutBox(QWidget* owner) {
    TAboutForm form(owner);
    form.exec();
}
