#include "forms/l2/vlanportinfomationform.h"

#include "mib/oid_bridging.h"

namespace Port = QBridgePortNumber;

TVLanPortInfomationForm::TVLanPortInfomationForm(QWidget* owner)
    : TFeatureForm(
          owner,
          {.Name = "VLanPortInfomationForm", .Width = 593, .Height = 365, .Status = StatusKind::SingleText}) {
    PortVlanRequest = AddRequest(
        {.Array = &Port::Array,
         .Kind = MVT_FMV,
         // The bridge port number, walked as a column of its own, is the row's index.
         .IndexCount = 1,
         .Fields = {{"Port VLAN ID", "PortVLanID", Port::PortVlanId, FieldKind::Edit, "%i{}"},
                    {"Acceptable Frame Types", "AcceptableFrameTypes", Port::AcceptableFrameTypes,
                     FieldKind::Combo},
                    {"Ingress Filtering", "IngressFiltering", Port::IngressFiltering, FieldKind::Combo},
                    {"GVRP Status", "GvrpStatus", Port::GvrpStatus, FieldKind::Combo}},
         .List = "LV_dot1qPortVlanEntry",
         .Counter = "ST_Count",
         .Gate = {.Refusal = "Refresh Not Complete", .RefusesRefresh = true},
         .Rows = {.Fixed = true},
         .Buttons = {RefreshButton("RefreshBtn"),
                     {.Name = "SetBtn",
                      .Caption = "Set",
                      .Run = [this] { PortVlanRequest->Write(OneSet(ReReadAfterWrite::OnSuccess)); }},
                     CloseButton("btn1")}});
}
