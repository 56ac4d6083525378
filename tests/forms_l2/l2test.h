#pragma once

#include "tests/common/simswitch.h"
#include "tests/framework/frameworktest.h"

#include <functional>
#include <string>
#include <vector>

#include <QString>

class FeatureRequest;
class QAbstractButton;
class QCheckBox;
class QDialog;
class QLineEdit;
class ReportListView;
class TFeatureForm;
class TStackingPortUitForm;

// Driving the layer-2 dialogs against the simulated switch.

// Opens the dialog of a menu command as the command does (the form registered for its catalogue row,
// captioned with its title), shows it, runs the test's steps on it, then closes and deletes it. The steps
// get the dialog as its own class.
void WithDialog(const char* handler, const std::function<void(QDialog*)>& steps);

template <typename Form>
void WithForm(const char* handler, const std::function<void(Form&)>& steps) {
    WithDialog(handler, [&](QDialog* dialog) {
        auto* form = dynamic_cast<Form*>(dialog);
        ASSERT_NE(form, nullptr) << handler;
        steps(*form);
    });
}

// Waits until the request has no read or write under way.
bool WaitIdle(const FeatureRequest* request, int milliseconds = 20000);

// The user's actions.
void Press(QAbstractButton* button);
void TypeText(QLineEdit* edit, const QString& text);
// Clicks the row whose first column reads `first`; false when no row does.
bool ClickRowOf(ReportListView* list, const QString& first);
// Clicks into the list below its last row.
void ClickEmptyPart(ReportListView* list);
// Ticks exactly the ports given (1-based) on a selector, showing its tab first.
void TickPorts(TStackingPortUitForm* selector, const std::vector<int>& ports);
// The ports whose boxes are ticked (1-based), and how many boxes are shown.
std::vector<int> TickedPorts(const TStackingPortUitForm* selector);
int ShownBoxes(const TStackingPortUitForm* selector);

// Varbinds of logged SETs: one "oid=value" list per SET.
std::vector<std::vector<std::string>> SetsOf(const std::vector<SimSet>& sets);

// Writes object instances on the switch in one SET, as a test's set-up or clean-up: each (OID, syntax,
// value text) in the program's notation (decimal, upper-case hexadecimal octets).
struct RawVarbind {
    std::string oid;
    int32_t syntax;
    std::string value;
};
bool RawSet(const std::vector<RawVarbind>& varbinds);

// The dialogs' tests: the switch's session defaults, the dialogs registered, a 28-port switch that is not
// stacked.
class L2DialogTest : public SwitchTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
};
