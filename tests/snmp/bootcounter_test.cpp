#include "snmp/netsnmp/bootcounter.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using snmpa::GetBootCounter;
using snmpa::SaveBootCounter;

namespace {

const std::string kEngine = "VkSNMP_PP_Application";
const std::string kEngineHex = "566B534E4D505F50505F4170706C69636174696F6E";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class BootCounterFile : public ::testing::Test {
protected:
    std::string Path() const { return dir_.filePath("VkSNMP_PP_BootCounter").toStdString(); }
    QTemporaryDir dir_;
};

TEST_F(BootCounterFile, ReadsTheCountOfItsEngine) {
    struct Case {
        const char* content; // null: no file
        int result;
        int boots;
    } cases[] = {
        {nullptr, -2, 0},
        {"", -1, 0},
        {"414243 5\n", -1, 0},
        {"566B534E4D505F50505F4170706C69636174696F6E 7\n", 0, 7},
        {"566b534e4d505f50505f4170706c69636174696f6e\t2147483647", 0, 2147483647}, // no line end
        {"414243 3\n566B534E4D505F50505F4170706C69636174696F6E 9\r\n", 0, 9},
        {"garbage line\n\n   \n566B534E4D505F50505F4170706C69636174696F6E 12\n", 0, 12},
        {"566B534E4D505F50505F4170706C69636174696F6E 4\n566B534E4D505F50505F4170706C69636174696F6E 8\n", 0,
         4},
        {"566B534E4D505F50505F4170706C69636174696F6E\n", -4, 0},
        {"566B534E4D505F50505F4170706C69636174696F6E abc\n", -4, 0},
        {"566B534E4D505F50505F4170706C69636174696F6E -1\n", -4, 0},
        {"566B534E4D505F50505F4170706C69636174696F6E 2147483648\n", -4, 0},
        {"566B534E4D505F50505F4170706C69636174696F6E 12 13\n", -4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content != nullptr ? c.content : "(no file)");
        std::remove(Path().c_str());
        if (c.content != nullptr) {
            WriteFile(Path(), c.content);
        }
        int boots = -99;
        EXPECT_EQ(GetBootCounter(Path(), kEngine, boots), c.result);
        EXPECT_EQ(boots, c.boots);
    }
}

TEST_F(BootCounterFile, EngineIdsOfMoreThan32OctetsAreRefused) {
    WriteFile(Path(), std::string(66, 'A') + " 3\n" + std::string(64, 'A') + " 4\n");
    int boots = -99;
    EXPECT_EQ(GetBootCounter(Path(), std::string(33, '\xAA'), boots), -3);
    EXPECT_EQ(boots, 0);
    EXPECT_LT(SaveBootCounter(Path(), std::string(33, '\xAA'), 1), 0);
    EXPECT_EQ(GetBootCounter(Path(), std::string(32, '\xAA'), boots), 0);
    EXPECT_EQ(boots, 4);
}

TEST_F(BootCounterFile, SavingReplacesItsLineAndKeepsTheOthers) {
    WriteFile(Path(), "414243 3\nnot a counter line\n" + kEngineHex + " 5\n" + kEngineHex + " 6\n");
    ASSERT_EQ(SaveBootCounter(Path(), kEngine, 6), 0);
    EXPECT_EQ(ReadFile(Path()), "414243 3\nnot a counter line\n" + kEngineHex + " 6\n");

    ASSERT_EQ(SaveBootCounter(Path(), "AB", 1), 0);
    EXPECT_EQ(ReadFile(Path()), "414243 3\nnot a counter line\n" + kEngineHex + " 6\n4142 1\n");
    int boots = 0;
    EXPECT_EQ(GetBootCounter(Path(), kEngine, boots), 0);
    EXPECT_EQ(boots, 6);

    std::remove(Path().c_str());
    ASSERT_EQ(SaveBootCounter(Path(), kEngine, 1), 0);
    EXPECT_EQ(ReadFile(Path()), kEngineHex + " 1\n");
}

TEST_F(BootCounterFile, UnwritablePlacesFailAndLeaveNoTrace) {
    // A directory where the file should be, and a folder that does not exist.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("VkSNMP_PP_BootCounter"));
    EXPECT_NE(SaveBootCounter(Path(), kEngine, 1), 0);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(Path())).isDir());
    EXPECT_NE(SaveBootCounter(dir_.filePath("missing/VkSNMP_PP_BootCounter").toStdString(), kEngine, 1), 0);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"VkSNMP_PP_BootCounter"});
}

} // namespace
