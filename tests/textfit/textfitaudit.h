#pragma once

#include <string>
#include <vector>

class QWidget;

// The text-fit audit of a shown window: which of its texts the user cannot read whole because the widget
// that shows it, or a widget around it, is too small. A text in a scrolled area counts as shown where
// the user can scroll to it; anything else cut by a widget's edge counts as cut.
//
// What is measured, each by the font metrics of the widget's font against the rectangle the style draws
// the text in:
// - labels, check boxes, radio buttons, push buttons, the tabs of a tab bar, group box titles, list
//   column captions;
// - status lines: the labels in a status bar (a panel, or the line a StatusLineBar shows its message
//   in), wrapped where they wrap, and the message a plain status bar draws on one line;
// - the items of a combo box: the widest one against the box's text field;
// - the port selector: none of its port grids may need a horizontal scroll bar;
// - the value an edit shows (an editable combo box's text included): the whole text beside the cursor,
//   where it is no wider than the bound of a list's columns (a longer text scrolls in its edit);
// - the cells of a report list: a cell may be elided only where its text is wider than the bound the
//   list's columns grow to, and only while the list has no free width at the right of its columns
//   (where it has, the column could have been wider); one finding per column, for its first such cell;
// - the window itself: it lies inside the available area of its screen.

struct TextFitFinding {
    // "label", "check box", "radio button", "button", "tab", "group title", "combo box", "column caption",
    // "status line", "port selector", "edit", "list cell" or "screen".
    std::string kind;
    // The widget's object name, or its class and the object names of its named ancestors.
    std::string object;
    // The text that does not fit (for a port selector, the page it shows).
    std::string text;
    // Pixels needed and pixels shown, width by width (or height by height where the height is short; for
    // the window, the side that leaves its screen's area).
    int needed = 0;
    int shown = 0;
};

// Audits every visible widget of the window (the window included).
std::vector<TextFitFinding> AuditTextFit(const QWidget* window);

// One line per finding: kind, object, the text in quotes, "needs N px, shows M px".
std::string DescribeFinding(const TextFitFinding& finding);
