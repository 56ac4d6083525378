#pragma once

#include <QSize>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// Widths that let a control show its texts whole. Dialogs give many controls a width of their own
// design, measured for other fonts; the control takes that width unless its texts need more.

// A combo box: its longest item (with its icon), its arrow and its frame.
int ComboContentWidth(const QComboBox* combo);
// An edit: the longest of the texts it may show, with its frame and margins.
int EditContentWidth(const QLineEdit* edit, const QStringList& texts);
// Makes the edit at least as wide as the longest of the texts needs (a fixed width grows with it).
void FitEditToTexts(QLineEdit* edit, const QStringList& texts);
// What the control's texts need: a combo box its longest item, a label, button, check box or radio
// button its size hint, an edit its minimum width (the widest value it shows, where that is known); 0
// for any other control (its texts are not known in advance).
int ContentWidth(const QWidget* control);
// The design width, or the content's width where that is more.
int WidthForContent(const QWidget* control, int designWidth);
// A push button of a design size, grown where its caption (and its picture) needs more room inside the
// style's bevel.
QSize ButtonSizeForText(const QPushButton* button, QSize designSize);
