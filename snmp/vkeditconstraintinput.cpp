#include "snmp/vkeditconstraintinput.h"

#include "platform/widgettext.h"
#include "snmp/textscan.h"
#include "snmp/vkhexform.h"

#include <algorithm>

namespace {

// A text longer than this is named by its length in a message, not shown.
constexpr std::size_t kLongestQuoted = 40;

// The no-break space as the byte texts hold it: UTF-8.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool IsAsciiBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The length of the blank (a space, a tab, a line break, a no-break space) at `at`; 0 for none.
std::size_t BlankAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    if (IsAsciiBlank(text[at])) {
        return 1;
    }
    return text.substr(at, kNoBreakSpace.size()) == kNoBreakSpace ? kNoBreakSpace.size() : 0;
}

// The length of the blank that ends at `end`; 0 for none.
std::size_t BlankBefore(std::string_view text, std::size_t end) {
    if (end >= kNoBreakSpace.size() &&
        text.substr(end - kNoBreakSpace.size(), kNoBreakSpace.size()) == kNoBreakSpace) {
        return kNoBreakSpace.size();
    }
    return end > 0 && IsAsciiBlank(text[end - 1]) ? 1 : 0;
}

// Whether the text is at most one character, as a key puts it in: one byte, or one UTF-8 sequence.
bool AtMostOneCharacter(std::string_view text) {
    if (text.size() <= 1) {
        return true;
    }
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return length == text.size() && IsUtf8Text(text);
}

// Whether the rule judges the form of its text, where blanks around a pasted text are no part of it.
bool JudgesForm(const VkEditConstraintSpec& spec) {
    return spec.TypeLetter != 's' || spec.AddressKind != VkEditConstraintSpec::NoAddress;
}

std::string_view WithoutBlanksAround(std::string_view text) {
    while (const std::size_t blank = BlankAt(text, 0)) {
        text.remove_prefix(blank);
    }
    while (const std::size_t blank = BlankBefore(text, text.size())) {
        text.remove_suffix(blank);
    }
    return text;
}

// The kind of the separator at `at` between groups of three digits: 1 a blank (a space or a no-break
// space), 2 a comma; 0 for any other character. The rule's exit character is never one. `length` is
// the separator's length in bytes.
int SeparatorKind(const VkEditConstraintSpec& spec, std::string_view text, std::size_t at, bool commas,
                  std::size_t& length) {
    length = 1;
    const char c = text[at];
    if (c == spec.ExitChar) {
        return 0;
    }
    if (c == ' ') {
        return 1;
    }
    if (text.substr(at, kNoBreakSpace.size()) == kNoBreakSpace) {
        length = kNoBreakSpace.size();
        return 1;
    }
    return commas && c == ',' ? 2 : 0;
}

// The text with the separators of digit groups taken out: a run of one to three digits that does not begin
// with 0, then one or more groups of exactly three digits, each after a separator of one kind. Anything
// else is left as it stands ("1,5" or "1 2345" keep their separator, and the rule then refuses it).
std::string WithoutDigitGroupSeparators(const VkEditConstraintSpec& spec, std::string_view text,
                                        bool commas) {
    std::string kept;
    std::size_t k = 0;
    while (k < text.size()) {
        if (!IsAsciiDigit(text[k])) {
            kept.push_back(text[k++]);
            continue;
        }
        std::size_t end = k;
        while (end < text.size() && IsAsciiDigit(text[end])) {
            ++end;
        }
        std::size_t grouped = end;
        if (end - k <= 3 && text[k] != '0') {
            int kind = 0;
            while (grouped < text.size()) {
                std::size_t length = 1;
                const int here = SeparatorKind(spec, text, grouped, commas, length);
                if (here == 0 || (kind != 0 && here != kind)) {
                    break;
                }
                std::size_t group = grouped + length;
                while (group < text.size() && IsAsciiDigit(text[group])) {
                    ++group;
                }
                if (group - grouped - length != 3) {
                    break;
                }
                kind = here;
                grouped = group;
            }
        }
        for (std::size_t j = k; j < grouped; ++j) {
            if (IsAsciiDigit(text[j])) {
                kept.push_back(text[j]);
            }
        }
        k = grouped;
    }
    return kept;
}

// The text without the blanks that stand between two hexadecimal digits ("00 1A 2B").
std::string WithoutBlanksBetweenHexDigits(std::string_view text) {
    std::string kept;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (BlankAt(text, k) != 0 && !kept.empty() && HexDigitValue(kept.back()) >= 0) {
            std::size_t next = k;
            while (const std::size_t blank = BlankAt(text, next)) {
                next += blank;
            }
            if (next < text.size() && HexDigitValue(text[next]) >= 0) {
                k = next - 1;
                continue;
            }
        }
        kept.push_back(text[k]);
    }
    return kept;
}

