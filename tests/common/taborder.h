#pragma once

#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

// What a keyboard user meets pressing Tab through a shown window: which controls the focus reaches, in
// which order, and whether it comes back round to where it started. The keys go through the
// application as a user's do (event filters, focus policies, focus proxies and input rules act).

// The window's tab stops in reading order: every control shown, enabled and taking the focus by Tab
// (Qt's own tab stops), as the window lays them out: top to bottom, left to right, block by block (a
// list above an editor, the editor's rows, a page control's tab bar and its current page, then a
// button column at the right), each block read whole before the next.
std::vector<QWidget*> TabStopsInReadingOrder(QWidget* window);

enum class TabDirection { Forward, Backward };

// One walk: Tab (or Shift+Tab) pressed from the window's first tab stop until the focus comes back to
// it, or until the walk cannot go on.
struct TabWalk {
    TabDirection direction = TabDirection::Forward;
    // The widgets the focus was on, the first tab stop first, one for each press after it.
    std::vector<QPointer<QWidget>> reached;
    // The focus came back to the first tab stop.
    bool roundClosed = false;
    // A press that left the focus where it was (the key was refused), on this widget.
    QPointer<QWidget> stuckAt;
    // A widget reached a second time before the round closed (the focus goes round a part of the
    // window only).
    QPointer<QWidget> reachedTwice;
    // The focus went to another window, or to none.
    bool leftWindow = false;
    // The texts of the message boxes shown during the walk (an input rule that refuses what an edit
    // holds as the focus leaves it).
    std::vector<std::string> prompts;
};

// Presses the key from the window's first tab stop (the window is activated first) and follows the
// focus. Stops after twice as many presses as the window has tab stops, and a few more.
TabWalk WalkTabs(QWidget* window, TabDirection direction = TabDirection::Forward);

// The judgement of a window's tab order: both walks, and what is wrong with them.
struct TabOrderCheck {
    std::vector<QPointer<QWidget>> stops;
    TabWalk forward;
    TabWalk backward;
    // Tab stops the forward walk never reached (a radio button counts as reached where another of its
    // exclusive group was), and of them the push buttons.
    std::vector<QPointer<QWidget>> notReached;
    std::vector<QPointer<QWidget>> buttonsNotReached;
    // Controls shown and enabled that take input (a button or box, a combo box, an edit that is not
    // read-only, a spin box) but are no tab stop at all: Tab can never reach them.
    std::vector<QPointer<QWidget>> noTabStop;
    // Steps of the forward walk that went back against reading order: {from, to}.
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> againstReadingOrder;
    // Shift+Tab does not go back the way Tab came.
    bool backwardDiffers = false;
    // The control the window gives the focus first, where nothing has it yet (the first tab stop of its
    // focus chain), when that is not the first in reading order: a shown dialog that puts the focus on
    // its buttons first, say. Not among the findings: a test that cares checks it.
    QPointer<QWidget> startsElsewhere;

    bool Passed() const;
    // One line per fault, naming the widgets; empty when the check passed.
    std::vector<std::string> Findings() const;
};

// Walks the window forward and backward and judges the walks.
TabOrderCheck CheckTabOrder(QWidget* window);

// A widget as a report names it: its class, object name and the text it shows or stands beside.
std::string DescribeTabStop(const QWidget* widget);
