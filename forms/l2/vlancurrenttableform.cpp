#include "forms/l2/vlancurrenttableform.h"

#include "mib/oid_bridging.h"

namespace Current = QBridgeFdbIdTable;
namespace Deletes = QBridgeVlanNumDeletes;

TVLanCurrentTableForm::TVLanCurrentTableForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 664, .Height = 383}) {
    CurrentTableRequest = AddRequest(
        {.Array = &Current::Array,
         .Kind = MVT_UMV,
         .Fields = {{.Name = "StaticText1", .Var = Current::VlanIndex, .Kind = FieldKind::Text},
                    {"Egress Ports", "EgressSelector", Current::CurrentEgressPorts, FieldKind::Ports},
                    {"Untagged Ports", "UntaggedSelector", Current::CurrentUntaggedPorts, FieldKind::Ports}},
         .List = "LV_dot1qVlanCurrentEntry",
         .Counter = "ST_Count2",
         .Buttons = {RefreshButton("RefreshBtn"), CloseButton("btn1")}});
    DeletesRequest = AddRequest(
        {.Array = &Deletes::Array,
         .Fields = {{"VLAN Delete Numbers", "VlanNumDeletes", Deletes::VlanNumDeletes, FieldKind::Text}}});
}

#include "moc_vlancurrenttableform.cpp"
