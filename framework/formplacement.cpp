#include "framework/formplacement.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace {

QWidget* FindMainWindow(const QWidget* except) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != except && top->isVisible() && qobject_cast<QMainWindow*>(top) != nullptr) {
            return top;
        }
    }
    return nullptr;
}

} // namespace

void CenterOnMainWindow(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    QRect area;
    if (const QWidget* main = FindMainWindow(window)) {
        area = main->frameGeometry();
    } else if (const QScreen* screen = window->screen()) {
        area = screen->availableGeometry();
    } else {
        return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}
