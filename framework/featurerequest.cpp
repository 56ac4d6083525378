#include "framework/featurerequest.h"

#include "framework/basicform.h"
#include "framework/portlistcodec.h"
#include "framework/roweditor.h"
#include "framework/scopeexit.h"
#include "framework/stackingportuitform.h"
#include "framework/unitportgrid.h"
#include "framework/untickedchanges.h"
#include "framework/widgetflags.h"
#include "platform/blockingwait.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/vknumbertext.h"
#include "snmp/vkoctetform.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vkoutcometext.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

bool IsPlaceholder(std::string_view text) {
    return text == "(NOTDONE)" || text == "(NULL)";
}

// The octets of a port-list value text; empty for a value that holds none.
std::string PortOctets(const VkSNMPVar& var) {
    if (var.value.empty() || IsPlaceholder(var.value)) {
        return std::string();
    }
    try {
        return ValueTextToOctets(var.value, var.syntax);
    } catch (const std::exception&) {
        return std::string();
    }
}

// A control of a field that the user can change now: enabled and shown by their own settings (a field on a
// page the user has left counts too), an edit not read-only.
bool TakesInput(const QWidget* control) {
    const auto* edit = qobject_cast<const QLineEdit*>(control);
    return control != nullptr && control->isEnabledTo(control->window()) && ShownFlag(control) &&
           !(edit != nullptr && edit->isReadOnly());
}

bool Among(const std::vector<int>& vars, int var) {
    return std::find(vars.begin(), vars.end(), var) != vars.end();
}

// An edit the user can type into at the moment.
bool IsOpenForInput(const QLineEdit* edit) {
    return edit != nullptr && !edit->isReadOnly() && edit->isEnabledTo(edit->window()) &&
           (edit->isWindow() || edit->isVisibleTo(edit->window()));
}

} // namespace

FeatureRequest::FeatureRequest(QWidget* owner, const MibVarDef* defs, uint8_t kind, int32_t indexCount)
    : VkSNMPRequest2Edits(owner), userChanges_(std::make_unique<UserChanges>()) {
    if (defs != nullptr) {
        VarList = VkSNMPVarList(defs, kind, indexCount);
    }
    // The kit's own end of every asynchronous read: never replaced by a dialog.
    OnEndGet = [this](VkSNMPRequest2Controls*, VkSNMPError* error) { EndRead(*error); };
    // A write that may have been applied is read again by the write sequence, under the dialog's gate.
    ReReadWhenUnknown = 0;
    // The input rules name an edit by its field, also one bound through another control (the edit of a
    // "No Limit" box).
    InputRules->SetCaptionSource([this](const QLineEdit* edit) { return CaptionOfEdit(edit); });
}

FeatureRequest::~FeatureRequest() {
    // No completion may reach the members of this class while they go.
    *living_ = false;
    BeginClose();
}

// ----------------------------------------------------------------------------------------------------
// Port boxes

void FeatureRequest::BindPortBoxes(int i, const std::vector<QCheckBox*>& boxes, bool displayOnly) {
    (void)VarList.Item(i);
    PortBinding binding;
    binding.Var = i;
    binding.DisplayOnly = displayOnly;
    for (QCheckBox* box : boxes) {
        binding.Boxes.emplace_back(box);
        if (displayOnly && box != nullptr) {
            box->setEnabled(false);
        }
        if (!displayOnly) {
            WatchUserChanges(i, box);
        }
    }
    portBindings_.push_back(std::move(binding));
}

void FeatureRequest::FillPortBoxes() {
    FillPortBoxes(false);
}

void FeatureRequest::FillPortBoxes(bool fromRead, const std::vector<int>* only) {
    for (PortBinding& binding : portBindings_) {
        if (only != nullptr && !Among(*only, binding.Var)) {
            continue;
        }
        const VkSNMPVar& var = VarList.Item(binding.Var);
        if (fromRead ? !ReadShows(binding.Var) : (var.access & VkAccess::invalid) != 0) {
            continue;
        }
        if (fromRead && KeepsShownValue(binding.Var)) {
            // The boxes keep what the user clicked while the read was out (or what a write will send).
            NoteKeptAsTyped(binding.Var);
            continue;
        }
        binding.Shown = PortOctets(var);
        const std::vector<bool> bits = DecodePortBits(binding.Shown, binding.Boxes.size());
        for (std::size_t k = 0; k < binding.Boxes.size(); ++k) {
            if (binding.Boxes[k]) {
                binding.Boxes[k]->setChecked(bits[k]);
            }
        }
    }
}

