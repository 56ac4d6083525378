#include "forms/switching/stptimers.h"

#include "snmp/vknumbertext.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr int64_t kMaxHopsLimit = 65535;

std::optional<int64_t> Number(std::string_view text) {
    return ParseInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

std::string NotANumber(const char* field) {
    return std::string(field) + " is not a number.";
}

} // namespace

std::string CheckStpTimers(const StpTimerTexts& texts) {
    if (texts.MaxHops.empty() || texts.MaxAge.empty() || texts.ForwardDelay.empty()) {
        return kStpEmptyField;
    }
    const std::optional<int64_t> maxAge = Number(texts.MaxAge);
    if (!maxAge) {
        return NotANumber("Max Age");
    }
    const std::optional<int64_t> forwardDelay = Number(texts.ForwardDelay);
    if (!forwardDelay) {
        return NotANumber("Forward Delay");
    }
    const std::optional<int64_t> maxHops = Number(texts.MaxHops);
    if (!maxHops) {
        return NotANumber("Max Hops");
    }
    if (*maxAge > 2 * *forwardDelay - 200) {
        return kStpDataError;
    }
    if (*maxHops > kMaxHopsLimit) {
        return kStpMaxHopsWrong;
    }
    if (!texts.WithHelloTime) {
        return {};
    }
    if (texts.HelloTime.empty()) {
        return kStpEmptyField;
    }
    const std::optional<int64_t> helloTime = Number(texts.HelloTime);
    if (!helloTime) {
        return NotANumber("Hello Time");
    }
    if (*maxAge < 2 * *helloTime + 200) {
        return kStpDataError;
    }
    return {};
}
