#include "platform/appexception.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "snmp/messagetables.h"
#include "snmp/netsnmp/snmpstatus.h"
#include "snmp/netsnmp/udpaddress.h"
#include "snmp/snmpsession.h"
#include "snmp/vkini.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include <QCoreApplication>

// The program's entry point. Until the main window exists it is a console check that the SNMP library
// talks to a switch: "kmr6400 /I<address> [/R<read community>] [/v<0|1|3>]" opens the session, reads
// the agent port from the switch's configuration file, reads sysDescr.0 and sysObjectID.0 through the
// event pump and prints them, or the message of the failure.

namespace {

constexpr int kInvalidAddressCode = -509;

bool ParseNumber(std::string_view text, long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The agent port of the switch's configuration file: "<configuration directory><address>.cfg", section
// "Program Information", key AgentPort; the directory is the registry's MibFile path.
uint16_t ConfiguredAgentPort(const std::string& address, uint16_t fallback) {
    Registry registry;
    if (!registry.OpenKey("\\SOFTWARE\\Vornak\\Tarnis5.1\\MibFile", false)) {
        return fallback;
    }
    const auto directory = registry.ReadString("Path");
    if (!directory) {
        return fallback;
    }
    const VkIni configuration(NativePath(*directory + address + ".cfg"));
    long port = 0;
    if (!ParseNumber(configuration.ReadString("Program Information", "AgentPort", ""), port) || port <= 0 ||
        port > 65535) {
        return fallback;
    }
    return static_cast<uint16_t>(port);
}

snmpa::Target TargetOf(const VkSNMPDefaults& settings) {
    snmpa::Target target;
    target.Address = settings.Device.Address;
    target.Port = settings.Device.Port;
    target.Version = settings.Security.Version;
    target.ReadCommunity = settings.Security.ReadCommunity;
    target.WriteCommunity = settings.Security.WriteCommunity;
    target.SecurityModel = settings.Security.SecurityModel;
    target.SecurityName = settings.Security.SecurityName;
    target.AuthProtocol = settings.Security.AuthProtocol;
    target.PrivProtocol = settings.Security.PrivProtocol;
    target.AuthPassword = settings.Security.AuthPassword;
    target.PrivPassword = settings.Security.PrivPassword;
    target.Timeout = settings.Timeout;
    return target;
}

std::string ValueText(const snmpa::Vb& vb) {
    switch (vb.Type()) {
    case snmpa::SmiType::OctetString:
        return vb.Octets();
    case snmpa::SmiType::ObjectId:
        return vb.ObjectId().ToString();
    default:
        return std::string("(") + snmpa::SmiTypeName(vb.Type()) + ")";
    }
}

int PrintFailure(int status) {
    int code = 0;
    std::string message;
    MapSnmpError(status, code, message);
    std::fprintf(stderr, "Error %d: %s\n", code, message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::string address;
    std::string community;
    long version = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument.substr(0, 2) == "/I") {
            address = argument.substr(2);
        } else if (argument.substr(0, 2) == "/R") {
            community = argument.substr(2);
        } else if (argument.substr(0, 2) == "/v" && !ParseNumber(argument.substr(2), version)) {
            std::fprintf(stderr, "Not a version number: %s\n", argv[i]);
            return 2;
        }
    }
    if (address.empty()) {
        std::fputs("No parameter input\n", stderr);
        return 2;
    }

    try {
        InitSnmpSession("");
    } catch (const AppException& e) {
        std::fprintf(stderr, "Error %d: %s\n", e.HelpContext, e.Message.c_str());
        return 1;
    }
    SnmpDefaults.Device.Address = address;
    SnmpDefaults.Device.Port = ConfiguredAgentPort(address, SnmpDefaults.Device.Port);
    SnmpDefaults.Security.Version = static_cast<uint8_t>(version);
    if (!community.empty()) {
        SnmpDefaults.Security.ReadCommunity = community;
    }
    if (!snmpa::ResolveIpv4(address)) {
        std::fprintf(stderr, "Error %d: %s\n", kInvalidAddressCode,
                     LibraryMessage(kInvalidAddressCode).c_str());
        return 1;
    }

    snmpa::Pdu request;
    request.SecurityLevel = SnmpDefaults.Security.SecurityLevel;
    request.ContextName = SnmpDefaults.Scope.ContextName;
    request.ContextEngineId = SnmpDefaults.Scope.ContextEngineID;
    request.Vbs.emplace_back(*snmpa::Oid::Parse("1.3.6.1.2.1.1.1.0"));
    request.Vbs.emplace_back(*snmpa::Oid::Parse("1.3.6.1.2.1.1.2.0"));
    const int sent = SnmpSession->SendAsync(
        snmpa::PduType::Get, TargetOf(SnmpDefaults), request, [](const snmpa::Outcome& outcome) {
            const int status =
                outcome.Reason == snmpa::status::Timeout ? outcome.Reason : outcome.Reply.ErrorStatus;
            if (status != snmpa::status::Success) {
                QCoreApplication::exit(PrintFailure(status));
                return;
            }
            std::printf("Agent %s port %u\n", outcome.AgentAddress.c_str(), outcome.AgentPort);
            for (const snmpa::Vb& vb : outcome.Reply.Vbs) {
                std::printf("%s = %s\n", vb.GetOid().ToString().c_str(), ValueText(vb).c_str());
            }
            QCoreApplication::exit(0);
        });
    if (sent != snmpa::status::Success) {
        return PrintFailure(sent);
    }
    return QCoreApplication::exec();
}
