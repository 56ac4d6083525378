#pragma once

#include "framework/rowlockstyle.h"
#include "framework/rowstatus.h"
#include "mib/mibarray.h"
#include "snmp/vksnmpvarlist.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

class QLineEdit;

// The description of a feature dialog: what TFeatureForm builds, binds and wires from it. A field, a
// button and a request are each named once, here; nothing depends on the order of calls. See
// framework/README.md, "Writing a feature dialog".

// Where the dialog's status lines go: panel 0 of its status bar, the bar's single text, or a memo.
enum class StatusKind { Panel, SingleText, Memo };

// The dialog itself: its object name (left out: its class name without the leading "T", given when it is
// first shown, since only the constructed dialog knows its class), its designed size (scaled on a screen that
// is not at 96 dots per inch, unless Scaled is false: then the designed size on any screen), its status
// target, the name of the page control that holds its port tabs, and the columns of its editor: EditorColumns
// 2 lays the editor's form rows out in two columns, filled alternately (left, right) in the order of the
// fields; hidden rows take no place.
struct FormSpec {
    const char* Name = nullptr;
    int Width = 400;
    int Height = 300;
    StatusKind Status = StatusKind::Panel;
    const char* Pages = "PageControl1";
    bool Scaled = true;
    int EditorColumns = 1;
};

// The control a field is shown in, which decides its binding:
// - Edit: a line edit bound with the field's input rule ("%s" without one);
// - Combo: a drop-down list of the variable's option list, shown and read by caption;
// - Text: a sunken static text that shows the value (and gives it back for a write);
// - Label: a plain label that shows the value;
// - Ports: a port selector on a tab of the page control (the caption is the tab's), its 64 boxes bound
//   to a port-list variable; with a Panel, the selector fills a panel of that name below the editor
//   instead, its boxes in PanelColumns columns (the rule dialogs' selector);
// - Check: a check box alone, bound to nothing (a field of the dialog's own logic);
// - NoLimit: an edit with the "No Limit" box beside it (framework/nolimitbox.h): the box, named NoLimitBox,
//   stands for the field's Sentinel value and disables the edit while ticked;
// - PortGrid: the ports of every stack unit on a tab of the page control (framework/unitportgrid.h), for a
//   port list that spans the stack;
// - Bits: a bit string shown as one check box per named bit on a tab of the page control (the caption is
//   the tab's, the field's name the tab's object name): box k, as the field's Bits list it, stands for
//   bit position k (0 the most significant bit of the first octet).
enum class FieldKind { Edit, Combo, Text, Label, Ports, Check, NoLimit, PortGrid, Bits };

// One check box of a Bits field: its object name and caption.
struct BitBox {
    const char* Name = nullptr;
    const char* Caption = nullptr;
};

// One field: a row of the editor with its caption (left out, the dictionary's label of its variable; a
// field with neither spans its row), the control's object name, the request's variable it shows (-1:
// none), the kind of control, the input rule of an edit, and the name of the check box that governs it
// (a box ticked takes part in writes; the box stands in the row in place of the caption). Index fields are
// locked while a row is selected; Locked locks another one as well. A NoLimit field names its box and the
// value the box stands for. A Hidden field is built and bound but its row is not shown: a value the dialog
// sets itself (a row status written as createAndGo, a type chosen with radio buttons). An edit that shows no
// variable still filters what is typed by its rule. A Bits field lists its boxes. An edit may show its value
// in a form of its own: Show turns the value text into the edit's text, Take the edit's text back into a
// value text before the SET's conversion by syntax (names of a bit map shown for its octet); either may be
// left out (the text as it stands). An edit's Check is the check function of its input rule (run on leaving
// the edit and before every write that sends it; it shows its own message). An exception of Take stops the
// write before anything is sent: a VLAN list typed for a block the switch takes as a bitmap can be refused
// there.
// - DisplayOnly: the field shows its value and never takes input, whatever the list's selection: an edit
//   is read-only, any other control (combo box, port boxes, port grid) stays disabled.
// Every control bound to a variable is a field, port selectors included: the kit empties, fills, enables
// and checks them all alike.
struct Field {
    const char* Caption = nullptr;
    const char* Name = nullptr;
    int Var = -1;
    FieldKind Kind = FieldKind::Edit;
    const char* Rule = nullptr;
    const char* Box = nullptr;
    bool Locked = false;
    const char* NoLimitBox = nullptr;
    const char* Sentinel = nullptr;
    bool Hidden = false;
    std::span<const BitBox> Bits{};
    std::function<std::string(const std::string& value)> Show;
    std::function<std::string(const std::string& text)> Take;
    // Of a NoLimit field: the switch's other value for no limit, shown on the box and written back as read.
    const char* NoLimitAlso = nullptr;
    bool (*Check)(QLineEdit* edit) = nullptr;
    bool DisplayOnly = false;
    // Of a Ports field: the object name of the panel below the editor that the selector fills (none: a
    // tab of the page control), and the columns of its boxes there.
    const char* Panel = nullptr;
    int PanelColumns = 12;
};

// When a button is enabled: always, in Add mode only (no row selected), or with a row selected.
enum class ButtonMode { Always, AddMode, RowMode };
// What a button does: the kit's Refresh (every request read again), Stop (the table's walk ends at its
// next reply) and Close; a row action of its request's table (Row), which the kit guards by the rows'
// Guard and then writes by its RowWrite, or hands to Run where the dialog does more than the step; or
// the dialog's own handler (Action).
enum class ButtonRole { Action, Refresh, Stop, Close, Row };

struct Button {
    const char* Name = nullptr;
    const char* Caption = nullptr;
    std::function<void()> Run;
    ButtonMode Mode = ButtonMode::Always;
    ButtonRole Role = ButtonRole::Action;
    // Of a row action: what it does and writes.
    RowAction Action = RowAction::Create;
    RowWrite Write;
};

