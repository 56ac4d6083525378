#include "tests/writeaudit/writecases.h"

#include "snmp/mibvardef.h"
#include "snmp/netsnmp/snmpvalue.h"
#include "snmp/vknumbertext.h"
#include "snmp/vksnmpvarlist.h"
#include "snmp/vktypedvalue.h"
#include "snmp/vkvaluetext.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>
#include <set>

#include <QRegularExpression>
#include <QStringEncoder>

namespace {

// The hexadecimal digits of upper-case octet texts.
constexpr char kHexDigits[] = "0123456789ABCDEF";

// A number range, both ends included.
struct Range {
    int64_t Low = 0;
    int64_t High = 0;
};

bool IsWholeNumberSyntax(int32_t syntax) {
    switch (syntax) {
    case VkSyntax::integer:
    case VkSyntax::counter:
    case VkSyntax::guage:
    case VkSyntax::uinteger:
    case VkSyntax::counter64:
        return true;
    default:
        return false;
    }
}

// The numbers a syntax holds (counter64 within the signed 64-bit range, which is all the audit types).
Range SyntaxRange(int32_t syntax) {
    switch (syntax) {
    case VkSyntax::integer:
        return {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    case VkSyntax::counter64:
        return {0, std::numeric_limits<int64_t>::max()};
    default:
        return {0, std::numeric_limits<uint32_t>::max()};
    }
}

// The octets of a syntax of fixed width; 0 for any other.
std::size_t FixedWidth(int32_t syntax) {
    switch (syntax) {
    case VkSyntax::macaddress:
        return 6;
    case VkSyntax::ipv6address:
        return 16;
    default:
        return 0;
    }
}

bool IsHexSyntax(int32_t syntax) {
    switch (syntax) {
    case VkSyntax::octetstr:
    case VkSyntax::bitstr:
    case VkSyntax::opaque:
    case VkSyntax::macaddress:
    case VkSyntax::ipv6address:
        return true;
    default:
        return false;
    }
}

bool IsNumberRule(const EditTarget& target) {
    if (target.CheckedRange) {
        return true;
    }
    if (target.Rule && (target.Rule->TypeLetter == 'i' || target.Rule->TypeLetter == 'u' ||
                        target.Rule->TypeLetter == 'f')) {
        return true;
    }
    return IsWholeNumberSyntax(target.Syntax) &&
           (!target.Rule || target.Rule->AddressKind == VkEditConstraintSpec::NoAddress);
}

int32_t MaxLength(const EditTarget& target) {
    return target.Rule ? target.Rule->MaxLength : 0;
}

bool FixedLength(const EditTarget& target) {
    return target.Rule && target.Rule->MaxLength > 0 &&
           (target.Rule->ClassMask & VkEditConstraintSpec::Fixed);
}

// The range a number typed into the edit must keep: its syntax's, narrowed by the rule's bounds, the
// range the label states and the VLAN IDs.
Range NumberRange(const EditTarget& target) {
    Range range = IsWholeNumberSyntax(target.Syntax)
                      ? SyntaxRange(target.Syntax)
                      : Range{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    if (target.Rule && (target.Rule->TypeLetter == 'i' || target.Rule->TypeLetter == 'u' ||
                        target.Rule->TypeLetter == 'f')) {
        range.Low = std::max<int64_t>(range.Low, static_cast<int64_t>(std::ceil(target.Rule->MinValue)));
        range.High = std::min<int64_t>(range.High, static_cast<int64_t>(std::floor(target.Rule->MaxValue)));
        if (target.Rule->TypeLetter == 'u') {
            range.Low = std::max<int64_t>(range.Low, 0);
        }
    }
    VkSNMPVar var;
    var.label = target.Label;
    var.syntax = IsWholeNumberSyntax(target.Syntax) ? target.Syntax : VkSyntax::integer;
    if (const auto stated = StatedRange(var)) {
        range.Low = std::max(range.Low, stated->first);
        range.High = std::min(range.High, stated->second);
    }
    if (IsVlanIdVariable(var)) {
        range.Low = std::max<int64_t>(range.Low, 1);
        range.High = std::min<int64_t>(range.High, 4094);
    }
    if (target.CheckedRange) {
        range.Low = std::max(range.Low, target.CheckedRange->first);
        range.High = std::min(range.High, target.CheckedRange->second);
    }
    if (target.Index) {
        range.Low = std::max<int64_t>(range.Low, 0);
    }
    if (IsPortIndex(target) && target.LastPort > 0) {
        range.Low = std::max<int64_t>(range.Low, 1);
        range.High = std::min<int64_t>(range.High, target.LastPort);
    }
    return range;
}

bool FitsLength(const EditTarget& target, const QString& text) {
    const int32_t max = MaxLength(target);
    if (max <= 0) {
        return true;
    }
    return FixedLength(target) ? text.size() == max : text.size() <= max;
}

// Distinct texts that differ from `current`, in the order given, at most `count` of them.
std::vector<QString> Distinct(const std::vector<QString>& candidates, const QString& current,
                              std::size_t count) {
    std::vector<QString> texts;
    for (const QString& text : candidates) {
        if (text.compare(current, Qt::CaseInsensitive) != 0 &&
            std::find(texts.begin(), texts.end(), text) == texts.end()) {
            texts.push_back(text);
        }
        if (texts.size() == count) {
            break;
        }
    }
    return texts;
}

std::vector<QString> NumberTexts(const EditTarget& target) {
    const Range range = NumberRange(target);
    std::vector<QString> texts;
    if (range.Low > range.High) {
        return texts;
    }
    // Near either end and in the middle, so that a new row finds an index no row has.
    const int64_t middle = range.Low + (range.High - range.Low) / 2;
    std::vector<int64_t> numbers{range.Low + 1, range.Low, range.High, range.High - 1, middle, middle + 1};
    for (int64_t step = 2; step <= 20; ++step) {
        numbers.insert(numbers.end(), {range.Low + step, range.High - step, middle + step});
    }
    for (int64_t n : numbers) {
        if (n < range.Low || n > range.High) {
            continue;
        }
        const QString text = QString::number(n);
        if (FitsLength(target, text)) {
            texts.push_back(text);
        }
    }
    return texts;
}

// Hexadecimal digits, `digits` of them, varied by `seed`.
QString HexText(std::size_t digits, int seed) {
    QString text;
    for (std::size_t k = 0; k < digits; ++k) {
        text += QChar::fromLatin1(kHexDigits[(k * 7 + static_cast<std::size_t>(seed) * 3 + 10) % 16]);
    }
    return text;
}

// Text of `length` characters, varied by `seed`.
QString PlainText(int length, int seed) {
    const QString stem = QStringLiteral("Wa%1").arg(seed);
    QString text = stem;
    while (text.size() < length) {
        text += QChar::fromLatin1(static_cast<char>('a' + (text.size() + seed) % 26));
    }
    return text.left(length);
}

// Twenty addresses of the kind, so that new rows find one no row has: a stem and a last part from 1 (the
// last part's form written as Qt's %1 of the count).
std::vector<QString> AddressTexts(uint8_t kind) {
    const auto series = [](const QString& stem, int width, int base) {
        std::vector<QString> texts;
        for (int k = 1; k <= 20; ++k) {
            texts.push_back(stem + QStringLiteral("%1").arg(k + 2, width, base, QLatin1Char('0')).toUpper());
        }
        return texts;
    };
    switch (kind) {
    case VkEditConstraintSpec::IPv4:
        return series(QStringLiteral("10.1.2."), 0, 10);
    case VkEditConstraintSpec::MulticastIPv4:
        return series(QStringLiteral("239.1.2."), 0, 10);
    case VkEditConstraintSpec::IPv6:
        return series(QStringLiteral("20010DB80000000000000000000000"), 2, 16);
    case VkEditConstraintSpec::MulticastIPv6:
        return series(QStringLiteral("FF0500000000000000000000000001"), 2, 16);
    case VkEditConstraintSpec::Mac:
    case VkEditConstraintSpec::UnicastMac:
        return series(QStringLiteral("02AABBCC00"), 2, 16);
    case VkEditConstraintSpec::MulticastMac:
        return series(QStringLiteral("01005E0A0B"), 2, 16);
    default:
        return {};
    }
}

// The valid values of a syntax typed into an edit whose rule is plain text (or absent).
std::vector<QString> SyntaxTexts(const EditTarget& target, const QString& current) {
    const int32_t max = MaxLength(target);
    switch (target.Syntax) {
    case VkSyntax::ipaddress:
    case VkSyntax::inetaddress:
        return AddressTexts(VkEditConstraintSpec::IPv4);
    case VkSyntax::macaddress:
        return AddressTexts(VkEditConstraintSpec::Mac);
    case VkSyntax::ipv6address:
        return AddressTexts(VkEditConstraintSpec::IPv6);
    case VkSyntax::objectid:
        return {QStringLiteral("1.3.6.1.4.1.77413.7"), QStringLiteral("1.3.6.1.4.1.77413.8"),
                QStringLiteral("1.3.6.1.4.1.77413.9")};
    case VkSyntax::datetime:
        return {QStringLiteral("2012-3-8,10:20:30.5"), QStringLiteral("2013-4-9,11:21:31.6"),
                QStringLiteral("2014-5-10,12:22:32.7")};
    case VkSyntax::timeticks:
        return {QStringLiteral("1:02:03.04"), QStringLiteral("2:03:04.05"), QStringLiteral("3:04:05.06")};
    case VkSyntax::boolean:
        return {QStringLiteral("true"), QStringLiteral("false")};
    case VkSyntax::bitlist:
        return {QStringLiteral("1,3-4"), QStringLiteral("2,5"), QStringLiteral("6-8")};
    case VkSyntax::octetstr:
    case VkSyntax::bitstr:
    case VkSyntax::opaque: {
        // As many octets as the value shows where it is hexadecimal; two where it is not.
        std::size_t digits = 4;
        const bool hex = !current.isEmpty() && current.size() % 2 == 0 &&
                         std::all_of(current.begin(), current.end(), [](QChar c) {
                             return c.isDigit() || (c.toUpper() >= u'A' && c.toUpper() <= u'F');
                         });
        if (hex) {
            // At least two octets, so that a shorter value of one octet can follow.
            digits = std::max<std::size_t>(static_cast<std::size_t>(current.size()), 4);
        }
        if (max > 0) {
            digits = std::min<std::size_t>(digits, static_cast<std::size_t>(max) & ~std::size_t{1});
            if (FixedLength(target)) {
                digits = static_cast<std::size_t>(max);
            }
        }
        return {HexText(digits, 1), HexText(digits, 2), HexText(digits, 3)};
    }
    default: {
        int length = max > 0 ? std::min(max, 8) : 8;
        if (FixedLength(target)) {
            length = max;
        }
        std::vector<QString> texts;
        for (int seed = 1; seed <= 20; ++seed) {
            texts.push_back(PlainText(length, seed));
        }
        return texts;
    }
    }
}

// Whether the label names a mask: its addresses are masks, contiguous ones from the left.
bool IsMaskLabel(const std::string& label) {
    return QString::fromStdString(label).contains(QStringLiteral("Mask"), Qt::CaseInsensitive);
}

// The digits of the highest hexadecimal value a label states ("Outer Tag (0-FFF)": 3); 0 where it states
// none. Any text of fewer digits is within the range.
std::size_t StatedHexDigits(const std::string& label) {
    static const QRegularExpression range(QStringLiteral("\\(0-([0-9A-Fa-f]*[A-Fa-f][0-9A-Fa-f]*)\\)"));
    const QRegularExpressionMatch match = range.match(QString::fromStdString(label));
    return match.hasMatch() ? static_cast<std::size_t>(match.capturedLength(1)) : 0;
}

std::vector<QString> CandidateTexts(const EditTarget& target, const QString& current) {
    const bool ipv4 = (target.Rule && (target.Rule->AddressKind == VkEditConstraintSpec::IPv4)) ||
                      ((!target.Rule || target.Rule->TypeLetter == 's') &&
                       (target.Syntax == VkSyntax::ipaddress || target.Syntax == VkSyntax::inetaddress) &&
                       !(target.Rule && target.Rule->AddressKind != VkEditConstraintSpec::NoAddress));
    if ((ipv4 || target.Mask) && (target.Mask || IsMaskLabel(target.Label))) {
        return {QStringLiteral("255.255.255.0"), QStringLiteral("255.255.0.0"), QStringLiteral("255.0.0.0")};
    }
    if (target.Rule && target.Rule->AddressKind != VkEditConstraintSpec::NoAddress) {
        return AddressTexts(target.Rule->AddressKind);
    }
    if (IsNumberRule(target)) {
        return NumberTexts(target);
    }
    if (target.Rule && target.Rule->TypeLetter == 'h') {
        const int32_t max = MaxLength(target);
        std::size_t digits = FixedWidth(target.Syntax) * 2;
        if (digits == 0) {
            digits = max > 0 ? static_cast<std::size_t>(std::min(max, 4)) : 4;
        }
        if (FixedLength(target)) {
            digits = static_cast<std::size_t>(max);
        } else if (const std::size_t stated = StatedHexDigits(target.Label); stated > 0) {
            digits = std::min(digits, stated);
        }
        return {HexText(digits, 1), HexText(digits, 2), HexText(digits, 3)};
    }
    if (target.Rule && target.Rule->TypeLetter == 'n') {
        const Range range = NumberRange(target);
        const QString delimiter(QChar::fromLatin1(target.Rule->Delimiter));
        const int64_t low = std::max<int64_t>(range.Low, 1);
        return {QString::number(low), QString::number(low) + delimiter + QString::number(low + 1),
                QString::number(low + 1)};
    }
    return SyntaxTexts(target, current);
}

bool IsTextSyntax(int32_t syntax) {
    return syntax == VkSyntax::displaystr;
}

bool IsControlCharacter(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// The valid text with a tab after its first character and a carriage return and a line feed at its
// end, as a line copied from a file brings them; no longer than the edit takes, so that nothing of it
// is cut off as it arrives.
QString WithControlCharacters(const QString& valid, int32_t maxLength) {
    const QString controls = QStringLiteral("\t\r\n");
    QString base = valid;
    if (maxLength > 0 && base.size() + controls.size() > maxLength) {
        base = base.left(std::max<int32_t>(maxLength - static_cast<int32_t>(controls.size()), 0));
    }
    if (base.isEmpty()) {
        return controls.left(maxLength > 0 ? maxLength : controls.size());
    }
    return base.left(1) + controls.left(1) + base.mid(1) + controls.mid(1);
}

// The valid text with the character after its first character, no longer than the edit takes.
QString WithCharacter(const QString& valid, QChar c, int32_t maxLength) {
    const QString base = maxLength > 0 ? valid.left(std::max<int32_t>(maxLength - 1, 0)) : valid;
    return base.left(1) + c + base.mid(1);
}

// Whether the edit takes a hexadecimal or an address text whose digits count: a syntax of octets, an
// InetAddress, or a text whose own rule takes a MAC or an IPv6 address.
bool CountsDigits(const EditTarget& target) {
    if (IsHexSyntax(target.Syntax) || target.Syntax == VkSyntax::inetaddress) {
        return true;
    }
    if (!target.Rule || target.AddressByName) {
        return false;
    }
    const uint8_t kind = target.Rule->AddressKind;
    return target.Rule->TypeLetter == 'h' || kind == VkEditConstraintSpec::IPv6 ||
           kind == VkEditConstraintSpec::MulticastIPv6 || kind == VkEditConstraintSpec::Mac ||
           kind == VkEditConstraintSpec::MulticastMac || kind == VkEditConstraintSpec::UnicastMac;
}

bool IsHexDigitText(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isDigit() || (c.toUpper() >= u'A' && c.toUpper() <= u'F');
    });
}

// One digit short of the valid value and one digit long. An InetAddress shown as IPv4 takes the IPv6
// form too: its 32 digits, one short and one long.
std::vector<EditCase> DigitCases(const EditTarget& target, const QString& valid) {
    QString digits = valid;
    if (!IsHexDigitText(digits)) {
        if (target.Syntax != VkSyntax::inetaddress) {
            return {};
        }
        digits = AddressTexts(VkEditConstraintSpec::IPv6).front();
    }
    if (digits.size() < 2) {
        return {};
    }
    std::vector<EditCase> cases{{CaseKind::DigitShort, digits.left(digits.size() - 1)}};
    // A digit beyond the edit's length limit never arrives: the edit keeps the value.
    if (MaxLength(target) <= 0 || digits.size() < MaxLength(target)) {
        cases.push_back({CaseKind::DigitLong, digits + digits.back()});
    }
    return cases;
}

// The valid texts of the presses otherwise than once, besides those of the valid case and Enter (the
// first two of `valid`): a number from the low end of its range, next to the valid case's, as a dialog
// with a narrower range of its own takes it too; others as they come.
std::vector<QString> PressTexts(const EditTarget& target, const QString& current,
                                const std::vector<QString>& valid) {
    const auto others = valid.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(valid.size(), 2));
    std::vector<QString> texts;
    if (IsNumberRule(target)) {
        const Range range = NumberRange(target);
        const std::size_t wanted = OtherPresses().size();
        for (int64_t n = range.Low + 2;
             n <= std::min(range.High, range.Low + 3 + static_cast<int64_t>(wanted)) && texts.size() < wanted;
             ++n) {
            const QString text = QString::number(n);
            if (FitsLength(target, text) && text != current &&
                std::find(valid.begin(), others, text) == others) {
                texts.push_back(text);
            }
        }
    }
    if (texts.empty()) {
        texts.assign(others, valid.end());
    }
    if (texts.empty() && !valid.empty()) {
        texts.push_back(valid.back());
    }
    return texts;
}

// The wrong texts that apply to the edit.
std::vector<EditCase> WrongCases(const EditTarget& target, const QString& valid) {
    std::vector<EditCase> cases;
    const bool number = IsNumberRule(target);
    const std::size_t width = FixedWidth(target.Syntax);
    const uint8_t address = target.Rule ? target.Rule->AddressKind : uint8_t{VkEditConstraintSpec::NoAddress};
    const bool ipv4 = address == VkEditConstraintSpec::IPv4 ||
                      address == VkEditConstraintSpec::MulticastIPv4 ||
                      ((target.Syntax == VkSyntax::ipaddress || target.Syntax == VkSyntax::inetaddress) &&
                       address == VkEditConstraintSpec::NoAddress && !number);
    const int32_t max = MaxLength(target);
    if (ipv4) {
        cases.push_back({CaseKind::TooShort, QStringLiteral("10.1.2")});
        cases.push_back({CaseKind::TooLong, QStringLiteral("10.1.2.3.4")});
        cases.push_back({CaseKind::OutOfRange, QStringLiteral("10.1.2.300")});
    } else if (width > 0 && !number) {
        cases.push_back({CaseKind::TooShort, QStringLiteral("ABC")});
        cases.push_back({CaseKind::TooLong, valid + QStringLiteral("66")});
    } else if (number) {
        const Range range = NumberRange(target);
        const Range syntax =
            IsWholeNumberSyntax(target.Syntax) ? SyntaxRange(target.Syntax) : SyntaxRange(VkSyntax::integer);
        if (range.High < syntax.High) {
            cases.push_back({CaseKind::OutOfRange, QString::number(range.High + 1)});
        } else if (range.Low > syntax.Low) {
            cases.push_back({CaseKind::OutOfRange, QString::number(range.Low - 1)});
        }
        if (target.Syntax != VkSyntax::counter64) {
            cases.push_back({CaseKind::TooLong, QStringLiteral("99999999999")});
        }
    } else if (target.Syntax == VkSyntax::objectid) {
        // Fewer arcs than the value shown: the typed OID alone is what the switch must receive.
        cases.push_back({CaseKind::TooShort, QStringLiteral("1.3.6")});
    } else if (target.Syntax == VkSyntax::datetime) {
        cases.push_back({CaseKind::TooShort, QStringLiteral("2012-3")});
        cases.push_back({CaseKind::OutOfRange, QStringLiteral("2012-13-8,10:20:30.5")});
    } else if (max > 0 && (IsTextSyntax(target.Syntax) || IsHexSyntax(target.Syntax))) {
        if (FixedLength(target) && max > 1) {
            cases.push_back({CaseKind::TooShort, valid.left(max - 1)});
        }
        cases.push_back({CaseKind::TooLong, valid + valid.left(1).repeated(max)});
    } else if (IsHexSyntax(target.Syntax) && valid.size() > 2) {
        // Fewer octets than the value shown: only the typed octets may reach the switch.
        cases.push_back({CaseKind::TooShort, valid.left(2)});
    }
    if (number) {
        // The low end: -1 and 0, each refused where the range the field states leaves it out.
        for (const auto& [kind, low] : {std::make_pair(CaseKind::MinusOne, QStringLiteral("-1")),
                                        std::make_pair(CaseKind::Zero, QStringLiteral("0"))}) {
            const QString& text = low; // clang 14 lambdas cannot capture a structured binding
            if (std::none_of(cases.begin(), cases.end(), [&](const EditCase& e) { return e.Text == text; }) &&
                text != valid) {
                cases.push_back({kind, text});
            }
        }
    } else if (CountsDigits(target)) {
        for (EditCase& odd : DigitCases(target, valid)) {
            if (std::none_of(cases.begin(), cases.end(),
                             [&](const EditCase& e) { return e.Text == odd.Text; })) {
                cases.push_back(std::move(odd));
            }
        }
    }
    cases.push_back({CaseKind::Emptied, QString()});
    const bool takesAnyCharacter = !target.Rule || target.Rule->TypeLetter == 's';
    if (takesAnyCharacter && !number && address == VkEditConstraintSpec::NoAddress) {
        // A widget of character set 128 holds no Latin letter beyond Latin-1; a text of any other widget
        // goes out as UTF-8, which carries every character but a surrogate without its partner.
        cases.push_back({CaseKind::Unencodable, target.ShiftJis
                                                    ? QStringLiteral("A\u0100")
                                                    : QStringLiteral("A") + QChar(char16_t{0xD800})});
    }
    if (takesAnyCharacter && !number && IsTextSyntax(target.Syntax)) {
        const QString controls = WithControlCharacters(valid, max);
        cases.push_back({CaseKind::ControlTyped, controls});
        cases.push_back({CaseKind::ControlPasted, controls});
        // Shift_JIS has none of these characters: there they are characters the switch cannot carry.
        if (!target.ShiftJis) {
            for (unsigned char c : UnshownCharacters()) {
                const QString text = WithCharacter(valid, QChar(static_cast<char16_t>(c)), max);
                cases.push_back({CaseKind::UnshownTyped, text});
                cases.push_back({CaseKind::UnshownPasted, text});
            }
        }
    }
    return cases;
}

std::string LogText(const snmpa::Vb& vb) {
    static const char* const digits = kHexDigits;
    const auto hex = [&](const std::string& octets) {
        std::string text;
        for (unsigned char c : octets) {
            text += digits[c >> 4];
            text += digits[c & 15];
        }
        return text;
    };
    switch (vb.Type()) {
    case snmpa::SmiType::Integer:
        return std::to_string(vb.Integer());
    case snmpa::SmiType::Counter32:
    case snmpa::SmiType::Gauge32:
    case snmpa::SmiType::TimeTicks:
        return std::to_string(vb.Unsigned32());
    case snmpa::SmiType::Counter64:
        return std::to_string(vb.Counter64());
    case snmpa::SmiType::IpAddress: {
        const std::string& octets = vb.Octets();
        if (octets.size() != 4) {
            return hex(octets);
        }
        std::string text;
        for (unsigned char c : octets) {
            text += (text.empty() ? "" : ".") + std::to_string(c);
        }
        return text;
    }
    case snmpa::SmiType::ObjectId:
        return vb.ObjectId().ToString();
    case snmpa::SmiType::OctetString:
    case snmpa::SmiType::Opaque:
        return hex(vb.Octets());
    default:
        return std::string();
    }
}

// Four "."-separated whole numbers from 0 to 255.
bool IsDottedQuad(const std::string& text) {
    int parts = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('.', pos);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (!ParseInteger(text.substr(pos, end - pos), 0, 255) || end == pos) {
            return false;
        }
        ++parts;
        pos = end + 1;
    }
    return parts == 4;
}

