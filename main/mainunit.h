#pragma once

#include "main/frontpanelform.h"
#include "main/menuvisibility.h"
#include "main/startuptexts.h"
#include "platform/statustarget.h"

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QMainWindow>
#include <QPointer>
#include <QSize>

class MainMenu;
class QLabel;
class QScrollArea;
class TConfigForm;
struct CommandRow;
class QStatusBar;
class ReportListView;
class VkSNMPRequest2Edits;
struct VkSNMPError;

// The program's main window. Its construction starts the program for one switch: the SNMP session,
// the message files, the configuration folder and the command line fill the session defaults. When it
// is created it identifies the switch model; when it is first activated it shows the model's front
// panel with live LEDs, reads the stack units and the stacking mode and shows or hides menu items
// accordingly. Closing it ends the program.
class TMainForm : public QMainWindow {
public:
    // Runs start-up with the command-line parameters (without the program name). A setting that is no
    // valid number, or a session that cannot be opened, raises the application exception.
    explicit TMainForm(const std::vector<std::string>& parameters);
    ~TMainForm() override;

    // Run once after construction: caption, model identification. The sysObjectID is read in the
    // background while the window handles its events (it paints, says in its status bar which switch it
    // identifies, and can be closed); FormCreate returns when the read has ended or the window closed.
    void FormCreate();
    // Run on every activation; works the first time only. During the identification the first
    // activation's work waits for it.
    void FormActivate();
    // True while the sysObjectID read runs.
    bool Identifying() const { return identifying_; }
    // True once the window has closed (the program ends).
    bool Closed() const { return closed_; }

    // Reads the stacking mode and the stack unit table; failures go to status panel 0.
    void ReadUnitInformation();
    // Reads the switch's spanning-tree version into ST_STPVersion, as the spanning-tree commands do
    // before they open their dialogs; a failure's message goes to status panel 0.
    void ReadStpVersion();

    void UpdateUnitMenus();
    void UpdatePoeMenu();
    void UpdateMenusByModel();

    void CreateFrontPanel();
    void ClosePanelForms();

    // Menu commands.
    // Runs the catalogue's command of that handler, as a click on its item does (also for items that
    // are hidden or not yet wired); an unknown handler raises the application exception.
    void RunCommand(std::string_view handler);
    // Wires every item whose command can run now: the generic views, MIB viewers, help, About and
    // Refresh always, the feature and DDM dialogs once they are registered. Runs at construction; call
    // it again after registering further dialogs.
    void WireMenuCommands();
    // The close handler that some commands give their generic dialog: closes it as its own does.
    void ConfigFormClose(TConfigForm* sender);
    void RefreshPanel1Click();
    void Help2Click();
    void About1Click();
    void LaunchMibTool(std::string_view view);
    std::string BuildMibToolCommandLine(std::string_view view) const;

    // The texts of the settings that start-up found, for the MIB viewers.
    const StartupTexts& Texts() const { return texts_; }
    // True when start-up found no parameter: the program ends as soon as its event loop starts.
    bool TerminationRequested() const { return terminationRequested_; }

    MainMenu* Menu = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* ST_StackMode = nullptr;
    QLabel* ST_ModuleOID = nullptr;
    QLabel* ST_STPVersion = nullptr;
    ReportListView* UnitListView = nullptr;
    QStatusBar* StatusBar = nullptr;
    // Panel 0 of the status bar: the window's messages and the LED request's status lines.
    QLabel* StatusPanel = nullptr;

    uint8_t Activated = 0;
    std::vector<QPointer<TFrontPanelForm>> PanelForms;
    QPointer<TFrontPanelForm> CurrentPanel;

    std::unique_ptr<VkSNMPRequest2Edits> StpVersionRequest;
    std::unique_ptr<VkSNMPRequest2Edits> ObjectIdRequest;
    std::unique_ptr<VkSNMPRequest2Edits> UnitTableRequest;
    std::unique_ptr<VkSNMPRequest2Edits> StackModeRequest;

    // The help file, in the directory of the executable.
    static constexpr const char* kHelpFileName = "KMR-6400Series_R2-20_On-lineHelp_draft04_20120308_Pelk.hlp";

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void RunCatalogueCommand(const CommandRow& row);
    void Startup(const std::vector<std::string>& parameters);
    // Applies the visibility rules for that state, to the named items only.
    void ApplyMenuRules(const MenuState& state, std::initializer_list<std::string_view> items);
    void SetStatusText(const std::string& text);
    // The outcome of the sysObjectID read: the model, or why there is none.
    void IdentificationEnded(const VkSNMPError& outcome);
    // Holds the reason why the switch could not be identified in status panel 0.
    void ShowIdentificationFailure(const std::string& text);
    // The work of the first activation: front panel, units and stacking mode, menus.
    void RunFirstActivation();
    void FormClose();
    // The requests' links for the dialogs, or none.
    void PublishParts();
    // Sizes the window so that its client area below the menu bar has that size, with a status bar of
    // one line; a status text of more lines adds their height.
    void SetClientSize(int width, int height);
    void ApplyClientSize();
    // Gives status panel 0 the height of its text's lines at its width.
    void FitStatusPanel();

    StartupTexts texts_;
    // What start-up went without and what it used instead; empty when nothing was missing.
    std::string fallbackText_;
    // Where an identified switch got its settings when that is not the registry's folder (the device
    // file of the working directory); empty otherwise.
    std::string settingsSourceText_;
    StatusTarget status_;
    // The client area for a status bar of one line, the height of that status bar, and what a status
    // text of more lines adds.
    QSize clientSize_;
    int statusBarHeight_ = 0;
    int statusExtraHeight_ = 0;
    bool terminationRequested_ = false;
    bool closed_ = false;
    bool identifying_ = false;
    bool activationPending_ = false;
};

// The exit status of a start that was refused: no parameter, a setting refused, or a session that
// could not be opened. Scripts that start the program tell it so.
inline constexpr int kStartRefusedStatus = 1;

// The program for one switch: the main window is built from the parameters, shown, identifies the switch
// and runs the event loop until it closes. A window closed while it still identifies the switch ends the
// program at once. Returns the exit status: kStartRefusedStatus after "No parameter input" (whose box
// has then been answered), whose text also goes to `errors`. Start-up failures reach the caller as
// exceptions.
int RunMainWindow(const std::vector<std::string>& parameters, std::ostream& errors);

// The program as the entry point runs it: RunMainWindow, with a start-up failure shown in a message box;
// once the box is answered its text also goes to `errors` (standard error), and the program ends with
// kStartRefusedStatus.
int RunProgram(const std::vector<std::string>& parameters, std::ostream& errors);
