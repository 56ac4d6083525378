// Decoding of the front panel's LED status octets and the blink sequence after a read.

#include "raisedcode.h"
#include "snmp/vkleddecoding.h"
#include "snmp/vksnmpledcolormaplist.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int32_t kDark = 0x000000;
constexpr int32_t NoData = 0x0A0B0C;
const LedColorPair kColours[] = {{0, 0x000000}, {1, 0x111111}, {2, 0x222222}, {3, 0x333333}, {0, -1}};

std::string OctetsOf(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) {
        s.push_back(static_cast<char>(b));
    }
    return s;
}

} // namespace

TEST(LedDecoding, DecodesSinglesAndPairsByTheOctetLayout) {
    const VkSNMPLedColorMapList blinking(kColours, 0x07, 0x80, kDark, NoData);
    const VkSNMPLedColorMapList steady(kColours, 0x07, 0x00, kDark, NoData);
    VkLedOctetLayout mode1;
    VkLedOctetLayout mode2;
    mode2.Set(2, 6);
    // Ten octets: singles 0-5, then pairs at 6, 8.
    const std::string octets = OctetsOf({0x83, 0x02, 0x06, 0x85, 0, 0, 0x80, 0x03, 0x80, 0x02});
    const std::string none;

    const struct {
        const char* what;
        const VkLedOctetLayout& layout;
        const VkSNMPLedColorMapList& map;
        const std::string& data;
        int position;
        VkLedState expected;
    } cases[] = {
        {"mode 1: 0x83 is value 3, blinking", mode1, blinking, octets, 0, {0x333333, true}},
        {"mode 1: plain value 2", mode1, blinking, octets, 1, {0x222222, false}},
        {"masked value without an entry is black", mode1, blinking, octets, 2, {0x000000, false}},
        {"mode 1 reads position 8 as a single octet", mode1, blinking, octets, 8, {0x000000, true}},
        {"a map with blink mask 0 never blinks", mode1, steady, octets, 0, {0x333333, false}},
        {"mode 2: below the single count, one octet", mode2, blinking, octets, 3, {0x000000, true}},
        {"mode 2: pair 8/9 = 0x80 0x02, value 2 blinking", mode2, blinking, octets, 8, {0x222222, true}},
        {"mode 2: pair 6/7 = 0x80 0x03", mode2, steady, octets, 6, {0x333333, false}},
        {"position 12 past ten octets: no data", mode1, blinking, octets, 12, {NoData, false}},
        {"pair whose value octet lies past the end: no data", mode2, blinking, octets, 9, {NoData, false}},
        {"negative position: no data", mode1, blinking, octets, -1, {NoData, false}},
        {"empty status string: no data", mode2, blinking, none, 2, {NoData, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeLedStatus(c.data, c.position, c.layout, c.map), c.expected) << c.what;
    }

    // A pair whose status octet is 1 reports no data, whatever its value octet holds.
    const std::string noDataPair = OctetsOf({0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x03});
    EXPECT_EQ(DecodeLedStatus(noDataPair, 8, mode2, blinking), (VkLedState{NoData, false}));
}

TEST(LedDecoding, AMapWithoutNoDataColourRaisesOrStaysDark) {
    const VkSNMPLedColorMapList strict(kColours, 0x07, 0x80, 0x050505, -1);
    VkLedOctetLayout mode2;
    mode2.Set(2, 6);
    const std::string octets = OctetsOf({0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x02, 0x80});
    EXPECT_EQ(RaisedCode([&] { DecodeLedStatus(octets, 20, mode2, strict); }), -519);
    EXPECT_EQ(RaisedCode([&] { DecodeLedStatus(octets, 10, mode2, strict); }), -519)
        << "a pair cut off after its status octet";
    // A pair reporting no data is painted in the off colour, never in the colour -1.
    EXPECT_EQ(DecodeLedStatus(octets, 8, mode2, strict), (VkLedState{0x050505, false}));
}

TEST(LedDecoding, OctetModeFallsBackForValuesNotAboveZero) {
    const struct {
        int mode, count, expectedMode, expectedCount;
    } cases[] = {{0, 0, 1, 4}, {-3, -1, 1, 4}, {2, 6, 2, 6}, {2, 7, 2, 7}, {1, 0, 1, 4}, {0, 9, 1, 9}};
    for (const auto& c : cases) {
        VkLedOctetLayout layout;
        layout.Set(c.mode, c.count);
        EXPECT_EQ(layout.OctetMode, c.expectedMode) << c.mode << "," << c.count;
        EXPECT_EQ(layout.SingleOctetCount, c.expectedCount) << c.mode << "," << c.count;
    }
}

TEST(LedDecoding, ABlinkingLedAlternatesSevenTimesAfterARead) {
    constexpr int32_t Lime = 0x00FF00;
    const VkLedState blinking{Lime, true};
    const VkLedState steady{0x0000FF, false};

    // The read paints once, then each 60 ms tick paints again; a pass with a blinking LED counts a tick.
    VkLedBlinkClock clock;
    clock.Ticks = 0;
    int32_t shown = Lime; // what the shape showed before the read
    int32_t shownSteady = kDark;
    std::vector<int32_t> sequence;
    for (int pass = 0; pass < 12; ++pass) {
        shown = clock.NextColor(blinking, shown, kDark);
        shownSteady = clock.NextColor(steady, shownSteady, kDark);
        EXPECT_EQ(shownSteady, 0x0000FF) << "an LED without the blink bit never alternates";
        sequence.push_back(shown);
        ++clock.Ticks;
    }
    const std::vector<int32_t> expected = {kDark, Lime, kDark, Lime, kDark, Lime,
                                           kDark, Lime, Lime,  Lime, Lime,  Lime};
    EXPECT_EQ(sequence, expected);
    EXPECT_EQ(clock.Ticks, 12) << "the count goes on while an LED blinks";

    // The next read starts the sequence again from the colour the shape shows.
    clock.Ticks = 0;
    EXPECT_EQ(clock.NextColor(blinking, Lime, kDark), kDark);
}
