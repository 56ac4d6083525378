#pragma once

#include "framework/bitnames.h"

#include <span>

class VkSNMPVarList;

// The names LLDP bit maps are shown by, each table in bit order (0x80 first), and the conversions of a
// variable between its bits and its names. A bit map is carried as an octet string and shown as a
// blank followed by the names of its set bits joined by ","; the bits are read from its first octet,
// so a map sent in two octets (2800) reads as one sent in one (28).

// The basic TLVs of a port, and the IEEE 802.3 TLVs.
inline constexpr BitName kPortTlvNames[] = {{0x80, "Port Description"},
                                            {0x40, "System Name"},
                                            {0x20, "System Description"},
                                            {0x10, "System Capabilities"}};
inline constexpr BitName kDot3TlvNames[] = {
    {0x80, "macPhyConfigStatus"}, {0x40, "powerViaMDI"}, {0x20, "linkAggregation"}, {0x10, "maxFrameSize"}};

// The system capabilities of a remote system, and of the switch itself.
inline constexpr BitName kRemoteCapabilityNames[] = {{0x80, "other"},
                                                     {0x40, "repeater"},
                                                     {0x20, "bridge"},
                                                     {0x10, "wlanAccessPoint"},
                                                     {0x08, "router"},
                                                     {0x04, "telephone"},
                                                     {0x02, "docsisCableDevice"},
                                                     {0x01, "stationOnly"}};
inline constexpr BitName kLocalCapabilityNames[] = {{0x80, "Other"},
                                                    {0x40, "Repeater"},
                                                    {0x20, "Bridge"},
                                                    {0x10, "WLANAccessPoint"},
                                                    {0x08, "Router"},
                                                    {0x04, "Telphone"},
                                                    {0x02, "docsisCableDevice"},
                                                    {0x01, "StationOnly"}};

// The IEEE 802.3 link aggregation status of a port.
inline constexpr BitName kLinkAggregationNames[] = {{0x80, "aggCapable"}, {0x40, "aggEnabled"}};

// The names of a bit map's value text (hexadecimal octets), as the dialogs show them; a value without a
// named bit (or without octets) gives the single blank.
std::string BitMapNames(std::string_view valueText, std::span<const BitName> table);

// Variable var of the list, read as a bit map, becomes the names of its set bits.
void ShowBitNames(VkSNMPVarList& list, int var, std::span<const BitName> table);

// A text of names the user edited as the bits of the names it holds, in upper-case hexadecimal without
// leading zeros ("F0", "10", "0"): the one octet that is written.
std::string BitNamesToHex(std::string_view names, std::span<const BitName> table);
