#include "forms/switching/portcapabilities8021dform.h"

#include "framework/bitnames.h"
#include "mib/oid_bridging.h"

namespace CapabilityPort = PBridgeCapabilitiesTable;

namespace {

// dot1dPortCapabilities: the three bits a port may have, in the order they are shown.
constexpr BitName kCapabilityBits[] = {
    {0x80, "Dot1qTagging"},
    {0x40, "ConfigurableAcceptableFrameTypes"},
    {0x20, "IngressFiltering"},
};

} // namespace

std::string FormatCapabilities(std::string_view octets) {
    return OctetBitNames(octets, kCapabilityBits, {.unnamedBitGivesNone = true});
}

TPortCapabilities8021dForm::TPortCapabilities8021dForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 443, .Height = 263}) {
    CapabilitiesRequest = AddRequest(
        {.Array = &CapabilityPort::Array,
         .Kind = MVT_FMV,
         .List = "LV_dot1dPortCapabilitiesEntry",
         .Counter = "ST_Count",
         .Gate = {.Refusal = "Get data not complete", .RefusesRefresh = true},
         .Buttons = {RefreshButton("RefreshBtn"), CloseButton("btn1")},
         // The value is a BITS octet string read as a display string: its text is the octets themselves.
         .OnRow = [](VkSNMPVarList& list) {
             std::string& value = list.Item(CapabilityPort::Capabilities).value;
             value = FormatCapabilities(value);
         }});
}

#include "moc_portcapabilities8021dform.cpp"
