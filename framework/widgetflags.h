#pragma once

#include <QWidget>

// A control's own visible and enabled settings, whatever its window shows: a control that was not
// hidden counts as shown even while its dialog is not on the screen yet, and a control that was not
// disabled counts as enabled while a parent is disabled.
inline bool ShownFlag(const QWidget* widget) {
    return widget != nullptr && !widget->isHidden();
}

inline bool EnabledFlag(const QWidget* widget) {
    return widget != nullptr && !widget->testAttribute(Qt::WA_Disabled);
}
