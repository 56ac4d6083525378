#include "forms/switching/mstpportstateform.h"

#include "mib/oid_bridging.h"
#include "platform/guardedcall.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/uiscale.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace Version = StpStpVersion;
namespace MstpPort = StpOperationHelloTimeTable;

namespace {

// The walk of the table waits this long for each reply (in 10 ms).
constexpr int32_t kPortStateTimeout = 300;

// The writable columns besides the administration hello time.
const std::vector<int> kOtherWritable = {MstpPort::StpPortEnable,     MstpPort::ExternalPathCost,
                                         MstpPort::Migration,         MstpPort::AdministrationEdgePort,
                                         MstpPort::AdministrationP2p, MstpPort::BpduFiltering,
                                         MstpPort::RestrictedRole,    MstpPort::RestrictedTcn};

// What the switch reports of the port (its number, the hello time and the edge and point-to-point
// states in operation) is shown, never taken as input, whatever row is selected.
std::vector<Field> EditFields() {
    return {
        {.Name = "edtPortIndex", .Var = MstpPort::Port, .Rule = "%u", .DisplayOnly = true},
        {.Name = "edtOperHelloTime", .Var = MstpPort::OperationHelloTime, .Rule = "%u", .DisplayOnly = true},
        {.Name = "edtAdminHelloTime", .Var = MstpPort::AdministrationHelloTime, .Rule = "%u"},
        {.Name = "cbxPortEnable", .Var = MstpPort::StpPortEnable, .Kind = FieldKind::Combo},
        {.Name = "edtExtPathCost", .Var = MstpPort::ExternalPathCost, .Rule = "%u"},
        {.Name = "cbxMigration", .Var = MstpPort::Migration, .Kind = FieldKind::Combo},
        {.Name = "cbxAdminEdgePort", .Var = MstpPort::AdministrationEdgePort, .Kind = FieldKind::Combo},
        {.Name = "cbxOperEdgePort",
         .Var = MstpPort::OperationEdgePort,
         .Kind = FieldKind::Combo,
         .DisplayOnly = true},
        {.Name = "cbxAdminP2P", .Var = MstpPort::AdministrationP2p, .Kind = FieldKind::Combo},
        {.Name = "cbxOperP2P", .Var = MstpPort::OperationP2p, .Kind = FieldKind::Combo, .DisplayOnly = true},
        {.Name = "cbxSTPlbd", .Var = MstpPort::BpduFiltering, .Kind = FieldKind::Combo},
        {.Name = "cbxSTPRole", .Var = MstpPort::RestrictedRole, .Kind = FieldKind::Combo},
        {.Name = "cbxSTPTCN", .Var = MstpPort::RestrictedTcn, .Kind = FieldKind::Combo}};
}

} // namespace

std::optional<WritePlan> PortStateWritePlan(std::string_view stpVersion) {
    if (stpVersion == "stp" || stpVersion == "rstp") {
        return WritePlan{.Steps = {{.LeaveOut = {MstpPort::AdministrationHelloTime}}},
                         .ReRead = ReReadAfterWrite::Always};
    }
    if (stpVersion == "mstp") {
        return WritePlan{
            .Steps = {{.LeaveOut = kOtherWritable}, {.LeaveOut = {MstpPort::AdministrationHelloTime}}},
            .ReRead = ReReadAfterWrite::Always};
    }
    return std::nullopt;
}

TMSTPPortStateEditForm::TMSTPPortStateEditForm(TMSTPPortStateForm& list)
    : TFeatureSubDialog(
          &list, *list.PortStateRequest,
          {.Name = "MSTPPortStateEditForm",
           .Caption = "",
           .Fields = EditFields(),
           .CloseCaption = "Close",
           .Check = [this] { return VersionRead(); },
           .Plan = [this](bool) { return *PortStateWritePlan(FromWidgetText(list_.StpVersion())); }}),
      list_(list) {
    resize(ScaledSize(462, UiScale), ScaledSize(484, UiScale));
    SetButton->setObjectName("btnEdit");
    CancelButton->setObjectName("btnClose");
}

bool TMSTPPortStateEditForm::VersionRead() {
    if (PortStateWritePlan(FromWidgetText(list_.StpVersion()))) {
        return true;
    }
    // Which columns the switch takes depends on the version: nothing is sent without it.
    ShowInformation(
        ToWidgetText("The STP version of " + DeviceAddress +
                     " has not been read: press Refresh in the port state table, then Set again."),
        this);
    return false;
}

TMSTPPortStateForm::TMSTPPortStateForm(QWidget* owner) : TFeatureForm(owner, {.Width = 544, .Height = 375}) {
    StpVersionRequest = AddRequest({.Array = &Version::Array,
                                    .Fields = {{.Name = "lblSTPVersion",
                                                .Var = Version::StpVersion,
                                                .Kind = FieldKind::Label,
                                                .Hidden = true}}});
    PortStateRequest = AddRequest({.Array = &MstpPort::Array,
                                   .Kind = MVT_UMV,
                                   .List = "lvMSTPPortState",
                                   .Counter = "StaticText1",
                                   .Gate = {.Refusal = "Get data not complete", .RefusesClose = true},
                                   .Buttons = {RefreshButton("btnRefresh"),
                                               {.Name = "btnEdit",
                                                .Caption = "Edit",
                                                .Run = [this] { btnEditClick(); },
                                                .Mode = ButtonMode::RowMode},
                                               StopButton("btnStop"),
                                               CloseButton("btnClose")}});
    PortStateRequest->Timeout = kPortStateTimeout;
    EditForm = new TMSTPPortStateEditForm(*this);
    StpVersionRequest->SetEndOfRead([this](const VkSNMPError&) { FollowStpVersion(); });
    // A double click on a port is Edit.
    connect(PortStateRequest->ListView, &QAbstractItemView::doubleClicked, this,
            [this] { RunGuarded([this] { btnEditClick(); }, this); });
}

QString TMSTPPortStateForm::StpVersion() const {
    return Find<QLabel>("lblSTPVersion")->text();
}

void TMSTPPortStateForm::FollowStpVersion() {
    const std::optional<WritePlan> plan = PortStateWritePlan(FromWidgetText(StpVersion()));
    // Before a version is read nothing is written at all, and Set says why.
    PortStateRequest->SetLeftOutOfWrites(plan ? LeftOutOfEveryStep(*plan) : std::vector<int>{});
}

void TMSTPPortStateForm::btnEditClick() {
    if (PortStateRequest->ListView->SelectedRow() < 0) {
        return;
    }
    if (!PortStateRequest->MayAct(this)) {
        return;
    }
    EditForm->setWindowTitle(ToWidgetText("Port State Information: " + DeviceAddress + " (Edit)"));
    const bool written = EditForm->Open(false);
    if (!written) {
        PortStateRequest->ListView->SelectRow(-1);
    }
    StpVersionRequest->StartRead();
}

#include "moc_mstpportstateform.cpp"
