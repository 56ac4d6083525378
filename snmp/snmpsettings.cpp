#include "snmp/snmpsettings.h"

#include "snmp/vkhexform.h"

#include <algorithm>

namespace {

bool IsLineBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// What may stand between two octets of the hexadecimal form.
bool IsOctetSeparator(char c) {
    return IsLineBlank(c) || c == ':';
}

std::string_view WithoutSurroundingBlanks(std::string_view text) {
    while (!text.empty() && IsLineBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsLineBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The octets of the hexadecimal form: hexadecimal digits in runs of even length, runs parted by
// separators. Nothing when a character is neither; an empty result when a run has an odd length.
std::optional<std::string> HexOctets(std::string_view digits, bool& odd) {
    odd = false;
    if (digits.empty() ||
        !std::ranges::all_of(digits, [](char c) { return HexDigitValue(c) >= 0 || IsOctetSeparator(c); })) {
        return std::nullopt;
    }
    std::string octets;
    std::size_t k = 0;
    while (k < digits.size()) {
        if (IsOctetSeparator(digits[k])) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < digits.size() && !IsOctetSeparator(digits[end])) {
            ++end;
        }
        if ((end - k) % 2 != 0) {
            odd = true;
            return std::string();
        }
        for (; k < end; k += 2) {
            octets += static_cast<char>(HexDigitValue(digits[k]) * 16 + HexDigitValue(digits[k + 1]));
        }
    }
    return octets;
}

std::string Counted(std::size_t count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

} // namespace

std::optional<std::string> ContextEngineIdOctets(std::string_view text, std::string* why) {
    const std::string_view trimmed = WithoutSurroundingBlanks(text);
    if (trimmed.empty()) {
        return std::string();
    }
    std::string_view digits = trimmed;
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        digits.remove_prefix(2);
    }
    bool odd = false;
    const std::optional<std::string> hex = HexOctets(digits, odd);
    std::string reason;
    if (odd) {
        reason = "an odd number of hexadecimal digits";
    } else if (hex) {
        if (hex->size() >= kMinEngineIdOctets && hex->size() <= kMaxEngineIdOctets) {
            return hex;
        }
        reason = Counted(hex->size(), "octet");
    } else {
        if (text.size() >= kMinEngineIdOctets && text.size() <= kMaxEngineIdOctets) {
            return std::string(text);
        }
        reason = Counted(text.size(), "character") + " taken as text";
    }
    if (why != nullptr) {
        *why = reason;
    }
    return std::nullopt;
}
