#pragma once

#include <cstdint>

#include <QWidget>

// One coloured indicator of a front panel: a small filled rectangle whose fill and outline take one
// colour (0x00BBGGRR). Its parent may give it another outline by a window mask (the triangular port
// LEDs of the 52-port front).
class LedShape : public QWidget {
public:
    explicit LedShape(QWidget* parent = nullptr);

    // Fill and outline colour; repaints only when the colour changes.
    void SetColor(int32_t bgr);
    int32_t Color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int32_t color_ = 0;
};

// Gives a widget the outline of a polygon (in its own coordinates, filled by the alternate rule): it
// paints, and takes mouse input, only inside it. Its children are clipped to it as well.
void SetPolygonMask(QWidget* widget, const QPolygon& polygon);
