#include "platform/registry.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

std::string WriteRegistry(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + "/" + name;
    std::ofstream(path, std::ios::trunc) << text;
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
