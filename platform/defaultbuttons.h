#pragma once

#include <QObject>

class QPushButton;

// What Enter presses in the program's dialogs. Qt makes every push button of a QDialog an auto-default
// one: the first of them in the focus chain becomes the dialog's default button when the dialog is shown
// (and any other once it has had the focus), and Enter in an edit, a combo box, a check box or a list
// presses it. In a generic editor that was Refresh, which read the values again over what the user had
// just typed. So the application (SafeApplication) watches every dialog: Enter presses a button only
// where the dialog names it its default (setDefault(true), before the dialog is shown), and a button that
// has the focus itself, as Space does; anywhere else it presses nothing, so it neither writes, reads,
// closes nor resets anything. Message boxes and the buttons of a QDialogButtonBox keep Qt's own default
// (the OK of a prompt).
class DefaultButtonRule : public QObject {
public:
    explicit DefaultButtonRule(QObject* parent = nullptr);

    // Whether the rule takes the button's part in Enter: a push button of a dialog of the program, not of a
    // message box or a button box.
    static bool Governs(const QPushButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
