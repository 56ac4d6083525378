#include "framework/aclprofiledialog.h"

#include "framework/featurerequest.h"
#include "framework/roweditor.h"
#include "framework/rowstatus.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"

#include <algorithm>

#include <QComboBox>

namespace {

bool ShowsNoneOrOther(const QWidget* control) {
    const auto* combo = qobject_cast<const QComboBox*>(control);
    return combo != nullptr &&
           (combo->currentText() == QLatin1String("none") || combo->currentText() == QLatin1String("other"));
}

} // namespace

// GCC 12 at -O2 and above reports the std::function members of the temporary RequestSpec below as
// maybe used uninitialised where it is destroyed: a known false alarm of that release for aggregates
// built from designated initialisers (every member is initialised, the empty ones by their default).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
TAclProfileDialog::TAclProfileDialog(QWidget* owner, const AclProfileSpec& spec)
    : TBasicForm(owner, spec.Form), spec_(spec) {
    std::vector<Field> fields = spec.Fields;
    for (Field& field : fields) {
        if (field.Var == spec.NameVar) {
            field.Locked = true;
        }
    }
    ProfileRequest =
        AddRequest({.Array = spec.Array,
                    .Kind = MVT_UMV,
                    .Blocking = true,
                    .Fields = std::move(fields),
                    .List = spec.List,
                    .Counter = spec.Counter,
                    .Gate = {.Refusal = spec.BusyRefusal, .RefusesRefresh = true},
                    .Rows = {.Status = spec.StatusVar,
                             .ClearShowsCreate = true,
                             .AfterModeChange = [this](bool editMode) { AfterModeChange(editMode); }},
                    .Buttons = {::RefreshButton(spec.RefreshButton),
                                {.Name = spec.AddButton,
                                 .Caption = "Add",
                                 .Run = [this] { AddClick(); },
                                 .Mode = ButtonMode::AddMode},
                                {.Name = spec.DeleteButton,
                                 .Caption = "Delete",
                                 .Run = [this] { DeleteClick(); },
                                 .Mode = ButtonMode::RowMode},
                                ::CloseButton(spec.CloseButton)}});
    BindFields(ProfileRequest);
    KeptVarIndex = spec.StatusVar;
    if (!spec.ShowsStatus) {
        HideField(spec.StatusVar);
    }
    ResetEditor();
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void TAclProfileDialog::SetFieldRules(std::vector<FieldGroupRule> rules, std::vector<QWidget*> sources) {
    fieldRules_ = new FieldGroupRules(this, std::move(rules));
    ruleSources_ = std::move(sources);
    ResetEditor();
}

ValidationRule TAclProfileDialog::BusyRule() const {
    return {.Fails = [this] { return !ProfileRequest->DataComplete(); }, .Message = spec_.BusyRefusal};
}

bool TAclProfileDialog::Listed(int var, const QString& text) const {
    const ReportListView* list = ProfileRequest->ListView;
    for (int row = 0; list != nullptr && row < list->ItemCount(); ++row) {
        if (list->ItemText(row, var) == text) {
            return true;
        }
    }
    return false;
}

bool TAclProfileDialog::RefuseDuplicates() {
    const std::pair<int, const char*> tests[] = {{spec_.IdVar, spec_.DuplicateIdMessage},
                                                 {spec_.NameVar, spec_.DuplicateNameMessage}};
    for (const auto& [var, message] : tests) {
        if (var < 0 || message == nullptr || !Listed(var, ProfileRequest->ControlText(var))) {
            continue;
        }
        ShowInformation(QString::fromLatin1(message), this);
        QWidget* control = ProfileRequest->Control(var);
        if (control != nullptr && control->isEnabled()) {
            control->setFocus();
        }
        return false;
    }
    return true;
}

std::vector<int> TAclProfileDialog::LeftOutOfCreate() const {
    // A field whose governing box is not ticked (or is disabled) takes no part in the new row.
    std::vector<int> leftOut = UncheckedVars();
    for (int var = IndexCount; var < VarCount; ++var) {
        if (var == spec_.StatusVar || std::find(leftOut.begin(), leftOut.end(), var) != leftOut.end()) {
            continue;
        }
        const QWidget* control = GovernedControls[static_cast<std::size_t>(var)];
        if (control == nullptr) {
            continue;
        }
        const bool empty = std::find(spec_.LeaveOutWhenEmpty.begin(), spec_.LeaveOutWhenEmpty.end(), var) !=
                               spec_.LeaveOutWhenEmpty.end() &&
                           ProfileRequest->ControlText(var).isEmpty();
        if (!control->isEnabled() || empty || (spec_.LeaveOutNoneOrOther && ShowsNoneOrOther(control))) {
            leftOut.push_back(var);
        }
    }
    return leftOut;
}

void TAclProfileDialog::AddClick() {
    if (!spec_.CheckFieldsFirst && !RefuseDuplicates()) {
        return;
    }
    if (!PassValidation(Validation, this)) {
        return;
    }
    if (spec_.CheckFieldsFirst && !RefuseDuplicates()) {
        return;
    }
    const WriteOutcome outcome = ProfileRequest->Write(
        {.Steps = {CreateRowStep(*ProfileRequest, LeftOutOfCreate())}, .ReRead = ReReadAfterWrite::Always});
    // A refusal before anything was sent leaves what the user typed, to be mended.
    if (!KeepsWhatWasTyped(outcome)) {
        ResetEditor();
    }
}

void TAclProfileDialog::DeleteClick() {
    if (ProfileRequest->ListView == nullptr || ProfileRequest->ListView->SelectedRow() < 0) {
        return;
    }
    if (ProfileRequest->Write({.Steps = {DeleteRowStep(*ProfileRequest)},
                               .ReRead = ReReadAfterWrite::Always}) != WriteOutcome::NotReady) {
        ResetEditor();
    }
}

void TAclProfileDialog::ResetEditor() {
    if (ProfileRequest->ListView != nullptr && ProfileRequest->ListView->SelectedRow() >= 0) {
        ProfileRequest->ListView->SelectRow(-1); // the editor follows back to Add mode
    }
    if (ProfileRequest->Editor() != nullptr) {
        ProfileRequest->Editor()->EnterAddMode(true);
    }
}

void TAclProfileDialog::AfterModeChange(bool editMode) {
    if (spec_.Fields.empty() || ProfileRequest == nullptr) {
        return; // still being built
    }
    if (!editMode) {
        for (const auto& [var, value] : spec_.Defaults) {
            ProfileRequest->SelectOption(var, value);
        }
    }
    for (int var : spec_.ReadOnlyVars) {
        MakeReadOnly(ProfileRequest->Control(var));
    }
    if (fieldRules_ != nullptr) {
        for (QWidget* source : ruleSources_) {
            fieldRules_->Apply(source);
        }
    }
    if (AfterFieldRules) {
        AfterFieldRules();
    }
}

#include "moc_aclprofiledialog.cpp"
