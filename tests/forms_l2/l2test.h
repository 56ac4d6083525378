#pragma once

#include "main/mainunit.h"
#include "tests/common/simswitch.h"
#include "tests/framework/frameworktest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QTemporaryDir>

class FeatureRequest;
class QAbstractButton;
class QCheckBox;
class QDialog;
class QLineEdit;
class ReportListView;
class TFeatureForm;
class TStackingPortUitForm;

// Driving the layer-2 dialogs against the simulated switch.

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

// The dialogs' tests: the program's main window started on the switch with the layer-2 dialogs
// registered (SNMP v2c), its session values as the main window set them (a 28-port switch that is not
// stacked, unless a test says otherwise).
class L2DialogTest : public SwitchTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Runs a menu command as the user does (its menu item, or its handler by name for an item hidden in
    // the menu). While the command's modal dialog is shown, the test's steps run on it, then the dialog
    // is closed (once its reads allow it); the command deletes it and returns.
    void WithDialog(const char* handler, const std::function<void(QDialog*)>& steps);

    template <typename Form>
    void WithForm(const char* handler, const std::function<void(Form&)>& steps) {
        WithDialog(handler, [&](QDialog* dialog) {
            auto* form = dynamic_cast<Form*>(dialog);
            ASSERT_NE(form, nullptr) << handler;
            steps(*form);
        });
    }

    // The stacking mode the dialogs see: the main window's label and the session value.
    static void SetStacking(const char* mode);

    std::unique_ptr<TMainForm> main_;

private:
    QTemporaryDir dir_;
};