bool IsHexText(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

std::optional<std::string> Refused(Expectation& expectation, std::string why) {
    expectation.Refusal = std::move(why);
    return std::nullopt;
}

} // namespace

const char* CaseName(CaseKind kind) {
    switch (kind) {
    case CaseKind::Valid:
        return "another valid value";
    case CaseKind::TooShort:
        return "too short";
    case CaseKind::TooLong:
        return "too long";
    case CaseKind::OutOfRange:
        return "out of range";
    case CaseKind::Emptied:
        return "emptied";
    case CaseKind::Unencodable:
        return "a character the switch cannot carry";
    case CaseKind::DigitShort:
        return "one digit short";
    case CaseKind::DigitLong:
        return "one digit long";
    case CaseKind::ControlTyped:
        return "a tab and a line break, typed";
    case CaseKind::ControlPasted:
        return "a tab and a line break, pasted";
    case CaseKind::MinusOne:
        return "the number -1";
    case CaseKind::Zero:
        return "the number 0";
    case CaseKind::EnterKey:
        return "the Enter key after typing";
    case CaseKind::UnshownTyped:
        return "a character the edit does not show, typed";
    case CaseKind::UnshownPasted:
        return "a character the edit does not show, pasted";
    }
    return "";
}

std::string CaseTitle(const EditCase& edit) {
    const std::string name = CaseName(edit.Kind);
    switch (edit.Press) {
    case PressKind::Once:
        return name;
    case PressKind::Measure:
        return name + ", one click as the measure of two";
    case PressKind::QueuedTwice:
        return name + ", two clicks queued";
    case PressKind::DoubleClick:
        return name + ", a double click";
    case PressKind::DuringRead:
        return name + ", pressed during a read";
    case PressKind::SpaceTwice:
        return name + ", Space twice";
    case PressKind::EnterTwice:
        return name + ", Enter twice";
    case PressKind::KeyDuringWrite:
        return name + ", Space again during a slowed write";
    case PressKind::HeldEnter:
        return name + ", Enter held";
    case PressKind::HeldEnterAsXServer:
        return name + ", Enter held, repeated as an X server does";
    case PressKind::HeldSpaceAsXServer:
        return name + ", Space held, repeated as an X server does";
    case PressKind::RefusedLast:
        return name + ", its last SET refused by the switch";
    case PressKind::RefusedFirst:
        return name + ", its first SET refused by the switch";
    }
    return name;
}

