#include "snmp/mibvardef.h"
#include "snmp/vkeditconstraintspec.h"
#include "snmp/vksnmpvarlist.h"
#include "tests/writeaudit/writecases.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(WidgetBytes(QStringLiteral("A\u00E9"), false), std::string("A\xE9"));
    EXPECT_FALSE(WidgetBytes(QStringLiteral("\u65E5\u672C"), false).has_value());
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
