#include "forms/ports/portmirrorform.h"

#include "forms/ports/stackport.h"
#include "framework/unitportgrid.h"
#include "framework/validationlist.h"
#include "mib/oid_permodel.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/vkhexform.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

namespace Mirror = MirrorLogicTargetPort;
namespace Trunk = TrunkMasterPortTable;

constexpr const char* kMirrorNoEntry = "Get data not complete";
constexpr const char* kInvalidTarget = "Set valid target port";

} // namespace

TPortMirrorForm::TPortMirrorForm(QWidget* owner) : TFeatureForm(owner, {.Width = 680, .Height = 560}) {
    MirrorRequest = AddRequest(
        {.Array = &Mirror::Array,
         .Kind = SVT_SV,
         .Blocking = true,
         .Fields = {{.Caption = "Target Port ", .Name = "PortEdit", .Rule = "%u"},
                    {"Mirroring Status", "State_Combox", Mirror::State, FieldKind::Combo},
                    {.Caption = "Target Port",
                     .Name = "ET_TargetPort",
                     .Var = Mirror::LogicTargetPort,
                     .Rule = "%i",
                     .Hidden = true},
                    {.Caption = "Unit : ", .Name = "UnitEdit", .Rule = "%u", .Hidden = true},
                    {"Ingress Port", "IngressPorts", Mirror::SourceIngress, FieldKind::PortGrid},
                    {"Egress Port", "EgressPorts", Mirror::SourceEgress, FieldKind::PortGrid}},
         .Gate = {.Refusal = kMirrorNoEntry},
         .Buttons = {RefreshButton("BT_Refresh"),
                     {.Name = "BT_Set", .Caption = "Set Member", .Run = [this] { BT_SetClick(); }}}});
    // The trunk groups, read for the target check alone.
    TrunkRequest = AddRequest({.Array = &Trunk::Array,
                               .Kind = MVT_UMV,
                               .Blocking = true,
                               .List = "LV_PortTrunk",
                               .Gate = {.Refusal = kMirrorNoEntry},
                               .Rows = {.Fixed = true}});
    TrunkRequest->ListView->hide();
    PortEdit = Find<QLineEdit>("PortEdit");
    UnitEdit = Find<QLineEdit>("UnitEdit");
    UnitEdit->setText(QStringLiteral("0"));
    ET_TargetPort = Find<QLineEdit>("ET_TargetPort");
    Ingress = Find<UnitPortGrid>("IngressPorts");
    Egress = Find<UnitPortGrid>("EgressPorts");
    MirrorRequest->SetEndOfRead([this](const VkSNMPError&) { ET_TargetPortChange(); });
    if (MirrorRequest->VarList.Count() == 0) {
        MirrorRequest->ShowText("No port mirror: the device is neither a KMR-6400-28 nor a KMR-6400-52.");
    }
}

void TPortMirrorForm::ET_TargetPortChange() {
    const UnitPort target = SplitStackPort(ET_TargetPort->text().toInt());
    UnitEdit->setText(QString::number(target.unit));
    PortEdit->setText(QString::number(target.port));
    ShowUnitOnGrid(Ingress, target.unit);
    ShowUnitOnGrid(Egress, target.unit);
}

bool TPortMirrorForm::CheckTargetPort(int32_t unit, int32_t port) {
    const int32_t ports = UnitPortCount(unit);
    return PassValidation({{[&] { return port <= 0 || port > ports; }, kInvalidTarget, PortEdit}}, this);
}

bool TPortMirrorForm::CheckTargetNotTrunk(int32_t target) {
    // The list's columns are the table's variables in their order; member ports show as hexadecimal.
    const ReportListView* list = TrunkRequest->ListView;
    const auto isMember = [&] {
        for (int row = 0; row < list->ItemCount(); ++row) {
            if (list->ItemText(row, Trunk::TrunkState) != QLatin1String("enabled")) {
                continue;
            }
            const std::optional<std::string> members =
                HexToOctets(FromWidgetText(list->ItemText(row, Trunk::MemberPorts)));
            if (members && PortListHas(*members, target)) {
                return true;
            }
        }
        return false;
    };
    return PassValidation({{isMember, "Target port can not be Trunk port!"}}, this);
}

std::optional<int32_t> TPortMirrorForm::ValidateTarget() {
    // The target stays on the unit it was read on; no target read means unit 1.
    int32_t unit = UnitEdit->text().toInt();
    if (unit <= 0) {
        unit = 1;
    }
    const int32_t port = PortEdit->text().isEmpty() ? 0 : PortEdit->text().toInt();
    if (!CheckTargetPort(unit, port)) {
        return std::nullopt;
    }
    const int32_t target = JoinStackPort({unit, port});
    if (!CheckTargetNotTrunk(target)) {
        return std::nullopt;
    }
    ET_TargetPort->setText(QString::number(target));
    const auto ticked = [&](const UnitPortGrid* grid) {
        const QCheckBox* box = grid->PortBox(unit, port);
        return box != nullptr && box->isChecked();
    };
    if (!PassValidation(
            {{[&] { return ticked(Ingress) || ticked(Egress); }, "Target port can not be member port!"}},
            this)) {
        return std::nullopt;
    }
    return target;
}

void TPortMirrorForm::BT_SetClick() {
    if (!MirrorRequest->MayAct(this) || !TrunkRequest->MayAct(this) || !ValidateTarget()) {
        return;
    }
    // A write that stops at a step tells which steps the switch took, that step's doubt and what was not
    // sent (RunWriteSequence).
    MirrorRequest->Write(
        {.Steps = {{.LeaveOut = {Mirror::SourceIngress, Mirror::SourceEgress}},
                   {.LeaveOut = {Mirror::LogicTargetPort, Mirror::SourceEgress, Mirror::State}},
                   {.LeaveOut = {Mirror::LogicTargetPort, Mirror::SourceIngress, Mirror::State}}}});
}

#include "moc_portmirrorform.cpp"
