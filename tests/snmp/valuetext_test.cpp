#include "snmp/messagetables.h"
#include "snmp/vkdatetimeserial.h"
#include "snmp/vkhexform.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmpvarlist.h"
#include "snmp/vktimeticks.h"
#include "snmp/vktypedvalue.h"
#include "snmp/vkvaluetext.h"
#include "tests/snmp/raisedcode.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using snmpa::Oid;
using snmpa::SmiType;
using snmpa::Vb;

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) {
        bytes.push_back(static_cast<char>(v));
    }
    return bytes;
}

Vb Octets(std::string bytes) {
    Vb vb;
    vb.SetOctets(std::move(bytes));
    return vb;
}

Vb Integer(int32_t value) {
    Vb vb;
    vb.SetInteger(value);
    return vb;
}

Vb Unsigned(SmiType type, uint32_t value) {
    Vb vb;
    vb.SetUnsigned32(type, value);
    return vb;
}

Vb Null() {
    return Vb();
}

Vb Written(std::string_view text, int32_t syntax) {
    Vb vb;
    ValueTextToBinding(text, syntax, vb);
    return vb;
}

const std::string kAllBytes = [] {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes.push_back(static_cast<char>(b));
    }
    return bytes;
}();

} // namespace

TEST(ValueText, ReadsEverySyntax) {
    Vb address;
    const uint8_t quad[4] = {10, 1, 2, 3};
    address.SetIpAddress(quad);
    Vb oid;
    oid.SetObjectId(*Oid::Parse("1.3.6.1.4.1.77413"));
    Vb counter64;
    counter64.SetCounter64(UINT64_MAX);
    struct Case {
        int32_t syntax;
        Vb vb;
        const char* text;
    } cases[] = {
        {VkSyntax::boolean, Integer(2), "true"},
        {VkSyntax::boolean, Integer(0), "false"},
        {VkSyntax::integer, Integer(-42), "-42"},
        {VkSyntax::integer, Unsigned(SmiType::Gauge32, 3000000000u), "3000000000"},
        {VkSyntax::bitstr, Octets(Bytes({0x80, 0x01})), "8001"},
        {VkSyntax::octetstr, Octets(Bytes({0x0A, 0xFF, 0x00})), "0AFF00"},
        {VkSyntax::null, Integer(5), "(NULL)"},
        {VkSyntax::objectid, oid, "1.3.6.1.4.1.77413"},
        {VkSyntax::ipaddress, address, "10.1.2.3"},
        {VkSyntax::ipaddress, Octets(Bytes({1, 2, 3, 4, 5})), ""},
        {VkSyntax::counter, Unsigned(SmiType::Counter32, 4294967295u), "4294967295"},
        {VkSyntax::guage, Unsigned(SmiType::Gauge32, 7), "7"},
        {VkSyntax::timeticks, Unsigned(SmiType::TimeTicks, 0), "0:00:00.00"},
        {VkSyntax::timeticks, Unsigned(SmiType::TimeTicks, 8640000), "1 day 0:00:00.00"},
        {VkSyntax::timeticks, Unsigned(SmiType::TimeTicks, 17280001), "2 days, 0:00:00.01"},
        {VkSyntax::timeticks, Unsigned(SmiType::TimeTicks, 4294967295u), "497 days, 2:27:52.95"},
        {VkSyntax::opaque, Octets(Bytes({0xDE, 0xAD})), "DEAD"},
        {VkSyntax::nsapaddr, address, "10.1.2.3"},
        {VkSyntax::counter64, counter64, "18446744073709551615"},
        {VkSyntax::uinteger, Unsigned(SmiType::Gauge32, 1), "1"},
        {VkSyntax::double_, Octets(Bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x3F})), "1.5"},
        {VkSyntax::double_, Octets(Bytes({0, 0, 0, 0, 0, 0, 0xF8})), "5.4683415146673e-304"},
        {VkSyntax::macaddress, Octets(Bytes({0, 0x11, 0x22, 0xAA, 0xBB, 0xCC})), "001122AABBCC"},
        {VkSyntax::datetime, Octets(Bytes({0x07, 0xDC, 3, 8, 10, 20, 30, 5, '+', 8, 0})),
         "2012-3-8,10:20:30.5,+8:0"},
        {VkSyntax::datetime, Octets(Bytes({0x07, 0xDC, 3})), "2012-3-0,0:0:0.0"},
        {VkSyntax::bcdatetime, Octets(Bytes({0, 0, 0, 0, 0xB0, 0x2F, 0xE4, 0x40})), "2013/03/08 12:00:00"},
        {VkSyntax::displaystr, Octets("abc"), "abc"},
        {VkSyntax::ipv6address, Octets(std::string(16, '\x01')), "01010101010101010101010101010101"},
        {VkSyntax::bitlist, Octets(Bytes({0xE1})), "E1"},
        {VkSyntax::inetaddress, Octets(Bytes({0x0A, 1, 2, 3})), "10.1.2.3"},
        {VkSyntax::inetaddress, Octets(std::string(16, '\xFE')), "FEFEFEFEFEFEFEFEFEFEFEFEFEFEFEFE"},
        {VkSyntax::inetaddress, Octets(Bytes({1, 2, 3, 4, 5})), ""},
        {VkSyntax::inetaddress, address, "10.1.2.3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BindingToValueText(c.vb, c.syntax), std::string(c.text)) << "syntax " << c.syntax;
    }
    EXPECT_EQ(BindingToValueText(Octets(std::string("a\0b", 3)), VkSyntax::displaystr),
              std::string("a\0b", 3));
}

