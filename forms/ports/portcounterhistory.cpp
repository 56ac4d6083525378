#include "forms/ports/portcounterhistory.h"

#include <algorithm>

PortCounterHistory::PortCounterHistory(int historyLength) {
    Reset(historyLength);
}

void PortCounterHistory::Reset(int historyLength) {
    historyLength_ = std::max(historyLength, 1);
    sampleCount_ = 0;
    counters_ = {};
    for (std::deque<Point>& line : lines_) {
        line.assign(static_cast<std::size_t>(historyLength_), Point{});
    }
}

void PortCounterHistory::AddSample(const std::array<uint64_t, kCounters>& readings, std::string_view time,
                                   int intervalSeconds) {
    const uint32_t seconds = static_cast<uint32_t>(std::max(intervalSeconds, 1));
    for (std::size_t i = 0; i < kCounters; ++i) {
        Counter& counter = counters_[i];
        counter.previous = counter.current;
        counter.current = static_cast<uint32_t>(readings[i]); // modulo 2^32
        if (sampleCount_ == 0) {
            // The priming sample: nothing to compare it with.
            counter.peakAt = std::string(time);
            continue;
        }
        counter.delta = counter.current - counter.previous; // modulo 2^32 across a wrap
        counter.rate = counter.delta / seconds;
        if (counter.delta > counter.peak) {
            counter.peak = counter.delta;
            counter.peakAt = std::string(time);
        }
        std::deque<Point>& line = lines_[i];
        if (line.size() >= static_cast<std::size_t>(historyLength_)) {
            line.pop_front();
        }
        line.push_back({counter.delta, std::string(time)});
    }
    ++sampleCount_;
}

std::array<std::string, 5> PortCounterHistory::RowTexts(std::size_t i) const {
    const Counter& counter = counters_.at(i);
    if (sampleCount_ < 2) {
        return {"0", "0", "0", "0", counter.peakAt};
    }
    return {std::to_string(counter.current), std::to_string(counter.delta), std::to_string(counter.rate),
            std::to_string(counter.peak), counter.peakAt};
}
