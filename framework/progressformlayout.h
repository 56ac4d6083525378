#pragma once

class QDialog;
class QLabel;
class QProgressBar;

// The layout that both progress dialogs share: caption "Progress", client area 358 x 66, the bold
// prompt at (16, 7) and a bar of the given width and maximum at (16, 32), 16 high.
void BuildProgressLayout(QDialog* dialog, int barWidth, int barMaximum, QLabel*& prompt, QProgressBar*& bar);
