#include "main/identificationtexts.h"

#include "snmp/netsnmp/snmptarget.h"
#include "snmp/vkoutcometext.h"

namespace {

std::string SwitchAt(std::string_view address, uint16_t port, int version) {
    return DeviceText(address, port) + " (" + SnmpVersionName(version) + ")";
}

} // namespace

std::string SnmpVersionName(int version) {
    switch (version) {
    case snmpa::kVersion1:
        return "SNMP v1";
    case snmpa::kVersion2c:
        return "SNMP v2c";
    case snmpa::kVersion3:
        return "SNMP v3";
    default:
        return "SNMP version " + std::to_string(version);
    }
}

std::string IdentifyingText(std::string_view address, uint16_t port, int version) {
    return "Identifying the switch at " + SwitchAt(address, port, version) + "...";
}

std::string IdentificationFailureText(std::string_view address, uint16_t port, int version,
                                      std::string_view failure, bool checkContextEngineId) {
    std::string credentials =
        version == snmpa::kVersion3 ? "the user name and its pass phrases" : "the community";
    if (checkContextEngineId) {
        // A switch may drop a request for a context engine it does not serve: no answer comes.
        credentials += ", the context engine ID (ContextEngineID, /d)";
    }
    return "Cannot identify the switch at " + SwitchAt(address, port, version) + ": " + std::string(failure) +
           " Check the address, the port, " + credentials + ", and that SNMP is enabled on the switch.";
}

std::string UnknownDeviceText(std::string_view address, uint16_t port, int version,
                              std::string_view objectId) {
    const std::string shown = objectId.empty() ? std::string("(NULL)") : std::string(objectId);
    return "Cannot identify the switch at " + SwitchAt(address, port, version) + ": its sysObjectID " +
           shown + " is no KMR-6400-28 or KMR-6400-52. Check the address and the port.";
}
