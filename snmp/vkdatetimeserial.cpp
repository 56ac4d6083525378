#include "snmp/vkdatetimeserial.h"

#include "snmp/textscan.h"
#include "snmp/vknumbertext.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace {

constexpr int64_t kMsPerDay = 86400000;
// Days from 1970-01-01 to 1899-12-30.
constexpr int64_t kSerialEpoch = -25569;
constexpr double kFirstSerial = -693593.0;    // 0001-01-01
constexpr double kPastLastSerial = 2958466.0; // 10000-01-01

// Days since 1970-01-01 of a civil date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads 1 to maxDigits digits at pos.
bool TakeNumber(std::string_view text, std::size_t& pos, std::size_t maxDigits, int& value) {
    const auto digits = TakeDigits(text, pos, maxDigits);
    value = digits ? static_cast<int>(*digits) : 0;
    return digits.has_value();
}

// "hh:nn[:ss[.zzz]]" from pos to the end of the text, as milliseconds of the day.
std::optional<int64_t> ReadTime(std::string_view text, std::size_t pos) {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ms = 0;
    if (!TakeNumber(text, pos, 2, hour) || !TakeChar(text, pos, ':') || !TakeNumber(text, pos, 2, minute)) {
        return std::nullopt;
    }
    if (TakeChar(text, pos, ':')) {
        if (!TakeNumber(text, pos, 2, second)) {
            return std::nullopt;
        }
        if (TakeChar(text, pos, '.') && !TakeNumber(text, pos, 3, ms)) {
            return std::nullopt;
        }
    }
    if (pos != text.size() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return ((hour * 60 + minute) * 60 + second) * int64_t{1000} + ms;
}

double ToSerial(int64_t days, int64_t msOfDay) {
    double fraction = static_cast<double>(msOfDay) / static_cast<double>(kMsPerDay);
    return days < 0 ? static_cast<double>(days) - fraction : static_cast<double>(days) + fraction;
}

} // namespace

std::optional<std::string> DateTimeSerialToText(double serial) {
    if (!std::isfinite(serial) || serial <= kFirstSerial - 1.0 || serial >= kPastLastSerial) {
        return std::nullopt;
    }
    int64_t days = static_cast<int64_t>(std::trunc(serial));
    int64_t ms = std::llround(std::fabs(serial - static_cast<double>(days)) * static_cast<double>(kMsPerDay));
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        days += serial < 0 ? -1 : 1;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    CivilFromDays(days + kSerialEpoch, year, month, day);
    if (year < 1 || year > 9999) {
        return std::nullopt;
    }
    const int64_t seconds = ms / 1000;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d", year, month, day,
                  static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return std::string(buffer);
}

std::optional<double> DateTimeTextToSerial(std::string_view text) {
    text = TrimBlanks(text);
    std::size_t pos = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    if (!TakeNumber(text, pos, 4, year) || !TakeChar(text, pos, '/')) {
        // No date: a time alone.
        auto ms = ReadTime(text, 0);
        if (!ms) {
            return std::nullopt;
        }
        return ToSerial(0, *ms);
    }
    if (!TakeNumber(text, pos, 2, month) || !TakeChar(text, pos, '/') || !TakeNumber(text, pos, 2, day)) {
        return std::nullopt;
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return std::nullopt;
    }
    const int64_t days = DaysFromCivil(year, month, day) - kSerialEpoch;
    if (pos == text.size()) {
        return ToSerial(days, 0);
    }
    if (!TakeChar(text, pos, ' ')) {
        return std::nullopt;
    }
    while (TakeChar(text, pos, ' ')) {
    }
    auto ms = ReadTime(text, pos);
    if (!ms) {
        return std::nullopt;
    }
    return ToSerial(days, *ms);
}

double NowAsDateTimeSerial() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    const int64_t days = DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) - kSerialEpoch;
    const int64_t msOfDay = ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * int64_t{1000} + ms;
    return ToSerial(days, msOfDay);
}