Button RefreshButton(const char* name, const char* caption = "Refresh");
Button StopButton(const char* name);
Button CloseButton(const char* name);

// The row actions of a table's editor, each a button of the request whose Buttons list it stands in:
// Create (enabled in Add mode) writes a new row from the editor (CreateRowStep), Change and Delete
// (enabled with a row selected) the selected row (ChangeRowStep, DeleteRowStep); the table is read again
// once the switch has answered. Given a handler, the kit runs it instead of the write once the guard
// has let the action act: a dialog's own checks before its own write.
Button CreateRowButton(const char* name, RowWrite write = {}, const char* caption = "Add");
Button ChangeRowButton(const char* name, RowWrite write = {}, const char* caption = "Set");
Button DeleteRowButton(const char* name, RowWrite write = {}, const char* caption = "Delete");
Button CreateRowButton(const char* name, std::function<void()> run, const char* caption = "Add");
Button ChangeRowButton(const char* name, std::function<void()> run, const char* caption = "Set");
Button DeleteRowButton(const char* name, std::function<void()> run, const char* caption = "Delete");

class FeatureRequest;

// The request's data-complete gate: while a read or write of the request runs (and before its first
// read), the dialog's actions answer the refusal text instead of acting; the dialog may also refuse to
// close, and Refresh may answer the refusal too (otherwise a Refresh under way is simply not repeated).
// Without a refusal text the request has no gate.
struct GateSpec {
    const char* Refusal = nullptr;
    bool RefusesClose = false;
    bool RefusesRefresh = false;
};

// What a row action answers while it may not act (Change and Delete never act without a selected row, and
// then answer the rows' NoRowRefusal, or nothing without one): Gate, the request's gate (its refusal while
// the data is not complete; a request without a gate acts at once, its write waiting for the read under way);
// SilentWhileBusy, nothing while the request reads (saying so) or writes (silently).
enum class RowGuard { Gate, SilentWhileBusy };

// How the rows of a table are edited.
// - Lock: how the locked fields are locked while a row is selected (disabled, or read-only).
// - Status: the row-status variable (-1: none); Values its create and destroy values, selected in its
//   combo box by SNMP value. An emptied editor shows the create value when ClearShowsCreate is set.
// - RefreshClearsEditor: Refresh also returns the editor to Add mode and empties it (a table of fixed
//   rows, which has no Add mode: empties it).
// - Fixed: the switch creates the rows (one per port, ...): there is no Add mode; a write goes to the
//   selected row and, unless ReselectAfterWrite is false, that row (the same index values) is selected
//   again once the table has been read again. Its RowMode buttons are enabled while a row is selected.
// - ClickBesideClears: a click beside the rows returns to Add mode and empties the editor; false keeps
//   what the editor shows (the user may add a copy of the row last selected).
// - ClearEditor: how the editor is emptied (after a write, by Refresh, by a click beside the rows): the
//   dialog's own way, which may call FeatureRequest::ClearFields and then preset or keep a control;
//   without it every field is emptied.
// - AfterModeChange: the dialog's own step after every change of mode (true: a row is selected and shown
//   in the controls; false: Add mode, after the editor was emptied where it was): defaults of an empty
//   editor, the field-group rules applied to the values shown. Of a fixed table, after every change of the
//   selection. It does not run for the Add mode the table starts in (the dialog sets that state itself
//   once it holds the request).
// - Guard: what the row actions answer while they may not act; NoRowRefusal, what a change or delete
//   answers without a selected row (none: nothing).
struct RowSpec {
    RowLockStyle Lock = RowLockStyle::Disable;
    int Status = -1;
    RowStatusValues Values = kRowStatusValues;
    bool ClearShowsCreate = false;
    bool RefreshClearsEditor = true;
    bool Fixed = false;
    bool ReselectAfterWrite = true;
    bool ClickBesideClears = true;
    std::function<void()> ClearEditor;
    std::function<void(bool editMode)> AfterModeChange;
    RowGuard Guard = RowGuard::Gate;
    const char* NoRowRefusal = nullptr;
};

// One request of the dialog with everything bound to it. Array is the dictionary's array (of a
// per-model pair, the connected switch's model is read); IndexCount -1 takes the dictionary's count.
// A table has a List (and usually a Counter, the row count shown over "Samples"); its fields form the
// editor below the list. Buttons go into the dialog's button column in the order given. The request
// is read when the dialog has been shown, and by Refresh, unless ReadOnShow is false.
struct RequestSpec {
    const MibArray* Array = nullptr;
    uint8_t Kind = SVT_SV;
    int IndexCount = -1;
    bool Blocking = false;
    std::vector<Field> Fields;
    const char* List = nullptr;
    const char* Counter = nullptr;
    GateSpec Gate;
    RowSpec Rows;
    std::vector<Button> Buttons;
    // Conversion hooks: run on every row (or scalar result) as it arrives, before it is shown; and on
    // the values read from the controls, just before each SET.
    std::function<void(VkSNMPVarList& list)> OnRow;
    std::function<void(VkSNMPVarList& list)> BeforeWrite;
    // Runs whenever the list's selection changes, once the kit has shown the selected row and changed the
    // editor's mode: the selected row, or -1 when none is selected any more.
    std::function<void(int row)> OnSelect;
    bool ReadOnShow = true;
    // Values a new row's index variables take when no control gives them one.
    std::map<int, std::string> NewRowIndex;
    // Of a request of given instances (MVT_SV) whose instance the dialog sets (the port chosen in a
    // list): what a read says while none is set, naming what to choose. Such a read sends nothing.
    const char* NoInstance = nullptr;
};
