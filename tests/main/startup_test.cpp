// Start-up: the command line, the per-device configuration file read again before each parameter, the
// registry's configuration folder and the message files.

#include "main/scopedsnmpversion.h"
#include "main/startup.h"
#include "platform/appexception.h"
#include "platform/registry.h"
#include "snmp/messagetables.h"
#include "snmp/snmpsession.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

namespace {

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string Config(const std::string& keys) {
    return "[Program Information]\n" + keys;
}

// A full version-3 file as the management system writes it (levels and protocols counted from 0).
const char* const kV3File = "AgentPort=16100\nVersion=3\nContextName=ctx\nContextEngineID=800007E580\n"
                            "SecurityModel=3\nSecurityLevel=2\nSecurityName=shadesuser\nAuthProtocol=2\n"
                            "PrivProtocol=1\nAuthPassword=authpass123\nPrivPassword=privpass123\n";
const char* const kV1File = "AgentPort=16101\nVersion=0\nContextEngineID=\nSecurityModel=1\nSecurityLevel=0\n"
                            "SecurityName=\nAuthProtocol=0\nPrivProtocol=0\n";

// A file with every numeric key, levels and protocols left to the defaults ("0").
std::string Minimal(int port, int version, int model) {
    return Config("AgentPort=" + std::to_string(port) + "\nVersion=" + std::to_string(version) +
                  "\nSecurityModel=" + std::to_string(model) +
                  "\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
}

// How every refusal of a context engine ID ends: the one rule of which values are read as hexadecimal.
const std::string kEngineIdRule =
    "an engine ID is 5 to 32 octets: a value of hexadecimal digits alone (two for each octet; a leading 0x, "
    "and blanks or colons between octets, allowed) is read as hexadecimal, any other value as text, its "
    "characters the octets; a text that looks hexadecimal is given in double quotes (\"deadbeef\")";

struct Outcome {
    std::string folder;
    std::string address;
    VkSNMPDefaults defaults;
    StartupTexts texts;
    std::optional<std::string> error;
};

// Runs the command line over the start defaults with the files of a fresh folder.
Outcome StartWith(const std::vector<std::pair<std::string, std::string>>& files,
                  const std::vector<std::string>& params) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    for (const auto& [name, text] : files) {
        WriteFile(folder + name, text);
    }
    Outcome out;
    out.folder = folder;
    out.defaults = StartDefaults();
    try {
        ApplyCommandLine(params, folder, out.defaults, out.texts, out.address);
    } catch (const AppException& e) {
        out.error = e.Message;
    }
    return out;
}

// A message about a file of the case's folder, which FOLDER stands for.
std::string InFolder(std::string text, const std::string& folder) {
    if (const auto at = text.find("FOLDER"); at != std::string::npos) {
        text.replace(at, 6, folder);
    }
    return text;
}

// A start that is taken, with the version in force afterwards, or refused with the message (FOLDER).
void ExpectTakenOrRefused(const Outcome& o, int version, const std::string& refusal) {
    if (refusal.empty()) {
        ASSERT_FALSE(o.error) << *o.error;
        EXPECT_EQ(o.defaults.Security.Version, version);
        return;
    }
    ASSERT_TRUE(o.error.has_value());
    EXPECT_EQ(*o.error, InFolder(refusal, o.folder));
}

} // namespace

TEST(Startup, SwitchesTakeEffectAfterTheFileIsReadAgain) {
    const std::string file = "10.90.90.90.cfg";
    {
        SCOPED_TRACE("the file is read before /R, which then sets the read community");
        const Outcome o = StartWith({{file, Config(kV1File)}}, {"/I10.90.90.90", "/Rabc"});
        ASSERT_FALSE(o.error);
        EXPECT_EQ(o.address, "10.90.90.90");
        EXPECT_EQ(o.defaults.Device.Address, "10.90.90.90");
        EXPECT_EQ(o.defaults.Device.Port, 16101);
        EXPECT_EQ(o.defaults.Security.ReadCommunity, "abc");
        EXPECT_EQ(o.texts.ReadCommunityText, "abc");
        EXPECT_EQ(o.texts.VersionText, "0");
        EXPECT_EQ(o.defaults.Security.WriteCommunity, "qesmark") << "no switch, no file key";
    }
    {
        SCOPED_TRACE("parameters before /I read the file named by the empty address");
        const Outcome o =
            StartWith({{".cfg", Minimal(1000, 1, 1)}, {file, Config(kV1File)}}, {"/Rxyz", "/I10.90.90.90"});
        ASSERT_FALSE(o.error);
        EXPECT_EQ(o.defaults.Device.Port, 1000);
        EXPECT_EQ(o.defaults.Security.Version, 1);
        EXPECT_EQ(o.address, "10.90.90.90");
    }
    {
        SCOPED_TRACE("/v3 is undone by the next parameter's file read");
        const Outcome o = StartWith({{file, Minimal(161, 1, 1)}}, {"/I10.90.90.90", "/v3", "/Rpub"});
        ASSERT_FALSE(o.error);
        EXPECT_EQ(o.defaults.Security.Version, 1);
        EXPECT_EQ(o.defaults.Security.ReadCommunity, "pub");
    }
    {
        SCOPED_TRACE("a missing file: the switches alone apply");
        const Outcome o = StartWith({}, {"/I10.1.1.1", "/v1", "/Wwrite"});
        ASSERT_FALSE(o.error);
        EXPECT_EQ(o.defaults.Security.Version, 1);
        EXPECT_EQ(o.defaults.Security.WriteCommunity, "write");
        EXPECT_EQ(o.defaults.Device.Port, 161);
        EXPECT_EQ(o.texts.VersionText, "") << "/v sets only the version byte";
    }
}

TEST(Startup, VersionThreeSwitchesNeedVersionThreeInForce) {
    const std::string file = "10.90.90.90.cfg";
    const std::string v0 = Minimal(161, 0, 1);
    const std::string v3 = Minimal(161, 3, 3);
    const struct {
        const char* what;
        std::string fileText;
        std::vector<std::string> params;
        int port;
        const char* portText;
    } cases[] = {
        {"/t with file Version 0 is ignored", v0, {"/I10.90.90.90", "/t162"}, 161, "161"},
        {"/t with file Version 3 sets the port", v3, {"/I10.90.90.90", "/t162"}, 162, "162"},
        {"/v3 in force without a file", "", {"/I10.90.90.90", "/v3", "/t162"}, 162, "162"},
        {"a port above 32767 keeps its unsigned text", v3, {"/I10.90.90.90", "/t40000"}, 40000, "40000"},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> files;
        if (!c.fileText.empty()) {
            files.push_back({file, c.fileText});
        }
        const Outcome o = StartWith(files, c.params);
        ASSERT_FALSE(o.error) << c.what << ": " << *o.error;
        EXPECT_EQ(o.defaults.Device.Port, c.port) << c.what;
        EXPECT_EQ(o.texts.AgentPortText, c.portText) << c.what;
    }

    // Every version-3 switch with a version-3 file; the file is read before each one, so only values the
    // file skips keep what a switch set.
    const Outcome o =
        StartWith({{"h.cfg", Config(kV3File)}}, {"/Ih", "/cswitchctx", "/d0102030405", "/m9", "/l1", "/nuser",
                                                 "/Aa-pass", "/Pp-pass", "/a7", "/p8"});
    ASSERT_FALSE(o.error) << *o.error;
    const VkSNMPSecurity& s = o.defaults.Security;
    EXPECT_EQ(o.defaults.Scope.ContextName, "ctx") << "the file's ContextName is read again";
    EXPECT_EQ(o.defaults.Scope.ContextEngineID, std::string("\x80\x00\x07\xE5\x80", 5))
        << "hexadecimal: five octets";
    EXPECT_EQ(o.texts.ContextEngineIdText, "800007E580");
    EXPECT_EQ(s.SecurityModel, 3);
    EXPECT_EQ(s.SecurityLevel, 3) << "the file's 2 counts from 0";
    EXPECT_EQ(s.SecurityName, "shadesuser");
    EXPECT_EQ(s.AuthPassword, "authpass123");
    EXPECT_EQ(s.AuthProtocol, 3);
    EXPECT_EQ(s.PrivProtocol, 8) << "the last parameter's switch stays";
    EXPECT_EQ(o.texts.PrivProtocolText, "8");
    EXPECT_EQ(o.texts.SecurityLevelText, "3");
    EXPECT_EQ(o.texts.VersionText, "3");

    // With a file that skips them, the switches' values stay.
    const Outcome kept = StartWith({{"h.cfg", Minimal(161, 3, 3)}},
                                   {"/Ih", "/cc1", "/Aap", "/Ppp", "/l3", "/a2", "/p2", "/c"});
    ASSERT_FALSE(kept.error) << *kept.error;
    EXPECT_EQ(kept.defaults.Scope.ContextName, "") << "/c with no value empties the context name";
    EXPECT_EQ(kept.texts.ContextNameText, "c1") << "but keeps the text";
    EXPECT_EQ(kept.defaults.Security.AuthPassword, "ap");
    EXPECT_EQ(kept.defaults.Security.PrivPassword, "pp");
    EXPECT_EQ(kept.defaults.Security.SecurityLevel, 3);
    EXPECT_EQ(kept.defaults.Security.AuthProtocol, 2);
    EXPECT_EQ(kept.texts.AuthProtocolText, "2");
    EXPECT_EQ(kept.defaults.Security.PrivProtocol, 2);
}

