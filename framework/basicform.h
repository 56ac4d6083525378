#pragma once

#include "framework/featureform.h"
#include "snmp/skipflagsguard.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FeatureRequest;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class TStackingPortUitForm;
class VkSNMPRequest2Edits;

// The base form of the rule and profile dialogs, which show one table row at a time in edits and combo
// boxes, most of them with a check box that says whether the field takes part in the rule.
//
// The dialog describes its fields (framework/featurespec.h; a governed field names its box) and
// BindFields pairs each variable of the request with its governing check box (or radio button) and its
// control in two parallel lists, in variable order, so that list position and variable index always
// agree. Variables whose box is not ticked and enabled are left out of the next SET (a write step's
// LeaveOutUnchecked, or UncheckedVarsSkipped around a SET of the dialog's own), by the request's one
// rule (FeatureRequest::UncheckedVars). The port selector is a field too (FieldKind::Ports with a
// Panel): the kit empties, fills and writes it with the other fields; PortSelector names it. The form
// also holds the control operations with their fixed colours.
class TBasicForm : public TFeatureForm {
    Q_OBJECT
public:
    TBasicForm(QWidget* owner, const FormSpec& spec);
    ~TBasicForm() override;

    // Entry i governs variable i (a check box, a radio button or null); entry i of GovernedControls is the
    // control bound to variable i (or null).
    std::vector<QWidget*> GoverningBoxes;
    std::vector<QWidget*> GovernedControls;
    int32_t VarCount = 0;
    int32_t IndexCount = 0;
    // The one variable that the skip marking never touches (the row status, for example).
    int32_t KeptVarIndex = 0;
    // The bit positions 0 to 63 that bind the selector's 64 port boxes.
    std::string PortIndexList;
    // The selector of the dialog's Ports field (BindFields finds it), or one CreatePortSelector made.
    TStackingPortUitForm* PortSelector = nullptr;
    FeatureRequest* Request = nullptr;

    // Control operations; each acts on the controls given (null entries and controls of other classes
    // are left alone).
    // Edit: disabled, menu colour, emptied. Combo box: disabled, menu colour. Check box or radio button:
    // unticked, then disabled.
    static void DisableControl(QWidget* control);
    static void DisableControls(const std::vector<QWidget*>& controls);
    // Edit and combo box: enabled, window colour. Check box and radio button: enabled, tick unchanged.
    static void EnableControl(QWidget* control);
    static void EnableControls(const std::vector<QWidget*>& controls);
    // Edit: read-only; combo box: disabled; both without tab stop, in the button-face colour.
    static void MakeReadOnly(QWidget* control);
    static void MakeReadOnlyControls(const std::vector<QWidget*>& controls);
    // The reverse of MakeReadOnly: edit writable, combo box enabled, both with their tab stop again, in
    // the window colour.
    static void UnsetReadOnly(QWidget* control);
    static void UnsetReadOnlyControls(const std::vector<QWidget*>& controls);
    // Every combo box to item 0, every edit emptied.
    static void ResetControls(const std::vector<QWidget*>& controls);
    // Every check box unticked; every enabled check box ticked.
    static void UncheckAll(const std::vector<QWidget*>& controls);
    static void CheckAllEnabled(const std::vector<QWidget*>& controls);
    // For every governing box: the box, and its paired control, when its Tag equals the tag.
    void DisableControlsByTag(int tag);
    void EnableControlsByTag(int tag);

    // Pairs every variable of the request with the governing box and the control of its field (null
    // where the description gives none, and for the port list), sets Request and VarCount, takes
    // IndexCount from the request, and PortSelector from its Ports field.
    void BindFields(FeatureRequest* request);

    // Hides the editor row of variable var (its control with its caption or governing box): a field the
    // dialog binds without showing it, such as a row status that only the dialog sets.
    void HideField(int var);

    // The variables, from IndexCount up to VarCount - 1, other than KeptVarIndex, whose governing box is
    // not both ticked and enabled (the request's rule).
    std::vector<int> UncheckedVars() const;
    // Creates the selector in the panel, filling it, with one unit page "Unit1" of 64 boxes in `columns`
    // columns showing the model's ports. "Memory alloc problem!" and the form closes when it cannot be
    // made.
    void CreatePortSelector(QWidget* panel, int columns);
    // At least one of the selector's first-unit boxes ticked; else "You must choose at least 1 port!".
    bool CheckPortSelected();

private:
    void SwitchByTag(int tag, bool enable);
};

// Leaves the form's unchecked variables (UncheckedVars) out of the request's SETs while it lives, and
// gives every variable back exactly the skip mark it had before, however the scope is left.
class UncheckedVarsSkipped {
public:
    UncheckedVarsSkipped(const TBasicForm& form, VkSNMPRequest2Edits& request);

private:
    SkipFlagsGuard skips_;
};
