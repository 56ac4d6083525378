#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// VLAN lists and the block bitmaps in which the switch carries them. The VLAN IDs 1 to 4094 fall into
// eight blocks of 512; block n holds the VLANs 512 x n + 1 to 512 x n + 512, and the switch carries a
// block as 64 octets (128 hexadecimal digits), bit j (the most significant bit of the first octet first)
// standing for VLAN 512 x n + j + 1. A VLAN list text is a comma list of VLAN IDs and ranges such as
// 1-5,7,10-12; its numbers are absolute IDs and each lands on its position within its block.

inline constexpr int kVlanBlockBits = 512;
// The highest number the eight blocks hold a bit for.
inline constexpr int kHighestVlanNumber = 8 * kVlanBlockBits;

// One flag per bit of a block, filled by ParseVlanList and read by VlanListToHexBitmap right after; a flag
// counts as set when it holds exactly 1.
extern std::array<int, kVlanBlockBits> VlanBlockFlags;

// Clears VlanBlockFlags and sets the flag of every VLAN of the list. Empty elements are skipped and the
// single number 0 stands for no VLAN. An element that is not a VLAN number from 1 to 4096 (blanks before
// a number are allowed), a range whose ends are not such numbers and a range that ends before it starts make
// the parse fail: the result is false and no flag is set, and the caller shows its own message. Numbers run
// to 4096, the last bit of the last block, so that every list a bitmap shows converts back.
bool ParseVlanList(std::string_view text);

// Whether the list parses as ParseVlanList parses it and every VLAN of it lies from `lowest` to `highest`
// (the list "0", no VLAN, lies anywhere): the check of a list that must stay within one block. Leaves
// VlanBlockFlags alone.
bool VlanListWithin(std::string_view text, int lowest, int highest);

// Replaces a VLAN list text by the 128-digit hexadecimal bitmap of its block; returns false and leaves the
// text as it was when the list does not parse.
bool VlanListToHexBitmap(std::string& text);

// The VLANs whose bits are set in a hexadecimal bitmap of block `block`, as a compact list in ascending
// order (1-3,5); "0" when none is set. Characters that are no hexadecimal digits count as 0, a digit
// missing from the last pair counts as 0, and bits beyond one block are not read.
std::string HexBitmapToVlanList(std::string_view hex, int block);

// The octet of eight flags, the first flag being the most significant bit; a flag is set when it holds 1.
uint8_t PackBitFlags(std::span<const int, 8> flags);
