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

bool IsEnclosedInDoubleQuotes(std::string_view text) {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

std::string_view WithoutHexPrefix(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
    }
    return text;
}

// Hexadecimal digits and separators alone, with at least one digit.
bool IsHexDigitsAndSeparators(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return HexDigitValue(c) >= 0; }) &&
           std::ranges::all_of(text, [](char c) { return HexDigitValue(c) >= 0 || IsOctetSeparator(c); });
}

// The octets of hexadecimal digits in runs of even length, runs parted by separators; nothing when a run
// has an odd length.
std::optional<std::string> HexOctets(std::string_view digits) {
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
            return std::nullopt;
        }
        for (; k < end; k += 2) {
            octets += static_cast<char>(HexDigitValue(digits[k]) * 16 + HexDigitValue(digits[k + 1]));
        }
    }
    return octets;
}

bool FitsAnEngineId(std::size_t octets) {
    return octets >= kMinEngineIdOctets && octets <= kMaxEngineIdOctets;
}

// How long a text that is no engine ID is: in characters, or in octets where a character beyond ASCII
// takes more than one.
std::string TextLength(std::string_view text) {
    const bool ascii = std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::size_t count = text.size();
    if (ascii) {
        return std::to_string(count) + (count == 1 ? " character" : " characters") + " taken as text";
    }
    return std::to_string(count) + " octets taken as text (a character beyond ASCII takes two or more)";
}

} // namespace

bool IsHexadecimalEngineId(std::string_view text) {
    const std::string_view trimmed = WithoutSurroundingBlanks(text);
    return !IsEnclosedInDoubleQuotes(trimmed) && IsHexDigitsAndSeparators(WithoutHexPrefix(trimmed));
}

bool ContinuesHexadecimalEngineId(std::string_view line) {
    return IsHexDigitsAndSeparators(line);
}

std::optional<std::string> ContextEngineIdOctets(std::string_view text, std::string* why) {
    std::string_view trimmed = WithoutSurroundingBlanks(text);
    std::string reason;
    if (IsHexadecimalEngineId(trimmed)) {
        std::optional<std::string> octets = HexOctets(WithoutHexPrefix(trimmed));
        if (!octets) {
            reason = "an odd number of hexadecimal digits";
        } else if (FitsAnEngineId(octets->size())) {
            return octets;
        } else {
            reason = std::to_string(octets->size()) + (octets->size() == 1 ? " octet" : " octets") +
                     " in hexadecimal";
        }
    } else if (trimmed.starts_with('"') && !IsEnclosedInDoubleQuotes(trimmed)) {
        // The user meant a text in quotes: sent with its quote it would name another engine.
        reason = trimmed.find('"', 1) == std::string_view::npos ? "a double quote that is not closed"
                                                                : "text after the closing double quote";
    } else {
        if (IsEnclosedInDoubleQuotes(trimmed)) {
            trimmed = trimmed.substr(1, trimmed.size() - 2);
        }
        if (trimmed.empty() || FitsAnEngineId(trimmed.size())) {
            return std::string(trimmed);
        }
        reason = TextLength(trimmed);
    }
    if (why != nullptr) {
        *why = reason;
    }
    return std::nullopt;
}
