#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An input-rule text such as "%i{n1x4094l4}": "%", a type letter (f real number, h hex text,
// i signed whole number, s text, u unsigned whole number, or n and a delimiter for a number list), then
// optionally options between "{" and "}". Options: I[6][m] IPv4/IPv6 (multicast) address, M[m|u] MAC
// (multicast, unicast), Z the dialog's check function decides, e<char> exit character, l<digits>
// length limit followed by up to three of a (advance), f (fixed) and n (required), n<number> lowest
// and x<number> highest value, w<digits> width of the edit in pixels.
struct VkEditConstraintSpec {
    // AddressKind values.
    enum : uint8_t {
        NoAddress = 0,
        IPv4 = 1,
        MulticastIPv4 = 2,
        IPv6 = 3,
        MulticastIPv6 = 4,
        Mac = 5,
        MulticastMac = 6,
        UnicastMac = 7,
    };
    // ClassMask bits.
    enum : uint16_t { Advance = 1, Fixed = 2, Required = 4 };

    char TypeLetter = 's';
    char Delimiter = 0;
    double MinValue = 0.0;
    double MaxValue = 0.0;
    int32_t MaxLength = 0;
    uint8_t UseCheck = 0;
    uint8_t AddressKind = NoAddress;
    uint16_t ClassMask = 0;
    char ExitChar = 0;
    int32_t Width = 0;
};

// Parses a rule text. A bad one raises CommonMessages line 2 with code -2.
VkEditConstraintSpec ParseEditConstraintSpec(std::string_view rule);

// Cuts a format of several rule texts before every "%" that is not its first character.
std::vector<std::string> SplitEditConstraintFormat(std::string_view format);

// The message of a failed exit check of a non-empty text (placeholders filled), or nothing when the
// text passes. The check function of option Z is not part of it.
std::optional<std::string> ExitCheckMessage(const VkEditConstraintSpec& spec, std::string_view text);

// The text with the characters that the type refuses while typing removed, each judged against the
// characters kept before it.
std::string FilterTypedText(const VkEditConstraintSpec& spec, std::string_view text);
