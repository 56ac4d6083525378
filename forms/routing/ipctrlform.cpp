#include "forms/routing/ipctrlform.h"

#include "framework/basicformchecks.h"
#include "framework/validationlist.h"
#include "mib/oid_permodel.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/vkeditvalidators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace Ip = IpMgmtIndexTable;

namespace {

constexpr const char* kSystemInterface = "System";
constexpr const char* kMaskMessage = "Please input valid Subnet Mask.";

} // namespace

TIpCtrlForm::TIpCtrlForm(QWidget* owner) : TFeatureForm(owner, {.Width = 700, .Height = 400}) {
    IpRequest = AddRequest(
        {.Array = &Ip::Array,
         .Kind = MVT_UMV,
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete", .RefusesClose = true},
         // The system interface is never deleted: Delete stays off while it is selected.
         .Rows = {.Status = Ip::State,
                  .AfterModeChange =
                      [this](bool rowSelected) {
                          Find<QPushButton>("btnDel")->setEnabled(rowSelected && !SystemSelected());
                      }},
         .Buttons = {
             RefreshButton("btnRefresh"),
             {.Name = "btnEdit",
              .Caption = "Edit",
              .Run = [this] { EditClick(); },
              .Mode = ButtonMode::RowMode},
             {.Name = "btnAdd", .Caption = "Add", .Run = [this] { AddClick(); }, .Mode = ButtonMode::AddMode},
             {.Name = "btnDel",
              .Caption = "Delete",
              .Run = [this] { DeleteClick(); },
              .Mode = ButtonMode::RowMode},
             StopButton("btnStop"),
             CloseButton("btnClose")}});
    EditForm = new TFeatureSubDialog(
        this, *IpRequest,
        {.Name = "IPCtrlEdtForm",
         .Fields = {{.Name = "edtInterface", .Var = Ip::InterfaceName, .Rule = "%s{l12}", .Box = "CheckBox1"},
                    {"IF Index", "edtIndex", Ip::Index, FieldKind::Edit, "%i{n0x65535l5}"},
                    {.Name = "edtIPAddr", .Var = Ip::IpAddress, .Rule = "%s{l16}", .Box = "CheckBox2"},
                    {"Subnet Mask", "edtMask", Ip::IpSubnetMask, FieldKind::Edit, "%s{l16}", "CheckBox3"},
                    {.Name = "edtVlan", .Var = Ip::VlanName, .Rule = "%s{l32}", .Box = "CheckBox4"},
                    {.Name = "cbxSecondary",
                     .Var = Ip::Secondary,
                     .Kind = FieldKind::Combo,
                     .Box = "CheckBox5",
                     .Locked = true},
                    {.Name = "cbxMode",
                     .Var = Ip::Mode,
                     .Kind = FieldKind::Combo,
                     .Rule = nullptr,
                     .Box = "CheckBox6"},
                    {"Admin State", "cbxAdmin", Ip::AdministrationState, FieldKind::Combo, nullptr,
                     "CheckBox7"},
                    {.Name = "cbxIpv4Admin",
                     .Var = Ip::IPv4AdminState,
                     .Kind = FieldKind::Combo,
                     .Rule = nullptr,
                     .Box = "CheckBox8"},
                    {.Name = "ProxyARPComboBox",
                     .Var = Ip::ProxyArp,
                     .Kind = FieldKind::Combo,
                     .Rule = nullptr,
                     .Box = "CheckBox9"},
                    {.Name = "cbxIpv6Admin",
                     .Var = Ip::IPv6AdminState,
                     .Kind = FieldKind::Combo,
                     .Rule = nullptr,
                     .Box = "CheckBox11"},
                    {.Name = "IPv6AutoStateComboBox",
                     .Var = Ip::IPv6LinkLocalAutoState,
                     .Kind = FieldKind::Combo,
                     .Rule = nullptr,
                     .Box = "CheckBox12"},
                    {"IPv6 Link Local Address", "edtIpv6Addr", Ip::IPv6LinkLocalAddress, FieldKind::Edit,
                     "%s{l32}"},
                    {"IPv6 Link Local Prefix Length", "edtIPv6Prefix", Ip::IPv6LinkLocalPrefixLength,
                     FieldKind::Edit, "%i{n0x128l3}"},
                    {"Proxy ARP Local State", "ProxyARPStateComboBox", Ip::LocalProxyArp, FieldKind::Combo,
                     nullptr, "CheckBox10"},
                    {.Name = "cbxState", .Var = Ip::State, .Kind = FieldKind::Combo, .Hidden = true}},
         .CloseCaption = "Close",
         .OnOpen = [this](bool adding) { ShowMode(adding); },
         .Check = [this] { return EditForm->Adding() ? ValidateAdd() : ValidateEdit(); },
         .Plan = [this](bool adding) { return InterfacePlan(adding); }});
    EditForm->SetButton->setObjectName("btnSet");
    EditForm->CancelButton->setObjectName("btnClose");
    auto* list = Find<ReportListView>("ListView1");
    connect(list, &ReportListView::doubleClicked, this, [this] { EditClick(); });
}

