#pragma once

#include <optional>
#include <string>
#include <string_view>

// Port-list texts: a port list (syntax bitlist) is held as compact hexadecimal text; port n is bit n-1,
// counting from the most significant bit of the first octet. Users see and type it as ranges and single
// ports joined by "," ("1-3,8"); "0" is the list without ports.

// The port-list text of a hex value: runs of two or more set bits as "a-b", single ones as the number,
// joined by ","; "0" without set bits. A trailing odd digit is ignored and a character that is no
// hexadecimal digit counts as 0. With brackets the hex text follows in "[" "]" ("1-3,8[E1]").
std::string HexToPortList(std::string_view hex, bool withBrackets);

// The characters between the first "[" and the first "]" after it; empty when there are none.
std::string BracketedText(std::string_view text);

// The hex text (lower-case, as many digits as `currentHex` has) of a port list that a user typed:
// "all", "0" or an empty text (no port), or items "n" and "a-b" joined by "," with 1 <= a <= b <= n
// <= 4 x the digits of currentHex, blanks around items allowed. Nothing for any other text, a text of
// more than 255 characters, or a port past the value's bits (a unit-and-port item such as "1:3" is no
// item of this form), so that no bit the text does not name is ever set.
std::optional<std::string> PortListToHex(std::string_view portList, std::string_view currentHex);

// The highest port a port-list text names; 0 when it names none or is not a port list.
int HighestPortOf(std::string_view portList);
