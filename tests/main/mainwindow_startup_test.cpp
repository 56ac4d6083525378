// The main window's construction: start-up from the command line, the "SNMP v3" menu item, a start
// without parameters and a start that fails; the identification of a switch that does not answer.

#include "main/mainmenu.h"
#include "main/mainunit.h"
#include "platform/appexception.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/simswitch.h"
#include "tests/common/waitfor.h"
#include "tests/snmp/scriptedagent.h"
#include "tests/snmp/udprelay.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

namespace {

TMainForm* ShownMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = dynamic_cast<TMainForm*>(widget); form != nullptr && form->isVisible()) {
            return form;
        }
    }
    return nullptr;
}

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

TEST_F(MainWindowStartup, ASettingThatIsNoNumberStopsTheStartNamingTheKeyAndTheFile) {
    for (const char* left : {"AgentPort", "SecurityModel"}) {
        std::string keys = "AgentPort=161\nVersion=1\nSecurityModel=1\nSecurityLevel=0\n";
        keys.erase(keys.find(left), keys.find('\n', keys.find(left)) + 1 - keys.find(left));
        WriteConfig("10.90.90.90", keys);
        try {
            // The entry point shows the exception and ends the program.
            std::ostringstream errors;
            RunMainWindow({"/I10.90.90.90", "/Rpublic"}, errors);
            FAIL() << "the window was built";
        } catch (const AppException& e) {
            EXPECT_EQ(e.Message, "Key " + std::string(left) +
                                     " in section [Program Information] of the configuration file " +
                                     folder_ +
                                     "10.90.90.90.cfg is missing or empty: '' is not a valid integer value.");
        }
        EXPECT_EQ(ShownMainWindow(), nullptr) << "no window is shown";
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

TEST_F(MainWindowStartup, AWindowThatIdentifiesASilentSwitchShowsAtOnceAndClosesAtOnce) {
    UdpRelay silent; // an agent that never answers
    WriteConfig("127.0.0.1",
                "AgentPort=" + std::to_string(silent.Port()) +
                    "\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    std::vector<std::string> events;
    std::string statusWhileIdentifying;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        TMainForm* form = ShownMainWindow();
        if (form == nullptr || !form->Identifying()) {
            return;
        }
        user.stop();
        events.push_back("shown while identifying");
        statusWhileIdentifying = form->StatusPanel->text().toStdString();
        // Should the identification end after all, it is noted.
        auto ended = form->ObjectIdRequest->OnEndGet;
        form->ObjectIdRequest->OnEndGet = [&events, ended](VkSNMPRequest2Controls* sender,
                                                           VkSNMPError* error) {
            events.push_back("identification ended");
            ended(sender, error);
        };
        events.push_back("close");
        form->close();
    });
    user.start(1);
    std::ostringstream errors;
    const int result = RunProgram({"/I127.0.0.1", "/Rpublic", "/v1"}, errors);
    events.push_back("program ended");
    user.stop();

    EXPECT_EQ(result, 0);
    EXPECT_EQ(errors.str(), "") << "a start that is not refused tells standard error nothing";
    EXPECT_EQ(events, (std::vector<std::string>{"shown while identifying", "close", "program ended"}))
        << "the program ends without waiting for the switch";
    EXPECT_EQ(statusWhileIdentifying,
              "Identifying the switch at 127.0.0.1:" + std::to_string(silent.Port()) + " (SNMP v2c)...");
    EXPECT_EQ(SnmpSession->PendingCount(), 0) << "nothing is left outstanding";
}

TEST_F(MainWindowStartup, ASwitchThatCannotBeIdentifiedIsNamedWithWhatToCheckAndTheReasonStays) {
    UdpRelay silent; // an agent that never answers
    WriteConfig("127.0.0.1",
                "AgentPort=" + std::to_string(silent.Port()) +
                    "\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    TMainForm form({"/I127.0.0.1", "/Rpublic", "/v1"});
    SnmpDefaults.Timeout = 10; // one try of 100 ms
    SnmpDefaults.Retries = 0;
    form.show();
    form.FormCreate();
    EXPECT_FALSE(form.Identifying());
    const std::string reason =
        "Cannot identify the switch at 127.0.0.1:" + std::to_string(silent.Port()) +
        " (SNMP v2c): (SNMPClass) SNMP request timed out! Check the address, the port, "
        "the community, and that SNMP is enabled on the switch.";
    EXPECT_EQ(form.StatusPanel->text().toStdString(), reason);
    EXPECT_EQ(ModelName, "");

    // The first activation, which waited for the identification, reads the units: those reads fail as
    // well, and the reason stays in the status bar.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return form.StackModeRequest && form.StackModeRequest->Busy == 0 && form.UnitTableRequest &&
                   form.UnitTableRequest->Busy == 0;
        },
        5000));
    EXPECT_EQ(form.CurrentPanel, nullptr);
    EXPECT_EQ(form.StatusPanel->text().toStdString(), reason);
}

