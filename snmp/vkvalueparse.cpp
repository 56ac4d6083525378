#include "snmp/vkvalueparse.h"

#include "snmp/messagetables.h"
#include "snmp/vknumbertext.h"

#include <bit>

namespace {

// Splits at '.' into exactly `count` parts of decimal digits, each at most `max`.
std::optional<std::vector<uint64_t>> DottedParts(std::string_view text, std::size_t count, uint64_t max) {
    text = TrimBlanks(text);
    std::vector<uint64_t> parts;
    std::size_t pos = 0;
    for (;;) {
        std::size_t end = text.find('.', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view part = text.substr(pos, end - pos);
        if (part.empty() || part.size() > 10 || parts.size() == count) {
            return std::nullopt;
        }
        uint64_t value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + static_cast<uint64_t>(c - '0');
        }
        if (value > max) {
            return std::nullopt;
        }
        parts.push_back(value);
        if (end == text.size()) {
            break;
        }
        pos = end + 1;
    }
    if (parts.size() != count) {
        return std::nullopt;
    }
    return parts;
}

// A run of decimal digits at pos, at most `max`.
bool TakeField(std::string_view text, std::size_t& pos, uint32_t max, uint32_t& value) {
    std::size_t start = pos;
    uint64_t v = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        v = v * 10 + static_cast<uint64_t>(text[pos] - '0');
        if (v > max) {
            return false;
        }
        ++pos;
    }
    value = static_cast<uint32_t>(v);
    return pos > start;
}

bool TakeLiteral(std::string_view text, std::size_t& pos, std::string_view literal) {
    if (text.substr(pos, literal.size()) != literal) {
        return false;
    }
    pos += literal.size();
    return true;
}

} // namespace

void RaiseValueError() {
    RaiseLibraryError(-518);
}

std::optional<bool> ParseBooleanText(std::string_view text) {
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    return std::nullopt;
}

std::optional<std::array<uint8_t, 4>> ParseDottedIPv4(std::string_view text) {
    auto parts = DottedParts(text, 4, 255);
    if (!parts) {
        return std::nullopt;
    }
    std::array<uint8_t, 4> octets{};
    for (std::size_t i = 0; i < 4; ++i) {
        octets[i] = static_cast<uint8_t>((*parts)[i]);
    }
    return octets;
}

std::string DottedIPv4Text(std::string_view octets) {
    std::string text;
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0) {
            text += '.';
        }
        text += std::to_string(static_cast<unsigned char>(octets[i]));
    }
    return text;
}

std::optional<std::vector<uint32_t>> ParseDottedNumbers(std::string_view text, std::size_t count) {
    auto parts = DottedParts(text, count, UINT32_MAX);
    if (!parts) {
        return std::nullopt;
    }
    return std::vector<uint32_t>(parts->begin(), parts->end());
}

std::optional<VkDateTime> ParseDateAndTimeText(std::string_view text) {
    text = TrimBlanks(text);
    uint32_t f[9] = {};
    static const uint32_t kMax[9] = {65535, 255, 255, 255, 255, 255, 255, 255, 255};
    static const std::string_view kSeparators[6] = {"-", "-", ",", ":", ":", "."};
    std::size_t pos = 0;
    for (int i = 0; i < 7; ++i) {
        if ((i > 0 && !TakeLiteral(text, pos, kSeparators[i - 1])) || !TakeField(text, pos, kMax[i], f[i])) {
            return std::nullopt;
        }
    }
    if (pos != text.size()) {
        if (!TakeLiteral(text, pos, ",") || pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) {
            return std::nullopt;
        }
        ++pos;
        if (!TakeField(text, pos, 255, f[7]) || !TakeLiteral(text, pos, ":") ||
            !TakeField(text, pos, 255, f[8]) || pos != text.size()) {
            return std::nullopt;
        }
    }
    // The fields are checked; the value type reads the same text the same way.
    return VkDateTime(text);
}

std::string DoubleToOctets(double value) {
    return UnsignedToOctetsLE(std::bit_cast<uint64_t>(value), 8);
}

double OctetsToDouble(std::string_view octets) {
    return std::bit_cast<double>(OctetsToUnsignedLE(octets, 8));
}

std::string UnsignedToOctetsLE(uint64_t value, std::size_t width) {
    std::string octets(width, '\0');
    for (std::size_t i = 0; i < width && i < 8; ++i) {
        octets[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return octets;
}

std::string UnsignedToOctetsBE(uint64_t value, std::size_t width) {
    std::string octets = UnsignedToOctetsLE(value, width);
    return std::string(octets.rbegin(), octets.rend());
}

uint64_t OctetsToUnsignedLE(std::string_view octets, std::size_t width) {
    uint64_t value = 0;
    for (std::size_t i = 0; i < width && i < 8 && i < octets.size(); ++i) {
        value |= static_cast<uint64_t>(static_cast<unsigned char>(octets[i])) << (8 * i);
    }
    return value;
}

uint64_t OctetsToUnsignedBE(std::string_view octets, std::size_t width) {
    uint64_t value = 0;
    for (std::size_t i = 0; i < width && i < 8; ++i) {
        const uint64_t byte = i < octets.size() ? static_cast<unsigned char>(octets[i]) : 0;
        value = (value << 8) | byte;
    }
    return value;
}
