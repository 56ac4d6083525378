#include "forms/switching/privatevlanform.h"

#include "framework/stackingportuitform.h"
#include "framework/validationlist.h"
#include "mib/oid_bridging.h"
#include "mib/optionvalues.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace Primary = PrivateVlanVlanNameTable;
namespace Secondary = PrivateVlanVlanTypeTable;

TPrivateVlanTableForm::TPrivateVlanTableForm(QWidget* owner, const PrivateVlanTable& table)
    : TFeatureForm(owner,
                   {.Name = table.Name, .Width = table.Width, .Height = table.Height, .Pages = "pgcData"}),
      table_(table) {
    TableRequest = AddRequest(
        {.Array = table.Array,
         .Kind = MVT_UMV,
         .Fields = table.Fields,
         .List = "lvData",
         .Counter = "txtCount",
         .Gate = {.Refusal = "Get data not complete"},
         .Rows = {.Status = table.Status,
                  .AfterModeChange =
                      [this](bool editMode) {
                          if (table_.PortsWithRowOnly) {
                              EnablePortBoxes(editMode);
                          }
                      }},
         .Buttons = {RefreshButton("btnRefresh"), CreateRowButton("btnSet", [this] { btnSetClick(); }),
                     ChangeRowButton(
                         "btnEdit", [this] { btnEditClick(); }, "Edit"),
                     DeleteRowButton("btnDel"), CloseButton("btnClose")}});
    // The row status is the dialog's to set, never the user's.
    auto* note = new QLabel(ToWidgetText(table.Note), this);
    note->setObjectName("lblNote");
    note->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    FormRows()->addRow(note);
    if (table.PortsWithRowOnly) {
        EnablePortBoxes(false);
    }
}

void TPrivateVlanTableForm::EnablePortBoxes(bool enabled) {
    for (const FeatureRequest::BoundField& field : TableRequest->Fields()) {
        if (auto* selector = qobject_cast<TStackingPortUitForm*>(field.Control.data())) {
            enabled ? selector->EnableAll() : selector->DisableAll();
        }
    }
}

void TPrivateVlanTableForm::btnSetClick() {
    std::vector<ValidationRule> checks;
    for (const std::pair<int, const char*>& required : table_.Required) {
        const int var = required.first;
        checks.push_back({.Fails = [this, var] { return TableRequest->ControlText(var).isEmpty(); },
                          .Message = required.second,
                          .Focus = TableRequest->Control(var)});
    }
    if (!PassValidation(checks, this)) {
        return;
    }
    std::vector<int> leaveOut = table_.AddLeavesOut;
    if (table_.NameVar >= 0 && TableRequest->ControlText(table_.NameVar).isEmpty()) {
        leaveOut.push_back(table_.NameVar);
    }
    TableRequest->Write(
        {.Steps = {CreateRowStep(*TableRequest, leaveOut)}, .ReRead = ReReadAfterWrite::Always});
}

void TPrivateVlanTableForm::btnEditClick() {
    const int status = table_.Status;
    TableRequest->Write(
        {.Steps = {{.Prepare = [this, status] { TableRequest->SelectOption(status, RowStatus::Active); }}},
         .ReRead = ReReadAfterWrite::Always});
}

TPrivateVLANForm::TPrivateVLANForm(QWidget* owner)
    : TPrivateVlanTableForm(
          owner,
          {.Width = 652,
           .Height = 424,
           .Array = &Primary::Array,
           .Fields =
               {{"VLAN ID (2-4094)", "edtVID", Primary::VlanId, FieldKind::Edit, "%i{n2x4094l4}"},
                {"VLAN Name (Max:32 characters)", "edtVLAN", Primary::VlanName, FieldKind::Edit, "%s{l32}"},
                {.Name = "cbbRowState", .Var = Primary::RowStatus, .Kind = FieldKind::Combo, .Hidden = true},
                {.Name = "PromiscuousSelector", .Var = Primary::PromiscuousPorts, .Kind = FieldKind::Ports},
                {.Name = "TrunkSelector", .Var = Primary::TrunkPorts, .Kind = FieldKind::Ports}},
           .Status = Primary::RowStatus,
           .Note = "Note: The switch supports at most 24 Private VLANs.",
           .Required = {{Primary::VlanId, "Please input VLAN ID first."}},
           // A Private VLAN is created with its name; its ports follow with Edit.
           .AddLeavesOut = {Primary::PromiscuousPorts, Primary::TrunkPorts},
           .NameVar = Primary::VlanName,
           .PortsWithRowOnly = true}) {}

TSecondaryVlanForm::TSecondaryVlanForm(QWidget* owner)
    : TPrivateVlanTableForm(
          owner, {.Width = 650,
                  .Height = 431,
                  .Array = &Secondary::Array,
                  .Fields = {{"Private VLAN ID (2-4094)", "edtPrivateVID", Secondary::PrivateVlanId,
                              FieldKind::Edit, "%i{n2x4094l4}"},
                             {"Secondary VLAN ID (1-4094)", "edtSecondVID", Secondary::SecondaryVlanId,
                              FieldKind::Edit, "%i{n1x4094l4}"},
                             {.Name = "cbbVLANType", .Var = Secondary::VlanType, .Kind = FieldKind::Combo},
                             {.Name = "cbbRowStates",
                              .Var = Secondary::RowStatus,
                              .Kind = FieldKind::Combo,
                              .Hidden = true},
                             {"Ports", "PortSelector", Secondary::VlanPorts, FieldKind::Ports}},
                  .Status = Secondary::RowStatus,
                  .Note = "Note: Make sure that secondary VLAN is Static 1Q VLAN.",
                  .Required = {{Secondary::PrivateVlanId, "Please input Private VLAN ID first."},
                               {Secondary::SecondaryVlanId, "Please input Second VLAN ID."},
                               {Secondary::VlanType, "Please selecct VLAN Type."}}}) {}

#include "moc_privatevlanform.cpp"