// A command line (or device file) that names a version the program does not talk, or a number that is
// none, stops the start before the window is shown or anything is sent, naming the parameter and what it
// takes: no window waits for a switch it cannot ask. The refusal is shown in its message box; once the box
// is answered, the same text goes to standard error and the program ends with a non-zero status, so that a
// script that starts it can tell. So does a start without parameters.
TEST_F(MainWindowStartup, ARefusedStartIsShownToldOnStandardErrorAndEndsWithANonZeroStatus) {
    const std::string taken = "0 (SNMP v1), 1 (SNMP v2c) or 3 (SNMP v3)";
    const std::string fileKeys =
        "Version=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
    const struct {
        const char* what;
        std::string file; // the device file's keys, empty for none
        std::vector<std::string> params;
        std::string refusal; // FOLDER is the configuration folder
    } cases[] = {
        {"/v9",
         "",
         {"/I127.0.0.1", "/Rpublic", "/v9"},
         "The command-line parameter /v9 is refused: /v takes the SNMP version " + taken + ", not '9'."},
        {"/vabc",
         "",
         {"/I127.0.0.1", "/vabc"},
         "The command-line parameter /vabc is refused: /v takes the SNMP version " + taken + ", not 'abc'."},
        {"/v2",
         "",
         {"/I127.0.0.1", "/v2"},
         "The command-line parameter /v2 is refused: /v takes the SNMP version " + taken + ", not '2'."},
        {"/t70000",
         "",
         {"/I127.0.0.1", "/v3", "/t70000"},
         "The command-line parameter /t70000 is refused: /t takes the agent port, a whole number from 0 to "
         "65535, not '70000'."},
        {"/lx",
         "",
         {"/I127.0.0.1", "/v3", "/lx"},
         "The command-line parameter /lx is refused: /l takes the security level, a whole number, not 'x'."},
        {"Version 9 in the device file",
         "AgentPort=161\nVersion=9\n",
         {"/I127.0.0.1", "/Rpublic"},
         "Key Version in section [Program Information] of the configuration file FOLDER127.0.0.1.cfg: '9' is "
         "no SNMP version; the version is " +
             taken + "."},
        {"a device file without AgentPort",
         fileKeys,
         {"/I127.0.0.1", "/Rpublic"},
         "Key AgentPort in section [Program Information] of the configuration file FOLDER127.0.0.1.cfg is "
         "missing or empty: '' is not a valid integer value."},
        {"AgentPort 70000 in the device file",
         "AgentPort=70000\n" + fileKeys,
         {"/I127.0.0.1", "/Rpublic"},
         "Key AgentPort in section [Program Information] of the configuration file FOLDER127.0.0.1.cfg: "
         "'70000' is no agent port; the port is a whole number from 0 to 65535."},
        {"a ContextEngineID of 41 characters in the device file",
         "AgentPort=161\nVersion=3\nContextEngineID=80001F8880A1B2C3D4E5F60718293A4B5C6D7E8FG\n",
         {"/I127.0.0.1", "/Rpublic"},
         "Key ContextEngineID in section [Program Information] of the configuration file "
         "FOLDER127.0.0.1.cfg: '80001F8880A1B2C3D4E5F60718293A4B5C6D7E8FG' is no engine ID (41 characters "
         "taken as text); an engine ID is 5 to 32 octets: a value of hexadecimal digits alone (two for each "
         "octet; a leading 0x, and blanks or colons between octets, allowed) is read as hexadecimal, any "
         "other "
         "value as text, its characters the octets; a text that looks hexadecimal is given in double quotes "
         "(\"deadbeef\")."},
        {"no parameter", "", {}, "No parameter input"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSessionContext();
        std::remove((folder_ + "127.0.0.1.cfg").c_str());
        if (!c.file.empty()) {
            WriteConfig("127.0.0.1", c.file);
        }
        std::string refusal = c.refusal;
        if (const auto at = refusal.find("FOLDER"); at != std::string::npos) {
            refusal.replace(at, 6, folder_);
        }
        TestPrompt().shown.clear();
        std::ostringstream errors;
        std::string errorsWhileShown = "(no box)";
        TestPrompt().whileShown = [&] { errorsWhileShown = errors.str(); };

        const int status = RunProgram(c.params, errors);
        TestPrompt().whileShown = nullptr;

        EXPECT_EQ(status, kStartRefusedStatus);
        EXPECT_NE(status, 0);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{refusal}) << "the box tells the refusal";
        EXPECT_EQ(errorsWhileShown, "") << "standard error is told once the box is answered";
        EXPECT_EQ(errors.str(), refusal + "\n");
        EXPECT_EQ(ShownMainWindow(), nullptr) << "no window is left";
    }
}