const std::vector<unsigned char>& UnshownCharacters() {
    static const std::vector<unsigned char> characters{0x85, 0x9B, 0xAD, 0xA0};
    return characters;
}

std::optional<unsigned char> UnshownByte(const std::string& bytes) {
    for (const char c : bytes) {
        const auto octet = static_cast<unsigned char>(c);
        if ((octet >= 0x80 && octet <= 0xA0) || octet == 0xAD) {
            return octet;
        }
    }
    return std::nullopt;
}

std::string CharacterCode(unsigned char byte) {
    std::string code = "U+00";
    code += kHexDigits[byte >> 4];
    code += kHexDigits[byte & 15];
    const char* name = byte == 0xA0 ? "no-break space" : byte == 0xAD ? "soft hyphen" : "a C1 control";
    return code + " (" + name + ")";
}

std::string UnsaidOfCharacter(const std::vector<std::string>& messages, unsigned char byte) {
    const auto said = [&](const QString& text) {
        return std::any_of(messages.begin(), messages.end(), [&](const std::string& message) {
            return QString::fromStdString(message).contains(text, Qt::CaseInsensitive);
        });
    };
    const std::string code = CharacterCode(byte).substr(0, 6);
    std::string unsaid;
    if (!said(QString::fromStdString(code))) {
        unsaid = "the character's code " + code;
    }
    if (byte == 0xA0 && !said(QStringLiteral("plain space"))) {
        unsaid += (unsaid.empty() ? "" : " and ") + std::string("that a plain space is to be typed");
    }
    return unsaid;
}

