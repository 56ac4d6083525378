#include "forms/l2/vlanportinfomationform.h"

#include "forms/l2/dictionaryarray.h"

namespace {

enum PortVar { kPvid = 1, kFrameTypes = 2, kIngressFiltering = 3, kGvrpStatus = 4 };

} // namespace

TVLanPortInfomationForm::TVLanPortInfomationForm(QWidget* owner)
    : TFeatureForm(
          owner,
          {.Name = "VLanPortInfomationForm", .Width = 593, .Height = 365, .Status = StatusKind::SingleText}) {
    PortVlanRequest = AddRequest(
        {.Array = DictionaryArray("1.3.6.1.2.1.17 [Port Number, 7 vars]"),
         .Kind = MVT_FMV,
         // The bridge port number, walked as a column of its own, is the row's index.
         .IndexCount = 1,
         .Fields = {{"Port VLAN ID", "PortVLanID", kPvid, FieldKind::Edit, "%i{}"},
                    {"Acceptable Frame Types", "AcceptableFrameTypes", kFrameTypes, FieldKind::Combo},
                    {"Ingress Filtering", "IngressFiltering", kIngressFiltering, FieldKind::Combo},
                    {"GVRP Status", "GvrpStatus", kGvrpStatus, FieldKind::Combo}},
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