// The text in a message: quoted, a control character as "\xNN"; a long one by its length.
std::string Quoted(std::string_view text) {
    if (text.size() > kLongestQuoted) {
        return "of " + std::to_string(text.size()) + " characters";
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    // A C1 control is one byte of a text that is no UTF-8 text, two of UTF-8 text (C2 80 to C2 9F).
    const bool utf8 = IsUtf8Text(text);
    std::string quoted = "\"";
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        const auto next = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : 0u;
        const bool c1 = utf8 ? byte == 0xC2 && next >= 0x80 && next < 0xA0 : byte >= 0x80 && byte < 0xA0;
        if (byte < 0x20 || byte == 0x7F || c1) {
            const unsigned code = c1 && utf8 ? next : byte;
            quoted += "\\x";
            quoted += kHex[code >> 4];
            quoted += kHex[code & 0xF];
            k += c1 && utf8 ? 1 : 0;
        } else {
            quoted.push_back(text[k]);
        }
    }
    return quoted + "\"";
}

// What the rule takes, in words ("a whole number of at most 4 characters").
std::string FormInWords(const VkEditConstraintSpec& spec) {
    std::string words;
    switch (spec.TypeLetter) {
    case 'i':
        words = "a whole number";
        break;
    case 'u':
        words = "a whole number without a sign";
        break;
    case 'f':
        words = "a number";
        break;
    case 'h':
        words = "hexadecimal digits";
        break;
    case 'n':
        words = std::string("numbers joined by \"") + spec.Delimiter + "\"";
        break;
    default:
        words = "text";
        break;
    }
    if (spec.ExitChar != 0) {
        words += std::string(" without \"") + spec.ExitChar + "\"";
    }
    if (spec.MaxLength > 0) {
        words += " of at most " + std::to_string(spec.MaxLength) + " characters";
    }
    return words;
}

std::string Refusal(std::string_view text, std::string_view takes) {
    return " The text " + Quoted(text) + " was not taken: the field takes " + std::string(takes) +
           ", and it keeps what it held.";
}

VkInputVerdict Refused(std::string message) {
    VkInputVerdict verdict;
    verdict.Verdict = VkInputVerdict::Kind::Refuse;
    verdict.Message = std::move(message);
    return verdict;
}

} // namespace

VkTextChange ChangeBetween(std::string_view before, std::string_view after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    return {prefix, before.size() - prefix - suffix,
            std::string(after.substr(prefix, after.size() - prefix - suffix))};
}

std::string TakenWhole(const VkEditConstraintSpec& spec, std::string_view text) {
    if (!JudgesForm(spec)) {
        return std::string(text);
    }
    const std::string_view inner = WithoutBlanksAround(text);
    switch (spec.TypeLetter) {
    case 'i':
    case 'u':
        return WithoutDigitGroupSeparators(spec, inner, true);
    case 'f':
        // A comma in a real number may be its decimal point.
        return WithoutDigitGroupSeparators(spec, inner, false);
    case 'h':
        return WithoutBlanksBetweenHexDigits(inner);
    default:
        return std::string(inner);
    }
}

VkInputVerdict JudgeUserChange(const VkEditConstraintSpec& spec, std::string_view before,
                               std::string_view after) {
    const VkTextChange change = ChangeBetween(before, after);
    // A text may grow up to the rule's length; one that is longer already (the program showed it) may
    // still shrink.
    const auto tooLong = [&](std::size_t length) {
        return spec.MaxLength > 0 && length > static_cast<std::size_t>(spec.MaxLength) &&
               length > before.size();
    };
    if (AtMostOneCharacter(change.Inserted)) {
        const bool exitKey = spec.ExitChar != 0 && change.Inserted == std::string(1, spec.ExitChar);
        VkInputVerdict verdict;
        if (tooLong(after.size()) && !exitKey) {
            verdict.Verdict = VkInputVerdict::Kind::RefuseKey;
        }
        return verdict;
    }
    const std::string taken = TakenWhole(spec, after);
    const bool holdsExit = spec.ExitChar != 0 && taken.find(spec.ExitChar) != std::string::npos;
    if (holdsExit || FilterTypedText(spec, taken) != taken) {
        return Refused(Refusal(WithoutBlanksAround(after), FormInWords(spec)));
    }
    if (tooLong(taken.size())) {
        return Refused(Refusal(taken, "at most " + std::to_string(spec.MaxLength) + " characters"));
    }
    VkInputVerdict verdict;
    if (taken != after) {
        // The cursor stands after what was put in, less what was taken out of the text.
        const std::size_t end = change.At + change.Inserted.size();
        const std::size_t dropped = after.size() - taken.size();
        verdict.Verdict = VkInputVerdict::Kind::Take;
        verdict.Text = taken;
        verdict.Cursor = std::min(taken.size(), end > dropped ? end - dropped : 0);
    }
    return verdict;
}
