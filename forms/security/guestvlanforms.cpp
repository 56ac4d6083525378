#include "forms/security/guestvlanforms.h"

#include "forms/security/securityfields.h"
#include "forms/security/securitylogic.h"
#include "mib/oid_security.h"
#include "mib/optionvalues.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"

namespace {

namespace Dot1xGuest = GuestVlanGuestVlanNameGuestVlanPort;
namespace Dot1xName = GuestVlanGuestVlanName;
namespace Dot1xDelete = GuestVlanGuestVlanDeleteState;
namespace Compound = Dot1xVlanPortsTable;
namespace MacSettings = MacAuthState;
namespace MacGuest = MacAuthVlanNameMemberPorts;
namespace MacName = MacAuthVlanName;
namespace MacDelete = MacAuthDeleteState;

// Three seconds for every request of these dialogs.
constexpr int kTimeout = 300;

// Sets the time-out of each request.
void UseTimeout(std::initializer_list<FeatureRequest*> requests) {
    for (FeatureRequest* request : requests) {
        request->Timeout = kTimeout;
    }
}

// The guest VLAN name the switch holds (as last read) against the one typed.
GuestVlanName NameCase(const FeatureRequest& held, int heldVar, const FeatureRequest& typed, int typedVar) {
    return CompareGuestVlanName(FromWidgetText(held.ControlText(heldVar)),
                                FromWidgetText(typed.ControlText(typedVar)));
}

// The delete request's one SET: the delete state "start".
WritePlan StartDelete(FeatureRequest& request, int var) {
    return {.Steps = {{.Prepare = [&request, var] { request.SelectOption(var, NoneStart::Start); }}}};
}

} // namespace

// ----------------------------------------------------------------------------------------------------
// 802.1X guest VLAN

TGuestVlanForm::TGuestVlanForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 560, .Height = 420, .Pages = "pgc1"}) {
    // The name the switch holds is read first, then the guest VLAN.
    ConfiguredNameRequest = AddRequest(
        {.Array = &Dot1xName::Array,
         .Blocking = true,
         .Fields = {{.Name = "Edit1", .Var = Dot1xName::GuestVlanName, .Rule = "%s", .Hidden = true}}});
    GuestVlanRequest = AddRequest(
        {.Array = &Dot1xGuest::Array,
         .Blocking = true,
         .Fields = {{"Guest VLAN Name", "edtName", Dot1xGuest::GuestVlanName, FieldKind::Edit, "%s"},
                    {"Guest VLAN Ports", "GuestVlanPorts", Dot1xGuest::GuestVlanPort, FieldKind::Ports}},
         .Buttons = {RefreshButton("BT_Get"),
                     {.Name = "SetBtn", .Caption = "Set", .Run = [this] { SetBtnClick(); }},
                     {.Name = "DelBtn", .Caption = "Delete", .Run = [this] { DelBtnClick(); }},
                     CloseButton("BT_Close")}});
    DeleteRequest = AddRequest(
        {.Array = &Dot1xDelete::Array,
         .Blocking = true,
         .Fields = {HiddenCombo("Guest VLAN Delete State", "cbxDel", Dot1xDelete::GuestVlanDeleteState)}});
    UseTimeout({ConfiguredNameRequest, GuestVlanRequest, DeleteRequest});
}

void TGuestVlanForm::SetBtnClick() {
    if (GuestVlanRequest->Busy != 0) {
        return;
    }
    // The same name as the switch holds: the ports alone. Any other case writes the name with the ports.
    std::vector<int> leftOut;
    if (NameCase(*ConfiguredNameRequest, Dot1xName::GuestVlanName, *GuestVlanRequest,
                 Dot1xGuest::GuestVlanName) == GuestVlanName::Same) {
        leftOut.push_back(Dot1xGuest::GuestVlanName);
    }
    const WriteOutcome outcome = GuestVlanRequest->Write({.Steps = {{.LeaveOut = std::move(leftOut)}}});
    if (!KeepsWhatWasTyped(outcome)) {
        Refresh();
    }
}

void TGuestVlanForm::DelBtnClick() {
    if (DeleteRequest->Busy != 0) {
        return;
    }
    DeleteRequest->Write(StartDelete(*DeleteRequest, Dot1xDelete::GuestVlanDeleteState));
    Refresh();
}

// ----------------------------------------------------------------------------------------------------
// Compound authentication guest VLANs

TMultpAuthGuestVlanForm::TMultpAuthGuestVlanForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 560, .Height = 500, .Pages = "pgc1"}) {
    GuestVlanRequest = AddRequest(
        {.Array = &Compound::Array,
         .Kind = MVT_UMV,
         .Blocking = true,
         .Fields = {{"Guest VLAN ID", "VIDEdit", Compound::VlanId, FieldKind::Edit, "%i{n1x4094l4}"},
                    {"Guest VLAN Ports", "GuestVlanPorts", Compound::VlanPorts, FieldKind::Ports},
                    HiddenCombo("Row Status", "cbxDel", Compound::RowStatus)},
         .List = "ListView1",
         .Counter = "txt1",
         .Rows = {.Status = Compound::RowStatus, .Guard = RowGuard::SilentWhileBusy},
         // The row is created alone, then its ports are written; a create the switch refuses ends the
         // write, so that the ports of a VLAN that exists already are never overwritten.
         .Buttons = {RefreshButton("BT_Get"), ChangeRowButton("SetBtn", RowWrite{}, "Edit"),
                     CreateRowButton("ADDButton", {.LeaveOut = {Compound::VlanPorts}, .ThenChange = true}),
                     DeleteRowButton("DelBtn"), CloseButton("BT_Close")}});
    UseTimeout({GuestVlanRequest});
}

