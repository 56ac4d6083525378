#include "framework/formplacement.h"

#include <algorithm>
#include <cstdio>

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>

namespace {

QWidget* FindMainWindow(const QWidget* except) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != except && top->isVisible() && qobject_cast<QMainWindow*>(top) != nullptr) {
            return top;
        }
    }
    return nullptr;
}

// Whether the window system told the window's frame (after the window was first shown with one).
bool FrameKnown(const QWidget* window) {
    return window->frameGeometry() != window->geometry();
}

// What the window's frame adds to its size. Where it is not known (before the window is first shown, or
// a window system that draws none) a title bar's height is assumed at the top.
QMargins FrameOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    if (FrameKnown(window)) {
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                        frame.bottom() - inner.bottom());
    }
    return QMargins(0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), 0, 0);
}

// Moves the frame's top left corner so that the frame lies inside the area as far as it can.
QPoint InsideArea(QRect frame, const QRect& area) {
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    return frame.topLeft();
}

// Shows its window fitted to the screen whenever the program shows it, and keeps it inside the screen
// when its content grows while it is shown (rows of a table read, fields shown).
class ScreenKeeper : public QObject {
public:
    ScreenKeeper(QWidget* window, ScreenFitArea* area) : QObject(window), window_(window), area_(area) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) {
            return false;
        }
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            FitToScreen(window_, area_);
        } else if (event->type() == QEvent::LayoutRequest && window_->isVisible() && !checkQueued_) {
            // Once the layout has taken the request in. Window work alone: it runs while a blocking
            // request waits too (platform/blockingwait.h), as the window system's own events do.
            checkQueued_ = true;
            QTimer::singleShot(0, this, [this] {
                checkQueued_ = false;
                if (window_->isVisible()) {
                    KeepInsideScreen(window_, area_);
                }
            });
        }
        return false;
    }

private:
    QWidget* window_;
    QPointer<ScreenFitArea> area_;
    bool checkQueued_ = false;
};

} // namespace

QScreen* ScreenOfWindow(const QWidget* window) {
    if (window != nullptr && window->screen() != nullptr) {
        return window->screen();
    }
    if (const QWidget* main = FindMainWindow(window)) {
        return main->screen();
    }
    return QApplication::primaryScreen();
}

QSize RoomOnScreen(const QWidget* window) {
    const QScreen* screen = ScreenOfWindow(window);
    return screen != nullptr ? screen->availableGeometry().size().shrunkBy(FrameOf(window)) : QSize();
}

void CenterOnMainWindow(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    const QScreen* screen = ScreenOfWindow(window);
    QRect around;
    if (const QWidget* main = FindMainWindow(window)) {
        around = main->frameGeometry();
    } else if (screen != nullptr) {
        around = screen->availableGeometry();
    } else {
        return;
    }
    const QMargins margins = FrameOf(window);
    QRect frame = window->geometry().marginsAdded(margins);
    frame.moveCenter(around.center());
    if (screen != nullptr) {
        frame.moveTopLeft(InsideArea(frame, screen->availableGeometry()));
    }
    // move() places the frame's top left corner where the frame is known, else the window's own: below
    // the frame assumed.
    window->move(FrameKnown(window) ? frame.topLeft()
                                    : frame.topLeft() + QPoint(margins.left(), margins.top()));
}

ScreenFitArea::ScreenFitArea(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
}

void ScreenFitArea::SetLimit(QSize limit) {
    if (limit != limit_) {
        limit_ = limit;
        updateGeometry();
    }
}

QSize ScreenFitArea::Limited(QSize content) const {
    QSize size = content;
    if (limit_.height() > 0 && size.height() > limit_.height()) {
        size.setHeight(limit_.height());
        size.rwidth() += verticalScrollBar()->sizeHint().width();
    }
    if (limit_.width() > 0 && size.width() > limit_.width()) {
        size.setWidth(limit_.width());
        size.rheight() += horizontalScrollBar()->sizeHint().height();
    }
    return size;
}

QSize ScreenFitArea::minimumSizeHint() const {
    const QWidget* content = widget();
    if (content == nullptr) {
        return QScrollArea::minimumSizeHint();
    }
    return Limited(content->minimumSizeHint().expandedTo(content->minimumSize()));
}

QSize ScreenFitArea::sizeHint() const {
    const QWidget* content = widget();
    if (content == nullptr) {
        return QScrollArea::sizeHint();
    }
    return Limited(content->sizeHint().expandedTo(content->minimumSizeHint()));
}

bool ScreenFitArea::eventFilter(QObject* watched, QEvent* event) {
    // The content's needs changed: the dialog's layout asks the area again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}

namespace {

// Lays out what changed in the window now, so that its minimum size is current.
QSize SettledMinimum(QWidget* window) {
    if (QLayout* layout = window->layout()) {
        layout->activate();
        return layout->totalMinimumSize();
    }
    return window->minimumSizeHint().expandedTo(window->minimumSize());
}

// Limits the area so that the window's minimum size fits the room: on the side that needs more, the area
// gives up what is missing (and the room its scroll bar takes). The area's limit only shrinks.
void LimitToRoom(QWidget* window, ScreenFitArea* area, QSize room) {
    for (int round = 0; round < 2; ++round) {
        const QSize needed = SettledMinimum(window);
        const int overWidth = needed.width() - room.width();
        const int overHeight = needed.height() - room.height();
        if (overWidth <= 0 && overHeight <= 0) {
            return;
        }
        const QSize shown = area->minimumSizeHint();
        QSize limit = area->Limit();
        if (overHeight > 0) {
            limit.setHeight(
                std::max(shown.height() - overHeight - area->horizontalScrollBar()->sizeHint().height(), 1));
        }
        if (overWidth > 0) {
            limit.setWidth(
                std::max(shown.width() - overWidth - area->verticalScrollBar()->sizeHint().width(), 1));
        }
        area->SetLimit(limit);
    }
    SettledMinimum(window);
}

} // namespace

void FitToScreen(QWidget* window, ScreenFitArea* area) {
    if (window == nullptr || ScreenOfWindow(window) == nullptr) {
        return;
    }
    const QSize room = RoomOnScreen(window);
    if (area != nullptr) {
        if (!window->isVisible()) {
            area->SetLimit(QSize());
        }
        LimitToRoom(window, area, room);
    }
    const QSize size = window->size().expandedTo(window->minimumSize()).boundedTo(room);
    if (size != window->size()) {
        window->setMinimumSize(window->minimumSize().boundedTo(room));
        window->resize(size);
    }
    CenterOnMainWindow(window);
}

void KeepInsideScreen(QWidget* window, ScreenFitArea* area) {
    const QScreen* screen = ScreenOfWindow(window);
    if (window == nullptr || screen == nullptr) {
        return;
    }
    const QSize room = RoomOnScreen(window);
    if (area != nullptr) {
        LimitToRoom(window, area, room);
    }
    if (window->width() > room.width() || window->height() > room.height()) {
        window->setMinimumSize(window->minimumSize().boundedTo(room));
        window->resize(window->size().boundedTo(room));
    }
    const QRect frame = window->frameGeometry();
    const QPoint inside = InsideArea(frame, screen->availableGeometry());
    if (inside != frame.topLeft()) {
        window->move(window->pos() + (inside - frame.topLeft()));
    }
}

void KeepOnScreen(QWidget* window, ScreenFitArea* area) {
    if (window != nullptr) {
        new ScreenKeeper(window, area);
    }
}

#include "moc_formplacement.cpp"
