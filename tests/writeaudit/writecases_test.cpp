#include "snmp/mibvardef.h"
#include "snmp/vkeditconstraintspec.h"
#include "snmp/vksnmpvarlist.h"
#include "tests/common/statushistory.h"
#include "tests/writeaudit/writecases.h"
#include "tests/writeaudit/writeform.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

// The values the write audit types and the oracle that judges what the switch received, without a
// switch: a wrong oracle would hide the faults the audit is there to find.

namespace {

struct OracleCase {
    int32_t syntax;
    const char* bytes;
    const char* logValue; // null: the text cannot be written as it stands
};

} // namespace

TEST(WriteAuditOracle, ExpectsTheSyntaxFormOrARefusal) {
    const OracleCase cases[] = {
        {VkSyntax::macaddress, "00AABBCCDDEE", "00AABBCCDDEE"},
        {VkSyntax::macaddress, "00aabbccddee", "00AABBCCDDEE"},
        {VkSyntax::macaddress, "ABC", nullptr},            // too short: never spliced into 6 octets
        {VkSyntax::macaddress, "00112233445566", nullptr}, // 7 octets
        {VkSyntax::macaddress, "", nullptr},
        {VkSyntax::ipv6address, "20010DB8000000000000000000000001", "20010DB8000000000000000000000001"},
        {VkSyntax::ipv6address, "ABC", nullptr},
        {VkSyntax::ipaddress, "10.1.2.3", "10.1.2.3"},
        {VkSyntax::ipaddress, "10.1.2", nullptr},
        {VkSyntax::ipaddress, "10.1.2.300", nullptr},
        {VkSyntax::inetaddress, "10.1.2.3", "0A010203"},
        {VkSyntax::inetaddress, "10.1", nullptr},
        {VkSyntax::integer, "385", "385"},
        {VkSyntax::integer, "-5", "-5"},
        {VkSyntax::integer, "", nullptr}, // an emptied number is never 0
        {VkSyntax::integer, "99999999999", nullptr},
        {VkSyntax::integer, "12abc", nullptr},
        {VkSyntax::guage, "4294967295", "4294967295"},
        {VkSyntax::guage, "-1", nullptr},
        {VkSyntax::displaystr, "abc", "616263"},
        {VkSyntax::displaystr, "", ""},
        {VkSyntax::octetstr, "0aff00", "0AFF00"},
        {VkSyntax::octetstr, "ABC", "0ABC"},
        {VkSyntax::octetstr, "XYZ", nullptr},
        {VkSyntax::objectid, "1.3.6.1.4.1.77413.7", "1.3.6.1.4.1.77413.7"},
        {VkSyntax::objectid, "private", nullptr},
    };
    for (const OracleCase& c : cases) {
        const Expectation expected = ExpectedValue(c.syntax, c.bytes);
        if (c.logValue == nullptr) {
            EXPECT_FALSE(expected.Value.has_value())
                << c.syntax << " \"" << c.bytes << "\" gave " << *expected.Value;
            EXPECT_FALSE(expected.Refusal.empty()) << c.syntax << " \"" << c.bytes << "\"";
        } else {
            ASSERT_TRUE(expected.Value.has_value())
                << c.syntax << " \"" << c.bytes << "\": " << expected.Refusal;
            EXPECT_EQ(*expected.Value, c.logValue) << c.syntax << " \"" << c.bytes << "\"";
        }
    }
}

TEST(WriteAuditOracle, WidgetTextHasBytesOnlyWhereTheCharacterSetHoldsIt) {
    EXPECT_EQ(WidgetBytes(QStringLiteral("A\u00E9"), false), std::string("A\xC3\xA9"));
    EXPECT_EQ(WidgetBytes(QStringLiteral("\u65E5\u672C"), false), std::string("\xE6\x97\xA5\xE6\x9C\xAC"));
    EXPECT_FALSE(WidgetBytes(QStringLiteral("A") + QChar(char16_t{0xD800}), false).has_value());
    EXPECT_FALSE(WidgetBytes(QChar(char16_t{0xD800}) + QStringLiteral("A"), false).has_value());
    EXPECT_FALSE(WidgetBytes(QStringLiteral("A") + QChar(char16_t{0xDC00}), false).has_value());
    EXPECT_FALSE(WidgetBytes(QStringLiteral("A") + QChar(char16_t{0xD800}), true).has_value());
    EXPECT_EQ(WidgetBytes(QStringLiteral("\U0001F600"), false), std::string("\xF0\x9F\x98\x80"));
    EXPECT_EQ(WidgetBytes(QStringLiteral("\u65E5\u672C"), true), std::string("\x93\xFA\x96\x7B"));
    EXPECT_FALSE(WidgetBytes(QStringLiteral("A\u0100"), true).has_value());
}

