#include "snmp/vksnmprequest2edits.h"

#include "platform/appexception.h"
#include "platform/guardedcall.h"
#include "platform/radiogroup.h"
#include "platform/widgettext.h"
#include "snmp/messagetables.h"
#include "snmp/sessionports.h"
#include "snmp/vkeditfields.h"
#include "snmp/vknumlist.h"
#include "snmp/vkoctetform.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vkoutcometext.h"
#include "snmp/vkportlisttext.h"
#include "snmp/vktypedvalue.h"
#include "snmp/vkvalueparse.h"
#include "snmp/vkvaluetext.h"
#include "snmp/vkvaluewidth.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kNotBooleanSyntax = -517;
constexpr int kBitOutOfRange = -519;
constexpr int kNoOptionList = -520;
constexpr int kBadControlClass = -521;
constexpr int kTextPrefixOptionList = 3;

bool IsBooleanSyntax(int32_t syntax) {
    return syntax == VkSyntax::boolean || syntax == VkSyntax::bool8 || syntax == VkSyntax::bool16;
}

// Variables whose value the bindings alone build: their text starts empty at the first binding.
bool StartsEmptyWhenRead(int32_t syntax) {
    return syntax == VkSyntax::displaystr || syntax == VkSyntax::inetaddress || syntax == VkSyntax::octetstr;
}

// A binding that gives the whole value from one text (an edit, a label, a combo box, a function): what
// it shows is the value, and nothing of the value the variable held before may stay in it. Bit boxes
// name only their own bits, and a part its own octets.
bool GivesWholeValue(const VkSNMPRequest2Edits::EditBinding& binding, const VkSNMPVar& var) {
    return binding.Take ||
           (binding.Offset == 0 && binding.Syntax == var.syntax && binding.BitPositions.empty());
}

// A syntax whose values are octets of any number, none included: its empty value is the empty text,
// as a read shows it. "(NULL)", the text of no octets elsewhere, would be written as a NULL binding,
// which no agent takes for an octet string.
bool EmptyOctetsAreAValue(int32_t syntax) {
    return syntax == VkSyntax::octetstr || syntax == VkSyntax::bitstr || syntax == VkSyntax::opaque ||
           syntax == VkSyntax::bitlist;
}

// "Boot Image: The switch's texts cannot hold the character "X" (U+0100); ...": the character itself
// where the message can show it (a surrogate without its partner shows as nothing), its code always.
QString UnsendableTextMessage(std::string_view caption, const QString& character, bool showCharacter) {
    const bool lone = character.size() == 1 && character.at(0).isSurrogate();
    const uint unit = character.isEmpty() ? 0u : character.at(0).unicode();
    const QList<uint> codes = character.toUcs4();
    const uint codePoint = lone || codes.isEmpty() ? unit : codes.front();
    const QString code = QStringLiteral("U+%1").arg(codePoint, 4, 16, QLatin1Char('0')).toUpper();
    const QString what = showCharacter && !lone ? QStringLiteral("\"%1\" (%2)").arg(character, code) : code;
    const std::string named = FieldMessage(caption, " The switch's texts cannot hold the character ");
    return ToWidgetText(named) + what + QStringLiteral("; please enter another text!");
}

// The number of controls a format takes: every "%" followed by s, h, i, u, f or n.
std::size_t ControlsOfFormat(std::string_view format) {
    std::size_t count = 0;
    for (std::size_t k = 0; k + 1 < format.size(); ++k) {
        if (format[k] == '%' && std::string_view("shiufn").find(format[k + 1]) != std::string_view::npos) {
            ++count;
        }
    }
    return count;
}

[[noreturn]] void RaiseListIndexError() {
    throw AppException("List index out of bounds (-1)");
}

bool BitIsSet(std::string_view octets, int32_t position) {
    const auto octet = static_cast<unsigned char>(octets[static_cast<std::size_t>(position / 8)]);
    return (octet & (0x80u >> (position % 8))) != 0;
}

// The octet of a bit position, raising -519 when the octets do not reach it.
void RequireBit(std::string_view octets, int32_t position) {
    if (position < 0 || static_cast<std::size_t>(position / 8) >= octets.size()) {
        RaiseLibraryError(kBitOutOfRange);
    }
}

void CopyPartAt(std::string& octets, int32_t offset, std::string_view part) {
    const std::size_t start = static_cast<std::size_t>(std::max(offset, 0));
    if (octets.size() < start + part.size()) {
        octets.resize(start + part.size(), '\0');
    }
    octets.replace(start, part.size(), part);
}

} // namespace

VkSNMPRequest2Edits::VkSNMPRequest2Edits(QWidget* owner)
    : VkSNMPRequest2Controls(owner), InputRules(std::make_unique<VkEditConstraint>(owner)),
      changeWatch_(std::make_unique<QObject>()) {
    InputRules->SetCaptionSource([this](const QLineEdit* edit) { return CaptionOfControl(edit); });
}

