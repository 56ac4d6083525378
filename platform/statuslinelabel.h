#pragma once

#include <QLabel>

// A status line in a label: a text longer than the label is wide wraps at its width instead of widening
// its window, and the label asks its layout for the height of all its lines, so that a window with no
// room to spare grows in height, never in width. The text is plain. Whoever shows a text in it also
// gives the whole text as its tool tip (StatusTarget does).
class StatusLineLabel : public QLabel {
    Q_OBJECT
public:
    explicit StatusLineLabel(QWidget* parent = nullptr);

    // No width of its own: the layout gives it what the window has.
    QSize sizeHint() const override;
    // The height of its lines at the width it has (one line before it is first laid out).
    QSize minimumSizeHint() const override;

    // The height the text takes wrapped at the label's width, at least one line.
    int LinesHeight() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
