// The main window against simulated switches of both models: model identification, the front panel
// and its live LEDs, the unit table and stacking mode with the menus they decide, Refresh, and closing
// the window while the unit table is being read.

#include "main/mainmenu.h"
#include "main/mainunit.h"
#include "main/panelkmr6428formunit.h"
#include "main/panelkmr6452formunit.h"
#include "mib/mibdictionary.h"
#include "platform/appexception.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "snmp/vkhexform.h"
#include "snmp/vksnmprequest2edits.h"
#include "snmp/vksnmprequest2leds.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/simswitch.h"
#include "tests/common/waitfor.h"
#include "tests/main/mainwindowtest.h"
#include "tests/snmp/udprelay.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace {

constexpr const char* kSysObjectId = "1.3.6.1.2.1.1.2.0";
constexpr const char* kEquipmentMode = "1.3.6.1.4.1.77413.12.11.1.2.0";
constexpr const char* kUnit1ModuleName = "1.3.6.1.4.1.77413.12.11.1.9.4.1.9.1";

const QColor Lime(0, 255, 0);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Green(53, 177, 5);        // a port body of value 3
const QColor LightGreen(89, 247, 124); // a port strip of value 3

} // namespace

TEST_F(MainWindowTest, IdentifiesTheModelAndShowsItsFront) {
    const struct {
        int model;
        const char* objectId;
        const char* name;
        const char* panelClass;
        bool fanTable;
    } cases[] = {
        {28, "1.3.6.1.4.1.77413.10.114.1.1", "KMR-6400-28", "PanelKMR6428Form", false},
        {52, "1.3.6.1.4.1.77413.10.114.1.3", "KMR-6400-52", "PanelKMR6452Form", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn(c.model);
        EXPECT_EQ(form_->windowTitle(), "127.0.0.1");
        EXPECT_EQ(ModelObjectId, c.objectId);
        EXPECT_EQ(ModelName, c.name);
        Activate();
        ASSERT_NE(form_->CurrentPanel, nullptr);
        EXPECT_EQ(form_->CurrentPanel->objectName(), c.panelClass);
        EXPECT_EQ(form_->ScrollBox1->widget(), form_->CurrentPanel);
        EXPECT_EQ(form_->CurrentPanel->pos(), QPoint(0, 0));
        EXPECT_EQ(form_->PanelForms.size(), 1u);
        EXPECT_EQ(form_->centralWidget()->width(), 803) << "the panel's width and 3";
        EXPECT_EQ(form_->centralWidget()->height() + form_->StatusBar->height(),
                  111 + form_->StatusBar->sizeHint().height() + 3);
        EXPECT_EQ(Visible("FanTable1"), c.fanTable);
        EXPECT_TRUE(Visible("FileSystem1"));
        EXPECT_FALSE(Visible("MultipleConfigManagement1"));
        // The spanning-tree version is read when a command asks for it.
        EXPECT_EQ(form_->ST_STPVersion->text(), "");
        form_->ReadStpVersion();
        EXPECT_EQ(form_->ST_STPVersion->text(), "rstp");
        EXPECT_EQ(MainWindow.ST_STPVersion->text(), "rstp");
        // A per-model table is read from the switch's own subtree.
        const MibArray* perModel = FindMibArray("1.3.6.1.4.1.77413.11.114.1.{1|3}.2.1.1.4");
        ASSERT_NE(PickModelArray(*perModel, ModelObjectId), nullptr);
        // Each LED read reports in status panel 0.
        VkSNMPRequest2Leds* leds = form_->CurrentPanel->LedRequest.get();
        leds->PollNow();
        ASSERT_TRUE(WaitUntil([leds] { return leds->Busy == 0; }, 8000));
        EXPECT_TRUE(form_->StatusPanel->text().startsWith("Get: Ok! Request: LED Status. Receive at "))
            << "status: " << form_->StatusPanel->text().toStdString();
        TearDown();
        restore_.clear();
    }
}

TEST_F(MainWindowTest, AnotherDeviceGetsNoPanelAndNoPerModelTables) {
    sim_ = SimSwitch::Get(28);
    SetOnSwitch(kSysObjectId, "oid", "1.3.6.1.4.1.8072.3.2.10", "oid", "1.3.6.1.4.1.77413.10.114.1.1");
    StartOn(28);
    const QSize before = form_->size();
    const std::string reason = "Cannot identify the switch at 127.0.0.1:" + std::to_string(sim_.Port()) +
                               " (SNMP v2c): its sysObjectID 1.3.6.1.4.1.8072.3.2.10 is no KMR-6400-28 or "
                               "KMR-6400-52. Check the address and the port.";
    EXPECT_EQ(form_->StatusPanel->text().toStdString(), reason);
    Activate();
    ASSERT_TRUE(
        WaitUntil([&] { return form_->UnitTableRequest && form_->UnitTableRequest->Busy == 0; }, 8000));
    EXPECT_EQ(form_->StatusPanel->text().toStdString(), reason) << "the unit reads' lines do not replace it";
    EXPECT_EQ(ModelObjectId, "1.3.6.1.4.1.8072.3.2.10");
    EXPECT_EQ(ModelName, "");
    EXPECT_EQ(form_->CurrentPanel, nullptr);
    EXPECT_TRUE(form_->PanelForms.empty());
    EXPECT_EQ(form_->size(), before) << "the window keeps its own size";
    EXPECT_EQ(form_->width(), 800);
    const MibArray* perModel = FindMibArray("1.3.6.1.4.1.77413.11.114.1.{1|3}.2.1.1.4");
    EXPECT_EQ(PickModelArray(*perModel, ModelObjectId), nullptr);
    EXPECT_TRUE(Visible("FanTable1"));
}

TEST_F(MainWindowTest, PaintsTheLedsTheSwitchReportsAndFollowsAChange) {
    // Positions of the status string: 2 power (single); the pair of port n at 2n + 6: status, value.
    const struct {
        int model;
        const char* oid;
        std::string seed;
    } cases[] = {
        {28, "1.3.6.1.4.1.77413.11.114.1.1.2.1.1.4.0",
         "000002020002000380038003000300030000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000002030101020301010203010102030101"},
        {52, "1.3.6.1.4.1.77413.11.114.1.3.2.1.1.4.0",
         "000002000002020080038003000300030000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000203010102030101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        StartOn(c.model);
        Activate();
        ASSERT_NE(form_->CurrentPanel, nullptr);
        // Blinking LEDs settle on their colour after seven blink steps; the blink timer then sleeps.
        const VkLedBoard& board = form_->CurrentPanel->LedRequest->Board();
        ASSERT_TRUE(WaitUntil([&] { return !board.BlinkTimerRunning(); }));

        // Power lime, RPS dark; port 1 (status 0x80, value 3): LED lime, body green, strip light green;
        // port 5 (no value) dark.
        EXPECT_EQ(PaintedAt("PowerLedPanel", {1, 1}), Lime);
        EXPECT_EQ(PaintedAt("RPSPanel", {1, 1}), Black);
        EXPECT_EQ(PaintedAt("Port1LedPanel", {3, 4}), Lime);
        EXPECT_EQ(PaintedAt("Port1Panel", {5, 2}), Green);
        EXPECT_EQ(PaintedAt("P1Panel", {5, 1}), LightGreen);
        EXPECT_EQ(PaintedAt("Port5Panel", {5, 2}), Black);
        if (c.model == 52) {
            // The 52-port LEDs are triangles: a corner of an apex-up LED shows the front beneath.
            EXPECT_NE(PaintedAt("Port1LedPanel", {0, 0}), Lime);
            EXPECT_EQ(PaintedAt("Port2LedPanel", {3, 1}), Lime) << "apex down";
        }

        // The switch reports power red and port 1 red: the next poll paints it.
        std::string changed = c.seed;
        changed.replace(2 * 2, 2, "05");   // power: red
        changed.replace(2 * 8, 4, "0005"); // port 1: red, steady
        // The next poll falls due within five seconds; two polls would take ten.
        SetOnSwitch(c.oid, "octets", changed, "octets", c.seed);
        EXPECT_TRUE(WaitUntil([&] { return PaintedAt("PowerLedPanel", {1, 1}) == Red; }, 9000));
        EXPECT_EQ(PaintedAt("Port1LedPanel", {3, 4}), Red);
        EXPECT_EQ(PaintedAt("Port1Panel", {5, 2}), Red);
        EXPECT_EQ(PaintedAt("P1Panel", {5, 1}), Red);
        TearDown();
        restore_.clear();
    }
}

TEST_F(MainWindowTest, StackingModeAndUnitsDecideTheUnitAndPoeMenus) {
    const struct {
        const char* mode;
        const char* text;
        const char* moduleName;
        bool unitItems;
        bool poe;
    } cases[] = {
        {"1", "enabled", "KMR-6400-28DC", true, true},
        {"1", "enabled", "KMR-6400-28", true, false},
        {"2", "disabled", "KMR-6400-28DC", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.moduleName);
        sim_ = SimSwitch::Get(28);
        SetOnSwitch(kEquipmentMode, "integer", c.mode, "integer", "2");
        SetOnSwitch(kUnit1ModuleName, "string", c.moduleName, "string", "KMR-6400-28");
        StartOn(28);
        EXPECT_FALSE(Visible("POE1")) << "hidden until Refresh";
        Activate();
        EXPECT_EQ(StackingMode, c.text);
        EXPECT_EQ(form_->ST_StackMode->text(), c.text);
        ASSERT_EQ(form_->UnitListView->ItemCount(), 1);
        EXPECT_EQ(form_->UnitListView->ItemText(0, 0), "1");
        EXPECT_EQ(Visible("Unitinformation1"), c.unitItems);
        EXPECT_EQ(Visible("UnitTable1"), c.unitItems);
        EXPECT_FALSE(Visible("POE1"));

        // A second activation changes nothing.
        form_->Menu->SetVisible("UnitTable1", !c.unitItems);
        form_->FormActivate();
        EXPECT_EQ(Visible("UnitTable1"), !c.unitItems);
        form_->Menu->SetVisible("UnitTable1", c.unitItems);

        // Refresh builds a new front and decides the PoE menu.
        QPointer<TFrontPanelForm> old = form_->CurrentPanel.data();
        TestPrompt().answers.push_back(PromptResult::Ok);
        form_->Menu->HandlerActions("RefreshPanel1Click").back()->trigger();
        EXPECT_TRUE(old.isNull()) << "the old front is closed and freed";
        ASSERT_NE(form_->CurrentPanel, nullptr);
        EXPECT_EQ(form_->PanelForms.size(), 1u);
        EXPECT_EQ(Visible("POE1"), c.poe);
        TearDown();
        restore_.clear();
    }
}

TEST_F(MainWindowTest, ClosingDuringTheUnitReadStopsAndAwaitsItFirst) {
    StartOn(28);
    // Every answer of the switch now takes 400 ms: the unit table's walk is still running when the
    // window closes.
    ASSERT_EQ(sim_.Control({"--delay", "400"}), 0);
    delayed_ = true;
    bool closedWhileBusy = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (form_->UnitTableRequest && form_->UnitTableRequest->Busy != 0) {
            closedWhileBusy = true;
            watch.stop();
            form_->close();
        }
    });
    watch.start(5);
    form_->show();
    form_->FormActivate(); // returns once the read has ended: here, by the closing
    EXPECT_TRUE(closedWhileBusy);
    EXPECT_EQ(form_->UnitTableRequest, nullptr);
    EXPECT_EQ(MainWindow.UnitTableRequest, nullptr) << "dialogs no longer reach it";
    EXPECT_TRUE(form_->PanelForms.empty());
    QTest::qWait(1000); // late replies of the switch find nothing to deliver to
    form_.reset();
}

