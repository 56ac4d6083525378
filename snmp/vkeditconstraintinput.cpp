#include "snmp/vkeditconstraintinput.h"

#include "platform/widgettext.h"
#include "snmp/textscan.h"
#include "snmp/vkhexform.h"
#include "snmp/vktypedvalue.h"

#include <algorithm>
#include <tuple>
#include <utility>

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

// Whether the rule judges the form of its text, where blanks around a pasted text are no part of it.
bool JudgesForm(const VkEditConstraintSpec& spec) {
    return spec.TypeLetter != 's' || spec.AddressKind != VkEditConstraintSpec::NoAddress;
}

// Where the text begins and ends without the blanks around it.
std::pair<std::size_t, std::size_t> WithoutBlanksAround(std::string_view text) {
    std::size_t from = 0;
    while (const std::size_t blank = BlankAt(text, from)) {
        from += blank;
    }
    // Only the text after the leading blanks, so that a blank is never cut twice.
    std::size_t to = text.size();
    while (const std::size_t blank = BlankBefore(text.substr(from), to - from)) {
        to -= blank;
    }
    return {from, to};
}

// The characters of a text taken one by one, each with its place in the whole text it came from.
class Taken {
public:
    Taken(std::vector<std::size_t>* places, std::size_t offset) : places_(places), offset_(offset) {}
    void Add(std::string_view text, std::size_t k) {
        text_.push_back(text[k]);
        if (places_ != nullptr) {
            places_->push_back(offset_ + k);
        }
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    std::vector<std::size_t>* places_;
    std::size_t offset_;
};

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
void TakeWithoutDigitGroupSeparators(const VkEditConstraintSpec& spec, std::string_view text, bool commas,
                                     Taken& taken) {
    std::size_t k = 0;
    while (k < text.size()) {
        if (!IsAsciiDigit(text[k])) {
            taken.Add(text, k++);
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
                taken.Add(text, j);
            }
        }
        k = grouped;
    }
}

// The text without the blanks that stand between two hexadecimal digits ("00 1A 2B").
void TakeWithoutBlanksBetweenHexDigits(std::string_view text, Taken& taken) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::string& kept = taken.Text();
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
        taken.Add(text, k);
    }
}

// The place of the first character of the text that the rule refuses (its type's character rule, or its
// exit character, which only moves on from a key); npos when it refuses none.
std::size_t FirstRefused(const VkEditConstraintSpec& spec, std::string_view text) {
    const std::string kept = FilterTypedText(spec, text);
    std::size_t alike = 0;
    while (alike < kept.size() && kept[alike] == text[alike]) {
        ++alike;
    }
    std::size_t refused = alike < text.size() ? alike : std::string::npos;
    if (spec.ExitChar != 0) {
        refused = std::min(refused, text.find(spec.ExitChar));
    }
    return refused;
}

// The text in a message: quoted, a control character as "\xNN"; a long one by its length in characters
// (a surrogate pair is one). The text is the edit's characters, so that a C1 control shows as "\x85"
// whether the value bytes hold it as UTF-8 (C2 85) or as the one octet of a value that is no UTF-8 text.
QString Quoted(const QString& text) {
    if (const qsizetype characters = text.toUcs4().size();
        characters > static_cast<qsizetype>(kLongestQuoted)) {
        return QStringLiteral("of %1 characters").arg(characters);
    }
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            quoted +=
                QStringLiteral("\\x") +
                QStringLiteral("%1").arg(static_cast<unsigned>(code), 2, 16, QLatin1Char('0')).toUpper();
        } else {
            quoted += c;
        }
    }
    return quoted + QLatin1Char('"');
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

std::string LengthInWords(const VkEditConstraintSpec& spec) {
    return "at most " + std::to_string(spec.MaxLength) + " characters";
}

VkInputVerdict Refused(bool ofKey, std::size_t at, std::string takes) {
    VkInputVerdict verdict;
    verdict.Verdict = VkInputVerdict::Kind::Refuse;
    verdict.OfKey = ofKey;
    verdict.RefusedAt = at;
    verdict.Takes = std::move(takes);
    return verdict;
}

// A text may grow up to the rule's length; one that is longer already (the program showed it) may still
// shrink.
bool TooLong(const VkEditConstraintSpec& spec, std::string_view before, std::size_t length) {
    return spec.MaxLength > 0 && length > static_cast<std::size_t>(spec.MaxLength) && length > before.size();
}

// A key: the characters it put in judged where they stand, and the length. A key that puts in the exit
// character moves on (the rule takes the character out). Where the text held a character the rule refuses
// before the key (a placeholder typed into, a text the program showed), only the key's own characters are
// judged, so that the key is never refused for what it did not put there.
VkInputVerdict JudgeKey(const VkEditConstraintSpec& spec, std::string_view before, std::string_view after,
                        const VkTextChange& change) {
    if (spec.ExitChar != 0 && change.Inserted == std::string(1, spec.ExitChar)) {
        return {};
    }
    std::size_t refused = FirstRefused(spec, after);
    const std::size_t end = change.At + change.Inserted.size();
    if (refused != std::string::npos && (refused < change.At || refused >= end) &&
        FirstRefused(spec, before) != std::string::npos) {
        const std::size_t own = FirstRefused(spec, change.Inserted);
        refused = own != std::string::npos ? change.At + own : std::string::npos;
    }
    if (refused != std::string::npos) {
        return Refused(true, refused, FormInWords(spec));
    }
    if (!change.Inserted.empty() && TooLong(spec, before, after.size())) {
        return Refused(true, change.At, LengthInWords(spec));
    }
    return {};
}

