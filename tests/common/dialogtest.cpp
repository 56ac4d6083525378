#include "tests/common/dialogtest.h"

#include "framework/featureform.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "main/dialogregistry.h"
#include "main/mainmenu.h"
#include "main/mainunit.h"
#include "mib/mibdictionary.h"
#include "mib/oid_bridging.h"
#include "mib/oid_system.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/modalwatch.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <cstdlib>
#include <fstream>
#include <set>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

constexpr const char* kAddress = "127.0.0.1";

// A request of the session's over one array, as the main window makes it.
std::unique_ptr<VkSNMPRequest2Edits> SessionRequest(QWidget* owner, const MibArray& array, uint8_t kind,
                                                    bool blocking) {
    auto request = std::make_unique<VkSNMPRequest2Edits>(owner);
    request->VarList = VkSNMPVarList(ConnectedModelArray(array), kind, array.indexCount);
    request->Asynchronous = blocking ? 0 : 1;
    return request;
}

template <typename Widget>
Widget* Hidden(QWidget* parent, const char* name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->hide();
    return widget;
}

// A dialog of the kit is ready for a test's steps once its first reads have started; any other at once.
bool ReadyForSteps(QDialog* dialog) {
    const auto* form = dynamic_cast<const TFeatureForm*>(dialog);
    return form == nullptr || form->FirstReadsStarted();
}

std::set<DialogRegistration>& Registered() {
    static std::set<DialogRegistration> registered;
    return registered;
}

} // namespace

// ----------------------------------------------------------------------------------------------------
// The main window's hidden parts

SessionStandIn::SessionStandIn() : window_(std::make_unique<QMainWindow>()) {
    QMainWindow* window = window_.get();
    window->setObjectName("MainForm");
    auto* objectId = Hidden<QLabel>(window, "ST_ModuleOID");
    auto* stackMode = Hidden<QLabel>(window, "ST_StackMode");
    stackMode->setText(QStringLiteral("disabled"));
    auto* stpVersion = Hidden<QLabel>(window, "ST_STPVersion");
    auto* units = Hidden<ReportListView>(window, "UnitListView");

    VkSNMPRequest2Edits* idRequest =
        requests_.emplace_back(SessionRequest(window, SystemSysObjectID::Array, SVT_SV, true)).get();
    idRequest->BindLabel(0, objectId);
    idRequest->Get();
    ModelObjectId = FromWidgetText(objectId->text());
    ModelName = std::string(ModelNameOf(ModelObjectId));

    VkSNMPRequest2Edits* modeRequest =
        requests_.emplace_back(SessionRequest(window, EquipmentEquipmentMode::Array, SVT_SV, true)).get();
    modeRequest->BindLabel(0, stackMode);
    modeRequest->Get();
    StackingMode = FromWidgetText(stackMode->text());

    VkSNMPRequest2Edits* unitRequest =
        requests_
            .emplace_back(
                SessionRequest(window, EquipmentMacAddressFrontPanelLedStatusTable::Array, MVT_FMV, false))
            .get();
    unitRequest->BindListView(units, true);
    unitRequest->Get();
    WaitUntil([&] { return unitRequest->Busy == 0; });

    VkSNMPRequest2Edits* stpRequest =
        requests_.emplace_back(SessionRequest(window, StpVersion::Array, SVT_SV, true)).get();
    stpRequest->BindStaticText(0, stpVersion);
    stpRequest->Get();

    MainWindow.ST_ModuleOID = objectId;
    MainWindow.ObjectIdRequest = idRequest;
    MainWindow.ST_StackMode = stackMode;
    MainWindow.UnitListView = units;
    MainWindow.UnitTableRequest = unitRequest;
    MainWindow.ST_STPVersion = stpVersion;
    MainWindow.StpVersionRequest = stpRequest;
}

SessionStandIn::~SessionStandIn() {
    MainWindow = MainWindowParts();
    requests_.clear();
}

void SessionStandIn::ReadStpVersion() {
    if (MainWindow.StpVersionRequest != nullptr) {
        MainWindow.StpVersionRequest->Get();
    }
}

// ----------------------------------------------------------------------------------------------------
// The fixture

void DialogTest::UseDialogs(DialogRegistration registerDialogs) {
    SwitchTest::SetUpTestSuite();
    if (Registered().insert(registerDialogs).second) {
        registerDialogs();
    }
}

void DialogTest::SetUpTestSuite() {
    SwitchTest::SetUpTestSuite();
}

void DialogTest::SetUp() {
    SwitchTest::SetUp();
    ResetSessionContext();
    DeviceAddress = kAddress;
    UiScale = 1.0;
    session_ = std::make_unique<SessionStandIn>();
}

void DialogTest::TearDown() {
    session_.reset();
    ResetSessionContext();
    SwitchTest::TearDown();
}

void DialogTest::UseSwitch(int model) {
    switch_ = SimSwitch::Get(model);
    ASSERT_TRUE(switch_.Available()) << "the test needs its " << model << "-port switch";
    UseAimedSwitch();
}

void DialogTest::UseOtherSwitch() {
    switch_ = SimSwitch::Other();
    ASSERT_TRUE(switch_.Available()) << "the test needs its further switch";
    UseAimedSwitch();
}

void DialogTest::UseAimedSwitch() {
    AimAt(switch_);
    switch_.Control({"--delay", "0"});
    session_.reset();
    session_ = std::make_unique<SessionStandIn>();
    MarkSets();
}

