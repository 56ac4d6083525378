#pragma once

#include "framework/basicform.h"
#include "framework/fieldgrouprules.h"
#include "framework/validationlist.h"
#include "framework/writesequence.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class FieldGroupRules;
class QPushButton;

// The description of an ACL profile dialog: a table of profiles (masks) that are created whole and
// deleted whole. See framework/README.md, "ACL profile and rule dialogs".
struct AclProfileSpec {
    FormSpec Form;
    const MibArray* Array = nullptr;
    // The fields, bound directly or with a governing box; the profile ID and name are locked while a
    // row is selected.
    std::vector<Field> Fields;
    int IdVar = 0;
    int NameVar = -1;
    int StatusVar = -1;
    // The status row is hidden unless ShowsStatus: the buttons write the status, not the user.
    bool ShowsStatus = false;
    const char* List = "ListView1";
    const char* Counter = "txtEntries";
    const char* RefreshButton = "BT_Get";
    const char* AddButton = "AddBtn";
    const char* DeleteButton = "BT_Delete";
    const char* CloseButton = "CloseButton";
    // What Refresh, Add and Delete answer while a read or write of the table is under way.
    const char* BusyRefusal = "Get data not complete";
    // The refusals of a profile ID or name that a listed row already has (exact comparison).
    const char* DuplicateIdMessage = nullptr;
    const char* DuplicateNameMessage = nullptr;
    // The field checks run before the duplicate tests (else after them).
    bool CheckFieldsFirst = false;
    // A combo box that shows "none" or "other" leaves its variable out of the new row.
    bool LeaveOutNoneOrOther = false;
    // Variables left out of the new row while their control is empty.
    std::vector<int> LeaveOutWhenEmpty;
    // Variables shown read-only (the owner, the unused rule entries).
    std::vector<int> ReadOnlyVars;
    // The SNMP values the combo boxes of an emptied editor show, by variable.
    std::map<int, int32_t> Defaults;
};

// The profile model of the ACL dialogs, on the kit: one blocking request over the profile table, a
// list with the editor below it, Refresh, Add, Delete and Close.
// - Add: the duplicate tests and the dialog's field checks (Validation), in the order the description
//   gives; then one SET that creates the row with createAndGo, leaving out every variable whose
//   governing box is not ticked or whose control is disabled (and, where the description says so,
//   every combo showing "none" or "other" and every empty variable of LeaveOutWhenEmpty); read-only
//   columns are never written. The input rules of the edits that the SET carries are applied first.
//   The table is read again however the SET ends.
// - Delete: one SET of the row status destroy for the selected row, then the table read again.
// - Refresh, Add and Delete answer BusyRefusal while a read or write of the table is under way, so that
//   no second request starts inside a blocking one.
// - Every failure before sending is shown in the status panel; after every write and read the editor is
//   back in Add mode with the defaults, and the field-group rules applied.
class TAclProfileDialog : public TBasicForm {
    Q_OBJECT
public:
    TAclProfileDialog(QWidget* owner, const AclProfileSpec& spec);

    FeatureRequest* ProfileRequest = nullptr;

    // The dialog's checks in their order, run by Add.
    std::vector<ValidationRule> Validation;
    // The dialog's field-group rules, and the sources applied (in order) after the editor was emptied
    // and after a row was selected.
    void SetFieldRules(std::vector<FieldGroupRule> rules, std::vector<QWidget*> sources);
    // The dialog's own step after the field-group rules were applied (a rule that depends on more than
    // one control's state).
    std::function<void()> AfterFieldRules;
    // A check that fails while the table is being read or written, with the busy refusal.
    ValidationRule BusyRule() const;

    void AddClick();
    void DeleteClick();
    // Back to Add mode with an emptied editor showing the defaults.
    void ResetEditor();
    // The variables Add leaves out of the new row: those whose box is not ticked, then those of
    // disabled controls and the description's.
    std::vector<int> LeftOutOfCreate() const;
    // Whether a listed row shows that text in the column of the variable.
    bool Listed(int var, const QString& text) const;

private:
    bool RefuseDuplicates();
    void AfterModeChange(bool editMode);

    AclProfileSpec spec_;
    FieldGroupRules* fieldRules_ = nullptr;
    std::vector<QWidget*> ruleSources_;
};
