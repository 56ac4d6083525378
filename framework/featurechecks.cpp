#include "framework/featurechecks.h"

#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/vkhexform.h"
#include "snmp/vktypedvalue.h"

namespace {

// The message as the field's refusal: named by its caption where one is given.
QString Named(std::string_view message, std::string_view field) {
    if (field.empty()) {
        return ToWidgetText(message);
    }
    return ToWidgetText(FieldMessage(field, message));
}

bool Refuse(std::string_view message, QWidget* parent, std::string_view field = {}) {
    ShowInformation(Named(message, field), parent);
    return false;
}

// Exactly `count` hexadecimal digits; else the message.
bool CheckHexDigits(std::string_view text, std::size_t count, std::string_view message, QWidget* parent,
                    std::string_view field = {}) {
    if (RefuseUnseenCharacter(text, parent, field)) {
        return false;
    }
    return IsHexDigitsText(text, count) || Refuse(message, parent, field);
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

bool RefuseUnseenCharacter(std::string_view text, QWidget* parent, std::string_view field) {
    const std::optional<char16_t> unseen = UnseenCharacterOf(text);
    if (!unseen) {
        return false;
    }
    const std::string message = UnseenCharacterMessage(*unseen);
    // Without a caption the message stands alone: without its leading blank.
    Refuse(field.empty() ? std::string_view(message).substr(1) : std::string_view(message), parent, field);
    return true;
}

bool ParseIPv4Text(std::string_view text, QWidget* parent, const char* dotMessage, std::string_view field) {
    if (RefuseUnseenCharacter(text, parent, field)) {
        return false;
    }
    if (text.empty()) {
        return Refuse(kInvalidIPv4Message, parent, field);
    }
    int dots = 0;
    std::size_t partStart = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (IsDecimalDigit(c)) {
            continue;
        }
        if (c != '.') {
            return Refuse(kInvalidIPv4Message, parent, field);
        }
        if (k + 1 >= text.size() || !IsDecimalDigit(text[k + 1])) {
            return Refuse(dotMessage, parent, field);
        }
        const std::string_view part = text.substr(partStart, k - partStart);
        if (part.empty() || part.size() > 3 || !PartValuePasses(part)) {
            return Refuse(kInvalidIPv4Message, parent, field);
        }
        ++dots;
        partStart = k + 1;
    }
    const std::string_view last = text.substr(partStart);
    if (last.size() > 3 || !PartValuePasses(last) || dots != 3) {
        return Refuse(kInvalidIPv4Message, parent, field);
    }
    return true;
}

bool CheckMacHexText(std::string_view text, QWidget* parent, std::string_view field) {
    return CheckHexDigits(text, 12, kInvalidMacMessage, parent, field);
}

bool CheckIPv6HexText(std::string_view text, std::string_view message, QWidget* parent,
                      std::string_view field) {
    return CheckHexDigits(text, 32, message, parent, field);
}

bool CheckFlowLabelHexText(std::string_view text, QWidget* parent) {
    return CheckHexDigits(text, 8, kIpv6InvalidDataMessage, parent);
}

bool CheckIPv4Text(std::string_view text, QWidget* parent, std::string_view field) {
    if (RefuseUnseenCharacter(text, parent, field)) {
        return false;
    }
    return IsDottedIPv4Text(text) || Refuse(kInvalidIPv4Message, parent, field);
}

int32_t HexTextToInt(std::string_view text) {
    uint32_t value = 0;
    for (std::size_t k = 0; k < text.size() && k < 8 && IsHexDigit(text[k]); ++k) {
        value = value * 16u + static_cast<unsigned>(HexDigitValue(text[k]));
    }
    return static_cast<int32_t>(value);
}
