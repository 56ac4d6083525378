#include "snmp/vkeditconstraintspec.h"

#include "snmp/messagetables.h"
#include "snmp/textscan.h"
#include "snmp/vkeditvalidators.h"
#include "snmp/vkexpression.h"
#include "snmp/vknumbertext.h"
#include "snmp/vknumlist.h"

#include <cmath>
#include <limits>

namespace {

[[noreturn]] void RaiseBadRuleText() {
    RaiseCommonError(2);
}

// One or more digits at pos, as a length or width.
int32_t TakeDigits(std::string_view text, std::size_t& pos) {
    std::size_t start = pos;
    int64_t value = 0;
    while (pos < text.size() && IsAsciiDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        if (value > INT32_MAX) {
            RaiseBadRuleText();
        }
        ++pos;
    }
    if (pos == start) {
        RaiseBadRuleText();
    }
    return static_cast<int32_t>(value);
}

// The longest run of "-0123456789." at pos, read as a decimal number.
double TakeNumber(std::string_view text, std::size_t& pos) {
    std::size_t start = pos;
    while (pos < text.size() && (IsAsciiDigit(text[pos]) || text[pos] == '-' || text[pos] == '.')) {
        ++pos;
    }
    auto number = ParseReal(text.substr(start, pos - start));
    if (pos == start || !number) {
        RaiseBadRuleText();
    }
    return *number;
}

void ParseOptions(std::string_view options, VkEditConstraintSpec& spec) {
    std::size_t pos = 0;
    while (pos < options.size()) {
        const char letter = options[pos++];
        switch (letter) {
        case 'I': {
            const bool six = TakeChar(options, pos, '6');
            const bool multicast = TakeChar(options, pos, 'm');
            spec.AddressKind =
                six ? (multicast ? VkEditConstraintSpec::MulticastIPv6 : VkEditConstraintSpec::IPv6)
                    : (multicast ? VkEditConstraintSpec::MulticastIPv4 : VkEditConstraintSpec::IPv4);
            break;
        }
        case 'M':
            if (TakeChar(options, pos, 'm')) {
                spec.AddressKind = VkEditConstraintSpec::MulticastMac;
            } else if (TakeChar(options, pos, 'u')) {
                spec.AddressKind = VkEditConstraintSpec::UnicastMac;
            } else {
                spec.AddressKind = VkEditConstraintSpec::Mac;
            }
            break;
        case 'Z':
            spec.UseCheck = 1;
            break;
        case 'e':
            if (pos >= options.size()) {
                RaiseBadRuleText();
            }
            spec.ExitChar = options[pos++];
            break;
        case 'l':
            spec.MaxLength = TakeDigits(options, pos);
            for (int k = 0; k < 3 && pos < options.size(); ++k) {
                const char c = options[pos];
                if (c == 'a') {
                    spec.ClassMask |= VkEditConstraintSpec::Advance;
                } else if (c == 'f') {
                    spec.ClassMask |= VkEditConstraintSpec::Fixed;
                } else if (c == 'n') {
                    spec.ClassMask |= VkEditConstraintSpec::Required;
                } else {
                    break;
                }
                ++pos;
            }
            break;
        case 'n':
            spec.MinValue = TakeNumber(options, pos);
            break;
        case 'x':
            spec.MaxValue = TakeNumber(options, pos);
            break;
        case 'w':
            spec.Width = TakeDigits(options, pos);
            break;
        default:
            RaiseBadRuleText();
        }
    }
}

std::string Replace(std::string text, std::string_view placeholder, std::string_view value) {
    return ReplaceAllText(text, placeholder, value);
}

std::string Number(double value) {
    return FormatGeneral(value);
}

// A bound of a number list cut to an unsigned 32-bit whole number.
uint32_t CutToUnsigned(double bound) {
    if (std::isnan(bound) || bound <= 0.0) {
        return 0;
    }
    if (bound >= 4294967295.0) {
        return UINT32_MAX;
    }
    return static_cast<uint32_t>(bound);
}

std::optional<std::string> NumberCheck(const VkEditConstraintSpec& spec, std::string_view text) {
    std::optional<double> value = text == "-" ? std::optional<double>(0.0) : ParseReal(text);
    if (value && *value >= spec.MinValue && *value <= spec.MaxValue) {
        return std::nullopt;
    }
    std::string message = Replace(CommonMessages.Line(8), "[MIN]", Number(spec.MinValue));
    return Replace(message, "[MAX]", Number(spec.MaxValue));
}

std::optional<std::string> LengthCheck(const VkEditConstraintSpec& spec, std::string_view text, int fixedLine,
                                       int maxLine) {
    const auto length = static_cast<int64_t>(text.size());
    const std::string limit = std::to_string(spec.MaxLength);
    if (spec.MaxLength == 0) {
        return std::nullopt;
    }
    if ((spec.ClassMask & VkEditConstraintSpec::Fixed) != 0) {
        if (length == spec.MaxLength) {
            return std::nullopt;
        }
        return Replace(CommonMessages.Line(fixedLine), "[LEN]", limit);
    }
    if (length <= spec.MaxLength) {
        return std::nullopt;
    }
    return Replace(CommonMessages.Line(maxLine), "[MAXLEN]", limit);
}

std::optional<std::string> NumberListCheck(const VkEditConstraintSpec& spec, std::string_view text) {
    VkNumList<unsigned int> list;
    list.Delimiter = spec.Delimiter;
    const std::string delimiter(1, spec.Delimiter);
    const int count = list.CountItems(text);
    const std::string limit = std::to_string(spec.MaxLength);
    if (spec.MaxLength != 0) {
        if ((spec.ClassMask & VkEditConstraintSpec::Fixed) != 0 && count != spec.MaxLength) {
            return Replace(Replace(CommonMessages.Line(10), "[DELIMITER]", delimiter), "[COUNT]", limit);
        }
        if ((spec.ClassMask & VkEditConstraintSpec::Fixed) == 0 && count > spec.MaxLength) {
            return Replace(Replace(CommonMessages.Line(9), "[DELIMITER]", delimiter), "[MAXCOUNT]", limit);
        }
    }
    list.Parse(text);
    const uint32_t min = CutToUnsigned(spec.MinValue);
    const uint32_t max = CutToUnsigned(spec.MaxValue);
    if (list.AllInRange(min, max)) {
        return std::nullopt;
    }
    std::string message = Replace(CommonMessages.Line(11), "[DELIMITER]", delimiter);
    message = Replace(message, "[MIN]", std::to_string(min));
    return Replace(message, "[MAX]", std::to_string(max));
}

std::optional<std::string> AddressCheck(uint8_t kind, std::string_view text) {
    switch (kind) {
    case VkEditConstraintSpec::IPv4:
        if (IsIpAddressText(text)) {
            return std::nullopt;
        }
        return std::string(kInvalidIpMessage);
    case VkEditConstraintSpec::MulticastIPv4:
        return IsMulticastIpText(text) ? std::nullopt : std::optional<std::string>(CommonMessages.Line(20));
    case VkEditConstraintSpec::IPv6:
        return IsIpv6Text(text) ? std::nullopt : std::optional<std::string>(CommonMessages.Line(21));
    case VkEditConstraintSpec::MulticastIPv6:
        return IsMulticastIpv6Text(text) ? std::nullopt : std::optional<std::string>(CommonMessages.Line(22));
    case VkEditConstraintSpec::Mac:
        return IsMacText(text) ? std::nullopt : std::optional<std::string>(CommonMessages.Line(23));
    case VkEditConstraintSpec::MulticastMac:
        return IsMacText(text) && IsMulticastMacText(text)
                   ? std::nullopt
                   : std::optional<std::string>(CommonMessages.Line(24));
    default:
        return IsMacText(text) && IsUnicastMacText(text)
                   ? std::nullopt
                   : std::optional<std::string>(CommonMessages.Line(25));
    }
}

} // namespace