// ----------------------------------------------------------------------------------------------------
// MAC-based access control

TMBAControlForm::TMBAControlForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 560, .Height = 520, .Pages = "pgc1"}) {
    // Read first in this order: the name the switch holds, the settings, the guest VLAN, the delete state
    // (Refresh reads them in an order of its own).
    ConfiguredNameRequest =
        AddRequest({.Array = &MacName::Array,
                    .Blocking = true,
                    .Fields = {{.Name = "Edit1", .Var = MacName::VlanName, .Rule = "%s", .Hidden = true}}});
    SettingsRequest =
        AddRequest({.Array = &MacSettings::Array,
                    .Blocking = true,
                    .Fields = {{.Name = "Cbox_State", .Var = MacSettings::State, .Kind = FieldKind::Combo},
                               {.Name = "Cbox_Method", .Var = MacSettings::Method, .Kind = FieldKind::Combo},
                               {"Password", "edtPassWord", MacSettings::PassWord, FieldKind::Edit, "%s{l32}"},
                               {.Name = "Cbox_ClearAllAction",
                                .Var = MacSettings::ClearAllAction,
                                .Kind = FieldKind::Combo}},
                    .Buttons = {{.Name = "BT_Get", .Caption = "Refresh", .Run = [this] { BT_GetClick(); }},
                                {.Name = "SetBtn", .Caption = "Set", .Run = [this] { SetBtnClick(); }},
                                {.Name = "DelBtn", .Caption = "Delete", .Run = [this] { DelBtnClick(); }},
                                CloseButton("BT_Close")}});
    GuestVlanRequest = AddRequest(
        {.Array = &MacGuest::Array,
         .Blocking = true,
         .Fields = {{"Guest VLAN Name", "edtName", MacGuest::VlanName, FieldKind::Edit, "%s"},
                    {"Guest VLAN Ports", "GuestVlanPorts", MacGuest::MemberPorts, FieldKind::Ports}}});
    DeleteRequest = AddRequest({.Array = &MacDelete::Array,
                                .Blocking = true,
                                .Fields = {HiddenCombo("Delete State", "cbxDel", MacDelete::DeleteState)}});
    UseTimeout({ConfiguredNameRequest, SettingsRequest, GuestVlanRequest, DeleteRequest});
}

void TMBAControlForm::BT_GetClick() {
    // The guest VLAN and its delete state first, then the name the switch holds and the settings; a
    // request still busy ends the refresh there. A read that fails shows why, and the next one is read.
    for (FeatureRequest* request :
         {GuestVlanRequest, DeleteRequest, ConfiguredNameRequest, SettingsRequest}) {
        if (request->Busy != 0) {
            return;
        }
        request->StartRead();
    }
}

std::optional<WritePlan> TMBAControlForm::GuestVlanPlan() const {
    switch (NameCase(*ConfiguredNameRequest, MacName::VlanName, *GuestVlanRequest, MacGuest::VlanName)) {
    case GuestVlanName::Same:
        return WritePlan{.Steps = {{.LeaveOut = {MacGuest::VlanName}}}};
    case GuestVlanName::Different:
        return std::nullopt;
    case GuestVlanName::BothEmpty:
        // No guest VLAN: nothing of it is written (the write sends no empty SET).
        return WritePlan{.Steps = {{.LeaveOut = {MacGuest::VlanName, MacGuest::MemberPorts}}}};
    case GuestVlanName::NoneHeld:
        break;
    }
    return OneSet();
}

void TMBAControlForm::SetBtnClick() {
    // The settings first, then the guest VLAN as the name the switch holds, read in between, allows. The
    // two SETs are told as the steps of one write: a settings SET that fails names the guest VLAN's as
    // not sent (as the name last read decides it) and ends the press; the guest VLAN's names the settings
    // as taken.
    const bool writesSettings = SettingsRequest->Busy == 0;
    WritePlan settings = OneSet();
    if (writesSettings) {
        if (const std::optional<WritePlan> guest = GuestVlanPlan()) {
            settings.SentAfter = NamesOfStepsSent(*GuestVlanRequest, *guest);
        }
        if (SettingsRequest->Write(settings) != WriteOutcome::Written) {
            return;
        }
    }
    if (GuestVlanRequest->Busy != 0 || !ConfiguredNameRequest->StartRead()) {
        return;
    }
    std::optional<WritePlan> guest = GuestVlanPlan();
    if (guest && !NamesOfStepsSent(*GuestVlanRequest, *guest).empty()) {
        if (writesSettings) {
            guest->TakenBefore = NamesOfStepsSent(*SettingsRequest, settings);
        }
        GuestVlanRequest->Write(*guest);
        return;
    }
    // Nothing of the guest VLAN is written: the status line tells the settings' write again, not the
    // read of the name in between.
    if (writesSettings && !SettingsRequest->LastToldWrite().Line.empty()) {
        SettingsRequest->ShowText(SettingsRequest->LastToldWrite().Line);
    }
    if (!guest) {
        ShowInformation(QStringLiteral("Can't change the VLAN name,delete previous name first!"), this);
    }
}

void TMBAControlForm::DelBtnClick() {
    if (DeleteRequest->Busy != 0) {
        return;
    }
    DeleteRequest->Write(StartDelete(*DeleteRequest, MacDelete::DeleteState));
    BT_GetClick();
}

#include "moc_guestvlanforms.cpp"
