#include "snmp/vkhexform.h"

namespace {

// Appends the octets of an even number of hex digits; false at the first character that is none.
bool AppendPairs(std::string_view digits, std::string& octets) {
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        const int high = HexDigitValue(digits[i]);
        const int low = HexDigitValue(digits[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        octets.push_back(static_cast<char>(high * 16 + low));
    }
    return true;
}

} // namespace

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

bool IsHexOfOctets(std::string_view text, std::size_t octets) {
    std::size_t digits = 0;
    for (char c : text) {
        if (c == ' ') {
            continue;
        }
        if (HexDigitValue(c) < 0) {
            return false;
        }
        ++digits;
    }
    return digits == octets * 2;
}

std::string OctetsToHex(std::string_view octets) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(octets.size() * 2);
    for (char c : octets) {
        const auto byte = static_cast<unsigned char>(c);
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

std::optional<std::string> HexToOctets(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    for (char c : text) {
        if (c != ' ') {
            digits.push_back(c);
        }
    }
    std::string octets;
    octets.reserve(digits.size() / 2 + 1);
    std::string_view rest = digits;
    if (digits.size() >= 35 && digits.size() <= 37 && HexDigitValue(digits[32]) < 0) {
        std::string_view zone = rest.substr(33);
        if (zone.size() % 2 != 0 || !AppendPairs(rest.substr(0, 32), octets) || !AppendPairs(zone, octets)) {
            return std::nullopt;
        }
        return octets;
    }
    if (rest.size() % 2 != 0) {
        const int first = HexDigitValue(rest.front());
        if (first < 0) {
            return std::nullopt;
        }
        octets.push_back(static_cast<char>(first));
        rest.remove_prefix(1);
    }
    if (!AppendPairs(rest, octets)) {
        return std::nullopt;
    }
    return octets;
}
