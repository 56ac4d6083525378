#pragma once

class QWidget;

// Moves a top-level window so that it is centred on the application's main window, or on the screen
// when there is none (tests, start-up).
void CenterOnMainWindow(QWidget* window);
