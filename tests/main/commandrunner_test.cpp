// The command recipe against the simulated switch: the SNMP version a command raises while its dialog
// is open and puts back on every path, the feature-dialog recipe (values set before construction, owner,
// global name, caption, deletion), the DDM functions, and the OAM capability names.

#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/listviewpanel.h"
#include "framework/snmplistviewpanel.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "main/dialogregistry.h"
#include "main/newrequest2editsforoam.h"
#include "mib/mibdictionary.h"
#include "platform/appexception.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/simswitch.h"
#include "tests/main/commandtest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class CommandRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const uint16_t port = SimPort("28");
        ASSERT_NE(port, 0) << "the test needs its simulated switch";
        AimSessionAt(port);
        TestPrompt().shown.clear();
    }
};

// The version each request of a command's dialog copied from the session defaults.
std::vector<int> VersionsInDialog(const CommandRow& row) {
    std::vector<int> versions;
    WatchGenericDialog([&] { RunCommand(row, CommandHost{}); },
                       [&](TConfigForm* form) {
                           for (VkSNMPRequest2Edits* request : form->Requests) {
                               versions.push_back(request->Security.Version);
                           }
                       });
    return versions;
}

// What the fake dialog class of these tests saw.
struct FakeDialogLog {
    int constructed = 0;
    QWidget* owner = nullptr;
    int presetAtConstruction = -1;
    int versionAtConstruction = -1;
    bool globalSetAtConstruction = false;
    std::string caption;
    bool globalWhileShown = false;
    QPointer<QDialog> dialog;
    bool fail = false;      // the constructor raises
    bool yieldNone = false; // the factory yields no dialog
    bool freesItself = false;
};

FakeDialogLog fakeLog;
int fakePreset = -1;

QDialog* MakeFakeDialog(QWidget* owner, const FeatureDialogSpec& spec) {
    ++fakeLog.constructed;
    fakeLog.owner = owner;
    fakeLog.presetAtConstruction = fakePreset;
    fakeLog.versionAtConstruction = SnmpDefaults.Security.Version;
    fakeLog.globalSetAtConstruction = spec.global != nullptr && DialogGlobal(spec.global) != nullptr;
    if (fakeLog.fail) {
        throw AppException("construction failed");
    }
    if (fakeLog.yieldNone) {
        return nullptr;
    }
    auto* dialog = new QDialog(owner);
    if (fakeLog.freesItself) {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    fakeLog.dialog = dialog;
    const std::string global = spec.global != nullptr ? spec.global : "";
    // Closes itself from inside its modal loop, after noting what it sees there.
    QTimer::singleShot(0, dialog, [dialog, global] {
        fakeLog.caption = dialog->windowTitle().toStdString();
        fakeLog.globalWhileShown = !global.empty() && DialogGlobal(global) == dialog;
        dialog->close();
    });
    return dialog;
}

CommandRow FakeDialogRow(const char* global, DialogOwner owner, bool raises, bool cleared = true) {
    CommandRow row;
    row.handler = "FakeForm1Click";
    row.kind = CommandKind::FeatureDialog;
    row.title = "Fake Settings";
    row.raisesVersion = raises;
    row.dialog.className = "TFakeForm";
    row.dialog.owner = owner;
    row.dialog.global = global;
    row.dialog.globalCleared = cleared;
    return row;
}

} // namespace

// A counter view raises version 1 to 2c for exactly as long as its dialog is open; 2c and 3 stay.
TEST_F(CommandRunnerTest, ACounterViewRaisesVersion1WhileOpen) {
    const CommandRow& counters = *FindCommand("IFXTable1Click");
    const CommandRow& plain = *FindCommand("SystemLogState1Click");
    ASSERT_TRUE(counters.raisesVersion);
    const struct {
        uint8_t start;
        int inDialog;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.start));
        SnmpDefaults.Security.Version = c.start;
        if (c.start == 3) {
            SnmpDefaults.Security.SecurityModel = 3;
            SnmpDefaults.Security.SecurityName = "md5user";
            SnmpDefaults.Security.SecurityLevel = 2;
            SnmpDefaults.Security.AuthProtocol = 2;
            SnmpDefaults.Security.PrivProtocol = 1;
            SnmpDefaults.Security.AuthPassword = "authpass123";
        }
        EXPECT_EQ(VersionsInDialog(counters), std::vector<int>{c.inDialog});
        EXPECT_EQ(SnmpDefaults.Security.Version, c.start);
    }
    // The next command reads with the version from start-up again.
    AimSessionAt(SimPort("28"));
    EXPECT_EQ(VersionsInDialog(counters), std::vector<int>{1});
    EXPECT_EQ(VersionsInDialog(plain), std::vector<int>{0});
}

