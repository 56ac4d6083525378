#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text form of TimeTicks values (hundredths of a second): "h:mm:ss.cc", "1 day h:mm:ss.cc" and
// "d days, h:mm:ss.cc".
std::string TimeTicksToText(uint32_t ticks);

// Reads a TimeTicks text the lenient way: days before "day"/"days", then hours, minutes and
// "seconds.hundredths" as far as the text has them; a text without "." ignores its seconds. Every
// printable form reads back the value it was printed from. Wraps at 32 bits.
uint32_t TimeTicksFromText(std::string_view text);

// Reads a TimeTicks text that is to be sent: it must be one of the printable forms (the comma after the
// days optional, one or two digits of hundredths) and fit 32 bits; otherwise nothing.
std::optional<uint32_t> ParseTimeTicksText(std::string_view text);
