#pragma once

#include <optional>
#include <string>
#include <string_view>

// Date-time serials: days since 30 December 1899, the fraction being the time of day (for a day before
// that date the fraction still counts forward from midnight). Their text form is
// "yyyy/mm/dd hh:nn:ss", always with "/" and ":", whatever the locale.

// The text of a serial; nothing for a serial outside the years 1 to 9999 (or not a number).
std::optional<std::string> DateTimeSerialToText(double serial);

// The serial of a text "yyyy/mm/dd", "yyyy/mm/dd hh:nn", "yyyy/mm/dd hh:nn:ss" or "yyyy/mm/dd
// hh:nn:ss.zzz", or of a time alone ("hh:nn" or "hh:nn:ss", on 30 December 1899); nothing for any
// other text or a field out of range.
std::optional<double> DateTimeTextToSerial(std::string_view text);

// The current local date and time as a serial.
double NowAsDateTimeSerial();
