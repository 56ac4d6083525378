// The text checks and conversions that the feature dialogs share: port-list octets, VLAN lists and their
// block bitmaps, hexadecimal numbers, and the MAC and IPv4 address checks with their messages.

#include "framework/basicformchecks.h"
#include "framework/featurechecks.h"
#include "framework/portlistcodec.h"
#include "framework/vlanlist.h"
#include "tests/common/scriptedprompt.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QLineEdit>

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        out += static_cast<char>(v);
    }
    return out;
}

std::vector<int> SetPorts(const std::vector<bool>& bits) {
    std::vector<int> ports;
    for (std::size_t k = 0; k < bits.size(); ++k) {
        if (bits[k]) {
            ports.push_back(static_cast<int>(k) + 1);
        }
    }
    return ports;
}

std::vector<int> FlaggedVlans() {
    std::vector<int> vlans;
    for (int j = 0; j < kVlanBlockBits; ++j) {
        if (VlanBlockFlags[static_cast<std::size_t>(j)] == 1) {
            vlans.push_back(j + 1);
        }
    }
    return vlans;
}

class FeatureTexts : public ::testing::Test {
protected:
    void SetUp() override { TestPrompt().shown.clear(); }
};

TEST_F(FeatureTexts, PortBitsDecodeValuesOfAnyLength) {
    struct Case {
        std::string octets;
        std::vector<int> ports;
    } cases[] = {
        {Bytes({0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0}), {25}},
        {Bytes({0xC0}), {1, 2}}, // one octet: the rest reads as clear
        {"", {}},
        {Bytes({0, 0, 0, 0, 0, 0, 0, 0x01}), {64}},
        {std::string(8, '\0') + Bytes({0xFF}), {}}, // beyond the boxes shown
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SetPorts(DecodePortBits(c.octets, 64)), c.ports) << c.octets.size() << " octets";
    }
}

// A list goes back at the length the switch holds it, longer only as far as a ticked port beyond it needs;
// a new list takes the octets of every box.
TEST_F(FeatureTexts, PortBitsEncodeAtTheLengthRead) {
    struct Case {
        std::string kept;
        std::vector<int> ports;
        std::string written;
    } cases[] = {
        {"", {1, 4, 64}, Bytes({0x90, 0, 0, 0, 0, 0, 0, 0x01})},
        {"", {}, std::string(8, '\0')},
        {Bytes({0xF0, 0, 0, 0x01}), {1, 2, 3, 4, 32}, Bytes({0xF0, 0, 0, 0x01})},
        {Bytes({0xF0, 0, 0, 0x01}), {2}, Bytes({0x40, 0, 0, 0})},
        {Bytes({0xF0, 0, 0, 0x01}), {}, Bytes({0, 0, 0, 0})},
        {Bytes({0xFF, 0xFF}), {1, 4, 64}, Bytes({0x90, 0, 0, 0, 0, 0, 0, 0x01})},
        {Bytes({0xFF, 0xFF}), {1, 17}, Bytes({0x80, 0, 0x80})},
    };
    for (const Case& c : cases) {
        std::vector<bool> bits(64, false);
        for (int port : c.ports) {
            bits[static_cast<std::size_t>(port - 1)] = true;
        }
        EXPECT_EQ(EncodePortBits(c.kept, bits), c.written) << c.kept.size() << " octets kept";
    }
}

TEST_F(FeatureTexts, PortBitsEncodeKeepsTheOctetsBeyondTheBoxes) {
    std::vector<bool> bits(64, false);
    bits[0] = bits[3] = bits[63] = true;
    // A stack's 64-octet list keeps the other units' ports.
    std::string stacked(64, '\0');
    stacked[0] = static_cast<char>(0x0F);
    stacked[8] = static_cast<char>(0xAA);
    stacked[63] = static_cast<char>(0x01);
    const std::string written = EncodePortBits(stacked, bits);
    ASSERT_EQ(written.size(), 64u);
    EXPECT_EQ(written.substr(0, 8), Bytes({0x90, 0, 0, 0, 0, 0, 0, 0x01}));
    EXPECT_EQ(written.substr(8), stacked.substr(8));
}

