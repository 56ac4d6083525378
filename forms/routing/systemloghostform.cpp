#include "forms/routing/systemloghostform.h"

#include "forms/routing/timechecks.h"
#include "framework/validationlist.h"
#include "mib/oid_system.h"
#include "mib/optionvalues.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"

#include <QPushButton>

namespace Host = SyslogFacilityTable;

namespace {

constexpr const char* kNoAddress = "0.0.0.0";
// The length of an IPv6 address typed as hexadecimal digits (shorter texts are dotted IPv4 addresses).
constexpr qsizetype kIpv6Digits = 32;

} // namespace

TSystemLogHostForm::TSystemLogHostForm(QWidget* owner) : TFeatureForm(owner, {.Width = 720, .Height = 320}) {
    HostRequest = AddRequest(
        {.Array = &Host::Array,
         .Kind = MVT_UMV,
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete"},
         .Rows = {.Status = Host::RowStatus, .NoRowRefusal = "Choose the item first."},
         .Buttons = {RefreshButton("GetButton"),
                     {.Name = "EditButton",
                      .Caption = "Edit",
                      .Run = [this] { EditButtonClick(); },
                      .Mode = ButtonMode::RowMode},
                     {.Name = "AddButton", .Caption = "Add", .Run = [this] { EditForm->Open(true); }},
                     DeleteRowButton("DeleteButton"),
                     CloseButton("Button1")}});
    EditForm = new TFeatureSubDialog(
        this, *HostRequest,
        {.Name = "LogHostEditForm",
         .Fields = {{.Name = "cbxIndex", .Var = Host::Index, .Kind = FieldKind::Combo},
                    {.Name = "FacComboBox", .Var = Host::Facility, .Kind = FieldKind::Combo},
                    {.Name = "SevComboBox", .Var = Host::Severity, .Kind = FieldKind::Combo},
                    {.Name = "PortEdit", .Var = Host::UdpPort, .Rule = "%i{l5}"},
                    {.Name = "StateComboBox", .Var = Host::State, .Kind = FieldKind::Combo},
                    {.Name = "RowComboBox", .Var = Host::RowStatus, .Kind = FieldKind::Combo},
                    {.Name = "AddressTypeComboBox", .Var = Host::AddressType, .Kind = FieldKind::Combo},
                    {.Name = "IPAddrEdit", .Var = Host::IpAddress, .Rule = "%s"}},
         .CloseCaption = "Close",
         .OnOpen = [this](bool adding) { ShowMode(adding); },
         .Check = [this] { return EditForm->Adding() ? ValidateAdd() : ValidateEdit(); },
         .Plan = [this](bool adding) { return HostPlan(adding); }});
    EditForm->CancelButton->setObjectName("CloseButton");
    connect(Find<ReportListView>("ListView1"), &ReportListView::doubleClicked, this,
            [this] { EditButtonClick(); });
}

void TSystemLogHostForm::ShowMode(bool adding) {
    EditForm->setWindowTitle(windowTitle() + (adding ? QStringLiteral(" (Add)") : QStringLiteral(" (Edit)")));
    HostRequest->Control(Host::RowStatus)->setEnabled(false);
    if (adding) {
        HostRequest->SelectOption(Host::Facility, SyslogFacility::Local0);
        HostRequest->SelectOption(Host::Severity, SyslogSeverity::Warning);
        HostRequest->SelectOption(Host::State, DisabledEnabledFrom2::Disabled);
        HostRequest->SelectOption(Host::RowStatus, kRowStatusValues.Create);
    }
}

void TSystemLogHostForm::EditButtonClick() {
    if (HostRequest->ListView->SelectedRow() >= 0) {
        EditForm->Open(false);
    }
}

int TSystemLogHostForm::RowOfIndex(const QString& index) const {
    const ReportListView* list = HostRequest->ListView;
    for (int row = 0; row < list->ItemCount(); ++row) {
        if (list->ItemText(row, Host::Index) == index) {
            return row;
        }
    }
    return -1;
}

bool TSystemLogHostForm::AddressListed(const QString& address, const QString& index) const {
    const ReportListView* list = HostRequest->ListView;
    for (int row = 0; row < list->ItemCount(); ++row) {
        if (list->ItemText(row, Host::Index) != index && list->ItemText(row, Host::IpAddress) == address) {
            return true;
        }
    }
    return false;
}

