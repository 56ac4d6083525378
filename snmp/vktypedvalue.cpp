#include "snmp/vktypedvalue.h"

#include "snmp/messagetables.h"
#include "snmp/mibvardef.h"
#include "snmp/vkexpression.h"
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

// Whether the syntax takes the text: a port list typed for a bit list, any other value text as the
// conversion for a SET reads it.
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
        (void)ValueTextToOctets(text, syntax);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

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
    // The label with every run of blanks as one.
    std::string label;
    for (char c : TrimBlanks(var.label)) {
        if (c != ' ' || label.empty() || label.back() != ' ') {
            label += c;
        }
    }
    return label == "VLAN ID" || label == "VLAN-based ID" || EndsWith(label, " VLAN ID") ||
           EndsWith(label, "-VLAN ID");
}

std::optional<std::string> TypedValueBreach(const VkSNMPVar& var, std::string_view typed) {
    if (typed == "(NULL)" || typed == "(NOTDONE)" || IsMissingObjectText(typed)) {
        return std::nullopt; // no value typed: the conversion knows what each stands for
    }
    const std::string text = var.options != nullptr ? var.options->LabelToValue(typed) : std::string(typed);
    const bool number = IsNumberSyntax(var.syntax);
    if (number && TrimBlanks(text).empty()) {
        return CommonMessages.Line(kEmptyValueLine);
    }
    if (!SyntaxTakes(var.syntax, text)) {
        return " " + LibraryMessage(kValueError);
    }
    if (!number) {
        return std::nullopt;
    }
    std::optional<std::pair<int64_t, int64_t>> range = StatedRange(var);
    if (!range && IsVlanIdVariable(var)) {
        range = std::make_pair(kLowestVlanId, kHighestVlanId);
    }
    if (!range) {
        return std::nullopt;
    }
    const std::optional<int64_t> value =
        ParseInteger(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    if (value && *value >= range->first && *value <= range->second) {
        return std::nullopt;
    }
    return RangeMessage(range->first, range->second);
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
