#pragma once

#include <QWidget>

class QStatusBar;

// The 20-pixel strip at the bottom of a request panel holding the status bar that the panel's request
// writes its status lines to.
class TMsgPanel : public QWidget {
    Q_OBJECT
public:
    explicit TMsgPanel(QWidget* owner);

    QStatusBar* MsgBar = nullptr;

    static constexpr int kHeight = 20;
};