TEST(ValueText, EmptyBindingsReadAsNullOrEmpty) {
    Vb endOfView;
    endOfView.SetException(SmiType::EndOfMibView);
    for (const Vb& vb : {Null(), endOfView}) {
        EXPECT_EQ(BindingToValueText(vb, VkSyntax::integer), "(NULL)");
        EXPECT_EQ(BindingToValueText(vb, VkSyntax::timeticks), "(NULL)");
        EXPECT_EQ(BindingToValueText(vb, VkSyntax::ipaddress), "(NULL)");
        EXPECT_EQ(BindingToValueText(vb, VkSyntax::displaystr), "");
        EXPECT_EQ(BindingToValueText(vb, VkSyntax::octetstr), "");
        EXPECT_EQ(BindingToValueText(vb, VkSyntax::inetaddress), "");
    }
    EXPECT_EQ(BindingToValueText(Octets(""), VkSyntax::datetime), "(NULL)");
    // A value of another type than the syntax expects: the hex forms read empty, numbers "(NULL)".
    EXPECT_EQ(BindingToValueText(Integer(5), VkSyntax::octetstr), "");
    EXPECT_EQ(BindingToValueText(Octets("x"), VkSyntax::integer), "(NULL)");
    EXPECT_EQ(BindingToValueText(Octets("x"), VkSyntax::objectid), "(NULL)");
}

