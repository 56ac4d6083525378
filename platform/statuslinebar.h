#pragma once

#include <QStatusBar>

class StatusLineLabel;

// A status bar whose message (showMessage) wraps within the bar's width like a status panel
// (StatusLineLabel): the bar never widens its window for a message, grows by the lines the message
// takes, and gives the whole message as its tool tip. currentMessage() and messageChanged() stay as
// QStatusBar has them.
class StatusLineBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusLineBar(QWidget* parent = nullptr);

    // The label that shows the message; hidden while there is none.
    StatusLineLabel* MessageLine() const { return line_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowLine(const QString& message);

    StatusLineLabel* line_ = nullptr;
};
