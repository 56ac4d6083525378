#include "main/frontpicture.h"

#include "main/frontpanellayout.h"

#include <map>

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace {

const QColor kChassisTop(0x5a, 0x60, 0x66);
const QColor kChassisBottom(0x33, 0x37, 0x3b);
const QColor kEar(0x70, 0x76, 0x7c);
const QColor kSocket(0x12, 0x13, 0x15);
const QColor kSocketRim(0x8a, 0x90, 0x96);
const QColor kCage(0xb4, 0xb9, 0xbe);
const QColor kCageSlot(0x24, 0x26, 0x29);
const QColor kLedRecess(0x1c, 0x1e, 0x20);
const QColor kPrint(0xe6, 0xe8, 0xea);

QRect RectOf(const IndicatorPanel& p) {
    return {p.left, p.top, p.width, p.height};
}

void DrawChassis(QPainter& painter, int width, int height) {
    QLinearGradient body(0, 0, 0, height);
    body.setColorAt(0.0, kChassisTop);
    body.setColorAt(1.0, kChassisBottom);
    painter.fillRect(0, 0, width, height, body);
    painter.setPen(kChassisTop.lighter(130));
    painter.drawLine(0, 0, width - 1, 0);
    painter.setPen(kChassisBottom.darker(150));
    painter.drawLine(0, height - 1, width - 1, height - 1);
    // Rack ears with their two screw holes.
    for (int x : {0, width - 18}) {
        painter.fillRect(x, 0, 18, height, kEar);
        painter.setPen(kEar.darker(140));
        painter.drawRect(x, 0, 17, height - 1);
        painter.setBrush(kChassisBottom.darker(160));
        painter.drawEllipse(QPoint(x + 9, 18), 4, 4);
        painter.drawEllipse(QPoint(x + 9, height - 19), 4, 4);
        painter.setBrush(Qt::NoBrush);
    }
}

// The socket of a copper port: a dark opening around its body and strip, with a latch notch on the
// side away from the strip.
void DrawCopperSocket(QPainter& painter, const QRect& body, const QRect& strip) {
    const QRect socket = body.united(strip).adjusted(-1, -1, 1, 1);
    painter.fillRect(socket.adjusted(-1, -1, 1, 1), kSocketRim);
    painter.fillRect(socket, kSocket);
    const bool stripAbove = strip.top() < body.top();
    const int notchY = stripAbove ? socket.bottom() + 1 : socket.top() - 3;
    painter.fillRect(socket.center().x() - 4, notchY, 8, 2, kSocket);
}

// The cage of a fibre port: a bright frame with a dark slot around its body and strip.
void DrawFiberCage(QPainter& painter, const QRect& body, const QRect& strip) {
    const QRect slot = body.united(strip).adjusted(-1, -1, 1, 1);
    painter.fillRect(slot.adjusted(-2, -2, 2, 2), kCage);
    painter.fillRect(slot, kCageSlot);
}

void DrawText(QPainter& painter, const QRect& box, int flags, const QString& text) {
    painter.setPen(kPrint);
    painter.drawText(box, flags, text);
}

} // namespace

QImage DrawFrontPicture(const FrontPanelLayout& layout) {
    QImage image(layout.width, layout.height, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawChassis(painter, layout.width, layout.height);

    // Every port's body and strip, paired by port and kind (copper or fibre).
    std::map<std::pair<int, bool>, std::pair<QRect, QRect>> sockets;
    for (const IndicatorPanel& p : layout.panels) {
        const bool fiber = p.role == PanelRole::FiberBody || p.role == PanelRole::FiberStrip;
        auto& socket = sockets[{p.port, fiber}];
        if (p.role == PanelRole::PortBody || p.role == PanelRole::FiberBody) {
            socket.first = RectOf(p);
        } else if (p.role == PanelRole::PortStrip || p.role == PanelRole::FiberStrip) {
            socket.second = RectOf(p);
        }
    }
    QFont small(QStringLiteral("Sans Serif"));
    small.setPixelSize(7);
    painter.setFont(small);
    for (const auto& [key, rects] : sockets) {
        const auto& [port, fiber] = key;
        if (port == 0 || rects.first.isNull() || rects.second.isNull()) {
            continue;
        }
        if (fiber) {
            DrawFiberCage(painter, rects.first, rects.second);
        } else {
            DrawCopperSocket(painter, rects.first, rects.second);
        }
        // The port number above a socket whose strip is on top, below one whose strip is underneath.
        const QRect around = rects.first.united(rects.second);
        const bool stripAbove = rects.second.top() < rects.first.top();
        const QRect label = stripAbove ? QRect(around.left(), around.top() - 12, around.width(), 8)
                                       : QRect(around.left(), around.bottom() + 5, around.width(), 8);
        DrawText(painter, label, Qt::AlignCenter, QString::number(port) + (fiber && port < 49 ? "F" : ""));
    }

    // A recess under every LED, and the caption of each system LED beside it.
    for (const IndicatorPanel& p : layout.panels) {
        if (p.role != PanelRole::SystemLed && p.role != PanelRole::PortLed) {
            continue;
        }
        painter.fillRect(RectOf(p).adjusted(-1, -1, 1, 1), kLedRecess);
        if (!p.label.empty()) {
            DrawText(painter, QRect(p.left + p.width + 4, p.top - 3, 40, 10),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(p.label));
        }
    }

    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(11);
    title.setBold(true);
    painter.setFont(title);
    const QRect nameBox =
        layout.model == FrontModel::Kmr6428 ? QRect(176, 14, 96, 14) : QRect(86, 88, 120, 14);
    DrawText(painter, nameBox, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(layout.modelName));
    painter.end();
    return image;
}