TEST(ValueText, WritesEverySyntax) {
    struct Case {
        int32_t syntax;
        const char* text;
        std::function<void(const Vb&)> check;
    } cases[] = {
        {VkSyntax::boolean, "true", [](const Vb& vb) { EXPECT_EQ(vb.Integer(), 1); }},
        {VkSyntax::boolean, "false", [](const Vb& vb) { EXPECT_EQ(vb.Type(), SmiType::Integer); }},
        {VkSyntax::integer, " -2147483648 ", [](const Vb& vb) { EXPECT_EQ(vb.Integer(), INT32_MIN); }},
        {VkSyntax::octetstr, "0aff00",
         [](const Vb& vb) {
             EXPECT_EQ(vb.Octets(), Bytes({0x0A, 0xFF, 0}));
         }},
        {VkSyntax::octetstr, "0A FF 00",
         [](const Vb& vb) {
             EXPECT_EQ(vb.Octets(), Bytes({0x0A, 0xFF, 0}));
         }},
        {VkSyntax::octetstr, "ABC",
         [](const Vb& vb) {
             EXPECT_EQ(vb.Octets(), Bytes({0x0A, 0xBC}));
         }},
        {VkSyntax::octetstr, "", [](const Vb& vb) { EXPECT_EQ(vb.Type(), SmiType::OctetString); }},
        {VkSyntax::opaque, "01", [](const Vb& vb) { EXPECT_EQ(vb.Type(), SmiType::Opaque); }},
        {VkSyntax::null, "anything", [](const Vb& vb) { EXPECT_EQ(vb.Type(), SmiType::Null); }},
        {VkSyntax::objectid, "1.3.6.1", [](const Vb& vb) { EXPECT_EQ(vb.ObjectId().ToString(), "1.3.6.1"); }},
        {VkSyntax::ipaddress, "192.168.0.1",
         [](const Vb& vb) {
             EXPECT_EQ(vb.Type(), SmiType::IpAddress);
             EXPECT_EQ(vb.Octets(), Bytes({192, 168, 0, 1}));
         }},
        {VkSyntax::counter, "4294967295",
         [](const Vb& vb) {
             EXPECT_EQ(vb.Type(), SmiType::Counter32);
             EXPECT_EQ(vb.Unsigned32(), 4294967295u);
         }},
        {VkSyntax::guage, "5", [](const Vb& vb) { EXPECT_EQ(vb.Type(), SmiType::Gauge32); }},
        {VkSyntax::uinteger, "5", [](const Vb& vb) { EXPECT_EQ(vb.Type(), SmiType::Gauge32); }},
        {VkSyntax::timeticks, "3 days, 1:02:03.04",
         [](const Vb& vb) { EXPECT_EQ(vb.Unsigned32(), 3u * 8640000 + 360000 + 2 * 6000 + 304); }},
        {VkSyntax::timeticks, "0:00:01.5", [](const Vb& vb) { EXPECT_EQ(vb.Unsigned32(), 105u); }},
        {VkSyntax::counter64, "18446744073709551615",
         [](const Vb& vb) { EXPECT_EQ(vb.Counter64(), UINT64_MAX); }},
        {VkSyntax::double_, "1.5",
         [](const Vb& vb) {
             EXPECT_EQ(vb.Octets(), Bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
         }},
        {VkSyntax::datetime, "2012-3-8,10:20:30.5,-5:30",
         [](const Vb& vb) {
             EXPECT_EQ(vb.Octets(), Bytes({0x07, 0xDC, 3, 8, 10, 20, 30, 5, '-', 5, 30}));
         }},
        {VkSyntax::bcdatetime, "2013/03/08 12:00:00",
         [](const Vb& vb) {
             EXPECT_EQ(vb.Octets(), Bytes({0, 0, 0, 0, 0xB0, 0x2F, 0xE4, 0x40}));
         }},
        {VkSyntax::displaystr, "x y", [](const Vb& vb) { EXPECT_EQ(vb.Octets(), "x y"); }},
        {VkSyntax::inetaddress, "10.1.2.3",
         [](const Vb& vb) {
             EXPECT_EQ(vb.Octets(), Bytes({10, 1, 2, 3}));
         }},
        {VkSyntax::inetaddress, "0.0.0.0",
         [](const Vb& vb) {
             EXPECT_EQ(vb.Octets(), Bytes({0, 0, 0, 0}));
         }},
        {VkSyntax::inetaddress, "0.0.0.5",
         [](const Vb& vb) {
             EXPECT_EQ(vb.Octets(), Bytes({0, 0, 0, 5}));
         }},
        {VkSyntax::inetaddress, "FE800000000000000000000000000001",
         [](const Vb& vb) { EXPECT_EQ(vb.Octets().size(), 16u); }},
        {VkSyntax::inetaddress, "", [](const Vb& vb) { EXPECT_TRUE(vb.Octets().empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "syntax " << c.syntax << " text " << c.text);
        c.check(Written(c.text, c.syntax));
    }
}

TEST(ValueText, AMissingObjectReadsAsSuchAndIsNeverWritten) {
    // A switch without the object (or the instance) says so; its text is no value of any syntax, not
    // even a display string, and no empty value either.
    const struct {
        SmiType type;
        const char* text;
    } cases[] = {{SmiType::NoSuchObject, "(noSuchObject)"}, {SmiType::NoSuchInstance, "(noSuchInstance)"}};
    for (const auto& c : cases) {
        Vb vb;
        vb.SetException(c.type);
        for (int32_t syntax : {VkSyntax::integer, VkSyntax::displaystr, VkSyntax::octetstr,
                               VkSyntax::ipaddress, VkSyntax::bitlist, VkSyntax::inetaddress}) {
            SCOPED_TRACE(std::string(c.text) + " syntax " + std::to_string(syntax));
            EXPECT_EQ(BindingToValueText(vb, syntax), c.text);
            Vb written = Integer(7);
            EXPECT_EQ(RaisedCode([&] { ValueTextToBinding(c.text, syntax, written); }), -518);
            EXPECT_EQ(written, Integer(7)) << "the binding is left as it was";
        }
    }
}

TEST(ValueText, NullTextSendsNullForEverySyntax) {
    for (int32_t syntax : {1, 2, 3, 4, 6, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 81}) {
        EXPECT_EQ(Written("(NULL)", syntax).Type(), SmiType::Null) << syntax;
    }
}

TEST(ValueText, RefusesTextsThatCannotBeConverted) {
    struct Case {
        int32_t syntax;
        const char* text;
    } cases[] = {
        {VkSyntax::boolean, "ture"},
        {VkSyntax::integer, "abc"},
        {VkSyntax::integer, "12abc"},
        {VkSyntax::integer, ""},
        {VkSyntax::integer, "(NOTDONE)"},
        {VkSyntax::displaystr, "(NOTDONE)"},
        {VkSyntax::integer, "2147483648"},
        {VkSyntax::counter, "-1"},
        {VkSyntax::counter, "4294967296"},
        {VkSyntax::octetstr, "0G"},
        {VkSyntax::macaddress, "00-11-22-33-44-55"},
        {VkSyntax::objectid, "1.3.x"},
        {VkSyntax::ipaddress, "10.0.0"},
        {VkSyntax::ipaddress, "10.0.0.256"},
        {VkSyntax::ipaddress, "1.2.3.4.5"},
        {VkSyntax::timeticks, "100"},
        {VkSyntax::timeticks, "1:02:03"},
        {VkSyntax::timeticks, "0:00:01.123"},
        {VkSyntax::timeticks, "497 days, 2:27:52.96"},
        {VkSyntax::counter64, "18446744073709551616"},
        {VkSyntax::counter64, "1.5e3"},
        {VkSyntax::double_, "1.5x"},
        {VkSyntax::datetime, "2012-3-8"},
        {VkSyntax::datetime, "2012-13-300,0:0:0.0"},
        {VkSyntax::bcdatetime, "2013/02/30 00:00:00"},
        {VkSyntax::inetaddress, "10.1.2"},
        {VkSyntax::inetaddress, "10.1.2.3.4"},
        {VkSyntax::inetaddress, "FE80000000000000000000000000000X"},
        // A lone "%" among the 32 digits, and a zone digit left without partner, are refused.
        {VkSyntax::inetaddress, "FE80%000000000000000000000000001%0001"},
        {VkSyntax::octetstr, "FE800000000000000000000000000001%001"},
    };
    for (const Case& c : cases) {
        Vb vb;
        vb.SetInteger(99);
        EXPECT_EQ(RaisedCode([&] { ValueTextToBinding(c.text, c.syntax, vb); }), -518)
            << "syntax " << c.syntax << " text " << c.text;
        EXPECT_EQ(vb.Integer(), 99) << "the binding stays as it was";
    }
    Vb vb;
    EXPECT_EQ(RaisedCode([&] { ValueTextToBinding("1", 99, vb); }), -511);
    EXPECT_EQ(RaisedCode([&] { ValueTextToBinding("1", VkSyntax::bool8, vb); }), -511);
    EXPECT_EQ(RaisedCode([&] { BindingToValueText(Integer(1), 99); }), -511);
}

TEST(ValueText, TextBindingTextGivesBackTheText) {
    struct Case {
        int32_t syntax;
        const char* text;
    } cases[] = {
        {VkSyntax::boolean, "true"},
        {VkSyntax::integer, "-2147483648"},
        {VkSyntax::bitstr, "80FF"},
        {VkSyntax::octetstr, "00FF7F80"},
        {VkSyntax::objectid, "1.3.6.1.4.1.77413.10.114.1.1"},
        {VkSyntax::ipaddress, "255.0.10.1"},
        {VkSyntax::counter, "4294967295"},
        {VkSyntax::guage, "0"},
        {VkSyntax::timeticks, "3 days, 1:02:03.04"},
        {VkSyntax::timeticks, "1 day 23:59:59.99"},
        {VkSyntax::opaque, "0102"},
        {VkSyntax::nsapaddr, "1.2.3.4"},
        {VkSyntax::counter64, "18446744073709551615"},
        {VkSyntax::uinteger, "12"},
        {VkSyntax::double_, "-0.125"},
        {VkSyntax::macaddress, "00112233AABB"},
        {VkSyntax::datetime, "1992-5-26,13:30:15.0"},
        {VkSyntax::datetime, "2012-3-8,10:20:30.5,-5:30"},
        {VkSyntax::bcdatetime, "2012/03/08 23:59:58"},
        {VkSyntax::displaystr, "any text"},
        {VkSyntax::ipv6address, "FE800000000000000000000000000001"},
        {VkSyntax::bitlist, "E100"},
        {VkSyntax::inetaddress, "10.1.2.3"},
        {VkSyntax::inetaddress, "FE800000000000000000000000000001"},
        {VkSyntax::inetaddress, "FE8000000000000000000000000000010000000A"},
        {VkSyntax::null, "(NULL)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BindingToValueText(Written(c.text, c.syntax), c.syntax), c.text) << "syntax " << c.syntax;
    }
}

TEST(ValueText, OctetStringsRoundTripByteForByte) {
    for (int32_t syntax :
         {VkSyntax::bitstr, VkSyntax::octetstr, VkSyntax::opaque, VkSyntax::bitlist, VkSyntax::displaystr}) {
        for (std::size_t length : {0u, 1u, 17u, 18u, 256u}) {
            std::string octets;
            for (std::size_t k = 0; k < length; ++k) {
                octets.push_back(kAllBytes[(k * 37 + 255) % 256]);
            }
            const Vb read = Octets(octets);
            EXPECT_EQ(Written(BindingToValueText(read, syntax), syntax).Octets(), octets)
                << "syntax " << syntax << " length " << length;
        }
        EXPECT_EQ(Written(BindingToValueText(Octets(kAllBytes), syntax), syntax).Octets(), kAllBytes);
    }
}

TEST(ValueText, CaptionsOfOptionListsStandForValues) {
    static const OptionPair kPairs[] = {{1, "enabled"}, {2, "disabled"}, {}};
    static const VkOptionList options(kPairs, 1, 0);
    const MibVarDef defs[] = {
        {"1.3.6.1.4.1.77413.1", "State", VkSyntax::integer, VkAccess::readwrite, &options}, {}};
    VkSNMPVarList list(defs, SVT_SV, 0);
    StoreVbValue(list, 0, Integer(2));
    EXPECT_EQ(list.Item(0).value, "disabled");
    Vb out;
    LoadVbValue(list, 0, out);
    EXPECT_EQ(out.Integer(), 2);
    StoreVbValue(list, 0, Integer(7));
    EXPECT_EQ(list.Item(0).value, "7");
    StoreVbValue(list, 0, Null());
    EXPECT_EQ(list.Item(0).value, "(NULL)");
    LoadVbValue(list, 0, out);
    EXPECT_EQ(out.Type(), SmiType::Null);
    list.Item(0).value = "Enabled";
    LoadVbValue(list, 0, out);
    EXPECT_EQ(out.Integer(), 1);
    list.Item(0).value = "on";
    EXPECT_EQ(RaisedCode([&] { LoadVbValue(list, 0, out); }), -518);
}

TEST(HexForm, ReadsTheFormsItDefines) {
    struct Case {
        const char* text;
        const char* octetsHex; // null: refused
    } cases[] = {
        {"", ""},
        {"ABC", "0ABC"},
        {"a b c", "0ABC"},
        {"00ff", "00FF"},
        {"0G", nullptr},
        {"%", nullptr},
        // 32 digits, a separator and a zone of two or four digits.
        {"FE800000000000000000000000000001%01", "FE80000000000000000000000000000101"},
        {"FE800000000000000000000000000001%0001", "FE8000000000000000000000000000010001"},
        {"FE800000000000000000000000000001%001", nullptr},
        {"FE800000000000000000000000000001%0G01", nullptr},
        {"FE80%000000000000000000000000001%0001", nullptr},
        // All digits: plain pairs, whatever the length.
        {"FE8000000000000000000000000000010203", "FE8000000000000000000000000000010203"},
        {"E8000000000000000000000000000010203", "0E8000000000000000000000000000010203"},
    };
    for (const Case& c : cases) {
        auto octets = HexToOctets(c.text);
        if (c.octetsHex == nullptr) {
            EXPECT_FALSE(octets.has_value()) << c.text;
        } else {
            ASSERT_TRUE(octets.has_value()) << c.text;
            EXPECT_EQ(OctetsToHex(*octets), c.octetsHex) << c.text;
        }
    }
}

TEST(TimeTicksText, ReadsPrintedFormsLenientlyAndSentFormsStrictly) {
    struct Case {
        const char* text;
        uint32_t lenient;
        bool strict;
    } cases[] = {
        {"3 days, 1:02:03.04", 3u * 8640000 + 360000 + 12000 + 304, true},
        {"1 day 1:02:03.04", 8640000u + 360000 + 12000 + 304, true},
        {"1:02:03.04", 360000u + 12000 + 304, true},
        {"0:00:01.5", 105, true},
        {"1:02:03", 360000u + 12000, false}, // the seconds need "."
        {"100", 0, false},
        {"", 0, false},
        {"2 days 0:00:00.00", 17280000, true},
        {" 0:00:00.01 ", 1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeTicksFromText(c.text), c.lenient) << c.text;
        EXPECT_EQ(ParseTimeTicksText(c.text).has_value(), c.strict) << c.text;
        if (c.strict) {
            EXPECT_EQ(*ParseTimeTicksText(c.text), c.lenient) << c.text;
        }
    }
    for (uint32_t ticks : {0u, 1u, 8639999u, 8640000u, 17280001u, 4294967295u}) {
        EXPECT_EQ(TimeTicksFromText(TimeTicksToText(ticks)), ticks);
        EXPECT_EQ(ParseTimeTicksText(TimeTicksToText(ticks)), ticks);
    }
}

TEST(DateTimeSerial, ConvertsBothWays) {
    struct Case {
        double serial;
        const char* text;
    } cases[] = {
        {0.0, "1899/12/30 00:00:00"},     {1.5, "1899/12/31 12:00:00"},
        {-1.25, "1899/12/29 06:00:00"},   {45000.0, "2023/03/15 00:00:00"},
        {41341.5, "2013/03/08 12:00:00"}, {-693593.0, "0001/01/01 00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeSerialToText(c.serial), c.text) << c.serial;
        auto serial = DateTimeTextToSerial(c.text);
        ASSERT_TRUE(serial.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*serial, c.serial) << c.text;
    }
    EXPECT_FALSE(DateTimeSerialToText(3e6).has_value());
    EXPECT_FALSE(DateTimeSerialToText(NAN).has_value());
    EXPECT_DOUBLE_EQ(*DateTimeTextToSerial("12:00"), 0.5);
    EXPECT_DOUBLE_EQ(*DateTimeTextToSerial("1899/12/31"), 1.0);
    for (const char* bad : {"2023/02/29", "2023/13/01", "2023/01/01 24:00", "yesterday", "2023/01/01x"}) {
        EXPECT_FALSE(DateTimeTextToSerial(bad).has_value()) << bad;
    }
}

namespace {

VkSNMPVar Typed(const char* label, int32_t syntax, const VkOptionList* options = nullptr) {
    VkSNMPVar var;
    var.label = label;
    var.syntax = syntax;
    var.access = VkAccess::readwrite;
    var.options = options;
    return var;
}

const OptionPair kStatePairs[] = {{1, "enabled"}, {2, "disabled"}, {}};
const VkOptionList kStates(kStatePairs, 1, 0);

} // namespace

// What a text typed for a variable must be before it is written: an emptied number is no 0, a number
// stays within the range its label states (and a VLAN ID within 1-4094), a DateAndTime names a moment,
// and the syntax takes the text. Every message follows the field's name.
TEST(TypedValue, EmptiedNumbersRangesVlanIdsAndDatesAreRefused) {
    const std::string empty = " Empty value is not allowed!";
    const std::string bad = " Bad value of the associated SNMP variable's (partial) data!";
    const std::string date = " Please enter a date and time such as 2026-12-14,10:30:00.0!";
    const std::string ipv4 =
        " Please enter an IPv4 address: four numbers from 0 to 255 joined by dots, such as 10.90.90.90!";
    const std::string ports = " Please enter port numbers such as 1,3-5!";
    const auto between = [](const char* low, const char* high) {
        return std::string(" Please enter a number between ") + low + " and " + high + "!";
    };
    const struct {
        VkSNMPVar var;
        const char* text;
        std::optional<std::string> breach;
    } cases[] = {
        {Typed("Port VLAN ID", VkSyntax::guage), "", empty},
        {Typed("Weight", VkSyntax::integer), "  ", empty},
        {Typed("Weight", VkSyntax::integer), "0", std::nullopt},
        {Typed("Weight", VkSyntax::integer), "x1", between("-2147483648", "2147483647")},
        {Typed("Name", VkSyntax::displaystr), "", std::nullopt},
        {Typed("Weight", VkSyntax::integer), "(NULL)", std::nullopt},
        {Typed("Time Zone (-779-839)", VkSyntax::integer), "5000", between("-779", "839")},
        {Typed("Time Zone (-779-839)", VkSyntax::integer), "-780", between("-779", "839")},
        {Typed("Time Zone (-779-839)", VkSyntax::integer), "-779", std::nullopt},
        {Typed("Time Zone (-779-839)", VkSyntax::integer), "839", std::nullopt},
        {Typed("Poll Interval (30-99999 sec)", VkSyntax::integer), "29", between("30", "99999")},
        {Typed("Poll Interval (30-99999 sec)", VkSyntax::integer), "99999", std::nullopt},
        {Typed("Aging Time (10-1260)", VkSyntax::integer), "1261", between("10", "1260")},
        {Typed("Response Timeout (0-255)", VkSyntax::integer), "0", std::nullopt},
        // Labels of masks and lists name what they cover, not a range of their value.
        {Typed("Offset Mask (16-31)", VkSyntax::octetstr), "FFFFFFFF", std::nullopt},
        {Typed("VLAN ID", VkSyntax::integer), "0", between("1", "4094")},
        {Typed("VLAN ID", VkSyntax::integer), "5000", between("1", "4094")},
        {Typed("VLAN ID", VkSyntax::integer), "4094", std::nullopt},
        {Typed("VLAN  ID", VkSyntax::integer), "4095", between("1", "4094")},
        {Typed("SP-VLAN ID", VkSyntax::integer), "0", between("1", "4094")},
        {Typed("VLAN-based ID", VkSyntax::integer), "1", std::nullopt},
        {Typed("VLAN ID or None", VkSyntax::integer), "0", std::nullopt},
        {Typed("Current Time", VkSyntax::datetime), "2026-13-45,25:61:99.0", date},
        {Typed("Current Time", VkSyntax::datetime), "2026-12-31,23:59:60.9", std::nullopt},
        {Typed("Current Time", VkSyntax::datetime), "2026-2-1,0:0:0.10", date},
        {Typed("Current Time", VkSyntax::datetime), "2026-1-1,0:0:0.0,+8:0", std::nullopt},
        {Typed("Current Time", VkSyntax::datetime), "2026-1-1,0:0:0.0,+8:0:0", date},
        {Typed("IP Address", VkSyntax::ipaddress), "10.1.2", ipv4},
        {Typed("IP Address", VkSyntax::ipaddress), "10.1.2.3", std::nullopt},
        {Typed("Ports", VkSyntax::bitlist), "1,3-5", std::nullopt},
        {Typed("Ports", VkSyntax::bitlist), "1,x", ports},
        {Typed("State", VkSyntax::integer, &kStates), "disabled", std::nullopt},
        {Typed("State", VkSyntax::integer, &kStates), "on", bad},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypedValueBreach(c.var, c.text), c.breach) << c.var.label << " \"" << c.text << "\"";
    }
}

// An address is written whole or not at all: a text that gives fewer or more octets than its syntax's
// width is refused, as is an empty one, and the message says what form the field takes. Texts whose
// syntax has no fixed width are written as typed.
TEST(TypedValue, AddressesOfAnotherWidthThanTheirSyntaxAreRefused) {
    const std::string mac = " Please enter a MAC address of 12 hexadecimal digits, such as 00AABBCCDDEE!";
    const std::string ipv6 =
        " Please enter an IPv6 address of 32 hexadecimal digits, such as 20010DB8000000000000000000000001!";
    const std::string inet = " Please enter an IPv4 address such as 10.90.90.90, or an IPv6 address of 32 "
                             "hexadecimal digits such as 20010DB8000000000000000000000001!";
    const std::string ipv4 =
        " Please enter an IPv4 address: four numbers from 0 to 255 joined by dots, such as 10.90.90.90!";
    const std::string oid =
        " Please enter an object identifier of numbers joined by dots, such as 1.3.6.1.4.1!";
    const std::string hex = " Please enter hexadecimal digits, two for each octet!";
    const std::string full6 = "20010DB8000000000000000000000001";
    const struct {
        int32_t syntax;
        std::string text;
        std::optional<std::string> breach;
    } cases[] = {
        {VkSyntax::macaddress, "00AABBCCDDEE", std::nullopt},
        {VkSyntax::macaddress, "ABC", mac},
        {VkSyntax::macaddress, "12345", mac},
        {VkSyntax::macaddress, "00112233445566", mac},
        {VkSyntax::macaddress, "", mac},
        {VkSyntax::macaddress, "00AABBCCDDEG", mac},
        // A digit short is never padded into another address, nor a digit long cut into one.
        {VkSyntax::macaddress, "00AABBCCDDE", mac},
        {VkSyntax::macaddress, "00AABBCCDDEEF", mac},
        {VkSyntax::macaddress, "00 AA BB CC DD EE", std::nullopt},
        {VkSyntax::macaddress, "00 AA BB CC DD E", mac},
        {VkSyntax::ipv6address, full6.substr(1), ipv6},
        {VkSyntax::ipv6address, full6 + "0", ipv6},
        {VkSyntax::ipv6address, full6.substr(1) + "%0001", ipv6},
        {VkSyntax::inetaddress, full6.substr(1), inet},
        {VkSyntax::inetaddress, full6.substr(1) + " ", inet},
        {VkSyntax::inetaddress, full6 + "0", inet},
        {VkSyntax::ipv6address, full6, std::nullopt},
        {VkSyntax::ipv6address, "ABC", ipv6},
        {VkSyntax::ipv6address, full6 + "00", ipv6},
        {VkSyntax::ipv6address, "", ipv6},
        {VkSyntax::ipv6address, full6 + "%0001", std::nullopt}, // an address with its zone
        {VkSyntax::inetaddress, "10.90.90.90", std::nullopt},
        {VkSyntax::inetaddress, full6, std::nullopt},
        {VkSyntax::inetaddress, "2001:db8::1", inet},
        {VkSyntax::inetaddress, "10.1", inet},
        {VkSyntax::inetaddress, full6 + "00", inet},
        {VkSyntax::inetaddress, "", inet},
        {VkSyntax::ipaddress, "10.1", ipv4},
        {VkSyntax::ipaddress, "10.1.2.3.4", ipv4},
        {VkSyntax::ipaddress, "", ipv4},
        {VkSyntax::objectid, "1.3.6.x", oid},
        {VkSyntax::objectid, "1.3", std::nullopt},
        {VkSyntax::octetstr, "AB", std::nullopt},
        {VkSyntax::octetstr, "ABX", hex},
        {VkSyntax::bitstr, "F", std::nullopt},
        {VkSyntax::displaystr, "anything at all", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypedValueBreach(Typed("Field", c.syntax), c.text), c.breach)
            << "syntax " << c.syntax << " \"" << c.text << "\"";
    }
}

// A number typed into a number field is a whole decimal number within what the field takes, else it is
// refused with the range it takes (the label's, a VLAN ID's, the syntax's); typed as a new row's index it
// is never negative, and a port is one of the switch's ports (those of each unit on a stack). Free-width
// hex and names are no numbers.
TEST(TypedValue, NumbersAndIndexNumbersAreRefusedWithTheRangeTheyTake) {
    const auto between = [](const char* low, const char* high) {
        return std::string(" Please enter a number between ") + low + " and " + high + "!";
    };
    const NumberSpans model28 = {{1, 28}};
    const NumberSpans stack = {{1, 26}, {65, 90}};
    const std::string stackPorts = " Please enter one of the stack's ports: 1-26, 65-90!";
    const struct {
        VkSNMPVar var;
        bool index;
        const NumberSpans* ports;
        const char* text;
        std::optional<std::string> breach;
    } cases[] = {
        // Not a whole decimal number, or beyond the syntax: the range, never the library's "Bad value".
        {Typed("Index", VkSyntax::integer), false, nullptr, "0x10", between("-2147483648", "2147483647")},
        {Typed("Index", VkSyntax::integer), false, nullptr, "1e2", between("-2147483648", "2147483647")},
        {Typed("Index", VkSyntax::integer), false, nullptr, "4294967296",
         between("-2147483648", "2147483647")},
        {Typed("Index", VkSyntax::integer), false, nullptr, "-1", std::nullopt},
        {Typed("Index", VkSyntax::integer), false, nullptr, " 12 ", std::nullopt},
        {Typed("Entity Index", VkSyntax::guage), false, nullptr, "-1", between("0", "4294967295")},
        {Typed("Entity Index", VkSyntax::guage), false, nullptr, "4294967296", between("0", "4294967295")},
        {Typed("Entity Index", VkSyntax::guage), false, nullptr, "4294967295", std::nullopt},
        {Typed("Hits", VkSyntax::counter), false, nullptr, "1.5", between("0", "4294967295")},
        {Typed("Holdtime (100-255)", VkSyntax::integer), false, nullptr, "0x64", between("100", "255")},
        {Typed("State", VkSyntax::integer, &kStates), false, nullptr, "2", std::nullopt},
        // A row index: never negative; 0 stays where nothing says the table counts from 1.
        {Typed("Index", VkSyntax::integer), true, nullptr, "-1", between("0", "2147483647")},
        {Typed("Index", VkSyntax::integer), true, nullptr, "0", std::nullopt},
        {Typed("Priority Index", VkSyntax::integer), true, &model28, "0", std::nullopt},
        {Typed("VLAN ID", VkSyntax::integer), true, nullptr, "0", between("1", "4094")},
        {Typed("VLAN ID", VkSyntax::integer), true, nullptr, "4094", std::nullopt},
        // A port: the model's ports, or from 1 on where the session does not know them.
        {Typed("Port Index", VkSyntax::integer), true, &model28, "-1", between("1", "28")},
        {Typed("Port Index", VkSyntax::integer), true, &model28, "0", between("1", "28")},
        {Typed("Port Index", VkSyntax::integer), true, &model28, "99999", between("1", "28")},
        {Typed("Port Index", VkSyntax::integer), true, &model28, "29", between("1", "28")},
        {Typed("Port Index", VkSyntax::integer), true, &model28, "28", std::nullopt},
        {Typed("Port  Number", VkSyntax::integer), true, &model28, "1", std::nullopt},
        {Typed("Port", VkSyntax::integer), true, nullptr, "0", between("1", "2147483647")},
        {Typed("Port", VkSyntax::integer), true, nullptr, "99999", std::nullopt},
        {Typed("Port", VkSyntax::integer), true, &stack, "27", stackPorts},
        {Typed("Port", VkSyntax::integer), true, &stack, "65", std::nullopt},
        {Typed("Port", VkSyntax::integer), true, &stack, "90", std::nullopt},
        {Typed("Port", VkSyntax::integer), true, &stack, "91", stackPorts},
        // A port as a value, and a receive port (0 for a new static entry), take any number.
        {Typed("Port", VkSyntax::integer), false, &model28, "99", std::nullopt},
        {Typed("ReceivePort", VkSyntax::integer), true, &model28, "0", std::nullopt},
    };
    for (const auto& c : cases) {
        const NumberSpans none;
        const NumberSpans& ports = c.ports != nullptr ? *c.ports : none;
        EXPECT_EQ(c.index ? TypedIndexBreach(c.var, c.text, ports) : TypedValueBreach(c.var, c.text),
                  c.breach)
            << c.var.label << (c.index ? " (index)" : "") << " \"" << c.text << "\"";
    }
}

// A name that is a new row's index must name it: empty or blanks only is refused; other syntaxes are
// not names.
TEST(TypedValue, IndexNamesOfBlanksOnlyAreRefused) {
    for (const char* text : {"", "   ", " \t"}) {
        EXPECT_TRUE(IndexNameBreach(Typed("Name", VkSyntax::displaystr), text).has_value())
            << '"' << text << '"';
        EXPECT_TRUE(IndexNameBreach(Typed("Name", VkSyntax::octetstr), text).has_value())
            << '"' << text << '"';
    }
    EXPECT_EQ(IndexNameBreach(Typed("Name", VkSyntax::displaystr), " a "), std::nullopt);
    // Any other index left empty names no row at all.
    EXPECT_EQ(IndexNameBreach(Typed("Index", VkSyntax::integer), ""), CommonMessages.Line(3));
    EXPECT_EQ(IndexNameBreach(Typed("Subtree", VkSyntax::objectid), " "), CommonMessages.Line(3));
    EXPECT_EQ(IndexNameBreach(Typed("Subtree", VkSyntax::objectid), "1.3.6"), std::nullopt);
}

TEST(TypedValue, TheMessageNamesTheField) {
    EXPECT_EQ(FieldMessage("Time Zone (-779-839)", " Please enter a number between -779 and 839!"),
              "Time Zone (-779-839): Please enter a number between -779 and 839!");
    EXPECT_EQ(FieldMessage("  West Port: ", "Bad value"), "West Port: Bad value");
    EXPECT_EQ(StatedRange(Typed("Holdtime (100-255)", VkSyntax::integer)),
              std::make_pair(int64_t{100}, int64_t{255}));
    EXPECT_EQ(StatedRange(Typed("Holdtime", VkSyntax::integer)), std::nullopt);
    EXPECT_EQ(StatedRange(Typed("VLAN Range (65-128)", VkSyntax::octetstr)), std::nullopt);
    EXPECT_TRUE(IsVlanIdVariable(Typed("Port VLAN ID", VkSyntax::guage)));
    EXPECT_FALSE(IsVlanIdVariable(Typed("Number Of VLAN ID (Only Support One VLAN)", VkSyntax::guage)));
}

// The first character a field does not show as itself, NUL included (its code is no "none"); the bytes
// read as the widget boundary shows them: UTF-8 text as its characters, so that the octet 82 of "€" is no
// C1 control, and other bytes one character each.
TEST(TypedValue, UnseenCharactersAreFoundInTextsAndBytes) {
    const struct {
        std::string bytes;
        std::optional<char16_t> unseen;
    } cases[] = {
        {"plain", std::nullopt},
        {std::string("a\0b", 3), char16_t{0}},
        {"tab\there", char16_t{0x09}},
        {"\xe2\x82\xac and \xc3\xa9", std::nullopt},
        {"caf\xe9 \x82", char16_t{0x82}},
        {"\xc2\x85", char16_t{0x85}},
        {"no\xc2\xa0"
         "break",
         char16_t{0xA0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnseenCharacterOf(c.bytes), c.unseen) << c.bytes;
    }
    EXPECT_EQ(UnseenCharacterOf(QString::fromLatin1("a\0b", 3)), char16_t{0});
    EXPECT_EQ(
        UnseenCharacterMessage(0),
        " The text holds the control character U+0000, which the field does not show; please remove it!");
}
