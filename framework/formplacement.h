#pragma once

#include <QScrollArea>
#include <QSize>

class QScreen;
class QWidget;

// Moves a top-level window so that it is centred on the application's main window, or on the screen
// when there is none (tests, start-up), and lies inside the available area of the screen it opens on
// (a window larger than that area keeps its top left corner in it).
void CenterOnMainWindow(QWidget* window);

// The screen a window opens on: its own, else the main window's, else the primary one.
QScreen* ScreenOfWindow(const QWidget* window);

// The room a window's content has on its screen: the screen's available area less the window's frame
// (before the window system has told the frame, a title bar's height).
QSize RoomOnScreen(const QWidget* window);

// The part of a dialog that scrolls where the dialog would not fit its screen: until then as large as
// its content (the dialog grows to show it all), and after FitToScreen no larger than the screen
// leaves it, with scroll bars for the rest.
class ScreenFitArea : public QScrollArea {
    Q_OBJECT
public:
    explicit ScreenFitArea(QWidget* parent = nullptr);

    // The most room the area takes; an empty side (0) is not limited.
    void SetLimit(QSize limit);
    QSize Limit() const { return limit_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A size of the content, limited, with room for the scroll bar that a limited side shows.
    QSize Limited(QSize content) const;

    QSize limit_;
};

// Sizes a window to its screen's available area before it is first shown: a window whose content
// needs more than the area limits its ScreenFitArea (when it has one) so that the rest scrolls, and a
// window never opens larger than the area. Then places it (CenterOnMainWindow).
void FitToScreen(QWidget* window, ScreenFitArea* area = nullptr);

// For a shown window whose content grew: limits the area where the window would no longer fit, and
// moves the window back inside its screen's available area where it left it.
void KeepInsideScreen(QWidget* window, ScreenFitArea* area = nullptr);

// Fits the window to its screen (FitToScreen, with the area) each time it is shown by the program, and
// keeps it inside (KeepInsideScreen) as its content changes.
void KeepOnScreen(QWidget* window, ScreenFitArea* area = nullptr);
