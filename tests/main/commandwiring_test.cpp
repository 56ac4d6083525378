// The main window's menu and the command recipe: which items can be clicked, and what a click (or a
// handler run by name, for items hidden in the menu) does.

#include "framework/guiconfigform.h"
#include "main/dialogregistry.h"
#include "main/mainmenu.h"
#include "main/mainunit.h"
#include "platform/appexception.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/main/commandtest.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class CommandWiring : public ::testing::Test {
protected:
    void SetUp() override {
        const uint16_t port = SimPort("28");
        ASSERT_NE(port, 0) << "the test needs its simulated switch";
        ASSERT_TRUE(dir_.isValid());
        const std::string folder = dir_.path().toStdString() + "/";
        std::ofstream(folder + "registry.ini")
            << "[SOFTWARE\\Vornak\\Tarnis5.1\\MibFile]\nPath=" << folder << "\n";
        std::ofstream(folder + "127.0.0.1.cfg")
            << "[Program Information]\nAgentPort=" << port
            << "\nVersion=0\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
        setenv("KMR6400_REGISTRY", (folder + "registry.ini").c_str(), 1);
        TestPrompt().shown.clear();
        ResetSessionContext();
        form_ = std::make_unique<TMainForm>(
            std::vector<std::string>{"/I127.0.0.1", "/Rpublic", "/Wprivate", "/v0"});
        form_->FormCreate();
    }
    void TearDown() override {
        form_.reset();
        unsetenv("KMR6400_REGISTRY");
        ResetSessionContext();
    }

    bool Enabled(const char* handler) const {
        const auto actions = form_->Menu->HandlerActions(handler);
        EXPECT_FALSE(actions.empty()) << handler;
        return !actions.empty() && actions.front()->isEnabled();
    }

    QTemporaryDir dir_;
    std::unique_ptr<TMainForm> form_;
};

int wiringDialogs = 0;

QDialog* MakeClosingDialog(QWidget* owner, const FeatureDialogSpec&) {
    ++wiringDialogs;
    auto* dialog = new QDialog(owner);
    QTimer::singleShot(0, dialog, [dialog] { dialog->close(); });
    return dialog;
}

} // namespace

TEST_F(CommandWiring, ItemsAreEnabledOnceTheirCommandCanRun) {
    const struct {
        const char* handler;
        bool enabled;
    } cases[] = {
        {"SystemLogState1Click", true},         // editor
        {"PortControl1Click", true},            // list by model
        {"DHCPv6Relay1Click", true},            // pages
        {"Information3Click", true},            // MIB viewer
        {"About1Click", true},                  // About
        {"TimeRange1Click", false},             // feature dialog, not registered
        {"ActionManagementTable1Click", false}, // DDM dialog, not registered
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Enabled(c.handler), c.enabled) << c.handler;
    }
    RegisterFeatureDialog("TTimeRangeForm", &MakeClosingDialog);
    EXPECT_FALSE(Enabled("TimeRange1Click")) << "wired when the menu is wired again";
    form_->WireMenuCommands();
    EXPECT_TRUE(Enabled("TimeRange1Click"));
    EXPECT_FALSE(Enabled("ActionManagementTable1Click"));

    wiringDialogs = 0;
    form_->Menu->HandlerActions("TimeRange1Click").front()->trigger();
    EXPECT_EQ(wiringDialogs, 1);
    EXPECT_EQ(DialogGlobal("TimeRangeForm"), nullptr);
}

// A click opens the command's dialog through the recipe; a counter view reads with v2c while the
// program's version stays 1.
TEST_F(CommandWiring, AClickRunsTheCommand) {
    int version = -1;
    const ShownDialog shown =
        WatchGenericDialog([&] { form_->Menu->HandlerActions("IFXTable1Click").front()->trigger(); },
                           [&](TConfigForm* dialog) { version = dialog->Requests[0]->Security.Version; });
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ(shown.caption, "IfX Table: 127.0.0.1");
    ASSERT_EQ(shown.views.size(), 1u);
    EXPECT_EQ(shown.views[0].failures, 0u) << shown.views[0].status;
    EXPECT_EQ(version, 1);
    EXPECT_EQ(SnmpDefaults.Security.Version, 0);
}

// Items hidden in the menu are complete commands: run by their handler's name they open their dialog.
TEST_F(CommandWiring, HiddenItemsRunByName) {
    ASSERT_FALSE(form_->Menu->HandlerActions("SnmpTrapState1Click").front()->isVisible());
    const ShownDialog shown = WatchGenericDialog([&] { form_->RunCommand("SnmpTrapState1Click"); });
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ(shown.caption, "SNMP Trap State: 127.0.0.1");
    EXPECT_THROW(form_->RunCommand("NoSuchItem1Click"), AppException);
    EXPECT_THROW(form_->RunCommand("Bridge1Click"), AppException) << "published, reachable from no item";
    EXPECT_NO_THROW(form_->RunCommand("StateTable1Click")) << "an item whose handler is empty";
    EXPECT_FALSE(Enabled("StateTable1Click"));
}
