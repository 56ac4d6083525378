#pragma once

#include <string_view>

#include <QPointer>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QStatusBar;
class QWidget;

// Where a dialog's status lines go: panel 0 of its status bar, the bar's single text, or a memo (at most
// one of them; a widget that is destroyed is forgotten). The dialog's requests show their read and write
// outcomes there, and the dialog writes the messages of the failures it catches into the same place.
class StatusTarget {
public:
    void UsePanel(QLabel* panel);
    void UseBar(QStatusBar* bar);
    void UseMemo(QPlainTextEdit* memo);

    // Whether there is a widget to show the lines in.
    bool IsSet() const;
    // Shows a text as it stands (a memo gets it as a new line); while a notice stands (ShowNotice), the
    // notice first and the text after it.
    void ShowText(std::string_view text) const;
    // Shows a notice the user must see (input made before the window showed the switch's values was not
    // taken) and keeps it: every line shown after it comes after it (of a write pressed before the user
    // could read the notice, of a read), until the user's next press in the widget's window once such a
    // line has been shown after the window's first showing (platform/inputwhilereading.h) ended. A memo
    // keeps every line: the notice is one of them.
    void ShowNotice(std::string_view text) const;
    // The text shown last (the memo's last line).
    QString Text() const;
    // How many lines have been shown in the widget through any StatusTarget: a count that moved tells
    // that a line was shown, also one that reads as the line before it (the same failure, the same
    // second).
    quint64 LinesShown() const;

    // The line a write's outcome left here when it told more than "Ok!" (its failure, its doubt, what it
    // left out), kept with the widget until the user next presses a key or a mouse button in its window,
    // with a mark that orders it among the lines kept. A read that was under way when the write was
    // pressed, and ends "Ok!" after it, shows this line: its "Ok!" does not hide what the write told.
    // `held`: the write failed (the switch refused it, or it timed out) or may have been applied twice
    // (it was sent again). Until the user's next press, a read started meanwhile (ending "Ok!" or not)
    // and a write that ends "Ok!" show such a line too: the other requests a dialog reads or writes after
    // its write (at once, or from a timer or a queued call), and the read of what the switch took, do not
    // hide its failure or its doubt.
    void KeepWriteLine(bool held = false) const;
    // The line kept of a write that failed or may have been applied twice, until the user's next press
    // in the window; else empty.
    QString HeldWriteLine() const;
    // The mark the next line kept will pass: a read notes it as it starts.
    static quint64 WriteLineMark();
    // The line kept after `mark` was noted, if it is still kept; else empty.
    QString WriteLineSince(quint64 mark) const;

    // Shows a message in a panel and holds it there: while the panel holds it, status lines written
    // through any StatusTarget leave the panel as it is, so that a reason the user must keep seeing (why
    // the switch could not be identified) is not replaced by the next "Ok!".
    static void HoldInPanel(QLabel* panel, std::string_view text);
    static bool IsHeld(const QLabel* panel);
    // Shows a line in a panel and keeps it there until the user's next press in the panel's window (or a
    // dialog opened over it), as a failed write's line is kept (KeepWriteLine): the reads started
    // meanwhile show it in their "Ok!"'s place. Where the panel holds a message, the line comes before
    // that message until the press, and the message alone after it.
    static void ShowUntilNextPress(QLabel* panel, std::string_view line);

private:
    QWidget* Widget() const;

    QPointer<QLabel> panel_;
    QPointer<QStatusBar> bar_;
    QPointer<QPlainTextEdit> memo_;
};
