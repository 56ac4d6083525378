#pragma once

// The screen scale of dialogs: 1.0 on a screen of 96 logical dots per inch, else 1.25. The
// environment variable KMR6400_UI_SCALE ("1.0" or "1.25") overrides the screen, so that tests run
// both. Needs a QGuiApplication when the variable is not set.
double ScreenUiScale();

// A size multiplied by the scale and truncated toward zero (450 x 1.25 gives 562).
int ScaledSize(int size, double scale);
