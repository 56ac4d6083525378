#include "forms/routing/timechecks.h"

#include "framework/bitnames.h"
#include "framework/featurechecks.h"
#include "snmp/vkhexform.h"
#include "snmp/vknumbertext.h"
#include "snmp/vkvalueparse.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// A whole number as the checks read it: a text that is no number (an empty one included) counts as -1.
int64_t NumberOrMinusOne(std::string_view text) {
    return ParseInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())
        .value_or(-1);
}

bool IsClockTime(std::string_view hour, std::string_view minute) {
    const int64_t h = NumberOrMinusOne(hour);
    const int64_t m = NumberOrMinusOne(minute);
    return h >= 0 && h <= 23 && m >= 0 && m <= 59;
}

bool RepeatPointFits(const RepeatPoint& point) {
    return !point.Ticked || (point.Month != 0 && point.Week != 0 && point.WeekDay != 0 &&
                             IsClockTime(point.Hour, point.Minute));
}

bool AnnualPointFits(const AnnualPoint& point) {
    if (!point.Ticked) {
        return true;
    }
    const int64_t day = NumberOrMinusOne(point.Day);
    return point.Month != 0 && day >= 1 && day <= DaysInMonth(point.Month) &&
           IsClockTime(point.Hour, point.Minute);
}

template <typename Point, typename Fits>
PointVerdict CheckPoints(const Point& start, const Point& end, Fits fits) {
    if (!fits(start) || !fits(end)) {
        return PointVerdict::TimeError;
    }
    if (start.Ticked && end.Ticked && start.Month == end.Month) {
        return PointVerdict::SameMonth;
    }
    return PointVerdict::Pass;
}

} // namespace

std::string TimeCapacityText(std::string_view hexText) {
    static constexpr BitName kSources[] = {
        {0x80, "systemTime"}, {0x40, ",SNTP"}, {0x20, ",SummerTime"}, {0x10, ",realTimeClock"}};
    // A BITS value: its first octet holds the source bits, however many octets the switch sends.
    const auto value = static_cast<uint32_t>(HexTextToInt(hexText.substr(0, 2)));
    return BitNames(value, kSources, {.lead = " ", .separator = ""});
}

std::string WeekDaysText(const WeekDays& ticked) {
    std::string text;
    for (std::size_t day = 0; day < ticked.size(); ++day) {
        if (ticked[day]) {
            text += text.empty() ? "" : ",";
            text += kWeekDayNames[day];
        }
    }
    return text;
}

WeekDays WeekDaysOf(std::string_view text) {
    WeekDays days{};
    for (std::size_t day = 0; day < days.size(); ++day) {
        days[day] = text.find(kWeekDayNames[day]) != std::string_view::npos;
    }
    return days;
}

bool IsSummerTimeOffset(std::string_view text) {
    const int64_t minutes = NumberOrMinusOne(text);
    return minutes >= 30 && minutes <= 120 && minutes % 30 == 0;
}

int DaysInMonth(int month) {
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 ? kDays[month - 1] : 0;
}

PointVerdict CheckRepeatTimes(const RepeatPoint& start, const RepeatPoint& end) {
    return CheckPoints(start, end, RepeatPointFits);
}

PointVerdict CheckAnnualTimes(const AnnualPoint& start, const AnnualPoint& end) {
    return CheckPoints(start, end, AnnualPointFits);
}

bool IsSyslogUdpPort(std::string_view text) {
    const int64_t port = NumberOrMinusOne(text);
    return port == 514 || (port >= 6000 && port <= 65535);
}

SyslogAddressForm SyslogAddressFormOf(std::string_view text) {
    if (ParseDottedIPv4(text)) {
        return SyslogAddressForm::Ipv4;
    }
    constexpr std::size_t kIpv6Digits = 32;
    const bool hex = std::all_of(text.begin(), text.end(), [](char c) { return HexDigitValue(c) >= 0; });
    return hex && text.size() == kIpv6Digits ? SyslogAddressForm::Ipv6 : SyslogAddressForm::Neither;
}
