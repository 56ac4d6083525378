#include "forms/security/portsecurityforms.h"

#include "forms/security/securityfields.h"
#include "forms/security/securitylogic.h"
#include "framework/stackingportuitform.h"
#include "framework/validationlist.h"
#include "mib/oid_permodel.h"
#include "mib/oid_security.h"
#include "mib/optionvalues.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace {

namespace Global = PortSecurityTrapLogState;
namespace PerVlan = PortSecurityMaxLearnAddressTable;
namespace OnPort = PortSecurityMaxLearnAddressAddControlTable;
namespace Segmentation = TrafficSegmentationPort;

// The maximum of learned addresses with its "No Limit" box.
Field MaxLearnField(int var, const char* name, const char* caption, const char* rule, const char* sentinel,
                    const char* readAlso = nullptr) {
    return {.Caption = caption,
            .Name = name,
            .Var = var,
            .Kind = FieldKind::NoLimit,
            .Rule = rule,
            .NoLimitBox = "CBoxNolimit",
            .Sentinel = sentinel,
            .NoLimitAlso = readAlso};
}

// The edit of a maximum holds nothing while its box is unticked.
bool MaxLearnMissing(const FeatureRequest& request, int var) {
    for (const FeatureRequest::BoundField& field : request.Fields()) {
        if (field.Var == var && field.NoLimit) {
            return !field.NoLimit->isChecked() && request.ControlText(var).isEmpty();
        }
    }
    return request.ControlText(var).isEmpty();
}

} // namespace

// ----------------------------------------------------------------------------------------------------
// Global settings

TPortSecurityGlobalSettingsForm::TPortSecurityGlobalSettingsForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 420, .Height = 200, .Scaled = false}) {
    GlobalRequest = AddRequest(
        {.Array = &Global::Array,
         .Blocking = true,
         .Fields = {{.Name = "cbxTrapLogState", .Var = Global::TrapLogState, .Kind = FieldKind::Combo},
                    MaxLearnField(Global::SystemMaxLearnAddress, "EdSystemMaxLearnAddress",
                                  "System Max Learn Address (1-16384)", "%i{n1x16384l5}", "65535", "-1")},
         .Buttons = {RefreshButton("btnRefresh"),
                     {.Name = "btnSet", .Caption = "Set", .Run = [this] { btnSetClick(); }}}});
}

bool TPortSecurityGlobalSettingsForm::ValidateFields() {
    return PassValidation(
        {{[this] { return GlobalRequest->ControlText(Global::TrapLogState).isEmpty(); },
          "You should choose Trap Log State.", GlobalRequest->Control(Global::TrapLogState)}},
        this);
}

void TPortSecurityGlobalSettingsForm::btnSetClick() {
    if (GlobalRequest->Busy != 0) {
        return;
    }
    if (!ValidateFields()) {
        Refresh();
        return;
    }
    GlobalRequest->Write(OneSet(ReReadAfterWrite::Always));
}

// ----------------------------------------------------------------------------------------------------
// Per VLAN

TPortSecurityVLANTableForm::TPortSecurityVLANTableForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 520, .Height = 420, .Scaled = false}) {
    VlanRequest = AddRequest(
        {.Array = &PerVlan::Array,
         .Kind = MVT_UMV,
         .Fields = {{.Name = "VIDText", .Var = PerVlan::VlanId, .Kind = FieldKind::Text},
                    MaxLearnField(PerVlan::MaxLearnAddress, "MaxLearnAddressEdit",
                                  "Max Learn Address (0-16384)", "%i{n0x16384l5}", "-1"),
                    {.Name = "Clearcbx", .Var = PerVlan::ClearControl, .Kind = FieldKind::Combo}},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete"},
         // Refresh empties the VLAN shown and unticks "No Limit"; the maximum and the clear choice stay.
         .Rows = {.Fixed = true,
                  .ClearEditor =
                      [this] {
                          VlanRequest->ControlAs<QLabel>(PerVlan::VlanId)->clear();
                          Find<QAbstractButton>("CBoxNolimit")->setChecked(false);
                      }},
         .Buttons = {{.Name = "RefreshButton", .Caption = "Refresh", .Run = [this] { RefreshButtonClick(); }},
                     ChangeRowButton("SetButton", [this] { SetButtonClick(); }),
                     StopButton("StopButton"),
                     CloseButton("CloseButton")}});
}

void TPortSecurityVLANTableForm::RefreshButtonClick() {
    if (!VlanRequest->DataComplete()) {
        ShowInformation(QStringLiteral("Get data not complete!"), this);
        return;
    }
    Refresh();
}

void TPortSecurityVLANTableForm::SetButtonClick() {
    if (!PassValidation(
            {{[this] { return MaxLearnMissing(*VlanRequest, PerVlan::MaxLearnAddress); },
              "Please input a Max Learn Address number!", VlanRequest->Control(PerVlan::MaxLearnAddress)}},
            this)) {
        return;
    }
    VlanRequest->Write(OneSet(ReReadAfterWrite::Always));
}

