#include "forms/ports/porttrunkform.h"

#include "forms/ports/stackport.h"
#include "framework/unitportgrid.h"
#include "framework/validationlist.h"
#include "mib/oid_permodel.h"
#include "mib/optionvalues.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

namespace Trunk = TrunkMasterPortTable;

// The state of ComboBox1's items "enable" and "disable", in that order.
constexpr int kStateOfStatusItem[] = {TrunkState::Enabled, TrunkState::Disabled};

// The time-out of the trunk requests, in hundredths of a second: the switch takes a while to build a group.
constexpr int32_t kTrunkTimeout = 300;

constexpr const char* kNoEntry = "Get data not complete";

} // namespace

TPortTrunkForm::TPortTrunkForm(QWidget* owner) : TFeatureForm(owner, {.Width = 680, .Height = 600}) {
    TrunkRequest = AddRequest(
        {.Array = &Trunk::Array,
         .Kind = MVT_UMV,
         .Blocking = true,
         .Fields =
             {{"Index (1-14)", "ED_Index", Trunk::Index, FieldKind::Edit, "%i{n1x14}"},
              {.Name = "Combo_Type", .Var = Trunk::TrunkType, .Kind = FieldKind::Combo},
              {"Flooding Port", "ST_FloodingPort", Trunk::FloodingPorts, FieldKind::Text},
              {.Caption = "Master Port", .Name = "PortEdit", .Rule = "%u"},
              {.Caption = "Status", .Name = "ComboBox1", .Kind = FieldKind::Combo},
              {.Name = "ED_MasterPort", .Var = Trunk::MasterPort, .Rule = "%i", .Hidden = true},
              {.Name = "Combo_State", .Var = Trunk::TrunkState, .Kind = FieldKind::Combo, .Hidden = true},
              {.Caption = "Unit : ", .Name = "UnitEdit", .Rule = "%u", .Hidden = true},
              {.Name = "MemberPorts", .Var = Trunk::MemberPorts, .Kind = FieldKind::PortGrid}},
         .List = "LV_PortTrunk",
         .Gate = {.Refusal = kNoEntry},
         .Rows = {.Status = Trunk::TrunkState},
         .Buttons = {RefreshButton("BT_Get"),
                     {.Name = "SetBtn",
                      .Caption = "Set",
                      .Run = [this] { SetBtnClick(); },
                      .Mode = ButtonMode::RowMode},
                     {.Name = "BT_Add",
                      .Caption = "Add",
                      .Run = [this] { BT_AddClick(); },
                      .Mode = ButtonMode::AddMode},
                     {.Name = "BT_Delete",
                      .Caption = "Delete",
                      .Run = [this] { BT_DeleteClick(); },
                      .Mode = ButtonMode::RowMode},
                     CloseButton("BT_Close")},
         .OnSelect = [this](int row) { LV_PortTrunkClick(row); }});
    TrunkRequest->Timeout = kTrunkTimeout;
    PortEdit = Find<QLineEdit>("PortEdit");
    UnitEdit = Find<QLineEdit>("UnitEdit");
    ED_Index = Find<QLineEdit>("ED_Index");
    ED_MasterPort = Find<QLineEdit>("ED_MasterPort");
    ComboBox1 = Find<QComboBox>("ComboBox1");
    ComboBox1->addItems({QStringLiteral("enable"), QStringLiteral("disable")});
    ComboBox1->setCurrentIndex(-1);
    Members = Find<UnitPortGrid>("MemberPorts");
    if (TrunkRequest->VarList.Count() == 0) {
        TrunkRequest->ShowText("No trunk table: the device is neither a KMR-6400-28 nor a KMR-6400-52.");
    }
}

void TPortTrunkForm::LV_PortTrunkClick(int row) {
    if (row < 0) {
        ComboBox1->setCurrentIndex(-1);
        return;
    }
    const UnitPort master = SplitStackPort(ED_MasterPort->text().toInt());
    UnitEdit->setText(QString::number(master.unit));
    PortEdit->setText(QString::number(master.port));
    ShowUnitOnGrid(Members, master.unit);
    if (TrunkRequest->ShowsOption(Trunk::TrunkState, TrunkState::Disabled)) {
        ComboBox1->setCurrentIndex(1);
    } else if (TrunkRequest->ShowsOption(Trunk::TrunkState, TrunkState::Enabled)) {
        ComboBox1->setCurrentIndex(0);
    }
}

bool TPortTrunkForm::CheckMasterPort(int32_t unit, int32_t port) {
    const int32_t ports = UnitPortCount(unit);
    return PassValidation({{[&] { return port <= 0 || port > ports; }, "set valid master port", PortEdit}},
                          this);
}

