#pragma once

#include <string_view>

#include <QPointer>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QStatusBar;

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
    // Shows a text as it stands (a memo gets it as a new line).
    void ShowText(std::string_view text) const;
    // The text shown last (the memo's last line).
    QString Text() const;

    // Shows a message in a panel and holds it there: while the panel holds it, status lines written
    // through any StatusTarget leave the panel as it is, so that a reason the user must keep seeing (why
    // the switch could not be identified) is not replaced by the next "Ok!".
    static void HoldInPanel(QLabel* panel, std::string_view text);
    static bool IsHeld(const QLabel* panel);

private:
    QPointer<QLabel> panel_;
    QPointer<QStatusBar> bar_;
    QPointer<QPlainTextEdit> memo_;
};