void FeatureRequest::EnablePortBoxes(bool enabled) {
    for (PortBinding& binding : portBindings_) {
        for (const QPointer<QCheckBox>& box : binding.Boxes) {
            if (box) {
                box->setEnabled(enabled && !binding.DisplayOnly);
            }
        }
    }
}

void FeatureRequest::KeepDisplayOnlyDisabled() {
    for (const BoundField& field : fields_) {
        // Edits are read-only, and port boxes keep their own state.
        const bool takesState = field.Kind != FieldKind::Edit && field.Kind != FieldKind::Ports &&
                                field.Kind != FieldKind::PortGrid;
        if (field.DisplayOnly && field.Control && takesState) {
            field.Control->setEnabled(false);
        }
    }
    for (int var : leftOutOfWrites_) {
        LockLeftOutField(var, true);
    }
}

// ----------------------------------------------------------------------------------------------------
// Fields

void FeatureRequest::UseStatusTarget(const StatusTarget& target) {
    status_ = target;
    SetStatusTarget(target);
}

void FeatureRequest::ShowText(std::string_view text) const {
    status_.ShowText(text);
}

void FeatureRequest::AddField(BoundField field) {
    if (field.Var >= 0 && !field.DisplayOnly) {
        // A write that leaves the field out (its box unticked, or no step sends it) says so when the user
        // changed it.
        userChanges_->Watch(field.Var, field.Control);
        userChanges_->Snapshot({field.Var});
    }
    fields_.push_back(std::move(field));
}

QWidget* FeatureRequest::Control(int var) const {
    for (const BoundField& field : fields_) {
        if (field.Var == var && field.Control) {
            return field.Control;
        }
    }
    return nullptr;
}

QString FeatureRequest::ControlText(int var) const {
    const QWidget* control = Control(var);
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        return combo->currentText();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    return QString();
}

std::vector<int> FeatureRequest::UncheckedVars(int kept) const {
    const int firstColumn = IsWalkKind(VarList.Kind) ? VarList.IndexCount : 0;
    std::vector<int> unchecked;
    for (const BoundField& field : fields_) {
        if (field.Var < firstColumn || field.Var == kept || !field.Box) {
            continue;
        }
        if (!field.Box->isChecked() || !field.Box->isEnabledTo(field.Box->window())) {
            unchecked.push_back(field.Var);
        }
    }
    std::sort(unchecked.begin(), unchecked.end());
    unchecked.erase(std::unique(unchecked.begin(), unchecked.end()), unchecked.end());
    return unchecked;
}

std::vector<int> FeatureRequest::ChangedUncheckedVars() const {
    const int firstColumn = IsWalkKind(VarList.Kind) ? VarList.IndexCount : 0;
    std::vector<int> unchecked;
    for (const BoundField& field : fields_) {
        const QAbstractButton* box = field.Box.data();
        // Shown by their own settings: a field on a page the user has left counts too.
        if (field.Var < firstColumn || box == nullptr || box->isChecked() ||
            !box->isEnabledTo(box->window()) || !ShownFlag(box)) {
            continue;
        }
        // What the switch does not have, or a rule of the dialog leaves out, is said by the write itself.
        if (TakesInput(field.Control) && !SwitchLacksObjectOf(field.Var) &&
            !Among(leftOutOfWrites_, field.Var)) {
            unchecked.push_back(field.Var);
        }
    }
    std::sort(unchecked.begin(), unchecked.end());
    unchecked.erase(std::unique(unchecked.begin(), unchecked.end()), unchecked.end());
    return userChanges_->ChangedAmong(VarList, unchecked);
}

void FeatureRequest::NoteFieldsFilled() {
    userChanges_->Snapshot();
}

void FeatureRequest::NoteFieldsFilled(const std::vector<int>& vars) {
    userChanges_->Snapshot(vars);
}