VkEditConstraintSpec ParseEditConstraintSpec(std::string_view rule) {
    if (rule.size() < 2 || rule[0] != '%') {
        RaiseBadRuleText();
    }
    VkEditConstraintSpec spec;
    spec.TypeLetter = rule[1];
    std::size_t pos = 2;
    switch (spec.TypeLetter) {
    case 'i':
        spec.MinValue = -2147483648.0;
        spec.MaxValue = 2147483647.0;
        break;
    case 'u':
        spec.MinValue = 0.0;
        spec.MaxValue = 4294967295.0;
        break;
    case 'n':
        if (pos >= rule.size()) {
            RaiseBadRuleText();
        }
        spec.Delimiter = rule[pos++];
        [[fallthrough]];
    case 'f':
    case 'h':
    case 's':
        spec.MinValue = -std::numeric_limits<double>::max();
        spec.MaxValue = std::numeric_limits<double>::max();
        break;
    default:
        RaiseBadRuleText();
    }
    const std::string_view rest = rule.substr(pos);
    if (rest.empty()) {
        return spec;
    }
    if (rest.size() < 2 || rest.front() != '{' || rest.back() != '}') {
        RaiseBadRuleText();
    }
    ParseOptions(rest.substr(1, rest.size() - 2), spec);
    return spec;
}

std::vector<std::string> SplitEditConstraintFormat(std::string_view format) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t pos = format.find('%', 1); pos != std::string_view::npos;
         pos = format.find('%', pos + 1)) {
        pieces.emplace_back(format.substr(start, pos - start));
        start = pos;
    }
    pieces.emplace_back(format.substr(start));
    return pieces;
}

std::optional<std::string> ExitCheckMessage(const VkEditConstraintSpec& spec, std::string_view text) {
    switch (spec.TypeLetter) {
    case 'f':
    case 'i':
    case 'u':
        return NumberCheck(spec, text);
    case 'n':
        return NumberListCheck(spec, text);
    case 'h':
        if (spec.AddressKind != VkEditConstraintSpec::NoAddress) {
            return AddressCheck(spec.AddressKind, text);
        }
        return LengthCheck(spec, text, 7, 6);
    default:
        if (spec.AddressKind != VkEditConstraintSpec::NoAddress) {
            return AddressCheck(spec.AddressKind, text);
        }
        return LengthCheck(spec, text, 5, 4);
    }
}

std::string FilterTypedText(const VkEditConstraintSpec& spec, std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    bool havePoint = false;
    for (char c : text) {
        bool allowed = false;
        switch (spec.TypeLetter) {
        case 'i':
            allowed = IsAsciiDigit(c) || (c == '-' && kept.empty());
            break;
        case 'u':
            allowed = IsAsciiDigit(c);
            break;
        case 'f':
            allowed = IsAsciiDigit(c) || (c == '-' && kept.empty()) || (c == '.' && !havePoint);
            havePoint = havePoint || c == '.';
            break;
        case 'h':
            allowed = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
            break;
        case 'n':
            allowed =
                IsAsciiDigit(c) || (c == spec.Delimiter && !kept.empty() && kept.back() != spec.Delimiter);
            break;
        default:
            allowed = true;
            break;
        }
        if (allowed) {
            kept.push_back(c);
        }
    }
    return kept;
}
