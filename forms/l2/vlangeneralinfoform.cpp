#include "forms/l2/vlangeneralinfoform.h"

#include "mib/oid_bridging.h"

namespace Basic = QBridgeVlanVersionNumber;

TVLanGeneralInfoForm::TVLanGeneralInfoForm(QWidget* owner)
    : TFeatureForm(owner, {.Name = "VLanGeneralInfoForm", .Width = 400, .Height = 200}) {
    BasicRequest = AddRequest(
        {.Array = &Basic::Array,
         .Fields = {{"VLAN Version Number", "VlanVersionNumber", Basic::VlanVersionNumber, FieldKind::Text},
                    {"Max VLAN ID", "MaxVlanId", Basic::MaxVlanId, FieldKind::Text},
                    {"Max Supported VLANs", "MaxSupportedVlans", Basic::MaxSupportedVLANs, FieldKind::Text},
                    {"Current Num Of VLANs", "CurrentNumOfVlans", Basic::CurrentNumOfVLANs, FieldKind::Text},
                    {"GVRP Status", "GvrpStatus", Basic::GvrpStatus, FieldKind::Combo}},
         .Buttons = {RefreshButton("RefreshBtn"),
                     {.Name = "SetBtn", .Caption = "Set", .Run = [this] { BasicRequest->Write(OneSet()); }},
                     CloseButton("btn1")}});
}
