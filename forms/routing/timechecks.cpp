#include "forms/routing/timechecks.h"

#include "framework/bitnames.h"
#include "framework/featurechecks.h"
#include "snmp/vkhexform.h"
#include "snmp/vknumbertext.h"
#include "snmp/vkvalueparse.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// A whole number as the checks read it: a text that is no number (an empty one included) counts as -1.
int64_t NumberOrMinusOne(std::string_view text) {
    return ParseInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())
        .value_or(-1);
}

// A part of a point: chosen (a list) or a number from `lowest` to `highest` (an edit's text).
struct Part {
    PointPart Which;
    bool Fits;
    int Highest;
};

bool InRange(std::string_view text, int lowest, int highest) {
    const int64_t number = NumberOrMinusOne(text);
    return number >= lowest && number <= highest;
}

std::vector<Part> PartsOf(const RepeatPoint& point) {
    return {{PointPart::Month, point.Month != 0, 12},
            {PointPart::Week, point.Week != 0, 0},
            {PointPart::WeekDay, point.WeekDay != 0, 0},
            {PointPart::Hour, InRange(point.Hour, 0, 23), 23},
            {PointPart::Minute, InRange(point.Minute, 0, 59), 59}};
}

std::vector<Part> PartsOf(const AnnualPoint& point) {
    const int days = DaysInMonth(point.Month);
    return {{PointPart::Month, point.Month != 0, 12},
            {PointPart::Day, InRange(point.Day, 1, days), days},
            {PointPart::Hour, InRange(point.Hour, 0, 23), 23},
            {PointPart::Minute, InRange(point.Minute, 0, 59), 59}};
}

template <typename Point>
PointCheck CheckPoints(const Point& start, const Point& end) {
    for (const Point* point : {&start, &end}) {
        if (!point->Ticked) {
            continue;
        }
        for (const Part& part : PartsOf(*point)) {
            if (!part.Fits) {
                return {PointVerdict::TimeError, point == &end, part.Which, part.Highest};
            }
        }
    }
    if (start.Ticked && end.Ticked && start.Month == end.Month) {
        return {.Verdict = PointVerdict::SameMonth};
    }
    return {};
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

PointCheck CheckRepeatTimes(const RepeatPoint& start, const RepeatPoint& end) {
    return CheckPoints(start, end);
}

PointCheck CheckAnnualTimes(const AnnualPoint& start, const AnnualPoint& end) {
    return CheckPoints(start, end);
}

std::string PointFaultText(const PointCheck& check, std::string_view monthName) {
    static constexpr const char* kNames[] = {"Month", "Week", "Day of the week", "Day", "Hour", "Minute"};
    const std::string name = kNames[static_cast<int>(check.Part)];
    if (check.Part == PointPart::Month || check.Part == PointPart::Week || check.Part == PointPart::WeekDay) {
        return name + " is not chosen";
    }
    const int lowest = check.Part == PointPart::Day ? 1 : 0;
    return name + " must be from " + std::to_string(lowest) + " to " + std::to_string(check.Highest) +
           (check.Part == PointPart::Day ? " in " + std::string(monthName) : std::string());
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
