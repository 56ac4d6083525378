#include "main/mainunit.h"

#include "framework/formplacement.h"
#include "framework/guiconfigform.h"
#include "main/aboutform.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "main/dialogregistry.h"
#include "main/eventwait.h"
#include "main/identificationtexts.h"
#include "main/mainmenu.h"
#include "main/mibtool.h"
#include "main/panelkmr6428formunit.h"
#include "main/panelkmr6452formunit.h"
#include "main/startup.h"
#include "mib/mibdictionary.h"
#include "mib/oid_bridging.h"
#include "mib/oid_system.h"
#include "platform/appexception.h"
#include "platform/blockingwait.h"
#include "platform/guardedcall.h"
#include "platform/helpengine.h"
#include "platform/paths.h"
#include "platform/promptservice.h"
#include "platform/registry.h"
#include "platform/reportlistview.h"
#include "platform/uiscale.h"
#include "platform/widgettext.h"
#include "snmp/netsnmp/snmptarget.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "snmp/vkoutcometext.h"
#include "snmp/vksnmperror.h"
#include "snmp/vksnmprequest2edits.h"
#include "snmp/vksnmprequest2leds.h"

#include <algorithm>
#include <ostream>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

namespace {

// The stack unit table.
namespace UnitTable = EquipmentMacAddressFrontPanelLedStatusTable;

// The client area of the window's form resource, below the menu bar; the constructor sets the width.
constexpr int kInitialClientWidth = 800;
constexpr int kInitialClientHeight = 148;

// A request of the main window over one array of the dictionary.
std::unique_ptr<VkSNMPRequest2Edits> MakeRequest(QWidget* owner, const MibArray& array, uint8_t kind,
                                                 bool blocking) {
    auto request = std::make_unique<VkSNMPRequest2Edits>(owner);
    request->VarList = VkSNMPVarList(ConnectedModelArray(array), kind, array.indexCount);
    request->Asynchronous = blocking ? 0 : 1;
    return request;
}

} // namespace

TMainForm::TMainForm(const std::vector<std::string>& parameters) {
    BuildWindow();
    UiScale = ScreenUiScale();
    SetClientSize(kInitialClientWidth, kInitialClientHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    // Inside the screen's available area whenever it is shown and as its size changes, as dialogs are.
    KeepOnScreen(this);
    Startup(parameters);
}

TMainForm::~TMainForm() {
    FormClose();
    MainWindow = MainWindowParts();
}

void TMainForm::BuildWindow() {
    setObjectName("MainForm");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The window's small font (11 pixels) lets the thirteen top-level menus share the window's width.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    Menu = new MainMenu(menuBar());

    // The front panel scrolls in its box where the screen leaves the window narrower than the panel.
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(false);
    setCentralWidget(ScrollBox1);

    // Hidden controls that hold the values other dialogs read.
    ST_StackMode = new QLabel(QStringLiteral("disabled"), ScrollBox1);
    ST_StackMode->setObjectName("ST_StackMode");
    ST_ModuleOID = new QLabel(ScrollBox1);
    ST_ModuleOID->setObjectName("ST_ModuleOID");
    ST_STPVersion = new QLabel(ScrollBox1);
    ST_STPVersion->setObjectName("ST_STPVersion");
    UnitListView = new ReportListView(ScrollBox1);
    UnitListView->setObjectName("UnitListView");
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{ST_StackMode, ST_ModuleOID, ST_STPVersion, UnitListView}) {
        hidden->hide();
    }

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    StatusBar->setSizeGripEnabled(false);
    StatusPanel = new QLabel(StatusBar);
    StatusPanel->setObjectName("StatusPanel0");
    StatusPanel->setMinimumWidth(50);
    // A message longer than the window is wide (why the switch could not be identified, and what to
    // check) wraps, and the status bar and the window grow by its lines.
    StatusPanel->setWordWrap(true);
    StatusBar->addWidget(StatusPanel, 1);
    setStatusBar(StatusBar);
    statusBarHeight_ = StatusBar->sizeHint().height();
    StatusPanel->installEventFilter(this);
    StatusBar->installEventFilter(this);
    status_.UsePanel(StatusPanel);
    // What a dialog closed before its write ended says of that write stays until the user's next press
    // here (or in a dialog over this window): the LED poll's "Ok!" does not replace it meanwhile.
    MainWindow.TellClosedWrite = [panel = QPointer<QLabel>(StatusPanel)](const std::string& line) {
        StatusTarget::ShowUntilNextPress(panel, line);
    };

    WireMenuCommands();
}

