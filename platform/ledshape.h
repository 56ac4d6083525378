#pragma once

#include <cstdint>

#include <QPolygon>
#include <QWidget>

// One coloured indicator of a front panel: a small filled shape whose fill and outline take one
// colour (0x00BBGGRR). Rectangular by default; SetPolygon gives it another outline (the triangular
// port LEDs of the 52-port front), which also limits where it paints and takes mouse input.
class LedShape : public QWidget {
public:
    explicit LedShape(QWidget* parent = nullptr);

    // Fill and outline colour; repaints only when the colour changes.
    void SetColor(int32_t bgr);
    int32_t Color() const { return color_; }

    // An outline in the widget's coordinates; an empty polygon makes the shape rectangular again.
    void SetPolygon(const QPolygon& polygon);
    const QPolygon& Polygon() const { return polygon_; }

    // The colour the shape shows at a point of its own (for tests and screenshots): its colour inside
    // the outline, nothing (an invalid colour) outside it.
    QColor ColorAt(const QPoint& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int32_t color_ = 0;
    QPolygon polygon_;
};
