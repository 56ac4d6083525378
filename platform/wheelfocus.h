#pragma once

#include <QObject>

class QWidget;

// What a turn of the mouse wheel changes in the program's windows. Qt turns the value of a combo box, a
// spin box (the date and time edits among them), a slider or a dial under the pointer whether it has the
// focus or not, and gives such a control the focus as the wheel turns (the wheel focus policy of combo
// and spin boxes): a user who scrolls a dialog with the pointer over a combo box changed its choice
// unseen, and the next Set wrote it. So the application (SafeApplication) watches every window: such a
// control takes the wheel only while it has the focus, which a click or Tab gives it; over one that has
// not, the turn goes on to what holds the control (the form's scroll area scrolls) and changes nothing.
// A turn of the wheel gives no such control the focus: its policy becomes the strong one (Tab and click)
// as the control is first laid out.
class WheelFocusRule : public QObject {
public:
    explicit WheelFocusRule(QObject* parent = nullptr);

    // Whether a turn of the wheel changes the widget's value: a combo box, a spin box, or a slider or a
    // dial (not a scroll bar, which scrolls).
    static bool TurnsValue(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
