#include "forms/security/loginmethodlistform.h"

#include "forms/security/securityfields.h"
#include "framework/rowdeletion.h"
#include "framework/roweditor.h"
#include "framework/validationlist.h"
#include "mib/oid_security.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/vkoptionlist.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace Login = AaaMethod1TypeTable1;
namespace Enable = AaaMethod1TypeTable2;

// Both tables have the same columns at the same positions.
static_assert(int{Login::Method1Type} == int{Enable::Method1Type} &&
              int{Login::Method4ServerGroup} == int{Enable::Method4ServerGroup} &&
              int{Login::RowStatus} == int{Enable::RowStatus});

constexpr int kMethods = 4;
const char* const kQuestion =
    "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?";

// The type and server-group variables of method n (1 to 4).
int TypeVar(int method) {
    return 2 * method - 1;
}
int ServerGroupVar(int method) {
    return 2 * method;
}

bool Listed(const ReportListView* list, const QString& name) {
    for (int row = 0; row < list->ItemCount(); ++row) {
        if (list->ItemText(row, 0) == name) {
            return true;
        }
    }
    return false;
}

} // namespace

TLoginMethodListForm::TLoginMethodListForm(QWidget* owner, int listKind)
    : TFeatureForm(owner, {.Width = 640, .Height = 470}), ListKind(listKind) {
    const bool login = ListKind != 0;
    MethodListRequest = AddRequest(
        {.Array = login ? &Login::Array : &Enable::Array,
         .Kind = MVT_UMV,
         .Blocking = true,
         .Fields =
             {{"Name", "ListnameEdit", Login::LoginMethodListName, FieldKind::Edit, "%s{l15}"},
              {"Method 1 Type", "ComboBoxType1", Login::Method1Type, FieldKind::Combo},
              {"Method 1 Server Group", "Server1Edit", Login::Method1ServerGroup, FieldKind::Edit, "%s{l15}"},
              {"Method 2 Type", "ComboBoxType2", Login::Method2Type, FieldKind::Combo},
              {"Method 2 Server Group", "Server2Edit", Login::Method2ServerGroup, FieldKind::Edit, "%s{l15}"},
              {"Method 3 Type", "ComboBoxType3", Login::Method3Type, FieldKind::Combo},
              {"Method 3 Server Group", "Server3Edit", Login::Method3ServerGroup, FieldKind::Edit, "%s{l15}"},
              {"Method 4 Type", "ComboBoxType4", Login::Method4Type, FieldKind::Combo},
              {"Method 4 Server Group", "Server4Edit", Login::Method4ServerGroup, FieldKind::Edit, "%s{l15}"},
              HiddenCombo("Row Status", "RowComboBox", Login::RowStatus)},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Rows = {.Status = Login::RowStatus,
                  .ClickBesideClears = false,
                  .ClearEditor = [this] { ResetEditor(); },
                  .AfterModeChange =
                      [this](bool rowSelected) {
                          // The list named "default" can be changed, never deleted.
                          const ReportListView* list = MethodListRequest->ListView;
                          Find<QPushButton>("DeleteButton")
                              ->setEnabled(rowSelected &&
                                           list->ItemText(list->SelectedRow(), 0) != "default");
                      },
                  .Guard = RowGuard::SilentWhileBusy},
         .Buttons = AaaListButtons([this] { AddButtonClick(); }, [this] { EditButtonClick(); },
                                   [this] { DeleteButtonClick(); })});
    for (int method = 1; method <= kMethods; ++method) {
        // Only the user's choice of a type empties the method's server group (a row shown leaves it).
        connect(MethodListRequest->ControlAs<QComboBox>(TypeVar(method)), &QComboBox::activated, this,
                [this, method] { FollowTypeChoice(method); });
    }
    ResetEditor();
}

int TLoginMethodListForm::LocalType() const {
    return ListKind != 0 ? kMethodLocal : kMethodLocalEnabled;
}

