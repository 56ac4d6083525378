#include "framework/tabchain.h"

#include <algorithm>

#include <QWidget>

namespace {

bool TakesFocus(const QWidget* widget) {
    return widget->focusPolicy() != Qt::NoFocus;
}

// The controls a widget stands for in the tab order: itself where it takes the focus, else the
// controls inside it that take the focus, in the window's present order.
void AddStops(QWidget* widget, std::vector<QWidget*>& stops) {
    if (TakesFocus(widget)) {
        stops.push_back(widget);
        return;
    }
    QWidget* window = widget->window();
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        // A widget that hands its focus to another (an editable combo box's edit, a page control's
        // tab widget) is passed over for the one it hands it to.
        if (widget->isAncestorOf(w) && TakesFocus(w) && w->focusProxy() == nullptr) {
            stops.push_back(w);
        }
    }
}

// The next control after `widget` in its window's chain that takes the focus, or the window when the
// chain reaches the window first.
QWidget* NextStop(QWidget* widget) {
    QWidget* window = widget->window();
    for (QWidget* w = widget->nextInFocusChain(); w != window && w != widget; w = w->nextInFocusChain()) {
        if (TakesFocus(w)) {
            return w;
        }
    }
    return window;
}

// Puts `widget` right after `anchor` in their window's chain. The window has a place of its own in the
// chain (what follows it takes the focus first when the window is shown), but Qt passes over it: a
// widget that follows the window, after an `anchor` that the window follows, counts as right after
// `anchor` already and stays first. Such a widget goes first after the control that follows it, from
// where Qt moves it.
void PutAfter(QWidget* anchor, QWidget* widget) {
    QWidget::setTabOrder(anchor, widget);
    QWidget* window = widget->window();
    if (NextStop(anchor) != window || NextStop(window) != widget) {
        return;
    }
    QWidget* other = NextStop(widget);
    if (other == window || other == anchor) {
        return; // two controls go round in one order only
    }
    QWidget::setTabOrder(other, widget);
    QWidget::setTabOrder(anchor, widget);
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
            PutAfter(last, widget);
            last = widget;
        }
    }
}

void ChainInTabOrder(const std::vector<QWidget*>& widgets) {
    std::vector<QWidget*> stops;
    for (QWidget* widget : widgets) {
        if (widget != nullptr) {
            AddStops(widget, stops);
        }
    }
    for (std::size_t k = 1; k < stops.size(); ++k) {
        if (stops[k]->window() == stops[k - 1]->window()) {
            QWidget::setTabOrder(stops[k - 1], stops[k]);
        }
    }
}
