#include "snmp/vkeditvalidators.h"

#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/messagetables.h"
#include "snmp/mibvardef.h"
#include "snmp/vkhexform.h"
#include "snmp/vknumbertext.h"
#include "snmp/vktypedvalue.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include <QLineEdit>

namespace {

// Four "."-separated whole numbers from 0 to 255, in at most 16 characters.
std::optional<std::array<int, 4>> DottedQuad(std::string_view text) {
    if (text.size() > 16) {
        return std::nullopt;
    }
    std::array<int, 4> parts{};
    std::size_t pos = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        std::size_t end = k < 3 ? text.find('.', pos) : text.size();
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view part = text.substr(pos, end - pos);
        if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        int value = 0;
        for (char c : part) {
            value = std::min(value * 10 + (c - '0'), 256);
        }
        if (value > 255) {
            return std::nullopt;
        }
        parts[k] = value;
        pos = end + 1;
    }
    return parts;
}

bool AllHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return HexDigitValue(c) >= 0; });
}

std::size_t CountOf(std::string_view text, std::string_view chars) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [&](char c) { return chars.find(c) != std::string_view::npos; }));
}

std::optional<int64_t> WholeNumber(std::string_view text) {
    return ParseInteger(text, INT64_MIN, INT64_MAX);
}

std::string TextOf(const QLineEdit* edit) {
    return FromWidgetText(edit->text());
}

bool ShowUnless(bool passed, std::string_view message, QLineEdit* edit) {
    if (!passed) {
        ShowWarning(ToWidgetText(message), edit->window());
    }
    return passed;
}

} // namespace

bool IsIpAddressText(std::string_view text) {
    return DottedQuad(text).has_value();
}

bool IsMulticastIpText(std::string_view text) {
    auto parts = DottedQuad(text);
    return parts && (*parts)[0] >= 224 && (*parts)[0] <= 239;
}

bool IsIpv6Text(std::string_view text) {
    return text.size() == 32 && AllHex(text);
}

bool IsMulticastIpv6Text(std::string_view text) {
    return IsIpv6Text(text) && (text[0] == 'F' || text[0] == 'f') && (text[1] == 'F' || text[1] == 'f');
}

bool IsMacText(std::string_view text) {
    char separator = 0;
    if (text.find('-') != std::string_view::npos) {
        separator = '-';
    } else if (text.find('.') != std::string_view::npos) {
        separator = '.';
    }
    if (separator == 0) {
        return text.size() == 12 && AllHex(text);
    }
    // Six parts of exactly two digits: "XX?XX?XX?XX?XX?XX".
    if (text.size() != 17) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool separatorPlace = i % 3 == 2;
        if (separatorPlace ? text[i] != separator : HexDigitValue(text[i]) < 0) {
            return false;
        }
    }
    return true;
}

bool IsMulticastMacText(std::string_view text) {
    if (text.size() < 2 || CountOf(text, "Ff") == 12 || CountOf(text.substr(2), "0") > 9) {
        return false;
    }
    return std::string_view("13579BDFbdf").find(text[1]) != std::string_view::npos;
}

bool IsUnicastMacText(std::string_view text) {
    if (text.size() < 2 || CountOf(text, "0") >= 12) {
        return false;
    }
    return std::string_view("02468ACEace").find(text[1]) != std::string_view::npos;
}

bool IsSubnetMaskText(std::string_view text) {
    auto parts = DottedQuad(text);
    if (!parts) {
        return false;
    }
    if (std::all_of(parts->begin(), parts->end(), [](int p) { return p == 0; })) {
        return true;
    }
    static const std::array<int, 9> kMaskOctets = {0, 128, 192, 224, 240, 248, 252, 254, 255};
    bool afterPartial = false;
    for (std::size_t k = 0; k < 4; ++k) {
        const int p = (*parts)[k];
        if (std::find(kMaskOctets.begin(), kMaskOctets.end(), p) == kMaskOctets.end()) {
            return false;
        }
        if ((k > 0 && p > (*parts)[k - 1]) || (afterPartial && p != 0)) {
            return false;
        }
        afterPartial = afterPartial || p != 255;
    }
    return true;
}

bool IsHex16Text(std::string_view text) {
    return text.size() <= 4 && AllHex(text);
}

bool IsIntervalText(std::string_view text) {
    auto value = text.size() <= 10 ? WholeNumber(text) : std::nullopt;
    return value && (*value == 0 || (*value >= 60 && *value <= 1000000));
}

bool IsBandwidthText(std::string_view text) {
    auto value = WholeNumber(text);
    return value && (*value == 0 || (*value >= 64 && *value <= 1024000));
}

bool CheckIpAddressText(QLineEdit* edit) {
    return ShowUnless(IsIpAddressText(TextOf(edit)), kInvalidIpMessage, edit);
}

bool CheckMulticastIpText(QLineEdit* edit) {
    return IsMulticastIpText(TextOf(edit));
}

bool CheckIpv6Text(QLineEdit* edit) {
    return IsIpv6Text(TextOf(edit));
}

bool CheckMacText(QLineEdit* edit) {
    return IsMacText(TextOf(edit));
}

bool CheckMulticastMacText(QLineEdit* edit) {
    return IsMulticastMacText(TextOf(edit));
}

bool CheckUnicastMacText(QLineEdit* edit) {
    return IsUnicastMacText(TextOf(edit));
}

bool CheckSubnetMaskText(QLineEdit* edit) {
    return IsSubnetMaskText(TextOf(edit));
}

bool CheckHex16Text(QLineEdit* edit) {
    std::string text = TextOf(edit);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    if (!IsHex16Text(text)) {
        return false;
    }
    edit->setText(ToWidgetText(std::string(4 - text.size(), '0') + text));
    return true;
}

bool CheckIntervalText(QLineEdit* edit) {
    return ShowUnless(IsIntervalText(TextOf(edit)), kIntervalMessage, edit);
}

bool CheckBandwidthText(QLineEdit* edit) {
    return ShowUnless(IsBandwidthText(TextOf(edit)), kBandwidthMessage, edit);
}

std::string SilentCheckMessage(const std::function<bool(QLineEdit*)>& check) {
    using Check = bool (*)(QLineEdit*);
    const Check* function = check.target<Check>();
    if (function == nullptr) {
        return {};
    }
    struct SilentCheck {
        Check check;
        std::string (*message)();
    };
    static constexpr SilentCheck kSilentChecks[] = {
        {&CheckMulticastIpText, [] { return CommonMessages.Line(20); }},
        {&CheckIpv6Text, [] { return FormMessage(VkSyntax::ipv6address); }},
        {&CheckMacText, [] { return FormMessage(VkSyntax::macaddress); }},
        {&CheckMulticastMacText, [] { return CommonMessages.Line(24); }},
        {&CheckUnicastMacText, [] { return CommonMessages.Line(25); }},
        {&CheckSubnetMaskText,
         [] {
             return std::string(
                 " Please enter a subnet mask of four numbers joined by dots, such as 255.255.255.0!");
         }},
        {&CheckHex16Text,
         [] { return std::string(" Please enter up to four hexadecimal digits, such as 8100!"); }},
    };
    for (const SilentCheck& each : kSilentChecks) {
        if (each.check == *function) {
            return each.message();
        }
    }
    return {};
}
