#include "snmp/mibvardef.h"
#include "snmp/vkhexform.h"
#include "snmp/vkoctetform.h"
#include "tests/snmp/raisedcode.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string OctetsFromHex(const char* hex) {
    return *HexToOctets(hex);
}

} // namespace

TEST(OctetForm, ItemsCutOutOfPackedValues) {
    struct Case {
        const char* value;
        int32_t valueSyntax;
        int32_t position;
        int32_t itemSyntax;
        const char* itemText;
    } cases[] = {
        {"1F2E", VkSyntax::octetstr, 0, VkSyntax::uint16, "7982"},
        {"FFFE", VkSyntax::octetstr, 0, VkSyntax::int16, "-2"},
        {"80", VkSyntax::octetstr, 0, VkSyntax::int8, "-128"},
        {"0080", VkSyntax::octetstr, 1, VkSyntax::uint8, "128"},
        {"000001", VkSyntax::octetstr, 1, VkSyntax::bool16, "true"},
        {"0100", VkSyntax::octetstr, 1, VkSyntax::bool8, "false"},
        {"AA0A010203", VkSyntax::octetstr, 1, VkSyntax::ipaddress, "10.1.2.3"},
        {"00001122334455", VkSyntax::octetstr, 1, VkSyntax::macaddress, "001122334455"},
        {"00414243", VkSyntax::octetstr, 1, VkSyntax::displaystr, "ABC"},
        {"0102", VkSyntax::octetstr, 2, VkSyntax::octetstr, "(NULL)"},
        {"-5", VkSyntax::integer, 0, VkSyntax::uint8, "251"},
        {"4294967295", VkSyntax::counter, 3, VkSyntax::uint8, "255"},
    };
    for (const Case& c : cases) {
        const std::string octets = ValueTextToOctets(c.value, c.valueSyntax);
        EXPECT_EQ(OctetsToValueText(ExtractOctets(octets, c.position, c.itemSyntax), c.itemSyntax),
                  c.itemText)
            << c.value << " at " << c.position;
    }
}

