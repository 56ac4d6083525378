#include "platform/appexception.h"
#include "platform/registry.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

std::string WriteRegistry(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
}

} // namespace

TEST(Registry, OpensKeysByPathAndReadsStringValues) {
    const std::string path =
        WriteRegistry("reg1.ini", "[SOFTWARE\\Maker\\App\\ExePath]\nPath=C:\\App\\Bin\\\n");
    Registry reg(path);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Maker\\App\\ExePath", false));
    EXPECT_EQ(reg.ReadString("Path"), "C:\\App\\Bin\\");
    EXPECT_FALSE(reg.ReadString("Missing").has_value());
    EXPECT_FALSE(reg.OpenKey("\\SOFTWARE\\Maker\\App\\MibFile", false));
    EXPECT_FALSE(reg.ReadString("Path").has_value());
}

// A registry file saved by an editor that starts it with a UTF-8 byte order mark and ends its lines with
// CR LF names its keys as one without; a key added later keeps the file readable.
TEST(Registry, AFileWithAByteOrderMarkNamesItsKeys) {
    const std::string path = WriteRegistry(
        "reg-bom.ini", "\xEF\xBB\xBF[SOFTWARE\\Maker\\App\\MibFile]\r\nPath=/home/me/conf/\r\n");
    {
        Registry reg(path);
        EXPECT_TRUE(reg.OpenKey("\\SOFTWARE\\Maker\\Modules\\HelpPath", true));
    }
    Registry reg(path);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Maker\\App\\MibFile", false));
    EXPECT_EQ(reg.ReadString("Path"), "/home/me/conf/");
    EXPECT_TRUE(reg.OpenKey("\\SOFTWARE\\Maker\\Modules\\HelpPath", false));
}

// A registry file saved as UTF-16 (with its byte order mark, CR LF line ends, as Windows editors save
// "Unicode") names its keys; a key the program adds goes in the same encoding and line ends, so that the
// whole file still reads as one UTF-16 text. A file that is no text is refused, naming it.
TEST(Registry, AUtf16FileNamesItsKeysAndStaysUtf16WhenAKeyIsAdded) {
    const auto utf16 = [](std::string_view ascii, bool littleEndian) {
        std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
        for (char c : ascii) {
            bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
        }
        return bytes;
    };
    const std::string keys = "[SOFTWARE\\Maker\\App\\MibFile]\r\nPath=/home/me/conf/\r\n";
    const std::string added = "\r\n[SOFTWARE\\Maker\\Modules\\HelpPath]\r\n";
    for (bool littleEndian : {true, false}) {
        SCOPED_TRACE(littleEndian ? "LE" : "BE");
        const std::string path = WriteRegistry("reg-utf16.ini", utf16(keys, littleEndian));
        {
            Registry reg(path);
            ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Maker\\App\\MibFile", false));
            EXPECT_EQ(reg.ReadString("Path"), "/home/me/conf/");
            EXPECT_TRUE(reg.OpenKey("\\SOFTWARE\\Maker\\Modules\\HelpPath", true));
        }
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(bytes, utf16(keys + added, littleEndian)) << "one UTF-16 text, no byte of another encoding";
        Registry again(path);
        EXPECT_TRUE(again.OpenKey("\\SOFTWARE\\Maker\\Modules\\HelpPath", false));
        EXPECT_TRUE(again.OpenKey("\\SOFTWARE\\Maker\\App\\MibFile", false));
    }
    const std::string noMark = WriteRegistry("reg-nomark.ini", utf16(keys, true).substr(2));
    try {
        Registry reg(noMark);
        ADD_FAILURE() << "a file of NUL bytes was read";
    } catch (const AppException& e) {
        EXPECT_EQ(e.Message.rfind("The file " + noMark + " is not UTF-8 text: it holds ", 0), 0u)
            << e.Message;
        EXPECT_NE(
            e.Message.find("NUL bytes (the first on line 1); it may have been saved as UTF-16 without a "
                           "byte order mark. Save it as UTF-8."),
            std::string::npos)
            << e.Message;
    }
}

TEST(Registry, CreatesAMissingKeyOnlyWhenAsked) {
    const std::string path = WriteRegistry("reg2.ini", "");
    {
        Registry reg(path);
        EXPECT_FALSE(reg.OpenKey("\\SOFTWARE\\Maker\\Modules\\HelpPath", false));
        EXPECT_TRUE(reg.OpenKey("\\SOFTWARE\\Maker\\Modules\\HelpPath", true));
    }
    Registry again(path);
    EXPECT_TRUE(again.OpenKey("SOFTWARE\\Maker\\Modules\\HelpPath\\", false));
}

TEST(Registry, FilePathComesFromTheEnvironment) {
    setenv("KMR6400_REGISTRY", "/tmp/explicit.ini", 1);
    EXPECT_EQ(Registry::DefaultFilePath(), "/tmp/explicit.ini");
    unsetenv("KMR6400_REGISTRY");
    setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(Registry::DefaultFilePath(), "/tmp/xdg/kmr6400/registry.ini");
}
