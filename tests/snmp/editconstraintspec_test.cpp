#include "snmp/messagetables.h"
#include "snmp/vkeditconstraintspec.h"
#include "snmp/vkeditvalidators.h"
#include "tests/snmp/raisedcode.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace {

std::string Line(int n) {
    return CommonMessages.Line(n);
}

} // namespace

TEST(EditConstraintSpec, ReadsEveryTypeAndOption) {
    const double huge = std::numeric_limits<double>::max();
    struct Case {
        const char* spec;
        char type;
        char delimiter;
        double min, max;
        int32_t maxLength;
        uint16_t classMask;
        uint8_t addressKind;
        uint8_t useCheck;
        char exitChar;
        int32_t width;
    } cases[] = {
        {"%i", 'i', 0, -2147483648.0, 2147483647.0, 0, 0, 0, 0, 0, 0},
        {"%u", 'u', 0, 0, 4294967295.0, 0, 0, 0, 0, 0, 0},
        {"%f", 'f', 0, -huge, huge, 0, 0, 0, 0, 0, 0},
        {"%h{l8f}", 'h', 0, -huge, huge, 8, 2, 0, 0, 0, 0},
        {"%i{n1x4094l4}", 'i', 0, 1, 4094, 4, 0, 0, 0, 0, 0},
        {"%i{n0x65535l5a}", 'i', 0, 0, 65535, 5, 1, 0, 0, 0, 0},
        {"%i{n1x10l2a}", 'i', 0, 1, 10, 2, 1, 0, 0, 0, 0},
        {"%s{l16n}", 's', 0, -huge, huge, 16, 4, 0, 0, 0, 0},
        {"%s{l16afn}", 's', 0, -huge, huge, 16, 7, 0, 0, 0, 0},
        {"%f{n-1.5x2.25}", 'f', 0, -1.5, 2.25, 0, 0, 0, 0, 0, 0},
        {"%n.{n1x4094l3f}", 'n', '.', 1, 4094, 3, 2, 0, 0, 0, 0},
        {"%n,", 'n', ',', -huge, huge, 0, 0, 0, 0, 0, 0},
        {"%s{I}", 's', 0, -huge, huge, 0, 0, 1, 0, 0, 0},
        {"%s{Im}", 's', 0, -huge, huge, 0, 0, 2, 0, 0, 0},
        {"%s{I6}", 's', 0, -huge, huge, 0, 0, 3, 0, 0, 0},
        {"%s{I6m}", 's', 0, -huge, huge, 0, 0, 4, 0, 0, 0},
        {"%h{M}", 'h', 0, -huge, huge, 0, 0, 5, 0, 0, 0},
        {"%h{Mm}", 'h', 0, -huge, huge, 0, 0, 6, 0, 0, 0},
        {"%h{Mu}", 'h', 0, -huge, huge, 0, 0, 7, 0, 0, 0},
        {"%s{IZ}", 's', 0, -huge, huge, 0, 0, 1, 1, 0, 0},
        {"%i{Z}", 'i', 0, -2147483648.0, 2147483647.0, 0, 0, 0, 1, 0, 0},
        {"%i{n0x255l3e.}", 'i', 0, 0, 255, 3, 0, 0, 0, '.', 0},
        {"%s{w120l4}", 's', 0, -huge, huge, 4, 0, 0, 0, 0, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        const VkEditConstraintSpec s = ParseEditConstraintSpec(c.spec);
        EXPECT_EQ(s.TypeLetter, c.type);
        EXPECT_EQ(s.Delimiter, c.delimiter);
        EXPECT_EQ(s.MinValue, c.min);
        EXPECT_EQ(s.MaxValue, c.max);
        EXPECT_EQ(s.MaxLength, c.maxLength);
        EXPECT_EQ(s.ClassMask, c.classMask);
        EXPECT_EQ(s.AddressKind, c.addressKind);
        EXPECT_EQ(s.UseCheck, c.useCheck);
        EXPECT_EQ(s.ExitChar, c.exitChar);
        EXPECT_EQ(s.Width, c.width);
    }
}

TEST(EditConstraintSpec, RefusesBadRuleTexts) {
    for (const char* bad : {"",      "%",     "s{l4}",  "%x",    "%i{x5",    "%i{q}",           "%n",
                            "%i{e}", "%i{l}", "%i{la}", "%i{n}", "%i{x-}",   "%i{n1.2.3}",      "%i{w}",
                            "%i{",   "%i}",   "%i{}x",  "%i x",  "%i{l4n1}", "%s{l99999999999}"}) {
        try {
            ParseEditConstraintSpec(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const AppException& e) {
            EXPECT_EQ(e.HelpContext, -2) << bad;
            EXPECT_EQ(e.Message, Line(2)) << bad;
        }
    }
    EXPECT_EQ(RaisedCode([] { ParseEditConstraintSpec("%i{}"); }), 0);
}

TEST(EditConstraintSpec, SplitsFormatsBeforeEachPercent) {
    EXPECT_EQ(SplitEditConstraintFormat("%i{n0x255}%i{n0x255}%s"),
              (std::vector<std::string>{"%i{n0x255}", "%i{n0x255}", "%s"}));
    EXPECT_EQ(SplitEditConstraintFormat("%i"), (std::vector<std::string>{"%i"}));
    EXPECT_EQ(SplitEditConstraintFormat("%i,%s"), (std::vector<std::string>{"%i,", "%s"}));
}

TEST(EditConstraintSpec, FiltersTypedCharactersByType) {
    struct Case {
        const char* spec;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"%i", "12a", "12"}, {"%i", "-12", "-12"},     {"%i", "1-2", "12"},
        {"%i", "--5", "-5"}, {"%u", "-12", "12"},      {"%f", "-1.5.2", "-1.52"},
        {"%f", ".5", ".5"},  {"%h", "0aFgZ9", "0aF9"}, {"%n.", "1..2", "1.2"},
        {"%n.", ".1", "1"},  {"%n,", "1,2,x", "1,2,"}, {"%s", "any 1-.", "any 1-."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FilterTypedText(ParseEditConstraintSpec(c.spec), c.typed), c.kept)
            << c.spec << " " << c.typed;
    }
}

TEST(EditConstraintSpec, ExitChecksByTypeWithTheirMessages) {
    auto fill = [](int line, std::initializer_list<std::pair<const char*, const char*>> values) {
        std::string text = Line(line);
        for (const auto& [placeholder, value] : values) {
            std::size_t at = 0;
            while ((at = text.find(placeholder, at)) != std::string::npos) {
                text.replace(at, std::string(placeholder).size(), value);
                at += std::string(value).size();
            }
        }
        return text;
    };
    struct Case {
        const char* spec;
        const char* text;
        std::optional<std::string> message;
    } cases[] = {
        {"%i{n1x4094l4}", "4094", std::nullopt},
        {"%i{n1x4094l4}", "0", fill(8, {{"[MIN]", "1"}, {"[MAX]", "4094"}})},
        {"%i{n1x4094l4}", "-", fill(8, {{"[MIN]", "1"}, {"[MAX]", "4094"}})},
        {"%i", "-", std::nullopt},
        {"%i", "2147483648", fill(8, {{"[MIN]", "-2147483648"}, {"[MAX]", "2147483647"}})},
        {"%u", "x", fill(8, {{"[MIN]", "0"}, {"[MAX]", "4294967295"}})},
        {"%f{n-1.5x2.25}", "2.5", fill(8, {{"[MIN]", "-1.5"}, {"[MAX]", "2.25"}})},
        {"%f{n-1.5x2.25}", "-1.5", std::nullopt},
        {"%s{l16}", "0123456789abcdef", std::nullopt},
        {"%s{l4}", "12345", fill(4, {{"[MAXLEN]", "4"}})},
        {"%s{l4f}", "123", fill(5, {{"[LEN]", "4"}})},
        {"%s", "any length at all", std::nullopt},
        {"%h{l8f}", "1234567", fill(7, {{"[LEN]", "8"}})},
        {"%h{l4}", "12345", fill(6, {{"[MAXLEN]", "4"}})},
        {"%n.{n1x4094l3f}", "1.2", fill(10, {{"[DELIMITER]", "."}, {"[COUNT]", "3"}})},
        {"%n.{n1x4094l3}", "1.2.3.4", fill(9, {{"[DELIMITER]", "."}, {"[MAXCOUNT]", "3"}})},
        {"%n.{n1x4094}", "1.2.5000", fill(11, {{"[DELIMITER]", "."}, {"[MIN]", "1"}, {"[MAX]", "4094"}})},
        {"%n.{n1x4094}", "1.2.4094", std::nullopt},
        {"%n,", "0,4294967295", std::nullopt},
        {"%n,{n-5x99999999999}", "0,4294967295", std::nullopt},
        {"%s{I}", "10.0.0.1", std::nullopt},
        {"%s{I}", "192.168.0.256", std::string(kInvalidIpMessage)},
        {"%s{I}", "1.2.3", std::string(kInvalidIpMessage)},
        {"%s{I}", "1.2.3.x", std::string(kInvalidIpMessage)},
        {"%s{I}", "-1.2.3.4", std::string(kInvalidIpMessage)},
        {"%s{Im}", "224.0.0.1", std::nullopt},
        {"%s{Im}", "10.0.0.1", Line(20)},
        {"%s{I6}", "FE800000000000000000000000000001", std::nullopt},
        {"%s{I6}", "FE80::1", Line(21)},
        {"%s{I6m}", "ff020000000000000000000000000001", std::nullopt},
        {"%s{I6m}", "FE800000000000000000000000000001", Line(22)},
        {"%h{M}", "001122334455", std::nullopt},
        {"%h{M}", "0011223344", Line(23)},
        {"%s{Mm}", "01-00-5E-00-00-01", std::nullopt},
        {"%s{Mm}", "00-00-5E-00-00-01", Line(24)},
        {"%s{Mu}", "00-11-22-33-44-55", std::nullopt},
        {"%s{Mu}", "01-11-22-33-44-55", Line(25)},
        {"%s{l4I}", "10.0.0.1", std::nullopt}, // the address check replaces the length rule
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExitCheckMessage(ParseEditConstraintSpec(c.spec), c.text), c.message)
            << c.spec << " " << c.text;
    }
}