// Start-up keeps its fallbacks (the default address without "/I", the working directory without a
// registry file, the defaults and the command line without a device file), and a switch that then cannot
// be identified is named with what was missing and what was used instead; the identification ends.
TEST_F(MainWindowStartup, WhatStartUpWentWithoutIsNamedWhenTheSwitchCannotBeIdentified) {
    UdpRelay silent; // an agent that never answers
    const std::string port = std::to_string(silent.Port());
    const std::string silentFile =
        "AgentPort=" + port +
        "\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
    const std::string check = " Check the address, the port, the community, and that SNMP is enabled on the "
                              "switch.";
    const std::string timedOut = "(SNMPClass) SNMP request timed out!";
    const std::string invalidAddress = "Invalid IP Address or DNS name!";
    const std::string cwd = dir_.path().toStdString();
    struct Case {
        const char* what;
        std::string fileName; // the device file written, in the folder the case looks in
        bool registry;
        std::vector<std::string> params;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"no /I",
         ".cfg",
         true,
         {"/Rpublic"},
         "Cannot identify the switch at 127.0.0.1:" + port + " (SNMP v2c): " + timedOut + check +
             " The command line names no switch (/I): the address 127.0.0.1 was used, with the settings of "
             "the device file " +
             folder_ + ".cfg (without /I, the device file read is the one of no address)."},
        {"no registry file",
         "127.0.0.1.cfg",
         false,
         {"/I127.0.0.1", "/Rpublic"},
         "Cannot identify the switch at 127.0.0.1:" + port + " (SNMP v2c): " + timedOut + check +
             " There is no registry file " + folder_ +
             "none.ini: device files were looked for in the working directory " + cwd + ". The device file " +
             cwd + "/127.0.0.1.cfg was read."},
        {"a device file that was not read",
         "127.0.0.1.cfg",
         true,
         {"/v3", "/m3", "/t" + port, "/I127.0.0.1"},
         "Cannot identify the switch at 127.0.0.1:" + port + " (SNMP v3): " + timedOut +
             " Check the address, the port, the user name and its pass phrases, and that SNMP is enabled on "
             "the switch. The device file " +
             folder_ +
             "127.0.0.1.cfg was not read: it is read before each parameter that follows /I, and none follows "
             "/I127.0.0.1; give /I first and at least one parameter after it (such as /R and the read "
             "community). The agent port " +
             port + " and the command line's settings were used."},
        {"no device file",
         "",
         true,
         {"/I127.0.0.1", "/v3", "/m3", "/t" + port},
         "Cannot identify the switch at 127.0.0.1:" + port + " (SNMP v3): " + timedOut +
             " Check the address, the port, the user name and its pass phrases, and that SNMP is enabled on "
             "the switch. There is no device file " +
             folder_ + "127.0.0.1.cfg: the agent port " + port +
             " and the command line's settings were used."},
        // The switch did not answer the discovery of its engine, which carries no context engine ID.
        {"a context engine ID given",
         "",
         true,
         {"/I127.0.0.1", "/v3", "/m3", "/t" + port, "/d800007E580"},
         "Cannot identify the switch at 127.0.0.1:" + port + " (SNMP v3): " + timedOut +
             " Check the address, the port, the user name and its pass phrases, and that SNMP is enabled on "
             "the switch. There is no device file " +
             folder_ + "127.0.0.1.cfg: the agent port " + port +
             " and the command line's settings were used."},
        // An address that reaches no switch: the text says what to give instead.
        {"an address with a port",
         "",
         true,
         {"/I127.0.0.1:" + port, "/Rpublic", "/v1"},
         "Cannot identify the switch at 127.0.0.1:" + port + ":161 (SNMP v2c): " + invalidAddress + check +
             " /I127.0.0.1:" + port +
             " names a port: /I takes the switch's IPv4 address or host name alone. Give /I127.0.0.1, and "
             "the port as AgentPort=" +
             port + " in its device file " + folder_ + "127.0.0.1.cfg. There is no device file " + folder_ +
             "127.0.0.1:" + port + ".cfg: the agent port 161 and the command line's settings were used."},
        {"an IPv6 address",
         "",
         true,
         {"/I[::1]", "/Rpublic", "/v1"},
         "Cannot identify the switch at [::1]:161 (SNMP v2c): " + invalidAddress + check +
             " /I[::1] names an IPv6 address, which the program does not take: /I takes the switch's IPv4 "
             "address, or a host name that has one. There is no device file " +
             folder_ + "[::1].cfg: the agent port 161 and the command line's settings were used."},
    };
    const QString previous = QDir::currentPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSessionContext();
        for (const char* name : {".cfg", "127.0.0.1.cfg"}) {
            std::remove((folder_ + name).c_str());
        }
        if (!c.fileName.empty()) {
            std::ofstream(folder_ + c.fileName) << "[Program Information]\n" << silentFile;
        }
        // Without a registry file, device files are looked for in the working directory.
        const std::string registry = c.registry ? registry_ : folder_ + "none.ini";
        std::remove((folder_ + "none.ini").c_str());
        setenv("KMR6400_REGISTRY", registry.c_str(), 1);
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));

        TMainForm form(c.params);
        SnmpDefaults.Timeout = 10; // one try of 100 ms
        SnmpDefaults.Retries = 0;
        form.show();
        form.FormCreate();
        EXPECT_FALSE(form.Identifying()) << "the identification has ended";
        EXPECT_EQ(form.StatusPanel->text().toStdString(), c.text);
        QDir::setCurrent(previous);
    }
}