// A text put in at once: taken whole in the form the field reads it, or refused whole.
VkInputVerdict JudgeWhole(const VkEditConstraintSpec& spec, std::string_view before, std::string_view after,
                          std::size_t cursor) {
    std::vector<std::size_t> kept;
    const std::string taken = TakenWhole(spec, after, &kept);
    if (const std::size_t refused = FirstRefused(spec, taken); refused != std::string::npos) {
        VkInputVerdict verdict = Refused(false, kept[refused], FormInWords(spec));
        const auto [from, to] = WithoutBlanksAround(after);
        for (std::size_t k = from; k < to; ++k) {
            verdict.Quoted.push_back(k);
        }
        return verdict;
    }
    if (TooLong(spec, before, taken.size())) {
        VkInputVerdict verdict = Refused(false, std::string::npos, LengthInWords(spec));
        verdict.Quoted = kept;
        return verdict;
    }
    VkInputVerdict verdict;
    if (taken != after) {
        // The cursor stands where it stood, less what was taken out of the text before it.
        verdict.Verdict = VkInputVerdict::Kind::Take;
        verdict.Text = taken;
        verdict.Cursor = static_cast<std::size_t>(
            std::count_if(kept.begin(), kept.end(), [cursor](std::size_t place) { return place < cursor; }));
        verdict.Taken = std::move(kept);
    }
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

std::string TakenWhole(const VkEditConstraintSpec& spec, std::string_view text,
                       std::vector<std::size_t>* kept) {
    if (kept != nullptr) {
        kept->clear();
    }
    std::size_t from = 0;
    std::size_t to = text.size();
    if (JudgesForm(spec)) {
        std::tie(from, to) = WithoutBlanksAround(text);
    }
    const std::string_view inner = text.substr(from, to - from);
    Taken taken(kept, from);
    switch (JudgesForm(spec) ? spec.TypeLetter : 's') {
    case 'i':
    case 'u':
        TakeWithoutDigitGroupSeparators(spec, inner, true, taken);
        break;
    case 'f':
        // A comma in a real number may be its decimal point.
        TakeWithoutDigitGroupSeparators(spec, inner, false, taken);
        break;
    case 'h':
        TakeWithoutBlanksBetweenHexDigits(inner, taken);
        break;
    default:
        for (std::size_t k = 0; k < inner.size(); ++k) {
            taken.Add(inner, k);
        }
        break;
    }
    return taken.Text();
}

VkInputVerdict JudgeUserChange(const VkEditConstraintSpec& spec, std::string_view before,
                               std::string_view after, VkInputSource source, std::size_t cursor) {
    const VkTextChange change = ChangeBetween(before, after);
    if (source == VkInputSource::Key) {
        return JudgeKey(spec, before, after, change);
    }
    return JudgeWhole(spec, before, after,
                      cursor != std::string::npos ? cursor : change.At + change.Inserted.size());
}

VkShownCharacters ShownCharacters(const QString& text,
                                  const std::function<std::string(const QString&)>& toBytes) {
    VkShownCharacters shown;
    std::size_t at = 0;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const qsizetype length = text.at(k).isHighSurrogate() && k + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(k, length);
        shown.Characters.push_back(character);
        shown.Starts.push_back(at);
        at += toBytes(character).size();
        k += length - 1;
    }
    return shown;
}

QString NamedCharacter(const QString& character) {
    if (character.size() == 1 && ShowsUnlikeItself(character.at(0))) {
        return ToWidgetText(UnseenCharacterName(character.at(0).unicode()));
    }
    const QList<uint> codes = character.toUcs4();
    const uint code = codes.isEmpty() ? 0u : codes.front();
    const QString quoted = QLatin1Char('"') + character + QLatin1Char('"');
    if (code < 0x80) {
        return quoted;
    }
    return quoted + QStringLiteral(" (U+%1)").arg(code, 4, 16, QLatin1Char('0')).toUpper();
}

QString CharactersAt(const VkShownCharacters& shown, const std::vector<std::size_t>& places) {
    QString text;
    std::size_t last = std::string::npos;
    for (const std::size_t place : places) {
        const auto after = std::upper_bound(shown.Starts.begin(), shown.Starts.end(), place);
        if (after == shown.Starts.begin()) {
            continue;
        }
        const auto index = static_cast<std::size_t>(after - shown.Starts.begin() - 1);
        if (index != last) {
            text += shown.Characters[index];
        }
        last = index;
    }
    return text;
}

QString InputRefusalMessage(const VkInputVerdict& verdict, const VkShownCharacters& shown) {
    const QString takes =
        QStringLiteral(": the field takes %1, and it keeps what it held.").arg(ToWidgetText(verdict.Takes));
    const QString refused = verdict.RefusedAt != std::string::npos
                                ? NamedCharacter(CharactersAt(shown, {verdict.RefusedAt}))
                                : QString();
    if (verdict.OfKey) {
        return QStringLiteral(" The character ") + refused + QStringLiteral(" was not taken") + takes;
    }
    QString message = QStringLiteral(" The text ") + Quoted(CharactersAt(shown, verdict.Quoted)) +
                      QStringLiteral(" was not taken");
    if (!refused.isEmpty()) {
        message += QStringLiteral(" for the character ") + refused;
    }
    return message + takes;
}
