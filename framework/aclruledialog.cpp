#include "framework/aclruledialog.h"

#include "framework/featurerequest.h"
#include "framework/roweditor.h"
#include "framework/rowstatus.h"
#include "framework/stackingportuitform.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QSignalBlocker>

namespace {

constexpr int kActive = 1;
constexpr int kCreateAndWait = 5;

bool Contains(const std::vector<int>& vars, int var) {
    return std::find(vars.begin(), vars.end(), var) != vars.end();
}

} // namespace

TAclRuleDialog::TAclRuleDialog(QWidget* owner, const AclRuleSpec& spec)
    : TBasicForm(owner, spec.Form), spec_(spec) {
    std::vector<Field> fields = spec.Fields;
    if (spec.PortPanel != nullptr && spec.PortsVar >= 0) {
        // The port list is a field like any other: emptied, filled and written with the editor.
        fields.push_back({.Caption = "Ports",
                          .Name = "PortSelector",
                          .Var = spec.PortsVar,
                          .Kind = FieldKind::Ports,
                          .Panel = spec.PortPanel,
                          .PanelColumns = spec.PortColumns});
    }
    std::vector<Button> buttons{
        ::RefreshButton(spec.RefreshButton),
        {.Name = spec.EditButton,
         .Caption = "Edit",
         .Run = [this] { EditClick(); },
         .Mode = ButtonMode::RowMode},
        {.Name = spec.AddButton,
         .Caption = "Add",
         .Run = [this] { AddClick(); },
         .Mode = ButtonMode::AddMode},
        {.Name = spec.DeleteButton,
         .Caption = "Delete",
         .Run = [this] { DeleteClick(); },
         .Mode = ButtonMode::RowMode},
        {.Name = spec.CheckAllButton, .Caption = "Check All", .Run = [this] { CheckAllClick(); }},
        {.Name = spec.ClearChecksButton, .Caption = "Clear Checks", .Run = [this] { ClearChecksClick(); }}};
    if (spec.StopButton != nullptr) {
        buttons.push_back(::StopButton(spec.StopButton));
    }
    buttons.push_back(::CloseButton(spec.CloseButton));
    RuleRequest =
        AddRequest({.Array = spec.Array,
                    .Kind = MVT_UMV,
                    .Blocking = spec.Blocking,
                    .Fields = std::move(fields),
                    .List = spec.List,
                    .Counter = spec.Counter,
                    .Gate = {.Refusal = spec.NotComplete, .RefusesRefresh = true},
                    .Rows = {.Status = spec.StatusVar,
                             .ClearShowsCreate = true,
                             .AfterModeChange = [this](bool editMode) { AfterModeChange(editMode); }},
                    .Buttons = std::move(buttons)});
    BindFields(RuleRequest);
    KeptVarIndex = spec.StatusVar;
    TagPermitGroup(*this, spec.Permit);
    for (const auto& [var, value] : PermitGroupDefaults(spec.Permit)) {
        spec_.Defaults.emplace(var, value);
    }
    if (!spec.ShowsStatus) {
        HideField(spec.StatusVar);
    }
    auto boxOf = [this](int var) {
        return var >= 0 ? qobject_cast<QCheckBox*>(GoverningBoxes[static_cast<std::size_t>(var)]) : nullptr;
    };
    VlanBasedBox = boxOf(spec.VlanBasedVar);
    if (PortSelector == nullptr) {
        PortBox = boxOf(spec.PortsVar);
    }
    if (VlanBasedBox != nullptr) {
        connect(VlanBasedBox, &QCheckBox::toggled, this, [this](bool ticked) { VlanBasedToggled(ticked); });
    }
    if (PortBox != nullptr) {
        connect(PortBox, &QCheckBox::toggled, this, [this](bool ticked) { PortToggled(ticked); });
    }
    built_ = true;
    ResetEditor();
}

