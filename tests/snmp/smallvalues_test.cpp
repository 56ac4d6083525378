#include "snmp/vkdatetime.h"
#include "snmp/vkini.h"
#include "snmp/vknumlist.h"

#include <fstream>
#include <gtest/gtest.h>

TEST(VkNumList, ParsesDelimitedNumbers) {
    struct Case {
        char delimiter;
        const char* text;
        std::vector<int> items;
    } cases[] = {
        {',', "0,1,2", {0, 1, 2}},
        {',', "", {}},
        {',', "5,", {5, 0}},
        {',', ",,", {0, 0, 0}},
        {'.', "10.0.0.1", {10, 0, 0, 1}},
        {',', "1.9,2", {1, 2}},
        {',', "4294967295", {-1}}, // wraps at 32 bits
    };
    for (const Case& c : cases) {
        VkNumList<int> list;
        list.Delimiter = c.delimiter;
        list.Parse(c.text);
        EXPECT_EQ(list.Items, c.items) << c.text;
        EXPECT_EQ(list.Count(), static_cast<int>(c.items.size()));
        EXPECT_EQ(list.CountItems(c.text), static_cast<int>(c.items.size()));
    }
}

TEST(VkNumList, ForeignCharactersGiveWrongNumbersNotFailures) {
    VkNumList<unsigned int> list;
    list.Delimiter = ',';
    list.Parse("a,-1,99999999999999999999");
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items[0], static_cast<unsigned>('a' - '0'));
    EXPECT_FALSE(list.AllInRange(1, 4094));
}

TEST(VkNumList, AllInRange) {
    VkNumList<unsigned int> list;
    list.Delimiter = ',';
    list.Parse("1,4094");
    EXPECT_TRUE(list.AllInRange(1, 4094));
    list.Parse("0,5");
    EXPECT_FALSE(list.AllInRange(1, 4094));
    list.Parse("");
    EXPECT_TRUE(list.AllInRange(1, 4094));
}

TEST(JoinPath, InsertsOneBackslashWhereNeeded) {
    EXPECT_EQ(JoinPath("", "VkSNMP_PP_BootCounter"), "VkSNMP_PP_BootCounter");
    EXPECT_EQ(JoinPath("dir", "name"), "dir\\name");
    EXPECT_EQ(JoinPath("dir\\", "name"), "dir\\name");
}

TEST(VkIni, ReadStringTrimsValuesAndFallsBackToTheDefault) {
    const std::string path = ::testing::TempDir() + "/device.cfg";
    std::ofstream(path, std::ios::trunc) << "[Program Information]\nAgentPort=   7   \nVersion=\n";
    VkIni ini(path);
    EXPECT_EQ(ini.ReadString("Program Information", "AgentPort", "161"), "7");
    EXPECT_EQ(ini.ReadString("Program Information", "Missing", "161"), "161");
    EXPECT_EQ(ini.ReadString("Program Information", "Version", "0"), "0");
    EXPECT_EQ(VkIni(path + ".none").ReadString("Program Information", "AgentPort", ""), "");
    // Every key comes from the file as it was when the reader was made.
    std::ofstream(path, std::ios::trunc) << "[Program Information]\nAgentPort=8\n";
    EXPECT_EQ(ini.ReadString("Program Information", "AgentPort", "161"), "7");
}

TEST(VkDateTime, ParsesAndPrintsTheThreeForms) {
    struct Case {
        const char* text;
        const char* printed;
        char direction;
        int utcHours;
        int utcMinutes;
    } cases[] = {
        {"1992-5-26,13:30:15.0", "1992-5-26,13:30:15.0", '+', 0, 0},
        {"2012-3-8,10:20:30.5,+8:0", "2012-3-8,10:20:30.5,+8:0", '+', 8, 0},
        {"2012-3-8,10:20:30.5,-5:30", "2012-3-8,10:20:30.5,-5:30", '-', 5, 30},
        {"2012-3-8,10:20:30.5,+0:0", "2012-3-8,10:20:30.5", '+', 0, 0},
        {"2012-3-8", "2012-3-8,0:0:0.0", '+', 0, 0},
        {"garbage", "0-0-0,0:0:0.0", '+', 0, 0},
    };
    for (const Case& c : cases) {
        VkDateTime dt(c.text);
        EXPECT_EQ(dt.ToString(), c.printed) << c.text;
        EXPECT_EQ(dt.Direction, c.direction) << c.text;
        EXPECT_EQ(dt.UtcHours, c.utcHours) << c.text;
        EXPECT_EQ(dt.UtcMinutes, c.utcMinutes) << c.text;
    }
    VkDateTime dt("1992-5-26,13:30:15.0");
    EXPECT_EQ(dt.Year, 1992);
    EXPECT_EQ(dt.Month, 5);
    EXPECT_EQ(dt.Day, 26);
    EXPECT_EQ(dt.Hour, 13);
    EXPECT_EQ(dt.Minutes, 30);
    EXPECT_EQ(dt.Seconds, 15);
    EXPECT_EQ(dt.DeciSeconds, 0);
}

TEST(VkDateTime, WireOctetsCarryTheYearMostSignificantFirst) {
    VkDateTime dt("2012-3-8,10:20:30.5,-5:30");
    const std::string octets = dt.ToOctets();
    ASSERT_EQ(octets.size(), 11u);
    EXPECT_EQ(static_cast<uint8_t>(octets[0]), 0x07);
    EXPECT_EQ(static_cast<uint8_t>(octets[1]), 0xDC);
    EXPECT_EQ(octets[8], '-');
    EXPECT_EQ(VkDateTime::FromOctets(octets).ToString(), dt.ToString());
    EXPECT_EQ(VkDateTime::FromOctets(octets.substr(0, 8)).ToString(), "2012-3-8,10:20:30.5");
    EXPECT_EQ(VkDateTime::FromOctets("").ToString(), "0-0-0,0:0:0.0");
    dt.SwapYear();
    EXPECT_EQ(dt.Year, 0xDC07);
}