std::string VkSNMPRequest2Edits::CaptionOfControl(const QLineEdit* edit) const {
    for (const auto& binding : Bindings) {
        for (const QPointer<QWidget>& control : binding->Controls) {
            if (control.data() == edit) {
                return CaptionOfVariable(binding->VarIndex);
            }
        }
    }
    return {};
}

std::optional<QString> VkSNMPRequest2Edits::WrittenValueBreach(const QLineEdit* edit, int i, bool typed,
                                                               bool index) const {
    const QString text = edit->text();
    // A value the edit shows as it was read goes back as it was: how it shows is no fault of the user's.
    const bool asRead = ShowsGivenBytes(edit);
    if (const QString character = UnsendableCharacter(text, edit); !character.isEmpty()) {
        return UnsendableTextMessage(CaptionOfVariable(i), character, true);
    }
    if (const std::optional<char16_t> unseen = UnseenCharacterOf(text); unseen && !asRead) {
        return ToWidgetText(FieldMessage(CaptionOfVariable(i), UnseenCharacterMessage(*unseen)));
    }
    if (typed && i >= 0 && i < VarList.Count()) {
        const std::string value = FromWidgetText(text, edit);
        if (const std::optional<std::string> breach =
                index ? TypedIndexBreach(VarList.Item(i), value, SessionPortSpans())
                      : TypedValueBreach(VarList.Item(i), value)) {
            return ToWidgetText(FieldMessage(CaptionOfVariable(i), *breach));
        }
    }
    return std::nullopt;
}

bool VkSNMPRequest2Edits::CheckWrittenEdit(QLineEdit* edit, int i, bool typed) {
    return CheckEdit(edit, i, typed, false);
}

bool VkSNMPRequest2Edits::CheckEdit(QLineEdit* edit, int i, bool typed, bool index) {
    QPointer<QLineEdit> guard(edit);
    std::optional<QString> breach;
    if (InputRules->FindRule(edit) != nullptr) {
        // The rule's own check shows its own message (an empty breach).
        if (const std::optional<std::string> rule = InputRules->RuleBreach(edit)) {
            breach = rule->empty() ? QString() : ToWidgetText(InputRules->NamedMessage(edit, *rule));
        }
    }
    if (guard.isNull()) {
        return false;
    }
    if (!breach) {
        breach = WrittenValueBreach(edit, i, typed, index);
    }
    if (!breach) {
        return true;
    }
    InputRules->Refuse(edit, *breach, false);
    return false;
}

bool VkSNMPRequest2Edits::CheckWrittenIndexEdit(QLineEdit* edit, int i) {
    if (!CheckEdit(edit, i, true, true)) {
        return false;
    }
    if (i < 0 || i >= VarList.Count()) {
        return true;
    }
    const std::optional<std::string> breach =
        IndexNameBreach(VarList.Item(i), FromWidgetText(edit->text(), edit));
    if (!breach) {
        return true;
    }
    InputRules->Refuse(edit, ToWidgetText(FieldMessage(CaptionOfVariable(i), *breach)), false);
    return false;
}

std::string VkSNMPRequest2Edits::SendableText(const QLineEdit* edit, int i, bool characters) const {
    if (const QString character = UnsendableCharacter(edit->text(), edit); !character.isEmpty()) {
        throw AppException(FromWidgetText(UnsendableTextMessage(CaptionOfVariable(i), character, false)));
    }
    if (const std::optional<char16_t> unseen = UnseenCharacterOf(edit->text());
        unseen && characters && !ShowsGivenBytes(edit)) {
        throw AppException(FieldMessage(CaptionOfVariable(i), UnseenCharacterMessage(*unseen)));
    }
    return FromWidgetText(edit->text(), edit);
}

VkSNMPRequest2Edits::~VkSNMPRequest2Edits() {
    BeginClose();
    for (const auto& binding : Bindings) {
        for (const QPointer<QWidget>& control : binding->Controls) {
            if (auto* edit = qobject_cast<QLineEdit*>(control.data())) {
                InputRules->Detach(edit);
            }
        }
    }
    Bindings.clear();
    if (ListView) {
        ListView->OnSelectItem = SavedOnSelectItem;
    }
}

// ----------------------------------------------------------------------------------------------------
// Binding

void VkSNMPRequest2Edits::BindListView(ReportListView* listView, bool disableUntilSelected) {
    if (ListView && ListView != listView) {
        ListView->OnSelectItem = SavedOnSelectItem;
    }
    ListView = listView;
    SavedOnSelectItem = listView->OnSelectItem;
    listView->OnSelectItem = [this](ReportListView* sender, int row, bool selected) {
        RunGuarded([&] { OnListViewSelect(sender, row, selected); }, Owner());
    };
    DisableUntilSelected = disableUntilSelected ? 1 : 0;
    listShiftJis_ = UsesShiftJisCharSet(listView);
    BuildColumns();
}