ValidationRule TSystemLogHostForm::AddressTypeRule(int32_t type, bool adding) {
    const bool ipv4 = type == AddressTypeV4V6::Ipv4;
    return {
        [this, type, adding, ipv4] {
            const QString address = HostRequest->ControlText(Host::IpAddress);
            // An edit that keeps the switch's address (0.0.0.0 is left out) sends no address to match.
            if (!HostRequest->ShowsOption(Host::AddressType, type) || address.isEmpty() ||
                (!adding && address == QLatin1String(kNoAddress))) {
                return false;
            }
            const SyslogAddressForm form = SyslogAddressFormOf(FromWidgetText(address));
            return form != (ipv4 ? SyslogAddressForm::Ipv4 : SyslogAddressForm::Ipv6);
        },
        ipv4 ? "Address Type is ipv4, so IP Address must be an IPv4 address of four numbers from 0 to 255 "
               "joined by dots, such as 10.90.90.90."
             : "Address Type is ipv6, so IP Address must be an IPv6 address of 32 hexadecimal digits, such "
               "as 20010DB8000000000000000000000001.",
        HostRequest->Control(Host::IpAddress)};
}

bool TSystemLogHostForm::ValidateAdd() {
    const QString address = HostRequest->ControlText(Host::IpAddress);
    QWidget* port = HostRequest->Control(Host::UdpPort);
    QWidget* addressEdit = HostRequest->Control(Host::IpAddress);
    return PassValidation(
        {{[&] { return HostRequest->ControlText(Host::Index).isEmpty(); }, "Index is needed.",
          HostRequest->Control(Host::Index)},
         {[&] {
              const QString text = HostRequest->ControlText(Host::UdpPort);
              return !text.isEmpty() && !IsSyslogUdpPort(FromWidgetText(text));
          },
          "The range of UDP Port for syslog is 514 or 6000-65535.", port},
         {[&] { return address.isEmpty(); }, "IP Address should be set.", addressEdit},
         AddressTypeRule(AddressTypeV4V6::Ipv4, true),
         AddressTypeRule(AddressTypeV4V6::Ipv6, true),
         {[&] { return AddressListed(address); }, "IP Address must be different.", addressEdit},
         {[&] { return !StatusShows(*HostRequest, kRowStatusValues.Create); },
          "State should be createAndGo."}},
        EditForm);
}

bool TSystemLogHostForm::ValidateEdit() {
    const QString index = HostRequest->ControlText(Host::Index);
    const QString address = HostRequest->ControlText(Host::IpAddress);
    const int row = RowOfIndex(index);
    QWidget* addressEdit = HostRequest->Control(Host::IpAddress);
    return PassValidation(
        {{[&] {
              const QString text = HostRequest->ControlText(Host::UdpPort);
              return !text.isEmpty() && !IsSyslogUdpPort(FromWidgetText(text));
          },
          "The range of UDP Port for syslog is 514 or 6000-65535.", HostRequest->Control(Host::UdpPort)},
         {[&] { return address.isEmpty(); }, "IP Address should be set.", addressEdit},
         AddressTypeRule(AddressTypeV4V6::Ipv4, false),
         AddressTypeRule(AddressTypeV4V6::Ipv6, false),
         {[&] { return row < 0; }, "Index is needed."},
         // An unchanged address is the server's own.
         {[&] { return AddressListed(address, index); }, "IP Address must be different.", addressEdit}},
        EditForm);
}

WritePlan TSystemLogHostForm::HostPlan(bool adding) {
    // A new server always gets its address type: where none was chosen, the type of the address typed.
    if (adding && HostRequest->ControlText(Host::AddressType).isEmpty()) {
        const bool ipv6 = HostRequest->ControlText(Host::IpAddress).size() >= kIpv6Digits;
        HostRequest->SelectOption(Host::AddressType, ipv6 ? AddressTypeV4V6::Ipv6 : AddressTypeV4V6::Ipv4);
    }
    // Fields left empty are the switch's to keep; so is an address of 0.0.0.0 in an edit.
    std::vector<int> leaveOut;
    const std::vector<int> optional =
        adding ? std::vector<int>{Host::Facility, Host::Severity, Host::UdpPort, Host::State, Host::IpAddress}
               : std::vector<int>{Host::Facility, Host::Severity, Host::UdpPort, Host::AddressType,
                                  Host::IpAddress};
    for (int var : optional) {
        if (HostRequest->ControlText(var).isEmpty()) {
            leaveOut.push_back(var);
        }
    }
    if (!adding && HostRequest->ControlText(Host::IpAddress) == QLatin1String(kNoAddress)) {
        leaveOut.push_back(Host::IpAddress);
    }
    WriteStep step = adding ? CreateRowStep(*HostRequest, std::move(leaveOut))
                            : WriteStep{.LeaveOut = std::move(leaveOut)};
    return {.Steps = {std::move(step)}, .ReRead = ReReadAfterWrite::Always};
}

#include "moc_systemloghostform.cpp"