void TAclRuleDialog::SetFieldRules(std::vector<FieldGroupRule> rules, std::vector<QWidget*> sources) {
    fieldRules_ = new FieldGroupRules(this, std::move(rules));
    ruleSources_ = std::move(sources);
    ResetEditor();
}

bool TAclRuleDialog::IsNumberWithin(const QString& text, int low, int high) {
    bool number = false;
    const int value = text.trimmed().toInt(&number);
    return number && value >= low && value <= high;
}

bool TAclRuleDialog::IsVlanBasedId(const QString& text) {
    return IsNumberWithin(text, 1, 4094);
}

std::vector<int> TAclRuleDialog::UncheckedWithAlternative() const {
    std::vector<int> leftOut = UncheckedVars();
    const bool vlanBased =
        VlanBasedBox != nullptr && VlanBasedBox->isChecked() && VlanBasedBox->isEnabledTo(this);
    const int alternative = vlanBased ? spec_.PortsVar : spec_.VlanBasedVar;
    if (alternative >= 0 && !Contains(leftOut, alternative)) {
        leftOut.push_back(alternative);
    }
    return leftOut;
}

bool TAclRuleDialog::StatusBoxTicked() const {
    const auto* box =
        spec_.StatusVar >= 0
            ? qobject_cast<const QAbstractButton*>(GoverningBoxes[static_cast<std::size_t>(spec_.StatusVar)])
            : nullptr;
    return box != nullptr && box->isChecked();
}

WritePlan TAclRuleDialog::EditPlan() const {
    std::vector<int> first = UncheckedWithAlternative();
    // A status that creates or removes a row is written only with its box ticked: an Edit never turns
    // into an Add or a Delete unasked.
    const RowStatusValues values = RuleRequest->Rows().Values;
    if (spec_.StatusVar >= 0 && !StatusBoxTicked() &&
        (StatusShows(*RuleRequest, values.Create) || StatusShows(*RuleRequest, kCreateAndWait) ||
         StatusShows(*RuleRequest, values.Destroy))) {
        first.push_back(spec_.StatusVar);
    }
    if (spec_.EditStyle == AclRuleEditStyle::OneSet) {
        return {.Steps = {{.LeaveOut = first}}, .ReRead = ReReadAfterWrite::Always};
    }
    // An active row keeps its status: only another status is written back.
    if (spec_.StatusVar >= 0 && StatusShows(*RuleRequest, kActive) && !Contains(first, spec_.StatusVar)) {
        first.push_back(spec_.StatusVar);
    }
    for (const AclFollowUpSet& followUp : spec_.FollowUps) {
        first.push_back(followUp.Var);
    }
    WritePlan plan{.Steps = {{.LeaveOut = first}}, .ReRead = ReReadAfterWrite::Always};
    const std::vector<int> unchecked = UncheckedWithAlternative();
    for (const AclFollowUpSet& followUp : spec_.FollowUps) {
        if (!followUp.Always &&
            (Contains(unchecked, followUp.Var) || RuleRequest->ControlText(followUp.Var).isEmpty())) {
            continue;
        }
        WriteStep alone;
        for (int var = IndexCount; var < VarCount; ++var) {
            if (var != followUp.Var) {
                alone.LeaveOut.push_back(var);
            }
        }
        plan.Steps.push_back(std::move(alone));
    }
    return plan;
}

bool TAclRuleDialog::RefuseDuplicate() {
    const QString profile = RuleRequest->ControlText(spec_.ProfileVar);
    const QString access = RuleRequest->ControlText(spec_.AccessVar);
    const ReportListView* list = RuleRequest->ListView;
    for (int row = 0; list != nullptr && row < list->ItemCount(); ++row) {
        if (list->ItemText(row, spec_.ProfileVar) == profile &&
            list->ItemText(row, spec_.AccessVar) == access) {
            ShowInformation(QString::fromLatin1(spec_.DuplicateMessage), this);
            if (QWidget* edit = RuleRequest->Control(spec_.ProfileVar);
                edit != nullptr && edit->isEnabled()) {
                edit->setFocus();
            }
            return false;
        }
    }
    return true;
}