const VkOptionList* VkSNMPRequest2Edits::OptionsOf(const EditBinding& binding) const {
    if (binding.Options != nullptr) {
        return binding.Options;
    }
    const VkSNMPVar& var = VarList.Item(binding.VarIndex);
    return binding.Offset == 0 && binding.Syntax == var.syntax ? var.options : nullptr;
}

VkSNMPRequest2Edits::EditBinding& VkSNMPRequest2Edits::AddBinding(int i, int32_t offset, int32_t syntax,
                                                                  const VkOptionList* options,
                                                                  QWidget* control) {
    auto binding = std::make_unique<EditBinding>();
    binding->VarIndex = i;
    binding->Offset = offset;
    binding->Syntax = syntax;
    binding->Options = options;
    binding->Controls.emplace_back(control);
    const VkOptionList* list = OptionsOf(*binding);
    auto* combo = qobject_cast<QComboBox*>(control);
    auto* group = qobject_cast<RadioGroup*>(control);
    if (combo != nullptr || group != nullptr) {
        if (list == nullptr) {
            RaiseLibraryError(kNoOptionList);
        }
        if (combo != nullptr) {
            if (list->Kind() == kTextPrefixOptionList) {
                RaiseLibraryError(VkCode::NotEnoughControls);
            }
            list->FillComboBox(combo);
        } else {
            list->FillRadioGroup(group);
        }
    }
    KeepBinding(std::move(binding));
    return *Bindings.back();
}

void VkSNMPRequest2Edits::KeepBinding(std::unique_ptr<EditBinding> binding) {
    for (const QPointer<QWidget>& control : binding->Controls) {
        WatchUserChanges(binding->VarIndex, control.data());
    }
    Bindings.push_back(std::move(binding));
}

void VkSNMPRequest2Edits::WatchUserChanges(int var, QWidget* control) {
    if (control == nullptr || var < 0 ||
        std::any_of(watched_.begin(), watched_.end(),
                    [control](const QPointer<QWidget>& watched) { return watched.data() == control; })) {
        return;
    }
    watched_.emplace_back(control);
    // Only what the user does: a text, an item or a state the program puts there emits none of these.
    const auto changed = [this, var] {
        if (changedAt_.size() <= static_cast<std::size_t>(var)) {
            changedAt_.resize(static_cast<std::size_t>(var) + 1, 0);
        }
        changedAt_[static_cast<std::size_t>(var)] = ++changeSerial_;
    };
    const auto watch = [&](QWidget* input) {
        if (auto* edit = qobject_cast<QLineEdit*>(input)) {
            QObject::connect(edit, &QLineEdit::textEdited, changeWatch_.get(), changed);
        } else if (auto* combo = qobject_cast<QComboBox*>(input)) {
            QObject::connect(combo, &QComboBox::activated, changeWatch_.get(), changed);
        } else if (auto* button = qobject_cast<QAbstractButton*>(input)) {
            QObject::connect(button, &QAbstractButton::clicked, changeWatch_.get(), changed);
        } else if (auto* group = qobject_cast<RadioGroup*>(input)) {
            QObject::connect(group, &RadioGroup::ItemClicked, changeWatch_.get(), changed);
        } else {
            return false;
        }
        return true;
    };
    if (!watch(control)) {
        // A control made of inputs (a grid of port boxes): each of them.
        for (QWidget* input : control->findChildren<QWidget*>()) {
            watch(input);
        }
    }
}

bool VkSNMPRequest2Edits::ChangedSinceReadStarted(int var) const {
    return var >= 0 && static_cast<std::size_t>(var) < changedAt_.size() &&
           changedAt_[static_cast<std::size_t>(var)] > readStartSerial_;
}

bool VkSNMPRequest2Edits::KeepsShownValue(int var) const {
    return ChangedSinceReadStarted(var) || HeldForWrite(var);
}

void VkSNMPRequest2Edits::NoteReadStarts() {
    readStartSerial_ = changeSerial_;
    keptAsTyped_.clear();
}

void VkSNMPRequest2Edits::NoteKeptAsTyped(int var) {
    if (ChangedSinceReadStarted(var) &&
        std::find(keptAsTyped_.begin(), keptAsTyped_.end(), var) == keptAsTyped_.end()) {
        keptAsTyped_.push_back(var);
    }
}

bool VkSNMPRequest2Edits::ReadShows(int var) const {
    const std::vector<int>& read = VariablesRead();
    return (VarList.Item(var).access & VkAccess::invalid) == 0 ||
           std::find(read.begin(), read.end(), var) != read.end();
}

void VkSNMPRequest2Edits::ShowReadValues() {
    for (const std::unique_ptr<EditBinding>& binding : Bindings) {
        const int var = binding->VarIndex;
        if (!ReadShows(var)) {
            continue;
        }
        if (KeepsShownValue(var)) {
            NoteKeptAsTyped(var);
            continue;
        }
        ShowBinding(*binding);
    }
}

