#include "framework/tabchain.h"

#include <algorithm>

#include <QWidget>

namespace {

bool TakesFocus(const QWidget* widget) {
    return widget->focusPolicy() != Qt::NoFocus;
}

} // namespace

void PlaceLastInTabOrder(const std::vector<QWidget*>& widgets) {
    if (widgets.empty() || widgets.front() == nullptr) {
        return;
    }
    QWidget* window = widgets.front()->window();
    const auto placed = [&widgets](const QWidget* widget) {
        return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
    };
    // The last control of the window's chain that stays where it is: the widgets follow it.
    QWidget* last = window->previousInFocusChain();
    while (last != window && (placed(last) || !TakesFocus(last))) {
        last = last->previousInFocusChain();
    }
    if (last == window) {
        return;
    }
    for (QWidget* widget : widgets) {
        if (widget != nullptr && widget->window() == window && TakesFocus(widget)) {
            QWidget::setTabOrder(last, widget);
            last = widget;
        }
    }
}