FeatureRequest::ChangesLeftOut FeatureRequest::NoteChangesLeftOut(const WritePlan& plan) {
    ChangesLeftOut noted;
    const auto removesRow = [](const WriteStep& step) { return step.RemovesRow; };
    if (std::any_of(plan.Steps.begin(), plan.Steps.end(), removesRow)) {
        return noted;
    }
    const bool boxesLeaveOut = std::any_of(plan.Steps.begin(), plan.Steps.end(),
                                           [](const WriteStep& step) { return step.LeaveOutUnchecked; });
    if (boxesLeaveOut) {
        noted.Unticked = ChangedUncheckedVars();
    }
    const std::vector<int> sent = VariablesSent(*this, plan);
    const std::vector<int> unchecked = boxesLeaveOut ? UncheckedVars() : std::vector<int>{};
    std::vector<int> prepared;
    for (const WriteStep& step : plan.Steps) {
        prepared.insert(prepared.end(), step.Prepared.begin(), step.Prepared.end());
    }
    const bool newRow = IsWalkKind(VarList.Kind) && ListView && ListView->SelectedRow() < 0;
    std::vector<int> notSent;
    std::vector<int> replaceable;
    for (const BoundField& field : fields_) {
        if (field.Var < 0 || field.DisplayOnly || !TakesInput(field.Control) ||
            SwitchLacksObjectOf(field.Var) || Among(leftOutOfWrites_, field.Var) ||
            Among(unchecked, field.Var)) {
            continue;
        }
        if (!Among(sent, field.Var)) {
            // Of a new row, what the write leaves out takes the switch's default, which the list shows.
            if (!newRow) {
                notSent.push_back(field.Var);
            }
        } else if (Among(prepared, field.Var)) {
            replaceable.push_back(field.Var);
        }
    }
    for (std::vector<int>* vars : {&notSent, &replaceable}) {
        std::sort(vars->begin(), vars->end());
        vars->erase(std::unique(vars->begin(), vars->end()), vars->end());
    }
    noted.NotSent = userChanges_->ChangedAmong(VarList, notSent);
    for (int var : userChanges_->ChangedAmong(VarList, replaceable)) {
        noted.Replaced.emplace_back(var, ControlText(var));
    }
    return noted;
}

void FeatureRequest::TellChangesLeftOut(const ChangesLeftOut& noted, quint64 linesBefore) {
    const auto captionsOf = [this](const std::vector<int>& vars) {
        std::vector<std::string> captions;
        for (int var : vars) {
            std::string caption = CaptionOf(var);
            while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) {
                caption.pop_back();
            }
            captions.push_back(caption);
        }
        return captions;
    };
    std::vector<int> notWritten = noted.NotSent;
    for (const auto& [var, shown] : noted.Replaced) {
        // The step's own value stands where the user's was.
        if (ControlText(var) != shown) {
            notWritten.push_back(var);
        }
    }
    std::sort(notWritten.begin(), notWritten.end());
    untickedNotice_ = NotWrittenNotice(captionsOf(noted.Unticked), captionsOf(notWritten));
    if (!untickedNotice_.empty()) {
        ShowText(FromWidgetText(
            StatusWithNotice(StatusLinesShown() != linesBefore, StatusText(), untickedNotice_)));
    }
}

void FeatureRequest::TellUncheckedChangesAfterRead() {
    if (untickedNotice_.empty()) {
        return;
    }
    OnNextReadEnd([this, notice = untickedNotice_] {
        ShowText(FromWidgetText(StatusWithNotice(true, StatusText(), notice)));
    });
}

void FeatureRequest::SetLeftOutOfWrites(std::vector<int> vars) {
    std::sort(vars.begin(), vars.end());
    vars.erase(std::unique(vars.begin(), vars.end()), vars.end());
    const std::vector<int> before = std::exchange(leftOutOfWrites_, std::move(vars));
    const auto among = [](const std::vector<int>& list, int var) {
        return std::binary_search(list.begin(), list.end(), var);
    };
    for (int var : before) {
        if (!among(leftOutOfWrites_, var)) {
            LockLeftOutField(var, false);
        }
    }
    for (int var : leftOutOfWrites_) {
        LockLeftOutField(var, true);
    }
}

void FeatureRequest::LockLeftOutField(int var, bool locked) {
    // A table whose controls wait for a selected row keeps a combo box given back disabled until then.
    const bool waitsForRow =
        ListView && DisableUntilSelected != 0 && VarList.Kind == MVT_FMV && ListView->SelectedRow() < 0;
    for (const BoundField& field : fields_) {
        if (field.Var != var || !field.Control || field.DisplayOnly) {
            continue;
        }
        if (locked) {
            TBasicForm::MakeReadOnly(field.Control);
        } else {
            TBasicForm::UnsetReadOnly(field.Control);
            if (waitsForRow && qobject_cast<QLineEdit*>(field.Control) == nullptr) {
                field.Control->setEnabled(false);
            }
        }
    }
}

