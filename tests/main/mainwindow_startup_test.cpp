// The main window's construction: start-up from the command line, the "SNMP v3" menu item, a start
// without parameters and a start that fails.

#include "main/mainmenu.h"
#include "main/mainunit.h"
#include "snmp/vksnmprequest2edits.h"
#include "platform/appexception.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "tests/common/scriptedprompt.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

#include <QAction>
#include <QTemporaryDir>

namespace {

// Each case gets a registry and configuration folder of its own.
class MainWindowStartup : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path().toStdString() + "/";
        registry_ = folder_ + "registry.ini";
        std::ofstream(registry_) << "[SOFTWARE\\Vornak\\Tarnis5.1\\MibFile]\nPath=" << folder_ << "\n";
        setenv("KMR6400_REGISTRY", registry_.c_str(), 1);
        TestPrompt().shown.clear();
        ResetSessionContext();
    }
    void TearDown() override {
        unsetenv("KMR6400_REGISTRY");
        ResetSessionContext();
    }

    void WriteConfig(const std::string& address, const std::string& keys) {
        std::ofstream(folder_ + address + ".cfg") << "[Program Information]\n" << keys;
    }

    QTemporaryDir dir_;
    std::string folder_;
    std::string registry_;
};

} // namespace

TEST_F(MainWindowStartup, TheSnmpV3ItemFollowsTheVersionInForce) {
    WriteConfig("10.90.90.90",
                "AgentPort=16100\nVersion=3\nSecurityModel=3\nSecurityLevel=2\nAuthProtocol=1\n"
                "PrivProtocol=1\nSecurityName=shadesuser\nAuthPassword=a\nPrivPassword=p\n");
    const struct {
        std::vector<std::string> params;
        bool v3Enabled;
    } cases[] = {
        {{"/I10.90.90.90", "/Rpublic"}, true},
        {{"/I10.1.1.1", "/v1"}, false},
        {{"/I10.1.1.1", "/v3"}, true},
    };
    for (const auto& c : cases) {
        TMainForm form(c.params);
        ASSERT_NE(form.Menu->NamedAction("VACM1"), nullptr);
        EXPECT_EQ(form.Menu->NamedAction("VACM1")->isEnabled(), c.v3Enabled) << c.params[1];
        EXPECT_FALSE(form.TerminationRequested());
        EXPECT_TRUE(TestPrompt().shown.empty());
    }
    TMainForm form({"/I10.90.90.90", "/Rpublic"});
    EXPECT_EQ(DeviceAddress, "10.90.90.90");
    EXPECT_EQ(SnmpDefaults.Device.Address, "10.90.90.90");
    EXPECT_EQ(SnmpDefaults.Device.Port, 16100);
    EXPECT_EQ(SnmpDefaults.Security.SecurityLevel, 3);
    EXPECT_EQ(form.Texts().PrivPasswordText, "p");
    EXPECT_EQ(form.BuildMibToolCommandLine("/TMIB_Info"),
              "MIB /I10.90.90.90 /t16100 /v3 /d /m3 /nshadesuser /l3 /a2 /p2 /Aa /Pp /c /TMIB_Info");
    EXPECT_EQ(form.width(), 800);
}

TEST_F(MainWindowStartup, WithoutParametersItSaysSoAndEnds) {
    TMainForm form({});
    ASSERT_EQ(TestPrompt().shown.size(), 1u);
    EXPECT_EQ(TestPrompt().shown[0].text, "No parameter input");
    EXPECT_TRUE(form.TerminationRequested());
    EXPECT_FALSE(form.Menu->NamedAction("VACM1")->isEnabled());
    EXPECT_EQ(SnmpDefaults.Device.Address, "127.0.0.1") << "the session keeps its start values";
    EXPECT_EQ(SnmpDefaults.Security.Version, 0);
    form.FormCreate();
    EXPECT_EQ(form.ObjectIdRequest, nullptr) << "nothing is read from the default agent";
    form.FormActivate();
    EXPECT_EQ(form.Activated, 0);
}

TEST_F(MainWindowStartup, ASettingThatIsNoNumberStopsTheStart) {
    WriteConfig("10.90.90.90", "Version=1\n"); // AgentPort missing
    try {
        TMainForm form({"/I10.90.90.90", "/Rpublic"});
        FAIL() << "the window was built";
    } catch (const AppException& e) {
        EXPECT_EQ(e.Message, "'' is not a valid integer value");
    }
}

TEST_F(MainWindowStartup, ViewerHelpAboutAndRefreshItemsAreServed) {
    TMainForm form({"/I10.1.1.1"});
    for (const char* handler : {"Information3Click", "InformationTable2Click", "Statistics1Click",
                                "Help2Click", "About1Click", "RefreshPanel1Click"}) {
        const auto actions = form.Menu->HandlerActions(handler);
        ASSERT_FALSE(actions.empty()) << handler;
        for (QAction* action : actions) {
            // Qt reports a hidden item as disabled; it is enabled once it is shown.
            action->setVisible(true);
            EXPECT_TRUE(action->isEnabled()) << handler;
        }
    }
    // A missing help file is reported, never silent.
    TestPrompt().shown.clear();
    form.Menu->HandlerActions("Help2Click").front()->trigger();
    ASSERT_EQ(TestPrompt().shown.size(), 1u);
    EXPECT_TRUE(
        TestPrompt().shown[0].text.contains("KMR-6400Series_R2-20_On-lineHelp_draft04_20120308_Pelk.hlp"));

    // Refresh asks first; Cancel changes nothing.
    TestPrompt().shown.clear();
    TestPrompt().answers.push_back(PromptResult::Cancel);
    form.Menu->HandlerActions("RefreshPanel1Click").front()->trigger();
    ASSERT_EQ(TestPrompt().shown.size(), 1u);
    EXPECT_EQ(TestPrompt().shown[0].text, "Refresh panel may take a long time. Are you sure?");
    EXPECT_EQ(TestPrompt().shown[0].buttons, PromptButtons::OkCancel);
}

TEST_F(MainWindowStartup, TakesTheScreenScaleForItsDialogs) {
    for (const char* scale : {"1.25", "1.0"}) {
        setenv("KMR6400_UI_SCALE", scale, 1);
        TMainForm form({"/I10.1.1.1"});
        EXPECT_EQ(UiScale, std::string(scale) == "1.0" ? 1.0 : 1.25) << scale;
    }
    unsetenv("KMR6400_UI_SCALE");
}
