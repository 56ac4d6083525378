#include "snmp/netsnmp/udpaddress.h"

#include <gtest/gtest.h>

TEST(ResolveIpv4, TakesDottedQuadsAndHostNames) {
    struct Case {
        const char* text;
        const char* address; // null: not valid
    } cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"10.90.90.90", "10.90.90.90"},
        {"0.0.0.0", "0.0.0.0"},
        {"255.255.255.255", "255.255.255.255"},
        {"192.168.10.200", "192.168.10.200"},
        {"localhost", "127.0.0.1"},
        {"", nullptr},
        {"10.1.1", nullptr},
        {"256.1.1.1", nullptr},
        {"0x7f.0.0.1", nullptr},
        {"::1", nullptr},
        {"127.0.0.1/161", nullptr},
        {"127.0.0.1 ", nullptr},
        {"no host", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto resolved = snmpa::ResolveIpv4(c.text);
        if (c.address == nullptr) {
            EXPECT_FALSE(resolved.has_value());
        } else {
            ASSERT_TRUE(resolved.has_value());
            EXPECT_EQ((snmpa::UdpEndpoint{*resolved, 161}).AddressText(), c.address);
        }
    }
}