bool TAclRuleDialog::RefuseUnpermitted() {
    const auto* box =
        qobject_cast<const QAbstractButton*>(GoverningBoxes[static_cast<std::size_t>(spec_.Permit.Permit)]);
    if (box == nullptr || box->isChecked()) {
        return true;
    }
    ShowInformation(QString::fromLatin1(spec_.PermitMessage), this);
    if (QWidget* combo = RuleRequest->Control(spec_.Permit.Permit); combo != nullptr && combo->isEnabled()) {
        combo->setFocus();
    }
    return false;
}

void TAclRuleDialog::AddClick() {
    if (!RuleRequest->MayAct(this) || !PassValidation(Validation, this) || !RefuseDuplicate() ||
        !RefuseUnpermitted()) {
        return;
    }
    FinishWrite(RuleRequest->Write({.Steps = {CreateRowStep(*RuleRequest, UncheckedWithAlternative())},
                                    .ReRead = ReReadAfterWrite::Always}));
}

void TAclRuleDialog::EditClick() {
    if (!RuleRequest->MayAct(this) || !PassValidation(Validation, this)) {
        return;
    }
    if (StatusBoxTicked() && StatusShows(*RuleRequest, RuleRequest->Rows().Values.Destroy)) {
        const char* question = spec_.ConfirmDelete != nullptr ? spec_.ConfirmDelete : spec_.DeleteQuestion;
        if (question == nullptr || AskOkCancel(QString::fromLatin1(question), this) == PromptResult::Ok) {
            WriteDelete();
        }
        return;
    }
    FinishWrite(RuleRequest->Write(EditPlan()));
}

void TAclRuleDialog::DeleteClick() {
    if (!RuleRequest->MayAct(this) || RuleRequest->ListView == nullptr ||
        RuleRequest->ListView->SelectedRow() < 0) {
        return;
    }
    if (spec_.DeleteQuestion != nullptr &&
        AskOkCancel(QString::fromLatin1(spec_.DeleteQuestion), this) != PromptResult::Ok) {
        return;
    }
    WriteDelete();
}

void TAclRuleDialog::WriteDelete() {
    if (RuleRequest->ListView == nullptr || RuleRequest->ListView->SelectedRow() < 0) {
        return;
    }
    FinishWrite(
        RuleRequest->Write({.Steps = {DeleteRowStep(*RuleRequest)}, .ReRead = ReReadAfterWrite::Always}));
}

void TAclRuleDialog::FinishWrite(WriteOutcome outcome) {
    // A refusal before anything was sent leaves what the user typed, to be mended.
    if (outcome != WriteOutcome::NotReady && outcome != WriteOutcome::RuleBroken) {
        ResetEditor();
    }
}

void TAclRuleDialog::CheckAllClick() {
    CheckAllEnabled(GoverningBoxes);
    for (const char* name : spec_.AlsoChecked) {
        Find<QAbstractButton>(name)->setChecked(true);
    }
}

void TAclRuleDialog::ClearChecksClick() {
    UncheckAll(GoverningBoxes);
    for (const char* name : spec_.AlsoChecked) {
        Find<QAbstractButton>(name)->setChecked(false);
    }
}

void TAclRuleDialog::ResetEditor() {
    if (RuleRequest->ListView != nullptr && RuleRequest->ListView->SelectedRow() >= 0) {
        RuleRequest->ListView->SelectRow(-1); // the editor follows back to Add mode
    }
    if (RuleRequest->Editor() != nullptr) {
        RuleRequest->Editor()->EnterAddMode(true);
    }
}

void TAclRuleDialog::ApplyRules() {
    if (fieldRules_ == nullptr) {
        return;
    }
    for (QWidget* source : ruleSources_) {
        fieldRules_->Apply(source);
    }
    if (AfterFieldRules) {
        AfterFieldRules();
    }
}

