#include "snmp/netsnmp/snmpvalue.h"

#include <gtest/gtest.h>

using snmpa::Oid;
using snmpa::SmiType;
using snmpa::Vb;

TEST(Oid, ParsesAndPrintsDottedText) {
    struct Case {
        const char* text;
        const char* printed; // null: not an OID
    } cases[] = {
        {"1.3.6.1.2.1.1.2.0", "1.3.6.1.2.1.1.2.0"},
        {".1.3.6", "1.3.6"},
        {"0", "0"},
        {"1.4294967295", "1.4294967295"},
        {"1.4294967296", nullptr},
        {"", nullptr},
        {".", nullptr},
        {"1..3", nullptr},
        {"1.3.", nullptr},
        {"1.a.3", nullptr},
        {" 1.3", nullptr},
    };
    for (const Case& c : cases) {
        auto oid = Oid::Parse(c.text);
        if (c.printed == nullptr) {
            EXPECT_FALSE(oid.has_value()) << c.text;
        } else {
            ASSERT_TRUE(oid.has_value()) << c.text;
            EXPECT_EQ(oid->ToString(), c.printed);
        }
    }
    std::string longest = "1";
    for (int i = 1; i < 128; ++i) {
        longest += ".1";
    }
    EXPECT_TRUE(Oid::Parse(longest).has_value());
    EXPECT_FALSE(Oid::Parse(longest + ".1").has_value());
}

TEST(Oid, OrdersSubIdentifierBySubIdentifier) {
    auto a = *Oid::Parse("1.3.6.1.2.1.2");
    auto b = *Oid::Parse("1.3.6.1.2.1.10");
    EXPECT_LT(a, b); // not a text comparison
    EXPECT_TRUE(b.StartsWith(*Oid::Parse("1.3.6.1.2.1")));
    EXPECT_FALSE(b.StartsWith(*Oid::Parse("1.3.6.1.2.1.1")));
    EXPECT_TRUE(b.StartsWith(b));
}

TEST(Vb, AccessorsGiveZeroForOtherTypes) {
    Vb vb(*Oid::Parse("1.3.6.1"));
    vb.SetCounter64(UINT64_MAX);
    EXPECT_EQ(vb.Counter64(), UINT64_MAX);
    EXPECT_EQ(vb.Integer(), 0);
    vb.SetInteger(-5);
    EXPECT_EQ(vb.Integer(), -5);
    EXPECT_EQ(vb.Counter64(), 0u);
    vb.SetOctets(std::string("\x00\xFF", 2));
    EXPECT_EQ(vb.Octets().size(), 2u);
    vb.SetException(SmiType::EndOfMibView);
    EXPECT_TRUE(vb.IsException());
    EXPECT_TRUE(vb.Octets().empty());
}