std::string VkSNMPRequest2Edits::ReadEndNotice() const {
    if (keptAsTyped_.empty()) {
        return {};
    }
    std::vector<KeptField> fields;
    for (int var : keptAsTyped_) {
        std::string caption = CaptionOfVariable(var);
        while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) {
            caption.pop_back();
        }
        // The switch's value as its field would show it: a named value by its caption, a port list by
        // its ports.
        const VkSNMPVar& item = VarList.Item(var);
        std::string value = item.value;
        if (item.syntax == VkSyntax::bitlist) {
            value = HexToPortList(item.value, false);
        } else if (item.options != nullptr) {
            value = item.options->ValueToLabel(item.options->LabelToValue(item.value));
        }
        fields.push_back({std::move(caption), std::move(value)});
    }
    return KeptAsTypedMessage(DeviceText(Device.Address, Device.Port), fields);
}

void VkSNMPRequest2Edits::BindLabel(int i, QWidget* control) {
    AddBinding(i, 0, VarList.Item(i).syntax, nullptr, control);
}

void VkSNMPRequest2Edits::BindStaticText(int i, QWidget* control) {
    BindLabel(i, control);
}

namespace {

// A choice of the user's replaces a value out of the list for good: emptied later, the box shows
// nothing.
void ForgetValueOutOfListOnChoice(QComboBox* combo) {
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo](int index) {
        if (index >= 0) {
            combo->setPlaceholderText(QString());
        }
    });
}

} // namespace

void VkSNMPRequest2Edits::BindComboBox(int i, QComboBox* combo) {
    combo->setEditable(false);
    BindLabel(i, combo);
    ForgetValueOutOfListOnChoice(combo);
}

void VkSNMPRequest2Edits::BindComboBoxEx(int i, int32_t offset, int32_t syntax, const VkOptionList* options,
                                         QComboBox* combo) {
    combo->setEditable(false);
    AddBinding(i, offset, syntax, options, combo);
    ForgetValueOutOfListOnChoice(combo);
}

void VkSNMPRequest2Edits::AddBindingList(int i, int32_t offset, int32_t syntax, const VkOptionList* options,
                                         std::string_view format, const std::vector<QLineEdit*>& edits,
                                         VkEditConstraint::CheckFunction check) {
    (void)VarList.Item(i);
    if (check) {
        InputRules->AttachListChecked(format, edits, std::move(check));
    } else {
        InputRules->AttachList(format, edits);
    }
    auto binding = std::make_unique<EditBinding>();
    binding->VarIndex = i;
    binding->Offset = offset;
    binding->Syntax = syntax;
    binding->Options = options;
    for (QLineEdit* edit : edits) {
        binding->Controls.emplace_back(edit);
    }
    KeepBinding(std::move(binding));
    // An edit that shows the whole value and whose rule says nothing of its width is as wide as the
    // widest value of its syntax (an address, a number of its size).
    if (edits.size() == 1 && WidestRuleForms(ParseEditConstraintSpec(format)).empty()) {
        WidenEditForForms(edits.front(), WidestSyntaxForms(syntax));
    }
}

void VkSNMPRequest2Edits::BindFormat(int i, std::string_view format, QLineEdit* first,
                                     const std::vector<QLineEdit*>& further) {
    BindFormatEx(i, 0, VarList.Item(i).syntax, nullptr, format, first, further);
}

void VkSNMPRequest2Edits::BindFormatEx(int i, int32_t offset, int32_t syntax, const VkOptionList* options,
                                       std::string_view format, QLineEdit* first,
                                       const std::vector<QLineEdit*>& further) {
    std::vector<QLineEdit*> edits{first};
    const std::size_t wanted = std::max<std::size_t>(ControlsOfFormat(format), 1);
    for (std::size_t k = 0; edits.size() < wanted && k < further.size(); ++k) {
        edits.push_back(further[k]);
    }
    AddBindingList(i, offset, syntax, options, format, edits, nullptr);
}

void VkSNMPRequest2Edits::BindChecked(int i, std::string_view format, QLineEdit* edit,
                                      VkEditConstraint::CheckFunction check) {
    AddBindingList(i, 0, VarList.Item(i).syntax, nullptr, format, {edit}, std::move(check));
}

void VkSNMPRequest2Edits::AddBitBinding(int i, int32_t offset, int32_t syntax, const VkOptionList* options,
                                        std::string_view positions, const std::vector<QCheckBox*>& boxes) {
    (void)VarList.Item(i);
    VkNumList<int> numbers;
    numbers.Delimiter = ',';
    numbers.Parse(positions);
    if (static_cast<std::size_t>(numbers.Count()) > boxes.size()) {
        RaiseLibraryError(VkCode::NotEnoughControls);
    }
    auto binding = std::make_unique<EditBinding>();
    binding->VarIndex = i;
    binding->Offset = offset;
    binding->Syntax = syntax;
    binding->Options = options;
    for (int k = 0; k < numbers.Count(); ++k) {
        binding->BitPositions.push_back(numbers.Items[static_cast<std::size_t>(k)]);
        binding->Controls.emplace_back(boxes[static_cast<std::size_t>(k)]);
    }
    KeepBinding(std::move(binding));
}