TEST_F(FeatureTexts, VlanListsSetTheFlagsOfTheirBlock) {
    struct Case {
        const char* text;
        bool ok;
        std::vector<int> vlans; // positions within the block, from 1
    } cases[] = {
        {"3,5-9", true, {3, 5, 6, 7, 8, 9}},
        {",,3,,,", true, {3}},
        {"", true, {}},
        {"0", true, {}},
        {"600", true, {88}},        // VLAN 600 is bit 87 of block 1
        {"  7", true, {7}},         // blanks before a number
        {"--5-7", true, {5, 6, 7}}, // hyphens before a range are skipped
        {"4094", true, {510}},
        {"9-5", false, {}}, // reversed: nothing stays set
        {"1,9-5", false, {}},
        {"0-5", false, {}}, // range ends run from 1
        {"5-", false, {}},  // no end
        {"abc", false, {}},
        {"1,x", false, {}},
        {"7 ", false, {}},     // nothing after the number
        {"4096", true, {512}}, // the last bit of the last block
        {"4097", false, {}},
        {"1-99999999999999999999", false, {}},
    };
    for (const Case& c : cases) {
        VlanBlockFlags.fill(1);
        EXPECT_EQ(ParseVlanList(c.text), c.ok) << c.text;
        EXPECT_EQ(FlaggedVlans(), c.vlans) << c.text;
    }
}

TEST_F(FeatureTexts, VlanListsWithinBounds) {
    struct Case {
        const char* text;
        int lowest;
        int highest;
        bool within;
    } cases[] = {
        {"513-520,600", 513, 1024, true},
        {"0", 513, 1024, true}, // no VLAN: an empty block
        {"", 513, 1024, true},
        {"0,600", 513, 1024, true},
        {"100", 513, 1024, false},
        {"512-513", 513, 1024, false}, // a range reaching out of the block
        {"1020-1025", 513, 1024, false},
        {"3584", 3585, 4094, false},
        {"4094", 3585, 4094, true},
        {"4095", 3585, 4094, false},
        {"1-5,7", 0, 512, true},
        // What ParseVlanList refuses is never within.
        {"600-513", 513, 1024, false},
        {"0-5", 0, 512, false},
        {"abc", 0, 512, false},
        {"5-", 0, 512, false},
    };
    for (const Case& c : cases) {
        VlanBlockFlags.fill(1);
        EXPECT_EQ(VlanListWithin(c.text, c.lowest, c.highest), c.within) << c.text;
        EXPECT_EQ(FlaggedVlans().size(), 512u) << c.text << ": the flags are left alone";
    }
}

TEST_F(FeatureTexts, VlanBitmapsAndListsConvertBothWays) {
    struct ToBitmap {
        std::string list;
        std::string bitmap;
    } toBitmap[] = {
        {"1", "80" + std::string(126, '0')},
        {"1-8,16", "FF01" + std::string(124, '0')},
        {"0", std::string(128, '0')},
        {"9-5", "9-5"}, // left as it was
        {"5-", "5-"},
    };
    for (const ToBitmap& c : toBitmap) {
        std::string text = c.list;
        EXPECT_EQ(VlanListToHexBitmap(text), c.list != c.bitmap) << c.list;
        EXPECT_EQ(text, c.bitmap) << c.list;
    }

    struct ToList {
        std::string bitmap;
        int block;
        std::string list;
    } toList[] = {
        {std::string(128, '0'), 0, "0"},
        {"E0" + std::string(126, '0'), 0, "1-3"},
        {"C0" + std::string(126, '0'), 0, "1-2"},
        {"A0" + std::string(126, '0'), 7, "3585,3587"},
        {std::string(126, '0') + "01", 0, "512"},
        {std::string(126, '0') + "03", 0, "511-512"},
        {"F", 0, "1-4"}, // an odd text: the missing digit counts as 0
        {"8", 1, "513"},
        {"", 0, "0"},
        {"Zz80", 0, "9"},                       // no digits count as 0
        {std::string(128, '0') + "FF", 0, "0"}, // nothing beyond one block
    };
    for (const ToList& c : toList) {
        EXPECT_EQ(HexBitmapToVlanList(c.bitmap, c.block), c.list) << c.bitmap;
    }

    for (const char* list : {"7,1-5", "1-5,7", "4000-4094", "512,1"}) {
        std::string text = list;
        ASSERT_TRUE(VlanListToHexBitmap(text)) << list;
        std::string again = HexBitmapToVlanList(text, 7);
        std::string back = again;
        ASSERT_TRUE(VlanListToHexBitmap(back)) << again;
        EXPECT_EQ(back, text) << list;
    }
    EXPECT_EQ(HexBitmapToVlanList(
                  [] {
                      std::string t = "7,1-5";
                      VlanListToHexBitmap(t);
                      return t;
                  }(),
                  0),
              "1-5,7");
}

