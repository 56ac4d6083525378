#include "framework/featurechecks.h"

#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/vkhexform.h"

namespace {

// Exactly `count` hexadecimal digits; else the message.
bool CheckHexDigits(std::string_view text, std::size_t count, std::string_view message, QWidget* parent) {
    if (IsHexDigitsText(text, count)) {
        return true;
    }
    ShowInformation(ToWidgetText(message), parent);
    return false;
}

bool IsHexDigit(char c) {
    return HexDigitValue(c) >= 0;
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// A part of value 0 passes only without "00"; any other value from 1 to 255 passes.
bool PartValuePasses(std::string_view digits) {
    long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
    }
    if (value == 0) {
        return digits.find("00") == std::string_view::npos;
    }
    return value <= 255;
}

bool Refuse(const char* message, QWidget* parent) {
    ShowInformation(QString::fromLatin1(message), parent);
    return false;
}

} // namespace

bool IsHexDigitsText(std::string_view text, std::size_t count) {
    if (text.size() != count) {
        return false;
    }
    for (char c : text) {
        if (!IsHexDigit(c)) {
            return false;
        }
    }
    return true;
}

bool IsDottedIPv4Text(std::string_view text) {
    if (text.size() > 15) {
        return false;
    }
    int dots = 0;
    std::size_t partStart = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (IsDecimalDigit(c)) {
            continue;
        }
        if (c != '.' || k == 0 || k + 1 >= text.size() || !IsDecimalDigit(text[k + 1])) {
            return false;
        }
        const std::string_view part = text.substr(partStart, k - partStart);
        if (part.size() >= 4 || !PartValuePasses(part)) {
            return false;
        }
        ++dots;
        partStart = k + 1;
    }
    // The last part is judged by its value alone; the length limit keeps it short.
    return PartValuePasses(text.substr(partStart)) && dots == 3;
}

bool ParseIPv4Text(std::string_view text, QWidget* parent, const char* dotMessage) {
    if (text.empty()) {
        return Refuse(kInvalidIPv4Message, parent);
    }
    int dots = 0;
    std::size_t partStart = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (IsDecimalDigit(c)) {
            continue;
        }
        if (c != '.') {
            return Refuse(kInvalidIPv4Message, parent);
        }
        if (k + 1 >= text.size() || !IsDecimalDigit(text[k + 1])) {
            return Refuse(dotMessage, parent);
        }
        const std::string_view part = text.substr(partStart, k - partStart);
        if (part.empty() || part.size() > 3 || !PartValuePasses(part)) {
            return Refuse(kInvalidIPv4Message, parent);
        }
        ++dots;
        partStart = k + 1;
    }
    const std::string_view last = text.substr(partStart);
    if (last.size() > 3 || !PartValuePasses(last) || dots != 3) {
        return Refuse(kInvalidIPv4Message, parent);
    }
    return true;
}

bool CheckMacHexText(std::string_view text, QWidget* parent) {
    return IsHexDigitsText(text, 12) || Refuse(kInvalidMacMessage, parent);
}

bool CheckIPv6HexText(std::string_view text, std::string_view message, QWidget* parent) {
    return CheckHexDigits(text, 32, message, parent);
}

bool CheckFlowLabelHexText(std::string_view text, QWidget* parent) {
    return CheckHexDigits(text, 8, kIpv6InvalidDataMessage, parent);
}

bool CheckIPv4Text(std::string_view text, QWidget* parent) {
    return IsDottedIPv4Text(text) || Refuse(kInvalidIPv4Message, parent);
}

int32_t HexTextToInt(std::string_view text) {
    uint32_t value = 0;
    for (std::size_t k = 0; k < text.size() && k < 8 && IsHexDigit(text[k]); ++k) {
        value = value * 16u + static_cast<unsigned>(HexDigitValue(text[k]));
    }
    return static_cast<int32_t>(value);
}
