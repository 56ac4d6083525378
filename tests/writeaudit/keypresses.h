#pragma once

class QWidget;

// Key presses as a user's keyboard makes them, stamped on a steady clock (milliseconds). The test driver
// of tests/common takes them over once it has keys of its own; until then the write audit has these.

// One press and release, handled now.
void PressKey(QWidget* target, int key);
// Two presses stamped gapMs apart; the second goes to whatever has the keyboard focus once the first has
// been handled, as a real keyboard's would.
void PressKeyTwice(QWidget* target, int key, int gapMs = 60);
// Key presses the window system has delivered and the program has not handled yet: each runs at the next
// processing of window messages, to the widget that has the focus then.
void QueueKeyPresses(QWidget* target, int key, int count, int gapMs = 60);
// A key held down: one press, auto-repeated presses stamped every repeatMs over heldMs (delivered without
// waiting, each to the widget that has the focus then), one release.
void HoldKey(QWidget* target, int key, int heldMs = 1500, int repeatMs = 65);
