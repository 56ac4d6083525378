#include "forms/l2/vlanstaticform.h"

#include "mib/oid_bridging.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"

namespace Static = QBridgeVlanNameTable;
namespace NextFree = QBridgeNextFreeLocalVlanIndex;

// GCC 12 at -O2 and above reports the std::function members of the temporary RequestSpec below as
// maybe used uninitialised where it is destroyed: a known false alarm of that release for aggregates
// built from designated initialisers (every member is initialised, the empty ones by their default).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
TVlanStaticForm::TVlanStaticForm(QWidget* owner) : TFeatureForm(owner, {.Width = 650, .Height = 455}) {
    StaticTableRequest = AddRequest(
        {.Array = &Static::Array,
         .Kind = MVT_UMV,
         .Fields = {{.Name = "ED_VLANID", .Var = Static::VlanId, .Rule = "%i{n2x4094l4}"},
                    {"Status", "Status", Static::RowStatus, FieldKind::Combo},
                    {.Name = "ED_VLANName", .Var = Static::VlanName, .Rule = "%s{l32}"},
                    {.Name = "EgressSelector", .Var = Static::EgressPorts, .Kind = FieldKind::Ports},
                    {.Name = "ForbiddenSelector",
                     .Var = Static::ForbiddenEgressPorts,
                     .Kind = FieldKind::Ports},
                    {.Name = "UntaggedSelector", .Var = Static::UntaggedPorts, .Kind = FieldKind::Ports}},
         .List = "LV_dot1qVlanStaticEntry",
         .Counter = "ST_Count2",
         .Gate = {.Refusal = "Get data not complete", .RefusesClose = true},
         .Rows = {.Status = Static::RowStatus},
         .Buttons = {RefreshButton("RefreshBtn"), ChangeRowButton("SetBtn"),
                     CreateRowButton("AddBtn", [this] { AddBtnClick(); }), DeleteRowButton("DeleteBtn"),
                     StopButton("btnStop"), CloseButton("btnClose")}});
    NextFreeIndexRequest = AddRequest({.Array = &NextFree::Array,
                                       .Blocking = true,
                                       .Fields = {{"Next Free Local VLAN Index", "NextFreeLocalVlanIndex",
                                                   NextFree::NextFreeLocalVlanIndex, FieldKind::Text}}});
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void TVlanStaticForm::AddBtnClick() {
    if (StaticTableRequest->ControlText(Static::VlanId).isEmpty()) {
        ShowInformation(QStringLiteral("Please input VLAN ID."), this);
        return;
    }
    // The row is created with its name (unless empty), egress and untagged ports; the forbidden ports
    // follow in a SET of their own, only once the row exists.
    std::vector<int> createLeavesOut{Static::ForbiddenEgressPorts};
    if (StaticTableRequest->ControlText(Static::VlanName).isEmpty()) {
        createLeavesOut.push_back(Static::VlanName);
    }
    StaticTableRequest->Write({.Steps = {CreateRowStep(*StaticTableRequest, createLeavesOut),
                                         {.LeaveOut = {Static::VlanName, Static::EgressPorts,
                                                       Static::UntaggedPorts, Static::RowStatus}}},
                               .ReRead = ReReadAfterWrite::Always});
}

#include "moc_vlanstaticform.cpp"