TEST_F(FeatureTexts, PackBitFlagsTakesExactOnes) {
    const int flags[8] = {1, 0, 1, 2, -1, 0, 0, 1};
    EXPECT_EQ(PackBitFlags(flags), 0xA1);
}

TEST_F(FeatureTexts, HexTextToIntReadsAtMostThirtyTwoBits) {
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {
        {"1F", 31},
        {"ff", 255},
        {"1G5", 1},
        {"", 0},
        {"G1", 0},
        {"7FFFFFFF", 2147483647},
        {"FFFFFFFF", -1},
        {"123456789", 0x12345678},
        {"FFFFFFFFFFFF", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexTextToInt(c.text), c.value) << c.text;
    }
}

TEST_F(FeatureTexts, HexAddressChecksShowTheirMessageOnce) {
    struct Case {
        std::string text;
        bool ok;
    } macs[] = {{"0a1B2c3D4e5F", true},
                {"0A-1B-2C-3D-4E-5F", false},
                {"0A1B2C3D4E5", false},
                {"0A1B2C3D4E5F0", false},
                {"", false},
                {" 0A1B2C3D4E5F", false}};
    for (const Case& c : macs) {
        EXPECT_EQ(CheckMacHexText(c.text), c.ok) << c.text;
        EXPECT_EQ(TakePromptTexts(),
                  c.ok ? std::vector<std::string>{} : std::vector<std::string>{"Invalid MAC address"})
            << c.text;
    }
    const std::string v6(32, 'a');
    struct V6 {
        std::string text;
        const char* message;
        bool ok;
    } v6s[] = {{v6, kIpv6InvalidValueMessage, true},
               {v6.substr(1), kIpv6PleaseInputMessage, false},
               {v6 + "0", kIpv6InvalidDataMessage, false},
               {"fe80:0000:0000:0000:0000:0000:0000:0001", kIpv6InvalidValueMessage, false}};
    for (const V6& c : v6s) {
        EXPECT_EQ(CheckIPv6HexText(c.text, c.message), c.ok) << c.text;
        EXPECT_EQ(TakePromptTexts(), c.ok ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
}

TEST_F(FeatureTexts, DottedIPv4Texts) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"0.0.0.0", true},   {"255.255.255.255", true}, {"10.01.1.1", true},   {"1.2.3.0004", true},
        {"010.1.1.1", true}, {"256.1.1.1", false},      {"1.2.3", false},      {"1.2.3.4.5", false},
        {".1.2.3", false},   {"1..2.3", false},         {"1.2.3.", false},     {"00.1.1.1", false},
        {"1.1.1.00", false}, {"1a.2.3.4", false},       {"0001.2.3.4", false}, {"255.255.255.2555", false},
        {"", false},         {"1.2.3.256", false},      {"-1.2.3.4", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckIPv4Text(c.text), c.ok) << c.text;
        EXPECT_EQ(TakePromptTexts().size(), c.ok ? 0u : 1u) << c.text;
    }
    CheckIPv4Text("1.2.3");
    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Please input a valid IP"});
}

