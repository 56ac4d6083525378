// The table-driven bit names, with the tables of the port capability and LLDP dialogs.

#include "framework/bitnames.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr BitName kPortCapabilities[] = {
    {0x80, "Dot1qTagging"}, {0x40, "ConfigurableAcceptableFrameTypes"}, {0x20, "IngressFiltering"}};
constexpr BitNamesFormat kPortCapabilityFormat{.unnamedBitGivesNone = true};

constexpr BitName kRemoteCapabilities[] = {{0x80, "other"},
                                           {0x40, "repeater"},
                                           {0x20, "bridge"},
                                           {0x10, "wlanAccessPoint"},
                                           {0x08, "router"},
                                           {0x04, "telephone"},
                                           {0x02, "docsisCableDevice"},
                                           {0x01, "stationOnly"}};
constexpr BitName kLocalCapabilities[] = {{0x80, "Other"},
                                          {0x40, "Repeater"},
                                          {0x20, "Bridge"},
                                          {0x10, "WLANAccessPoint"},
                                          {0x08, "Router"},
                                          {0x04, "Telphone"},
                                          {0x02, "docsisCableDevice"},
                                          {0x01, "StationOnly"}};
constexpr BitName kLinkAggregation[] = {{0x80, "aggCapable"}, {0x40, "aggEnabled"}};
constexpr BitNamesFormat kLldpFormat{.lead = " "};

} // namespace

TEST(BitNames, PortCapabilitiesNameTheTopThreeBits) {
    const struct {
        std::string octets;
        const char* names;
    } cases[] = {
        {"\xE0", "Dot1qTagging,ConfigurableAcceptableFrameTypes,IngressFiltering"},
        {"\x60", "ConfigurableAcceptableFrameTypes,IngressFiltering"},
        {"\xA0", "Dot1qTagging,IngressFiltering"},
        {"\x40", "ConfigurableAcceptableFrameTypes"},
        {std::string(1, '\0'), ""},
        {"\x10", ""}, // a bit without a name: no names at all
        {"\x90", ""}, // also beside a named one
        {"", ""},     // no octet
        {std::string("\xE0\x00", 2), "Dot1qTagging,ConfigurableAcceptableFrameTypes,IngressFiltering"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.octets));
        EXPECT_EQ(OctetBitNames(c.octets, kPortCapabilities, kPortCapabilityFormat), c.names);
    }
}

TEST(BitNames, LldpMapsStartWithABlankAndIgnoreUnnamedBits) {
    const struct {
        std::string octets;
        std::span<const BitName> table;
        const char* names;
    } cases[] = {
        {"\x28", kRemoteCapabilities, " bridge,router"},
        {std::string(1, '\0'), kRemoteCapabilities, " "},
        {"\xFF", kRemoteCapabilities,
         " other,repeater,bridge,wlanAccessPoint,router,telephone,docsisCableDevice,stationOnly"},
        {"\xC0", kLocalCapabilities, " Other,Repeater"},
        {"\x04", kLocalCapabilities, " Telphone"},
        {"\xC0", kLinkAggregation, " aggCapable,aggEnabled"},
        {"\x7F", kLinkAggregation, " aggEnabled"},
        // A map sent in two octets is read from its first octet, as BITS are numbered.
        {std::string("\x28\x00", 2), kRemoteCapabilities, " bridge,router"},
        {std::string("\x00\x28", 2), kRemoteCapabilities, " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.octets));
        EXPECT_EQ(OctetBitNames(c.octets, c.table, kLldpFormat), c.names);
    }
}

TEST(BitNames, ValuesOfAnyWidthFollowTheTableOrder) {
    constexpr BitName kWide[] = {{0x0001, "low"}, {0x8000, "high"}, {0x0100, "middle"}};
    EXPECT_EQ(BitNames(0x8101, kWide, {.separator = ", "}), "low, high, middle");
    EXPECT_EQ(BitNames(0, kWide), "");
}

TEST(BitNames, NamedBitsFindTheNamesAnywhereInTheText) {
    constexpr BitName kTlvs[] = {{0x80, "Port Description"},
                                 {0x40, "System Name"},
                                 {0x20, "System Description"},
                                 {0x10, "System Capabilities"}};
    const struct {
        const char* text;
        uint32_t bits;
    } cases[] = {
        {" Port Description,System Name,System Description,System Capabilities", 0xF0},
        {" System Capabilities", 0x10},
        {"System Name then Port Description among other words", 0xC0},
        {" ", 0},
        {"", 0},
        {"system name", 0}, // letter case counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NamedBits(c.text, kTlvs), c.bits);
    }
    // Names and bits go both ways for every value of the table's bits.
    for (uint32_t bits = 0; bits <= 0xF0; bits += 0x10) {
        EXPECT_EQ(NamedBits(BitNames(bits, kTlvs, kLldpFormat), kTlvs), bits);
    }
}