void FeatureRequest::ClearFields(const QWidget* window) {
    if (window == nullptr) {
        window = Owner() != nullptr ? Owner()->window() : nullptr;
    }
    for (const BoundField& field : fields_) {
        QWidget* control = field.Control;
        if (control == nullptr || control->window() != window) {
            continue;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->clear();
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            ClearComboSelection(combo);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            label->clear();
        } else if (auto* selector = qobject_cast<TStackingPortUitForm*>(control)) {
            selector->UncheckAll();
        } else if (auto* grid = qobject_cast<UnitPortGrid*>(control)) {
            grid->UncheckAll();
        }
        if (field.NoLimit) {
            field.NoLimit->setChecked(false);
        }
    }
    const QWidget* status = rows_.Status >= 0 ? Control(rows_.Status) : nullptr;
    if (rows_.ClearShowsCreate && status != nullptr && status->window() == window) {
        SelectOption(rows_.Status, rows_.Values.Create);
    }
    NoteFieldsFilled();
}

void FeatureRequest::SelectOption(int var, int32_t value) {
    auto* combo = ControlAs<QComboBox>(var);
    const VkOptionList* options = var < VarList.Count() ? VarList.Item(var).options : nullptr;
    if (combo == nullptr || options == nullptr) {
        return;
    }
    const std::string label = options->ValueToLabel(std::to_string(value));
    combo->setCurrentIndex(combo->findText(ToWidgetText(label)));
}

bool FeatureRequest::ShowsOption(int var, int32_t value) const {
    return ShownOption(var) == value;
}

std::optional<int32_t> FeatureRequest::ShownOption(int var) const {
    const auto* combo = ControlAs<QComboBox>(var);
    const VkOptionList* options = var < VarList.Count() ? VarList.Item(var).options : nullptr;
    if (combo == nullptr || options == nullptr || combo->currentIndex() < 0) {
        return std::nullopt;
    }
    const std::string value = options->LabelToValue(FromWidgetText(combo->currentText()));
    const std::optional<int64_t> number =
        ParseInteger(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!number) {
        return std::nullopt;
    }
    return static_cast<int32_t>(*number);
}

// ----------------------------------------------------------------------------------------------------
// Gate and rows

void FeatureRequest::SetGate(const GateSpec& gate) {
    refusal_ = gate.Refusal != nullptr ? gate.Refusal : "";
    refusesClose_ = gate.RefusesClose;
    refusesRefresh_ = gate.RefusesRefresh;
}

bool FeatureRequest::DataComplete() const {
    return !firstReadPending_ && Busy == 0;
}

bool FeatureRequest::MayAct(QWidget* parent) const {
    if (!HasGate() || DataComplete()) {
        return true;
    }
    ShowInformation(ToWidgetText(refusal_), parent);
    return false;
}

std::string FeatureRequest::StillReadingText() const {
    return "Nothing was written: the list is still being read from the switch at " +
           DeviceText(Device.Address, Device.Port) + ". Try again once it is shown.";
}

void FeatureRequest::TellWhileReading() const {
    if (Busy != 0 && !WriteUnderWay()) {
        ShowInformation(ToWidgetText(StillReadingText()), Owner());
    }
}

bool FeatureRequest::MayActOnRow(bool needsRow) const {
    if (needsRow && ListView && ListView->SelectedRow() < 0) {
        if (rows_.NoRowRefusal != nullptr) {
            ShowInformation(ToWidgetText(rows_.NoRowRefusal), Owner());
        }
        return false;
    }
    if (rows_.Guard == RowGuard::SilentWhileBusy) {
        // A write under way takes no second action. While the list is read, nothing acts either, and the
        // user is told so: a press is never dropped unseen.
        TellWhileReading();
        return Busy == 0;
    }
    return MayAct(Owner());
}

void FeatureRequest::SetRows(const RowSpec& rows, RowEditor* editor) {
    rows_ = rows;
    editor_ = editor;
}

// ----------------------------------------------------------------------------------------------------
// Hooks of the front door

void FeatureRequest::BeforeGet() {
    VkSNMPRequest2Edits::BeforeGet();
    if (ListView && IsWalkKind(VarList.Kind)) {
        shown_.ForgetRows(); // the list is emptied
    }
}

void FeatureRequest::TakeShownValues() {
    if (!IsWalkKind(VarList.Kind)) {
        shown_.TakeScalars(VarList, VariablesRead());
        return;
    }
    if (!ListView) {
        return;
    }
    // The row about to be added: its index as the OIDs of its cells end.
    std::string index;
    try {
        index = RowIndexText();
    } catch (const std::exception&) {
        index.clear(); // an index that cannot be told: the row is never checked
    }
    shown_.TakeRow(ListView->ItemCount(), std::move(index), VarList);
}

