// The LED colour map and the seven maps of the front panels.

#include "mib/centraldictionary.h"
#include "mib/mibdictionary.h"
#include "snmp/vksnmpledcolormaplist.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int32_t Black = 0x000000;
constexpr int32_t Lime = 0x00FF00;   // RGB(0,255,0)
constexpr int32_t Blue = 0xFF0000;   // RGB(0,0,255)
constexpr int32_t Red = 0x0000FF;    // RGB(255,0,0)
constexpr int32_t Orange = 0x4080FF; // RGB(255,128,64)
constexpr int32_t Yellow = 0x07E8FA; // RGB(250,232,7)
constexpr int32_t LightGreen = 0x7CF759;
constexpr int32_t Amber = 0x04A6FD;
constexpr int32_t Green = 0x05B135;

} // namespace

TEST(VkSNMPLedColorMapList, LooksUpTheFirstEntryOfAValue) {
    const LedColorPair pairs[] = {{1, 0x111111}, {2, 0x222222}, {1, 0x333333}, {0x107, 0x444444}, {0, -1}};
    const LedColorPair more[] = {{9, 0x999999}, {0, -1}, {8, 0x888888}, {0, -1}};
    EXPECT_EQ(CountLedColorPairs(pairs), 4);
    EXPECT_EQ(CountLedColorPairs(nullptr), 0);

    VkSNMPLedColorMapList map(pairs, 0x07, 0x80, 0x010101, -1);
    EXPECT_EQ(map.Count(), 4);
    EXPECT_EQ(map.IndexOfValue(1), 0);
    EXPECT_EQ(map.ColorOf(1), 0x111111);
    EXPECT_EQ(map.IndexOfValue(3), -1);
    EXPECT_EQ(map.ColorOf(3), 0) << "a value without an entry is black";
    EXPECT_EQ(map.ColorOf(7), 0x444444) << "only the pair's low byte is its value";
    EXPECT_EQ(map.NoDataColor, -1);

    map.Append(more); // stops at the first end entry, after the existing entries
    EXPECT_EQ(map.Count(), 5);
    EXPECT_EQ(map.IndexOfValue(9), 4);
    EXPECT_EQ(map.IndexOfValue(8), -1);
    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(map.ColorOf(1), 0);

    VkSNMPLedColorMapList empty(nullptr, 0x07, 0, 0, 0);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(VkSNMPLedColorMapList, FrontPanelMapsHoldTheirColours) {
    const struct {
        const VkSNMPLedColorMapList& map;
        const char* name;
        uint8_t blinkMask;
        std::vector<int32_t> colours; // of the values 0 to 5
    } cases[] = {
        {SystemLedColorMap, "SystemLedColorMap", 0x80, {Black, Black, Lime, Lime, Blue, Red}},
        {PortLedColorMap, "PortLedColorMap", 0x80, {Black, Orange, Lime, Lime, Lime, Red}},
        {PortStripColorMap, "PortStripColorMap", 0, {Black, Yellow, LightGreen, LightGreen, Lime, Red}},
        {PortPanelColorMap, "PortPanelColorMap", 0, {Black, Amber, Green, Green, Lime, Red}},
        {ComboPortLedColorMap, "ComboPortLedColorMap", 0x80, {Black, Orange, Orange, Lime, Lime, Red}},
        {ComboPortStripColorMap, "ComboPortStripColorMap", 0, {Black, Yellow, Yellow, LightGreen, Lime, Red}},
        {ComboPortPanelColorMap, "ComboPortPanelColorMap", 0, {Black, Amber, Amber, Green, Lime, Red}},
    };
    ASSERT_EQ(MibLedColorMaps().size(), 7u);
    for (std::size_t m = 0; m < std::size(cases); ++m) {
        const auto& c = cases[m];
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(MibLedColorMaps()[m].name, c.name);
        EXPECT_EQ(MibLedColorMaps()[m].map, &c.map);
        EXPECT_EQ(c.map.ValueMask, 0x07);
        EXPECT_EQ(c.map.BlinkMask, c.blinkMask);
        EXPECT_EQ(c.map.OffColor, Black);
        EXPECT_EQ(c.map.NoDataColor, Black);
        ASSERT_EQ(c.map.Count(), 6);
        for (int v = 0; v < 6; ++v) {
            EXPECT_EQ(c.map.Item(v).value, v);
            EXPECT_EQ(c.map.ColorOf(static_cast<uint8_t>(v)), c.colours[static_cast<std::size_t>(v)]) << v;
        }
    }
}

TEST(VkSNMPLedColorMapList, StatusOctetsPickColourAndBlinking) {
    const struct {
        const VkSNMPLedColorMapList& map;
        uint8_t status;
        int32_t colour;
        bool blinks;
    } cases[] = {
        {PortLedColorMap, 0x83, Lime, true},
        {PortLedColorMap, 0x03, Lime, false},
        {PortLedColorMap, 0x06, Black, false}, // masked values 6 and 7 have no entry
        {PortLedColorMap, 0x87, Black, true},
        {PortLedColorMap, 0x7D, Red, false},          // bits outside both masks are ignored
        {PortStripColorMap, 0x83, LightGreen, false}, // a map without blink mask never blinks
        {PortStripColorMap, 0xFF, Black, false},
        {SystemLedColorMap, 0x01, Black, false},
        {ComboPortLedColorMap, 0x82, Orange, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        EXPECT_EQ(c.map.ColorOfStatus(c.status), c.colour);
        EXPECT_EQ(c.map.BlinksOnStatus(c.status), c.blinks);
    }
}

TEST(VkSNMPLedColorMapList, RgbColorPutsRedInTheLowByte) {
    EXPECT_EQ(RgbColor(255, 0, 0), 0x0000FF);
    EXPECT_EQ(RgbColor(0, 255, 0), 0x00FF00);
    EXPECT_EQ(RgbColor(0, 0, 255), 0xFF0000);
    EXPECT_EQ(RgbColor(255, 255, 255), 0xFFFFFF);
}