TEST_F(FeatureTexts, ParsedIPv4TextsAndTheirMessages) {
    constexpr const char* kIp = "Please input a valid IP";
    constexpr const char* kDot = "Please input a valid   IP";
    struct Case {
        const char* text;
        const char* message; // null: accepted
    } cases[] = {
        {"192.168.1.1", nullptr},
        {"10.0.0.01", nullptr},
        {"0.0.0.0", nullptr},
        {"007.1.1.255", nullptr},
        {"256.1.1.1", kIp},
        {"1.2.3.4567", kIp},
        {"1.2.3.0004", kIp},
        {"1.2.3.a", kDot},
        {"00.1.2.3", kIp},
        {"1.1.1.000", kIp},
        {"", kIp},
        {"1.2.3", kIp},
        {"1.2.3.4.5", kIp},
        {".1.2.3", kIp},
        {"1..2.3", kDot},
        {"1.2.3.", kDot},
        {"1.x.2.3", kDot},
        {"1.2.3.4 ", kIp},
        {"1a.2.3.4", kIp},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseIPv4Text(c.text, nullptr, kDot), c.message == nullptr) << c.text;
        const std::vector<std::string> expected =
            c.message == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.message};
        EXPECT_EQ(TakePromptTexts(), expected) << c.text;
    }
    // Without the dialog's own dot message every fault reads alike.
    ParseIPv4Text("1.2.3.");
    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{kIp});
}

TEST_F(FeatureTexts, MacAddressTextsOfTheRuleDialogs) {
    struct Case {
        const char* text;
        const char* message; // null: passes
    } cases[] = {
        {"00-11-22-33-44-55", nullptr},
        {"00.11.22.33.44.55", nullptr},
        {"0a1b2c3d4e5f", nullptr},
        {"aabbccddeeff", nullptr},
        {"00-11-22-33-44", kMacAddressMessage}, // five groups
        {"0a1b2c3d4e", kMacAddressMessage},     // ten digits
        {"", kEmptyMacAddressMessage},
        {"00-11-22-33-44-5", kMacAddressMessage},   // a group of one digit
        {"00-11-22-33-44-55x", kMacAddressMessage}, // every group exactly two digits
        {"0G-11-22-33-44-55", kMacAddressMessage},
        {"001-11-22-33-44-55", kMacAddressMessage},
        {"00-11-22-33-44-55-", kMacAddressMessage},
        {"00.11-22-33-44-55", kMacAddressMessage},
    };
    QLineEdit edit;
    for (const Case& c : cases) {
        edit.setText(c.text);
        EXPECT_EQ(CheckMacAddressText(&edit), c.message == nullptr) << c.text;
        EXPECT_EQ(TakePromptTexts(),
                  c.message == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.text;
    }
    edit.setText("00-11-22-33-44-55");
    EXPECT_FALSE(IsMacAddressText(&edit));
    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{kMacAddressMessage});
    edit.setText("001122334455");
    EXPECT_TRUE(IsMacAddressText(&edit));
}

TEST_F(FeatureTexts, IPv4AddressTextsOfTheRuleDialogsShowNothing) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"10.0.0.1", true},  {"0.0.0.0", true},    {"255.255.255.255", true}, {"256.0.0.1", false},
        {"10.0.0", false},   {"1.2.3.4.5", false}, {"1.2.3.4444", false},     {"", false},
        {"-1.0.0.1", false}, {"+1.0.0.1", false},  {" 1.2.3.4", false},       {"1.2.3.4 ", false},
        {"1..3.4", false},   {"1.2.3.", false},    {"0x1.2.3.4", false},      {"123456789.1.1.1", false},
    };
    QLineEdit edit;
    for (const Case& c : cases) {
        edit.setText(c.text);
        EXPECT_EQ(CheckIPv4AddressText(&edit), c.ok) << c.text;
    }
    EXPECT_TRUE(TakePromptTexts().empty());
}

} // namespace
