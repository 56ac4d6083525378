#include "snmp/vktypedvalue.h"

#include "platform/widgettext.h"
#include "snmp/messagetables.h"
#include "snmp/mibvardef.h"
#include "snmp/vkexpression.h"
#include "snmp/vkhexform.h"
#include "snmp/vknumbertext.h"
#include "snmp/vkoctetform.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vkportlisttext.h"
#include "snmp/vksnmpvarlist.h"
#include "snmp/vkvalueparse.h"
#include "snmp/vkvaluetext.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace {

constexpr int kEmptyValueLine = 3;
constexpr int kNumberRangeLine = 8;
constexpr int kValueError = -518;
constexpr int64_t kLowestVlanId = 1;
constexpr int64_t kHighestVlanId = 4094;

bool IsNumberSyntax(int32_t syntax) {
    switch (syntax) {
    case VkSyntax::integer:
    case VkSyntax::counter:
    case VkSyntax::guage:
    case VkSyntax::uinteger:
    case VkSyntax::timeticks:
    case VkSyntax::counter64:
        return true;
    default:
        return false;
    }
}

// The syntaxes whose values are whole numbers typed in decimal digits.
bool IsWholeNumberSyntax(int32_t syntax) {
    return syntax == VkSyntax::integer || syntax == VkSyntax::counter || syntax == VkSyntax::guage ||
           syntax == VkSyntax::uinteger;
}