void TMainForm::WireMenuCommands() {
    for (const CommandRow& row : CommandCatalogue()) {
        if (row.kind != CommandKind::NoAction && IsWired(row)) {
            Menu->Wire(row.handler, [this, &row] { RunCatalogueCommand(row); });
        }
    }
}

void TMainForm::RunCommand(std::string_view handler) {
    const CommandRow* row = FindCommand(handler);
    if (row == nullptr) {
        throw AppException("No command " + std::string(handler));
    }
    RunCatalogueCommand(*row);
}

void TMainForm::RunCatalogueCommand(const CommandRow& row) {
    switch (row.kind) {
    case CommandKind::MibViewer:
        LaunchMibTool(row.viewSwitch);
        break;
    case CommandKind::Help:
        Help2Click();
        break;
    case CommandKind::About:
        About1Click();
        break;
    case CommandKind::Refresh:
        RefreshPanel1Click();
        break;
    case CommandKind::NoAction:
        break;
    default: {
        CommandHost host;
        host.mainWindow = this;
        host.readStpVersion = [this] { ReadStpVersion(); };
        host.configFormClose = [this](TConfigForm* sender) { ConfigFormClose(sender); };
        ::RunCommand(row, host);
        break;
    }
    }
}

void TMainForm::ConfigFormClose(TConfigForm* sender) {
    if (sender != nullptr) {
        sender->FormClose();
    }
}

void TMainForm::Startup(const std::vector<std::string>& parameters) {
    InitSnmpSession("");
    SnmpDefaults.Security.Version = 0;

    Registry registry;
    StartupFindings found;
    found.RegistryFile = registry.FilePath();
    // Looked at before the help key is opened, which writes a missing file.
    found.RegistryFound = FileExists(registry.FilePath());
    const std::string configurationDirectory = ConfigurationDirectory(registry);
    found.ConfigurationDirectory = configurationDirectory;
    LoadStartupMessageFiles();

    if (parameters.empty()) {
        ShowInformation(QString::fromLatin1(kNoParameterInput), this);
        terminationRequested_ = true;
        // Ends the program as soon as its event loop starts.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    } else {
        found.DeviceFileRead =
            ApplyCommandLine(parameters, configurationDirectory, SnmpDefaults, texts_, DeviceAddress);
        found.AddressGiven = std::ranges::any_of(
            parameters, [](const std::string& parameter) { return parameter.starts_with("/I"); });
        found.DeviceFile = ConfigurationFileName(configurationDirectory, DeviceAddress);
        found.DeviceFileFound = FileExists(found.DeviceFile);
        fallbackText_ = StartupFallbackText(found, SnmpDefaults);
        // A switch identified without "/I", or with a device file of the working directory, keeps saying
        // where its settings came from.
        const std::string noAddress = NoAddressText(found, SnmpDefaults);
        const std::string workingDirectoryFile = WorkingDirectoryFileText(found);
        settingsSourceText_ = noAddress.empty() || workingDirectoryFile.empty()
                                  ? noAddress + workingDirectoryFile
                                  : noAddress + " " + workingDirectoryFile;
    }
    ApplyMenuRules({.snmpVersion = SnmpDefaults.Security.Version}, {"VACM1"});
}

void TMainForm::ApplyMenuRules(const MenuState& state, std::initializer_list<std::string_view> items) {
    std::vector<MenuChange> selected;
    for (const MenuChange& change : MenuChangesFor(state)) {
        for (std::string_view item : items) {
            if (item == change.item) {
                selected.push_back(change);
            }
        }
    }
    Menu->Apply(selected);
}

void TMainForm::SetStatusText(const std::string& text) {
    status_.ShowText(text);
}

void TMainForm::ShowIdentificationFailure(const std::string& text) {
    // What start-up went without explains a switch that the defaults it used instead do not reach.
    StatusTarget::HoldInPanel(StatusPanel, fallbackText_.empty() ? text : text + " " + fallbackText_);
}

void TMainForm::SetClientSize(int width, int height) {
    clientSize_ = QSize(width, height);
    ApplyClientSize();
}