std::vector<std::string> ExtraMessages(const std::vector<std::string>& once,
                                       const std::vector<std::string>& now) {
    const auto alike = [](const std::string& message) {
        std::string text;
        for (const char c : message) {
            if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
                text += c;
            } else if (text.empty() || text.back() != '#') {
                text += '#';
            }
        }
        return text;
    };
    std::multiset<std::string> given;
    for (const std::string& message : once) {
        given.insert(alike(message));
    }
    std::vector<std::string> extra;
    for (const std::string& message : now) {
        const auto found = given.find(alike(message));
        if (found == given.end()) {
            extra.push_back(message);
        } else {
            given.erase(found);
        }
    }
    return extra;
}

EditTarget TargetOf(const VkSNMPVar& var, const VkEditConstraintSpec* rule, bool shiftJis) {
    EditTarget target;
    target.Syntax = var.syntax;
    target.Label = var.label;
    if (rule != nullptr) {
        target.Rule = *rule;
    }
    target.ShiftJis = shiftJis;
    return target;
}

std::vector<QString> ValidTexts(const EditTarget& target, const QString& current, std::size_t count) {
    return Distinct(CandidateTexts(target, current), current, count);
}

std::vector<EditCase> EditCases(const EditTarget& target, const QString& current) {
    // The first for the valid case, the second for Enter, the others for the presses.
    const std::vector<QString> valid = ValidTexts(target, current, 2 + OtherPresses().size());
    if (valid.empty()) {
        return {};
    }
    std::vector<EditCase> cases{{CaseKind::Valid, valid.front()}};
    // Enter after another valid value, so that what it leaves in the edit tells whether it kept it.
    cases.push_back({CaseKind::EnterKey, valid.size() > 1 ? valid[1] : valid.front()});
    for (EditCase& wrong : WrongCases(target, valid.front())) {
        cases.push_back(std::move(wrong));
    }
    for (EditCase& press : PressCases(PressTexts(target, current, valid))) {
        cases.push_back(std::move(press));
    }
    return cases;
}