std::optional<int> TLoginMethodListForm::ShownType(int method) const {
    const auto* combo = MethodListRequest->ControlAs<QComboBox>(TypeVar(method));
    const VkOptionList* options = MethodListRequest->VarList.Item(TypeVar(method)).options;
    if (combo == nullptr || options == nullptr || combo->currentIndex() < 0) {
        return std::nullopt;
    }
    const std::string value = options->LabelToValue(FromWidgetText(combo->currentText()));
    try {
        return std::stoi(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void TLoginMethodListForm::FollowTypeChoice(int method) {
    auto* server = MethodListRequest->ControlAs<QLineEdit>(ServerGroupVar(method));
    server->setEnabled(ShownType(method) == kMethodServerGroup);
    server->clear();
}

void TLoginMethodListForm::ResetEditor() {
    MethodListRequest->ClearFields();
    for (int method = 1; method <= kMethods; ++method) {
        MethodListRequest->SelectOption(TypeVar(method), kMethodOther);
    }
    MethodListRequest->SelectOption(Login::RowStatus, 1);
}

bool TLoginMethodListForm::CheckMethodOrder() {
    for (int method = 1; method <= kMethods; ++method) {
        slots_[static_cast<std::size_t>(method - 1)] = MethodSlot(ShownType(method));
    }
    return ::CheckMethodOrder(slots_, LocalType());
}

std::vector<int> TLoginMethodListForm::DropIneffectiveMethods() const {
    std::vector<int> leftOut;
    for (int slot : IneffectiveMethods(slots_, LocalType())) {
        leftOut.push_back(TypeVar(slot + 1));
        leftOut.push_back(ServerGroupVar(slot + 1));
    }
    return leftOut;
}

std::vector<int> TLoginMethodListForm::EmptyServerGroups() const {
    std::vector<int> empty;
    for (int method = 1; method <= kMethods; ++method) {
        if (MethodListRequest->ControlText(ServerGroupVar(method)).isEmpty()) {
            empty.push_back(ServerGroupVar(method));
        }
    }
    return empty;
}

void TLoginMethodListForm::AddButtonClick() {
    QWidget* name = MethodListRequest->Control(Login::LoginMethodListName);
    const QString typed = MethodListRequest->ControlText(Login::LoginMethodListName);
    if (!PassValidation(
            {{[&] { return typed.isEmpty(); }, "Name must be set.", name},
             {[&] { return Listed(MethodListRequest->ListView, typed); },
              "Has already a record with the same Login Method List Name. Please Change Login Method "
              "List Name.",
              name}},
            this)) {
        return;
    }
    // Yes writes the list without its ineffective methods; No writes nothing.
    const bool ordered = CheckMethodOrder();
    if (!ordered && AskYesNo(QString::fromLatin1(kQuestion), this) != PromptResult::Yes) {
        return;
    }
    std::vector<int> leftOut = EmptyServerGroups();
    if (!ordered) {
        const std::vector<int> dropped = DropIneffectiveMethods();
        leftOut.insert(leftOut.end(), dropped.begin(), dropped.end());
    }
    MethodListRequest->Write({.Steps = {CreateRowStep(*MethodListRequest, std::move(leftOut))},
                              .ReRead = ReReadAfterWrite::Always});
}

void TLoginMethodListForm::EditButtonClick() {
    if (!PassValidation(
            {{[this] { return MethodListRequest->ControlText(Login::LoginMethodListName).isEmpty(); },
              "Name must be set."}},
            this)) {
        return;
    }
    // Here Yes leaves the list as it is, so that the user can change the methods; No writes it without
    // its ineffective methods.
    const bool ordered = CheckMethodOrder();
    if (!ordered && AskYesNo(QString::fromLatin1(kQuestion), this) == PromptResult::Yes) {
        return;
    }
    std::vector<int> leftOut = EmptyServerGroups();
    if (!ordered) {
        const std::vector<int> dropped = DropIneffectiveMethods();
        leftOut.insert(leftOut.end(), dropped.begin(), dropped.end());
    }
    MethodListRequest->Write({.Steps = {ChangeRowStep(*MethodListRequest, std::move(leftOut))},
                              .ReRead = ReReadAfterWrite::Always});
}

void TLoginMethodListForm::DeleteButtonClick() {
    ReportListView* list = MethodListRequest->ListView;
    if (list->ItemText(list->SelectedRow(), 0) == "default") {
        return;
    }
    DeleteSelectedRow(*MethodListRequest, Login::RowStatus, "destroy");
    // Add mode with the editor emptied, whatever the answer.
    list->SelectRow(-1);
    MethodListRequest->Editor()->EnterAddMode(true);
}

#include "moc_loginmethodlistform.cpp"
