#pragma once

#include <string>
#include <vector>

class QWidget;

// What keeps a user from seeing or clicking a window's controls (edits, combo boxes, buttons, check
// boxes, spin boxes and labels with a text), each shown control as the window clips it: each two that
// lie over each other, each its parent cuts off, and each whose middle a click does not reach (another
// widget lies over it there). What a scroll area cuts off is not cut: the user scrolls to it. A widget inside
// a control (a combo box's own edit) is part of it. Each finding names the controls by object name, else by
// class, and their places in the window.
std::vector<std::string> ControlOverlaps(const QWidget* window);