TEST(Startup, ASwitchCountsOnlyAtTheStartOfItsParameter) {
    const struct {
        const char* param;
        const char* address;
        const char* read;
        int version;
    } cases[] = {
        {"/iabc", "1.1.1.1", "tivorn", 0},      // switches are case-sensitive
        {"x/I2.2.2.2", "1.1.1.1", "tivorn", 0}, // text before a switch: no switch
        {"/Rab/Icd", "1.1.1.1", "ab/Icd", 0},   // the value keeps what follows, "/I" included
        {"/Rx/Ry", "1.1.1.1", "x/Ry", 0},       // a community holding "/R"
        {"/Wx/v3", "1.1.1.1", "tivorn", 0},     // "/v" inside a community is no version switch
        {"/v3/Rabc", "1.1.1.1", "tivorn", -1},  // "/v" with a value that is not a number: an error
        {"/R", "1.1.1.1", "", 0},               // a switch with an empty value
    };
    for (const auto& c : cases) {
        const Outcome o = StartWith({}, {"/I1.1.1.1", c.param});
        EXPECT_EQ(o.address, c.address) << c.param;
        EXPECT_EQ(o.defaults.Security.ReadCommunity, c.read) << c.param;
        if (c.version < 0) {
            EXPECT_TRUE(o.error.has_value()) << c.param;
        } else {
            EXPECT_FALSE(o.error.has_value()) << c.param;
            EXPECT_EQ(o.defaults.Security.Version, c.version) << c.param;
        }
    }
}

TEST(Startup, NumbersThatAreNotWholeNumbersStopTheStart) {
    const struct {
        const char* what;
        std::string fileText;
        std::vector<std::string> params;
        const char* message;
    } cases[] = {
        {"AgentPort missing from an existing file",
         Config("Version=1\n"),
         {"/Ih", "/Rx"},
         "Key AgentPort in section [Program Information] of the configuration file FOLDERh.cfg is missing or "
         "empty: '' is not a valid integer value."},
        {"a Version that is no number",
         Config("AgentPort=161\nVersion=v2\n"),
         {"/Ih", "/Rx"},
         "Key Version in section [Program Information] of the configuration file FOLDERh.cfg: 'v2' is not a "
         "valid integer value."},
        {"an empty SecurityLevel",
         Config("AgentPort=161\nVersion=1\nSecurityModel=1\n"),
         {"/Ih", "/Rx"},
         "Key SecurityLevel in section [Program Information] of the configuration file FOLDERh.cfg is "
         "missing "
         "or empty: '' is not a valid integer value."},
        // A switch's value names the parameter and what the switch takes.
        {"/v with letters",
         "",
         {"/Ih", "/vthree"},
         "The command-line parameter /vthree is refused: /v takes the SNMP version 0 (SNMP v1), 1 (SNMP v2c) "
         "or 3 (SNMP v3), not 'three'."},
        {"/t beyond a port number",
         Minimal(161, 3, 3),
         {"/Ih", "/t70000"},
         "The command-line parameter /t70000 is refused: /t takes the agent port, a whole number from 0 to "
         "65535, not '70000'."},
        // A whole number beyond a port number is named as such, as the command line's /t does.
        {"AgentPort beyond a port number",
         Config("AgentPort=65536\n"),
         {"/Ih", "/Rx"},
         "Key AgentPort in section [Program Information] of the configuration file FOLDERh.cfg: '65536' is "
         "no agent port; the port is a whole number from 0 to 65535."},
        {"AgentPort 70000",
         Config("AgentPort=70000\nVersion=1\nSecurityModel=1\nSecurityLevel=0\n"),
         {"/Ih", "/Rx"},
         "Key AgentPort in section [Program Information] of the configuration file FOLDERh.cfg: '70000' is "
         "no agent port; the port is a whole number from 0 to 65535."},
        {"a negative AgentPort",
         Config("AgentPort=-1\n"),
         {"/Ih", "/Rx"},
         "Key AgentPort in section [Program Information] of the configuration file FOLDERh.cfg: '-1' is "
         "no agent port; the port is a whole number from 0 to 65535."},
        {"an AgentPort that is no number",
         Config("AgentPort=16100x\n"),
         {"/Ih", "/Rx"},
         "Key AgentPort in section [Program Information] of the configuration file FOLDERh.cfg: '16100x' is "
         "not a valid integer value."},
        {"/t below a port number",
         Minimal(161, 3, 3),
         {"/Ih", "/t-1"},
         "The command-line parameter /t-1 is refused: /t takes the agent port, a whole number from 0 to "
         "65535, not '-1'."},
        {"/v beyond a version byte",
         "",
         {"/Ih", "/v259"},
         "The command-line parameter /v259 is refused: /v takes the SNMP version 0 (SNMP v1), 1 (SNMP v2c) "
         "or 3 (SNMP v3), not '259'."},
        {"/m with letters",
         Minimal(161, 3, 3),
         {"/Ih", "/musm"},
         "The command-line parameter /musm is refused: /m takes the security model, a whole number, not "
         "'usm'."},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> files;
        if (!c.fileText.empty()) {
            files.push_back({"h.cfg", c.fileText});
        }
        const Outcome o = StartWith(files, c.params);
        ASSERT_TRUE(o.error.has_value()) << c.what;
        EXPECT_EQ(*o.error, InFolder(c.message, o.folder)) << c.what;
    }
    // "0" skips the level and both protocols; any other text is counted from 0.
    const Outcome o = StartWith({{"h.cfg", Minimal(161, 3, 3)}}, {"/Ih", "/Rx"});
    ASSERT_FALSE(o.error);
    EXPECT_EQ(o.defaults.Security.SecurityLevel, 1) << "the start value stays";
    EXPECT_EQ(o.texts.SecurityLevelText, "");
}

