#include "forms/ports/lldpconfigforms.h"

#include "forms/ports/lldpnames.h"
#include "forms/ports/lldptlvform.h"
#include "mib/oid_lldplag.h"
#include "platform/guardedcall.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace PortConfig = LldpAdministrationStatusTable;
namespace Dot3Config = LldpDot3TLVsTxEnableTable;
namespace VlanName = LldpDot1VlanNameTxTable;
namespace ProtocolVlan = LldpDot1ProtocolVlanTxTable;
namespace Protocol = LldpDot1ProtocolTxTable;
namespace ManAddr = LldpConfigurationManagementAddressPortsTxEnableTable;

// The "TLVs TX Enable" edit of a port form: the names of the TLVs the port sends, any text of up to 256
// characters, of which the names found are written as the TLVs' bits.
Field TlvField(int var, std::span<const BitName> names) {
    return {.Name = "TLVsEdit", .Var = var, .Rule = "%s{l256}", .Take = [names](const std::string& text) {
                return BitNamesToHex(text, names);
            }};
}

// Each row's TLV bits shown as their names, in the list and in the edit.
std::function<void(VkSNMPVarList& list)> TlvNamesOnRow(int var, std::span<const BitName> names) {
    return [var, names](VkSNMPVarList& list) { ShowBitNames(list, var, names); };
}

// The shape of the three IEEE 802.1 forms: port and second index shown, the TX switch edited.
TLldpListForm::Shape Dot1Shape(int width, int height, const MibArray* array, const char* indexCaption) {
    return {.Form = {.Width = width, .Height = height},
            .Array = array,
            .Fields = {{.Name = "PortNumberText", .Var = 0, .Kind = FieldKind::Text},
                       {indexCaption, "IndexText", 1, FieldKind::Text},
                       {"VLAN Name TX", "TXComboBox", 2, FieldKind::Combo}}};
}

} // namespace

TLldpListForm::TLldpListForm(QWidget* owner, const Shape& shape)
    : TFeatureForm(owner, shape.Form), refresh_(shape.Refresh) {
    Request = AddRequest(
        {.Array = shape.Array,
         .Kind = MVT_UMV,
         .Fields = shape.Fields,
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete"},
         .Rows = {.Fixed = true, .ClearEditor = RefreshClearing(shape.RefreshEmpties)},
         .Buttons = {{.Name = shape.RefreshName, .Caption = "Refresh", .Run = [this] { RefreshClick(); }},
                     {.Name = shape.WriteName,
                      .Caption = shape.WriteCaption,
                      .Run = [this] { WriteClick(); },
                      .Mode = ButtonMode::RowMode},
                     StopButton(shape.StopName),
                     CloseButton(shape.CloseName)},
         .OnRow = shape.OnRow});
}

std::function<void()> TLldpListForm::RefreshClearing(int onlyVar) {
    if (onlyVar < 0) {
        return nullptr;
    }
    return [this, onlyVar] {
        if (auto* text = Request->ControlAs<QLabel>(onlyVar)) {
            text->clear();
        }
    };
}

void TLldpListForm::RefreshClick() {
    if (!Request->DataComplete()) {
        if (refresh_ == RefreshRefusal::Message) {
            ShowInformation(QStringLiteral("Get data not complete!"), this);
        }
        return;
    }
    Refresh();
}

void TLldpListForm::WriteClick() {
    if (Request->ListView->SelectedRow() < 0) {
        return;
    }
    // The switch's answer is awaited with the dialog's close held back; only a write it took is read again,
    // so that a refusal is what stays shown.
    Request->Write(OneSet(ReReadAfterWrite::OnSuccess));
}

// ----------------------------------------------------------------------------------------------------
// The port forms

TLldpPortTlvForm::TLldpPortTlvForm(QWidget* owner, const Shape& shape) : TLldpListForm(owner, shape) {
    TLVsEdit = Find<QLineEdit>("TLVsEdit");
    TLVsEdit->installEventFilter(this);
}