void VkSNMPRequest2Edits::BindCheckBoxes(int i, std::string_view positions, QCheckBox* first,
                                         const std::vector<QCheckBox*>& further) {
    std::vector<QCheckBox*> boxes{first};
    boxes.insert(boxes.end(), further.begin(), further.end());
    BindCheckBoxes(i, positions, boxes);
}

void VkSNMPRequest2Edits::BindCheckBoxes(int i, std::string_view positions,
                                         const std::vector<QCheckBox*>& boxes) {
    AddBitBinding(i, 0, VarList.Item(i).syntax, nullptr, positions, boxes);
}

void VkSNMPRequest2Edits::BindValue(int i, QWidget* control, std::function<void(const std::string&)> show,
                                    std::function<std::string()> take) {
    auto binding = std::make_unique<EditBinding>();
    binding->VarIndex = i;
    binding->Syntax = VarList.Item(i).syntax;
    binding->Controls.emplace_back(control);
    binding->Show = std::move(show);
    binding->Take = std::move(take);
    KeepBinding(std::move(binding));
}

int VkSNMPRequest2Edits::Unbind(int i) {
    std::erase_if(Bindings, [&](const std::unique_ptr<EditBinding>& binding) {
        if (binding->VarIndex != i) {
            return false;
        }
        for (const QPointer<QWidget>& control : binding->Controls) {
            if (auto* edit = qobject_cast<QLineEdit*>(control.data())) {
                InputRules->Detach(edit);
            }
        }
        return true;
    });
    return static_cast<int>(Bindings.size());
}

void VkSNMPRequest2Edits::SetMessageOwner(QWidget* window) {
    InputRules->SetOwner(window);
}

// ----------------------------------------------------------------------------------------------------
// The list view

std::vector<int> VkSNMPRequest2Edits::LayoutVariables() const {
    std::vector<int> columns;
    for (int i = 0; i < VarList.Count(); ++i) {
        if (VarList.IsHiddenColumn(i)) {
            columns.push_back(i);
        }
    }
    for (int i = 0; i < VarList.Count(); ++i) {
        if (!VarList.IsHiddenColumn(i) && VarList.IsVisibleColumn(i)) {
            columns.push_back(i);
        }
    }
    return columns;
}

const std::vector<int>& VkSNMPRequest2Edits::ColumnVariables() {
    const bool stale = std::any_of(columnVariables_.begin(), columnVariables_.end(),
                                   [&](int i) { return i >= VarList.Count(); });
    if (columnVariables_.empty() || stale) {
        columnVariables_ = LayoutVariables();
    }
    return columnVariables_;
}

void VkSNMPRequest2Edits::BuildColumns() {
    if (!ListView) {
        return;
    }
    const std::vector<int> variables = LayoutVariables();
    if (ListView->ColumnCount() >= static_cast<int>(variables.size())) {
        return;
    }
    std::vector<ReportListModel::Column> columns;
    for (int i : variables) {
        columns.push_back({ToWidgetText(VarList.Item(i).label), VarList.IsHiddenColumn(i)});
    }
    ListView->SetColumns(std::move(columns));
    columnVariables_ = variables;
}

void VkSNMPRequest2Edits::AddRow() {
    if (!ListView) {
        return;
    }
    // The cells go to the list as the values stand (a row hook may have changed them), each converted
    // for the list's character set; the row's texts are collected in one buffer kept for the next row.
    rowText_.Clear();
    for (int i : ColumnVariables()) {
        const VkSNMPVar& var = VarList.Item(i);
        const std::string portList = var.syntax == VkSyntax::bitlist ? HexToPortList(var.value, true) : "";
        const std::string_view cell = var.syntax == VkSyntax::bitlist ? portList : var.value;
        rowText_.AddBytesCell(cell, listShiftJis_ ? ListView.data() : nullptr);
    }
    ListView->AddItem(rowText_);
}

void VkSNMPRequest2Edits::TakeSelectedRow() {
    if (!ListView) {
        return;
    }
    const int row = ListView->SelectedRow();
    if (row < 0) {
        return;
    }
    int column = 0;
    for (int i : ColumnVariables()) {
        VkSNMPVar& var = VarList.Item(i);
        const std::string cell = FromWidgetText(ListView->ItemText(row, column++), ListView);
        var.value = var.syntax == VkSyntax::bitlist ? BracketedText(cell) : cell;
        if (var.value != kNotDone && !IsMissingObjectText(var.value)) {
            MarkPrepared(i);
        }
    }
}

void VkSNMPRequest2Edits::OnListViewSelect(ReportListView* sender, int row, bool selected) {
    if (SavedOnSelectItem) {
        SavedOnSelectItem(sender, row, selected);
    }
    if (!selected) {
        return;
    }
    if (DisableUntilSelected != 0) {
        EnableControls(true);
    }
    TakeSelectedRow();
    FillControls(-1);
}