TEST(OctetForm, TextsToOctetsBySyntax) {
    struct Case {
        int32_t syntax;
        const char* text;
        const char* hex;
    } cases[] = {
        {VkSyntax::boolean, "true", "01000000"},
        {VkSyntax::boolean, "false", "00000000"},
        {VkSyntax::integer, "-2", "FEFFFFFF"},
        {VkSyntax::integer, "", "00000000"},
        {VkSyntax::integer, "(NULL)", ""},
        {VkSyntax::integer, "(NOTDONE)", ""},
        {VkSyntax::octetstr, "0aff00", "0AFF00"},
        {VkSyntax::null, "7", ""},
        {VkSyntax::objectid, "1.3.6", "010000000300000006000000"},
        {VkSyntax::ipaddress, "10.1.2.3", "0A010203"},
        {VkSyntax::counter, "4294967295", "FFFFFFFF"},
        {VkSyntax::timeticks, "1 day 0:00:00.00", "00D68300"},
        {VkSyntax::counter64, "18446744073709551615", "FFFFFFFFFFFFFFFF"},
        {VkSyntax::counter64, "4294967296", "0000000001000000"},
        {VkSyntax::double_, "1.5", "000000000000F83F"},
        {VkSyntax::datetime, "2012-3-8,10:20:30.5,+8:0", "07DC03080A141E052B0800"},
        {VkSyntax::bcdatetime, "1899/12/31 12:00:00", "000000000000F83F"},
        {VkSyntax::displaystr, "AB", "4142"},
        {VkSyntax::inetaddress, "10.1.2.3", "0A010203"},
        {VkSyntax::inetaddress, "FE800000000000000000000000000001", "FE800000000000000000000000000001"},
        {VkSyntax::bool8, "true", "01"},
        {VkSyntax::bool16, "true", "0001"},
        {VkSyntax::int8, "-128", "80"},
        {VkSyntax::uint8, "255", "FF"},
        {VkSyntax::int16, "-2", "FFFE"},
        {VkSyntax::uint16, "7982", "1F2E"},
        {VkSyntax::uint16, "", "0000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OctetsToHex(ValueTextToOctets(c.text, c.syntax)), c.hex)
            << "syntax " << c.syntax << " " << c.text;
    }
}

TEST(OctetForm, OctetsToTextsAndBack) {
    struct Case {
        int32_t syntax;
        const char* hex;
        const char* text;
    } cases[] = {
        {VkSyntax::boolean, "01000000", "true"},
        {VkSyntax::integer, "FEFFFFFF", "-2"},
        {VkSyntax::bitstr, "00FF", "00FF"},
        {VkSyntax::octetstr, "00FF7F80", "00FF7F80"},
        {VkSyntax::objectid, "010000000300000006000000", "1.3.6"},
        {VkSyntax::ipaddress, "0A010203", "10.1.2.3"},
        {VkSyntax::guage, "FFFFFFFF", "4294967295"},
        {VkSyntax::timeticks, "00D68300", "1 day 0:00:00.00"},
        {VkSyntax::opaque, "01", "01"},
        {VkSyntax::nsapaddr, "01020304", "1.2.3.4"},
        {VkSyntax::counter64, "FFFFFFFFFFFFFFFF", "18446744073709551615"},
        {VkSyntax::uinteger, "01000000", "1"},
        {VkSyntax::double_, "000000000000F83F", "1.5"},
        {VkSyntax::macaddress, "001122334455", "001122334455"},
        {VkSyntax::datetime, "07DC03080A141E052D0500", "2012-3-8,10:20:30.5,-5:0"},
        {VkSyntax::bcdatetime, "000000000000F83F", "1899/12/31 12:00:00"},
        {VkSyntax::displaystr, "4142", "AB"},
        {VkSyntax::ipv6address, "FE800000000000000000000000000001", "FE800000000000000000000000000001"},
        {VkSyntax::bitlist, "E1", "E1"},
        {VkSyntax::inetaddress, "0A010203", "10.1.2.3"},
        {VkSyntax::inetaddress, "FE800000000000000000000000000001", "FE800000000000000000000000000001"},
        {VkSyntax::bool8, "01", "true"},
        {VkSyntax::int8, "7F", "127"},
        {VkSyntax::uint8, "80", "128"},
        {VkSyntax::bool16, "0000", "false"},
        {VkSyntax::int16, "8000", "-32768"},
        {VkSyntax::uint16, "FFFF", "65535"},
    };
    for (const Case& c : cases) {
        const std::string text = OctetsToValueText(OctetsFromHex(c.hex), c.syntax);
        EXPECT_EQ(text, c.text) << "syntax " << c.syntax;
        EXPECT_EQ(OctetsToHex(ValueTextToOctets(text, c.syntax)), c.hex) << "syntax " << c.syntax;
    }
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    for (int32_t syntax : {VkSyntax::bitstr, VkSyntax::octetstr, VkSyntax::opaque, VkSyntax::bitlist,
                           VkSyntax::displaystr, VkSyntax::inetaddress}) {
        EXPECT_EQ(ValueTextToOctets(OctetsToValueText(all, syntax), syntax), all) << "syntax " << syntax;
    }
}

TEST(OctetForm, ShortOrBadOctetsAndTextsAreErrors) {
    EXPECT_EQ(OctetsToValueText("", VkSyntax::integer), "(NULL)");
    EXPECT_EQ(OctetsToValueText("", VkSyntax::displaystr), "");
    EXPECT_EQ(ExtractOctets("", 5, VkSyntax::uint16), "");

    EXPECT_EQ(RaisedCode([] { ExtractOctets(OctetsFromHex("010203"), 3, VkSyntax::uint16); }), -519);
    EXPECT_EQ(RaisedCode([] { ExtractOctets(OctetsFromHex("010203"), 2, VkSyntax::uint16); }), -519);
    EXPECT_EQ(RaisedCode([] { ExtractOctets(OctetsFromHex("010203"), 4, VkSyntax::octetstr); }), -519);
    EXPECT_EQ(RaisedCode([] { ExtractOctets(OctetsFromHex("010203"), -1, VkSyntax::uint8); }), -519);
    EXPECT_EQ(RaisedCode([] { ExtractOctets(OctetsFromHex("010203"), 0, VkSyntax::inetaddress); }), -519);

    struct Short {
        int32_t syntax;
        const char* hex;
    } shorts[] = {
        {VkSyntax::integer, "0102"},     {VkSyntax::boolean, "01"},      {VkSyntax::macaddress, "0011223344"},
        {VkSyntax::ipv6address, "FE80"}, {VkSyntax::objectid, "010000"}, {VkSyntax::objectid, "0100000002"},
        {VkSyntax::counter64, "01"},     {VkSyntax::datetime, "07DC03"}, {VkSyntax::bcdatetime, "00"},
        {VkSyntax::inetaddress, "0A01"}, {VkSyntax::bool16, "01"},       {VkSyntax::double_, "0000"},
    };
    for (const Short& s : shorts) {
        EXPECT_EQ(RaisedCode([&] { OctetsToValueText(OctetsFromHex(s.hex), s.syntax); }), -518) << s.syntax;
    }

    struct Bad {
        int32_t syntax;
        const char* text;
    } bads[] = {
        {VkSyntax::integer, "12x"},     {VkSyntax::uint8, "256"},        {VkSyntax::int8, "-129"},
        {VkSyntax::int16, "32768"},     {VkSyntax::bool8, "yes"},        {VkSyntax::octetstr, "0G"},
        {VkSyntax::ipaddress, "1.2.3"}, {VkSyntax::objectid, "x"},       {VkSyntax::timeticks, "5"},
        {VkSyntax::datetime, "soon"},   {VkSyntax::inetaddress, "10.1"},
    };
    for (const Bad& b : bads) {
        EXPECT_EQ(RaisedCode([&] { ValueTextToOctets(b.text, b.syntax); }), -518)
            << b.syntax << " " << b.text;
    }

    EXPECT_EQ(RaisedCode([] { ValueTextToOctets("1", 99); }), -511);
    EXPECT_EQ(RaisedCode([] { ExtractOctets("1", 0, 99); }), -511);
    EXPECT_EQ(RaisedCode([] { OctetsToValueText("1", 99); }), -511);
    EXPECT_EQ(ValueTextToOctets("(NULL)", 99), "");
}
