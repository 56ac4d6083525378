#include "snmp/vknumbertext.h"

#include "snmp/textscan.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view SkipLeadingBlanks(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    return text.substr(pos);
}

// Reads an optional sign; returns true for '-'.
bool TakeSign(std::string_view& text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        bool negative = text.front() == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

// Reads a real number without sign from the start of the text. Returns the number of characters used
// (0 when the text does not start with a number). A number beyond the range of a double reads as
// infinity, one too small for it as 0.
std::size_t ReadUnsignedReal(std::string_view text, double& value) {
    value = 0.0;
    if (text.empty()) {
        return 0;
    }
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (end == first) {
        return 0;
    }
    if (ec == std::errc::result_out_of_range) {
        std::string_view used(first, static_cast<std::size_t>(end - first));
        std::size_t e = used.find_first_of("eE");
        bool tiny = e != std::string_view::npos && e + 1 < used.size() && used[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return static_cast<std::size_t>(end - first);
}

} // namespace

std::string_view TrimBlanks(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) {
        ++first;
    }
    std::size_t last = text.size();
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

std::string FormatGeneral(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec != std::errc()) {
        return "0";
    }
    return std::string(buffer, end);
}

int64_t LeadingInteger(std::string_view text) {
    text = SkipLeadingBlanks(text);
    bool negative = TakeSign(text);
    uint64_t magnitude = 0;
    const uint64_t limit = negative ? uint64_t{1} << 63 : static_cast<uint64_t>(INT64_MAX);
    for (char c : text) {
        if (!IsAsciiDigit(c)) {
            break;
        }
        uint64_t digit = static_cast<uint64_t>(c - '0');
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    if (negative) {
        return magnitude == (uint64_t{1} << 63) ? INT64_MIN : -static_cast<int64_t>(magnitude);
    }
    return static_cast<int64_t>(magnitude);
}

double LeadingReal(std::string_view text) {
    text = SkipLeadingBlanks(text);
    bool negative = TakeSign(text);
    double value = 0.0;
    ReadUnsignedReal(text, value);
    return negative ? -value : value;
}

std::optional<int64_t> ParseInteger(std::string_view text, int64_t min, int64_t max) {
    text = TrimBlanks(text);
    bool negative = TakeSign(text);
    if (text.empty()) {
        return std::nullopt;
    }
    uint64_t magnitude = 0;
    for (char c : text) {
        if (!IsAsciiDigit(c)) {
            return std::nullopt;
        }
        if (magnitude > (UINT64_MAX - 9) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
    }
    if (negative) {
        if (magnitude > (uint64_t{1} << 63)) {
            return std::nullopt;
        }
        int64_t value = magnitude == (uint64_t{1} << 63) ? INT64_MIN : -static_cast<int64_t>(magnitude);
        if (value < min || value > max) {
            return std::nullopt;
        }
        return value;
    }
    if (magnitude > static_cast<uint64_t>(INT64_MAX) || static_cast<int64_t>(magnitude) < min ||
        static_cast<int64_t>(magnitude) > max) {
        return std::nullopt;
    }
    return static_cast<int64_t>(magnitude);
}

std::optional<uint64_t> ParseUnsigned64(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseReal(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = TakeSign(text);
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    const char* first = text.data();
    const char* last = first + text.size();
    double value = 0.0;
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || end != last) {
        return std::nullopt;
    }
    return negative ? -value : value;
}
