#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Octet forms of values, for items packed into one value (a 16-bit number at bytes 2 and 3 of an octet
// string, one status octet per LED). Numbers of the SNMP syntaxes are least significant octet first;
// the 16-bit item syntaxes most significant octet first; a DateAndTime has its year most significant
// octet first.

// The octets a value text stands for under a syntax. "(NULL)" and "(NOTDONE)" (no value) give no
// octets; the empty text gives the zero value of a fixed-width syntax. A text that cannot be converted
// raises -518, a syntax outside the table -511.
std::string ValueTextToOctets(std::string_view text, int32_t syntax);

// The item of a syntax at a byte position (from 0). No octets give no octets; fewer octets than the
// item's width from the position on raise -519.
std::string ExtractOctets(std::string_view octets, int32_t position, int32_t syntax);

// The value text of octets under a syntax. No octets give "(NULL)" (the empty text for displaystr);
// fewer octets than the syntax needs raise -518.
std::string OctetsToValueText(std::string_view octets, int32_t syntax);
