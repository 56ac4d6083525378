#pragma once

#include "tests/common/switchtest.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class QLabel;
class QMainWindow;
class ReportListView;
class VkSNMPRequest2Edits;
struct CommandRow;

// The shared fixture of the dialog tests of every forms library: a registered dialog is built directly
// (no main window: fast) against the simulated switch, with the session values the main window would
// have set, read from that switch: the model (ModelObjectId, ModelName), the stacking mode (and the
// hidden label dialogs read it from), the stack unit table and its request, and the STP version with
// its request (snmp/sessioncontext.h). A forms library's test derives from it and names its
// registration function:
//
//     class L2DialogTest : public DialogTest {
//     protected:
//         static void SetUpTestSuite() { UseDialogs(&RegisterLayer2Dialogs); }
//     };
//     TEST_F(L2DialogTest, ...) { WithForm<TVlanStaticForm>("StaticForm1Click", [&](TVlanStaticForm& form)
//     {...}); }
using DialogRegistration = void (*)();

// The main window's hidden parts, made and filled as the main window makes and fills them.
class SessionStandIn {
public:
    // Reads the session values from the switch the session defaults aim at.
    SessionStandIn();
    ~SessionStandIn();
    SessionStandIn(const SessionStandIn&) = delete;
    SessionStandIn& operator=(const SessionStandIn&) = delete;

    // The owner of the dialogs that the catalogue gives the main window.
    QMainWindow* Window() const { return window_.get(); }
    // Reads the STP version again, as the commands that need it do before their dialog.
    void ReadStpVersion();

private:
    std::unique_ptr<QMainWindow> window_;
    std::vector<std::unique_ptr<VkSNMPRequest2Edits>> requests_;
};

class DialogTest : public SwitchTest {
protected:
    // Registers the forms library's dialogs, once per process however many suites ask.
    static void UseDialogs(DialogRegistration registerDialogs);
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The session aimed at the executable's switch of that model (28 or 52), its values read again;
    // the SET log of that switch is the one NewSets reads from here on.
    void UseSwitch(int model);
    // The same for the further switch the executable starts with arguments of its own (SIMSWITCH_OTHER).
    void UseOtherSwitch();
    // Aims the session at switch_ and reads the session values from it.
    void UseAimedSwitch();
    // The stacking mode the dialogs see: the hidden label and the session value.
    static void SetStacking(const char* mode);

    // Runs the menu command with that handler as the main window runs it (its owner, caption, global
    // and preset), without the main window: once its dialog is shown and has started its first reads,
    // the steps run on it from inside its loop, then it is closed (once its reads allow it) and the
    // command deletes it. The caption and the cleared global are checked.
    void WithDialog(const char* handler, const std::function<void(QDialog*)>& steps);

    template <typename Form>
    void WithForm(const char* handler, const std::function<void(Form&)>& steps) {
        WithDialog(handler, [&](QDialog* dialog) {
            auto* form = dynamic_cast<Form*>(dialog);
            ASSERT_NE(form, nullptr) << handler;
            steps(*form);
        });
    }

    // The same for a registered dialog class without a menu command (a test's own dialog): built by its
    // factory with the stand-in main window as owner, shown modally, deleted afterwards.
    void WithDialogClass(const char* className, const std::function<void(QDialog*)>& steps);

    std::unique_ptr<SessionStandIn> session_;

private:
    void UseSim(const SimSwitch& sim, const std::string& what);
};

// The catalogue's feature-dialog commands whose dialog is registered: in a test executable that
// registers one forms library, that library's dialogs.
std::vector<const CommandRow*> RegisteredDialogCommands();

// The table tests every forms library runs over all its registered dialogs.
// - Each is built (by its factory, as its command builds it) while a call queued for another window
//   waits: the call must not run before the dialog is shown.
void ExpectNothingQueuedRunsWhileDialogsAreBuilt();
// - Each opens from its menu command on the program's main window (started once, on the executable's
//   first switch), with its title as caption, and closes.
void ExpectEveryDialogOpensFromItsMenu();
