#include "platform/wheelfocus.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

WheelFocusRule::WheelFocusRule(QObject* parent) : QObject(parent) {}

bool WheelFocusRule::TurnsValue(const QWidget* widget) {
    if (qobject_cast<const QComboBox*>(widget) != nullptr ||
        qobject_cast<const QAbstractSpinBox*>(widget) != nullptr) {
        return true;
    }
    return qobject_cast<const QAbstractSlider*>(widget) != nullptr &&
           qobject_cast<const QScrollBar*>(widget) == nullptr;
}

bool WheelFocusRule::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Polish:
        // Qt gives the focus by the wheel before any filter sees the turn: only the policy keeps it from
        // doing so.
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget != nullptr && TurnsValue(widget) && widget->focusPolicy() == Qt::WheelFocus) {
            widget->setFocusPolicy(Qt::StrongFocus);
        }
        break;
    case QEvent::Wheel:
        // Refused as not taken: Qt hands a turn the control did not take on to the widgets that hold it.
        // A control inside another (a spin box's edit) is reached as the turn goes on, and judged then.
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget != nullptr && TurnsValue(widget) && !widget->hasFocus()) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
