#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The hex form of octet strings: two upper-case hexadecimal digits per octet, high digit first, no
// separators.
std::string OctetsToHex(std::string_view octets);

// The octets of a hex form. Blanks are removed first; digits of either case count. A text of odd length
// has its first digit alone as the first octet ("ABC" is 0A BC). A text of 35 to 37 characters whose
// 33rd character is not a hexadecimal digit is an IPv6 address with a zone: 32 digits, that separator,
// then the zone's digits in pairs. Any other character, or a digit left without partner after the
// separator, makes the text no hex form: nothing is returned rather than a guess.
std::optional<std::string> HexToOctets(std::string_view text);

// Whether the text is exactly the hex form of `octets` octets: twice as many hexadecimal digits, blanks
// aside. An address of a fixed width takes this rather than HexToOctets alone, whose odd-count rule would
// pad a text one digit short into an address of full width ("00AABBCCDDE" is 00 0A BB CC DD DE).
bool IsHexOfOctets(std::string_view text, std::size_t octets);

// The value of one hexadecimal digit, -1 for any other character.
int HexDigitValue(char c);
