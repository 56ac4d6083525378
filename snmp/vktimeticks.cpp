#include "snmp/vktimeticks.h"

#include "snmp/textscan.h"
#include "snmp/vknumbertext.h"

#include <cstdio>

namespace {

constexpr uint64_t kDay = 8640000;
constexpr uint64_t kHour = 360000;
constexpr uint64_t kMinute = 6000;
constexpr uint64_t kSecond = 100;

// The leading number of a text as an unsigned multiplier (negative numbers wrap, as 32-bit arithmetic
// would).
uint64_t Leading(std::string_view text) {
    return static_cast<uint64_t>(LeadingInteger(text));
}

void SkipBlanks(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
}

} // namespace

std::string TimeTicksToText(uint32_t ticks) {
    const unsigned long v = ticks;
    const unsigned long d = v / kDay;
    const unsigned long h = (v % kDay) / kHour;
    const unsigned long m = (v % kHour) / kMinute;
    const unsigned long s = (v % kMinute) / kSecond;
    const unsigned long c = v % kSecond;
    char buffer[64];
    if (d == 0) {
        std::snprintf(buffer, sizeof buffer, "%lu:%02lu:%02lu.%02lu", h, m, s, c);
    } else if (d == 1) {
        std::snprintf(buffer, sizeof buffer, "1 day %lu:%02lu:%02lu.%02lu", h, m, s, c);
    } else {
        std::snprintf(buffer, sizeof buffer, "%lu days, %lu:%02lu:%02lu.%02lu", d, h, m, s, c);
    }
    return buffer;
}

uint32_t TimeTicksFromText(std::string_view text) {
    uint64_t total = 0;
    std::string_view rest = text;
    for (std::string_view word : {std::string_view("days"), std::string_view("day")}) {
        std::size_t at = text.find(word);
        if (at != std::string_view::npos) {
            total = Leading(text.substr(0, at)) * kDay;
            rest = text.substr(at + word.size());
            break;
        }
    }
    if (std::size_t comma = rest.find(','); comma != std::string_view::npos) {
        rest = rest.substr(comma + 1);
    }
    for (uint64_t unit : {kHour, kMinute}) {
        std::size_t colon = rest.find(':');
        if (colon == std::string_view::npos) {
            break;
        }
        total += Leading(rest.substr(0, colon)) * unit;
        rest = rest.substr(colon + 1);
    }
    if (std::size_t dot = rest.find('.'); dot != std::string_view::npos) {
        total += Leading(rest.substr(0, dot)) * kSecond + Leading(rest.substr(dot + 1));
    }
    return static_cast<uint32_t>(total);
}

std::optional<uint32_t> ParseTimeTicksText(std::string_view text) {
    text = TrimBlanks(text);
    std::size_t pos = 0;
    uint64_t total = 0;
    // An optional "<d> day" or "<d> days" with an optional comma; the number before it could also be
    // the hours of a text without days, so look ahead for the word.
    if (text.find("day") != std::string_view::npos) {
        auto days = TakeDigits(text, pos, 5);
        if (!days) {
            return std::nullopt;
        }
        SkipBlanks(text, pos);
        if (text.substr(pos, 4) == "days") {
            pos += 4;
        } else if (text.substr(pos, 3) == "day") {
            pos += 3;
        } else {
            return std::nullopt;
        }
        TakeChar(text, pos, ',');
        SkipBlanks(text, pos);
        total = *days * kDay;
    }
    auto hours = TakeDigits(text, pos, 6);
    if (!hours || !TakeChar(text, pos, ':')) {
        return std::nullopt;
    }
    auto minutes = TakeDigits(text, pos, 6);
    if (!minutes || !TakeChar(text, pos, ':')) {
        return std::nullopt;
    }
    auto seconds = TakeDigits(text, pos, 6);
    if (!seconds || !TakeChar(text, pos, '.')) {
        return std::nullopt;
    }
    auto hundredths = TakeDigits(text, pos, 2);
    if (!hundredths || pos != text.size()) {
        return std::nullopt;
    }
    total += *hours * kHour + *minutes * kMinute + *seconds * kSecond + *hundredths;
    if (total > UINT32_MAX) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(total);
}
