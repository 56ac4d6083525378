#include "platform/asciitext.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "platform/textfile.h"

#include <fstream>
#include <gtest/gtest.h>

TEST(IniFile, ReadsSectionsAndKeysWithoutRegardToCase) {
    IniFile ini = IniFile::Parse("; comment\n[Program Information]\nAgentPort = 1161 \r\nVersion=3\n"
                                 "[other]\nAgentPort=9\n");
    EXPECT_EQ(ini.Value("program information", "AGENTPORT"), "1161");
    EXPECT_EQ(ini.Value("Program Information", "Version"), "3");
    EXPECT_EQ(ini.Value("Other", "agentport"), "9");
    EXPECT_FALSE(ini.Value("Program Information", "Missing").has_value());
    EXPECT_FALSE(ini.Value("Missing", "Version").has_value());
}

TEST(IniFile, StripsOnePairOfQuotesAndKeepsTheFirstOfDuplicateKeys) {
    IniFile ini = IniFile::Parse("[s]\na=\"quoted value\"\nb='x'\nc=\"unbalanced\nd=1\nd=2\n");
    EXPECT_EQ(ini.Value("s", "a"), "quoted value");
    EXPECT_EQ(ini.Value("s", "b"), "x");
    EXPECT_EQ(ini.Value("s", "c"), "\"unbalanced");
    EXPECT_EQ(ini.Value("s", "d"), "1");
}

TEST(IniFile, MalformedTextIsNeverAFailure) {
    for (const char* text : {"", "[", "]", "[unterminated\nk=v", "k=v before any section",
                             "=\n[s]\n=", "[s]\nno equals sign\n", "\0\0[s]\0"}) {
        IniFile ini = IniFile::Parse(text);
        (void)ini.Sections();
    }
    EXPECT_EQ(IniFile::Parse("[unterminated\nk=v").Value("unterminated", "k"), "v");
}

TEST(IniFile, PrivateProfileReadFallsBackToTheDefaultAndCutsToTheBuffer) {
    const std::string path = ::testing::TempDir() + "/ini_test.ini";
    {
        FILE* f = fopen(path.c_str(), "w");
        fputs("[S]\nlong=0123456789\n", f);
        fclose(f);
    }
    EXPECT_EQ(ReadPrivateProfileString(path, "S", "long", "d"), "0123456789");
    EXPECT_EQ(ReadPrivateProfileString(path, "S", "long", "d", 5), "0123");
    EXPECT_EQ(ReadPrivateProfileString(path, "S", "missing", "161"), "161");
    EXPECT_EQ(ReadPrivateProfileString(path + ".none", "S", "long", "dflt"), "dflt");
}

// Editors on Windows start a file with a UTF-8 byte order mark; it is no part of the first line, and
// lines ended by CR LF read as those ended by LF.
TEST(IniFile, AFileWithAByteOrderMarkReadsAsWithout) {
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* what;
        std::string start;
        const char* lineEnd;
    } cases[] = {
        {"plain", "", "\n"},
        {"mark", bom, "\n"},
        {"mark and CR LF", bom, "\r\n"},
        {"CR LF", "", "\r\n"},
    };
    const std::string path = ::testing::TempDir() + "/bom_test.ini";
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << c.start << "[Program Information]" << c.lineEnd << "AgentPort=16100" << c.lineEnd;
        const IniFile ini = IniFile::Load(path);
        EXPECT_EQ(ini.Sections(), std::vector<std::string>{"Program Information"}) << c.what;
        EXPECT_EQ(ini.Value("Program Information", "AgentPort"), "16100") << c.what;
        EXPECT_EQ(ReadPrivateProfileString(path, "Program Information", "AgentPort", ""), "16100") << c.what;
    }
}

TEST(TextFile, DropsOneLeadingByteOrderMarkAndKeepsEveryOtherByte) {
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        std::string text;
        std::string read;
    } cases[] = {
        {bom + "a\r\nb\n", "a\r\nb\n"},
        {bom + bom + "a", bom + "a"}, // only one mark is the file's
        {"a" + bom + "b", "a" + bom + "b"},
        {bom, ""},
        {"\xEF\xBB", "\xEF\xBB"}, // a mark cut short is text
        {"", ""},
    };
    const std::string path = ::testing::TempDir() + "/textfile_test.txt";
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        EXPECT_EQ(ReadTextFile(path), c.read) << c.text;
    }
    EXPECT_FALSE(ReadTextFile(path + ".none").has_value());
}

TEST(Paths, BackslashesBecomeSlashes) {
    EXPECT_EQ(NativePath("errmsg\\common.err"), "errmsg/common.err");
    EXPECT_EQ(NativePath("..\\Conf\\MBF\\"), "../Conf/MBF/");
    EXPECT_EQ(NativePath("/already/native"), "/already/native");
}

// Only the ASCII letters are folded: other bytes, such as those of a UTF-8 letter, match themselves.
TEST(AsciiText, EqualsNoCaseFoldsOnlyAsciiLetters) {
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"KMR-6400-28", "kmr-6400-28", true},
        {"1.3.6.1.4.1.77413.10.114.1.1", "1.3.6.1.4.1.77413.10.114.1.1", true},
        {"80001F88", "80001f88", true},
        {"Section", "Sections", false},
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9", false},
        {"[", "{", false},
        {"", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    }
}
