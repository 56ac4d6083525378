#include "framework/bitmapbutton.h"

#include "platform/guardedcall.h"

BitmapButton::BitmapButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    connect(this, &QPushButton::clicked, this, [this] { RunClick(); });
}

void BitmapButton::RunClick() {
    if (!OnClick) {
        return;
    }
    // A copy: the handler may replace OnClick or close the window that owns this button.
    Handler handler = OnClick;
    RunGuarded([&] { handler(this); }, window());
}

#include "moc_bitmapbutton.cpp"