std::vector<EditCase> TakePresses(std::vector<EditCase>& cases) {
    const auto presses = std::stable_partition(
        cases.begin(), cases.end(), [](const EditCase& edit) { return edit.Press == PressKind::Once; });
    std::vector<EditCase> taken(presses, cases.end());
    cases.erase(presses, cases.end());
    return taken;
}

const std::vector<PressKind>& OtherPresses() {
    static const std::vector<PressKind> presses{PressKind::Measure,
                                                PressKind::QueuedTwice,
                                                PressKind::DoubleClick,
                                                PressKind::DuringRead,
                                                PressKind::SpaceTwice,
                                                PressKind::EnterTwice,
                                                PressKind::KeyDuringWrite,
                                                PressKind::HeldEnter,
                                                PressKind::HeldEnterAsXServer,
                                                PressKind::HeldSpaceAsXServer,
                                                PressKind::RefusedLast,
                                                PressKind::RefusedFirst};
    return presses;
}

std::vector<EditCase> PressCases(const std::vector<QString>& texts) {
    std::vector<EditCase> cases;
    if (texts.empty()) {
        return cases;
    }
    std::size_t next = 0;
    for (PressKind press : OtherPresses()) {
        cases.push_back({CaseKind::Valid, texts[std::min(next++, texts.size() - 1)], press});
    }
    return cases;
}