void TAclRuleDialog::AfterModeChange(bool editMode) {
    if (!built_) {
        return;
    }
    for (int var : spec_.ReadOnlyVars) {
        MakeReadOnly(RuleRequest->Control(var));
    }
    if (!editMode) {
        for (const auto& [var, value] : spec_.Defaults) {
            RuleRequest->SelectOption(var, value);
        }
        ClearChecksClick();
        if (VlanBasedBox != nullptr) {
            VlanBasedToggled(false);
        }
        if (PortBox != nullptr) {
            PortToggled(false);
        }
        ApplyRules();
        return;
    }
    ApplyRules();
    if (VlanBasedBox == nullptr) {
        return;
    }
    if (PortSelector == nullptr) {
        ShowRowAlternative();
        return;
    }
    const int row = RuleRequest->ListView->SelectedRow();
    const bool vlanBased = IsVlanBasedId(RuleRequest->ListView->ItemText(row, spec_.VlanBasedVar));
    {
        const QSignalBlocker quiet(VlanBasedBox);
        VlanBasedBox->setChecked(vlanBased);
    }
    // The row's own ports stay shown; a VLAN-based rule stands for every port.
    QWidget* edit = RuleRequest->Control(spec_.VlanBasedVar);
    if (vlanBased) {
        PortSelector->CheckAll();
        PortSelector->setEnabled(false);
        EnableControl(edit);
    } else {
        PortSelector->setEnabled(true);
        DisableControl(edit);
    }
}

void TAclRuleDialog::ShowRowAlternative() {
    const int row = RuleRequest->ListView->SelectedRow();
    const bool vlanBased = IsVlanBasedId(RuleRequest->ListView->ItemText(row, spec_.VlanBasedVar));
    const bool port = !vlanBased && PortBox != nullptr &&
                      IsNumberWithin(RuleRequest->ListView->ItemText(row, spec_.PortsVar), 1, spec_.MaxPort);
    {
        const QSignalBlocker quietVlan(VlanBasedBox);
        VlanBasedBox->setChecked(vlanBased);
    }
    if (PortBox != nullptr) {
        const QSignalBlocker quietPort(PortBox);
        PortBox->setChecked(port);
    }
    // The box not ticked first, so that the ticked one has the last word.
    if (vlanBased) {
        PortToggled(false);
        VlanBasedToggled(true);
    } else {
        VlanBasedToggled(false);
        PortToggled(port);
    }
}

void TAclRuleDialog::PortToggled(bool ticked) {
    QWidget* edit = RuleRequest->Control(spec_.PortsVar);
    QWidget* vlanEdit = RuleRequest->Control(spec_.VlanBasedVar);
    if (ticked) {
        EnableControl(edit);
        if (VlanBasedBox != nullptr) {
            VlanBasedBox->setEnabled(false);
        }
        DisableControl(vlanEdit);
    } else {
        if (edit != nullptr) {
            edit->setEnabled(false); // what was typed stays for the next tick
        }
        if (VlanBasedBox != nullptr) {
            VlanBasedBox->setEnabled(true);
        }
    }
}

void TAclRuleDialog::VlanBasedToggled(bool ticked) {
    QWidget* edit = RuleRequest->Control(spec_.VlanBasedVar);
    if (PortSelector == nullptr) {
        if (ticked) {
            EnableControl(edit);
            if (PortBox != nullptr) {
                PortBox->setEnabled(false);
                DisableControl(RuleRequest->Control(spec_.PortsVar));
            }
        } else {
            DisableControl(edit);
            if (PortBox != nullptr) {
                PortBox->setEnabled(true);
            }
        }
        return;
    }
    if (ticked) {
        PortSelector->CheckAll();
        PortSelector->setEnabled(false);
        EnableControl(edit);
    } else {
        DisableControl(edit);
        PortSelector->UncheckAll();
        PortSelector->setEnabled(true);
    }
}

#include "moc_aclruledialog.cpp"
