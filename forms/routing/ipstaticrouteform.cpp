#include "forms/routing/ipstaticrouteform.h"

#include "forms/routing/routechecks.h"
#include "framework/featurechecks.h"
#include "framework/validationlist.h"
#include "mib/oid_permodel.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"
#include "snmp/vknumbertext.h"

#include <QLineEdit>
#include <QPushButton>

namespace Ipv4Route = IpMgmtBackupStateWeightTable;

namespace {

constexpr const char* kAnyAddress = "0.0.0.0";
constexpr const char* kDefaultRouteQuestion =
    "If you want to add a default route which Destination IP and Mask both are 0.0.0.0, you should use Add "
    "Default Route button. If not, you can not add a static route with 0.0.0.0 as Mask. Do you want to add a "
    "defaut route?";

// The dotted IPv4 check of an address field; its refusal names the field.
bool PassesIPv4(const FeatureRequest& request, int var, QWidget* parent) {
    return ParseIPv4Text(FromWidgetText(request.ControlText(var)), parent, kInvalidIPv4Message,
                         request.CaptionOfVariable(var));
}

} // namespace

TIpStaticRouteForm::TIpStaticRouteForm(QWidget* owner) : TFeatureForm(owner, {.Width = 620, .Height = 380}) {
    RouteRequest =
        AddRequest({.Array = &Ipv4Route::Array,
                    .Kind = MVT_UMV,
                    .List = "ListView1",
                    .Counter = "StaticText1",
                    .Gate = {.Refusal = "Get data not complete", .RefusesClose = true},
                    .Rows = {.Status = Ipv4Route::Status,
                             .Values = kStaticStatusValues,
                             .NoRowRefusal = "Choose the item first."},
                    .Buttons = {RefreshButton("GetButton"),
                                {.Name = "AddButton", .Caption = "Add", .Run = [this] { AddButtonClick(); }},
                                {.Name = "btnDefaultRoute",
                                 .Caption = "Add Default Route",
                                 .Run = [this] { DefaultRouteButtonClick(); }},
                                DeleteRowButton("DeleteButton"),
                                CloseButton("CloseButton")}});
    EditForm = new TFeatureSubDialog(
        this, *RouteRequest,
        {.Name = "IpStaticRouteEditForm",
         .Fields = {{"Destination", "DesEdit", Ipv4Route::RouteDestination, FieldKind::Edit, "%s{l16}"},
                    {"Mask", "MaskEdit", Ipv4Route::RouteMask, FieldKind::Edit, "%s{l16}"},
                    {.Name = "NextHopEdit", .Var = Ipv4Route::NextHop, .Rule = "%s{l16}"},
                    {.Name = "BakeupComboBox", .Var = Ipv4Route::BackupState, .Kind = FieldKind::Combo},
                    {.Name = "MetricEdit", .Var = Ipv4Route::Metric, .Rule = "%i{n1x65535l5}"},
                    {.Name = "cbxStatus", .Var = Ipv4Route::Status, .Kind = FieldKind::Combo},
                    {.Name = "edtWeight", .Var = Ipv4Route::Weight, .Rule = "%i{n0x8l1}"}},
         .CloseCaption = "Close",
         .OnOpen = [this](bool) { ShowMode(defaultRoute_); },
         .Check = [this] { return defaultRoute_ ? ValidateDefaultRoute() : ValidateFields(); },
         .Plan = [this](bool) { return AddPlan(); }});
    EditForm->SetButton->setObjectName("SetButton");
    EditForm->CancelButton->setObjectName("CloseButton");
}

void TIpStaticRouteForm::AddButtonClick() {
    OpenEditForm(false);
}

void TIpStaticRouteForm::DefaultRouteButtonClick() {
    OpenEditForm(true);
}

void TIpStaticRouteForm::OpenEditForm(bool defaultRoute) {
    if (!RouteRequest->MayAct(this)) {
        return;
    }
    defaultRoute_ = defaultRoute;
    EditForm->Open(true);
    // The table is read again after a write; the editor of the list is back in Add mode.
}

