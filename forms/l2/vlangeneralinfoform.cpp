#include "forms/l2/vlangeneralinfoform.h"

#include "forms/l2/dictionaryarray.h"

namespace {

enum BasicVar { kVersion = 0, kMaxVlanId = 1, kMaxSupported = 2, kCurrentCount = 3, kGvrpStatus = 4 };

} // namespace

TVLanGeneralInfoForm::TVLanGeneralInfoForm(QWidget* owner)
    : TFeatureForm(owner, {.Name = "VLanGeneralInfoForm", .Width = 400, .Height = 200}) {
    BasicRequest = AddRequest(
        {.Array = DictionaryArray("1.3.6.1.2.1.17.7.1.1"),
         .Fields = {{"VLAN Version Number", "VlanVersionNumber", kVersion, FieldKind::Text},
                    {"Max VLAN ID", "MaxVlanId", kMaxVlanId, FieldKind::Text},
                    {"Max Supported VLANs", "MaxSupportedVlans", kMaxSupported, FieldKind::Text},
                    {"Current Num Of VLANs", "CurrentNumOfVlans", kCurrentCount, FieldKind::Text},
                    {"GVRP Status", "GvrpStatus", kGvrpStatus, FieldKind::Combo}},
         .Buttons = {RefreshButton("RefreshBtn"),
                     {.Name = "SetBtn", .Caption = "Set", .Run = [this] { BasicRequest->Write(OneSet()); }},
                     CloseButton("btn1")}});
}