// ----------------------------------------------------------------------------------------------------
// Controls

void VkSNMPRequest2Edits::EnableControls(bool enabled) {
    for (const auto& binding : Bindings) {
        for (const QPointer<QWidget>& control : binding->Controls) {
            if (control) {
                control->setEnabled(enabled);
            }
        }
    }
}

void VkSNMPRequest2Edits::FillControls(int index) {
    for (std::size_t b = 0; b < Bindings.size(); ++b) {
        const EditBinding& binding = *Bindings[b];
        if (index != -1 && binding.VarIndex != index) {
            continue;
        }
        if ((VarList.Item(binding.VarIndex).access & VkAccess::invalid) != 0) {
            continue;
        }
        ShowBinding(binding);
    }
}

void VkSNMPRequest2Edits::ShowBinding(const EditBinding& binding) {
    QWidget* first = binding.Controls.empty() ? nullptr : binding.Controls.front().data();
    if (first == nullptr) {
        return; // the control is gone
    }
    const VkSNMPVar& var = VarList.Item(binding.VarIndex);
    const std::string valueText = var.options != nullptr ? var.options->LabelToValue(var.value) : var.value;
    const bool whole = binding.Offset == 0 && binding.Syntax == var.syntax;
    const VkOptionList* options = OptionsOf(binding);
    // The octets are needed only by bit boxes, multi-edit layouts and parts; a plain text is shown as
    // it is.
    std::optional<std::string> partOctets;
    auto octets = [&]() -> const std::string& {
        if (!partOctets) {
            partOctets = ValueTextToOctets(valueText, var.syntax);
        }
        return *partOctets;
    };
    std::string text = valueText;
    if (!whole) {
        partOctets = ExtractOctets(octets(), binding.Offset, binding.Syntax);
        text = OctetsToValueText(*partOctets, binding.Syntax);
    }
    if (options != nullptr) {
        text = options->ValueToLabel(text);
    }

    if (binding.Show) {
        binding.Show(text);
    } else if (auto* box = qobject_cast<QCheckBox*>(first)) {
        if (!binding.BitPositions.empty()) {
            const std::string& bits = octets();
            for (std::size_t k = 0; k < binding.BitPositions.size(); ++k) {
                RequireBit(bits, binding.BitPositions[k]);
                if (auto* each = qobject_cast<QCheckBox*>(binding.Controls[k].data())) {
                    each->setChecked(BitIsSet(bits, binding.BitPositions[k]));
                }
            }
        } else if (options != nullptr) {
            int found = options->FindByLabel(text);
            if (found < 0) {
                found = options->FindByValue(text);
            }
            box->setChecked(found > 0);
        } else if (IsBooleanSyntax(binding.Syntax)) {
            box->setChecked(text == "true");
        } else {
            RaiseLibraryError(kNotBooleanSyntax);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(first)) {
        if (options != nullptr) {
            options->SelectInComboBox(combo, text);
        }
    } else if (auto* group = qobject_cast<RadioGroup*>(first)) {
        if (options != nullptr) {
            options->SelectInRadioGroup(group, text);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(first)) {
        if (binding.Controls.size() == 1) {
            ShowBytesInEdit(edit, var.syntax == VkSyntax::bitlist ? HexToPortList(var.value, false) : text);
            InputRules->RememberText(edit);
        } else {
            auto fields = ValueToEditFields(text, octets(), binding.Syntax, binding.Controls.size());
            for (std::size_t k = 0; fields && k < fields->size(); ++k) {
                if (auto* each = qobject_cast<QLineEdit*>(binding.Controls[k].data())) {
                    each->setText(ToWidgetText((*fields)[k]));
                    InputRules->RememberText(each);
                }
            }
        }
    } else if (auto* label = qobject_cast<QLabel*>(first)) {
        ShowBytesInLabel(label, text);
    } else {
        RaiseLibraryError(kBadControlClass);
    }
}

std::string VkSNMPRequest2Edits::PortListLength(int i, std::string_view typed) const {
    const std::string& current = VarList.Item(i).value;
    if (!current.empty()) {
        return current;
    }
    if (static_cast<std::size_t>(i) < valuesBeforePrepare_.size() &&
        !valuesBeforePrepare_[static_cast<std::size_t>(i)].empty()) {
        return valuesBeforePrepare_[static_cast<std::size_t>(i)];
    }
    // A value never read: as many octets as the highest port named needs.
    const int octets = (HighestPortOf(typed) + 7) / 8;
    return std::string(static_cast<std::size_t>(std::max(octets, 1)) * 2, '0');
}

void VkSNMPRequest2Edits::ReadControls(int index) {
    for (int i = 0; i < VarList.Count(); ++i) {
        if ((index != -1 && i != index) || !VarList.IsWritable(i)) {
            continue;
        }
        VkSNMPVar& var = VarList.Item(i);
        bool bound = false;
        bool missing = false;
        // A combo box that shows a value its list does not name: the user chose nothing to write.
        bool unchosen = false;
        std::string octets;
        for (const auto& bindingPointer : Bindings) {
            const EditBinding& binding = *bindingPointer;
            if (binding.VarIndex != i) {
                continue;
            }
            if (!bound) {
                bound = true;
                // A binding that gives the whole value builds it alone: what the variable held before (a
                // list row's text, a longer address the user shortened, "No Limit" for an unlimited
                // rate) takes no part in it.
                if (StartsEmptyWhenRead(var.syntax) || GivesWholeValue(binding, var)) {
                    octets.clear();
                } else {
                    octets = ValueTextToOctets(var.options != nullptr ? var.options->LabelToValue(var.value)
                                                                      : var.value,
                                               var.syntax);
                }
            }
            QWidget* first = binding.Controls.empty() ? nullptr : binding.Controls.front().data();
            if (first == nullptr) {
                continue;
            }
            const VkOptionList* options = OptionsOf(binding);
            std::string part;
            std::string partText;
            bool hasText = true;
            if (binding.Take) {
                if (auto* edit = qobject_cast<QLineEdit*>(first)) {
                    (void)SendableText(edit, i);
                }
                partText = binding.Take();
            } else if (auto* box = qobject_cast<QCheckBox*>(first)) {
                if (!binding.BitPositions.empty()) {
                    hasText = false;
                    for (std::size_t k = 0; k < binding.BitPositions.size(); ++k) {
                        const int32_t position = binding.BitPositions[k];
                        if (position < 0) {
                            RaiseLibraryError(kBitOutOfRange);
                        }
                        const std::size_t octet = static_cast<std::size_t>(position / 8);
                        if (part.size() <= octet) {
                            part.resize(octet + 1, '\0');
                        }
                        const auto mask = static_cast<unsigned char>(0x80u >> (position % 8));
                        auto* each = qobject_cast<QCheckBox*>(binding.Controls[k].data());
                        auto value = static_cast<unsigned char>(part[octet]);
                        value = each != nullptr && each->isChecked() ? (value | mask) : (value & ~mask);
                        part[octet] = static_cast<char>(value);
                    }
                } else if (options != nullptr) {
                    partText = options->Item(box->isChecked() ? 1 : 0).label;
                } else if (IsBooleanSyntax(binding.Syntax)) {
                    partText = box->isChecked() ? "true" : "false";
                } else {
                    RaiseLibraryError(kNotBooleanSyntax);
                }
            } else if (auto* combo = qobject_cast<QComboBox*>(first)) {
                if (ShowsValueOutOfList(combo)) {
                    unchosen = true;
                    continue;
                }
                if (combo->currentIndex() < 0) {
                    RaiseListIndexError();
                }
                partText = FromWidgetText(combo->currentText());
            } else if (auto* group = qobject_cast<RadioGroup*>(first)) {
                if (group->ItemIndex() < 0 || group->ItemIndex() >= group->Count()) {
                    RaiseListIndexError();
                }
                partText = FromWidgetText(group->Items().at(group->ItemIndex()));
            } else if (auto* edit = qobject_cast<QLineEdit*>(first)) {
                if (binding.Controls.size() == 1) {
                    partText = SendableText(edit, i, binding.Syntax == VkSyntax::displaystr);
                    if (var.syntax == VkSyntax::bitlist) {
                        auto hex = PortListToHex(partText, PortListLength(i, partText));
                        if (!hex) {
                            RaiseValueError();
                        }
                        partText = *hex;
                    }
                } else {
                    std::vector<std::string> fields;
                    for (const QPointer<QWidget>& control : binding.Controls) {
                        auto* each = qobject_cast<QLineEdit*>(control.data());
                        fields.push_back(each != nullptr ? SendableText(each, i) : std::string());
                    }
                    partText = EditFieldsToValue(fields, binding.Syntax);
                }
            } else if (auto* label = qobject_cast<QLabel*>(first)) {
                partText = LabelBytes(label);
            } else {
                continue; // a control of another class contributes nothing
            }
            if (hasText && IsMissingObjectText(partText)) {
                // The control shows that the switch has no such object: nothing of it is written.
                missing = true;
                continue;
            }
            if (hasText) {
                if (options != nullptr) {
                    partText = options->LabelToValue(partText);
                }
                if (GivesWholeValue(binding, var)) {
                    if (const std::optional<std::string> breach = WidthBreach(var.syntax, partText)) {
                        throw AppException(FieldMessage(CaptionOfVariable(i), *breach));
                    }
                }
                part = ValueTextToOctets(partText, binding.Syntax);
            }
            CopyPartAt(octets, binding.Offset, part);
        }
        if (unchosen) {
            // Left out of the SET, whatever the selected row holds.
            var.value.clear();
            if (static_cast<std::size_t>(i) < prepared_.size()) {
                prepared_[static_cast<std::size_t>(i)] = 0;
            }
        } else if (bound && !missing) {
            std::string text = octets.empty() && EmptyOctetsAreAValue(var.syntax)
                                   ? std::string()
                                   : OctetsToValueText(octets, var.syntax);
            var.value = var.options != nullptr ? var.options->ValueToLabel(text) : text;
            MarkPrepared(i);
        }
    }
}

// ----------------------------------------------------------------------------------------------------
// Front-door hooks

void VkSNMPRequest2Edits::BeforeGet() {
    if (ListView) {
        listShiftJis_ = UsesShiftJisCharSet(ListView);
        BuildColumns();
        ListView->ClearItems();
    }
}

void VkSNMPRequest2Edits::OnRow() {
    if (!ListView) {
        ShowReadValues();
        return;
    }
    AddRow();
    // A blocking walk keeps the window responsive between rows; an asynchronous one returns to the
    // event loop after every reply anyway. Nothing may touch this object after the messages ran: a
    // handler may have destroyed it.
    if (InBlockingOperation()) {
        QCoreApplication::processEvents();
    }
}

void VkSNMPRequest2Edits::PrepareSet() {
    const int count = VarList.Count();
    valuesBeforePrepare_.assign(static_cast<std::size_t>(count), std::string());
    prepared_.assign(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        valuesBeforePrepare_[static_cast<std::size_t>(i)] = std::move(VarList.Item(i).value);
        VarList.Item(i).value.clear();
    }
    if (ListView) {
        TakeSelectedRow();
    }
    ReadControls(-1);
}

void VkSNMPRequest2Edits::MarkPrepared(int i) {
    if (i >= 0 && static_cast<std::size_t>(i) < prepared_.size()) {
        prepared_[static_cast<std::size_t>(i)] = 1;
    }
}

bool VkSNMPRequest2Edits::SwitchLacksObjectOf(int i) const {
    if (i < 0 || i >= VarList.Count()) {
        return false;
    }
    if (!IsWalkKind(VarList.Kind)) {
        return SwitchLacks(i);
    }
    const int row = ListView ? ListView->SelectedRow() : -1;
    if (row < 0) {
        return false;
    }
    const auto column = std::find(columnVariables_.begin(), columnVariables_.end(), i);
    return column != columnVariables_.end() &&
           IsMissingObjectText(FromWidgetText(
               ListView->ItemText(row, static_cast<int>(column - columnVariables_.begin())), ListView));
}

VkSNMPRequest2Controls::LackingVariables VkSNMPRequest2Edits::VariablesTheSwitchLacks() const {
    LackingVariables lacking;
    const bool table = IsWalkKind(VarList.Kind);
    for (int i = table ? VarList.IndexCount : 0; i < VarList.Count(); ++i) {
        if (!VarList.IsWritable(i) || !SwitchLacksObjectOf(i)) {
            continue;
        }
        const bool shown = std::any_of(Bindings.begin(), Bindings.end(),
                                       [i](const auto& binding) { return binding->VarIndex == i; });
        const std::string& value = VarList.Item(i).value;
        const bool written = !value.empty() && value != kNotDone && !IsMissingObjectText(value);
        (shown || written ? lacking.Fields : lacking.Others).push_back(i);
    }
    return lacking;
}

std::string VkSNMPRequest2Edits::NothingToWriteReason() const {
    if (!LackingLeftOut().empty()) {
        return VkSNMPRequest2Controls::NothingToWriteReason(); // names the fields
    }
    // The values as the screen took them from the switch: one that shows an object the switch does not
    // have was left out.
    for (int i = 0; i < VarList.Count(); ++i) {
        const bool wasMissing = static_cast<std::size_t>(i) < valuesBeforePrepare_.size() &&
                                IsMissingObjectText(valuesBeforePrepare_[static_cast<std::size_t>(i)]);
        if ((VarList.Item(i).access & VkAccess::writeonly) != 0 &&
            (wasMissing || IsMissingObjectText(VarList.Item(i).value))) {
            return "the switch does not have these objects (noSuchObject or noSuchInstance), and an object "
                   "it does not have is never written";
        }
    }
    return VkSNMPRequest2Controls::NothingToWriteReason();
}

std::vector<int> VkSNMPRequest2Edits::VariablesLeftUnprepared() const {
    std::vector<int> left;
    const bool table = IsWalkKind(VarList.Kind);
    for (int i = 0; i < VarList.Count() && static_cast<std::size_t>(i) < prepared_.size(); ++i) {
        if (prepared_[static_cast<std::size_t>(i)] != 0 || (table && i < VarList.IndexCount) ||
            !VarList.IsWritable(i)) {
            continue;
        }
        const std::string& value = VarList.Item(i).value;
        if (value.empty() || value == kNotDone || IsMissingObjectText(value)) {
            left.push_back(i);
        }
    }
    return left;
}

void VkSNMPRequest2Edits::AfterGet() {
    if (ListView) {
        ListView->Model()->Flush();
    }
    if (ListView && DisableUntilSelected != 0 && VarList.Kind == MVT_FMV) {
        EnableControls(false);
    }
}