TEST_F(MainWindowTest, AWrongPassPhraseOrUserIsReportedAsSuchAtOnce) {
    // Configuration-file numbering: security level, authentication and privacy protocol count from 0.
    const struct {
        const char* name;
        const char* settings;
        const char* failure;
    } cases[] = {
        {"wrong pass phrase, authNoPriv",
         "SecurityName=md5user\nSecurityLevel=1\nAuthProtocol=1\nPrivProtocol=0\nAuthPassword=wrongpass99\n",
         "(SNMPv3USM) Authentication failure!"},
        {"wrong pass phrase, authPriv",
         "SecurityName=shadesuser\nSecurityLevel=2\nAuthProtocol=2\nPrivProtocol=1\nAuthPassword="
         "wrongpass99\n"
         "PrivPassword=privpass123\n",
         "(SNMPv3USM) Authentication failure!"},
        {"unknown user",
         "SecurityName=nosuchuser\nSecurityLevel=2\nAuthProtocol=2\nPrivProtocol=1\nAuthPassword="
         "authpass123\n"
         "PrivPassword=privpass123\n",
         "(SNMPv3USM) Unknown SecurityName!"},
        // A pass phrase shorter than 8 characters gives no key: the request is refused before it is sent.
        {"authentication pass phrase too short",
         "SecurityName=shadesuser\nSecurityLevel=2\nAuthProtocol=2\nPrivProtocol=1\nAuthPassword=short\n"
         "PrivPassword=privpass123\n",
         "(SNMPv3USM) Authentication error!"},
        {"privacy pass phrase too short",
         "SecurityName=shadesuser\nSecurityLevel=2\nAuthProtocol=2\nPrivProtocol=1\nAuthPassword="
         "authpass123\nPrivPassword=short\n",
         "(SNMPv3USM) Encryption error!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn(28, std::string("Version=3\nSecurityModel=3\n") + c.settings, {"/I127.0.0.1", "/Rpublic"});
        EXPECT_EQ(form_->StatusPanel->text().toStdString(),
                  "Cannot identify the switch at 127.0.0.1:" + std::to_string(sim_.Port()) +
                      " (SNMP v3): " + c.failure +
                      " Check the address, the port, the user name and its pass phrases, and that SNMP is "
                      "enabled on the switch.");
        EXPECT_EQ(ModelName, "");
        TearDown();
    }
}

// The switch's engine ID is binary and shown as hexadecimal: given so as the context engine ID (with or
// without 0x, parted by blanks or colons between octets as tools print it, in the device file or on the
// command line, also wrapped onto two lines in the device file), its octets are what the requests carry,
// and the switch identifies. At authNoPriv the scoped PDU goes in clear: a request that reaches the switch
// holds the engine's octets twice, as its security engine and as its context engine. Any other text, and a
// text that looks hexadecimal given in double quotes, is sent as the characters it is.
TEST_F(MainWindowTest, AContextEngineIdGivenInHexadecimalReachesAV3Switch) {
    StartOn(28);
    snmpa::Target target;
    target.Address = "127.0.0.1";
    target.Port = sim_.Port();
    target.Version = snmpa::kVersion2c;
    target.ReadCommunity = "public";
    target.Timeout = 200;
    snmpa::Pdu engine;
    engine.Vbs.emplace_back(*snmpa::Oid::Parse("1.3.6.1.6.3.10.2.1.1.0")); // snmpEngineID
    ASSERT_EQ(SnmpSession->Send(snmpa::PduType::Get, target, engine), 0);
    const std::string octets = engine.Vbs[0].Octets();
    const std::string hex = OctetsToHex(octets);
    ASSERT_EQ(hex.rfind("80", 0), 0u) << hex;
    std::string lower = hex;
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // As snmpget prints it: octets parted by blanks, a blank after the last, and a line break after every
    // 16 octets (a copy of its two lines); and with colons.
    std::string printed;
    std::string colons;
    for (std::size_t k = 0; k < hex.size(); k += 2) {
        printed += hex.substr(k, 2) + (k / 2 % 16 == 15 ? " \n" : " ");
        colons += (k == 0 ? "" : ":") + lower.substr(k, 2);
    }
    ASSERT_GT(octets.size(), 16u) << "a line break to copy";
    std::string oneLine = printed;
    std::ranges::replace(oneLine, '\n', ' ');
    TearDown();

    const auto count = [](const std::string& datagram, const std::string& part) {
        int n = 0;
        for (std::size_t at = datagram.find(part); at != std::string::npos;
             at = datagram.find(part, at + 1)) {
            ++n;
        }
        return n;
    };
    const std::string user = "Version=3\nSecurityModel=3\nSecurityName=md5user\nSecurityLevel=1\n"
                             "AuthProtocol=1\nPrivProtocol=0\nAuthPassword=authpass123\n";
    const struct {
        const char* what;
        std::string file;      // the device file's ContextEngineID
        std::string parameter; // a last parameter, or none
        std::string sent;      // the context engine ID the requests carry
    } cases[] = {
        {"the device file, hexadecimal", hex, "", octets},
        {"the device file, 0x and lower case", "0x" + lower, "", octets},
        {"the command line", "", "/d" + hex, octets},
        {"the command line, 0x", "", "/d0x" + hex, octets},
        {"the device file, as snmpget prints it", oneLine, "", octets},
        {"the device file, with colons", colons, "", octets},
        {"the command line, as snmpget prints it on two lines", "", "/d" + printed, octets},
        {"a text that is no hexadecimal", "engine-z", "", "engine-z"},
        {"the device file, as snmpget prints it on two lines", printed, "", octets},
        {"the device file, on two lines with a comment between",
         std::string(printed).replace(printed.find('\n'), 1, "\n# copied from snmpget\n"), "", octets},
        {"the device file, a text that looks hexadecimal in double quotes", "\"deadbeef0123\"", "",
         "deadbeef0123"},
        {"the command line, a text that looks hexadecimal in double quotes", "", "/d\"deadbeef0123\"",
         "deadbeef0123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UdpRelay relay(sim_.Port());
        std::vector<std::string> parameters = {"/I127.0.0.1", "/Rpublic"};
        if (!c.parameter.empty()) {
            parameters.push_back(c.parameter);
        }
        StartOn(28, user + "ContextEngineID=" + c.file + "\n", parameters, relay.Port());
        EXPECT_EQ(ModelName, "KMR-6400-28") << form_->StatusPanel->text().toStdString();
        ASSERT_FALSE(relay.Requests().empty());
        const std::string& identification = relay.Requests().back();
        EXPECT_EQ(count(identification, octets), c.sent == octets ? 2 : 1)
            << "the security engine's, and the context's";
        if (c.sent != octets) {
            EXPECT_EQ(count(identification, c.sent), 1) << "the text as the context engine";
        }
        TearDown();
    }
}

// A v3 device file is read whole, and its pass phrases reach the switch as written: in quotes, with comment
// lines of either kind above and between the keys, the switch authenticates and decrypts the identification
// with the keys of exactly those octets. A pass phrase wrapped onto a second line is refused naming the file
// and the line before anything is sent, rather than reaching the switch cut short and failing there as
// "(SNMPv3USM) Authentication failure!".
TEST_F(MainWindowTest, AV3DeviceFileIsReadWholeOrRefusedBeforeAnythingIsSent) {
    const std::string user = "Version=3\nSecurityModel=3\nSecurityName=shadesuser\nSecurityLevel=2\n"
                             "AuthProtocol=2\nPrivProtocol=1\n";
    const struct {
        const char* what;
        std::string keys;
    } taken[] = {
        {"in double and in single quotes", "AuthPassword=\"authpass123\"\nPrivPassword='privpass123'\n"},
        {"comments between the keys",
         "# the switch's user\nAuthPassword=authpass123\n  ; its privacy\nPrivPassword=privpass123\n"
         "#PrivPassword=oldpass999\n"},
    };
    for (const auto& c : taken) {
        SCOPED_TRACE(c.what);
        StartOn(28, "# written by hand\n" + user + c.keys, {"/I127.0.0.1", "/Rpublic"});
        EXPECT_EQ(ModelName, "KMR-6400-28") << form_->StatusPanel->text().toStdString();
        TearDown();
    }

    sim_ = SimSwitch::Get(28);
    ASSERT_TRUE(sim_.Available());
    const UdpRelay relay(sim_.Port());
    const std::string folder = dir_.path().toStdString() + "/";
    std::ofstream(folder + "registry.ini")
        << "[SOFTWARE\\Vornak\\Tarnis5.1\\MibFile]\nPath=" << folder << "\n";
    std::ofstream(folder + "127.0.0.1.cfg")
        << "[Program Information]\nAgentPort=" << relay.Port() << "\n"
        << user << "AuthPassword=authpass\n123\nPrivPassword=privpass123\n";
    setenv("KMR6400_REGISTRY", (folder + "registry.ini").c_str(), 1);
    ResetSessionContext();
    try {
        form_ = std::make_unique<TMainForm>(std::vector<std::string>{"/I127.0.0.1", "/Rpublic"});
        form_->FormCreate();
        ADD_FAILURE() << "started: " << form_->StatusPanel->text().toStdString();
    } catch (const AppException& e) {
        EXPECT_EQ(
            e.Message,
            "Key AuthPassword in section [Program Information] of the configuration file " + folder +
                "127.0.0.1.cfg is followed by line 10, which is no key: a value stands on the line of its "
                "key alone (a key is written name=value, and a comment line starts with ; or #). Put the "
                "whole value on the line of AuthPassword.");
    }
    EXPECT_TRUE(relay.Requests().empty()) << "nothing is sent";
}

// Where the registry names no folder the device file of the working directory is read; a switch
// identified with its settings says which file they came from, and the line stays while the LEDs are
// read.
TEST_F(MainWindowTest, AnIdentifiedSwitchWhoseSettingsCameFromTheWorkingDirectorySaysSo) {
    sim_ = SimSwitch::Get(28);
    ASSERT_TRUE(sim_.Available());
    const std::string folder = dir_.path().toStdString() + "/";
    std::ofstream(folder + "127.0.0.1.cfg")
        << "[Program Information]\nAgentPort=" << sim_.Port()
        << "\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
    setenv("KMR6400_REGISTRY", (folder + "none.ini").c_str(), 1);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    ResetSessionContext();
    form_ = std::make_unique<TMainForm>(std::vector<std::string>{"/I127.0.0.1", "/Rpublic", "/v1"});
    form_->FormCreate();
    QDir::setCurrent(previous);
    EXPECT_EQ(ModelName, "KMR-6400-28");
    const std::string note = "The settings came from the device file " + folder +
                             "127.0.0.1.cfg of the working directory: there is no registry file " + folder +
                             "none.ini.";
    EXPECT_EQ(form_->StatusPanel->text().toStdString(), note);
    Activate();
    EXPECT_EQ(form_->StatusPanel->text().toStdString(), note);
}

// A switch identified without /I (here through the device file of no address, ".cfg", which names the
// switch's port) keeps saying that the default address was used, and with the settings of which file; the
// caption is the address /I gave, none.
TEST_F(MainWindowTest, AnIdentifiedSwitchWithoutAnAddressOnTheCommandLineSaysSo) {
    sim_ = SimSwitch::Get(28);
    ASSERT_TRUE(sim_.Available());
    const std::string folder = dir_.path().toStdString() + "/";
    std::ofstream(folder + "registry.ini")
        << "[SOFTWARE\\Vornak\\Tarnis5.1\\MibFile]\nPath=" << folder << "\n";
    std::ofstream(folder + ".cfg")
        << "[Program Information]\nAgentPort=" << sim_.Port()
        << "\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
    setenv("KMR6400_REGISTRY", (folder + "registry.ini").c_str(), 1);
    ResetSessionContext();
    form_ = std::make_unique<TMainForm>(std::vector<std::string>{"/Rpublic"});
    form_->FormCreate();
    EXPECT_EQ(ModelName, "KMR-6400-28");
    EXPECT_EQ(form_->windowTitle(), "");
    const std::string note =
        "The command line names no switch (/I): the address 127.0.0.1 was used, with the "
        "settings of the device file " +
        folder + ".cfg (without /I, the device file read is the one of no address).";
    EXPECT_EQ(form_->StatusPanel->text().toStdString(), note);
    Activate();
    EXPECT_EQ(form_->StatusPanel->text().toStdString(), note);
}