void TMainForm::ApplyClientSize() {
    // No wider and no higher than the screen leaves room for: the menus that do not fit go behind the
    // menu bar's extension button, and the front panel scrolls in its box (whose scroll bar takes height
    // of its own).
    const QSize room = RoomOnScreen(this);
    const int width = room.isValid() ? std::min(clientSize_.width(), room.width()) : clientSize_.width();
    const int scrollBar =
        width < clientSize_.width() ? ScrollBox1->horizontalScrollBar()->sizeHint().height() : 0;
    const int menuHeight = menuBar()->heightForWidth(width);
    const int height = clientSize_.height() + scrollBar + statusExtraHeight_ +
                       (menuHeight > 0 ? menuHeight : menuBar()->sizeHint().height());
    setFixedSize(width, room.isValid() ? std::min(height, room.height()) : height);
}

void TMainForm::FitStatusPanel() {
    const int lineHeight = StatusPanel->fontMetrics().height();
    const int needed = std::max(StatusPanel->heightForWidth(StatusPanel->width()), lineHeight);
    if (needed == StatusPanel->minimumHeight() && needed == StatusPanel->maximumHeight()) {
        return;
    }
    StatusPanel->setFixedHeight(needed);
    statusExtraHeight_ = needed - lineHeight;
    ApplyClientSize();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // A new text asks the status bar for a new layout; a new width wraps the text anew.
    if ((watched == StatusBar && event->type() == QEvent::LayoutRequest) ||
        (watched == StatusPanel && event->type() == QEvent::Resize)) {
        FitStatusPanel();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::FormCreate() {
    const VkSNMPDevice& device = SnmpDefaults.Device;
    const int version = SnmpDefaults.Security.Version;
    try {
        Activated = 0;
        setWindowTitle(ToWidgetText(DeviceAddress));
        PanelForms.clear();
        if (terminationRequested_) {
            // The program ends as its event loop starts: no switch is asked anything.
            return;
        }
        StpVersionRequest = MakeRequest(this, StpVersion::Array, SVT_SV, true);
        StpVersionRequest->BindStaticText(0, ST_STPVersion);
        PublishParts();

        // Read in the background: a switch that does not answer must neither freeze the window nor keep
        // it from closing.
        ObjectIdRequest = MakeRequest(this, SystemSysObjectID::Array, SVT_SV, false);
        ObjectIdRequest->BindLabel(0, ST_ModuleOID);
        ObjectIdRequest->OnEndGet = [this](VkSNMPRequest2Controls*, VkSNMPError* outcome) {
            IdentificationEnded(*outcome);
        };
        PublishParts();
        SetStatusText(IdentifyingText(device.Address, device.Port, version));
        identifying_ = true;
        ObjectIdRequest->Get();
    } catch (const AppException& e) {
        identifying_ = false;
        ShowIdentificationFailure(IdentificationFailureText(
            device.Address, device.Port, version,
            FailureWithoutSwitch(e.Message, DeviceText(device.Address, device.Port))));
    }
    ProcessEventsWhile([this] { return identifying_ && !closed_; });
    if (activationPending_ && !closed_) {
        // The window was activated while it identified the switch: its first activation runs now.
        activationPending_ = false;
        BlockingWait::PostWork(this, [this] { RunGuarded([this] { RunFirstActivation(); }, this); });
    }
}

void TMainForm::IdentificationEnded(const VkSNMPError& outcome) {
    identifying_ = false;
    const VkSNMPDevice& device = ObjectIdRequest->Device;
    const int version = ObjectIdRequest->Security.Version;
    if (outcome.Code != 0) {
        // Without a model the window shows no front panel; the user learns why, and what to check. The
        // text names the switch once.
        const std::string answeredBy = outcome.AgentAddress.empty()
                                           ? DeviceText(device.Address, device.Port)
                                           : DeviceText(outcome.AgentAddress, outcome.AgentPort);
        // The context engine ID travels only in the request itself: it can keep the switch from answering
        // only once the switch has answered the discovery of its engine.
        const bool checkContextEngineId = version == snmpa::kVersion3 && outcome.Code == VkCode::TimedOut &&
                                          outcome.EngineUndiscovered == 0 &&
                                          !ObjectIdRequest->Scope.ContextEngineID.empty();
        ShowIdentificationFailure(IdentificationFailureText(device.Address, device.Port, version,
                                                            FailureWithoutSwitch(outcome.Message, answeredBy),
                                                            checkContextEngineId));
        return;
    }
    ModelObjectId = LabelBytes(ST_ModuleOID);
    ModelName = std::string(ModelNameOf(ModelObjectId));
    if (ModelName.empty()) {
        ShowIdentificationFailure(UnknownDeviceText(device.Address, device.Port, version, ModelObjectId));
    } else if (!settingsSourceText_.empty()) {
        // Settings taken from a file the registry did not point to may be another switch's: the user keeps
        // seeing which file they came from.
        StatusTarget::HoldInPanel(StatusPanel, settingsSourceText_);
    } else {
        SetStatusText("");
    }
}

void TMainForm::FormActivate() {
    if (Activated != 0 || terminationRequested_ || closed_) {
        return;
    }
    Activated = 1;
    if (identifying_) {
        activationPending_ = true;
        return;
    }
    RunFirstActivation();
}

void TMainForm::RunFirstActivation() {
    if (closed_) {
        return;
    }
    CreateFrontPanel();
    ReadUnitInformation();
    if (closed_) {
        return;
    }
    UpdateUnitMenus();
    UpdateMenusByModel();
}

void TMainForm::ReadUnitInformation() {
    try {
        if (!UnitTableRequest) {
            UnitTableRequest = MakeRequest(this, UnitTable::Array, MVT_FMV, false);
            UnitTableRequest->SetStatusPanel(StatusPanel);
            UnitTableRequest->BindListView(UnitListView, true);
            PublishParts();
        }
    } catch (const std::exception&) {
        SetStatusText("Initial  Unit Information Failed");
        return;
    }
    try {
        if (!StackModeRequest) {
            // Read in the background like the unit table: the window stays responsive meanwhile.
            StackModeRequest = MakeRequest(this, EquipmentEquipmentMode::Array, SVT_SV, false);
            StackModeRequest->SetStatusPanel(StatusPanel);
            StackModeRequest->BindLabel(0, ST_StackMode);
        }
    } catch (const std::exception&) {
        SetStatusText("Initial Stack Information Failed");
        return;
    }
    try {
        // The window may close during either wait: its closing stops the reads, which ends the wait.
        StackModeRequest->Get();
        ProcessEventsWhile([this] { return !closed_ && StackModeRequest->Busy != 0; });
        if (closed_) {
            return;
        }
        StackingMode = LabelBytes(ST_StackMode);
        UnitTableRequest->Get();
        ProcessEventsWhile([this] { return UnitTableRequest && UnitTableRequest->Busy != 0; });
    } catch (const std::exception&) {
        SetStatusText("Get Unit Information Failed");
    }
}

void TMainForm::ReadStpVersion() {
    if (!StpVersionRequest) {
        return;
    }
    try {
        if (!StpVersionRequest->Get()) {
            SetStatusText(StpVersionRequest->LastFailure().Message);
        }
    } catch (const AppException& e) {
        SetStatusText(e.Message);
    }
}

void TMainForm::UpdateUnitMenus() {
    const std::string mode = LabelBytes(ST_StackMode);
    ApplyMenuRules({.stackingMode = mode}, {"Unitinformation1", "UnitTable1"});
}

void TMainForm::UpdateMenusByModel() {
    ApplyMenuRules({.modelName = ModelNameOf(ModelObjectId)},
                   {"FileSystem1", "Multipleimagemanagement1", "MultipleConfigManagement1",
                    "AgentSupportedConfigFiles1", "FanTable1"});
}

void TMainForm::UpdatePoeMenu() {
    std::vector<std::string> moduleNames;
    if (UnitTableRequest) {
        const std::vector<int>& columns = UnitTableRequest->ColumnVariables();
        const auto column = std::find(columns.begin(), columns.end(), UnitTable::ModuleName);
        if (column != columns.end()) {
            const int c = static_cast<int>(column - columns.begin());
            for (int row = 0; row < UnitListView->ItemCount(); ++row) {
                moduleNames.push_back(FromWidgetText(UnitListView->ItemText(row, c)));
            }
        }
    }
    ApplyMenuRules({.stackingMode = StackingMode, .poe = PoeUnitsOf(moduleNames)}, {"POE1"});
}

void TMainForm::CreateFrontPanel() {
    TFrontPanelForm* panel = nullptr;
    switch (ModelOfObjectId(ModelObjectId)) {
    case SwitchModel::Kmr6428:
        panel = new TPanelKMR6428Form(this, StatusPanel);
        break;
    case SwitchModel::Kmr6452:
        panel = new TPanelKMR6452Form(this, StatusPanel);
        break;
    case SwitchModel::Other:
        return;
    }
    const int panelWidth = panel->width();
    const int panelHeight = panel->height();
    panel->SetupLeds();
    if (panel->LedRequest) {
        try {
            panel->LedRequest->StartPolling(500);
        } catch (const AppException& e) {
            panel->LedRequest->ShowStatus(e.Message);
        }
    }

    ScrollBox1->setWidget(panel);
    CurrentPanel = panel;
    SetClientSize(std::max(panelWidth + 3, kInitialClientWidth), panelHeight + statusBarHeight_ + 3);
    panel->show();
    PanelForms.push_back(panel);
}

void TMainForm::ClosePanelForms() {
    // Closing a panel may wait for its last read while window messages run; the list is taken first so
    // that nothing that runs meanwhile closes the same panels again.
    std::vector<QPointer<TFrontPanelForm>> panels;
    panels.swap(PanelForms);
    for (const QPointer<TFrontPanelForm>& panel : panels) {
        if (panel) {
            panel->close();
        }
        delete panel.data();
    }
}

void TMainForm::RefreshPanel1Click() {
    if (AskOkCancel(QStringLiteral("Refresh panel may take a long time. Are you sure?"), this) !=
        PromptResult::Ok) {
        return;
    }
    ClosePanelForms();
    CurrentPanel = nullptr;
    CreateFrontPanel();
    UpdatePoeMenu();
}

void TMainForm::Help2Click() {
    OpenHelpFile(ExecutableDirectory() + "/" + kHelpFileName, this);
}

void TMainForm::About1Click() {
    ShowAboutBox(this);
}

void TMainForm::LaunchMibTool(std::string_view view) {
    ::LaunchMibTool(view, texts_, DeviceAddress, this);
}

std::string TMainForm::BuildMibToolCommandLine(std::string_view view) const {
    return ::BuildMibToolCommandLine(view, texts_, DeviceAddress);
}

bool TMainForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
        // Activation work runs from the event loop, never inside the window system's activation.
        BlockingWait::PostWork(this, [this] { RunGuarded([this] { FormActivate(); }, this); });
    }
    return QMainWindow::event(event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
}

void TMainForm::FormClose() {
    if (closed_) {
        return;
    }
    closed_ = true;
    // Reads still running are stopped at once: their outstanding requests are cancelled rather than
    // awaited, so that a switch that does not answer cannot hold the program's end.
    for (VkSNMPRequest2Edits* request :
         {ObjectIdRequest.get(), StackModeRequest.get(), UnitTableRequest.get()}) {
        if (request != nullptr) {
            request->Abandon();
        }
    }
    if (UnitTableRequest) {
        // The request leaves the dialogs' reach before it is freed.
        MainWindow.UnitTableRequest = nullptr;
        UnitTableRequest.reset();
    }
    ClosePanelForms();
}

void TMainForm::PublishParts() {
    MainWindow.ST_StackMode = ST_StackMode;
    MainWindow.ST_ModuleOID = ST_ModuleOID;
    MainWindow.ST_STPVersion = ST_STPVersion;
    MainWindow.UnitListView = UnitListView;
    MainWindow.ObjectIdRequest = ObjectIdRequest.get();
    MainWindow.StpVersionRequest = StpVersionRequest.get();
    MainWindow.UnitTableRequest = UnitTableRequest.get();
}

int RunMainWindow(const std::vector<std::string>& parameters, std::ostream& errors) {
    TMainForm form(parameters);
    // The window shows first; it identifies the switch while it is on the screen.
    form.show();
    form.FormCreate();
    const int status = form.Closed() ? 0 : QCoreApplication::exec();
    if (form.TerminationRequested()) {
        errors << kNoParameterInput << '\n';
        return kStartRefusedStatus;
    }
    return status;
}

int RunProgram(const std::vector<std::string>& parameters, std::ostream& errors) {
    try {
        return RunMainWindow(parameters, errors);
    } catch (const std::exception& e) {
        ShowException(e, nullptr);
        errors << e.what() << '\n';
        return kStartRefusedStatus;
    }
}