void FeatureRequest::OnRow() {
    // What the switch holds, before the dialog's hook gives the values its own forms.
    TakeShownValues();
    if (RowHook) {
        RowHook(VarList);
    }
    if (ListView) {
        // A blocking walk may process window messages after the row: nothing may follow.
        VkSNMPRequest2Edits::OnRow();
        return;
    }
    VkSNMPRequest2Edits::OnRow();
    FillPortBoxes(true);
    // The fields the read left as they were keep counting as the user changed them.
    std::vector<int> filled;
    for (const BoundField& field : fields_) {
        if (field.Var >= 0 && !KeepsShownValue(field.Var)) {
            filled.push_back(field.Var);
        }
    }
    NoteFieldsFilled(filled);
}

void FeatureRequest::AfterGet() {
    VkSNMPRequest2Edits::AfterGet();
    if (ListView && DisableUntilSelected != 0 && VarList.Kind == MVT_FMV) {
        EnablePortBoxes(false);
    }
}

void FeatureRequest::OnListViewSelect(ReportListView* sender, int row, bool selected) {
    VkSNMPRequest2Edits::OnListViewSelect(sender, row, selected);
    if (!selected) {
        return;
    }
    if (DisableUntilSelected != 0) {
        EnablePortBoxes(true);
        KeepDisplayOnlyDisabled();
    }
    FillPortBoxes();
    NoteFieldsFilled();
}

void FeatureRequest::PrepareSet() {
    VkSNMPRequest2Edits::PrepareSet();
    const bool rowSelected = ListView && ListView->SelectedRow() >= 0;
    for (PortBinding& binding : portBindings_) {
        if (!VarList.IsWritable(binding.Var)) {
            continue;
        }
        VkSNMPVar& var = VarList.Item(binding.Var);
        // A row keeps what the list shows of it; a new row starts empty; a scalar keeps what was read.
        const std::string kept = ListView ? (rowSelected ? PortOctets(var) : std::string()) : binding.Shown;
        std::vector<bool> bits;
        bits.reserve(binding.Boxes.size());
        for (const QPointer<QCheckBox>& box : binding.Boxes) {
            bits.push_back(box && box->isChecked());
        }
        var.value = OctetsToValueText(EncodePortBits(kept, bits), var.syntax);
    }
    if (IndexFromSelectedRow && rowSelected) {
        RetakeSelectedIndex();
    } else {
        for (const auto& [i, value] : NewRowIndex) {
            if (i < VarList.Count() && VarList.Item(i).value.empty()) {
                VarList.Item(i).value = value;
            }
        }
    }
    // A create whose first copy's answer is lost finds its row when sent again: only a row the switch did
    // not hold is known to be the first copy's.
    SetCreatesRow = stepCreatesRow_ && !ListShowsRowOfIndex() ? 1 : 0;
    if (WriteHook) {
        WriteHook(VarList);
    }
}

ShownValues::Read* FeatureRequest::ShownRead() {
    if (IsWalkKind(VarList.Kind)) {
        // A list the dialog keeps hidden (a walk whose outcome is its status line alone) shows no row.
        return ListView && !ListView->isHidden() ? shown_.Row(ListView->SelectedRow(), ListView->ItemCount())
                                                 : nullptr;
    }
    ShownValues::Read* read = shown_.Scalars();
    const bool sameInstance = read != nullptr && read->Instance == VarList.InstanceSuffix;
    return sameInstance && UseGetNext == 0 ? read : nullptr;
}

std::string FeatureRequest::InstanceOid(int var, const ShownValues::Read& read) const {
    const std::string base = VarList.BaseOid(var);
    switch (VarList.Kind) {
    case SVT_SV:
        return base + ".0";
    case MVT_SV:
        return base;
    default:
        return base + "." + read.Instance;
    }
}

std::optional<VkSNMPVarList> FeatureRequest::ValuesToWrite() {
    const VkSNMPVarList kept = VarList;
    // The dialog's hook runs just before each SET, and this is none.
    const ScopeExit hookBack([this, hook = std::exchange(WriteHook, nullptr)] { WriteHook = hook; });
    std::optional<VkSNMPVarList> taken;
    try {
        PrepareSet();
        taken = VarList;
        // What neither a field nor the selected row gives a value is left out of the write.
        for (int var : VariablesLeftUnprepared()) {
            taken->Item(var).access |= VkAccess::invalid;
        }
    } catch (const std::exception&) {
        taken.reset(); // the write itself will meet the same and say so
    }
    VarList = kept;
    return taken;
}

