#include "platform/ledshape.h"

#include "platform/bgrcolor.h"

#include <QPainter>
#include <QRegion>

LedShape::LedShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LedShape::SetColor(int32_t bgr) {
    if (bgr == color_) {
        return;
    }
    color_ = bgr;
    update();
}

void LedShape::SetPolygon(const QPolygon& polygon) {
    polygon_ = polygon;
    if (polygon_.isEmpty()) {
        clearMask();
    } else {
        setMask(QRegion(polygon_, Qt::OddEvenFill));
    }
    update();
}

QColor LedShape::ColorAt(const QPoint& point) const {
    if (!rect().contains(point)) {
        return {};
    }
    if (!polygon_.isEmpty() && !QRegion(polygon_, Qt::OddEvenFill).contains(point)) {
        return {};
    }
    return ColorFromBgr(color_);
}

void LedShape::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor color = ColorFromBgr(color_);
    if (polygon_.isEmpty()) {
        painter.fillRect(rect(), color);
        return;
    }
    painter.setPen(color);
    painter.setBrush(color);
    painter.drawPolygon(polygon_, Qt::OddEvenFill);
}
