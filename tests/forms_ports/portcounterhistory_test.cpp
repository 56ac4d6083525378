#include "forms/ports/portcounterhistory.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Readings = std::array<uint64_t, PortCounterHistory::kCounters>;

std::vector<uint32_t> Values(const std::deque<PortCounterHistory::Point>& line) {
    std::vector<uint32_t> values;
    for (const PortCounterHistory::Point& point : line) {
        values.push_back(point.value);
    }
    return values;
}

TEST(PortCounterHistory, AResetFillsEachLineWithZeroPoints) {
    PortCounterHistory history(10);
    for (std::size_t i = 0; i < PortCounterHistory::kCounters; ++i) {
        EXPECT_EQ(history.Line(i).size(), 10u);
        EXPECT_EQ(Values(history.Line(i)), std::vector<uint32_t>(10, 0));
    }
    history.Reset(30);
    EXPECT_EQ(history.HistoryLength(), 30);
    EXPECT_EQ(history.Line(2).size(), 30u);
}

TEST(PortCounterHistory, TheFirstSampleOnlyPrimes) {
    PortCounterHistory history(10);
    history.AddSample({1000, 2000, 3}, " 10:00:00 ", 1);
    EXPECT_EQ(history.SampleCount(), 1);
    for (std::size_t i = 0; i < PortCounterHistory::kCounters; ++i) {
        EXPECT_EQ(history.RowTexts(i), (std::array<std::string, 5>{"0", "0", "0", "0", " 10:00:00 "}));
        EXPECT_EQ(Values(history.Line(i)), std::vector<uint32_t>(10, 0))
            << "no point from the priming sample";
    }
}

TEST(PortCounterHistory, DeltasRatesAndPeaks) {
    // Each step: readings, interval, then per counter {value, delta, rate, peak, peak time}.
    struct Step {
        Readings readings;
        int interval;
        const char* time;
        std::vector<std::array<std::string, 5>> rows; // a vector: clang 14 crashes on nested arrays here
    };
    const Step steps[] = {
        {{100, 4294967290ull, 2147483000ull}, 5, "t0", {}},
        {{12445, 10, 2147483648ull + 1000},
         5,
         "t1",
         {{{"12445", "12345", "2469", "12345", "t1"},      // integer division by 5
           {"10", "16", "3", "16", "t1"},                  // wrapped past 2^32 - 1
           {"2147484648", "1648", "329", "1648", "t1"}}}}, // above 2^31: unsigned, never negative
        {{12545, 20, 2147484648ull},
         1,
         "t2",
         {{{"12545", "100", "100", "12345", "t1"}, // smaller delta: the peak stays
           {"20", "10", "10", "16", "t1"},
           {"2147484648", "0", "0", "1648", "t1"}}}},
        {{(1ull << 32) + 50000, 20, 2147484648ull},
         1,
         "t3",
         {{{"50000", "37455", "37455", "37455", "t3"}, // a 64-bit reading counts by its low 32 bits
           {"20", "0", "0", "16", "t1"},
           {"2147484648", "0", "0", "1648", "t1"}}}},
    };
    PortCounterHistory history(10);
    for (std::size_t s = 0; s < std::size(steps); ++s) {
        history.AddSample(steps[s].readings, steps[s].time, steps[s].interval);
        if (s == 0) {
            continue;
        }
        for (std::size_t i = 0; i < PortCounterHistory::kCounters; ++i) {
            EXPECT_EQ(history.RowTexts(i), steps[s].rows[i]) << "step " << s << " counter " << i;
        }
    }
    // The lines: ten points each, the oldest zeros dropped as the deltas came in.
    EXPECT_EQ(Values(history.Line(0)), (std::vector<uint32_t>{0, 0, 0, 0, 0, 0, 0, 12345, 100, 37455}));
    EXPECT_EQ(history.Line(1).back(), (PortCounterHistory::Point{0, "t3"}));
    EXPECT_EQ(history.Line(1)[7], (PortCounterHistory::Point{16, "t1"}));
}

TEST(PortCounterHistory, AResetForgetsReadingsPeaksAndPoints) {
    PortCounterHistory history(10);
    history.AddSample({0, 0, 0}, "a", 1);
    history.AddSample({500, 0, 0}, "b", 1);
    history.Reset(20);
    EXPECT_EQ(history.SampleCount(), 0);
    history.AddSample({900, 0, 0}, "c", 1); // primes again: no delta from the reading before the reset
    history.AddSample({950, 0, 0}, "d", 1);
    EXPECT_EQ(history.RowTexts(0), (std::array<std::string, 5>{"950", "50", "50", "50", "d"}));
    EXPECT_EQ(history.Line(0).size(), 20u);
    EXPECT_EQ(history.Line(0).back().value, 50u);
}

} // namespace
