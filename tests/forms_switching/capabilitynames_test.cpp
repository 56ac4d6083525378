#include "forms/switching/portcapabilities8021dform.h"

#include <gtest/gtest.h>

namespace {

TEST(PortCapabilityNames, TheThreeTopBitsByName) {
    struct Case {
        std::string octets;
        std::string names;
    } cases[] = {
        {"\xE0", "Dot1qTagging,ConfigurableAcceptableFrameTypes,IngressFiltering"},
        {"\x60", "ConfigurableAcceptableFrameTypes,IngressFiltering"},
        {"\xA0", "Dot1qTagging,IngressFiltering"},
        {"\xC0", "Dot1qTagging,ConfigurableAcceptableFrameTypes"},
        {"\x20", "IngressFiltering"},
        {"\x80", "Dot1qTagging"},
        {"\x40", "ConfigurableAcceptableFrameTypes"},
        // No named bit, or a bit without a name: nothing.
        {std::string(1, '\0'), ""},
        {"\x10", ""},
        {"\xE1", ""},
        {"", ""},
        // An agent that sends the map in two octets: the first octet decides.
        {std::string("\xA0\0", 2), "Dot1qTagging,IngressFiltering"},
        {"\x40\xFF", "ConfigurableAcceptableFrameTypes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatCapabilities(c.octets), c.names) << c.octets.size();
    }
}

} // namespace
