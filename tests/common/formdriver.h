#pragma once

#include <vector>

#include <QString>

class FeatureRequest;
class QWidget;
class SimSwitch;
class ReportListView;
class TStackingPortUitForm;

// Driving the kit's dialogs (framework/featureform.h) as a user would, and reading what they show.

// The requests wait for the switch's answers as the program does (one second, one retry), and the n-th
// SET they send from now on (1-based, counted across them) is applied by the switch, which answers it
// only after 3 s: the answer is lost to the program, and a copy sent again waits behind it.
void LoseAnswerToSet(const SimSwitch& sim, const std::vector<FeatureRequest*>& requests, int n);
// Waits until the request has no read or write under way.
bool WaitIdle(const FeatureRequest* request, int milliseconds = 20000);
// Clicks the row whose first column reads `first`; false when no row does.
bool ClickRowOf(ReportListView* list, const QString& first);
// Clicks into the list below its last row.
void ClickEmptyPart(ReportListView* list);
// Ticks exactly the ports given (1-based) on a selector, showing its tab first.
void TickPorts(TStackingPortUitForm* selector, const std::vector<int>& ports);
// The ports whose boxes are ticked (1-based), and how many boxes are shown.
std::vector<int> TickedPorts(const TStackingPortUitForm* selector);
// The ports ticked on every port selector of the window, selector after selector.
std::vector<int> TickedPortsIn(const QWidget* window);
int ShownBoxes(const TStackingPortUitForm* selector);
// The shown ports (1-based) whose boxes the window does not show whole as it stands: cut off by the
// selector's pane (to be scrolled to) or by anything around it, short of a scrolled area around the
// selector (a dialog's body that scrolls on a small screen). The selector's tab is shown first.
std::vector<int> PortsOutOfView(TStackingPortUitForm* selector);