void FeatureRequest::ShowSwitchValues(const std::vector<std::pair<int, std::string>>& values) {
    ShownValues::Read* read = ShownRead();
    if (read == nullptr) {
        return;
    }
    std::vector<int> vars;
    for (const auto& [var, value] : values) {
        read->Values[static_cast<std::size_t>(var)] = value;
        vars.push_back(var);
    }
    // The values as read, with the switch's new ones, in the forms the dialog shows them.
    VkSNMPVarList shown = VarList;
    for (int i = 0; i < shown.Count(); ++i) {
        if (const std::optional<std::string>& value = read->Values[static_cast<std::size_t>(i)]) {
            shown.Item(i).value = *value;
        }
    }
    if (RowHook) {
        RowHook(shown);
    }
    // A row is shown again whole, as the list gives it back to a write; of scalars, those variables.
    const bool row = IsWalkKind(VarList.Kind);
    for (int i = 0; i < VarList.Count(); ++i) {
        if (row ? read->Values[static_cast<std::size_t>(i)].has_value() : Among(vars, i)) {
            VarList.Item(i).value = shown.Item(i).value;
        }
    }
    if (row) {
        ReplaceRow(ListView->SelectedRow());
    }
    for (int var : vars) {
        FillControls(var);
    }
    FillPortBoxes(false, &vars);
    NoteFieldsFilled(vars);
}

void FeatureRequest::NoteValuesWritten(const std::vector<int>& vars) {
    ShownValues::Read* read = ShownRead();
    if (read == nullptr || vars.empty()) {
        return;
    }
    const std::optional<VkSNMPVarList> written = ValuesToWrite();
    for (int var : vars) {
        if (var < 0 || static_cast<std::size_t>(var) >= read->Values.size()) {
            continue;
        }
        if (!written) {
            read->Values[static_cast<std::size_t>(var)].reset(); // not known: never checked
        } else if ((written->Item(var).access & VkAccess::invalid) == 0) {
            read->Values[static_cast<std::size_t>(var)] = written->Item(var).value;
        }
    }
}

void FeatureRequest::RetakeSelectedIndex() {
    if (!IsWalkKind(VarList.Kind)) {
        return;
    }
    const int row = ListView->SelectedRow();
    const std::vector<int>& columns = ColumnVariables();
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const int i = columns[column];
        if (i < VarList.IndexCount) {
            VarList.Item(i).value = FromWidgetText(ListView->ItemText(row, static_cast<int>(column)));
        }
    }
}

std::vector<FeatureRequest::WrittenEdit> FeatureRequest::EditsOf(const std::vector<int>& sent) {
    const auto isSent = [&sent](int var) { return std::find(sent.begin(), sent.end(), var) != sent.end(); };
    std::vector<WrittenEdit> edits;
    for (const auto& binding : Bindings) {
        if (binding->Controls.size() == 1 && binding->BitPositions.empty() && isSent(binding->VarIndex)) {
            const bool whole =
                binding->Offset == 0 && binding->Syntax == VarList.Item(binding->VarIndex).syntax;
            edits.push_back({.Edit = qobject_cast<QLineEdit*>(binding->Controls.front().data()),
                             .Var = binding->VarIndex,
                             .Typed = whole && !binding->Take});
        }
    }
    // The edit of a No Limit box is bound through its box; unticked, its text is the value.
    for (const BoundField& field : fields_) {
        if (field.Kind == FieldKind::NoLimit && field.Var >= 0 && field.Var < VarList.Count() &&
            isSent(field.Var)) {
            edits.push_back(
                {.Edit = qobject_cast<QLineEdit*>(field.Control.data()), .Var = field.Var, .Typed = true});
        }
    }
    return edits;
}

std::string FeatureRequest::CaptionOf(int var) const {
    for (const BoundField& field : fields_) {
        if (field.Var == var && !field.Caption.empty()) {
            return field.Caption;
        }
    }
    return VarList.Item(var).label;
}

bool FeatureRequest::CheckInputRules() {
    std::vector<int> writable;
    for (int i = 0; i < VarList.Count(); ++i) {
        if (VarList.IsWritable(i)) {
            writable.push_back(i);
        }
    }
    return CheckEdits(writable, false);
}

bool FeatureRequest::CheckWrite(const WritePlan& plan) {
    return CheckEdits(VariablesSent(*this, plan), true);
}

bool FeatureRequest::CheckEdits(const std::vector<int>& sent, bool values) {
    // The selected row names the row written, whatever its index edits hold.
    const bool rowIndex =
        IndexFromSelectedRow && IsWalkKind(VarList.Kind) && ListView && ListView->SelectedRow() >= 0;
    for (const WrittenEdit& written : EditsOf(sent)) {
        QLineEdit* edit = written.Edit;
        // A value the write leaves out because the switch does not have its object is not checked.
        if (edit == nullptr || !IsOpenForInput(edit) || IsPlaceholder(FromWidgetText(edit->text())) ||
            SwitchLacksObjectOf(written.Var)) {
            continue;
        }
        const bool index = IsWalkKind(VarList.Kind) && written.Var < VarList.IndexCount;
        const bool typed = values && written.Typed && !(rowIndex && index);
        // A name typed for a new row's index must name it.
        if (!(typed && index ? CheckWrittenIndexEdit(edit, written.Var)
                             : CheckWrittenEdit(edit, written.Var, typed))) {
            return false;
        }
    }
    return true;
}

