#include "platform/ledshape.h"

#include "platform/bgrcolor.h"

#include <QPainter>
#include <QPolygon>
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

void LedShape::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromBgr(color_));
}

void SetPolygonMask(QWidget* widget, const QPolygon& polygon) {
    widget->setMask(QRegion(polygon, Qt::OddEvenFill));
}
