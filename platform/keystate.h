#pragma once

#include <functional>
#include <optional>

class QKeyEvent;

// Whether the key of a key event is down at the window system now. The program's events lag behind the
// window system when the program or the machine is busy (on X11 they are read on a thread of their own,
// and the press that follows a release may not have been read yet); the window system itself knows.
// Asked of the X server on X11 (one round trip); empty elsewhere, and for an event made without a scan
// code.
std::optional<bool> KeyDownAtWindowSystem(const QKeyEvent& event);

// For a test: the key's state is asked of `source` instead of the window system, until an empty function
// is set.
void AskKeyStateOf(std::function<std::optional<bool>(const QKeyEvent&)> source);
