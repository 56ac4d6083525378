#include "forms/routing/ipv6staticrouteform.h"

#include "framework/featurechecks.h"
#include "framework/validationlist.h"
#include "mib/oid_layer3.h"
#include "mib/optionvalues.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/vknumbertext.h"

#include <QLineEdit>
#include <QPushButton>

namespace Ipv6Route = Ipv6RouteNextHopTable;

namespace {

constexpr const char* kUnspecifiedAddress = "00000000000000000000000000000000";

} // namespace

TIpv6StaticRouteForm::TIpv6StaticRouteForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 700, .Height = 380}) {
    // The next hop is the route's fourth index column.
    RouteRequest = AddRequest(
        {.Array = &Ipv6Route::Array,
         .Kind = MVT_UMV,
         .IndexCount = 4,
         .List = "ListView1",
         .Counter = "StaticText1",
         .Rows = {.Status = Ipv6Route::Status, .NoRowRefusal = "Choose the item first."},
         .Buttons = {
             RefreshButton("btnGet"),
             {.Name = "btnAdd", .Caption = "Add", .Run = [this] { AddClick(); }},
             {.Name = "btnAddDefault", .Caption = "Add Default", .Run = [this] { AddDefaultClick(); }},
             // Status destroy alone: the row's other columns as shown are no part of removing it.
             DeleteRowButton("btnDelete"),
             CloseButton("btnClose")}});
    EditForm = new TFeatureSubDialog(
        this, *RouteRequest,
        {.Name = "Ipv6StaticRouteEditForm",
         .Fields = {{.Name = "edtDst", .Var = Ipv6Route::Destination, .Rule = "%s{l32}"},
                    {.Name = "edtPrefix", .Var = Ipv6Route::PrefixLength, .Rule = "%i{n0x128l3}"},
                    {.Name = "edtInterface", .Var = Ipv6Route::InterfaceName, .Rule = "%s{l12}"},
                    {.Name = "edtNextHop", .Var = Ipv6Route::NextHop, .Rule = "%s{l32}"},
                    {.Name = "edtMetric", .Var = Ipv6Route::Metric, .Rule = "%i{n1x65535l5}"},
                    {.Name = "edtProtocol", .Var = Ipv6Route::Protocol, .Hidden = true},
                    {.Name = "cbxStatus", .Var = Ipv6Route::Status, .Kind = FieldKind::Combo},
                    {.Name = "cbxBackup", .Var = Ipv6Route::BackupState, .Kind = FieldKind::Combo}},
         .CloseCaption = "Close",
         .OnOpen = [this](bool) { ShowMode(); },
         .Check = [this] { return ValidateFields(); },
         .Plan =
             [this](bool) {
                 std::vector<int> leaveOut;
                 if (RouteRequest->ControlText(Ipv6Route::Metric).isEmpty()) {
                     leaveOut.push_back(Ipv6Route::Metric);
                 }
                 return WritePlan{.Steps = {CreateRowStep(*RouteRequest, std::move(leaveOut))},
                                  .ReRead = ReReadAfterWrite::Always};
             }});
    EditForm->SetButton->setObjectName("btnSet");
    EditForm->CancelButton->setObjectName("btnClose");
}

void TIpv6StaticRouteForm::AddClick() {
    OpenEditForm(false);
}

void TIpv6StaticRouteForm::AddDefaultClick() {
    OpenEditForm(true);
}

void TIpv6StaticRouteForm::OpenEditForm(bool defaultRoute) {
    defaultRoute_ = defaultRoute;
    EditForm->Open(true);
}

void TIpv6StaticRouteForm::ShowMode() {
    EditForm->setWindowTitle(windowTitle() +
                             (defaultRoute_ ? QStringLiteral(" (Add default)") : QStringLiteral(" (Add)")));
    auto* destination = RouteRequest->ControlAs<QLineEdit>(Ipv6Route::Destination);
    auto* prefix = RouteRequest->ControlAs<QLineEdit>(Ipv6Route::PrefixLength);
    if (defaultRoute_) {
        destination->setText(QString::fromLatin1(kUnspecifiedAddress));
        prefix->setText(QStringLiteral("0"));
    }
    destination->setEnabled(!defaultRoute_);
    prefix->setEnabled(!defaultRoute_);
    RouteRequest->Control(Ipv6Route::Protocol)->setEnabled(false);
    RouteRequest->SelectOption(Ipv6Route::Status, kRowStatusValues.Create);
    RouteRequest->Control(Ipv6Route::Status)->setEnabled(false);
    RouteRequest->SelectOption(Ipv6Route::BackupState, PrimaryBackupNone::None);
}

bool TIpv6StaticRouteForm::ValidateFields() {
    const auto text = [this](int var) { return FromWidgetText(RouteRequest->ControlText(var)); };
    QWidget* destination = RouteRequest->Control(Ipv6Route::Destination);
    QWidget* prefix = RouteRequest->Control(Ipv6Route::PrefixLength);
    QWidget* nextHop = RouteRequest->Control(Ipv6Route::NextHop);
    QWidget* metric = RouteRequest->Control(Ipv6Route::Metric);
    const auto invalidAddress = [&](int var) {
        return !CheckIPv6HexText(text(var), kIpv6PleaseInputMessage, EditForm,
                                 RouteRequest->CaptionOfVariable(var));
    };
    const bool typed = !defaultRoute_; // the default route fixes its destination and prefix length
    return PassValidation(
        {{[&] { return typed && text(Ipv6Route::Destination).empty(); }, "Please Set Destination Address"},
         {[&] { return typed && invalidAddress(Ipv6Route::Destination); }, "", destination},
         {[&] { return typed && text(Ipv6Route::PrefixLength).empty(); }, "Please Set Prefix length"},
         {[&] { return typed && !ParseInteger(text(Ipv6Route::PrefixLength), 0, 128); },
          "Prefix should between 0-128", prefix},
         {[&] { return text(Ipv6Route::NextHop).empty(); }, "Please Set Next Hop Address"},
         {[&] { return invalidAddress(Ipv6Route::NextHop); }, "", nextHop},
         {[&] { return text(Ipv6Route::NextHop) == text(Ipv6Route::Destination); },
          "Duplicate IP address, Please input a valid Next Hop", nextHop},
         {[&] {
              return !text(Ipv6Route::Metric).empty() && !ParseInteger(text(Ipv6Route::Metric), 1, 65535);
          },
          "Metric should between 1-65535", metric}},
        EditForm);
}

#include "moc_ipv6staticrouteform.cpp"
