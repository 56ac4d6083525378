#include "forms/routing/routechecks.h"
#include "forms/routing/timechecks.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

TEST(TimeChecks, TimeCapacityNamesTheSourceBits) {
    struct Case {
        const char* hex;
        const char* text;
    } cases[] = {
        {"F0", " systemTime,SNTP,SummerTime,realTimeClock"},
        {"40", " ,SNTP"},
        {"00", " "},
        {"0F", " "}, // the lower four bits name nothing
        {"90", " systemTime,realTimeClock"},
        {"A0FF", " systemTime,SummerTime"}, // the first octet's bits
        {"", " "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeCapacityText(c.hex), c.text) << c.hex;
    }
}

TEST(TimeChecks, WeekDaysTextAndBack) {
    EXPECT_EQ(WeekDaysText({false, true, false, false, true, false, false}), "Tue,Fri");
    EXPECT_EQ(WeekDaysText({true, true, true, true, true, true, true}), "Mon,Tue,Wed,Thu,Fri,Sat,Sun");
    EXPECT_EQ(WeekDaysText({}), "");
    EXPECT_EQ(WeekDaysOf("Mon,Wed"), (WeekDays{true, false, true, false, false, false, false}));
    EXPECT_EQ(WeekDaysOf("Sun"), (WeekDays{false, false, false, false, false, false, true}));
    EXPECT_EQ(WeekDaysOf(""), WeekDays{});
}

TEST(TimeChecks, SummerTimeOffsets) {
    for (const char* text : {"30", "60", "90", "120"}) {
        EXPECT_TRUE(IsSummerTimeOffset(text)) << text;
    }
    for (const char* text : {"0", "45", "150", "-30", "", "sixty", "60 minutes"}) {
        EXPECT_FALSE(IsSummerTimeOffset(text)) << text;
    }
}

// Each case gives the verdict and, of a time error, the text that names the part found wrong (at the
// start, or "end: " at the end point).
std::string Told(const PointCheck& check, std::string_view month) {
    if (check.Verdict != PointVerdict::TimeError) {
        return check.Verdict == PointVerdict::Pass ? "pass" : "same month";
    }
    return (check.AtEnd ? "end: " : "") + PointFaultText(check, month);
}

TEST(TimeChecks, RepeatingPointsNameThePartFoundWrong) {
    const RepeatPoint lastSunMar{true, 3, 255, 1, "2", "0"};
    const RepeatPoint lastSunOct{true, 10, 255, 1, "3", "0"};
    struct Case {
        RepeatPoint start, end;
        const char* told;
    } cases[] = {
        {lastSunMar, lastSunOct, "pass"},
        {{}, {}, "pass"},
        {lastSunMar, {false, 3, 1, 1, "", ""}, "pass"}, // an unticked end is not examined
        {lastSunMar, {true, 3, 1, 1, "1", "0"}, "same month"},
        {{true, 0, 255, 1, "2", "0"}, lastSunOct, "Month is not chosen"},
        {{true, 3, 0, 1, "2", "0"}, lastSunOct, "Week is not chosen"},
        {{true, 3, 255, 0, "2", "0"}, lastSunOct, "Day of the week is not chosen"},
        {{true, 3, 255, 1, "24", "0"}, lastSunOct, "Hour must be from 0 to 23"},
        {{true, 3, 255, 1, "2", "60"}, lastSunOct, "Minute must be from 0 to 59"},
        {{true, 3, 255, 1, "", "0"}, lastSunOct, "Hour must be from 0 to 23"},
        {{true, 3, 255, 1, "-1", "0"}, lastSunOct, "Hour must be from 0 to 23"},
        {lastSunMar, {true, 10, 255, 1, "3", "x"}, "end: Minute must be from 0 to 59"},
        // The first wrong part is told: the start's before the end's, left to right.
        {{true, 3, 255, 1, "24", "60"}, {true, 0, 255, 1, "24", "0"}, "Hour must be from 0 to 23"},
        {{true, 3, 255, 1, "23", "59"}, lastSunOct, "pass"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Told(CheckRepeatTimes(c.start, c.end), "Mar"), c.told)
            << c.start.Hour << ":" << c.start.Minute << " month " << c.start.Month;
    }
}

