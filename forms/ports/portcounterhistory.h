#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

// The sampled frame counters of one port, as the port counter chart shows them: per counter the last
// reading, the change since the sample before (its delta, modulo 2^32 so that a counter that wraps
// still gives its true change), the change per second, and the largest delta since the last reset with
// the time it was seen; and per counter a history of the last N deltas, the points of its chart line.
//
// A reset forgets every reading and fills each history with N points of value 0. The first sample after
// it only primes the readings: it changes no delta, rate, peak or point, so that the first change shown
// is one between two readings of this port. Every later sample adds one point per counter and drops the
// oldest, so that each line always spans N points. A sample that could not be read is never added.
class PortCounterHistory {
public:
    static constexpr std::size_t kCounters = 3;
    // The counters in their order: rows of the counter table, lines of the chart, sampled columns.
    static constexpr std::array<std::string_view, kCounters> kNames = {"Input Frames", "Output Frames",
                                                                       "Discard Frames"};

    struct Counter {
        uint32_t current = 0;
        uint32_t previous = 0;
        uint32_t delta = 0;
        uint32_t rate = 0;
        uint32_t peak = 0;
        // The time of the peak; before any, the time of the first sample after the reset.
        std::string peakAt;
    };

    // One point of a chart line: a delta and the time of its sample.
    struct Point {
        uint32_t value = 0;
        std::string label;

        friend bool operator==(const Point&, const Point&) = default;
    };

    explicit PortCounterHistory(int historyLength);

    // Forgets every reading, peak and point; each line becomes historyLength points of value 0 (at
    // least one point).
    void Reset(int historyLength);

    // A sample read at `time`, the readings in counter order (the agent's numbers, of which the low 32
    // bits count); the rate divides the delta by the sampling interval in whole seconds (at least 1).
    void AddSample(const std::array<uint64_t, kCounters>& readings, std::string_view time,
                   int intervalSeconds);

    // The texts of counter i's row after "Name": "Value", "Delta", "Rate", "Peak" and "Peak Occured at"
    // (unsigned decimal numbers); the numbers read "0" until a sample has followed the priming one.
    std::array<std::string, 5> RowTexts(std::size_t i) const;

    // Samples added since the last reset.
    int SampleCount() const { return sampleCount_; }
    int HistoryLength() const { return historyLength_; }
    const Counter& CounterAt(std::size_t i) const { return counters_.at(i); }
    const std::deque<Point>& Line(std::size_t i) const { return lines_.at(i); }

private:
    int historyLength_ = 0;
    int sampleCount_ = 0;
    std::array<Counter, kCounters> counters_{};
    std::array<std::deque<Point>, kCounters> lines_{};
};
