#pragma once

class QWidget;

// Moves a top-level window so that it is centred on the application's main window, or on the screen
// when there is none (tests, start-up).
void CenterOnMainWindow(QWidget* window);

// Gives a window's client area an exact size (the widget's own size: Qt frames lie outside it).
void SetClientSize(QWidget* window, int width, int height);
