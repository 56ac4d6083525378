#include "main/mainunit.h"

#include "main/aboutform.h"
#include "main/commandcatalogue.h"
#include "main/mainmenu.h"
#include "main/mibtool.h"
#include "main/panelkmr6428formunit.h"
#include "main/panelkmr6452formunit.h"
#include "main/startup.h"
#include "platform/guardedcall.h"
#include "platform/helpengine.h"
#include "platform/paths.h"
#include "platform/promptservice.h"
#include "platform/registry.h"
#include "platform/uiscale.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// The client area of the window's form resource, below the menu bar; the constructor sets the width.
constexpr int kInitialClientWidth = 800;
constexpr int kInitialClientHeight = 148;

} // namespace

TMainForm::TMainForm(const std::vector<std::string>& parameters) {
    BuildWindow();
    UiScale = ScreenUiScale();
    SetClientSize(kInitialClientWidth, kInitialClientHeight);
    Startup(parameters);
}

TMainForm::~TMainForm() {
    ClosePanelForms();
}

void TMainForm::BuildWindow() {
    setObjectName("MainForm");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    Menu = new MainMenu(menuBar());

    ScrollBox1 = new QWidget(this);
    ScrollBox1->setObjectName("ScrollBox1");
    setCentralWidget(ScrollBox1);

    // Hidden controls that hold the values other dialogs read.
    ST_StackMode = new QLabel(QStringLiteral("disabled"), ScrollBox1);
    ST_StackMode->setObjectName("ST_StackMode");
    ST_ModuleOID = new QLabel(ScrollBox1);
    ST_ModuleOID->setObjectName("ST_ModuleOID");
    ST_STPVersion = new QLabel(ScrollBox1);
    ST_STPVersion->setObjectName("ST_STPVersion");
    for (QLabel* hidden : {ST_StackMode, ST_ModuleOID, ST_STPVersion}) {
        hidden->hide();
    }

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    StatusBar->setSizeGripEnabled(false);
    StatusPanel = new QLabel(StatusBar);
    StatusPanel->setObjectName("StatusPanel0");
    StatusPanel->setMinimumWidth(50);
    StatusBar->addWidget(StatusPanel, 1);
    setStatusBar(StatusBar);

    WireMenuCommands();
}

void TMainForm::WireMenuCommands() {
    // The commands this window serves itself; the views and feature dialogs are wired by the catalogue.
    for (const CommandRow& row : CommandCatalogue()) {
        switch (row.kind) {
        case CommandKind::MibViewer: {
            const std::string view = row.viewSwitch;
            Menu->Wire(row.handler, [this, view] { LaunchMibTool(view); });
            break;
        }
        case CommandKind::Help:
            Menu->Wire(row.handler, [this] { Help2Click(); });
            break;
        case CommandKind::About:
            Menu->Wire(row.handler, [this] { About1Click(); });
            break;
        case CommandKind::Refresh:
            Menu->Wire(row.handler, [this] { RefreshPanel1Click(); });
            break;
        default:
            break;
        }
    }
}

void TMainForm::Startup(const std::vector<std::string>& parameters) {
    InitSnmpSession("");
    SnmpDefaults.Security.Version = 0;

    Registry registry;
    const std::string configurationDirectory = ConfigurationDirectory(registry);
    LoadStartupMessageFiles();

    if (parameters.empty()) {
        ShowInformation(QString::fromLatin1(kNoParameterInput), this);
        terminationRequested_ = true;
        // Ends the program as soon as its event loop starts.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    } else {
        ApplyCommandLine(parameters, configurationDirectory, SnmpDefaults, texts_, DeviceAddress);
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
    StatusPanel->setText(ToWidgetText(text));
}

void TMainForm::SetClientSize(int width, int height) {
    const int menuHeight = menuBar()->heightForWidth(width);
    setFixedSize(width, height + (menuHeight > 0 ? menuHeight : menuBar()->sizeHint().height()));
}

void TMainForm::FormCreate() {
    Activated = 0;
    setWindowTitle(ToWidgetText(DeviceAddress));
}

void TMainForm::FormActivate() {
    if (Activated != 0 || terminationRequested_) {
        return;
    }
    Activated = 1;
    CreateFrontPanel();
    UpdateUnitMenus();
    UpdateMenusByModel();
}

void TMainForm::UpdateUnitMenus() {
    const std::string mode = FromWidgetText(ST_StackMode->text());
    ApplyMenuRules({.stackingMode = mode}, {"Unitinformation1", "UnitTable1"});
}

void TMainForm::UpdateMenusByModel() {
    ApplyMenuRules({.modelName = ModelNameOf(ModelObjectId)},
                   {"FileSystem1", "Multipleimagemanagement1", "MultipleConfigManagement1",
                    "AgentSupportedConfigFiles1", "FanTable1"});
}

void TMainForm::UpdatePoeMenu() {
    std::vector<std::string> moduleNames;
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

    panel->setParent(ScrollBox1);
    panel->move(0, 0);
    CurrentPanel = panel;
    SetClientSize(std::max(panelWidth + 3, kInitialClientWidth),
                  panelHeight + StatusBar->sizeHint().height() + 3);
    panel->show();
    PanelForms.push_back(panel);
}

void TMainForm::ClosePanelForms() {
    for (const QPointer<TFrontPanelForm>& panel : PanelForms) {
        if (panel) {
            panel->close();
            delete panel.data();
        }
    }
    PanelForms.clear();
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
        QMetaObject::invokeMethod(
            this, [this] { RunGuarded([this] { FormActivate(); }, this); }, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        ClosePanelForms();
    }
    QMainWindow::closeEvent(event);
}
