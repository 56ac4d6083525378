#include "forms/l2/vlangeneralinfoform.h"

#include "mib/oid_bridging.h"

namespace Basic = QBridgeVlanVersionNumber;

TVLanGeneralInfoForm::TVLanGeneralInfoForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 400, .Height = 200}) {
    BasicRequest = AddRequest(
        {.Array = &Basic::Array,
         .Fields = {{.Name = "VlanVersionNumber", .Var = Basic::VlanVersionNumber, .Kind = FieldKind::Text},
                    {.Name = "MaxVlanId", .Var = Basic::MaxVlanId, .Kind = FieldKind::Text},
                    {.Name = "MaxSupportedVlans", .Var = Basic::MaxSupportedVLANs, .Kind = FieldKind::Text},
                    {.Name = "CurrentNumOfVlans", .Var = Basic::CurrentNumOfVLANs, .Kind = FieldKind::Text},
                    {.Name = "GvrpStatus", .Var = Basic::GvrpStatus, .Kind = FieldKind::Combo}},
         .Buttons = {RefreshButton("RefreshBtn"),
                     {.Name = "SetBtn", .Caption = "Set", .Run = [this] { BasicRequest->Write(OneSet()); }},
                     CloseButton("btn1")}});
}

#include "moc_vlangeneralinfoform.cpp"