void DialogTest::SetStacking(const char* mode) {
    StackingMode = mode;
    if (MainWindow.ST_StackMode) {
        MainWindow.ST_StackMode->setText(QString::fromLatin1(mode));
    }
}

void DialogTest::WithDialog(const char* handler, const std::function<void(QDialog*)>& steps) {
    const CommandRow* row = FindCommand(handler);
    ASSERT_NE(row, nullptr) << handler;
    ASSERT_NE(FindFeatureDialog(row->dialog.className ? row->dialog.className : ""), nullptr)
        << handler << " is not registered";
    CommandHost host;
    host.mainWindow = session_->Window();
    host.readStpVersion = [this] { session_->ReadStpVersion(); };
    ModalWatch watch(
        [&](QDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(),
                      QString::fromLatin1(row->title) + QStringLiteral(": ") + kAddress);
            steps(dialog);
        },
        ReadyForSteps);
    RunCommand(*row, host);
    EXPECT_TRUE(watch.Shown()) << handler << " showed no dialog";
    if (row->dialog.global != nullptr) {
        EXPECT_EQ(DialogGlobal(row->dialog.global), nullptr) << row->dialog.global;
    }
}

void DialogTest::WithDialogClass(const char* className, const std::function<void(QDialog*)>& steps) {
    const FeatureDialogFactory factory = FindFeatureDialog(className);
    ASSERT_NE(factory, nullptr) << className << " is not registered";
    ModalWatch watch(steps, ReadyForSteps);
    {
        std::unique_ptr<QDialog> dialog(
            factory(session_->Window(), FeatureDialogSpec{.className = className}));
        ASSERT_NE(dialog, nullptr);
        dialog->exec();
    }
    EXPECT_TRUE(watch.Shown()) << className << " was not shown";
}

// ----------------------------------------------------------------------------------------------------
// The table tests of a forms library

std::vector<const CommandRow*> RegisteredDialogCommands() {
    std::vector<const CommandRow*> rows;
    for (const CommandRow& row : CommandCatalogue()) {
        if (row.kind == CommandKind::FeatureDialog && row.dialog.className != nullptr &&
            FindFeatureDialog(row.dialog.className) != nullptr) {
            rows.push_back(&row);
        }
    }
    return rows;
}

void ExpectNothingQueuedRunsWhileDialogsAreBuilt() {
    const std::vector<const CommandRow*> rows = RegisteredDialogCommands();
    ASSERT_FALSE(rows.empty());
    QMainWindow other;
    auto* command = new QPushButton(QStringLiteral("Command"), &other);
    other.setCentralWidget(command);
    other.show();
    for (const CommandRow* row : rows) {
        if (row->dialog.presetName != nullptr) {
            FindPreset(row->dialog.presetName)(row->dialog.presetValue);
        }
        bool clicked = false;
        const QMetaObject::Connection connection =
            QObject::connect(command, &QPushButton::clicked, [&clicked] { clicked = true; });
        QueueClick(command);
        QPointer<QDialog> dialog(FindFeatureDialog(row->dialog.className)(&other, row->dialog));
        EXPECT_FALSE(clicked) << row->dialog.className
                              << " handled another window's click while it was built";
        delete dialog.data();
        EXPECT_TRUE(WaitUntil([&] { return clicked; }, 2000)) << "the queued click never ran";
        QObject::disconnect(connection);
    }
}

void ExpectEveryDialogOpensFromItsMenu() {
    const std::vector<const CommandRow*> rows = RegisteredDialogCommands();
    ASSERT_FALSE(rows.empty());
    const SimSwitch sim = SimSwitch::Get();
    ASSERT_TRUE(sim.Available());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/";
    std::ofstream(folder + "registry.ini")
        << "[SOFTWARE\\Vornak\\Tarnis5.1\\MibFile]\nPath=" << folder << "\n";
    std::ofstream(folder + std::string(kAddress) + ".cfg")
        << "[Program Information]\nAgentPort=" << sim.Port()
        << "\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
    setenv("KMR6400_REGISTRY", (folder + "registry.ini").c_str(), 1);
    ResetSessionContext();
    {
        TMainForm main(
            std::vector<std::string>{std::string("/I") + kAddress, "/Rpublic", "/Wprivate", "/v1"});
        main.FormCreate();
        for (const CommandRow* row : rows) {
            const std::vector<QAction*> items = main.Menu->HandlerActions(row->handler);
            ASSERT_FALSE(items.empty()) << row->handler;
            QString caption;
            QString className;
            ModalWatch watch(
                [&](QDialog* dialog) {
                    caption = dialog->windowTitle();
                    className = QString::fromLatin1(dialog->metaObject()->className());
                },
                ReadyForSteps);
            if (items.front()->isVisible()) {
                ASSERT_TRUE(items.front()->isEnabled()) << row->handler << " is not wired";
                items.front()->trigger();
            } else {
                main.RunCommand(row->handler);
            }
            EXPECT_TRUE(watch.Shown()) << row->handler << " showed no dialog";
            EXPECT_EQ(caption.toStdString(), std::string(row->title) + ": " + kAddress) << row->handler;
            EXPECT_EQ(className.toStdString(), row->dialog.className) << row->handler;
        }
    }
    unsetenv("KMR6400_REGISTRY");
    ResetSessionContext();
}
