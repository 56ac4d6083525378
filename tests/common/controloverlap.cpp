#include "tests/common/controloverlap.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QWidget>

namespace {

// A widget a user reads or clicks, that is not part of another such widget.
bool IsControl(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return !label->text().isEmpty();
    }
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

bool InsideControl(const QWidget* widget, const QWidget* window) {
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr && parent != window;
         parent = parent->parentWidget()) {
        if (IsControl(parent)) {
            return true;
        }
    }
    return false;
}

QRect InWindow(const QWidget* widget, const QWidget* window) {
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

// The viewport of the scroll area the widget lies in, or null: what it cuts off is scrolled to.
const QWidget* ScrolledIn(const QWidget* widget, const QWidget* window) {
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr && parent != window;
         parent = parent->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area != nullptr && area->viewport() == parent) {
            return parent;
        }
    }
    return nullptr;
}

// The part of the widget the window shows, in the window's coordinates: its rectangle cut by each parent's
// up to `upTo` (the window, or a scroll area's viewport, whose cut the user scrolls away).
QRect ShownRect(const QWidget* widget, const QWidget* window, const QWidget* upTo) {
    QRect shown = InWindow(widget, window);
    for (const QWidget* parent = widget->parentWidget();
         parent != nullptr && parent != window && parent != upTo; parent = parent->parentWidget()) {
        shown &= InWindow(parent, window);
    }
    return shown;
}

std::string Named(const QWidget* widget, const QWidget* window) {
    const QString name = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    std::string text = name.toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text += " \"" + label->text().toStdString() + "\"";
    } else if (!widget->toolTip().isEmpty()) {
        text += " (" + widget->toolTip().toStdString() + ")";
    }
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return text + " at " + std::to_string(place.x()) + "," + std::to_string(place.y()) + " " +
           std::to_string(place.width()) + "x" + std::to_string(place.height());
}

bool Within(const QWidget* widget, const QWidget* control) {
    return widget != nullptr && (widget == control || control->isAncestorOf(widget));
}

} // namespace

std::vector<std::string> ControlOverlaps(const QWidget* window) {
    std::vector<const QWidget*> controls;
    for (const QWidget* widget : window->findChildren<const QWidget*>()) {
        if (IsControl(widget) && widget->isVisible() && !InsideControl(widget, window) &&
            !ShownRect(widget, window, window).isEmpty()) {
            controls.push_back(widget);
        }
    }
    std::vector<std::string> findings;
    for (std::size_t a = 0; a < controls.size(); ++a) {
        const QWidget* viewport = ScrolledIn(controls[a], window);
        if (ShownRect(controls[a], window, viewport).size() != controls[a]->size()) {
            findings.push_back(Named(controls[a], window) + " is cut by its parent");
        }
        const QPoint middle = controls[a]->mapTo(window, controls[a]->rect().center());
        const QWidget* hit = window->childAt(middle);
        // A middle scrolled out of sight is scrolled to first.
        const bool inSight = viewport == nullptr || InWindow(viewport, window).contains(middle);
        if (inSight && !Within(hit, controls[a])) {
            findings.push_back("a click on the middle of " + Named(controls[a], window) + " reaches " +
                               (hit != nullptr ? Named(hit, window) : std::string("nothing")));
        }
        const QRect shown = ShownRect(controls[a], window, window);
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            if (controls[a]->isAncestorOf(controls[b]) || controls[b]->isAncestorOf(controls[a])) {
                continue;
            }
            if (shown.intersects(ShownRect(controls[b], window, window))) {
                findings.push_back(Named(controls[a], window) + " and " + Named(controls[b], window) +
                                   " overlap");
            }
        }
    }
    return findings;
}