// The label without blanks around it and with every run of blanks inside as one.
std::string OneBlankBetweenWords(std::string_view text) {
    std::string label;
    for (char c : TrimBlanks(text)) {
        if (c != ' ' || label.empty() || label.back() != ' ') {
            label += c;
        }
    }
    return label;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string RangeMessage(int64_t low, int64_t high) {
    const std::string message =
        ReplaceAllText(CommonMessages.Line(kNumberRangeLine), "[MIN]", std::to_string(low));
    return ReplaceAllText(message, "[MAX]", std::to_string(high));
}

// A DateAndTime that names a moment: every field of the date and the time within its range.
bool NamesAMoment(const VkDateTime& time) {
    return time.Month >= 1 && time.Month <= 12 && time.Day >= 1 && time.Day <= 31 && time.Hour <= 23 &&
           time.Minutes <= 59 && time.Seconds <= 60 && time.DeciSeconds <= 9;
}

// Whether the text of an address has the width of its syntax: a MAC address 12 hexadecimal digits, an
// IPv6 address 32 (with its zone after a "%", more), an InetAddress four dotted numbers or 32 digits, an
// IPv4 address four octets. The digits are counted, not the octets they give: the conversion's odd-count
// rule would make 6 octets of 11 digits. Other syntaxes take any width their text gives (a DateAndTime is
// read whole or not at all). `octets` is what the conversion made of the text.
bool HasWidthOfSyntax(int32_t syntax, std::string_view text, std::size_t octets) {
    switch (syntax) {
    case VkSyntax::ipaddress:
    case VkSyntax::nsapaddr:
        return octets == 4;
    case VkSyntax::macaddress:
        return IsHexOfOctets(text, 6);
    case VkSyntax::ipv6address:
        return IsHexOfOctets(text, 16) || (octets > 16 && text.find('%') != std::string_view::npos &&
                                           IsHexOfOctets(text.substr(0, text.find('%')), 16));
    case VkSyntax::inetaddress:
        // A text of 32 characters or more is read as hex, a shorter one as a dotted IPv4 address.
        return text.size() >= 32 ? IsHexOfOctets(text, 16) : octets == 4;
    default:
        return true;
    }
}

// Whether the syntax takes the text: a port list typed for a bit list, an address of its syntax's width,
// any other value text as the conversion for a SET reads it.
bool SyntaxTakes(int32_t syntax, std::string_view text) {
    if (syntax == VkSyntax::bitlist) {
        const int octets = std::max((HighestPortOf(text) + 7) / 8, 1);
        return PortListToHex(text, std::string(static_cast<std::size_t>(octets) * 2, '0')).has_value();
    }
    if (syntax == VkSyntax::datetime) {
        const std::optional<VkDateTime> time = ParseDateAndTimeText(text);
        return time && NamesAMoment(*time);
    }
    try {
        return HasWidthOfSyntax(syntax, text, ValueTextToOctets(text, syntax).size());
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::string FormMessage(int32_t syntax) {
    switch (syntax) {
    case VkSyntax::ipaddress:
    case VkSyntax::nsapaddr:
        return " Please enter an IPv4 address: four numbers from 0 to 255 joined by dots, such as "
               "10.90.90.90!";
    case VkSyntax::macaddress:
        return " Please enter a MAC address of 12 hexadecimal digits, such as 00AABBCCDDEE!";
    case VkSyntax::ipv6address:
        return " Please enter an IPv6 address of 32 hexadecimal digits, such as "
               "20010DB8000000000000000000000001!";
    case VkSyntax::inetaddress:
        return " Please enter an IPv4 address such as 10.90.90.90, or an IPv6 address of 32 hexadecimal "
               "digits such as 20010DB8000000000000000000000001!";
    case VkSyntax::datetime:
        return " Please enter a date and time such as 2026-12-14,10:30:00.0!";
    case VkSyntax::bitlist:
        return " Please enter port numbers such as 1,3-5!";
    case VkSyntax::objectid:
        return " Please enter an object identifier of numbers joined by dots, such as 1.3.6.1.4.1!";
    case VkSyntax::bitstr:
    case VkSyntax::octetstr:
    case VkSyntax::opaque:
        return " Please enter hexadecimal digits, two for each octet!";
    default:
        return " " + LibraryMessage(kValueError);
    }
}

std::optional<std::pair<int64_t, int64_t>> StatedRange(const VkSNMPVar& var) {
    if (!IsNumberSyntax(var.syntax)) {
        return std::nullopt;
    }
    const std::string_view label = TrimBlanks(var.label);
    const std::size_t open = label.rfind('(');
    if (open == std::string_view::npos || !EndsWith(label, ")")) {
        return std::nullopt;
    }
    std::string_view inside = label.substr(open + 1, label.size() - open - 2);
    // A unit may follow the range after a blank.
    inside = inside.substr(0, inside.find(' '));
    // The dash between the bounds is the first one after the first character (the low bound may be
    // negative).
    const std::size_t dash = inside.find('-', 1);
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int64_t> low = ParseInteger(
        inside.substr(0, dash), std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    const std::optional<int64_t> high = ParseInteger(
        inside.substr(dash + 1), std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    if (!low || !high || *low > *high) {
        return std::nullopt;
    }
    return std::make_pair(*low, *high);
}

bool IsVlanIdVariable(const VkSNMPVar& var) {
    if (var.syntax != VkSyntax::integer && var.syntax != VkSyntax::guage &&
        var.syntax != VkSyntax::uinteger) {
        return false;
    }
    const std::string label = OneBlankBetweenWords(var.label);
    return label == "VLAN ID" || label == "VLAN-based ID" || EndsWith(label, " VLAN ID") ||
           EndsWith(label, "-VLAN ID");
}

bool IsPortVariable(const VkSNMPVar& var) {
    if (!IsWholeNumberSyntax(var.syntax)) {
        return false;
    }
    const std::string label = OneBlankBetweenWords(var.label);
    return label == "Port" || label == "Port Number" || label == "Port Index";
}

NumberSpans TypedNumberSpans(const VkSNMPVar& var, bool index, const NumberSpans& ports) {
    // What the syntax holds; a row index is never negative: its sub-identifier has no sign.
    const bool isSigned = var.syntax == VkSyntax::integer;
    const int64_t lowest = isSigned && !index ? std::numeric_limits<int32_t>::min() : 0;
    const int64_t highest =
        isSigned ? std::numeric_limits<int32_t>::max() : std::numeric_limits<uint32_t>::max();
    const auto within = [&](int64_t low, int64_t high) {
        return NumberSpans{{std::max(low, lowest), std::min(high, highest)}};
    };
    if (const std::optional<std::pair<int64_t, int64_t>> stated = StatedRange(var)) {
        return within(stated->first, stated->second);
    }
    if (IsVlanIdVariable(var)) {
        return within(kLowestVlanId, kHighestVlanId);
    }
    if (index && IsPortVariable(var)) {
        // The switch's ports where the session knows them; a port number counts from 1 in any case.
        return ports.empty() ? within(1, highest) : ports;
    }
    return within(lowest, highest);
}

namespace {

bool InSpans(int64_t value, const NumberSpans& spans) {
    return std::any_of(spans.begin(), spans.end(),
                       [&](const auto& span) { return value >= span.first && value <= span.second; });
}

// "Please enter a number between 1 and 28!"; the ports of a stack, which are no one range, listed.
std::string SpansMessage(const NumberSpans& spans) {
    if (spans.size() == 1) {
        return RangeMessage(spans.front().first, spans.front().second);
    }
    std::string list;
    for (const auto& [low, high] : spans) {
        list += list.empty() ? "" : ", ";
        list += std::to_string(low);
        if (high != low) {
            list += '-';
            list += std::to_string(high);
        }
    }
    return " Please enter one of the stack's ports: " + list + "!";
}

std::optional<std::string> Breach(const VkSNMPVar& var, std::string_view typed, bool index,
                                  const NumberSpans& ports) {
    if (typed == "(NULL)" || typed == "(NOTDONE)" || IsMissingObjectText(typed)) {
        return std::nullopt; // no value typed: the conversion knows what each stands for
    }
    const std::string text = var.options != nullptr ? var.options->LabelToValue(typed) : std::string(typed);
    const bool number = IsNumberSyntax(var.syntax);
    if (number && TrimBlanks(text).empty()) {
        return CommonMessages.Line(kEmptyValueLine);
    }
    if (IsWholeNumberSyntax(var.syntax)) {
        // A whole number in decimal digits and within what the field takes; anything else ("0x10",
        // "1e2", a number the syntax cannot hold) is refused with the range, so that the user learns
        // what to type. A name the list of named values does not know is no number at all.
        const std::optional<int64_t> value =
            ParseInteger(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
        if (!value && var.options != nullptr) {
            return FormMessage(var.syntax);
        }
        const NumberSpans spans = TypedNumberSpans(var, index, ports);
        if (!value || !InSpans(*value, spans)) {
            return SpansMessage(spans);
        }
        return std::nullopt;
    }
    if (!SyntaxTakes(var.syntax, text)) {
        return FormMessage(var.syntax);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> TypedValueBreach(const VkSNMPVar& var, std::string_view typed) {
    return Breach(var, typed, false, {});
}

std::optional<std::string> TypedIndexBreach(const VkSNMPVar& var, std::string_view typed,
                                            const NumberSpans& ports) {
    return Breach(var, typed, true, ports);
}

std::optional<std::string> WidthBreach(int32_t syntax, std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        if (HasWidthOfSyntax(syntax, text, ValueTextToOctets(text, syntax).size())) {
            return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt; // no value of the syntax at all: the conversion says so itself
    }
    return FormMessage(syntax);
}

std::optional<std::string> IndexNameBreach(const VkSNMPVar& var, std::string_view text) {
    if (!TrimBlanks(text).empty()) {
        return std::nullopt;
    }
    if (var.syntax != VkSyntax::displaystr && var.syntax != VkSyntax::octetstr) {
        return CommonMessages.Line(kEmptyValueLine);
    }
    return " A row cannot be named by an empty text or by blanks only; please enter a name!";
}

std::string FieldMessage(std::string_view caption, std::string_view message) {
    std::string_view name = TrimBlanks(caption);
    while (!name.empty() && name.back() == ':') {
        name = TrimBlanks(name.substr(0, name.size() - 1));
    }
    std::string text(name);
    text += ':';
    if (!message.empty() && message.front() != ' ') {
        text += ' ';
    }
    text += message;
    return text;
}

std::optional<char16_t> UnseenCharacterOf(const QString& text) {
    // A NUL is such a character too: its code is no "none".
    const auto unseen = std::find_if(text.begin(), text.end(), ShowsUnlikeItself);
    return unseen != text.end() ? std::optional<char16_t>(unseen->unicode()) : std::nullopt;
}

std::optional<char16_t> UnseenCharacterOf(std::string_view bytes) {
    return UnseenCharacterOf(ToWidgetText(bytes));
}

std::string UnseenCharacterName(char16_t code) {
    struct Named {
        char16_t Code;
        const char* Name;
    };
    static constexpr Named kNames[] = {{u'\t', "tab"},
                                       {u'\n', "line break"},
                                       {u'\r', "carriage return"},
                                       {0x85, "next line"},
                                       {0x9B, "control sequence introducer"},
                                       {0xA0, "no-break space"},
                                       {0xAD, "soft hyphen"}};
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string what = "U+00";
    what += kHex[(code >> 4) & 0xF];
    what += kHex[code & 0xF];
    for (const Named& named : kNames) {
        if (named.Code == code) {
            what += std::string(" (") + named.Name + ")";
        }
    }
    return what;
}

std::string UnseenCharacterMessage(char16_t code) {
    const std::string what = UnseenCharacterName(code);
    if (code == 0xA0) {
        return " The text holds the character " + what +
               ", which looks like a space but is not one; please type a plain space!";
    }
    const std::string kind = code == 0xAD ? "character " : "control character ";
    return " The text holds the " + kind + what + ", which the field does not show; please remove it!";
}