// ----------------------------------------------------------------------------------------------------
// Per VLAN on a port

TPortSecurityVLANOnPortForm::TPortSecurityVLANOnPortForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 520, .Height = 440, .Scaled = false}) {
    VlanOnPortRequest = AddRequest(
        {.Array = &OnPort::Array,
         .Kind = MVT_UMV,
         .Fields = {{"Port Number", "PortEdit", OnPort::PortIndex, FieldKind::Edit, "%i"},
                    // VLAN IDs run from 1 to 4094.
                    {.Name = "VIDEdit", .Var = OnPort::VlanId, .Rule = "%i{n1x4094l4}"},
                    MaxLearnField(OnPort::MaxLearnAddress, "MaxLearnAddressEdit",
                                  "Max Learn Address (0-16384)", "%i{n0x16384l5}", "-1"),
                    HiddenCombo("Add Control", "Addcbx", OnPort::AddControl)},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Rows = {.Guard = RowGuard::SilentWhileBusy},
         .Buttons = {
             RefreshButton("RefreshButton"), CreateRowButton("AddButton", [this] { AddButtonClick(); }),
             ChangeRowButton("SetButton", [this] { SetButtonClick(); }), CloseButton("CloseButton")}});
}

bool TPortSecurityVLANOnPortForm::PassChecks() {
    const auto empty = [this](int var) {
        return [this, var] { return VlanOnPortRequest->ControlText(var).isEmpty(); };
    };
    return PassValidation(
        {{[this] { return MaxLearnMissing(*VlanOnPortRequest, OnPort::MaxLearnAddress); },
          "Please input a Max Learn Address number!", VlanOnPortRequest->Control(OnPort::MaxLearnAddress)},
         {empty(OnPort::PortIndex), "Please input Port number!",
          VlanOnPortRequest->Control(OnPort::PortIndex)},
         {empty(OnPort::VlanId), "Please input a VLAN ID.", VlanOnPortRequest->Control(OnPort::VlanId)}},
        this);
}

void TPortSecurityVLANOnPortForm::AddButtonClick() {
    if (!PassChecks()) {
        return;
    }
    VlanOnPortRequest->Write(
        {.Steps = {{.Prepare =
                        [this] { VlanOnPortRequest->SelectOption(OnPort::AddControl, OtherAdd::Add); }}},
         .ReRead = ReReadAfterWrite::Always});
}

void TPortSecurityVLANOnPortForm::SetButtonClick() {
    if (!PassChecks()) {
        return;
    }
    // The add control is written as the row shows it.
    VlanOnPortRequest->Write(OneSet(ReReadAfterWrite::Always));
}

// ----------------------------------------------------------------------------------------------------
// Traffic segmentation

TTrafficSegmentationForm::TTrafficSegmentationForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 560, .Height = 520, .Pages = "pgc1"}) {
    SegmentationRequest = AddRequest(
        {.Array = &Segmentation::Array,
         .Kind = MVT_UMV,
         // The port, walked as a column of its own, is the row's index.
         .IndexCount = 1,
         .Fields = {{.Name = "ST_Port", .Var = Segmentation::Port, .Kind = FieldKind::Text, .Hidden = true},
                    {"Port : ", "Combo_Port", -1, FieldKind::Edit},
                    {"Ports", "PortSelector", Segmentation::ForwardPorts, FieldKind::Ports}},
         .List = "LV_TrafficForward",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Refresh not complete", .RefusesRefresh = true},
         .Rows = {.Fixed = true,
                  .AfterModeChange = [this](bool rowSelected) { ShowSelectedPort(rowSelected); }},
         .Buttons = {RefreshButton("BT_Get"),
                     {.Name = "BT_Set",
                      .Caption = "Set",
                      .Run = [this] { BT_SetClick(); },
                      .Mode = ButtonMode::RowMode},
                     StopButton("StopBtn"),
                     CloseButton("btn1")}});
    Find<QLineEdit>("Combo_Port")->setReadOnly(true);
}

void TTrafficSegmentationForm::ShowSelectedPort(bool rowSelected) {
    auto* port = Find<QLineEdit>("Combo_Port");
    if (!rowSelected) {
        port->clear();
        SegmentationRequest->ControlAs<TStackingPortUitForm>(Segmentation::ForwardPorts)->UncheckAll();
        return;
    }
    port->setText(
        QString::number(PortWithinUnit(SegmentationRequest->ControlText(Segmentation::Port).toInt())));
}

void TTrafficSegmentationForm::BT_SetClick() {
    // Written through the gate: the table's read after the SET holds it until it ends.
    SegmentationRequest->Write(OneSet(ReReadAfterWrite::Always));
}

#include "moc_portsecurityforms.cpp"
