#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace snmpa {

// An agent's UDP endpoint: an IPv4 address and a port.
struct UdpEndpoint {
    std::array<uint8_t, 4> Address{};
    uint16_t Port = 0;

    // "a.b.c.d"
    std::string AddressText() const;

    friend bool operator==(const UdpEndpoint&, const UdpEndpoint&) = default;
    friend auto operator<=>(const UdpEndpoint&, const UdpEndpoint&) = default;
};

// The IPv4 address of a dotted-quad text or of a host name the resolver knows; nothing for any other text
// (an empty text, an IPv6 address, a name that does not resolve to an IPv4 address).
std::optional<std::array<uint8_t, 4>> ResolveIpv4(std::string_view text);

} // namespace snmpa