void TLldpPortTlvForm::SetTlvDialog(TLLDPPortConfigurationForm* dialog) {
    TlvDialog = dialog;
}

bool TLldpPortTlvForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TLVsEdit && event->type() == QEvent::MouseButtonRelease) {
        RunGuarded([this] { TLVsEditClick(); }, this);
    }
    return TLldpListForm::eventFilter(watched, event);
}

void TLldpPortTlvForm::TLVsEditClick() {
    Find<QPushButton>("EditButton")->setEnabled(true);
    if (TlvDialog != nullptr) {
        TlvDialog->exec();
    }
}

TLLDPPortConfigForm::TLLDPPortConfigForm(QWidget* owner)
    : TLldpPortTlvForm(
          owner, {.Form = {.Width = 699, .Height = 533},
                  .Array = &PortConfig::Array,
                  .Fields = {{.Name = "PortText", .Var = PortConfig::PortNumber, .Kind = FieldKind::Text},
                             {"Admin State", "AdminStateComboBox", PortConfig::AdministrationStatus,
                              FieldKind::Combo},
                             {"Notification Enable", "NotificationComboBox", PortConfig::NotificationEnable,
                              FieldKind::Combo},
                             TlvField(PortConfig::TLVsTxEnable, kPortTlvNames)},
                  .RefreshName = "GetButton",
                  .WriteName = "EditButton",
                  .WriteCaption = "Edit",
                  .RefreshEmpties = PortConfig::PortNumber,
                  .OnRow = TlvNamesOnRow(PortConfig::TLVsTxEnable, kPortTlvNames)}) {
    SetTlvDialog(new TLLDPPortConfigurationForm(this, TLVsEdit));
}

TLLDPDot3PortConfigForm::TLLDPDot3PortConfigForm(QWidget* owner)
    : TLldpPortTlvForm(
          owner, {.Form = {.Width = 495, .Height = 497},
                  .Array = &Dot3Config::Array,
                  .Fields = {{.Name = "PortText", .Var = Dot3Config::PortNumber, .Kind = FieldKind::Text},
                             TlvField(Dot3Config::TLVsTxEnable, kDot3TlvNames)},
                  .RefreshName = "GetButton",
                  .WriteName = "EditButton",
                  .WriteCaption = "Edit",
                  .RefreshEmpties = Dot3Config::PortNumber,
                  .OnRow = TlvNamesOnRow(Dot3Config::TLVsTxEnable, kDot3TlvNames)}) {
    SetTlvDialog(new TLLDPDot3PortConfigurationForm(this, TLVsEdit));
}

// ----------------------------------------------------------------------------------------------------
// The IEEE 802.1 forms

TLLDPConfigVLANNameForm::TLLDPConfigVLANNameForm(QWidget* owner)
    : TLldpListForm(owner, Dot1Shape(449, 470, &VlanName::Array, "VLAN ID")) {}

TLLDPConfigProtocolVLANForm::TLLDPConfigProtocolVLANForm(QWidget* owner)
    : TLldpListForm(owner, Dot1Shape(460, 471, &ProtocolVlan::Array, "VLAN ID")) {}

TLLDPConfigProtocolForm::TLLDPConfigProtocolForm(QWidget* owner)
    : TLldpListForm(owner, Dot1Shape(462, 467, &Protocol::Array, "Index")) {}

// ----------------------------------------------------------------------------------------------------
// The management addresses

TLLDP_Management_Address::TLLDP_Management_Address(QWidget* owner)
    : TLldpListForm(owner,
                    {.Form = {.Width = 698, .Height = 520, .Scaled = false},
                     .Array = &ManAddr::Array,
                     .Fields = {{"Ports", "PortSelector",
                                 ManAddr::ConfigurationManagementAddressPortsTxEnable, FieldKind::Ports}},
                     .RefreshName = "btnGet",
                     .WriteName = "btnEdit",
                     .CloseName = "btnClose",
                     .Refresh = RefreshRefusal::Silent}) {}

#include "moc_lldpconfigforms.cpp"