TEST(EditValidators, TestAddressAndNumberTexts) {
    struct Case {
        bool (*check)(std::string_view);
        const char* text;
        bool passes;
    } cases[] = {
        {IsIpAddressText, "10.0.0.1", true},
        {IsIpAddressText, "255.255.255.255", true},
        {IsIpAddressText, "010.000.000.001", true},
        {IsIpAddressText, "192.168.0.256", false},
        {IsIpAddressText, "1.2.3", false},
        {IsIpAddressText, "1.2.3.4.5", false},
        {IsIpAddressText, "1.2.3.x", false},
        {IsIpAddressText, "-1.2.3.4", false},
        {IsIpAddressText, "1..3.4", false},
        {IsIpAddressText, "0001.2.3.4", true},
        {IsIpAddressText, "1.2.3.0000000256", false},
        {IsIpAddressText, "", false},
        {IsMulticastIpText, "224.0.0.1", true},
        {IsMulticastIpText, "239.255.255.255", true},
        {IsMulticastIpText, "240.0.0.1", false},
        {IsMulticastIpText, "223.0.0.1", false},
        {IsIpv6Text, "fe800000000000000000000000000001", true},
        {IsIpv6Text, "FE80000000000000000000000000001", false},
        {IsIpv6Text, "FE80000000000000000000000000000G", false},
        {IsMulticastIpv6Text, "FF020000000000000000000000000001", true},
        {IsMulticastIpv6Text, "FE020000000000000000000000000001", false},
        {IsMacText, "001122AABBCC", true},
        {IsMacText, "00-11-22-aa-bb-cc", true},
        {IsMacText, "00.11.22.AA.BB.CC", true},
        {IsMacText, "AAX-11-22-33-44-55", false}, // a part must be exactly two digits
        {IsMacText, "AA-11-22-33-44-5G", false},
        {IsMacText, "AA-11-22-33-44", false},
        {IsMacText, "AA-11-22-33-44-55-66", false},
        {IsMacText, "AA-11-22.33-44-55", false},
        {IsMacText, "001122AABBC", false},
        {IsMacText, "001122AABBCCD", false},
        {IsMulticastMacText, "01005E000001", true},
        {IsMulticastMacText, "FFFFFFFFFFFF", false},
        {IsMulticastMacText, "010000000000", false},
        {IsMulticastMacText, "02005E000001", false},
        {IsUnicastMacText, "001122334455", true},
        {IsUnicastMacText, "000000000000", false},
        {IsUnicastMacText, "011122334455", false},
        {IsUnicastMacText, "0A-11-22-33-44-55", true},
        {IsSubnetMaskText, "255.255.255.0", true},
        {IsSubnetMaskText, "0.0.0.0", true},
        {IsSubnetMaskText, "255.255.255.255", true},
        {IsSubnetMaskText, "255.254.0.0", true},
        {IsSubnetMaskText, "255.0.255.0", false},
        {IsSubnetMaskText, "255.255.253.0", false},
        {IsSubnetMaskText, "0.255.255.255", false},
        {IsSubnetMaskText, "255.128.128.0", false},
        {IsHex16Text, "8100", true},
        {IsHex16Text, "a", true},
        {IsHex16Text, "81000", false},
        {IsHex16Text, "81G0", false},
        {IsIntervalText, "0", true},
        {IsIntervalText, "60", true},
        {IsIntervalText, "1000000", true},
        {IsIntervalText, "59", false},
        {IsIntervalText, "1000001", false},
        {IsIntervalText, "00000000060", false},
        {IsIntervalText, "x", false},
        {IsBandwidthText, "0", true},
        {IsBandwidthText, "64", true},
        {IsBandwidthText, "1024000", true},
        {IsBandwidthText, "63", false},
        {IsBandwidthText, "-5", false},
        {IsBandwidthText, "1024001", false},
        {IsBandwidthText, "99999999999999999999999", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.check(c.text), c.passes) << c.text;
    }
}