TEST(TimeChecks, AnnualPointsNameThePartFoundWrong) {
    const AnnualPoint oct31{true, "31", 10, "3", "0"};
    struct Case {
        AnnualPoint start, end;
        const char* month; // the month the list of the point found wrong shows
        const char* told;
    } cases[] = {
        {{true, "31", 3, "1", "30"}, oct31, "Mar", "pass"},
        {{true, "29", 2, "1", "30"}, oct31, "Feb", "pass"},
        {{true, "30", 2, "1", "30"}, oct31, "Feb", "Day must be from 1 to 29 in Feb"},
        {{true, "31", 2, "1", "30"}, oct31, "Feb", "Day must be from 1 to 29 in Feb"},
        {{true, "31", 4, "1", "30"}, oct31, "Apr", "Day must be from 1 to 30 in Apr"},
        {{true, "32", 1, "1", "30"}, oct31, "Jan", "Day must be from 1 to 31 in Jan"},
        {{true, "0", 3, "1", "30"}, oct31, "Mar", "Day must be from 1 to 31 in Mar"}, // days run from 1
        {{true, "", 3, "1", "30"}, oct31, "Mar", "Day must be from 1 to 31 in Mar"},
        {{true, "1", 0, "1", "30"}, oct31, "", "Month is not chosen"}, // before the day it bounds
        {{true, "1", 3, "24", "0"}, oct31, "Mar", "Hour must be from 0 to 23"},
        {{true, "1", 3, "23", "60"}, oct31, "Mar", "Minute must be from 0 to 59"},
        {{true, "1", 3, "0", "30"}, {true, "31", 9, "0", "0"}, "Sep", "end: Day must be from 1 to 30 in Sep"},
        {{true, "1", 10, "0", "0"}, oct31, "Oct", "same month"},
        {{false, "", 10, "", ""}, oct31, "Oct", "pass"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Told(CheckAnnualTimes(c.start, c.end), c.month), c.told)
            << c.start.Day << " of " << c.start.Month;
    }
    EXPECT_EQ(DaysInMonth(2), 29);
    EXPECT_EQ(DaysInMonth(12), 31);
    EXPECT_EQ(DaysInMonth(13), 0);
}

TEST(TimeChecks, SyslogUdpPorts) {
    for (const char* text : {"514", "6000", "65535"}) {
        EXPECT_TRUE(IsSyslogUdpPort(text)) << text;
    }
    for (const char* text : {"515", "5999", "65536", "", "0", "abc"}) {
        EXPECT_FALSE(IsSyslogUdpPort(text)) << text;
    }
}

TEST(RouteChecks, StaticRouteMasks) {
    for (const char* text : {"255.0.0.0", "255.255.0.0", "255.255.255.0", "255.255.255.255"}) {
        EXPECT_TRUE(IsStaticRouteMask(text)) << text;
    }
    for (const char* text : {"255.255.255.128", "0.0.0.0", "255.255.255.0 ", "255.255.255.00", ""}) {
        EXPECT_FALSE(IsStaticRouteMask(text)) << text;
    }
}

TEST(RouteChecks, RedistributableTypesByProtocolPair) {
    const auto names = [](const RouteTypes& types) {
        std::string text;
        for (std::size_t k = 0; k < types.size(); ++k) {
            if (types[k]) {
                text += text.empty() ? "" : " ";
                text += kRouteTypeCaptions[k];
            }
        }
        return text;
    };
    EXPECT_EQ(names(RedistributableTypes(kRip, kOspf)),
              "other all internal external inter+E1 inter+E2 extType1 extType2");
    EXPECT_EQ(names(RedistributableTypes(kRip, kStatic)), "all");
    EXPECT_EQ(names(RedistributableTypes(kRip, 0)), "all");
    EXPECT_EQ(names(RedistributableTypes(kOspf, kRip)), "type-1 type-2");
    EXPECT_EQ(names(RedistributableTypes(kOspf, kLocal)), "type-1 type-2");
    EXPECT_EQ(names(RedistributableTypes(0, kRip)), "");
}

TEST(RouteChecks, RedistributionMetricBounds) {
    ASSERT_TRUE(RedistributionMetricBound(kRip));
    EXPECT_EQ(RedistributionMetricBound(kRip)->Max, 16u);
    EXPECT_STREQ(RedistributionMetricBound(kRip)->Label, "Metric (0-16)");
    EXPECT_STREQ(RedistributionMetricBound(kOspf)->Refusal, "Metric out of Bound (0-16777214)");
    EXPECT_FALSE(RedistributionMetricBound(kStatic));
    EXPECT_EQ(RouteTypeCaption("inter-E1"), "inter+E1");
    EXPECT_EQ(RouteTypeCaption("inter-E2"), "inter+E2");
    EXPECT_EQ(RouteTypeCaption("type-1"), "type-1");
}

TEST(RouteChecks, PimTimersAreWrittenSoThatTheRuleHoldsAtEveryStep) {
    struct Case {
        int probe, suppression, current;
        PimWriteOrder order;
    } cases[] = {
        {30, 60, 60, PimWriteOrder::Refused},          {29, 60, 60, PimWriteOrder::ProbeFirst},
        {20, 45, 60, PimWriteOrder::ProbeFirst},       {40, 90, 60, PimWriteOrder::SuppressionFirst},
        {30, 61, 60, PimWriteOrder::SuppressionFirst},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PimTimerWriteOrder(c.probe, c.suppression, c.current), c.order)
            << c.probe << "/" << c.suppression << " over " << c.current;
    }
}

} // namespace
