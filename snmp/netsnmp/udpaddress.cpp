#include "snmp/netsnmp/udpaddress.h"

#include <arpa/inet.h>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <sys/socket.h>

namespace snmpa {

std::string UdpEndpoint::AddressText() const {
    return std::to_string(Address[0]) + '.' + std::to_string(Address[1]) + '.' + std::to_string(Address[2]) +
           '.' + std::to_string(Address[3]);
}

std::optional<std::array<uint8_t, 4>> ResolveIpv4(std::string_view text) {
    if (text.empty() || text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string name(text);
    std::array<uint8_t, 4> result{};
    in_addr numeric{};
    if (inet_pton(AF_INET, name.c_str(), &numeric) == 1) {
        std::memcpy(result.data(), &numeric.s_addr, 4);
        return result;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
        return std::nullopt;
    }
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> guard(found, &freeaddrinfo);
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET && entry->ai_addrlen >= sizeof(sockaddr_in)) {
            sockaddr_in address{};
            std::memcpy(&address, entry->ai_addr, sizeof address);
            std::memcpy(result.data(), &address.sin_addr.s_addr, 4);
            return result;
        }
    }
    return std::nullopt;
}

} // namespace snmpa
