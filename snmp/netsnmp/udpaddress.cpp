#include "snmp/netsnmp/udpaddress.h"

#include <algorithm>
#include <arpa/inet.h>
#include <charconv>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <sys/socket.h>

namespace snmpa {

std::string UdpEndpoint::AddressText() const {
    // Written digit by digit into one text: every reply's source is put in these words.
    std::string text;
    text.reserve(15);
    for (std::size_t i = 0; i < Address.size(); ++i) {
        char digits[3];
        char* end = std::to_chars(digits, digits + sizeof digits, Address[i]).ptr;
        if (i > 0) {
            text += '.';
        }
        text.append(digits, static_cast<std::size_t>(end - digits));
    }
    return text;
}

namespace {

bool IsHostNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}

bool IsNumeric(std::string_view text) {
    return text.find_first_not_of("0123456789.") == std::string_view::npos;
}

} // namespace

std::optional<std::array<uint8_t, 4>> ResolveIpv4(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const std::string name(text);
    std::array<uint8_t, 4> result{};
    in_addr numeric{};
    if (inet_pton(AF_INET, name.c_str(), &numeric) == 1) {
        std::memcpy(result.data(), &numeric.s_addr, 4);
        return result;
    }
    // Only a host name goes to the resolver: not a broken or old-style numeric address ("10.1.1",
    // "256.1.1.1", "0x7f.0.0.1"), not an IPv6 address, nothing with blanks or a port.
    if (IsNumeric(text) || inet_aton(name.c_str(), &numeric) != 0 ||
        std::find_if_not(text.begin(), text.end(), IsHostNameCharacter) != text.end()) {
        return std::nullopt;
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
