// A change the user made to an edit, judged under its input rule by where it came from: a key the rule
// refuses is refused naming the character, a text put in at once is taken whole or refused whole naming
// the character, never cut or filtered into another value.

#include "platform/widgettext.h"
#include "snmp/vkeditconstraintinput.h"

#include <gtest/gtest.h>
#include <string>

#include <QString>

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = VkInputVerdict::Kind;

VkEditConstraintSpec Rule(const char* text) {
    return ParseEditConstraintSpec(text);
}

// What the user is told of a refusal, as the edit shows its characters (UTF-8 value bytes).
std::string Told(const VkInputVerdict& verdict, const QString& after) {
    return InputRefusalMessage(verdict,
                               ShownCharacters(after, [](const QString& c) { return FromWidgetText(c); }))
        .toStdString();
}

} // namespace

// What a text put in at once becomes: blanks around it cut where the rule judges a form, the separators
// of digit groups dropped from a number, blanks between hexadecimal digits dropped; anything that may
// mean another number is left for the rule to refuse.
TEST(EditInput, ATextPutInAtOnceIsTakenAsTheFieldReadsItWhole) {
    const struct {
        const char* rule;
        const char* text;
        const char* taken;
    } cases[] = {
        {"%i{n1x4094l4}", "1 001", "1001"},
        {"%i{n1x4094l4}", "4,001", "4001"},
        {"%i{n0x65535l5}", "10 000", "10000"},
        {"%i", "-1 000 000", "-1000000"},
        {"%u", "1,000,000", "1000000"},
        {"%u",
         "10\xC2\xA0"
         "000",
         "10000"}, // a no-break space, as UTF-8
        {"%h{l8}",
         "\xC2\xA0"
         "00\xC2\xA0"
         "1A\xC2\xA0",
         "001A"},
        {"%u", " 100\r\n", "100"},
        {"%f", "1 000.25", "1000.25"},
        // Not groups of three after a lead of one to three digits: left for the rule to refuse.
        {"%u", "1 2345", "1 2345"},
        {"%u", "1234 567", "1234 567"},
        {"%u", "1,5", "1,5"},
        {"%u", "0,001", "0,001"},
        {"%u", "1,000 000", "1000 000"},
        {"%u", "1,000,0000", "1000,0000"},
        // A comma in a real number may be its decimal point.
        {"%f", "1,000", "1,000"},
        // The exit character separates parts, never groups.
        {"%i{n0x255l3e }", "1 000", "1 000"},
        {"%h{l8}", "00 1A 2B 3C", "001A2B3C"},
        {"%h{l8}", "00-1A", "00-1A"},
        {"%s{Ml17}", " 00-11-22-33-44-55\n", "00-11-22-33-44-55"},
        // Free text is the user's as it stands.
        {"%s{l16}", " a 1 000 ", " a 1 000 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " " + c.text);
        EXPECT_EQ(TakenWhole(Rule(c.rule), c.text), c.taken);
    }
}

// The verdict on a change from the text before to the text after, by where it came from: a key is
// judged as the character it put in (refused with its name, also beyond the length), a text put in at
// once is taken in the form the field reads it or refused whole naming the character, however little of
// the text it changed. Nothing is ever cut or filtered into another number.
TEST(EditInput, AChangeIsKeptTakenOrRefusedByWhereItCameFromNeverCut) {
    constexpr auto Key = VkInputSource::Key;
    constexpr auto Whole = VkInputSource::Whole;
    const auto keyRefused = [](const char* character, const char* takes) {
        return std::string(" The character \"") + character + "\" was not taken: the field takes " + takes +
               ", and it keeps what it held.";
    };
    // `character` null: refused for its length.
    const auto textRefused = [](const char* text, const char* character, const char* takes) {
        return std::string(" The text ") + text + " was not taken" +
               (character != nullptr ? std::string(" for the character \"") + character + "\"" : "") +
               ": the field takes " + takes + ", and it keeps what it held.";
    };
    const char* vlanId = "a whole number of at most 4 characters";
    const char* agingTime = "a whole number of at most 5 characters";
    const struct {
        const char* rule;
        const char* before;
        const char* after;
        VkInputSource source;
        Kind verdict;
        std::string text;   // Take: the edit's new text; Refuse: the message
        std::size_t cursor; // Take
    } cases[] = {
        // Keys: kept, or refused naming the character, as a number field refuses ".", "," and blanks.
        {"%i{n1x4094l4}", "409", "4094", Key, Kind::Keep, "", 0},
        {"%i{n0x65535l5}", "1", "1.", Key, Kind::Refuse, keyRefused(".", agingTime), 0},
        {"%i{n0x65535l5}", "1", "1,", Key, Kind::Refuse, keyRefused(",", agingTime), 0},
        {"%i{n0x65535l5}", "1", "1 ", Key, Kind::Refuse, keyRefused(" ", agingTime), 0},
        {"%i{n0x65535l5}", "10", "1x0", Key, Kind::Refuse, keyRefused("x", agingTime), 0},
        {"%f", "1.5", "1.5.", Key, Kind::Refuse, keyRefused(".", "a number"), 0},
        {"%h{l8}", "0A", "0AG", Key, Kind::Refuse,
         keyRefused("G", "hexadecimal digits of at most 8 characters"), 0},
        // Beyond the length the key is named too; a key over a selection replaces it.
        {"%i{n1x4094l4}", "4094", "40945", Key, Kind::Refuse, keyRefused("5", "at most 4 characters"), 0},
        {"%i{n1x4094l4}", "4094", "40a94", Key, Kind::Refuse, keyRefused("a", vlanId), 0},
        {"%i{n1x4094l4}", "4094", "414", Key, Kind::Keep, "", 0},
        // The exit character moves on, also from a full edit.
        {"%i{n0x255l3e.}", "192", "192.", Key, Kind::Keep, "", 0},
        // A key that types one character of several octets (UTF-8) is one key, within the length.
        {"%s{l8}", "abc", "abc\xC3\xA9", Key, Kind::Keep, "", 0},
        // A text the program showed longer than the rule may shrink, not grow.
        {"%s{l4}", "abcdef", "abcde", Key, Kind::Keep, "", 0},
        {"%s{l4}", "abcdef", "abcdefg", Key, Kind::Refuse, keyRefused("g", "at most 4 characters"), 0},
        // Typed into a text the rule refuses already (a placeholder): only the key's own character counts.
        {"%i{n1x4094}", "(NULL)", "(NULL)5", Key, Kind::Keep, "", 0},
        {"%i{n1x4094}", "(NULL)", "(NULL).", Key, Kind::Refuse, keyRefused(".", "a whole number"), 0},
        // A deletion that would leave two delimiters together.
        {"%n.{n1x4094}", "1.2.3", "1..3", Key, Kind::Refuse, keyRefused(".", "numbers joined by \".\""), 0},
        // Put in at once: whole as it stands, whole in the field's reading (digits grouped by three), or
        // refused naming the character.
        {"%i{n1x4094l4}", "", "4001", Whole, Kind::Keep, "", 0},
        {"%i{n1x4094l4}", "", "1 001", Whole, Kind::Take, "1001", 4},
        {"%i{n1x4094l4}", "", "4,001", Whole, Kind::Take, "4001", 4},
        {"%i{n1x4094l4}", "4094", "1 001", Whole, Kind::Take, "1001", 4},
        {"%i{n0x65535l5}", "", "1,000", Whole, Kind::Take, "1000", 4},
        {"%i{n0x65535l5}", "", "10 000", Whole, Kind::Take, "10000", 5},
        {"%i{n1x4094l4}", "", "4.001", Whole, Kind::Refuse, textRefused("\"4.001\"", ".", vlanId), 0},
        // A paste over the whole text that differs from it in one character is a paste, not a key.
        {"%i{n2x4094l4}", "1000", "1.00", Whole, Kind::Refuse, textRefused("\"1.00\"", ".", vlanId), 0},
        {"%i{n2x4094l4}", "4001", "4.01", Whole, Kind::Refuse, textRefused("\"4.01\"", ".", vlanId), 0},
        {"%i{n0x65535l5}", "10000", "1.000", Whole, Kind::Refuse, textRefused("\"1.000\"", ".", agingTime),
         0},
        {"%i{n0x65535l5}", "10000", "1x000", Whole, Kind::Refuse, textRefused("\"1x000\"", "x", agingTime),
         0},
        {"%i{n0x65535l5}", "10000", "1,5", Whole, Kind::Refuse, textRefused("\"1,5\"", ",", agingTime), 0},
        {"%i{n0x65535l5}", "1", "1.", Whole, Kind::Refuse, textRefused("\"1.\"", ".", agingTime), 0},
        {"%i{n0x65535l5}", "", " 1 2345 ", Whole, Kind::Refuse, textRefused("\"1 2345\"", " ", agingTime), 0},
        {"%i{n0x65535l5}", "", "100 000", Whole, Kind::Refuse,
         textRefused("\"100000\"", nullptr, "at most 5 characters"), 0},
        {"%i{n1x4094l4}", "12", "12345", Whole, Kind::Refuse,
         textRefused("\"12345\"", nullptr, "at most 4 characters"), 0},
        {"%i{n0x255l3e.}", "", "10.0.0.1", Whole, Kind::Refuse,
         textRefused("\"10.0.0.1\"", ".", "a whole number without \".\" of at most 3 characters"), 0},
        {"%h{l8}", "", "00 1A 2B 3C", Whole, Kind::Take, "001A2B3C", 8},
        {"%h{l8}", "", "00 1A 2B 3C 4D", Whole, Kind::Refuse,
         textRefused("\"001A2B3C4D\"", nullptr, "at most 8 characters"), 0},
        {"%s{l32}", "", "switch\tone", Whole, Kind::Keep, "", 0},
        {"%s{l4}", "", "core\nswitch", Whole, Kind::Refuse,
         textRefused("\"core\\x0Aswitch\"", nullptr, "at most 4 characters"), 0},
        // A C1 control, two octets of UTF-8, is quoted as the one character it is.
        {"%s{l4}", "", "core\xC2\x85switch", Whole, Kind::Refuse,
         textRefused("\"core\\x85switch\"", nullptr, "at most 4 characters"), 0},
        {"%s{l8}", "", "a text that is much longer than forty characters", Whole, Kind::Refuse,
         textRefused("of 48 characters", nullptr, "at most 8 characters"), 0},
        // The cursor stands after what was put in, in the middle of the text too.
        {"%u{l7}", "5", "1 000 005", Whole, Kind::Take, "1000005", 6},
        {"%u{l9}", "", " 1 000 ", Whole, Kind::Take, "1000", 4},
        // No-break spaces (two octets each) around and between the groups.
        {"%u{l9}", "",
         "\xC2\xA0"
         "1\xC2\xA0"
         "000\xC2\xA0"
         "005\xC2\xA0",
         Whole, Kind::Take, "1000005", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " '" + c.before + "' -> '" + c.after + "'" +
                     (c.source == Key ? " (a key)" : " (at once)"));
        const VkInputVerdict verdict = JudgeUserChange(Rule(c.rule), c.before, c.after, c.source);
        EXPECT_EQ(verdict.Verdict, c.verdict);
        if (c.verdict == Kind::Take) {
            EXPECT_EQ(verdict.Text, c.text);
            EXPECT_EQ(verdict.Cursor, c.cursor);
        }
        if (c.verdict == Kind::Refuse) {
            EXPECT_EQ(Told(verdict, ToWidgetText(c.after)), c.text);
        }
    }
}

// A character of several octets (UTF-8) is named and quoted as the edit shows it, with its code, never by
// one of its octets; one the edit does not show as itself by its code and name.
TEST(EditInput, ARefusalNamesTheCharacterAsTheEditShowsIt) {
    const struct {
        const char* rule;
        QString before;
        QString after;
        VkInputSource source;
        QString told;
    } cases[] = {
        {"%i{n0x65535l5}", u"1"_s, u"1\u4E2D"_s, VkInputSource::Key,
         u" The character \"\u4E2D\" (U+4E2D) was not taken: the field takes a whole number of at most 5 "
         u"characters, "
         "and it keeps what it held."_s},
        {"%i{n0x65535l5}", u"1"_s, u"1\u00E9"_s, VkInputSource::Key,
         u" The character \"\u00E9\" (U+00E9) was not taken: the field takes a whole number of at most 5 "
         u"characters, "
         "and it keeps what it held."_s},
        {"%i{n0x65535l5}", u"1"_s, u"1\n"_s, VkInputSource::Key,
         u" The character U+000A (line break) was not taken: the field takes a whole number of at most 5 "
         u"characters, "
         "and it keeps what it held."_s},
        // The length counts the value's octets: the key is the fifth.
        {"%s{l4}", u"abc"_s, u"abc\u00E9"_s, VkInputSource::Key,
         u" The character \"\u00E9\" (U+00E9) was not taken: the field takes at most 4 characters, and it "
         u"keeps what it held."_s},
        // A no-break space (two octets) between digits that are no group of three.
        {"%u", u""_s, u"1\u00A02345"_s, VkInputSource::Whole,
         u" The text \"1\u00A02345\" was not taken for the character U+00A0 (no-break space): the field "
         u"takes a whole number without a sign, and it keeps what it held."_s},
        // A surrogate pair is one character.
        {"%u", u""_s, u"12\U0001F600"_s, VkInputSource::Whole,
         u" The text \"12\U0001F600\" was not taken for the character \"\U0001F600\" (U+1F600): the field "
         u"takes a "
         "whole number without a sign, and it keeps what it held."_s},
        // A long text is named by its length in characters, not in octets or UTF-16 units.
        {"%s{l8}", u""_s, u"\U0001F600"_s.repeated(41), VkInputSource::Whole,
         u" The text of 41 characters was not taken: the field takes at most 8 characters, and it keeps what "
         u"it held."_s},
        {"%s{l4}", u""_s, u"\u4E2D\u6587\u540D\u5B57\u4E00"_s, VkInputSource::Whole,
         u" The text \"\u4E2D\u6587\u540D\u5B57\u4E00\" was not taken: the field takes at most 4 characters, "
         u"and it "
         "keeps what it held."_s},
    };
    const auto utf8 = [](const QString& c) { return FromWidgetText(c); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after.toStdString());
        const VkInputVerdict verdict =
            JudgeUserChange(Rule(c.rule), FromWidgetText(c.before), FromWidgetText(c.after), c.source);
        ASSERT_EQ(verdict.Verdict, Kind::Refuse);
        EXPECT_EQ(InputRefusalMessage(verdict, ShownCharacters(c.after, utf8)), c.told);
    }
}

TEST(EditInput, TheChangeIsTheOneStretchInWhichTheTextsDiffer) {
    const struct {
        const char* before;
        const char* after;
        std::size_t at;
        std::size_t removed;
        const char* inserted;
    } cases[] = {
        {"", "1 001", 0, 0, "1 001"},     {"12", "12345", 2, 0, "345"}, {"4094", "414", 1, 2, "1"},
        {"4094", "4094", 4, 0, ""},       {"100", "", 0, 3, ""},        {"aa", "aaa", 2, 0, "a"},
        {"19", "11 0009", 1, 0, "1 000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        const VkTextChange change = ChangeBetween(c.before, c.after);
        EXPECT_EQ(change.At, c.at);
        EXPECT_EQ(change.Removed, c.removed);
        EXPECT_EQ(change.Inserted, c.inserted);
    }
}
