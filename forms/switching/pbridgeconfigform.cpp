#include "forms/switching/pbridgeconfigform.h"

#include "mib/oid_bridging.h"

#include <QComboBox>

namespace Capabilities = PBridgeDeviceCapabilities;
namespace TrafficClasses = PBridgeTrafficClassesEnabled;

TPBridgeConfigForm::TPBridgeConfigForm(QWidget* owner) : TFeatureForm(owner, {.Width = 377, .Height = 125}) {
    CapabilitiesRequest = AddRequest({.Array = &Capabilities::Array,
                                      .Fields = {{"Device Capabilities", "Edit_DeviceCapabilities",
                                                  Capabilities::DeviceCapabilities, FieldKind::Text}},
                                      .Buttons = {RefreshButton("BT_Get")}});
    TrafficClassesRequest = AddRequest({.Array = &TrafficClasses::Array,
                                        .Fields = {{"Traffic Classes State", "TrafficClassesState",
                                                    TrafficClasses::TrafficClassesEnabled, FieldKind::Combo}},
                                        .Buttons = {CloseButton("CloseBtn")}});
    // Shown, never changed: the switch does not take it.
    Find<QComboBox>("TrafficClassesState")->setEnabled(false);
}

#include "moc_pbridgeconfigform.cpp"
