#include "platform/statuslinelabel.h"

#include <algorithm>

#include <QResizeEvent>

StatusLineLabel::StatusLineLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // The layout never widens the window for the text; the word wrap keeps the height-for-width flag.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    setSizePolicy(policy);
}

int StatusLineLabel::LinesHeight() const {
    const QMargins margins = contentsMargins();
    const int oneLine = fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin();
    // Before the label has its width from the layout, its width says nothing about its lines.
    if (!isVisible() || text().isEmpty()) {
        return oneLine;
    }
    return std::max(heightForWidth(width()), oneLine);
}

QSize StatusLineLabel::sizeHint() const {
    return QSize(0, LinesHeight());
}

QSize StatusLineLabel::minimumSizeHint() const {
    return QSize(0, LinesHeight());
}

void StatusLineLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // At another width the text takes another number of lines.
    if (event->size().width() != event->oldSize().width()) {
        updateGeometry();
    }
}

void StatusLineLabel::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    updateGeometry();
}

#include "moc_statuslinelabel.cpp"
