#include "platform/appexception.h"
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

// A key as written: its value with its quotes, its line, and the lines below it that are no key, section,
// comment or blank line, numbered as an editor numbers them; they end at the next key or section. Lines of
// a later key of the same name, which counts for nothing, are no part of the first.
TEST(IniFile, TellsAKeyAsWrittenWithTheLinesBelowItThatAreNoKey) {
    const IniFile ini = IniFile::Parse("[s]\r\nstray before any key\r\na = \"quoted\" \r\n  rest one \r\n\r\n"
                                       "; comment\r\nrest two\r\nb=1\r\nc=2\r\nc=3\r\nof the second c\r\n"
                                       "d='x'\r\n[t]\r\nin another section\r\n");
    const struct {
        const char* key;
        std::string written;
        std::size_t line;
        std::vector<std::pair<std::size_t, std::string>> following;
    } cases[] = {
        {"a", "\"quoted\"", 3, {{4, "rest one"}, {7, "rest two"}}},
        {"b", "1", 8, {}},
        {"c", "2", 9, {}},
        {"d", "'x'", 12, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::optional<IniKeyLines> lines = ini.KeyLines("S", c.key);
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(lines->written, c.written);
        EXPECT_EQ(lines->line, c.line);
        std::vector<std::pair<std::size_t, std::string>> following;
        for (const IniLine& line : lines->following) {
            following.emplace_back(line.number, line.text);
        }
        EXPECT_EQ(following, c.following);
    }
    EXPECT_EQ(ini.Value("s", "a"), "quoted") << "the value keeps dropping its quotes";
    EXPECT_FALSE(ini.KeyLines("s", "missing").has_value());
    EXPECT_FALSE(ini.KeyLines("t", "a").has_value());
    // The lines that no key is above, and the keys in the file's order, each once.
    const auto numbered = [](const std::vector<IniLine>& lines) {
        std::vector<std::pair<std::size_t, std::string>> out;
        for (const IniLine& line : lines) {
            out.emplace_back(line.number, line.text);
        }
        return out;
    };
    EXPECT_EQ(numbered(ini.LinesBelowNoKey("S")),
              (std::vector<std::pair<std::size_t, std::string>>{{2, "stray before any key"}}));
    EXPECT_EQ(numbered(ini.LinesBelowNoKey("t")),
              (std::vector<std::pair<std::size_t, std::string>>{{14, "in another section"}}));
    EXPECT_TRUE(ini.LinesBelowNoKey("missing").empty());
    EXPECT_EQ(ini.Keys("s"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(ini.Keys("t").empty());
}

// One rule for comments: a line whose first character after blanks is ';' or '#' is a comment wherever it
// stands, above a section, between keys or between the lines below a key; a key commented out so is none.
TEST(IniFile, LinesStartingWithASemicolonOrAHashAreCommentsWherever) {
    const IniFile ini = IniFile::Parse("# head\n[s]\n  # above the first key\n\t; too\na=1\n#b=2\n"
                                       "  rest\n# between\n; and\nmore\n;c=3\nd=x # not a comment\n");
    EXPECT_EQ(ini.Keys("s"), (std::vector<std::string>{"a", "d"}));
    EXPECT_TRUE(ini.LinesBelowNoKey("s").empty());
    const std::optional<IniKeyLines> a = ini.KeyLines("s", "a");
    ASSERT_TRUE(a.has_value());
    ASSERT_EQ(a->following.size(), 2u);
    EXPECT_EQ(a->following[0].number, 7u);
    EXPECT_EQ(a->following[1].number, 10u);
    EXPECT_EQ(ini.Value("s", "d"), "x # not a comment") << "a value holds what follows its '='";
}

// A value as written either starts with no quote, is enclosed in a pair of the same quote (which the reader
// drops), or opens a quote that it does not close at its end (kept as written: the reader cannot tell
// what was meant).
TEST(IniFile, TellsHowAValueUsesQuotes) {
    const struct {
        const char* written;
        IniQuotes quotes;
        const char* value;
    } cases[] = {
        {"plain", IniQuotes::None, "plain"},
        {"", IniQuotes::None, ""},
        {"in\"side\"", IniQuotes::None, "in\"side\""},
        {"\"double\"", IniQuotes::Enclosing, "double"},
        {"'single'", IniQuotes::Enclosing, "single"},
        {"\"\"", IniQuotes::Enclosing, ""},
        {"'\"quoted\"'", IniQuotes::Enclosing, "\"quoted\""},
        {"\"a\" \"b\"", IniQuotes::Enclosing, "a\" \"b"},
        {"\"", IniQuotes::Unclosed, "\""},
        {"\"deadbeef", IniQuotes::Unclosed, "\"deadbeef"},
        {"'x\"", IniQuotes::Unclosed, "'x\""},
        {"\"deadbeef\" x", IniQuotes::TextAfterClosing, "\"deadbeef\" x"},
        {"'x'y", IniQuotes::TextAfterClosing, "'x'y"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuotesOf(c.written), c.quotes) << c.written;
        EXPECT_EQ(IniFile::Parse(std::string("[s]\nk=") + c.written).Value("s", "k"), c.value) << c.written;
    }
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
        {"", ""},
    };
    const std::string path = ::testing::TempDir() + "/textfile_test.txt";
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        EXPECT_EQ(ReadTextFile(path), c.read) << c.text;
    }
    EXPECT_FALSE(ReadTextFile(path + ".none").has_value());
}

namespace {

// The text as an editor saves it in UTF-16: its byte order mark, then two bytes per code unit.
std::string Utf16(const std::u16string& text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

} // namespace

// A file saved as UTF-16 with its byte order mark reads as the same text saved as UTF-8; bytes that are
// no text (NUL bytes, bytes that are no UTF-8) are refused rather than guessed at, saying what was found
// and the likely cause only where the bytes point to one.
TEST(TextFile, ReadsUtf16WithItsMarkAndRefusesWhatIsNoText) {
    const std::u16string text = u"[S]\r\nname=caf\u00E9 \U0001F600\r\n";
    const std::string utf8 = "[S]\r\nname=caf\xC3\xA9 \xF0\x9F\x98\x80\r\n";
    const std::string utf16NoMark =
        "it holds 18 NUL bytes (the first on line 1); it may have been saved as UTF-16 without a byte "
        "order mark";
    const std::string latin1 =
        "; it may have been saved in a legacy encoding such as Latin-1 or Windows-1252";
    const std::string noUtf16 = "it starts with the byte order mark of UTF-16 but holds no UTF-16 text";
    const struct {
        const char* what;
        std::string bytes;
        std::string text;
        TextEncoding encoding;
        std::string notText;
    } cases[] = {
        {"UTF-16 LE", Utf16(text, true), utf8, TextEncoding::Utf16LittleEndian, ""},
        {"UTF-16 BE", Utf16(text, false), utf8, TextEncoding::Utf16BigEndian, ""},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, utf8, TextEncoding::Utf8, ""},
        {"Latin-1", "[S]\nPath=/home/me/conf\xE9/", "", TextEncoding::Utf8,
         "it holds a byte that is no UTF-8 (hexadecimal E9 on line 2)" + latin1},
        {"UTF-8 cut in a character", "a\nb\n\xC3", "", TextEncoding::Utf8,
         "it holds a byte that is no UTF-8 (hexadecimal C3 on line 3)" + latin1},
        {"an overlong form", "/\xC0\xAF", "", TextEncoding::Utf8,
         "it holds a byte that is no UTF-8 (hexadecimal C0 on line 1)" + latin1},
        {"a surrogate in UTF-8", "\xED\xA0\x80", "", TextEncoding::Utf8,
         "it holds a byte that is no UTF-8 (hexadecimal ED on line 1)" + latin1},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "", TextEncoding::Utf8,
         "it holds a byte that is no UTF-8 (hexadecimal F4 on line 1)" + latin1},
        {"UTF-16 without a mark", Utf16(text, true).substr(2), "", TextEncoding::Utf8, utf16NoMark},
        {"one stray NUL in UTF-8", std::string("[S]\r\nAgentPort=161\r\nVersion=1\0\r\n", 32), "",
         TextEncoding::Utf8, "it holds 1 NUL byte (on line 3)"},
        {"two NULs", std::string("a\nb\0c\0defghijklmn", 17), "", TextEncoding::Utf8,
         "it holds 2 NUL bytes (the first on line 2)"},
        {"UTF-16 cut in a character", Utf16(text, true) + "x", "", TextEncoding::Utf16LittleEndian, noUtf16},
        {"a lone surrogate", Utf16(std::u16string{u'a', char16_t{0xD800}, u'b'}, true), "",
         TextEncoding::Utf16LittleEndian, noUtf16},
        {"UTF-32 with its mark", std::string("\xFF\xFE\0\0a\0\0\0", 8), "", TextEncoding::Utf16LittleEndian,
         noUtf16},
    };
    const std::string path = ::testing::TempDir() + "/encoding_test.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TextFileContent content = DecodeTextFile(c.bytes);
        EXPECT_EQ(content.Text, c.text);
        EXPECT_EQ(content.Encoding, c.encoding);
        EXPECT_EQ(content.NotText, c.notText);

        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        if (c.notText.empty()) {
            EXPECT_EQ(ReadTextFile(path), c.text);
        } else {
            try {
                (void)ReadTextFile(path);
                ADD_FAILURE() << "read";
            } catch (const AppException& e) {
                EXPECT_EQ(e.Message,
                          "The file " + path + " is not UTF-8 text: " + c.notText + ". Save it as UTF-8.");
            }
        }
    }
    // What is added to a file goes in its own encoding.
    for (TextEncoding encoding : {TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian}) {
        const std::string added = EncodeText(utf8, encoding);
        EXPECT_EQ(added, Utf16(text, encoding == TextEncoding::Utf16LittleEndian).substr(2));
    }
    EXPECT_EQ(EncodeText(utf8, TextEncoding::Utf8), utf8);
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
