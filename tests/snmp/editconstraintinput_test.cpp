// A change the user made to an edit, judged whole under its input rule: a text put in at once is taken
// whole or refused, never cut into another value; a key beyond the rule's length is refused as a key.

#include "snmp/vkeditconstraintinput.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Kind = VkInputVerdict::Kind;

VkEditConstraintSpec Rule(const char* text) {
    return ParseEditConstraintSpec(text);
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

// The verdict on a change from the text before to the text after: kept, taken in the form the field
// reads, refused as a key, or refused whole with the field keeping what it held.
TEST(EditInput, AChangeIsKeptTakenOrRefusedWholeNeverCut) {
    const char* vlanForm = " The text \"4.001\" was not taken: the field takes a whole number of at most 4 "
                           "characters, and it keeps what it held.";
    const struct {
        const char* rule;
        const char* before;
        const char* after;
        Kind verdict;
        const char* text;   // Take: the edit's new text; Refuse: the message
        std::size_t cursor; // Take
    } cases[] = {
        // Keys: kept for the rule's filter, refused beyond the length (an exit key still moves on).
        {"%i{n1x4094l4}", "409", "4094", Kind::Keep, "", 0},
        {"%i{n1x4094l4}", "4094", "40945", Kind::RefuseKey, "", 0},
        {"%i{n1x4094l4}", "4094", "40a94", Kind::RefuseKey, "", 0},
        {"%i{n1x4094l4}", "4094", "414", Kind::Keep, "", 0},
        {"%i{n0x255l3e.}", "192", "192.", Kind::Keep, "", 0},
        // A key that types one character of several octets (UTF-8) is a key, not a text put in.
        {"%i{n1x4094l4}", "40", "40\xC3\xA9", Kind::Keep, "", 0},
        {"%s{l4}", "abc", "abc\xC3\xA9", Kind::RefuseKey, "", 0},
        // A text the program showed longer than the rule may shrink, not grow.
        {"%s{l4}", "abcdef", "abcde", Kind::Keep, "", 0},
        {"%s{l4}", "abcdef", "abcdefg", Kind::RefuseKey, "", 0},
        // Put in at once: whole as it stands, whole in the field's reading, or refused.
        {"%i{n1x4094l4}", "", "4001", Kind::Keep, "", 0},
        {"%i{n1x4094l4}", "", "1 001", Kind::Take, "1001", 4},
        {"%i{n1x4094l4}", "", "4,001", Kind::Take, "4001", 4},
        {"%i{n1x4094l4}", "4094", "1 001", Kind::Take, "1001", 4},
        {"%i{n1x4094l4}", "", "4.001", Kind::Refuse, vlanForm, 0},
        {"%i{n0x65535l5}", "", "10 000", Kind::Take, "10000", 5},
        {"%i{n0x65535l5}", "", "100 000", Kind::Refuse,
         " The text \"100000\" was not taken: the field takes at most 5 characters, and it keeps what it "
         "held.",
         0},
        {"%i{n1x4094l4}", "12", "12345", Kind::Refuse,
         " The text \"12345\" was not taken: the field takes at most 4 characters, and it keeps what it "
         "held.",
         0},
        {"%i{n0x255l3e.}", "", "10.0.0.1", Kind::Refuse,
         " The text \"10.0.0.1\" was not taken: the field takes a whole number without \".\" of at most 3 "
         "characters, and it keeps what it held.",
         0},
        {"%h{l8}", "", "00 1A 2B 3C", Kind::Take, "001A2B3C", 8},
        {"%h{l8}", "", "00 1A 2B 3C 4D", Kind::Refuse,
         " The text \"001A2B3C4D\" was not taken: the field takes at most 8 characters, and it keeps what "
         "it held.",
         0},
        {"%s{l32}", "", "switch\tone", Kind::Keep, "", 0},
        {"%s{l4}", "", "core\nswitch", Kind::Refuse,
         " The text \"core\\x0Aswitch\" was not taken: the field takes at most 4 characters, and it keeps "
         "what it held.",
         0},
        {"%s{l4}", "", "core\xC2\x85switch", Kind::Refuse,
         " The text \"core\\x85switch\" was not taken: the field takes at most 4 characters, and it keeps "
         "what it held.",
         0},
        {"%s{l8}", "", "a text that is much longer than forty characters", Kind::Refuse,
         " The text of 48 characters was not taken: the field takes at most 8 characters, and it keeps "
         "what it held.",
         0},
        // The cursor stands after what was put in, in the middle of the text too.
        {"%u{l7}", "5", "1 000 005", Kind::Take, "1000005", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " '" + c.before + "' -> '" + c.after + "'");
        const VkInputVerdict verdict = JudgeUserChange(Rule(c.rule), c.before, c.after);
        EXPECT_EQ(verdict.Verdict, c.verdict);
        if (c.verdict == Kind::Take) {
            EXPECT_EQ(verdict.Text, c.text);
            EXPECT_EQ(verdict.Cursor, c.cursor);
        }
        if (c.verdict == Kind::Refuse) {
            EXPECT_EQ(verdict.Message, c.text);
        }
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