void TIpStaticRouteForm::ShowMode(bool defaultRoute) {
    defaultRoute_ = defaultRoute;
    EditForm->setWindowTitle(
        windowTitle() + (defaultRoute ? QStringLiteral(" (Add Default Route)") : QStringLiteral(" (Add)")));
    for (int var : {Ipv4Route::RouteDestination, Ipv4Route::RouteMask}) {
        auto* edit = RouteRequest->ControlAs<QLineEdit>(var);
        if (defaultRoute) {
            edit->setText(kAnyAddress);
        }
        edit->setEnabled(!defaultRoute);
    }
    RouteRequest->SelectOption(Ipv4Route::Status, kStaticStatusValues.Create);
    RouteRequest->Control(Ipv4Route::Status)->setEnabled(false);
}

bool TIpStaticRouteForm::AskForDefaultRoute() {
    if (AskOkCancel(QString::fromLatin1(kDefaultRouteQuestion), EditForm) == PromptResult::Ok) {
        // The user means the default route: the dialog shows it, with the next hop as typed, for Set.
        ShowMode(true);
    } else {
        RouteRequest->Control(Ipv4Route::RouteDestination)->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

bool TIpStaticRouteForm::ValidateFields() {
    const auto text = [this](int var) { return FromWidgetText(RouteRequest->ControlText(var)); };
    QWidget* destination = RouteRequest->Control(Ipv4Route::RouteDestination);
    QWidget* mask = RouteRequest->Control(Ipv4Route::RouteMask);
    if (!PassValidation(
            {{[&] { return text(Ipv4Route::RouteDestination).empty(); }, "Destination IP should be Set!",
              destination},
             {[&] { return text(Ipv4Route::RouteDestination).size() > 16; }, "IP should be 16 bit",
              destination},
             {[&] { return text(Ipv4Route::RouteDestination) == kAnyAddress && AskForDefaultRoute(); }, ""},
             {[&] { return text(Ipv4Route::RouteDestination) == "255.255.255.255"; },
              "Destination IP can not be 255.255.255.255", destination},
             {[&] { return !PassesIPv4(*RouteRequest, Ipv4Route::RouteDestination, EditForm); }, "",
              destination},
             {[&] { return text(Ipv4Route::RouteMask).empty(); }, "Mask should be Set", mask},
             {[&] { return text(Ipv4Route::RouteMask).size() > 16; }, "IP should be 16 bit", mask},
             {[&] { return !IsStaticRouteMask(text(Ipv4Route::RouteMask)); }, "Please input a valid mask",
              mask}},
            EditForm)) {
        return false;
    }
    return ValidateDefaultRoute();
}

bool TIpStaticRouteForm::ValidateDefaultRoute() {
    const auto text = [this](int var) { return FromWidgetText(RouteRequest->ControlText(var)); };
    QWidget* nextHop = RouteRequest->Control(Ipv4Route::NextHop);
    QWidget* metric = RouteRequest->Control(Ipv4Route::Metric);
    return PassValidation(
        {{[&] { return text(Ipv4Route::NextHop).empty(); }, "Next Hop should be Set", nextHop},
         {[&] { return text(Ipv4Route::NextHop).size() > 16; }, "Next Hop should be 16 bit", nextHop},
         {[&] { return text(Ipv4Route::NextHop) == kAnyAddress; }, "Next Hop can not be 0.0.0.0", nextHop},
         {[&] { return text(Ipv4Route::NextHop) == DeviceAddress; }, "Next Hop can not be itself", nextHop},
         {[&] { return !PassesIPv4(*RouteRequest, Ipv4Route::NextHop, EditForm); }, "", nextHop},
         {[&] {
              return !text(Ipv4Route::Metric).empty() && !ParseInteger(text(Ipv4Route::Metric), 1, 65535);
          },
          "Metric should between 1-65535", metric}},
        EditForm);
}

WritePlan TIpStaticRouteForm::AddPlan() {
    // The route is created valid; a field left empty is left out (the switch keeps its own value).
    std::vector<int> leaveOut;
    for (int var : {Ipv4Route::BackupState, Ipv4Route::Metric, Ipv4Route::Weight}) {
        if (RouteRequest->ControlText(var).isEmpty()) {
            leaveOut.push_back(var);
        }
    }
    return {.Steps = {CreateRowStep(*RouteRequest, std::move(leaveOut))}, .ReRead = ReReadAfterWrite::Always};
}

#include "moc_ipstaticrouteform.cpp"
