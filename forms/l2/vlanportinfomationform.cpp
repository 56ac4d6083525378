#include "forms/l2/vlanportinfomationform.h"

#include "mib/oid_bridging.h"

namespace Port = QBridgePortNumber;

TVLanPortInfomationForm::TVLanPortInfomationForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 593, .Height = 365, .Status = StatusKind::SingleText}) {
    PortVlanRequest = AddRequest(
        {.Array = &Port::Array,
         .Kind = MVT_FMV,
         // The bridge port number, walked as a column of its own, is the row's index.
         .IndexCount = 1,
         .Fields = {{.Name = "PortVLanID", .Var = Port::PortVlanId, .Rule = "%i{}"},
                    {.Name = "AcceptableFrameTypes",
                     .Var = Port::AcceptableFrameTypes,
                     .Kind = FieldKind::Combo},
                    {.Name = "IngressFiltering", .Var = Port::IngressFiltering, .Kind = FieldKind::Combo},
                    {.Name = "GvrpStatus", .Var = Port::GvrpStatus, .Kind = FieldKind::Combo}},
         .List = "LV_dot1qPortVlanEntry",
         .Counter = "ST_Count",
         .Gate = {.Refusal = "Refresh Not Complete", .RefusesRefresh = true},
         // Refresh reads the table and leaves the editor as it is.
         .Rows = {.RefreshClearsEditor = false, .Fixed = true},
         .Buttons = {RefreshButton("RefreshBtn"),
                     {.Name = "SetBtn",
                      .Caption = "Set",
                      .Run = [this] { PortVlanRequest->Write(OneSet(ReReadAfterWrite::OnSuccess)); }},
                     CloseButton("btn1")}});
}

#include "moc_vlanportinfomationform.cpp"
