#pragma once

#include "framework/aclpermitgroup.h"
#include "framework/basicform.h"
#include "framework/fieldgrouprules.h"
#include "framework/validationlist.h"
#include "framework/writesequence.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QCheckBox;

// A variable that an Edit writes in a SET of its own after the first one. Unless Always, only when its
// governing box is ticked and enabled and its control is not empty.
struct AclFollowUpSet {
    int Var = 0;
    bool Always = false;
};

// How Edit writes a selected rule.
// - OneSet: every ticked field and the row status as the row shows it, in one SET.
// - Sequence: a first SET of the ticked fields without the row status of an active row and without the
//   follow-up variables, then one SET per follow-up variable; the first refusal ends the write.
enum class AclRuleEditStyle { OneSet, Sequence };

// The description of an ACL rule dialog. See framework/README.md, "ACL profile and rule dialogs".
struct AclRuleSpec {
    FormSpec Form;
    const MibArray* Array = nullptr;
    // The fields; every governed field names its box. The port list is added by the controller: a Ports
    // field whose selector fills PortPanel below the editor. A table of one port per rule (no PortPanel)
    // has the port as a field of its own.
    std::vector<Field> Fields;
    int ProfileVar = 0;
    int AccessVar = 1;
    int StatusVar = -1;
    // The status row is hidden unless ShowsStatus: the buttons write the status, not the user.
    bool ShowsStatus = false;
    int PortsVar = -1;
    int VlanBasedVar = -1;
    // The "Permit" group: the action (the variable "Permit option must be checked." refers to) and the
    // changes to a permitted packet. The controller tags the group's controls (PermitGroupRules) and
    // gives its switches "disabled" and its action "deny" in an emptied editor, unless Defaults says
    // otherwise.
    PermitGroupVars Permit;
    // The columns of the port selector's grid, and the panel it is embedded in. Without a panel there is
    // no selector: PortsVar is then one port number, a governed field from 1 to MaxPort, and the port and
    // the VLAN-based ID exclude each other (a rule names one egress port or one VLAN).
    int PortColumns = 12;
    const char* PortPanel = "StackingPortPanel";
    int MaxPort = 0;
    const char* List = "ListView1";
    const char* Counter = "StaticText1";
    const char* RefreshButton = "GetButton";
    const char* EditButton = "EditButton";
    const char* AddButton = "AddButton";
    const char* DeleteButton = "DeleteButton";
    const char* CheckAllButton = "AddCheckButton";
    const char* ClearChecksButton = "CleanCheButton";
    // Without a name the dialog has no Stop button.
    const char* StopButton = "StopButton";
    const char* CloseButton = "CloseButton";
    // What every action answers until the table's read (or a write) has ended; without a text the
    // dialog has no gate and every action acts at once (a write waits for the read under way).
    const char* NotComplete = "Get data not complete!";
    // The refusal of a rule whose profile and access IDs a listed rule has.
    const char* DuplicateMessage = nullptr;
    // The refusal of a rule whose "Permit" box is not ticked.
    const char* PermitMessage = nullptr;
    // Boxes that "Check All" ticks and "Clear Checks" unticks besides the governing ones, in order.
    std::vector<const char*> AlsoChecked;
    AclRuleEditStyle EditStyle = AclRuleEditStyle::OneSet;
    std::vector<AclFollowUpSet> FollowUps;
    // Asked before an Edit turns into a Delete (the row status box ticked and destroy shown); without a
    // text it turns into one without asking. An Edit never turns into an Add.
    const char* ConfirmDelete = nullptr;
    // Asked before Delete writes (and before an Edit turns into a Delete, unless ConfirmDelete is
    // given); without a text Delete writes at once.
    const char* DeleteQuestion = nullptr;
    // Every read and write holds the dialog until the switch has answered.
    bool Blocking = false;
    // The SNMP values the combo boxes of an emptied editor show, by variable.
    std::map<int, int32_t> Defaults;
    // Variables shown read-only (the rule's owner).
    std::vector<int> ReadOnlyVars;
};

// The rule model of the ACL dialogs, on the kit: an asynchronous (or blocking) request over the rule table, a
// governing check box per field (a field is written only while its box is ticked and enabled), the
// embedded port selector or the VLAN-based VID in its place, and the data-complete gate.
// - Add: the gate, the dialog's checks (Validation), the duplicate test of (profile ID, access ID), the
//   "Permit" box; then one SET creating the rule with createAndGo.
// - Edit: the gate, the checks; with the row status box ticked and destroy shown it deletes the rule
//   (asking first where the description says so); otherwise the EditStyle's SETs, in which a status
//   that would create or remove a row is written only with its box ticked.
// - Delete: the gate; one SET of the row status destroy.
// - Every write leaves out the unticked fields and either the port list (VLAN-based VID ticked) or the
//   VLAN-based ID; the input rules of what it sends are applied first; the table is read again once the
//   last SET was answered, and the gate opens when that read ends.
// - The VLAN-based VID box: ticked, every port box is ticked and the selector disabled; unticked, the
//   port boxes are unticked and the selector enabled. A selected row ticks it when its VLAN-based ID is
//   a number from 1 to 4094 (anything else counts as not VLAN-based) and keeps the row's ports.
// - Without a selector, the port box and the VLAN-based VID box exclude each other: the one ticked
//   enables its edit and disables the other box and edit (the other edit emptied). A selected row ticks
//   the VLAN-based box as above, else the port box when its port is a number from 1 to MaxPort; a text
//   that is no such number counts as not set.
class TAclRuleDialog : public TBasicForm {
    Q_OBJECT
public:
    TAclRuleDialog(QWidget* owner, const AclRuleSpec& spec);

    FeatureRequest* RuleRequest = nullptr;
    QCheckBox* VlanBasedBox = nullptr;
    // The box of the one port of a rule, in a dialog without a port selector.
    QCheckBox* PortBox = nullptr;

    // The dialog's checks in their order, run by Add and Edit.
    std::vector<ValidationRule> Validation;
    // The dialog's field-group rules, and the sources applied (in order) after the editor was emptied
    // and after a row was selected.
    void SetFieldRules(std::vector<FieldGroupRule> rules, std::vector<QWidget*> sources);
    // The dialog's own step after the field-group rules were applied (a rule that depends on more than
    // one control's state).
    std::function<void()> AfterFieldRules;

    void AddClick();
    void EditClick();
    void DeleteClick();
    void CheckAllClick();
    void ClearChecksClick();
    // Back to Add mode with an emptied editor showing the defaults.
    void ResetEditor();

    // The variables a write leaves out by the boxes: the unticked (or disabled) fields, and the port list
    // or the VLAN-based ID.
    std::vector<int> UncheckedWithAlternative() const;
    // The plan of Edit for the selected rule.
    WritePlan EditPlan() const;
    // Whether a VLAN-based ID text names a VLAN (a whole number from 1 to 4094).
    static bool IsVlanBasedId(const QString& text);
    // Whether a text is a whole number from low to high.
    static bool IsNumberWithin(const QString& text, int low, int high);

private:
    bool StatusBoxTicked() const;
    bool RefuseDuplicate();
    bool RefuseUnpermitted();
    void AfterModeChange(bool editMode);
    void VlanBasedToggled(bool ticked);
    void PortToggled(bool ticked);
    void ShowRowAlternative();
    void ApplyRules();
    void FinishWrite(WriteOutcome outcome);
    void WriteDelete();

    AclRuleSpec spec_;
    FieldGroupRules* fieldRules_ = nullptr;
    std::vector<QWidget*> ruleSources_;
    bool built_ = false;
};