bool TIpCtrlForm::SystemSelected() const {
    const ReportListView* list = IpRequest->ListView;
    const int row = list != nullptr ? list->SelectedRow() : -1;
    return row >= 0 && list->ItemText(row, 0) == QLatin1String(kSystemInterface);
}

void TIpCtrlForm::ShowMode(bool adding) {
    EditForm->setWindowTitle(windowTitle() + (adding ? QStringLiteral(" (Add)") : QStringLiteral(" (Edit)")));
    EditForm->SetButton->setText(adding ? QStringLiteral("Add") : QStringLiteral("Edit"));
    // The interface name names the row: it is always taken, as its box shows.
    auto* nameBox = EditForm->findChild<QCheckBox*>("CheckBox1");
    nameBox->setChecked(true);
    nameBox->setEnabled(false);
    IpRequest->Control(Ip::Index)->setEnabled(false);
    for (int var : {Ip::IPv6LinkLocalAddress, Ip::IPv6LinkLocalPrefixLength}) {
        IpRequest->Control(var)->setEnabled(false);
    }
    if (adding) {
        IpRequest->SelectOption(Ip::State, kRowStatusValues.Create);
    }
}

void TIpCtrlForm::AddClick() {
    if (IpRequest->MayAct(this)) {
        EditForm->Open(true);
    }
}

void TIpCtrlForm::EditClick() {
    if (IpRequest->MayAct(this) && IpRequest->ListView->SelectedRow() >= 0) {
        EditForm->Open(false);
    }
}

void TIpCtrlForm::DeleteClick() {
    if (IpRequest->ListView->SelectedRow() < 0) {
        return;
    }
    if (SystemSelected()) {
        ShowInformation(QStringLiteral("The system IP interface can't be deleted."), this);
        return;
    }
    IpRequest->Write({.Steps = {DeleteRowStep(*IpRequest)}, .ReRead = ReReadAfterWrite::Always});
}

bool TIpCtrlForm::CheckAddressAndMask(bool adding) {
    const std::string address = FromWidgetText(IpRequest->ControlText(Ip::IpAddress));
    const std::string mask = FromWidgetText(IpRequest->ControlText(Ip::IpSubnetMask));
    if (address.empty() && mask.empty()) {
        return true;
    }
    auto* addressEdit = IpRequest->ControlAs<QLineEdit>(Ip::IpAddress);
    // Adding keeps the add check's own rule of an address, Edit the input rule's; both name the fault.
    const bool addressFits = adding ? CheckIPv4AddressText(addressEdit) : CheckIpAddressText(addressEdit);
    return PassValidation(
        {{[&] { return adding && !addressFits; }, std::string(kInvalidIpMessage), addressEdit},
         {[&] { return !adding && !addressFits; }, "", addressEdit},
         {[&] { return !IsSubnetMaskText(mask); }, kMaskMessage, IpRequest->Control(Ip::IpSubnetMask)}},
        EditForm);
}

bool TIpCtrlForm::ValidateAdd() {
    if (!CheckAddressAndMask(true)) {
        return false;
    }
    const ReportListView* list = IpRequest->ListView;
    const auto listed = [list](int column, const QString& text) {
        for (int row = 0; row < list->ItemCount(); ++row) {
            if (list->ItemText(row, column) == text) {
                return true;
            }
        }
        return false;
    };
    const QString name = IpRequest->ControlText(Ip::InterfaceName);
    const QString vlan = IpRequest->ControlText(Ip::VlanName);
    QWidget* nameEdit = IpRequest->Control(Ip::InterfaceName);
    QWidget* vlanEdit = IpRequest->Control(Ip::VlanName);
    return PassValidation({{[&] { return name.isEmpty(); }, "Please input Interface Name.", nameEdit},
                           {[&] { return listed(Ip::InterfaceName, name); },
                            "Please input different Interface Name.", nameEdit},
                           {[&] { return vlan.isEmpty(); }, "Please input a VLAN name.", vlanEdit},
                           // A secondary interface may share its VLAN with another interface.
                           {[&] {
                                return IpRequest->ControlText(Ip::Secondary) != QLatin1String("true") &&
                                       listed(Ip::VlanName, vlan);
                            },
                            "The VLAN already has a IP Interface!", vlanEdit}},
                          EditForm);
}

bool TIpCtrlForm::ValidateEdit() {
    return CheckAddressAndMask(false);
}

WritePlan TIpCtrlForm::InterfacePlan(bool adding) {
    WriteStep step = adding ? CreateRowStep(*IpRequest) : WriteStep{};
    step.LeaveOutUnchecked = true;
    if (adding && IpRequest->ControlText(Ip::IpAddress).isEmpty() &&
        IpRequest->ControlText(Ip::IpSubnetMask).isEmpty()) {
        step.LeaveOut = {Ip::IpAddress, Ip::IpSubnetMask};
    }
    return {.Steps = {std::move(step)}, .ReRead = ReReadAfterWrite::Always};
}

#include "moc_ipctrlform.cpp"