bool TPortTrunkForm::CheckMembers() {
    int ticked = 0;
    for (const StackUnit& unit : Members->Units()) {
        for (int port = 1; port <= unit.ports; ++port) {
            QCheckBox* box = Members->PortBox(unit.number, port);
            if (box == nullptr || !box->isChecked()) {
                continue;
            }
            if (++ticked > 8) {
                box->setChecked(false);
                ShowInformation(QStringLiteral("The trunk member can't over eight!"), this);
                return false;
            }
        }
    }
    return PassValidation({{[&] { return ticked < 2; }, "You must choose at least two members!"}}, this);
}

bool TPortTrunkForm::MasterOfAnotherGroup(int32_t masterPort) const {
    // The list's columns are the table's variables in their order.
    const ReportListView* list = TrunkRequest->ListView;
    for (int row = 0; row < list->ItemCount(); ++row) {
        if (row != list->SelectedRow() && list->ItemText(row, Trunk::MasterPort).toInt() == masterPort) {
            return true;
        }
    }
    return false;
}

std::optional<int32_t> TPortTrunkForm::ValidateEntry(Mode mode) {
    // The unit of the group read stays its unit; a new group's master port is on unit 1.
    const int32_t unit = UnitEdit->text().isEmpty() ? 1 : UnitEdit->text().toInt();
    if (!PassValidation(
            {{[&] { return PortEdit->text().isEmpty(); }, "The Port Edit should not be empty", PortEdit}},
            this)) {
        return std::nullopt;
    }
    const int32_t port = PortEdit->text().toInt();
    if (!CheckMasterPort(unit, port)) {
        return std::nullopt;
    }
    const int32_t master = JoinStackPort({unit, port});
    ED_MasterPort->setText(QString::number(master));
    const QCheckBox* masterBox = Members->PortBox(unit, port);
    if (!PassValidation({{[&] { return masterBox == nullptr || !masterBox->isChecked(); },
                          "Master port must be checked.", PortEdit}},
                        this)) {
        return std::nullopt;
    }
    const ReportListView* list = TrunkRequest->ListView;
    std::vector<ValidationRule> rules;
    if (mode == Mode::Add) {
        rules = {{[&] { return ED_Index->text().isEmpty(); }, "The index should not be empty.", ED_Index},
                 {[&] {
                      for (int row = 0; row < list->ItemCount(); ++row) {
                          if (list->ItemText(row, Trunk::Index) == ED_Index->text()) {
                              return true;
                          }
                      }
                      return false;
                  },
                  "The Index must be different!", ED_Index},
                 {[&] { return Find<QComboBox>("Combo_Type")->currentIndex() < 0; },
                  "Please choose trunk type.", Find<QComboBox>("Combo_Type")},
                 {[&] { return MasterOfAnotherGroup(master); }, "The master port must be different!"}};
    } else {
        rules = {{[&] { return ED_Index->text().isEmpty(); }, "Please select trunk group."},
                 {[&] { return MasterOfAnotherGroup(master); }, "The master port must be different!"}};
    }
    if (!PassValidation(rules, this) || !CheckMembers()) {
        return std::nullopt;
    }
    return master;
}

void TPortTrunkForm::BT_AddClick() {
    if (!TrunkRequest->MayAct(this) || !ValidateEntry(Mode::Add)) {
        return;
    }
    WritePlan plan{.Steps = {CreateRowStep(*TrunkRequest)}, .ReRead = ReReadAfterWrite::Always};
    if (ComboBox1->currentIndex() == 0) {
        // Enabled once the group exists: only after the switch accepted the create. The step sends the
        // group's columns again, so it is named by what it changes, not by them as the create is.
        plan.Steps.push_back(
            {.Prepare = [this] { TrunkRequest->SelectOption(Trunk::TrunkState, TrunkState::Enabled); },
             .Told = FieldsText(*TrunkRequest, {Trunk::TrunkState}) + " enabled"});
    }
    TrunkRequest->Write(plan);
}

void TPortTrunkForm::SetBtnClick() {
    if (!TrunkRequest->MayAct(this) || !ValidateEntry(Mode::Set)) {
        return;
    }
    const int item = ComboBox1->currentIndex();
    WriteStep step;
    if (item < 0) {
        // No state chosen: the group keeps its own.
        step.LeaveOut = {Trunk::TrunkState};
    } else {
        step.Prepare = [this, item] {
            TrunkRequest->SelectOption(Trunk::TrunkState, kStateOfStatusItem[item]);
        };
    }
    TrunkRequest->Write({.Steps = {step}, .ReRead = ReReadAfterWrite::Always});
}

void TPortTrunkForm::BT_DeleteClick() {
    if (!PassValidation(
            {{[&] { return ED_Index->text().isEmpty(); }, "Please select trunk group.", ED_Index}}, this)) {
        return;
    }
    TrunkRequest->Write({.Steps = {DeleteRowStep(*TrunkRequest)}, .ReRead = ReReadAfterWrite::Always});
}

#include "moc_porttrunkform.cpp"
