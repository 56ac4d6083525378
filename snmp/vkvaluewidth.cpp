#include "snmp/vkvaluewidth.h"

#include "platform/contentwidth.h"
#include "snmp/mibvardef.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <QStringList>

namespace {

std::string Digits(std::size_t count) {
    return std::string(count, '9');
}

// Free text of up to `count` characters, measured as zeros, scrolled beyond kTextCharacters.
std::string Text(std::size_t count) {
    return std::string(std::min(count, kTextCharacters), '0');
}

// The characters of a whole number bound: its digits and its sign.
std::size_t NumberLength(double bound) {
    const double whole = std::trunc(bound);
    return std::to_string(static_cast<long long>(whole)).size();
}

// A form with each place filled by one digit: every decimal digit for '9', every hexadecimal one for 'F'.
QStringList FilledForms(std::string_view form) {
    const bool hex = form.find('F') != std::string_view::npos;
    const std::string_view digits =
        hex ? std::string_view("0123456789ABCDEF") : std::string_view("0123456789");
    QStringList filled;
    for (const char digit : digits) {
        std::string text(form);
        std::replace(text.begin(), text.end(), hex ? 'F' : '9', digit);
        if (hex) {
            std::replace(text.begin(), text.end(), '9', digit);
        }
        filled.append(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }
    return filled;
}

} // namespace

std::vector<std::string> WidestRuleForms(const VkEditConstraintSpec& spec) {
    switch (spec.AddressKind) {
    case VkEditConstraintSpec::IPv4:
    case VkEditConstraintSpec::MulticastIPv4:
        return {"999.999.999.999"};
    case VkEditConstraintSpec::IPv6:
    case VkEditConstraintSpec::MulticastIPv6:
        return {"FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF"};
    case VkEditConstraintSpec::Mac:
    case VkEditConstraintSpec::MulticastMac:
    case VkEditConstraintSpec::UnicastMac:
        return {"FF-FF-FF-FF-FF-FF"};
    default:
        break;
    }
    std::size_t length = 0;
    switch (spec.TypeLetter) {
    case 'i':
    case 'u':
        if (spec.MinValue != 0.0 || spec.MaxValue != 0.0) {
            length = std::max(NumberLength(spec.MinValue), NumberLength(spec.MaxValue));
        } else {
            length = spec.TypeLetter == 'i' ? 11 : 10;
        }
        if (spec.MaxLength > 0) {
            length = std::min(length, static_cast<std::size_t>(spec.MaxLength));
        }
        return {Digits(length)};
    case 'h':
        if (spec.MaxLength > 0) {
            return {std::string(std::min(static_cast<std::size_t>(spec.MaxLength), kTextCharacters), 'F')};
        }
        return {};
    case 's':
        if (spec.MaxLength > 0) {
            return {Text(static_cast<std::size_t>(spec.MaxLength))};
        }
        return {};
    default:
        return {};
    }
}

std::vector<std::string> WidestSyntaxForms(int32_t syntax) {
    switch (syntax) {
    case VkSyntax::ipaddress:
        return {"999.999.999.999"};
    case VkSyntax::ipv6address:
        // Read as the hexadecimal text of its sixteen octets, typed with colons.
        return {std::string(32, 'F'), "FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF"};
    case VkSyntax::macaddress:
        return {std::string(12, 'F'), "FF-FF-FF-FF-FF-FF"};
    case VkSyntax::integer:
        return {"-" + Digits(10)};
    case VkSyntax::counter:
    case VkSyntax::guage:
    case VkSyntax::uinteger:
        return {Digits(10)};
    case VkSyntax::counter64:
        return {Digits(20)};
    case VkSyntax::timeticks:
        return {"999 days, 99:99:99.99"};
    case VkSyntax::datetime:
        return {"9999-99-99,99:99:99.9"};
    case VkSyntax::octetstr:
    case VkSyntax::displaystr:
    case VkSyntax::objectid:
    case VkSyntax::bitlist:
    case VkSyntax::inetaddress:
        return {Text(kTextCharacters)};
    default:
        return {};
    }
}

void WidenEditForForms(QLineEdit* edit, const std::vector<std::string>& forms) {
    QStringList texts;
    for (const std::string& form : forms) {
        texts.append(FilledForms(form));
    }
    FitEditToTexts(edit, texts);
}