namespace {

// Whether the text holds a surrogate that is no half of a pair. The encoder keeps a high surrogate at the
// end of its input for the next piece of text instead of reporting it, so it is looked for here.
bool HoldsLoneSurrogate(const QString& text) {
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text.at(k).isHighSurrogate() && k + 1 < text.size() && text.at(k + 1).isLowSurrogate()) {
            ++k;
        } else if (text.at(k).isSurrogate()) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::string> WidgetBytes(const QString& text, bool shiftJis) {
    if (HoldsLoneSurrogate(text)) {
        return std::nullopt;
    }
    if (!shiftJis) {
        QStringEncoder encode(QStringEncoder::Utf8);
        const QByteArray encoded = encode(text);
        if (encode.hasError()) {
            return std::nullopt;
        }
        return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    }
    QStringEncoder encode("Shift_JIS");
    const QByteArray encoded = encode(text);
    if (!encode.isValid() || encode.hasError()) {
        return std::nullopt;
    }
    return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

Expectation ExpectedValue(int32_t syntax, const std::string& bytes) {
    Expectation expectation;
    const auto refuse = [&](std::string why) {
        Refused(expectation, std::move(why));
        return expectation;
    };
    if (IsWholeNumberSyntax(syntax)) {
        const Range range = SyntaxRange(syntax);
        if (bytes.empty()) {
            return refuse("no number");
        }
        if (syntax == VkSyntax::counter64 ? !ParseUnsigned64(bytes)
                                          : !ParseInteger(bytes, range.Low, range.High)) {
            return refuse("no number its syntax holds");
        }
    } else if (IsHexSyntax(syntax)) {
        std::string digits;
        std::copy_if(bytes.begin(), bytes.end(), std::back_inserter(digits), [](char c) { return c != ' '; });
        if (!IsHexText(digits)) {
            return refuse("no hexadecimal octets");
        }
        const std::size_t width = FixedWidth(syntax);
        if (width > 0 && digits.size() != width * 2) {
            return refuse("not " + std::to_string(width) + " octets");
        }
    } else if (syntax == VkSyntax::ipaddress) {
        if (!IsDottedQuad(bytes)) {
            return refuse("no address");
        }
    } else if (syntax == VkSyntax::inetaddress) {
        if (bytes.size() < 32 && std::count(bytes.begin(), bytes.end(), '.') != 3) {
            return refuse("no address");
        }
    } else if (syntax == VkSyntax::objectid) {
        if (bytes.empty() || bytes.find_first_not_of("0123456789.") != std::string::npos) {
            return refuse("no object identifier");
        }
    }
    snmpa::Vb vb;
    try {
        ValueTextToBinding(bytes, syntax, vb);
    } catch (const std::exception& e) {
        return refuse(std::string("its syntax does not take it (") + e.what() + ")");
    }
    if (syntax == VkSyntax::ipaddress && vb.Type() != snmpa::SmiType::IpAddress) {
        return refuse("no address");
    }
    if (syntax == VkSyntax::datetime && vb.Octets().size() != 8 && vb.Octets().size() != 11) {
        return refuse("not 8 or 11 octets");
    }
    if (syntax == VkSyntax::inetaddress && vb.Octets().size() != 4 && vb.Octets().size() != 16) {
        return refuse("not 4 or 16 octets");
    }
    expectation.Value = LogText(vb);
    return expectation;
}

bool IsPortIndex(const EditTarget& target) {
    if (!target.Index || !IsWholeNumberSyntax(target.Syntax)) {
        return false;
    }
    static const char* const kPortLabels[] = {"Port", "Port Number", "Port Index", "Local Port Number",
                                              "Control Port Index"};
    const QString label = QString::fromStdString(target.Label).trimmed();
    return std::any_of(std::begin(kPortLabels), std::end(kPortLabels), [&](const char* port) {
        return label.compare(QLatin1String(port), Qt::CaseInsensitive) == 0;
    });
}

Expectation ExpectedFor(const EditTarget& target, const std::string& bytes) {
    Expectation expectation = ExpectedValue(target.Syntax, bytes);
    if (!expectation.Value) {
        return expectation;
    }
    const auto refuse = [&](std::string why) {
        expectation.Value.reset();
        expectation.Refusal = std::move(why);
        return expectation;
    };
    if (IsTextSyntax(target.Syntax)) {
        const auto control = std::find_if(bytes.begin(), bytes.end(), [](char c) {
            return IsControlCharacter(static_cast<unsigned char>(c));
        });
        if (control != bytes.end()) {
            return refuse("it holds the control character 0x" +
                          std::string{kHexDigits[static_cast<unsigned char>(*control) >> 4],
                                      kHexDigits[static_cast<unsigned char>(*control) & 15]});
        }
        // In Shift_JIS these bytes lead the two-byte characters.
        if (const std::optional<unsigned char> unshown =
                target.ShiftJis ? std::nullopt : UnshownByte(bytes)) {
            return refuse("it holds the character " + CharacterCode(*unshown) +
                          ", which the edit does not show");
        }
    }
    if (IsNumberRule(target) && !bytes.empty()) {
        const Range range = NumberRange(target);
        const std::optional<int64_t> number =
            ParseInteger(bytes, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
        // The library's interval and bandwidth checks take 0 besides their range.
        const bool zeroBesides = target.CheckedRange.has_value() && number == 0;
        if (number && *number < 0 && target.Index) {
            return refuse("a negative index (its sub-identifier would wrap)");
        }
        if (number && !zeroBesides && (*number < range.Low || *number > range.High)) {
            return refuse("outside " + std::to_string(range.Low) + "-" + std::to_string(range.High) +
                          (IsPortIndex(target) ? ", the ports of the switch" : ""));
        }
    }
    if (!target.Rule || bytes.empty()) {
        return expectation;
    }
    const VkEditConstraintSpec& rule = *target.Rule;
    if (rule.AddressKind == VkEditConstraintSpec::NoAddress) {
        if ((rule.TypeLetter == 's' || rule.TypeLetter == 'h') && rule.MaxLength > 0 &&
            (rule.ClassMask & VkEditConstraintSpec::Fixed) != 0 &&
            bytes.size() != static_cast<std::size_t>(rule.MaxLength)) {
            return refuse("not " + std::to_string(rule.MaxLength) + " characters");
        }
        return expectation;
    }
    if (target.AddressByName) {
        return expectation;
    }
    switch (rule.AddressKind) {
    case VkEditConstraintSpec::IPv4:
    case VkEditConstraintSpec::MulticastIPv4:
        if (!IsDottedQuad(bytes)) {
            return refuse("no address");
        }
        break;
    case VkEditConstraintSpec::IPv6:
    case VkEditConstraintSpec::MulticastIPv6:
        if (bytes.size() != 32 || !IsHexText(bytes)) {
            return refuse("not the 32 digits of an IPv6 address");
        }
        break;
    default: {
        // A MAC address: 12 digits, or six parts of two digits after a "-" or "." between them.
        std::string digits;
        const char separator = bytes.find('-') != std::string::npos   ? '-'
                               : bytes.find('.') != std::string::npos ? '.'
                                                                      : 0;
        std::copy_if(bytes.begin(), bytes.end(), std::back_inserter(digits),
                     [&](char c) { return c != separator; });
        const bool parts = separator == 0 || std::count(bytes.begin(), bytes.end(), separator) == 5;
        if (!parts || digits.size() != 12 || !IsHexText(digits)) {
            return refuse("not the 12 digits of a MAC address");
        }
        break;
    }
    }
    return expectation;
}

std::optional<std::vector<int>> PortsOfText(const std::string& text) {
    std::set<int> ports;
    std::size_t pos = 0;
    if (text.empty()) {
        return std::vector<int>();
    }
    while (pos <= text.size()) {
        std::size_t end = text.find(',', pos);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string item = text.substr(pos, end - pos);
        const std::size_t dash = item.find('-');
        const auto low = ParseInteger(item.substr(0, dash), 1, 4096);
        const auto high = dash == std::string::npos ? low : ParseInteger(item.substr(dash + 1), 1, 4096);
        if (!low || !high || *high < *low) {
            return std::nullopt;
        }
        for (int64_t port = *low; port <= *high; ++port) {
            ports.insert(static_cast<int>(port));
        }
        pos = end + 1;
    }
    return std::vector<int>(ports.begin(), ports.end());
}

std::vector<int> PortsOfHex(const std::string& hex) {
    std::vector<int> ports;
    for (std::size_t k = 0; k + 1 < hex.size(); k += 2) {
        const int octet = std::stoi(hex.substr(k, 2), nullptr, 16);
        for (int bit = 0; bit < 8; ++bit) {
            if ((octet & (0x80 >> bit)) != 0) {
                ports.push_back(static_cast<int>(k / 2) * 8 + bit + 1);
            }
        }
    }
    return ports;
}