std::string FeatureRequest::CaptionOfEdit(const QLineEdit* edit) const {
    for (const BoundField& field : fields_) {
        if (field.Control.data() == edit) {
            return field.Var >= 0 && field.Var < VarList.Count() ? CaptionOf(field.Var) : field.Caption;
        }
    }
    for (const auto& binding : Bindings) {
        for (const QPointer<QWidget>& control : binding->Controls) {
            if (control.data() == edit) {
                return CaptionOf(binding->VarIndex);
            }
        }
    }
    return {};
}

bool FeatureRequest::ShowsItsValues() const {
    return !fields_.empty() || ListView == nullptr || !ListView->isHidden();
}

std::string FeatureRequest::CaptionOfVariable(int i) const {
    return CaptionOf(i);
}

// ----------------------------------------------------------------------------------------------------
// Reads and writes

void FeatureRequest::ShowReadFailure(const VkSNMPError& error) {
    MessageIndex = 0;
    ShowStatus(error.Message);
}

void FeatureRequest::EndRead(const VkSNMPError& error) {
    if (error.Code != 0) {
        ShowReadFailure(error);
    }
    FinishRead(error);
}

void FeatureRequest::FinishRead(const VkSNMPError& error) {
    readAfterWrite_ = false;
    ReselectRow();
    if (endOfRead_) {
        const EndOfRead closure = endOfRead_;
        closure(error);
    }
    std::vector<std::function<void()>> actions;
    actions.swap(nextReadEnd_);
    for (const std::function<void()>& action : actions) {
        action();
    }
}

void FeatureRequest::OnNextReadEnd(std::function<void()> action) {
    if (Busy == 0 && !InBlockingCall()) {
        action();
        return;
    }
    nextReadEnd_.push_back(std::move(action));
}

QStringList FeatureRequest::IndexTextsOf(int row) {
    QStringList texts;
    const std::vector<int>& columns = ColumnVariables();
    for (std::size_t column = 0; column < columns.size(); ++column) {
        if (columns[column] < VarList.IndexCount) {
            texts.push_back(ListView->ItemText(row, static_cast<int>(column)));
        }
    }
    if (texts.isEmpty()) {
        // An index the list shows in no column of its own: its first column names the row.
        texts.push_back(ListView->ItemText(row, 0));
    }
    return texts;
}

bool FeatureRequest::ListShowsRowOfIndex() {
    if (!ListView || !IsWalkKind(VarList.Kind) || VarList.IndexCount == 0) {
        return true;
    }
    const std::vector<int>& columns = ColumnVariables();
    std::vector<std::pair<int, std::string>> index;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        if (columns[column] < VarList.IndexCount) {
            index.emplace_back(static_cast<int>(column), VarList.Item(columns[column]).value);
        }
    }
    if (index.size() != static_cast<std::size_t>(VarList.IndexCount)) {
        return true;
    }
    for (int row = 0; row < ListView->ItemCount(); ++row) {
        const bool same = std::all_of(index.begin(), index.end(), [&](const auto& cell) {
            return FromWidgetText(ListView->ItemText(row, cell.first)) == cell.second;
        });
        if (same) {
            return true;
        }
    }
    return false;
}

void FeatureRequest::ReselectRow() {
    if (reselect_.isEmpty() || !ListView) {
        reselect_.clear();
        return;
    }
    const QStringList key = reselect_;
    reselect_.clear();
    for (int row = 0; row < ListView->ItemCount(); ++row) {
        if (IndexTextsOf(row) == key) {
            ListView->SelectRow(row);
            return;
        }
    }
    if (ListView->ItemCount() > 0) {
        ClearFields();
    }
}

bool FeatureRequest::Read() {
    if (Asynchronous != 0) {
        return Get();
    }
    const uint64_t failuresBefore = FailureCount;
    const bool ok = Get();
    VkSNMPError outcome;
    if (!ok && FailureCount != failuresBefore) {
        outcome = LastFailure();
    }
    // A blocking read that had to wait in a queue has not run yet: it ends through the queue.
    if (ok || FailureCount != failuresBefore) {
        EndRead(outcome);
    }
    return ok;
}

