#include "forms/switching/stptimers.h"

#include <gtest/gtest.h>

namespace {

struct TimerCase {
    StpTimerTexts texts;
    std::string refusal;
};

class StpTimerChecks : public ::testing::TestWithParam<TimerCase> {};

TEST_P(StpTimerChecks, RefuseOrPass) {
    EXPECT_EQ(CheckStpTimers(GetParam().texts), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, StpTimerChecks,
    ::testing::Values(
        // Max age against forward delay: 2000 > 2 x 1000 - 200 is refused, 2000 <= 2 x 1100 - 200 passes.
        TimerCase{{"2000", "1000", "20", "", false}, "Data Error !"},
        TimerCase{{"2000", "1100", "20", "", false}, ""},
        // Max age against hello time, stp and rstp only: 600 = 2 x (200 + 100) passes, 599 is refused.
        TimerCase{{"600", "1500", "20", "200", true}, ""},
        TimerCase{{"599", "1500", "20", "200", true}, "Data Error !"},
        TimerCase{{"599", "1500", "20", "", false}, ""},
        // Empty fields: max hops, max age, forward delay always; hello time only where it is written.
        TimerCase{{"2000", "1500", "", "150", true}, "Don't Leave Empty Fileds !"},
        TimerCase{{"", "1500", "20", "150", true}, "Don't Leave Empty Fileds !"},
        TimerCase{{"2000", "", "20", "150", true}, "Don't Leave Empty Fileds !"},
        TimerCase{{"2000", "1500", "20", "", true}, "Don't Leave Empty Fileds !"},
        // Max hops as read from the switch, beyond the input rule.
        TimerCase{{"2000", "1500", "65536", "150", true}, "Priority value is wrong!"},
        TimerCase{{"2000", "1500", "65535", "150", true}, ""},
        // Texts that are no numbers name their field.
        TimerCase{{"2o00", "1500", "20", "150", true}, "Max Age is not a number."},
        TimerCase{{"2000", "15x", "20", "150", true}, "Forward Delay is not a number."},
        TimerCase{{"2000", "1500", "-", "150", true}, "Max Hops is not a number."},
        TimerCase{{"2000", "1500", "20", "1 50", true}, "Hello Time is not a number."}));

} // namespace