// Only SNMPv3 uses the context engine ID: a v2c switch whose device file holds one that v3 could not use
// (too short, or wrapped onto a line that cannot be its rest) starts and is identified all the same.
TEST_F(MainWindowStartup, AV2cSwitchStartsWhateverContextEngineIdItsDeviceFileHolds) {
    const SimSwitch sim = SimSwitch::Get(28);
    ASSERT_TRUE(sim.Available());
    const std::string v2c = "AgentPort=" + std::to_string(sim.Port()) +
                            "\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
    for (const char* engineId : {"deadbeef", "800007E580\nnot hexadecimal"}) {
        SCOPED_TRACE(engineId);
        ResetSessionContext();
        WriteConfig("127.0.0.1", v2c + "ContextEngineID=" + engineId + "\n");
        TMainForm form({"/I127.0.0.1", "/Rpublic"});
        form.FormCreate();
        EXPECT_TRUE(TestPrompt().shown.empty()) << "the start is not refused";
        EXPECT_EQ(ModelName, "KMR-6400-28") << form.StatusPanel->text().toStdString();
    }
}

// A v3 switch that answers the discovery of its engine but not the identification: the context engine ID
// the identification carries may be one the switch does not serve, and the text names it among what to
// check when one was given.
TEST_F(MainWindowStartup, AContextEngineIdIsNamedWhenTheSwitchAnsweredItsDiscoveryButNotTheRead) {
    agent::ScriptedAgent discovering(
        agent::DiscoveryOnly(std::string("\x80\x00\x1F\x88\x80\x05\x06\x07\x08", 9)));
    const std::string port = std::to_string(discovering.Port());
    const struct {
        const char* what;
        std::vector<std::string> params;
        std::string check;
    } cases[] = {
        {"a context engine ID given",
         {"/I127.0.0.1", "/v3", "/m3", "/t" + port, "/d800007E580"},
         " Check the address, the port, the user name and its pass phrases, the context engine ID "
         "(ContextEngineID, /d), and that SNMP is enabled on the switch."},
        {"none given",
         {"/I127.0.0.1", "/v3", "/m3", "/t" + port},
         " Check the address, the port, the user name and its pass phrases, and that SNMP is enabled on the "
         "switch."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSessionContext();
        TMainForm form(c.params);
        // Two tries of a second: time for a busy machine to get the discovery's answer.
        SnmpDefaults.Timeout = 100;
        SnmpDefaults.Retries = 1;
        form.show();
        form.FormCreate();
        EXPECT_FALSE(form.Identifying()) << "the identification has ended";
        EXPECT_EQ(form.StatusPanel->text().toStdString(),
                  "Cannot identify the switch at 127.0.0.1:" + port +
                      " (SNMP v3): (SNMPClass) SNMP request timed out!" + c.check +
                      " There is no device file " + folder_ + "127.0.0.1.cfg: the agent port " + port +
                      " and the command line's settings were used.");
    }
}

// A setting that the session refuses to send with (here a version set after start-up) ends the
// identification at once with the reason, instead of leaving the window identifying for good.
TEST_F(MainWindowStartup, AnIdentificationThatCannotBeSentEndsAtOnceWithTheReason) {
    TMainForm form({"/I127.0.0.1", "/Rpublic"});
    SnmpDefaults.Security.Version = 9;
    form.show();
    form.FormCreate();
    EXPECT_FALSE(form.Identifying());
    EXPECT_EQ(
        form.StatusPanel->text().toStdString(),
        "Cannot identify the switch at 127.0.0.1:161 (SNMP version 9): (SNMPClass) Invalid Target! Check "
        "the address, the port, the community, and that SNMP is enabled on the switch. There is no device "
        "file " +
            folder_ + "127.0.0.1.cfg: the agent port 161 and the command line's settings were used.");
}

// A registry file and a device file saved as UTF-16 with their byte order mark are read as saved in UTF-8:
// the registry's folder is used, never the device file of the working directory, which is another
// switch's. A registry file that is no text (UTF-16 without its mark, Latin-1) stops the start naming it,
// before anything is sent.
TEST_F(MainWindowStartup, AFileSavedAsUtf16IsReadOrRefusedNeverAnotherSwitchsFile) {
    const auto utf16 = [](const std::string& text, bool mark) {
        std::string bytes = mark ? "\xFF\xFE" : "";
        for (char c : text) {
            bytes += std::string{c, '\0'};
        }
        return bytes;
    };
    const std::string keys =
        "Version=1\r\nSecurityModel=1\r\nSecurityLevel=0\r\nAuthProtocol=0\r\nPrivProtocol=0\r\n";
    QTemporaryDir work; // the working directory, with the device file of another switch
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    std::ofstream(work.path().toStdString() + "/127.0.0.1.cfg") << "[Program Information]\nAgentPort=16999\n"
                                                                << keys;
    std::ofstream(folder_ + "127.0.0.1.cfg", std::ios::binary)
        << utf16("[Program Information]\r\nAgentPort=16100\r\n" + keys, true);
    const std::string registryKeys = "[SOFTWARE\\Vornak\\Tarnis5.1\\MibFile]\r\nPath=" + folder_ + "\r\n";

    std::ofstream(registry_, std::ios::binary | std::ios::trunc) << utf16(registryKeys, true);
    {
        TMainForm form({"/I127.0.0.1", "/Rpublic"});
        EXPECT_EQ(SnmpDefaults.Device.Port, 16100) << "the device file of the registry's folder";
        EXPECT_TRUE(TestPrompt().shown.empty());
    }

    // Refused: UTF-16 without its mark, and a Latin-1 file whose folder "confé" would read like the UTF-8
    // folder of that name and yet name another.
    const struct {
        const char* what;
        std::string bytes;
        std::string found;
    } refused[] = {
        {"UTF-16 without its mark", utf16(registryKeys, false),
         "it holds " + std::to_string(registryKeys.size()) +
             " NUL bytes (the first on line 1); it may have been saved as UTF-16 without a byte order mark"},
        {"Latin-1", "[SOFTWARE\\Vornak\\Tarnis5.1\\MibFile]\r\nPath=" + folder_ + "conf\xE9/\r\n",
         "it holds a byte that is no UTF-8 (hexadecimal E9 on line 2); it may have been saved in a legacy "
         "encoding such as Latin-1 or Windows-1252"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        std::ofstream(registry_, std::ios::binary | std::ios::trunc) << c.bytes;
        ResetSessionContext();
        std::ostringstream errors;
        const int status = RunProgram({"/I127.0.0.1", "/Rpublic"}, errors);
        const std::string refusal =
            "The file " + registry_ + " is not UTF-8 text: " + c.found + ". Save it as UTF-8.";
        EXPECT_EQ(status, kStartRefusedStatus);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{refusal});
        EXPECT_EQ(errors.str(), refusal + "\n");
        EXPECT_EQ(ShownMainWindow(), nullptr);
    }
    QDir::setCurrent(previous);
}
