#pragma once

#include <array>
#include <string>
#include <string_view>

// The texts and checks of the clock, summer-time, time-range and syslog dialogs that depend on no
// control: each takes the texts and choices the dialog shows and gives a verdict or a text.

// The time sources a Time Capacity value names, from the first octet of its hexadecimal text (a BITS
// value of any length): a blank, then the name of each source bit that is set, in the order systemTime
// (0x80), SNTP (0x40), SummerTime (0x20), realTimeClock (0x10), every name but systemTime written with a
// leading comma (so SNTP alone reads " ,SNTP"). The lower four bits name nothing.
std::string TimeCapacityText(std::string_view hexText);

// The week days of a time range, Monday first, by their three-letter names.
inline constexpr std::array<const char*, 7> kWeekDayNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
using WeekDays = std::array<bool, 7>;
// The names of the ticked days, Monday to Sunday, joined by commas ("Tue,Fri").
std::string WeekDaysText(const WeekDays& ticked);
// The days whose name occurs anywhere in the text.
WeekDays WeekDaysOf(std::string_view text);

// A summer-time offset: a whole number of minutes that is 30, 60, 90 or 120 (a text that is no number
// fails).
bool IsSummerTimeOffset(std::string_view text);
// The number of days of a month (1 to 12; February 29), 0 for another number.
int DaysInMonth(int month);

// How the start and end points of the summer time's mode in use fare; of a time error, the first part
// found wrong (the start's before the end's, each point's from left to right, but the month before the
// day whose length it gives) and the highest value that part takes.
enum class PointVerdict { Pass, TimeError, SameMonth };
enum class PointPart { Month, Week, WeekDay, Day, Hour, Minute };
struct PointCheck {
    PointVerdict Verdict = PointVerdict::Pass;
    bool AtEnd = false;
    PointPart Part = PointPart::Month;
    int Highest = 0;
};
// What is wrong with the part, by its name: "Hour must be from 0 to 23", "Day must be from 1 to 29 in
// Feb" (monthName: the month chosen), "Week is not chosen".
std::string PointFaultText(const PointCheck& check, std::string_view monthName);

// A repeating point as the editor shows it: whether its row is ticked, the chosen month, week of the
// month and day of the week (0: none chosen), and the hour and minute texts.
struct RepeatPoint {
    bool Ticked = false;
    int Month = 0;
    int Week = 0;
    int WeekDay = 0;
    std::string Hour;
    std::string Minute;
};
// An annual point: the day text, the chosen month (0: none), the hour and minute texts.
struct AnnualPoint {
    bool Ticked = false;
    std::string Day;
    int Month = 0;
    std::string Hour;
    std::string Minute;
};

// Each ticked point needs its three choices and an hour of 0 to 23 and a minute of 0 to 59; both ticked
// in the same month is SameMonth. Unticked points pass.
PointCheck CheckRepeatTimes(const RepeatPoint& start, const RepeatPoint& end);
// Each ticked point needs a month, a day from 1 to the month's length, an hour of 0 to 23 and a minute of
// 0 to 59; both ticked in the same month is SameMonth. Unticked points pass.
PointCheck CheckAnnualTimes(const AnnualPoint& start, const AnnualPoint& end);

// The UDP port of a syslog server: 514, or 6000 to 65535.
bool IsSyslogUdpPort(std::string_view text);

// The form of a syslog server's address: a dotted IPv4 address, an IPv6 address of 32 hexadecimal digits,
// or neither.
enum class SyslogAddressForm { Ipv4, Ipv6, Neither };
SyslogAddressForm SyslogAddressFormOf(std::string_view text);