// The version goes back when the command fails on its way: a view that cannot be built, a feature
// dialog whose constructor raises or that yields no dialog.
TEST_F(CommandRunnerTest, TheRaisedVersionGoesBackOnEveryPath) {
    RegisterFeatureDialog("TFakeForm", &MakeFakeDialog);
    CommandRow broken = *FindCommand("IFXTable1Click");
    broken.view.arrayKey = "1.3.6.1.4.1.77413.99.99";
    const struct {
        const char* path;
        std::function<void()> run;
        bool throws;
    } cases[] = {
        {"view that cannot be built", [&] { RunCommand(broken, CommandHost{}); }, true},
        {"constructor raises",
         [] {
             fakeLog = FakeDialogLog{.fail = true};
             RunCommand(FakeDialogRow("FakeForm", DialogOwner::Application, true), CommandHost{});
         },
         true},
        {"no dialog",
         [] {
             fakeLog = FakeDialogLog{.yieldNone = true};
             RunCommand(FakeDialogRow("FakeForm", DialogOwner::Application, true), CommandHost{});
         },
         false},
        {"dialog shown and closed",
         [] {
             fakeLog = FakeDialogLog{};
             RunCommand(FakeDialogRow("FakeForm", DialogOwner::Application, true), CommandHost{});
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        SnmpDefaults.Security.Version = 0;
        if (c.throws) {
            EXPECT_THROW(c.run(), AppException);
        } else {
            EXPECT_NO_THROW(c.run());
        }
        EXPECT_EQ(SnmpDefaults.Security.Version, 0);
        EXPECT_EQ(DialogGlobal("FakeForm"), nullptr);
        EXPECT_EQ(ConfigForm, nullptr);
    }
    EXPECT_EQ(fakeLog.versionAtConstruction, 1);
}

// Values set before construction, the owner, the global name while shown, the caption, and the dialog
// deleted afterwards, also when it frees itself on closing.
TEST_F(CommandRunnerTest, FeatureDialogRecipe) {
    RegisterFeatureDialog("TFakeForm", &MakeFakeDialog);
    QWidget mainWindow;
    CommandHost host;
    host.mainWindow = &mainWindow;
    DeviceAddress = "10.90.90.90";
    const struct {
        const char* what;
        CommandRow row;
        bool freesItself;
        QWidget* owner;
    } cases[] = {
        {"owned by the application, kept in its global",
         FakeDialogRow("FakeForm", DialogOwner::Application, false), false, nullptr},
        {"owned by the main window, held in a local only",
         FakeDialogRow(nullptr, DialogOwner::MainWindow, false), false, &mainWindow},
        {"a global the command leaves set", FakeDialogRow("FakeForm", DialogOwner::Application, false, false),
         false, nullptr},
        {"a dialog that frees itself when closed", FakeDialogRow("FakeForm", DialogOwner::MainWindow, false),
         true, &mainWindow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fakeLog = FakeDialogLog{.freesItself = c.freesItself};
        RunCommand(c.row, host);
        EXPECT_EQ(fakeLog.constructed, 1);
        EXPECT_EQ(fakeLog.owner, c.owner);
        EXPECT_EQ(fakeLog.caption, "Fake Settings: 10.90.90.90");
        EXPECT_FALSE(fakeLog.globalSetAtConstruction);
        EXPECT_EQ(fakeLog.globalWhileShown, c.row.dialog.global != nullptr);
        EXPECT_TRUE(fakeLog.dialog.isNull()) << "the dialog is deleted";
        EXPECT_EQ(DialogGlobal("FakeForm"), nullptr) << "the global never names a deleted dialog";
    }

    // The proxy group commands tell their shared dialog class the family before it is built.
    RegisterFeatureDialog("TMcastProxyGroupForm", &MakeFakeDialog);
    EXPECT_FALSE(IsWired(*FindCommand("GroupTable3Click")));
    RegisterPreset("ProxyGroupFamily", [](int value) { fakePreset = value; });
    for (const auto& [handler, family] :
         {std::pair{"GroupTable3Click", 1}, std::pair{"GroupTable4Click", 2}}) {
        SCOPED_TRACE(handler);
        ASSERT_TRUE(IsWired(*FindCommand(handler)));
        fakeLog = FakeDialogLog{};
        RunCommand(*FindCommand(handler), host);
        EXPECT_EQ(fakeLog.presetAtConstruction, family);
        EXPECT_TRUE(fakeLog.globalWhileShown);
    }
    // A dialog that is not registered is refused with a message, and nothing stays behind.
    EXPECT_THROW(RunCommand(*FindCommand("TimeRange1Click"), host), AppException);
}

TEST_F(CommandRunnerTest, DdmRowsCallTheirFunction) {
    static std::string address;
    static double scale = 0;
    RegisterDdmDialog("ShowDdmStatusTable", [](const std::string& a, double s) {
        address = a;
        scale = s;
    });
    DeviceAddress = "10.1.1.1";
    UiScale = 1.25;
    RunCommand(*FindCommand("StatusTable1Click"), CommandHost{});
    EXPECT_EQ(address, "10.1.1.1");
    EXPECT_EQ(scale, 1.25);
    EXPECT_THROW(RunCommand(*FindCommand("ControlTable6Click"), CommandHost{}), AppException);
    EXPECT_THROW(RunCommand(*FindCommand("Information3Click"), CommandHost{}), AppException);
}

// The commands that need the switch's spanning-tree version read it before their dialog opens; the
// commands that close through the main window's handler call it.
TEST_F(CommandRunnerTest, HostHooks) {
    int stpReads = 0;
    int closes = 0;
    CommandHost host;
    host.readStpVersion = [&] { ++stpReads; };
    host.configFormClose = [&](TConfigForm* sender) {
        ++closes;
        sender->FormClose();
    };
    WatchGenericDialog([&] { RunCommand(*FindCommand("PortTableClick"), host); });
    EXPECT_EQ(stpReads, 1);
    WatchGenericDialog([&] { RunCommand(*FindCommand("SystemLogState1Click"), host); });
    EXPECT_EQ(stpReads, 1);
    EXPECT_EQ(closes, 0);
    const ShownDialog shown =
        WatchGenericDialog([&] { RunCommand(*FindCommand("AccountingControlMOde1Click"), host); });
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ(closes, 1);
}

// A dialog kept in ConfigForm is there while it is shown, and the global is cleared when it is gone.
TEST_F(CommandRunnerTest, ConfigFormHoldsTheDialogWhileShown) {
    const CommandRow& kept = *FindCommand("StackTable1Click");
    ASSERT_EQ(kept.dialogVariable, DialogVariable::ConfigForm);
    TConfigForm* seen = nullptr;
    TConfigForm* shown = nullptr;
    WatchGenericDialog([&] { RunCommand(kept, CommandHost{}); },
                       [&](TConfigForm* form) {
                           seen = ConfigForm;
                           shown = form;
                       });
    EXPECT_EQ(seen, shown);
    EXPECT_EQ(ConfigForm, nullptr);
    WatchGenericDialog([&] { RunCommand(*FindCommand("SystemLogState1Click"), CommandHost{}); },
                       [&](TConfigForm*) { seen = ConfigForm; });
    EXPECT_EQ(seen, nullptr);
}

TEST(OamCapabilities, NamesPerHexDigit) {
    const struct {
        const char* value;
        const char* names;
    } cases[] = {
        {"0F", "Variable Request, Link Monitoring, Remote Loopback, Unidirection"},
        {"10", "Unidirection"},
        {"F0", "Variable Request, Link Monitoring, Remote Loopback, Unidirection"},
        {"11", "Unidirection, Unidirection"},
        {"06", "Link Monitoring, Remote Loopback"},
        {"", ""},
        {"00", ""},
        {"(NOTDONE)", "(NOTDONE)"},
        {"(NULL)", "(NULL)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeOamCapabilities(c.value), c.names) << c.value;
    }
}

// The OAM table shows capability names in "Functions Supported" (port 1 of the switch holds 0x0F for
// this test, port 2 0x10); the cells of the other columns stay as read.
TEST_F(CommandRunnerTest, OamTableShowsCapabilityNames) {
    const SimSwitch sim = SimSwitch::Get(28);
    const std::string column = "1.3.6.1.2.1.158.1.1.1.6.";
    ASSERT_EQ(sim.Control({"--set", column + "1", "octets", "0F"}), 0);
    ASSERT_EQ(sim.Control({"--set", column + "2", "octets", "10"}), 0);
    std::vector<std::string> cells;
    std::vector<std::string> modes;
    WatchGenericDialog([] { RunCommand(*FindCommand("OAMTable1Click"), CommandHost{}); },
                       [&](TConfigForm* form) {
                           auto* panel = form->findChild<TSNMPListViewPanel*>();
                           ASSERT_NE(panel, nullptr);
                           const std::vector<int>& columns = form->Requests[0]->ColumnVariables();
                           const auto columnOf = [&](int var) {
                               return static_cast<int>(std::find(columns.begin(), columns.end(), var) -
                                                       columns.begin());
                           };
                           ReportListView* view = panel->List->ListView;
                           for (int row = 0; row < std::min(2, view->ItemCount()); ++row) {
                               cells.push_back(view->ItemText(row, columnOf(6)).toStdString());
                               modes.push_back(view->ItemText(row, columnOf(3)).toStdString());
                           }
                       });
    sim.Control({"--set", column + "1", "octets", "01"});
    sim.Control({"--set", column + "2", "octets", "01"});
    EXPECT_EQ(cells,
              (std::vector<std::string>{"Variable Request, Link Monitoring, Remote Loopback, Unidirection",
                                        "Unidirection"}));
    for (const std::string& mode : modes) {
        EXPECT_TRUE(mode == "passive" || mode == "active") << mode;
    }
    // Without a list view the row hook does nothing.
    NewRequest2EditsForOAM request(nullptr);
    request.VarList = VkSNMPVarList(FindMibArray("1.3.6.1.2.1.158.1.1.1")->defs, MVT_UMV, 1);
    request.CapabilityColumn = 6;
    request.VarList.Item(6).value = "0F";
    request.OnRow();
    EXPECT_EQ(request.VarList.Item(6).value, "0F");
}

// The JWAC page element list shows its texts in Shift_JIS, and a text typed into one of its rows goes to
// the switch in Shift_JIS.
TEST_F(CommandRunnerTest, PageElementsAreShiftJisText) {
    const SimSwitch sim = SimSwitch::Get(28);
    const std::string pageTitle = "1.3.6.1.4.1.77413.12.39.4.2.1.2.1";
    ASSERT_EQ(sim.Control({"--set", pageTitle, "octets", "82A08341"}), 0); // hiragana a, katakana a
    const std::size_t mark = sim.SetCount();
    QString cell;
    QString edit;
    bool written = false;
    WatchGenericDialog([] { RunCommand(*FindCommand("PageElementTable1Click"), CommandHost{}); },
                       [&](TConfigForm* form) {
                           auto* panel = form->findChild<TSNMPListViewPanel*>();
                           ASSERT_NE(panel, nullptr);
                           VkSNMPRequest2Edits* request = form->Requests[0];
                           const std::vector<int>& columns = request->ColumnVariables();
                           const int column = static_cast<int>(std::find(columns.begin(), columns.end(), 1) -
                                                               columns.begin());
                           ReportListView* view = panel->List->ListView;
                           ASSERT_GT(view->ItemCount(), 0);
                           cell = view->ItemText(0, column);
                           view->SelectRow(0);
                           auto* title = qobject_cast<QLineEdit*>(panel->Editor->Rows[1].control);
                           ASSERT_NE(title, nullptr);
                           edit = title->text();
                           title->setText(QString::fromUtf8("\xe3\x81\x84")); // hiragana i
                           request->Asynchronous = 0;
                           written = request->Set(false, true, "1");
                       });
    const std::vector<SimSet> sets = sim.SetsSince(mark);
    sim.Control({"--set", pageTitle, "octets", "50616765205469746C652031"});
    const QString japanese = QString::fromUtf8("\xe3\x81\x82\xe3\x82\xa2");
    EXPECT_EQ(cell, japanese);
    EXPECT_EQ(edit, japanese);
    EXPECT_TRUE(written);
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].varbinds.size(), 1u);
    EXPECT_EQ(sets[0].varbinds[0].oid, pageTitle);
    EXPECT_EQ(sets[0].varbinds[0].value, "82A2");
}