// Versions 0 (v1), 1 (v2c) and 3 (v3) are taken; any other is refused before anything is sent, naming
// the parameter (or the key and the file) and the versions taken.
TEST(Startup, AVersionTheProgramDoesNotTalkStopsTheStart) {
    const std::string taken = "0 (SNMP v1), 1 (SNMP v2c) or 3 (SNMP v3)";
    const struct {
        const char* what;
        std::string fileText;
        std::vector<std::string> params;
        int version;         // in force afterwards when taken
        std::string refusal; // empty when taken; FOLDER is the configuration folder
    } cases[] = {
        {"/v0", "", {"/Ih", "/v0"}, 0, ""},
        {"/v1", "", {"/Ih", "/v1"}, 1, ""},
        {"/v3", "", {"/Ih", "/v3"}, 3, ""},
        {"/v9",
         "",
         {"/Ih", "/v9"},
         0,
         "The command-line parameter /v9 is refused: /v takes the SNMP version " + taken + ", not '9'."},
        {"/v2",
         "",
         {"/Ih", "/v2"},
         0,
         "The command-line parameter /v2 is refused: /v takes the SNMP version " + taken + ", not '2'."},
        {"/v-1",
         "",
         {"/Ih", "/v-1"},
         0,
         "The command-line parameter /v-1 is refused: /v takes the SNMP version " + taken + ", not '-1'."},
        {"/v without a value",
         "",
         {"/Ih", "/v"},
         0,
         "The command-line parameter /v is refused: /v takes the SNMP version " + taken + ", not ''."},
        {"file Version 9",
         Minimal(161, 9, 1),
         {"/Ih", "/Rx"},
         0,
         "Key Version in section [Program Information] of the configuration file FOLDERh.cfg: '9' is no SNMP "
         "version; the version is " +
             taken + "."},
        {"file Version 3", Minimal(161, 3, 3), {"/Ih", "/Rx"}, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<std::string, std::string>> files;
        if (!c.fileText.empty()) {
            files.push_back({"h.cfg", c.fileText});
        }
        ExpectTakenOrRefused(StartWith(files, c.params), c.version, c.refusal);
    }
}

// What start-up went without, and what it used instead, in the words added to the text of a switch that
// cannot be identified.
TEST(Startup, TheFallbackTextNamesWhatWasMissingAndWhatWasUsed) {
    VkSNMPDefaults defaults = StartDefaults();
    defaults.Device.Port = 16100;
    const std::string cwd = QDir::currentPath().toStdString();
    const std::string noAddress = "The command line names no switch (/I): the address 127.0.0.1 was used, "
                                  "without its device file (a device file is read only for the address /I "
                                  "names).";
    // The file of no address read instead is named with the address, the one place that tells what was read.
    const std::string noAddressRead =
        "The command line names no switch (/I): the address 127.0.0.1 was used, "
        "with the settings of the device file /c/.cfg (without /I, the device "
        "file read is the one of no address).";
    const std::string noRegistry = "There is no registry file /r/registry.ini: device files were looked for "
                                   "in the working directory " +
                                   cwd + ".";
    const std::string noFolder = "The registry file /r/registry.ini names no configuration folder: device "
                                 "files were looked for in the working directory " +
                                 cwd + ".";
    const std::string noFile =
        "There is no device file /c/10.1.1.1.cfg: the agent port 16100 and the command "
        "line's settings were used.";
    const std::string notRead = "The device file /c/10.1.1.1.cfg was not read: it is read before each "
                                "parameter that follows /I, and none follows /I10.1.1.1; give /I first and "
                                "at least one parameter after it (such as /R and the read community).";
    const std::string portUsed = "The agent port 16100 and the command line's settings were used.";
    const std::string read = "The device file /c/10.1.1.1.cfg was read.";
    // The device file read: the address's own, none, or another address's.
    const char* const own = "/c/10.1.1.1.cfg";
    const auto found = [](bool address, bool registry, const char* folder, bool file, const char* fileRead) {
        return StartupFindings{.AddressGiven = address,
                               .RegistryFile = "/r/registry.ini",
                               .RegistryFound = registry,
                               .ConfigurationDirectory = folder,
                               .DeviceFile = "/c/10.1.1.1.cfg",
                               .DeviceFileFound = file,
                               .DeviceFileRead = fileRead};
    };
    // The address "/I" named; without "/I", the default address.
    VkSNMPDefaults named = defaults;
    named.Device.Address = "10.1.1.1";
    const struct {
        const char* what;
        StartupFindings found;
        std::string text;
        std::string identified; // WorkingDirectoryFileText
    } cases[] = {
        {"nothing missing", found(true, true, "/c/", true, own), "", ""},
        {"no /I", found(false, true, "/c/", false, ""), noAddress + " " + portUsed, ""},
        {"no /I, the file of no address read", found(false, true, "/c/", false, "/c/.cfg"), noAddressRead,
         ""},
        {"no registry file", found(true, false, "", true, own), noRegistry + " " + read,
         "The settings came from the device file /c/10.1.1.1.cfg of the working directory: there is no "
         "registry file /r/registry.ini."},
        {"no folder in the registry", found(true, true, "", true, own), noFolder + " " + read,
         "The settings came from the device file /c/10.1.1.1.cfg of the working directory: the registry "
         "file /r/registry.ini names no configuration folder."},
        {"no device file", found(true, true, "/c/", false, ""), noFile, ""},
        {"a device file not read", found(true, true, "/c/", true, ""), notRead + " " + portUsed, ""},
        {"another device file read", found(true, true, "/c/", true, "/c/.cfg"),
         notRead + " The settings of the device file /c/.cfg were used instead.", ""},
        {"all of them", found(false, false, "", false, ""), noAddress + " " + noRegistry + " " + portUsed,
         ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartupFallbackText(c.found, c.found.AddressGiven ? named : defaults), c.text) << c.what;
        EXPECT_EQ(WorkingDirectoryFileText(c.found), c.identified) << c.what;
    }
    // What an identified switch keeps saying of its settings without /I: the file read, or none.
    EXPECT_EQ(NoAddressText(found(false, true, "/c/", false, "/c/.cfg"), defaults), noAddressRead);
    EXPECT_EQ(NoAddressText(found(false, true, "/c/", false, ""), defaults), noAddress);
    EXPECT_EQ(NoAddressText(found(true, true, "/c/", true, own), named), "");
}

// An address that no switch can be reached by says what to give instead, ahead of what start-up went
// without: an address with a port (the port goes in the device file of the address alone, named so), an
// IPv6 address (not taken, in whatever form it is written). Any other address, a host name too, gets none.
TEST(Startup, AnAddressWithAPortOrAnIpv6AddressSaysWhatToGiveInstead) {
    const std::string ipv6 =
        " names an IPv6 address, which the program does not take: /I takes the switch's IPv4 "
        "address, or a host name that has one.";
    const auto port = [](const std::string& address, const std::string& host, const std::string& number) {
        return "/I" + address +
               " names a port: /I takes the switch's IPv4 address or host name alone. Give /I" + host +
               ", and the port as AgentPort=" + number + " in its device file /c/" + host + ".cfg.";
    };
    const struct {
        std::string address;
        std::string text;
    } cases[] = {
        {"127.0.0.1:42202", port("127.0.0.1:42202", "127.0.0.1", "42202")},
        {"switch7:16100", port("switch7:16100", "switch7", "16100")},
        {"::1", "/I::1" + ipv6},
        {"[::1]", "/I[::1]" + ipv6},
        {"[::1]:161", "/I[::1]:161" + ipv6},
        {"fe80::1%eth0", "/Ife80::1%eth0" + ipv6},
        {"2001:db8::10", "/I2001:db8::10" + ipv6},
        {"10.1.1.1", ""},
        {"switch7", ""},
        {"", ""},
        {"10.1.1.1:", ""},
        {":161", ""},
        {"10.1.1.1:16100x", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddressFormText(c.address, "/c/"), c.text) << c.address;
    }
    // Ahead of what start-up went without.
    VkSNMPDefaults defaults = StartDefaults();
    defaults.Device.Address = "127.0.0.1:42202";
    defaults.Device.Port = 161;
    StartupFindings found{.RegistryFile = "/r/registry.ini",
                          .ConfigurationDirectory = "/c/",
                          .DeviceFile = "/c/127.0.0.1:42202.cfg",
                          .DeviceFileFound = false};
    EXPECT_EQ(
        StartupFallbackText(found, defaults),
        port("127.0.0.1:42202", "127.0.0.1", "42202") +
            " There is no device file /c/127.0.0.1:42202.cfg: the agent port 161 and the command line's "
            "settings were used.");
}

// The command line names the device file it read last: none when nothing follows "/I", another address's
// when "/I" comes last.
TEST(Startup, TheDeviceFileReadLastIsNamed) {
    const std::string file = "10.90.90.90.cfg";
    const struct {
        std::vector<std::string> params;
        const char* read; // in the case's folder; empty for none
    } cases[] = {
        {{"/I10.90.90.90", "/Rpublic"}, "10.90.90.90.cfg"},
        {{"/I10.90.90.90"}, ""},
        {{"/Rpublic", "/I10.90.90.90"}, ".cfg"},
        {{"/I10.1.1.1", "/Rpublic", "/I10.90.90.90"}, ""},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString() + "/";
        for (const char* name : {"10.90.90.90.cfg", ".cfg"}) {
            WriteFile(folder + name, Minimal(16100, 1, 1));
        }
        VkSNMPDefaults defaults = StartDefaults();
        StartupTexts texts;
        std::string address;
        const std::string read = ApplyCommandLine(c.params, folder, defaults, texts, address);
        EXPECT_EQ(read, *c.read == '\0' ? std::string() : folder + c.read) << c.params.back();
    }
}

// An engine ID is binary and shown as hexadecimal: the command line's /d and the device file's
// ContextEngineID given so are those octets, also as tools print them (blanks, line breaks or colons
// between octets); any other text stays the text it is. An engine ID is 5 to 32 octets: a text that
// cannot be one is refused, saying why.
TEST(Startup, AContextEngineIdInHexadecimalIsItsOctets) {
    const std::string octets("\x80\x00\x1F\x88\x80\xA1", 6);
    const std::string longest(32, '\x88');
    // 17 letters of two octets each: an engine ID counts octets.
    std::string accented;
    for (int k = 0; k < 17; ++k) {
        accented += "\xC3\xA9";
    }
    const struct {
        std::string text;
        std::optional<std::string> id;
        const char* why;
    } cases[] = {
        {"80001F8880A1", octets, ""},
        {"80001f8880a1", octets, ""},
        {"0x80001F8880A1", octets, ""},
        {"0X80001f8880a1", octets, ""},
        {"80 00 1F 88 80 A1 ", octets, ""},
        {"80 00 1F 88 \n80 A1 ", octets, ""},
        {" \t80:00:1f:88:80:a1\r\n", octets, ""},
        {"8000 1F88 80A1", octets, ""},
        {"0x80 00 1F 88 80 A1", octets, ""},
        {std::string(64, '8'), longest, ""},
        {"engine", "engine", ""},
        {"Caf\xC3\xA9!", "Caf\xC3\xA9!", ""},
        {"", "", ""},
        {" \n", "", ""},
        {"80001F8880A", std::nullopt, "an odd number of hexadecimal digits"},
        {"80 00 1F 88 80 A", std::nullopt, "an odd number of hexadecimal digits"},
        {"800 01F 888", std::nullopt, "an odd number of hexadecimal digits"},
        {"80 00 1F 88", std::nullopt, "4 octets in hexadecimal"},
        {std::string(66, '8'), std::nullopt, "33 octets in hexadecimal"},
        {std::string(40, '8') + "G", std::nullopt, "41 characters taken as text"},
        {std::string(33, 'z'), std::nullopt, "33 characters taken as text"},
        {"0x", std::nullopt, "2 characters taken as text"},
        {"xyz", std::nullopt, "3 characters taken as text"},
        {"abc", std::nullopt, "an odd number of hexadecimal digits"},
        // Hexadecimal digits alone are hexadecimal, words included; in double quotes they are text.
        {"deadbeef0123", std::string("\xDE\xAD\xBE\xEF\x01\x23", 6), ""},
        {"deadbeef", std::nullopt, "4 octets in hexadecimal"},
        {"\"deadbeef\"", "deadbeef", ""},
        {" \"deadbeef0123\"\r\n", "deadbeef0123", ""},
        {"\"80 00 1F\"", "80 00 1F", ""},
        {"\"abc\"", std::nullopt, "3 characters taken as text"},
        {"\"\"", "", ""},
        // A quote opened and not closed at the end: the user meant a text in quotes, not one with a quote.
        {"\"engine", std::nullopt, "a double quote that is not closed"},
        {"\"deadbeef\" x", std::nullopt, "text after the closing double quote"},
        {"\"dead\"beef\"", "dead\"beef", ""},
        {"engine-\"7\"", "engine-\"7\"", ""},
        {" engine\t", "engine", ""},
        {"\"" + std::string(33, '0') + "\"", std::nullopt, "33 characters taken as text"},
        {accented, std::nullopt, "34 octets taken as text (a character beyond ASCII takes two or more)"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(ContextEngineIdOctets(c.text, &why), c.id) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
    }
    const Outcome fromSwitch = StartWith({}, {"/I10.90.90.90", "/v3", "/d0x80001F8880A1"});
    ASSERT_FALSE(fromSwitch.error);
    EXPECT_EQ(fromSwitch.defaults.Scope.ContextEngineID, octets);
    EXPECT_EQ(fromSwitch.texts.ContextEngineIdText, "0x80001F8880A1") << "the viewers get the text as given";
    const Outcome fromFile =
        StartWith({{"10.90.90.90.cfg", Minimal(161, 3, 3) + "ContextEngineID=80 00 1f 88 80 a1\n"}},
                  {"/I10.90.90.90", "/Rpublic"});
    ASSERT_FALSE(fromFile.error);
    EXPECT_EQ(fromFile.defaults.Scope.ContextEngineID, octets);
    EXPECT_EQ(fromFile.texts.ContextEngineIdText, "80 00 1f 88 80 a1");
}

// A context engine ID that cannot be one stops the start, naming ContextEngineID (and the file, or the
// parameter) and why, rather than every request waiting for an answer that never comes.
TEST(Startup, AContextEngineIdThatCannotBeOneIsRefused) {
    const std::string text41 = "80001F8880A1B2C3D4E5F60718293A4B5C6D7E8F9";
    const std::string form = kEngineIdRule;
    const Outcome fromFile =
        StartWith({{"10.90.90.90.cfg", Minimal(161, 3, 3) + "ContextEngineID=" + text41 + "\n"}},
                  {"/I10.90.90.90", "/Rpublic"});
    ASSERT_TRUE(fromFile.error.has_value());
    EXPECT_EQ(*fromFile.error,
              "Key ContextEngineID in section [Program Information] of the configuration file " +
                  fromFile.folder + "10.90.90.90.cfg: '" + text41 +
                  "' is no engine ID (an odd number of hexadecimal digits); " + form + ".");
    const std::string text = std::string(40, 'e') + "x";
    const Outcome fromSwitch = StartWith({}, {"/I10.90.90.90", "/v3", "/d" + text});
    ASSERT_TRUE(fromSwitch.error.has_value());
    EXPECT_EQ(*fromSwitch.error, "The command-line parameter /d" + text +
                                     " is refused: /d takes the context engine ID (the device file's "
                                     "ContextEngineID): '" +
                                     text + "' is no engine ID (41 characters taken as text); " + form + ".");
}

// A text that looks hexadecimal reaches the requests as that text when it is given in double quotes, on
// the command line and in the device file alike; the file's reader drops a pair of single quotes as it
// does for every key, so that a value in them keeps the meaning it always had.
TEST(Startup, ATextThatLooksHexadecimalIsGivenInDoubleQuotes) {
    const struct {
        const char* what;
        std::string fileValue; // the device file's ContextEngineID, when the file is there
        std::vector<std::string> params;
        std::string sent;
        std::string text; // what the viewers get
    } cases[] = {
        {"/d in double quotes", "", {"/Ih", "/v3", "/d\"deadbeef\""}, "deadbeef", "\"deadbeef\""},
        {"/d of hexadecimal digits alone",
         "",
         {"/Ih", "/v3", "/ddeadbeef0123"},
         "\xDE\xAD\xBE\xEF\x01\x23",
         "deadbeef0123"},
        {"the file in double quotes", "\"deadbeef0123\"", {"/Ih", "/Rx"}, "deadbeef0123", "\"deadbeef0123\""},
        {"the file in single quotes",
         "'0x80001F8880A1'",
         {"/Ih", "/Rx"},
         std::string("\x80\x00\x1F\x88\x80\xA1", 6),
         "0x80001F8880A1"},
        {"the file, a text that looks like none", "engine-7", {"/Ih", "/Rx"}, "engine-7", "engine-7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<std::string, std::string>> files;
        if (!c.fileValue.empty()) {
            files.push_back({"h.cfg", Minimal(161, 3, 3) + "ContextEngineID=" + c.fileValue + "\n"});
        }
        const Outcome o = StartWith(files, c.params);
        ASSERT_FALSE(o.error) << *o.error;
        EXPECT_EQ(o.defaults.Scope.ContextEngineID, c.sent);
        EXPECT_EQ(o.texts.ContextEngineIdText, c.text);
    }
}

// snmpget prints a long engine ID in hexadecimal on two lines, breaking after 16 octets; a copy of both
// into the device file is read whole, with a comment line of either kind between them. A line below
// ContextEngineID that is no key and cannot be the rest of a hexadecimal value is refused naming the file
// and the line: a value is never cut at a line break.
TEST(Startup, AContextEngineIdWrappedOntoFurtherLinesIsReadWholeOrRefusedNamingTheLine) {
    const std::string first = "80 00 1F 88 80 A1 B2 C3 D4 E5 F6 07 18 29 3A 4B ";
    const std::string rest = "5C 6D 7E 8F ";
    const std::string twenty(
        "\x80\x00\x1F\x88\x80\xA1\xB2\xC3\xD4\xE5\xF6\x07\x18\x29\x3A\x4B\x5C\x6D\x7E\x8F", 20);
    // ContextEngineID is line 8 of the file, below the header and the six numeric keys.
    const std::string head = Minimal(161, 3, 3) + "ContextEngineID=";
    const std::string tail = "SecurityName=shadesuser\n";
    const std::string followedBy =
        "Key ContextEngineID in section [Program Information] of the configuration "
        "file FOLDERh.cfg is followed by line ";
    const std::string noKey =
        ", which is no key: a value goes on to further lines only as the rest of a "
        "hexadecimal engine ID, in hexadecimal digits alone. Put the whole engine ID on "
        "the line of ContextEngineID.";
    const struct {
        const char* what;
        std::string file;
        std::string sent;    // the octets, when read
        std::string refusal; // FOLDER is the configuration folder
    } cases[] = {
        {"as snmpget prints it", head + first + "\n" + rest + "\n" + tail, twenty, ""},
        {"with CR LF", head + first + "\r\n" + rest + "\r\n" + tail, twenty, ""},
        {"digits without blanks", head + "80001F8880A1B2C3D4E5F60718293A4B\n5C6D7E8F\n" + tail, twenty, ""},
        {"over three lines, the last one ending the file",
         head + "0x80001F8880A1B2C3\nD4E5F60718293A4B\n5C6D7E8F", twenty, ""},
        {"a comment between", head + first + "\n; copied from snmpget\n" + rest + "\n" + tail, twenty, ""},
        {"a comment of the other kind between",
         head + first + "\n# copied from snmpget\n" + rest + "\n" + tail, twenty, ""},
        {"a stray line below another key is that key's", head + first + rest + "\n" + tail + "stray words\n",
         "",
         "Key SecurityName in section [Program Information] of the configuration file FOLDERh.cfg is "
         "followed "
         "by line 10 ('stray words'), which is no key: a value stands on the line of its key alone (a key is "
         "written name=value, and a comment line starts with ; or #). Put the whole value on the line of "
         "SecurityName."},
        {"broken inside an octet",
         head + "80 00 1F 88 80 A1 B2 C3 D4 E5 F6 07 18 29 3A 4\nB 5C 6D 7E 8F\n" + tail, "",
         "Key ContextEngineID in section [Program Information] of the configuration file FOLDERh.cfg: '80 00 "
         "1F "
         "88 80 A1 B2 C3 D4 E5 F6 07 18 29 3A 4 B 5C 6D 7E 8F' is no engine ID (an odd number of hexadecimal "
         "digits); " +
             kEngineIdRule + "."},
        {"a key line that lost its equals sign", head + first + "\nSecurityName shadesuser\n", "",
         followedBy + "9 ('SecurityName shadesuser')" + noKey},
        {"a text wrapped", head + "engine\n5C 6D\n" + tail, "", followedBy + "9 ('5C 6D')" + noKey},
        {"a text in double quotes wrapped", head + "\"deadbeef\"\n5C 6D\n" + tail, "",
         followedBy + "9 ('5C 6D')" + noKey},
        {"the value on the line below the key", head + "\n" + first + "\n" + tail, "",
         followedBy + "9 ('" + first.substr(0, first.size() - 1) + "')" + noKey},
        {"a hexadecimal line, then another that is none", head + first + "\n" + rest + "\nxyz\n" + tail, "",
         followedBy + "10 ('xyz')" + noKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = StartWith({{"h.cfg", c.file}}, {"/Ih", "/Rx"});
        if (c.refusal.empty()) {
            ASSERT_FALSE(o.error) << *o.error;
            EXPECT_EQ(o.defaults.Scope.ContextEngineID, c.sent);
            EXPECT_EQ(o.texts.ContextEngineIdText.find('\n'), std::string::npos)
                << "one line for the viewers";
            continue;
        }
        ASSERT_TRUE(o.error.has_value());
        EXPECT_EQ(*o.error, InFolder(c.refusal, o.folder));
    }
}

// Only SNMPv3 uses the context engine ID. Under v1 and v2c the device file's ContextEngineID is not checked,
// as /d is not read then; one that cannot be used is refused, in the same words as under v3, when v3 is in
// force once the command line has been handled, such as by a /v3 after the file was read.
TEST(Startup, AContextEngineIdIsCheckedWhereVersionThreeUsesIt) {
    const std::string engineId = "800007E580";
    const std::string v2c = Minimal(161, 1, 1) + "ContextEngineID=deadbeef\n";
    const std::string v3 = Minimal(161, 3, 3) + "ContextEngineID=deadbeef\n";
    const std::string wrapped = Minimal(161, 1, 1) + "ContextEngineID=" + engineId + "\nstray\n";
    const std::string why = " is no engine ID (4 octets in hexadecimal); " + kEngineIdRule + ".";
    const auto fileRefusal = [&why](const std::string& file) {
        return "Key ContextEngineID in section [Program Information] of the configuration file FOLDER" +
               file + ": 'deadbeef'" + why;
    };
    const std::string switchRefusal =
        "The command-line parameter /ddeadbeef is refused: /d takes the context "
        "engine ID (the device file's ContextEngineID): 'deadbeef'" +
        why;
    const std::string strayRefusal =
        "Key ContextEngineID in section [Program Information] of the configuration file FOLDERh.cfg is "
        "followed by line 9 ('stray'), which is no key: a value goes on to further lines only as the rest of "
        "a "
        "hexadecimal engine ID, in hexadecimal digits alone. Put the whole engine ID on the line of "
        "ContextEngineID.";
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<std::string> params;
        int version;         // in force when taken
        std::string refusal; // empty when taken; FOLDER is the configuration folder
    } cases[] = {
        {"a v2c device file", {{"h.cfg", v2c}}, {"/Ih", "/Rx"}, 1, ""},
        {"/d under v2c", {}, {"/Ih", "/v1", "/ddeadbeef"}, 1, ""},
        {"a v2c device file, /v3 undone by the next file read",
         {{"h.cfg", v2c}},
         {"/Ih", "/v3", "/Rx"},
         1,
         ""},
        {"a v3 device file", {{"h.cfg", v3}}, {"/Ih", "/Rx"}, 3, fileRefusal("h.cfg")},
        {"/d under v3", {}, {"/Ih", "/v3", "/ddeadbeef"}, 3, switchRefusal},
        {"a v2c device file, then /v3", {{"h.cfg", v2c}}, {"/Ih", "/Rx", "/v3"}, 3, fileRefusal("h.cfg")},
        {"the file of no address, then /v3 for an address without a file",
         {{".cfg", v2c}},
         {"/Rx", "/Ia", "/v3"},
         3,
         fileRefusal(".cfg")},
        {"the same, the engine ID given again by /d under v3",
         {{".cfg", v2c}},
         {"/Rx", "/Ia", "/v3", "/d" + engineId},
         3,
         ""},
        {"a stray line under v2c", {{"h.cfg", wrapped}}, {"/Ih", "/Rx"}, 1, ""},
        {"a stray line, then /v3", {{"h.cfg", wrapped}}, {"/Ih", "/v3"}, 3, strayRefusal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectTakenOrRefused(StartWith(c.files, c.params), c.version, c.refusal);
    }
    // /d under v3 replaces the file's engine ID that could not be used.
    const Outcome replaced = StartWith({{".cfg", v2c}}, {"/Rx", "/Ia", "/v3", "/d" + engineId});
    EXPECT_EQ(replaced.defaults.Scope.ContextEngineID, std::string("\x80\x00\x07\xE5\x80", 5));
}

namespace {

// A v3 device file of eight lines, the header and seven keys; the case's own lines start at line 9.
std::string V3Head(const std::string& keys) {
    return Config(
        "AgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=2\nAuthProtocol=2\nPrivProtocol=1\n"
        "SecurityName=shadesuser\n" +
        keys);
}

// "Key <key> in section [Program Information] of the configuration file FOLDER<file>".
std::string KeyOfFile(const std::string& key, const std::string& file = "h.cfg") {
    return "Key " + key + " in section [Program Information] of the configuration file FOLDER" + file;
}

// The refusal of a line below a key: the line's text, or none below a pass phrase.
std::string NoKeyBelow(const std::string& key, int line, const std::string& text,
                       const std::string& file = "h.cfg") {
    return KeyOfFile(key, file) + " is followed by line " + std::to_string(line) + text +
           ", which is no key: a value stands on the line of its key alone (a key is written name=value, and "
           "a comment line starts with ; or #). Put the whole value on the line of " +
           key + ".";
}

// The refusal of a value that opens a quote and does not close it at its end.
std::string QuoteNotClosed(const std::string& key, int line, const std::string& value, bool textAfter) {
    return KeyOfFile(key) + " (line " + std::to_string(line) + "): the value" + value +
           (textAfter ? " goes on after its closing quote" : " opens a quote that it does not close") +
           ". A value in quotes ends with its closing quote, at the end of the line: close the quote there, "
           "or enclose a value that starts with a quote of its own in a pair of the other quote.";
}

} // namespace

// A device file is read whole: every line of its section is a key, a comment (';' or '#' first, after
// blanks, wherever it stands), a blank line or the rest of a wrapped hexadecimal engine ID. What reaches
// the switch is the value as written on the key's line, without a pair of enclosing quotes; a line that
// no key takes, and a value that opens a quote it does not close at its end, are refused naming the file
// and the line, rather than cut off (a pass phrase that fails to authenticate) or sent with the quote.
// A refusal repeats no pass phrase.
TEST(Startup, ADeviceFileIsReadWholeOrRefusedNamingTheFileAndTheLine) {
    const std::string passPhrases = "AuthPassword=authpass123\nPrivPassword=privpass123\n";
    const std::string twenty(
        "\x80\x00\x1F\x88\x80\xA1\xB2\xC3\xD4\xE5\xF6\x07\x18\x29\x3A\x4B\x5C\x6D\x7E\x8F", 20);
    struct Sent {
        std::string auth = "authpass123";
        std::string priv = "privpass123";
        std::string contextName;
        std::string engineId;
    };
    const struct {
        const char* what;
        std::string file;
        Sent sent;
        std::string refusal; // empty when taken; FOLDER is the configuration folder
    } cases[] = {
        {"the pass phrases on their lines", V3Head(passPhrases), {}, ""},
        {"in double quotes, blanks inside kept",
         V3Head("AuthPassword=\"auth pass 123\"\nPrivPassword=privpass123\n"),
         {.auth = "auth pass 123"},
         ""},
        {"in single quotes", V3Head("AuthPassword=authpass123\nPrivPassword='privpass123'\n"), {}, ""},
        {"a value that starts with a quote, in a pair of the other",
         V3Head("AuthPassword='\"quoted\"123'\nPrivPassword=privpass123\n"),
         {.auth = "\"quoted\"123"},
         ""},
        {"quotes inside a value",
         V3Head("AuthPassword=auth\"pass\"123\nPrivPassword=privpass123\n"),
         {.auth = "auth\"pass\"123"},
         ""},
        {"comments of both kinds, indented, above the first key and between keys",
         "# written by hand\n[Program Information]\n  # the switch in room 4\nAgentPort=161\n\t; v3 only\n"
         "Version=3\nSecurityModel=3\nSecurityLevel=2\nAuthProtocol=2\nPrivProtocol=1\n"
         "SecurityName=shadesuser\n#AuthPassword=oldpass999\n" +
             passPhrases + "; end\n",
         {},
         ""},
        {"a key commented out with '#' is none", V3Head("#ContextName=old\n" + passPhrases), {}, ""},
        {"a '#' line between the lines of a wrapped engine ID",
         V3Head("ContextEngineID=80 00 1F 88 80 A1 B2 C3 D4 E5 F6 07 18 29 3A 4B\n# from snmpget\n"
                "5C 6D 7E 8F\n" +
                passPhrases),
         {.engineId = twenty},
         ""},
        {"lines of another section are none of this one's",
         V3Head(passPhrases) + "[Other]\nfree text\n",
         {},
         ""},

        {"a pass phrase wrapped onto two lines",
         V3Head("AuthPassword=authpass\n123\nPrivPassword=privpass123\n"),
         {},
         NoKeyBelow("AuthPassword", 10, "")},
        {"the privacy pass phrase wrapped at the end of the file",
         V3Head("AuthPassword=authpass123\nPrivPassword=privpass\n123"),
         {},
         NoKeyBelow("PrivPassword", 11, "")},
        {"a pass phrase on the line below its key",
         V3Head("AuthPassword=\nauthpass123\nPrivPassword=p\n"),
         {},
         NoKeyBelow("AuthPassword", 10, "")},
        {"a context name wrapped",
         V3Head("ContextName=room\nfour\n" + passPhrases),
         {},
         NoKeyBelow("ContextName", 10, " ('four')")},
        {"a key that lost its equals sign",
         Config("AgentPort=161\nVersion 3\nSecurityModel=3\n"),
         {},
         NoKeyBelow("AgentPort", 3, " ('Version 3')")},
        {"a line above the first key",
         Config("written by hand\nAgentPort=161\n"),
         {},
         "Section [Program Information] of the configuration file FOLDERh.cfg holds line 2 ('written by "
         "hand') "
         "above its first key, which is no key: a key is written name=value, one to a line, and a comment "
         "line starts with ; or #."},
        {"a line below a key that is not read",
         V3Head("Comment=room\nfour\n" + passPhrases),
         {},
         NoKeyBelow("Comment", 10, " ('four')")},
        {"an engine ID whose quote is not closed",
         V3Head("ContextEngineID=\"deadbeef\n" + passPhrases),
         {},
         QuoteNotClosed("ContextEngineID", 9, " ('\"deadbeef')", false)},
        {"an engine ID with text after its closing quote",
         V3Head("ContextEngineID=\"deadbeef\" x\n" + passPhrases),
         {},
         QuoteNotClosed("ContextEngineID", 9, " ('\"deadbeef\" x')", true)},
        {"a pass phrase whose quote is not closed",
         V3Head("AuthPassword=\"authpass123\nPrivPassword=p\n"),
         {},
         QuoteNotClosed("AuthPassword", 9, "", false)},
        {"a context name with text after its closing single quote",
         V3Head("ContextName='room' four\n" + passPhrases),
         {},
         QuoteNotClosed("ContextName", 9, " (''room' four')", true)},
        {"a port whose quote is not closed",
         Config("AgentPort=\"161\nVersion=3\n"),
         {},
         QuoteNotClosed("AgentPort", 2, " ('\"161')", false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = StartWith({{"h.cfg", c.file}}, {"/Ih", "/Rx"});
        if (!c.refusal.empty()) {
            EXPECT_EQ(o.error.value_or("(taken)"), InFolder(c.refusal, o.folder));
            EXPECT_EQ(o.error.value_or("").find("pass123"), std::string::npos) << "no pass phrase repeated";
            continue;
        }
        if (o.error) {
            ADD_FAILURE() << *o.error;
            continue;
        }
        EXPECT_EQ(o.defaults.Security.Version, 3);
        EXPECT_EQ(o.defaults.Security.SecurityName, "shadesuser");
        EXPECT_EQ(o.defaults.Security.AuthPassword, c.sent.auth);
        EXPECT_EQ(o.defaults.Security.PrivPassword, c.sent.priv);
        EXPECT_EQ(o.defaults.Scope.ContextName, c.sent.contextName);
        EXPECT_EQ(o.defaults.Scope.ContextEngineID, c.sent.engineId);
    }
}

// The keys that only SNMPv3 uses (the context name and engine ID, the user and the pass phrases) are not
// refused under v1 and v2c, as the engine ID is not: their refusal stands with the value it refused until
// a switch replaces that value, and stops the start when v3 is in force once the command line is handled.
// Every other key's is refused under any version.
TEST(Startup, AKeyOnlyVersionThreeUsesIsRefusedWhereVersionThreeUsesIt) {
    const std::string v2c = "AgentPort=161\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\n"
                            "PrivProtocol=0\n";
    const std::string wrapped = Config(v2c + "AuthPassword=authpass\n123\n");
    const std::string wrappedRefusal = NoKeyBelow("AuthPassword", 9, "");
    // The file of no address, read before "/I" names a switch without a file of its own: the version
    // that a later /v3 sets stays in force, as no file is read again after it.
    const std::string noAddressRefusal = NoKeyBelow("AuthPassword", 9, "", ".cfg");
    const std::string belowNothing = Config(v2c + "AuthPassword=\n");
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<std::string> params;
        int version;         // in force when taken
        std::string refusal; // empty when taken; FOLDER is the configuration folder
    } cases[] = {
        {"a wrapped pass phrase under v2c", {{"h.cfg", wrapped}}, {"/Ih", "/Rx"}, 1, ""},
        {"the same, then /v3", {{"h.cfg", wrapped}}, {"/Ih", "/Rx", "/v3"}, 3, wrappedRefusal},
        {"the file of no address, then /v3", {{".cfg", wrapped}}, {"/Rx", "/Ia", "/v3"}, 3, noAddressRefusal},
        {"the same, the pass phrase given again by /A under v3",
         {{".cfg", wrapped}},
         {"/Rx", "/Ia", "/v3", "/Aauthpass123"},
         3,
         ""},
        {"the same, another key given by /d",
         {{".cfg", wrapped}},
         {"/Rx", "/Ia", "/v3", "/d800007E580"},
         3,
         noAddressRefusal},
        {"a pass phrase on the line below its key, then /v3",
         {{"h.cfg", Config(v2c + "AuthPassword=\nauthpass123\n")}},
         {"/Ih", "/v3"},
         3,
         NoKeyBelow("AuthPassword", 9, "")},
        {"a quote not closed, then /v3",
         {{"h.cfg", Config(v2c + "PrivPassword=\"privpass123\n")}},
         {"/Ih", "/v3"},
         3,
         QuoteNotClosed("PrivPassword", 8, "", false)},
        // The file of no address put the refused pass phrase in force; the switch's own file leaves it there.
        {"a refused pass phrase that a later file leaves in force, then /v3",
         {{".cfg", wrapped}, {"h.cfg", belowNothing}},
         {"/Rx", "/Ih", "/v3"},
         3,
         noAddressRefusal},
        {"a line below a key every version uses, under v2c",
         {{"h.cfg", Config("AgentPort=161\n16100\nVersion=1\n")}},
         {"/Ih", "/Rx"},
         1,
         NoKeyBelow("AgentPort", 3, " ('16100')")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectTakenOrRefused(StartWith(c.files, c.params), c.version, c.refusal);
    }
}

TEST(Startup, ADeviceFileLackingANumericKeyNamesTheKeyAndTheFile) {
    // Every numeric key of a full file, left out in turn; "0" would skip the level and the protocols,
    // so the file counts them from 1 here.
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"AgentPort", "16100"}, {"Version", "3"},      {"SecurityModel", "3"},
        {"SecurityLevel", "2"}, {"AuthProtocol", "1"}, {"PrivProtocol", "1"},
    };
    for (const auto& [left, unused] : keys) {
        std::string text;
        for (const auto& [key, value] : keys) {
            if (key != left) {
                text += key + "=" + value + "\n";
            }
        }
        text += "SecurityName=manager\nAuthPassword=authpass123\nPrivPassword=privpass123\n";
        const Outcome o = StartWith({{"10.90.90.90.cfg", Config(text)}}, {"/I10.90.90.90", "/Rpublic"});
        ASSERT_TRUE(o.error.has_value()) << left;
        EXPECT_EQ(*o.error, "Key " + left + " in section [Program Information] of the configuration file " +
                                o.folder +
                                "10.90.90.90.cfg is missing or empty: '' is not a valid integer value.")
            << left;
    }
}

// Editors on Windows start a file with a UTF-8 byte order mark and end its lines with CR LF, or save it as
// UTF-16 with its byte order mark ("Unicode"): a registry file and a device file saved so are read as
// those without.
TEST(Startup, FilesSavedByWindowsEditorsReadAsPlainOnes) {
    const auto crlf = [](std::string text) {
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
            text.insert(at, "\r");
        }
        return text;
    };
    const auto utf16 = [&crlf](bool littleEndian) {
        return [&crlf, littleEndian](const std::string& text) {
            std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
            for (char c : crlf(text)) {
                bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
            }
            return bytes;
        };
    };
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* what;
        std::function<std::string(const std::string&)> save;
    } cases[] = {
        {"plain", [](const std::string& text) { return text; }},
        {"mark", [&](const std::string& text) { return bom + text; }},
        {"mark and CR LF", [&](const std::string& text) { return bom + crlf(text); }},
        {"UTF-16 LE", utf16(true)},
        {"UTF-16 BE", utf16(false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString() + "/";
        WriteFile(folder + "registry.ini",
                  c.save("[SOFTWARE\\Vornak\\Tarnis5.1\\MibFile]\nPath=" + folder + "\n"));
        Registry registry(folder + "registry.ini");
        EXPECT_EQ(ConfigurationDirectory(registry), folder);

        WriteFile(folder + "127.0.0.1.cfg", c.save(Config(kV3File)));
        VkSNMPDefaults defaults = StartDefaults();
        StartupTexts texts;
        std::string address;
        const std::vector<std::string> params = {"/I127.0.0.1", "/Rpublic"};
        ASSERT_NO_THROW(ApplyCommandLine(params, folder, defaults, texts, address));
        EXPECT_EQ(defaults.Device.Port, 16100);
        EXPECT_EQ(defaults.Security.Version, 3);
        EXPECT_EQ(defaults.Scope.ContextName, "ctx");
        EXPECT_EQ(defaults.Security.SecurityLevel, 3);
        EXPECT_EQ(defaults.Security.SecurityName, "shadesuser");
        EXPECT_EQ(defaults.Security.PrivPassword, "privpass123") << "the last line keeps no CR";
        EXPECT_EQ(texts.AgentPortText, "16100");
    }
}

// A device file that is no text (UTF-16 saved without its byte order mark, a Latin-1 file, a stray NUL)
// is refused naming the file and what was found in it, not read as a file without keys or with a value
// that reads like another.
TEST(Startup, ADeviceFileThatIsNoTextStopsTheStartNamingIt) {
    std::string utf16;
    for (char c : Config(kV1File)) {
        utf16 += std::string{c, '\0'};
    }
    const struct {
        const char* what;
        std::string bytes;
        std::string found;
    } cases[] = {
        {"UTF-16 without its mark", utf16,
         "it holds " + std::to_string(utf16.size() / 2) +
             " NUL bytes (the first on line 1); it may have been saved as UTF-16 without a byte order mark"},
        {"Latin-1", Config(kV1File) + "SecurityName=jos\xE9\n",
         "it holds a byte that is no UTF-8 (hexadecimal E9 on line " +
             std::to_string(std::ranges::count(Config(kV1File), '\n') + 1) +
             "); it may have been saved in a legacy encoding such as Latin-1 or Windows-1252"},
        {"a stray NUL", std::string("[Program Information]\nAgentPort=161\0\n", 37),
         "it holds 1 NUL byte (on line 2)"},
    };
    for (const auto& c : cases) {
        const Outcome o = StartWith({{"10.90.90.90.cfg", c.bytes}}, {"/I10.90.90.90", "/Rpublic"});
        ASSERT_TRUE(o.error.has_value()) << c.what;
        EXPECT_EQ(*o.error, "The file " + o.folder + "10.90.90.90.cfg is not UTF-8 text: " + c.found +
                                ". Save it as UTF-8.")
            << c.what;
    }
}

TEST(Startup, RegistryNamesTheConfigurationFolder) {
    const struct {
        const char* what;
        const char* registry;
        const char* folder;
    } cases[] = {
        {"neither key", "", ""},
        {"ExePath", "[SOFTWARE\\Vornak\\Tarnis5.1\\ExePath]\nPath=/opt/nms/bin/\n",
         "/opt/nms/bin/..\\Conf\\MBF\\"},
        {"MibFile replaces ExePath",
         "[SOFTWARE\\Vornak\\Tarnis5.1\\ExePath]\nPath=/opt/nms/bin/"
         "\n[SOFTWARE\\Vornak\\Tarnis5.1\\MibFile]\n"
         "Path=/srv/conf/\n",
         "/srv/conf/"},
        {"a key without its value", "[SOFTWARE\\Vornak\\Tarnis5.1\\ExePath]\n", "..\\Conf\\MBF\\"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const std::string path = dir.path().toStdString() + "/registry.ini";
        WriteFile(path, c.registry);
        Registry registry(path);
        EXPECT_EQ(ConfigurationDirectory(registry), c.folder) << c.what;
        // The modules' help key is created when it is missing.
        Registry again(path);
        EXPECT_TRUE(again.OpenKey("\\SOFTWARE\\Vornak\\Modules\\HelpPath", false)) << c.what;
    }
    EXPECT_EQ(ConfigurationFileName("/srv/conf\\", "10.0.0.1"), "/srv/conf/10.0.0.1.cfg");
    EXPECT_EQ(ConfigurationFileName("", "10.0.0.1"), "10.0.0.1.cfg");
}

TEST(Startup, LoadsTheMessageFilesOfTheWorkingDirectory) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QDir(dir.path()).mkdir("errmsg");
    WriteFile("errmsg/snmp.msg", "Read: [ERROR] ([VARLIST]) at [TIME]\n\nWrite: [ERROR]\n");
    WriteFile("errmsg/vksnmp.err", "\n\n"); // empty: the built-in texts stay
    LoadStartupMessageFiles();
    QDir::setCurrent(previous);

    EXPECT_EQ(StatusTemplates.Line(0), "Read: [ERROR] ([VARLIST]) at [TIME]");
    EXPECT_EQ(StatusTemplates.Line(1), "Write: [ERROR]");
    EXPECT_FALSE(LibraryMessages.IsFromFile());
    EXPECT_FALSE(CommonMessages.IsFromFile()) << "a missing file leaves the built-in texts";
    StatusTemplates.Reset();
}

TEST(ScopedSnmpVersion, RaisesVersionOneForItsScopeAndPutsItBackOnEveryPath) {
    const struct {
        uint8_t before;
        uint8_t inside;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}};
    const VkSNMPDefaults saved = SnmpDefaults;
    for (const auto& c : cases) {
        SnmpDefaults.Security.Version = c.before;
        {
            ScopedSnmpVersion raised;
            EXPECT_EQ(SnmpDefaults.Security.Version, c.inside) << int(c.before);
        }
        EXPECT_EQ(SnmpDefaults.Security.Version, c.before);
        // A command that fails while its dialog is open.
        try {
            ScopedSnmpVersion raised;
            throw AppException("the dialog could not be made");
        } catch (const AppException&) {
        }
        EXPECT_EQ(SnmpDefaults.Security.Version, c.before) << "after an exception";
    }
    SnmpDefaults = saved;
}