void FeatureRequest::EndUnsentRead() {
    VkSNMPError unsent;
    unsent.Code = kUnsentRead;
    unsent.Message = NoInstance;
    unsent.EndOfWalk = 1;
    const auto end = [this, unsent] {
        ShowText(unsent.Message);
        FinishRead(unsent);
    };
    if (Asynchronous == 0) {
        end();
        return;
    }
    // As an asynchronous read ends: from the event loop, after the call that started it has returned.
    unsentEndPending_ = true;
    BlockingWait::PostWork(Owner(), [this, living = living_, end] {
        if (!*living) {
            return;
        }
        unsentEndPending_ = false;
        if (!closed_) {
            end();
        }
    });
}

bool FeatureRequest::LacksInstance() const {
    return VarList.Kind == MVT_SV && UseGetNext == 0 && VarList.InstanceSuffix.empty();
}

bool FeatureRequest::StartRead(bool keepSelection) {
    if (!keepSelection) {
        reselect_.clear();
    }
    if (VarList.Count() == 0) {
        // Nothing to read (a per-model table on another device): the data is as complete as it gets,
        // so that the gate never holds the dialog.
        firstReadPending_ = false;
        return false;
    }
    if (closed_ || Busy != 0) {
        return false;
    }
    firstReadPending_ = false;
    if (unsentEndPending_) {
        return false; // the read before has not ended yet
    }
    if (LacksInstance()) {
        // The objects' own OIDs, without an instance, name nothing the switch could answer: the read
        // says what is missing instead of sending.
        reselect_.clear();
        EndUnsentRead();
        return false;
    }
    Active = 1;
    CarryIntoNextRead(writeTold_);
    try {
        Read();
    } catch (const std::exception& e) {
        reselect_.clear();
        CarryIntoNextRead({});
        ShowText(e.what());
        return false;
    }
    return true;
}

void FeatureRequest::KeepWriteToldForRead(std::string told) {
    writeTold_ = std::move(told);
    if (!writeTold_.empty()) {
        KeepShownWriteLine();
        QObject* context = Owner() != nullptr ? static_cast<QObject*>(Owner()) : QCoreApplication::instance();
        QTimer::singleShot(0, context, [this, living = living_] {
            if (*living) {
                writeTold_.clear();
            }
        });
    }
}

WriteOutcome FeatureRequest::Write(const WritePlan& plan) {
    if (closed_) {
        return WriteOutcome::NotReady;
    }
    if (!MayAct(Owner())) {
        return WriteOutcome::NotReady;
    }
    const bool rowSelected = ListView && ListView->SelectedRow() >= 0;
    if (rows_.Fixed) {
        if (!rowSelected) {
            // No row to write to: nothing is sent. Where the list is being read again (the row the user
            // chose is no longer selected), the write is not dropped unseen.
            TellWhileReading();
            if (ListView && ListView->ItemCount() > 0) {
                ClearFields();
            }
            return WriteOutcome::NoRow;
        }
        if (rows_.ReselectAfterWrite) {
            reselect_ = IndexTextsOf(ListView->SelectedRow());
        }
    }
    const WriteOutcome outcome = RunWriteSequence(*this, plan);
    readAfterWrite_ = Busy != 0;
    if (Busy == 0) {
        // No read is under way to select the row again.
        reselect_.clear();
    }
    switch (outcome) {
    case WriteOutcome::RuleBroken:
    case WriteOutcome::NotReady:
    case WriteOutcome::NoRow:
    case WriteOutcome::Raised:
    case WriteOutcome::NotAsShown:
        // Nothing was sent: the editor keeps what the user typed.
        break;
    case WriteOutcome::Written:
    case WriteOutcome::Refused:
    case WriteOutcome::Unknown:
    case WriteOutcome::TimedOut:
    case WriteOutcome::Failed:
    case WriteOutcome::Queued:
        if (editor_ != nullptr && !rows_.Fixed) {
            editor_->EnterAddMode(true);
        } else if (rows_.Fixed && !rows_.ReselectAfterWrite) {
            rows_.ClearEditor ? rows_.ClearEditor() : ClearFields();
        }
        break;
    }
    return outcome;
}

void FeatureRequest::DetachDialog() {
    endOfRead_ = nullptr;
    OnEndGet = nullptr;
    OnEndSet = nullptr;
    RowHook = nullptr;
    WriteHook = nullptr;
    editor_ = nullptr;
    if (ListView) {
        ListView->OnSelectItem = nullptr;
        SavedOnSelectItem = nullptr;
    }
}
