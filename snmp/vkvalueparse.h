#pragma once

#include "snmp/vkdatetime.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Strict readers of value texts that are to be sent, and the byte layouts that several value forms
// share. A reader gives nothing for a text it cannot read entirely; the caller refuses the value.

// Raises the library's value error (-518): a text that cannot be converted is never sent as some other
// value.
[[noreturn]] void RaiseValueError();

// The value a strict reader gave, or the value error when it gave none.
template <typename T>
T RequireValue(std::optional<T> value) {
    if (!value) {
        RaiseValueError();
    }
    return *value;
}

// "true" or "false".
std::optional<bool> ParseBooleanText(std::string_view text);

// A dotted IPv4 address: exactly four decimal parts from 0 to 255 (blanks around the text allowed).
std::optional<std::array<uint8_t, 4>> ParseDottedIPv4(std::string_view text);

// The first four octets as a dotted IPv4 address; the caller supplies at least four.
std::string DottedIPv4Text(std::string_view octets);

// Exactly `count` dotted decimal numbers of 32 bits each.
std::optional<std::vector<uint32_t>> ParseDottedNumbers(std::string_view text, std::size_t count);

// The text form of a DateAndTime ("Y-M-D,h:m:s.d" with an optional ",+h:m" or ",-h:m"), each number
// fitting its octet (the year 16 bits), nothing else in the text.
std::optional<VkDateTime> ParseDateAndTimeText(std::string_view text);

// The eight octets of a double, least significant first, and back (missing octets count as 0).
std::string DoubleToOctets(double value);
double OctetsToDouble(std::string_view octets);

// Unsigned integers of `width` octets, least or most significant octet first, and back. Reading takes
// the first `width` octets; missing octets count as 0.
std::string UnsignedToOctetsLE(uint64_t value, std::size_t width);
std::string UnsignedToOctetsBE(uint64_t value, std::size_t width);
uint64_t OctetsToUnsignedLE(std::string_view octets, std::size_t width);
uint64_t OctetsToUnsignedBE(std::string_view octets, std::size_t width);
