#pragma once

#include <QWidget>

class QStatusBar;

// The strip at the bottom of a request panel holding the status bar that the panel's request writes its
// status lines to: 20 pixels high, higher by the lines of a status line that wraps within the panel's
// width (the bar never widens its dialog).
class TMsgPanel : public QWidget {
    Q_OBJECT
public:
    explicit TMsgPanel(QWidget* owner);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    QStatusBar* MsgBar = nullptr;

    // The strip's height with a status line of one line.
    static constexpr int kHeight = 20;
};
