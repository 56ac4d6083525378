#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The user's hands: a mouse click in the middle of a widget (a button, a check box), and typing that
// replaces an edit's text key by key, so that input rules and signals see what a user's input makes.
void Click(QWidget* widget);
void Type(QLineEdit* edit, const QString& text);
// Pasting a text copied elsewhere over the edit's text, as Ctrl+V does: what keys cannot type (a line
// break or a tab copied with a name) goes in as it stands.
void Paste(QLineEdit* edit, const QString& text);
// A click on a widget that the window system has delivered and the program has not handled yet: it
// runs at the next processing of window messages.
void QueueClick(QWidget* widget);
// A user's double click that the program has not handled yet: two queued clicks stamped gapMs apart.
void QueueDoubleClick(QWidget* widget, int gapMs = 60);
// A user's double click: two clicks whose events are stamped gapMs apart, as the window system stamps a
// quick second click (the test driver's own clicks are otherwise stamped far apart).
void DoubleClick(QWidget* widget, int gapMs = 60);
