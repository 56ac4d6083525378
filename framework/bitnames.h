#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Names for the set bits of a bit map, from a table: a dialog that shows a capability map (the port
// capabilities of the 802.1D/802.1Q bridge, the LLDP system capabilities, the LLDP link aggregation
// status) lists its names with their masks, in the order they are shown, and converts each value with
// one call; no dialog tests bits of its own.
//
//     constexpr BitName kCapabilities[] = {{0x80, "other"}, {0x40, "repeater"}, {0x20, "bridge"}};
//     cell = OctetBitNames(octets, kCapabilities, {.lead = " "});   // " repeater,bridge"

// One named bit: its mask in the value (0x80 is the first bit of a one-octet map) and its name.
struct BitName {
    uint32_t mask = 0;
    const char* name = nullptr;
};

// How the names of the set bits are put together: lead, then the names joined by the separator. A
// value without a named bit gives the lead alone.
struct BitNamesFormat {
    std::string_view lead;
    std::string_view separator = ",";
    // A value with a set bit that the table does not name gives the lead alone, as if no bit were set.
    bool unnamedBitGivesNone = false;
};

// The names of the bits of the table that are set in the value, in table order.
std::string BitNames(uint32_t value, std::span<const BitName> table, const BitNamesFormat& format = {});

// The same for a BITS value carried as an octet string: the bits of its first octet, the most
// significant first (mask 0x80), whatever the length of the value, so that an agent that sends the map
// in two octets is read the same as one that sends one; an empty value has no bit set.
std::string OctetBitNames(std::string_view octets, std::span<const BitName> table,
                          const BitNamesFormat& format = {});

// The other way, for a list of names the user edits: the OR of the masks of the table whose name occurs
// anywhere in the text (case-sensitive), so that the names count in any order and among other words.
uint32_t NamedBits(std::string_view text, std::span<const BitName> table);
