#include "forms/security/bindingtableform.h"

#include "forms/security/securityfields.h"
#include "framework/featurechecks.h"
#include "framework/rowdeletion.h"
#include "framework/stackingportuitform.h"
#include "mib/oid_security.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"

#include <QLineEdit>

namespace {

namespace Ipv4 = ImpbMacAddressPortsTable;
namespace Ipv6 = ImpbMacAddressPortlistTable;
namespace Arp = ArpSpoofingPortsTable;
namespace Permit = FilterPortsTable;
namespace Blocked = ImpbVlanNameTable;

void FocusIfEnabled(QWidget* control) {
    if (control != nullptr && control->isEnabled()) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace

TBindingTableForm::TBindingTableForm(QWidget* owner, const BindingTableSpec& spec)
    : TFeatureForm(owner, spec.Form), spec_(spec) {
    std::vector<Button> buttons{RefreshButton("btnGet")};
    if (spec_.HasEdit) {
        buttons.push_back(ChangeRowButton(
            "btnEdit", [this] { EditClick(); }, "Edit"));
    }
    buttons.push_back(CreateRowButton("btnAdd", [this] { AddClick(); }));
    buttons.back().Mode = spec_.AddMode;
    buttons.push_back(DeleteRowButton("btnDelete", [this] { DeleteClick(); }));
    buttons.push_back(CloseButton("btnClose"));
    BindingRequest =
        AddRequest({.Array = spec_.Array,
                    .Kind = MVT_UMV,
                    .Blocking = spec_.Blocking,
                    .Fields = {{"IP Address", "edtIpAddr", spec_.Address, FieldKind::Edit, spec_.AddressRule},
                               {"MAC Address", "edtMacAddr", spec_.Mac, FieldKind::Edit, "%s{l12}"},
                               {spec_.PortsPage, "PortSelector", spec_.Ports, FieldKind::Ports},
                               {.Caption = "Status",
                                .Name = "ComboStatus",
                                .Var = spec_.Status,
                                .Kind = FieldKind::Combo,
                                .Hidden = true}},
                    .List = "ListView1",
                    .Counter = spec_.Counter,
                    .Rows = {.Status = spec_.Status, .Guard = RowGuard::SilentWhileBusy},
                    .Buttons = std::move(buttons)});
}

bool TBindingTableForm::PassChecks() {
    auto* address = BindingRequest->ControlAs<QLineEdit>(spec_.Address);
    auto* mac = BindingRequest->ControlAs<QLineEdit>(spec_.Mac);
    if (spec_.CheckIPv4 &&
        !ParseIPv4Text(FromWidgetText(address->text()), this,
                       spec_.DotMessage != nullptr ? spec_.DotMessage : kInvalidIPv4Message,
                       BindingRequest->CaptionOfVariable(spec_.Address))) {
        FocusIfEnabled(address);
        return false;
    }
    if (!CheckMacHexText(FromWidgetText(mac->text()), this, BindingRequest->CaptionOfVariable(spec_.Mac))) {
        FocusIfEnabled(mac);
        return false;
    }
    if (spec_.PortRule == BindingPorts::OneRequired &&
        BindingRequest->ControlAs<TStackingPortUitForm>(spec_.Ports)->CountChecked() == 0) {
        ShowInformation(QStringLiteral("Please select at least one port to add."), this);
        return false;
    }
    return true;
}

std::vector<int> TBindingTableForm::PortsLeftOut() const {
    if (spec_.PortRule == BindingPorts::LeftOutWhenNone &&
        BindingRequest->ControlAs<TStackingPortUitForm>(spec_.Ports)->CountChecked() == 0) {
        return {spec_.Ports};
    }
    return {};
}

void TBindingTableForm::EditClick() {
    if (!PassChecks()) {
        return;
    }
    // The row's status is written as the row shows it (normally active).
    BindingRequest->Write({.Steps = {{.LeaveOut = PortsLeftOut()}}, .ReRead = ReReadAfterWrite::Always});
}

void TBindingTableForm::AddClick() {
    if (!PassChecks()) {
        return;
    }
    BindingRequest->Write(
        {.Steps = {CreateRowStep(*BindingRequest, PortsLeftOut())}, .ReRead = ReReadAfterWrite::Always});
}

void TBindingTableForm::DeleteClick() {
    switch (spec_.Delete) {
    case BindingDelete::Confirmed:
        DeleteSelectedRow(*BindingRequest, spec_.Status, "destroy");
        // Read again also after Cancel.
        Refresh();
        return;
    case BindingDelete::ColumnsButPorts: {
        WriteStep step = DeleteRowStep(*BindingRequest, DeleteWrites::StatusAndColumns);
        step.LeaveOut.push_back(spec_.Ports);
        BindingRequest->Write({.Steps = {step}, .ReRead = ReReadAfterWrite::Always});
        return;
    }
    case BindingDelete::AllColumns:
        BindingRequest->Write({.Steps = {DeleteRowStep(*BindingRequest, DeleteWrites::StatusAndColumns)},
                               .ReRead = ReReadAfterWrite::Always});
        return;
    }
}

TIPMACBindingForm::TIPMACBindingForm(QWidget* owner)
    : TBindingTableForm(owner, {.Form = {.Width = 560, .Height = 480},
                                .Array = &Ipv4::Array,
                                .Address = Ipv4::IpIndex,
                                .Mac = Ipv4::MacAddress,
                                .Ports = Ipv4::Ports,
                                .Status = Ipv4::Status,
                                .PortsPage = "Binding Ports",
                                .Counter = "txt1",
                                .AddMode = ButtonMode::Always}) {}

TIPMACBindingIPv6Form::TIPMACBindingIPv6Form(QWidget* owner)
    : TBindingTableForm(owner, {.Form = {.Width = 620, .Height = 480},
                                .Array = &Ipv6::Array,
                                .Address = Ipv6::Address,
                                .Mac = Ipv6::MacAddress,
                                .Ports = Ipv6::Portlist,
                                .Status = Ipv6::RowStatus,
                                .AddressRule = "%s{l32f}",
                                .AddMode = ButtonMode::Always,
                                .CheckIPv4 = false,
                                .Delete = BindingDelete::AllColumns}) {}

TARPSpoofingPreventMgmtForm::TARPSpoofingPreventMgmtForm(QWidget* owner)
    : TBindingTableForm(owner, {.Form = {.Width = 560, .Height = 480, .Pages = "pgc1"},
                                .Array = &Arp::Array,
                                .Blocking = false,
                                .Address = Arp::GatewayIp,
                                .Mac = Arp::Mac,
                                .Ports = Arp::Ports,
                                .Status = Arp::Status,
                                .HasEdit = false,
                                .DotMessage = kInvalidIpDotMessage,
                                .PortRule = BindingPorts::AlwaysSent,
                                .Delete = BindingDelete::AllColumns}) {}

TFilterDHCPPermitForm::TFilterDHCPPermitForm(QWidget* owner)
    : TBindingTableForm(owner, {.Form = {.Width = 560, .Height = 480},
                                .Array = &Permit::Array,
                                .Address = Permit::ServerIp,
                                .Mac = Permit::ClientMac,
                                .Ports = Permit::Ports,
                                .Status = Permit::Status,
                                .PortRule = BindingPorts::OneRequired,
                                .Delete = BindingDelete::Confirmed}) {}

TIpMacBindBlockedForm::TIpMacBindBlockedForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 560, .Height = 400, .Status = StatusKind::SingleText}) {
    BlockedRequest = AddRequest(
        {.Array = &Blocked::Array,
         .Kind = MVT_UMV,
         .Blocking = true,
         .Fields = {HiddenCombo("Status", "ComboType", Blocked::Status)},
         .List = "lv1",
         .Counter = "txt1",
         .Rows = {.Status = Blocked::Status, .Guard = RowGuard::SilentWhileBusy},
         .Buttons = {RefreshButton("btnGet"), DeleteRowButton("btnDelete"), CloseButton("btnClose")}});
}

#include "moc_bindingtableform.cpp"