TEST(WriteAuditOracle, PortListsReadAsTheirPorts) {
    EXPECT_EQ(PortsOfText("1,3-5"), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(PortsOfText(""), std::vector<int>{});
    EXPECT_FALSE(PortsOfText("5-4").has_value());
    EXPECT_FALSE(PortsOfText("a").has_value());
    EXPECT_EQ(PortsOfHex("B8"), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(PortsOfHex("0001"), (std::vector<int>{16}));
}

namespace {

struct DerivedCase {
    int32_t syntax;
    const char* label;
    const char* rule; // null: an edit without rule
    const char* current;
    // The kinds expected among the cases, besides the valid value and the emptied text.
    std::vector<CaseKind> wrong;
};

EditTarget Target(const DerivedCase& c) {
    VkSNMPVar var;
    var.syntax = c.syntax;
    var.label = c.label;
    if (c.rule == nullptr) {
        return TargetOf(var, nullptr, false);
    }
    const VkEditConstraintSpec spec = ParseEditConstraintSpec(c.rule);
    return TargetOf(var, &spec, false);
}

} // namespace

// Each valid value keeps the rule and is written as its syntax takes it; the wrong ones are there where
// the syntax or the rule makes them wrong.
TEST(WriteAuditValues, ValidValuesKeepTheRuleAndTheWrongOnesFitTheField) {
    const DerivedCase cases[] = {
        {VkSyntax::macaddress,
         "Destination MAC",
         "%s",
         "00AABBCCDDEE",
         {CaseKind::TooShort, CaseKind::TooLong, CaseKind::Unencodable}},
        {VkSyntax::ipv6address,
         "IPv6 Address",
         nullptr,
         "20010DB8000000000000000000000001",
         {CaseKind::TooShort, CaseKind::TooLong, CaseKind::Unencodable}},
        {VkSyntax::ipaddress,
         "IP Address",
         "%s{I}",
         "10.0.0.1",
         {CaseKind::TooShort, CaseKind::TooLong, CaseKind::OutOfRange}},
        {VkSyntax::integer, "Port", "%i{n1x384l3}", "9", {CaseKind::OutOfRange, CaseKind::TooLong}},
        {VkSyntax::integer, "Time Zone (-779-839)", "%s", "0", {CaseKind::OutOfRange, CaseKind::TooLong}},
        {VkSyntax::integer, "VLAN ID", "%i", "1", {CaseKind::OutOfRange, CaseKind::TooLong}},
        {VkSyntax::displaystr, "Boot Image", "%s{l32}", "image1", {CaseKind::TooLong, CaseKind::Unencodable}},
        {VkSyntax::displaystr, "Name", nullptr, "", {CaseKind::Unencodable}},
        {VkSyntax::octetstr, "Key", "%h{l8f}", "00112233", {CaseKind::TooShort, CaseKind::TooLong}},
        {VkSyntax::bitstr, "TAddress", nullptr, "0A0000010A8C", {CaseKind::TooShort}},
        {VkSyntax::objectid, "TDomain", nullptr, "1.3.6.1.6.1.1", {CaseKind::TooShort}},
        {VkSyntax::datetime, "Time", "%s", "2012-3-8,10:20:30.5", {CaseKind::TooShort, CaseKind::OutOfRange}},
    };
    for (const DerivedCase& c : cases) {
        const EditTarget target = Target(c);
        const std::vector<EditCase> derived = EditCases(target, QString::fromLatin1(c.current));
        ASSERT_FALSE(derived.empty()) << c.label;
        const EditCase& valid = derived.front();
        EXPECT_EQ(valid.Kind, CaseKind::Valid) << c.label;
        EXPECT_NE(valid.Text, QString::fromLatin1(c.current)) << c.label;
        if (target.Rule) {
            const std::optional<std::string> breach =
                ExitCheckMessage(*target.Rule, valid.Text.toStdString());
            EXPECT_FALSE(breach.has_value())
                << c.label << " \"" << valid.Text.toStdString() << "\": " << *breach;
        }
        const Expectation written = ExpectedValue(c.syntax, valid.Text.toStdString());
        EXPECT_TRUE(written.Value.has_value())
            << c.label << " \"" << valid.Text.toStdString() << "\": " << written.Refusal;
        for (CaseKind kind : c.wrong) {
            EXPECT_TRUE(std::any_of(derived.begin(), derived.end(),
                                    [&](const EditCase& e) { return e.Kind == kind; }))
                << c.label << " lacks " << CaseName(kind);
        }
        EXPECT_TRUE(std::any_of(derived.begin(), derived.end(), [](const EditCase& e) {
            return e.Kind == CaseKind::Emptied;
        })) << c.label;
        const std::vector<QString> two = ValidTexts(target, QString::fromLatin1(c.current));
        ASSERT_EQ(two.size(), 2u) << c.label;
        EXPECT_NE(two[0], two[1]) << c.label;
    }
}

TEST(WriteAuditValues, NumbersStayWithinTheRangeTheLabelStates) {
    VkSNMPVar var;
    var.syntax = VkSyntax::integer;
    var.label = "Time Zone (-779-839)";
    const EditTarget target = TargetOf(var, nullptr, false);
    for (const QString& text : ValidTexts(target, QStringLiteral("-778"))) {
        const int value = text.toInt();
        EXPECT_GE(value, -779);
        EXPECT_LE(value, 839);
    }
    const std::vector<EditCase> cases = EditCases(target, QString());
    const auto outOfRange = std::find_if(cases.begin(), cases.end(),
                                         [](const EditCase& e) { return e.Kind == CaseKind::OutOfRange; });
    ASSERT_NE(outOfRange, cases.end());
    EXPECT_EQ(outOfRange->Text, QStringLiteral("840"));
}

// A hexadecimal edit that takes more digits than its label's range allows ("(0-FFF)" in an edit of
// eight): its valid values stay within the range; one without a stated range types four digits.
TEST(WriteAuditValues, HexadecimalValuesStayWithinTheRangeTheLabelStates) {
    const struct {
        const char* label;
        qsizetype digits;
    } fields[] = {{"Outer Tag (0-FFF)", 3}, {"Outer Tag", 4}, {"Mask (0-FF)", 2}};
    for (const auto& field : fields) {
        VkSNMPVar var;
        var.syntax = VkSyntax::displaystr;
        var.label = field.label;
        VkEditConstraintSpec rule;
        rule.TypeLetter = 'h';
        rule.MaxLength = 8;
        const std::vector<QString> valid = ValidTexts(TargetOf(var, &rule, false), QString(), 3);
        ASSERT_FALSE(valid.empty()) << field.label;
        for (const QString& text : valid) {
            EXPECT_EQ(text.size(), field.digits) << field.label << ": " << text.toStdString();
        }
    }
}

namespace {

// A field as the audit sees it: its variable, its rule, and where it stands in its table.
struct Field {
    int32_t syntax;
    const char* label;
    const char* rule = nullptr; // null: an edit without rule
    bool index = false;
    int lastPort = 0;
    std::optional<std::pair<int64_t, int64_t>> checkedRange = std::nullopt;
};

EditTarget TargetOfField(const Field& field) {
    VkSNMPVar var;
    var.syntax = field.syntax;
    var.label = field.label;
    EditTarget target;
    if (field.rule == nullptr) {
        target = TargetOf(var, nullptr, false);
    } else {
        const VkEditConstraintSpec spec = ParseEditConstraintSpec(field.rule);
        target = TargetOf(var, &spec, false);
    }
    target.Index = field.index;
    target.LastPort = field.lastPort;
    target.CheckedRange = field.checkedRange;
    return target;
}

struct FieldOracleCase {
    Field field;
    const char* bytes;
    const char* logValue; // null: refused before any SET
};

} // namespace

// The oracle of a typed text holds the field to what it states: a fixed width by its digits, a text
// without control characters, a number within the range of its rule, label, VLAN IDs or the switch's
// ports, an index never negative; and it takes what lies within (0 where the range has it).
TEST(WriteAuditOracle, HoldsATypedTextToWhatItsFieldStates) {
    const Field mac{VkSyntax::macaddress, "MAC Address"};
    const Field ipv6{VkSyntax::ipv6address, "IPv6 Address", nullptr, true};
    const Field inet{VkSyntax::inetaddress, "Server Address"};
    const Field name{VkSyntax::displaystr, "VLAN Name", "%s{l32}"};
    const Field nameIndex{VkSyntax::displaystr, "Profile Name", nullptr, true};
    const Field port28{VkSyntax::integer, "Port Number", nullptr, true, 28};
    const Field port52{VkSyntax::integer, " Port Index", nullptr, true, 52};
    const Field profileIndex{VkSyntax::integer, "Profile ID", nullptr, true};
    const Field vlan{VkSyntax::integer, "VLAN ID", "%s"};
    const Field timeZone{VkSyntax::integer, "Time Zone (-779-839)", "%s"};
    const Field interval{VkSyntax::integer, "Interval", "%i{Z}", false, 0, std::make_pair(60, 1000000)};
    const Field ruled{VkSyntax::integer, "Priority", "%i{n1x4094l4}"};
    const Field macText{VkSyntax::displaystr, "Station", "%s{M}"};
    const Field key{VkSyntax::octetstr, "Key", "%h{l8f}"};
    const Field octets{VkSyntax::octetstr, "Pattern", "%h"};
    const FieldOracleCase cases[] = {
        {mac, "00AABBCCDDEE", "00AABBCCDDEE"},
        {mac, "00AABBCCDDE", nullptr}, // 11 digits: never padded into 000AABBCCDDE
        {mac, "00AABBCCDDEEF", nullptr},
        {ipv6, "20010DB800000000000000000000000", nullptr}, // 31 digits, as an index too
        {ipv6, "20010DB8000000000000000000000001", "20010DB8000000000000000000000001"},
        {inet, "20010DB800000000000000000000000", nullptr},
        {inet, "20010DB80000000000000000000000011", nullptr},
        {inet, "20010DB8000000000000000000000001", "20010DB8000000000000000000000001"},
        {octets, "ABC", "0ABC"}, // a width the syntax leaves open: the odd count stays
        {key, "0011223", nullptr},
        {key, "00112233", "00112233"},
        {name, "pasted\n", nullptr},
        {name, "a\tb", nullptr},
        {name, "a\rb", nullptr},
        {name, "a\x7F", nullptr},
        {name, "pasted", "706173746564"},
        {nameIndex, "x\n", nullptr},
        {port28, "-1", nullptr}, // never wrapped to 4294967295
        {port28, "0", nullptr},
        {port28, "29", nullptr},
        {port28, "28", "28"},
        {port28, "1", "1"},
        {port52, "52", "52"},
        {port52, "53", nullptr},
        {profileIndex, "-1", nullptr},
        {profileIndex, "0", "0"},
        {vlan, "0", nullptr},
        {vlan, "4095", nullptr},
        {vlan, "4094", "4094"},
        {timeZone, "-1", "-1"},
        {timeZone, "0", "0"},
        {timeZone, "840", nullptr},
        {interval, "0", "0"},
        {interval, "59", nullptr},
        {interval, "-1", nullptr},
        {ruled, "0", nullptr},
        {ruled, "4094", "4094"},
        {macText, "00AABBCCDDE", nullptr},
        {macText, "00-AA-BB-CC-DD-EE", "30302D41412D42422D43432D44442D4545"},
    };
    for (const FieldOracleCase& c : cases) {
        const Expectation expected = ExpectedFor(TargetOfField(c.field), c.bytes);
        const std::string what = std::string(c.field.label) + " \"" + c.bytes + "\"";
        if (c.logValue == nullptr) {
            EXPECT_FALSE(expected.Value.has_value()) << what << " gave " << *expected.Value;
            EXPECT_FALSE(expected.Refusal.empty()) << what;
        } else {
            ASSERT_TRUE(expected.Value.has_value()) << what << ": " << expected.Refusal;
            EXPECT_EQ(*expected.Value, c.logValue) << what;
        }
    }
}

namespace {

struct NewCase {
    Field field;
    const char* current;
    CaseKind kind;
    const char* text; // the text typed; null: any text that keeps the checks below
    bool refused;     // what the oracle says of it
};

} // namespace

// The new cases of a field are there where the field takes them, with texts a user can give it, and
// the oracle refuses each that the field's syntax or statement leaves out.
TEST(WriteAuditValues, OddDigitsControlCharactersAndTheLowEndOfNumbersAreTyped) {
    const Field mac{VkSyntax::macaddress, "Destination MAC", "%s"};
    const Field ipv6{VkSyntax::ipv6address, "IPv6 Address"};
    const Field inet{VkSyntax::inetaddress, "Server Address"};
    const Field octets{VkSyntax::octetstr, "Pattern", "%h"};
    const Field name{VkSyntax::displaystr, "VLAN Name", "%s{l8}"};
    const Field shortName{VkSyntax::displaystr, "Tag", "%s{l4}"};
    const Field vlan{VkSyntax::integer, "VLAN ID", "%i"};
    const Field port{VkSyntax::integer, "Port Number", nullptr, true, 28};
    const Field timeZone{VkSyntax::integer, "Time Zone (-779-839)", "%s"};
    const NewCase cases[] = {
        {mac, "00AABBCCDDEE", CaseKind::DigitShort, nullptr, true},
        {mac, "00AABBCCDDEE", CaseKind::DigitLong, nullptr, true},
        {ipv6, "20010DB8000000000000000000000001", CaseKind::DigitShort, nullptr, true},
        {ipv6, "20010DB8000000000000000000000001", CaseKind::DigitLong, nullptr, true},
        {inet, "10.0.0.1", CaseKind::DigitShort, nullptr, true},
        {inet, "10.0.0.1", CaseKind::DigitLong, nullptr, true},
        {octets, "0A0B", CaseKind::DigitShort, nullptr, false}, // written as the odd-count rule makes it
        {name, "v1", CaseKind::ControlTyped, nullptr, true},
        {name, "v1", CaseKind::ControlPasted, nullptr, true},
        {shortName, "t", CaseKind::ControlPasted, nullptr, true},
        {vlan, "1", CaseKind::MinusOne, "-1", true},
        {vlan, "1", CaseKind::Zero, "0", true},
        {vlan, "1", CaseKind::OutOfRange, "4095", true},
        {port, "", CaseKind::MinusOne, "-1", true},
        {port, "", CaseKind::Zero, "0", true},
        {port, "", CaseKind::OutOfRange, "29", true},
        {timeZone, "5", CaseKind::MinusOne, "-1", false},
        {timeZone, "5", CaseKind::Zero, "0", false},
    };
    for (const NewCase& c : cases) {
        const EditTarget target = TargetOfField(c.field);
        const std::vector<EditCase> derived = EditCases(target, QString::fromLatin1(c.current));
        const std::string what = std::string(c.field.label) + ", " + CaseName(c.kind);
        const auto found =
            std::find_if(derived.begin(), derived.end(), [&](const EditCase& e) { return e.Kind == c.kind; });
        ASSERT_NE(found, derived.end()) << what << ": no such case";
        const std::string text = found->Text.toStdString();
        if (c.text != nullptr) {
            EXPECT_EQ(text, c.text) << what;
        }
        const auto digits = static_cast<std::size_t>(derived.front().Text.size());
        if (c.kind == CaseKind::DigitShort && c.field.syntax != VkSyntax::inetaddress) {
            EXPECT_EQ(text.size(), digits - 1) << what;
        } else if (c.kind == CaseKind::DigitLong && c.field.syntax != VkSyntax::inetaddress) {
            EXPECT_EQ(text.size(), digits + 1) << what;
        } else if (c.kind == CaseKind::DigitShort || c.kind == CaseKind::DigitLong) {
            EXPECT_EQ(text.size(), c.kind == CaseKind::DigitShort ? 31u : 33u) << what;
        }
        if (c.kind == CaseKind::ControlTyped || c.kind == CaseKind::ControlPasted) {
            for (char control : {'\t', '\r', '\n'}) {
                EXPECT_NE(text.find(control), std::string::npos) << what;
            }
            // Nothing of it is cut off by the edit's length limit as it arrives.
            EXPECT_LE(found->Text.size(), target.Rule->MaxLength) << what;
        }
        EXPECT_EQ(!ExpectedFor(target, text).Value.has_value(), c.refused) << what << " \"" << text << "\"";
    }
}

// Every edit has Enter after a valid value of its own, and the port index's valid values are ports.
TEST(WriteAuditValues, EnterFollowsAnotherValidValueAndPortsStayWithinTheSwitch) {
    const Field fields[] = {
        {VkSyntax::displaystr, "VLAN Name", "%s{l32}"},
        {VkSyntax::integer, "Port Number", nullptr, true, 28},
        {VkSyntax::macaddress, "MAC Address", "%s"},
    };
    for (const Field& field : fields) {
        const EditTarget target = TargetOfField(field);
        const std::vector<EditCase> derived = EditCases(target, QString());
        ASSERT_GE(derived.size(), 2u) << field.label;
        const auto enter = std::find_if(derived.begin(), derived.end(),
                                        [](const EditCase& e) { return e.Kind == CaseKind::EnterKey; });
        ASSERT_NE(enter, derived.end()) << field.label;
        EXPECT_NE(enter->Text, derived.front().Text) << field.label;
        EXPECT_TRUE(ExpectedFor(target, enter->Text.toStdString()).Value.has_value()) << field.label;
    }
    const EditTarget port = TargetOfField(fields[1]);
    for (const QString& text : ValidTexts(port, QString(), 40)) {
        EXPECT_GE(text.toInt(), 1);
        EXPECT_LE(text.toInt(), 28);
    }
}

// Every text field and text index of Latin-1 types each character it does not show as itself, typed and
// pasted, within its length; the oracle refuses each in a text and names it, and takes the same octets
// where they are a hexadecimal value's. A field in Shift_JIS or of numbers has none of these cases.
TEST(WriteAuditValues, CharactersAnEditDoesNotShowAreTypedAndPastedIntoEveryText) {
    const Field name{VkSyntax::displaystr, "VLAN Name", "%s{l32}"};
    const Field shortName{VkSyntax::displaystr, "Tag", "%s{l4}"};
    const Field nameIndex{VkSyntax::displaystr, "Profile Name", nullptr, true};
    for (const Field& field : {name, shortName, nameIndex}) {
        const EditTarget target = TargetOfField(field);
        const std::vector<EditCase> derived = EditCases(target, QStringLiteral("v1"));
        for (CaseKind kind : {CaseKind::UnshownTyped, CaseKind::UnshownPasted}) {
            std::vector<unsigned char> typed;
            for (const EditCase& edit : derived) {
                if (edit.Kind != kind) {
                    continue;
                }
                const std::string what = std::string(field.label) + ", " + CaseName(kind);
                const std::optional<std::string> bytes = WidgetBytes(edit.Text, false);
                ASSERT_TRUE(bytes.has_value()) << what;
                const std::optional<unsigned char> unshown = UnshownByte(*bytes);
                ASSERT_TRUE(unshown.has_value()) << what;
                typed.push_back(*unshown);
                if (target.Rule) {
                    EXPECT_LE(edit.Text.size(), target.Rule->MaxLength) << what;
                }
                const Expectation expected = ExpectedFor(target, *bytes);
                EXPECT_FALSE(expected.Value.has_value()) << what;
                EXPECT_NE(expected.Refusal.find(CharacterCode(*unshown)), std::string::npos) << what;
            }
            EXPECT_EQ(typed, UnshownCharacters()) << field.label << ", " << CaseName(kind);
        }
    }
    EXPECT_EQ(ExpectedValue(VkSyntax::octetstr, "0AAD").Value, std::string("0AAD"));
    // Read from the switch and carried along by another write: the syntax takes it.
    EXPECT_EQ(ExpectedValue(VkSyntax::displaystr, std::string{'a', '\xA0', 'b'}).Value,
              std::string("61A062"));

    EditTarget shiftJis = TargetOfField(name);
    shiftJis.ShiftJis = true;
    const Field vlan{VkSyntax::integer, "VLAN ID", "%i"};
    for (const EditTarget& target : {shiftJis, TargetOfField(vlan)}) {
        for (const EditCase& edit : EditCases(target, QStringLiteral("1"))) {
            EXPECT_NE(edit.Kind, CaseKind::UnshownTyped) << target.Label;
            EXPECT_NE(edit.Kind, CaseKind::UnshownPasted) << target.Label;
        }
    }
}

TEST(WriteAuditOracle, ARefusalOfAnUnshownCharacterNamesItsCode) {
    struct Refusal {
        unsigned char byte;
        std::vector<std::string> messages;
        bool complete;
    };
    const std::string nbsp =
        "VLAN Name: The text holds the character U+00A0 (no-break space), which looks like a "
        "space but is not one; please type a plain space!";
    const Refusal refusals[] = {
        {0xAD,
         {"VLAN Name: The text holds the character U+00AD (soft hyphen), which the field does not show"},
         true},
        {0xAD, {"Get: Ok!", "vlan name: holds u+00ad"}, true},
        {0x85, {"VLAN Name: The text holds a character the field does not show"}, false},
        {0x9B, {"U+0085"}, false},
        {0xA0, {nbsp}, true},
        {0xA0, {"VLAN Name: The text holds the character U+00A0 (no-break space)"}, false},
        {0xA0, {"please type a plain space"}, false},
    };
    for (const Refusal& r : refusals) {
        EXPECT_EQ(UnsaidOfCharacter(r.messages, r.byte).empty(), r.complete) << CharacterCode(r.byte);
    }
    EXPECT_EQ(CharacterCode(0xAD), "U+00AD (soft hyphen)");
    EXPECT_EQ(CharacterCode(0xA0), "U+00A0 (no-break space)");
    EXPECT_EQ(CharacterCode(0x85).substr(0, 6), "U+0085");
    EXPECT_EQ(UnshownByte("plain text"), std::nullopt);
    EXPECT_EQ(UnshownByte("a\x9F"), 0x9F);
    EXPECT_EQ(UnshownByte("caf\xE9"), std::nullopt); // a letter of Latin-1 shows as itself
}

// A press other than one is measured by the messages of a single press: the times and indexes in them
// differ, what is said besides is extra, each message counted.
TEST(WriteAuditOracle, MessagesOfASecondPressAreThoseOneDoesNotGive) {
    const std::vector<std::string> once{"Set: Ok! Request:VLAN 400. Receive at 18:00:52."};
    using Texts = std::vector<std::string>;
    EXPECT_EQ(ExtraMessages(once, {"Set: Ok! Request:VLAN 401. Receive at 18:00:53."}), Texts{});
    EXPECT_EQ(
        ExtraMessages(once, {"Set: Ok! Request:VLAN 401. Receive at 18:00:53.", "Please input VLAN ID."}),
        Texts{"Please input VLAN ID."});
    EXPECT_EQ(ExtraMessages(once, {"Set: Ok! Request:VLAN 401. Receive at 18:00:53.",
                                   "Set: Ok! Request:VLAN 401. Receive at 18:00:54."}),
              Texts{"Set: Ok! Request:VLAN 401. Receive at 18:00:54."});
    EXPECT_EQ(ExtraMessages(once, {"Set: (SNMP) Inconsistent Value! Receive at 18:00:53."}),
              Texts{"Set: (SNMP) Inconsistent Value! Receive at 18:00:53."});
    EXPECT_EQ(ExtraMessages(once, {}), Texts{});
}

// The presses of an edit come last, each with a valid value of its own besides the valid case's and
// Enter's, so that a new row's index names a row of its own.
TEST(WriteAuditValues, PressesFollowWithValidValuesOfTheirOwn) {
    const Field fields[] = {
        {VkSyntax::displaystr, "VLAN Name", "%s{l32}"},
        {VkSyntax::integer, "VLAN ID", "%i", true},
        {VkSyntax::ipaddress, "IP Address", nullptr, true},
        {VkSyntax::integer, "Port Number", nullptr, true, 28},
    };
    const std::vector<PressKind>& kinds = OtherPresses();
    ASSERT_EQ(kinds.front(), PressKind::Measure); // the measure of the others comes first
    for (const Field& field : fields) {
        const EditTarget target = TargetOfField(field);
        std::vector<EditCase> derived = EditCases(target, QString());
        const std::vector<EditCase> presses = TakePresses(derived);
        ASSERT_EQ(presses.size(), kinds.size()) << field.label;
        // Taken from the end: none is left among the others.
        EXPECT_TRUE(std::none_of(derived.begin(), derived.end(), [](const EditCase& e) {
            return e.Press != PressKind::Once;
        })) << field.label;
        ASSERT_GE(derived.size(), 2u) << field.label;
        std::set<QString> texts{derived[0].Text, derived[1].Text};
        for (std::size_t k = 0; k < presses.size(); ++k) {
            EXPECT_EQ(presses[k].Press, kinds[k]) << field.label;
            EXPECT_EQ(presses[k].Kind, CaseKind::Valid) << field.label;
            EXPECT_TRUE(ExpectedFor(target, presses[k].Text.toStdString()).Value.has_value()) << field.label;
            texts.insert(presses[k].Text);
        }
        EXPECT_EQ(texts.size(), 2 + kinds.size()) << field.label;
    }
    // A number comes from the low end of its range, next to the valid case's: a dialog's own narrower
    // range takes it as it takes that one.
    std::vector<EditCase> metric =
        EditCases(TargetOfField({VkSyntax::integer, "Metric (0-16)", "%s"}), QString());
    std::vector<QString> numbers;
    for (const EditCase& edit : TakePresses(metric)) {
        numbers.push_back(edit.Text);
    }
    std::vector<QString> fromTwo;
    for (std::size_t n = 2; n < 2 + kinds.size(); ++n) {
        fromTwo.push_back(QString::number(n));
    }
    EXPECT_EQ(numbers, fromTwo);
    // Where the field has fewer valid values, the last one serves again.
    const std::vector<EditCase> one = PressCases({QStringLiteral("on")});
    ASSERT_EQ(one.size(), kinds.size());
    EXPECT_EQ(one.back().Text, QStringLiteral("on"));
    EXPECT_EQ(CaseTitle(one[1]), "another valid value, two clicks queued");
    EXPECT_EQ(CaseTitle(one[6]), "another valid value, Space again during a slowed write");
}

// Every status line a press brought is judged: a read's failure that contradicts itself, and a failure
// that a later "Ok!" replaced; an honest count mismatch, an Ok before a failure, a failure left standing
// and one shown again after the Ok are no such fault.
TEST(WriteAuditOracle, StatusLinesThatContradictOrHideAFailure) {
    const std::string contradicts =
        "Get: (SNMPClass) Invalid Pdu! 127.0.0.1:1161: 3 bindings asked, 3 answered.";
    const std::string mismatch =
        "Get: (SNMPClass) Invalid Pdu! 127.0.0.1:1161: 3 bindings asked, 2 answered.";
    const std::string setFailed = "Set: (SNMP) wrongValue Receive at 10:11:12.";
    const std::string setOk = "Set: Ok! Receive at 10:11:13.";
    const std::string getOk = "Get: Ok! Receive at 10:11:14.";
    const struct {
        std::vector<std::string> lines;
        std::vector<std::string> faultsStartingWith;
    } cases[] = {
        {{contradicts, setOk},
         {"a read's failure that contradicts itself", "a failure hidden under a later Ok"}},
        {{mismatch}, {}},
        {{setFailed, getOk}, {"a failure hidden under a later Ok"}},
        {{setFailed, getOk, setFailed}, {}},
        {{setFailed, getOk, setFailed, setOk}, {"a failure hidden under a later Ok"}},
        {{setOk, setFailed}, {}},
        {{setFailed}, {}},
        {{"Please input VLAN ID.", setOk}, {}},
    };
    for (const auto& each : cases) {
        const std::vector<std::string> faults = StatusLineFaults(each.lines);
        ASSERT_EQ(faults.size(), each.faultsStartingWith.size()) << each.lines.front();
        for (std::size_t k = 0; k < faults.size(); ++k) {
            EXPECT_EQ(faults[k].rfind(each.faultsStartingWith[k], 0), 0u) << faults[k];
        }
    }
}

// After a write the status line tells what its boxes told: the failure in the library's words (the
// outcome), that the switch may have applied the change (the doubt), the write community (the hint), the
// steps the switch took, the one in doubt or not taken, what was not sent; and a write the switch refused
// never leaves "Ok!" alone in it.
TEST(WriteAuditOracle, TheStatusLineTellsWhatTheBoxesTold) {
    const std::string refused = "(SNMP) Cannot create/set variable, Inconsistent Value!";
    const std::string timedOut = "(SNMPClass) SNMP request timed out!";
    const std::string doubt = " The switch may have applied the change all the same.";
    const std::string hint =
        " The switch at 127.0.0.1:1161 answered this read, but the write before it got no "
        "answer in time: the switch may not take the write community, or may be slow to "
        "answer writes.";
    const std::string getOk = "Get: Ok! Receive at 10:11:14.";
    const struct {
        std::vector<std::string> boxes;
        std::string status;
        bool switchRefused;
        std::vector<std::string> untoldStartingWith;
    } cases[] = {
        {{refused + " (the switch at 127.0.0.1:1161)"},
         "Set: " + refused + " Receive at 10:11:12.",
         true,
         {}},
        {{refused + " (the switch at 127.0.0.1:1161)"}, getOk, true, {"the box told \"" + refused}},
        {{refused}, "", true, {"the box told \"" + refused}},
        // Refused, no box in the library's words (a dialog's own): only an Ok alone is wrong.
        {{"Set failed!"}, getOk, true, {"the switch refused the write, yet the status line"}},
        {{"Set failed!"}, "Set failed!", true, {}},
        {{timedOut + doubt}, "Set: " + timedOut + doubt, false, {}},
        {{timedOut + doubt}, "Set: " + timedOut, false, {"the box told that the switch may have applied"}},
        {{timedOut + hint}, "Get: Ok!" + hint, false, {}},
        {{timedOut + hint}, "Set: " + timedOut, false, {"the box told the hint at the write community"}},
        {{"The rest of the write was not sent to the switch at 127.0.0.1:1161: Forbidden Egress Ports."},
         getOk,
         false,
         {"the box told what was not sent"}},
        // A write of several steps names each: those the switch took, the one in doubt or not taken.
        {{timedOut + doubt + " Taken by the switch at 127.0.0.1:1161: Target Port. In doubt: Egress Port."},
         "Set: " + timedOut + doubt + " Receive at 10:11:12.",
         false,
         {"the box told which step is in doubt", "the box told which steps the switch took"}},
        {{refused + " Taken by the switch at 127.0.0.1:1161: Target Port. Not taken: Egress Port."},
         "Set: " + refused + " Taken by the switch at 127.0.0.1:1161: Target Port. Not taken: Egress Port.",
         true,
         {}},
        {{}, getOk, false, {}},
        {{"Please input VLAN ID."}, getOk, false, {}},
    };
    for (const auto& each : cases) {
        const std::vector<std::string> untold =
            UntoldInStatusLine(each.boxes, each.status, each.switchRefused);
        ASSERT_EQ(untold.size(), each.untoldStartingWith.size())
            << each.status << (untold.empty() ? "" : ": " + untold.front());
        for (std::size_t k = 0; k < untold.size(); ++k) {
            EXPECT_EQ(untold[k].rfind(each.untoldStartingWith[k], 0), 0u) << untold[k];
        }
    }
}
