#include "forms/routing/policyrouteform.h"

#include "mib/oid_layer3.h"
#include "mib/optionvalues.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"

#include <QComboBox>

namespace Policy = PolicyRouteProfileIdTable;

namespace {

constexpr int kRouteFields[] = {Policy::ProfileId, Policy::AccessId, Policy::NextHop};

} // namespace

TPolicyRouteForm::TPolicyRouteForm(QWidget* owner) : TFeatureForm(owner, {.Width = 600, .Height = 420}) {
    RouteRequest = AddRequest(
        {.Array = &Policy::Array,
         .Kind = MVT_UMV,
         .Fields = {{.Name = "NameEdit", .Var = Policy::Name, .Rule = "%s"},
                    {.Name = "PIDEdit", .Var = Policy::ProfileId, .Rule = "%i{n1x1024l4}"},
                    {.Name = "AIDEdit", .Var = Policy::AccessId, .Rule = "%i{n1x1024l4}"},
                    {.Name = "HopEdit", .Var = Policy::NextHop, .Rule = "%s{I}"},
                    {.Name = "StateComboBox", .Var = Policy::RowStatus, .Kind = FieldKind::Combo}},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete"},
         .Rows = {.Status = Policy::RowStatus,
                  .AfterModeChange = [this](bool rowSelected) { EnableRouteFields(rowSelected); }},
         .Buttons = {{.Name = "RefreshButton", .Caption = "Refresh", .Run = [this] { RefreshButtonClick(); }},
                     ChangeRowButton("SetButton", [this] { SetButtonClick(); }),
                     CreateRowButton("AddButton", [this] { AddButtonClick(); }),
                     DeleteRowButton("DeleteButton"),
                     StopButton("StopButton"),
                     CloseButton("CloseButton")}});
    if (auto* state = RouteRequest->ControlAs<QComboBox>(Policy::RowStatus)) {
        connect(state, &QComboBox::activated, this, [this] { StateComboBoxChange(); });
    }
    EnableRouteFields(false);
}

void TPolicyRouteForm::EnableRouteFields(bool enabled) {
    for (int var : kRouteFields) {
        if (QWidget* control = RouteRequest->Control(var)) {
            control->setEnabled(enabled);
        }
    }
}

void TPolicyRouteForm::StateComboBoxChange() {
    const std::optional<int32_t> state = RouteRequest->ShownOption(Policy::RowStatus);
    if (state && *state != PolicyRouteRowStatus::Enabled && *state != PolicyRouteRowStatus::Disabled) {
        ShowInformation(QStringLiteral("Can't select this option when set table."), this);
    }
}

void TPolicyRouteForm::RefreshButtonClick() {
    if (!RouteRequest->DataComplete()) {
        ShowInformation(QStringLiteral("Get data not complete!"), this);
        return;
    }
    Refresh();
}

void TPolicyRouteForm::AddButtonClick() {
    // A new route takes its name; the fields left empty are the switch's to fill.
    std::vector<int> leaveOut;
    for (int var : kRouteFields) {
        if (RouteRequest->ControlText(var).isEmpty()) {
            leaveOut.push_back(var);
        }
    }
    RouteRequest->Write(
        {.Steps = {CreateRowStep(*RouteRequest, std::move(leaveOut))}, .ReRead = ReReadAfterWrite::Always});
}

void TPolicyRouteForm::SetButtonClick() {
    // The Row Status goes with the route's fields only when it switches the route on or off.
    const std::optional<int32_t> state = RouteRequest->ShownOption(Policy::RowStatus);
    std::vector<int> leaveOut;
    if (state != PolicyRouteRowStatus::Enabled && state != PolicyRouteRowStatus::Disabled) {
        leaveOut.push_back(Policy::RowStatus);
    }
    RouteRequest->Write({.Steps = {{.LeaveOut = std::move(leaveOut)}}, .ReRead = ReReadAfterWrite::Always});
}

#include "moc_policyrouteform.cpp"
