#include "forms/l2/vlancurrenttableform.h"

#include "forms/l2/dictionaryarray.h"

namespace {

enum CurrentVar { kVlanIndex = 1, kEgress = 3, kUntagged = 4 };

} // namespace

TVLanCurrentTableForm::TVLanCurrentTableForm(QWidget* owner)
    : TFeatureForm(owner, {.Name = "VLanCurrentTableForm", .Width = 664, .Height = 383}) {
    CurrentTableRequest =
        AddRequest({.Array = DictionaryArray("1.3.6.1.2.1.17.7.1.4.2.1"),
                    .Kind = MVT_UMV,
                    .Fields = {{"VLAN Index", "StaticText1", kVlanIndex, FieldKind::Text},
                               {"Egress Ports", "EgressSelector", kEgress, FieldKind::Ports},
                               {"Untagged Ports", "UntaggedSelector", kUntagged, FieldKind::Ports}},
                    .List = "LV_dot1qVlanCurrentEntry",
                    .Counter = "ST_Count2",
                    .Buttons = {RefreshButton("RefreshBtn"), CloseButton("btn1")}});
    DeletesRequest = AddRequest({.Array = DictionaryArray("1.3.6.1.2.1.17.7.1.4.1"),
                                 .Fields = {{"VLAN Delete Numbers", "VlanNumDeletes", 0, FieldKind::Text}}});
}
