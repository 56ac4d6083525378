#pragma once

#include "snmp/vksnmpvarlist.h"

#include <cstdint>
#include <span>
#include <string_view>

// The command catalogue: one row per click handler of the main menu, describing everything the handler
// does, so that one generic recipe can run any command. The rows are plain data (string literals, small
// enums, spans over static arrays); the tables live in catalogue_<menu>.cpp, one file per top-level
// menu, in menu order.

// What a command does when its item is clicked.
enum class CommandKind : uint8_t {
    Editor,        // generic dialog: an editor over one descriptor array
    List,          // generic dialog: a list over one descriptor array
    Pages,         // generic dialog: tab sheets, each an editor or a list over its own request
    FeatureDialog, // a purpose-built dialog class of its own
    DdmDialog,     // one of the DDM dialog functions, which build, show and free their dialog
    MibViewer,     // starts an external MIB viewer on a view switch and opens nothing
    Help,          // opens the help file
    About,         // shows the About dialog
    Refresh,       // asks, then builds the front panel again
    NoAction,      // the handler is empty
};

enum class ViewType : uint8_t { Editor, List };

// The request class a view reads through.
enum class RequestClass : uint8_t {
    Plain,           // VkSNMPRequest2Edits
    OamCapabilities, // NewRequest2EditsForOAM: decodes the capability column of each row
};

// A change to one editor row of a view, addressed by the variable's position in its array.
enum class RowRuleKind : uint8_t {
    Format,          // SetVarFormat with an input-rule text
    FormatWithCheck, // SetVarFormatWithCheck with a rule text and a check function
    Tag99,           // the row may stay empty when the ticked rows are set
    Tag100,          // a RowStatus row that is written whenever ticked and shown by Add and Edit
    CharSet128,      // the row's edit control gets character set 128 (Shift-JIS)
};

struct RowRule {
    RowRuleKind kind = RowRuleKind::Format;
    int var = -1;                 // position of the variable in the descriptor array
    const char* label = nullptr;  // the variable's label, as the dictionary gives it
    const char* format = nullptr; // input-rule text (Format, FormatWithCheck)
    const char* check = nullptr;  // check-function name (FormatWithCheck)
};

// The Add and Delete arguments of a list: the RowStatus-like column written by Add and Delete, and the
// values written. -1 and null for a list without Add and Delete.
struct AddDelete {
    int addPos = -1;
    const char* addValue = nullptr;
    int deletePos = -1;
    const char* deleteValue = nullptr;
    const char* label = nullptr; // the column's label

    constexpr bool Offered() const { return addPos >= 0; }
};

// The width of a view's editor rows.
enum class EditWidthKind : uint8_t {
    None,
    Scaled,        // TSNMPEditorPanel::SetEditWidth(amount x UiScale)
    ListRowsFixed, // TEditsPanel::SetEditWidth(amount) on a list's own edit rows, rows one under another
    ListRowsWider, // TEditsPanel::SetEditWidth(first row's width + amount x UiScale), one under another
};

struct EditWidth {
    EditWidthKind kind = EditWidthKind::None;
    int amount = 0;
};

// One request with its view: the whole generic dialog of an editor or list command, or one page of a
// page dialog.
struct PanelSpec {
    ViewType view = ViewType::Editor;
    const char* caption = nullptr;  // the tab caption of a page; null for a dialog of one view
    const char* arrayKey = nullptr; // dictionary key; a per-model pair writes the model arc as {1|3}
    VkVarListKind listKind = SVT_SV;
    int indexCount = 0;
    AddDelete addDelete{};
    int timeout = 0; // request time-out in hundredths of a second; 0 keeps the default
    RequestClass request = RequestClass::Plain;
    int capabilityColumn = -1; // OamCapabilities: the variable decoded per row
    EditWidth editWidth{};
    bool editHidden = false;      // the Edit button is hidden, the button column laid out again
    bool doubleClickOff = false;  // the list's double-click handler is removed
    bool addDeleteHidden = false; // the Add and Delete buttons are hidden after the view showed them
    bool stopShown = false;       // the Stop button is visible from the start
    bool charSet128 = false;      // the list view's font gets character set 128 (Shift-JIS)
    std::span<const RowRule> rows{};

    bool PerModel() const;
};

// A change of the dialog's size after its view was made; scaled amounts are multiplied by UiScale and
// truncated toward zero.
enum class SizeDim : uint8_t { Width, Height };
enum class SizeOp : uint8_t { None, Set, Grow, Shrink };

struct SizeStep {
    SizeDim dim = SizeDim::Height;
    SizeOp op = SizeOp::None;
    int amount = 0;
    bool scaled = false;
};

// How the dialog caption is formed from the title and DeviceAddress.
enum class CaptionForm : uint8_t {
    ColonBlank,     // title, ": ", address
    ColonOnly,      // title, ":", address
    DialogCaptions, // the dialog sets its own caption; the command sets none
};

// Where the command keeps its generic dialog while it is shown; no visible difference.
enum class DialogVariable : uint8_t { Local, ConfigForm };

enum class DialogOwner : uint8_t { Application, MainWindow };

// The name of the global a dialog is kept in unless its command says otherwise: its class name without
// the leading "T".
constexpr const char* GlobalNameOf(const char* className) {
    return className != nullptr && className[0] == 'T' ? className + 1 : className;
}

// The particulars of a feature-dialog command.
struct FeatureDialogSpec {
    const char* className = nullptr;
    DialogOwner owner = DialogOwner::Application;
    // The global holding the dialog while shown, named after its class (GlobalNameOf); null: a local only.
    const char* global = GlobalNameOf(className);
    bool globalCleared = true;        // the global is set to null after the dialog was deleted
    const char* presetName = nullptr; // a process-wide value set before construction
    int presetValue = 0;
    bool hasCtorArgument = false; // the constructor takes an integer after the owner
    int ctorArgument = 0;
};

struct CommandRow {
    const char* handler = nullptr;  // the click handler's name
    const char* menuPath = nullptr; // captions from the top-level menu down, trimmed, joined by " > "
    CommandKind kind = CommandKind::NoAction;
    const char* title = nullptr; // exact; the caption is formed by captionForm
    CaptionForm captionForm = CaptionForm::ColonBlank;
    PanelSpec view{};                   // Editor and List
    std::span<const PanelSpec> pages{}; // Pages, in tab order
    SizeStep size[2]{};                 // applied in order after the view was made
    bool raisesVersion = false;         // SNMP v1 is raised to v2c while the dialog is open, then put back
    DialogVariable dialogVariable = DialogVariable::Local;
    bool stpVersionFirst = false;      // the main window's STP version is read before anything else
    bool configFormClose = false;      // the dialog's close handler is the main window's ConfigFormClose
    FeatureDialogSpec dialog{};        // FeatureDialog
    const char* ddmFunction = nullptr; // DdmDialog
    const char* viewSwitch = nullptr;  // MibViewer

    // Every request of the command: the view of an editor or list, else its pages (none for the other
    // kinds).
    std::span<const PanelSpec> Panels() const;
    bool UsesModelPair() const;
};

// Every row, in menu order.
std::span<const CommandRow> CommandCatalogue();

// The row of that handler, or null.
const CommandRow* FindCommand(std::string_view handler);

// The name of a command kind, as the catalogue's JSON dump and diagnostics give it.
const char* CommandKindName(CommandKind kind);
