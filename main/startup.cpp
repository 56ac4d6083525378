#include "main/startup.h"

#include "platform/appexception.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "snmp/messagetables.h"
#include "snmp/vkini.h"
#include "snmp/vknumbertext.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <filesystem>
#include <limits>
#include <optional>

namespace {

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// The agent ports: a UDP port number.
constexpr const char* kPortChoice = "a whole number from 0 to 65535";

// A whole number beyond a port number is named as such, not as a text that is no number.
uint16_t PortNumber(std::string_view text) {
    const int64_t port =
        WholeNumber(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    if (port < 0 || port > 65535) {
        throw AppException("'" + std::string(text) + "' is no agent port; the port is " + kPortChoice);
    }
    return static_cast<uint16_t>(port);
}

// The SNMP versions the program talks: 0 is SNMP v1, 1 SNMP v2c, 3 SNMP v3 (2 is not used). Any other
// number would leave every request unsendable.
constexpr const char* kVersionChoice = "0 (SNMP v1), 1 (SNMP v2c) or 3 (SNMP v3)";

uint8_t VersionNumber(std::string_view text) {
    const int64_t version = WholeNumber(text, kInt32Min, kInt32Max);
    if (version != 0 && version != 1 && version != 3) {
        throw AppException("'" + std::string(text) + "' is no SNMP version; the version is " +
                           kVersionChoice);
    }
    return static_cast<uint8_t>(version);
}

int32_t Int32Number(std::string_view text) {
    return static_cast<int32_t>(WholeNumber(text, kInt32Min, kInt32Max));
}

// Security level and the two protocols: the file counts them from 0, the requests from 1.
int32_t ShiftedNumber(std::string_view text) {
    return static_cast<int32_t>(WholeNumber(text, kInt32Min, kInt32Max - 1) + 1);
}

// What each command-line switch that takes a number takes, for the message that refuses its value.
struct NumericSwitch {
    std::string_view flag;
    const char* takes;
    const char* values;
};
constexpr NumericSwitch kNumericSwitches[] = {
    {"/v", "the SNMP version ", kVersionChoice},
    {"/t", "the agent port, ", kPortChoice},
    {"/m", "the security model, ", "a whole number"},
    {"/l", "the security level, ", "a whole number"},
    {"/a", "the authentication protocol, ", "a whole number"},
    {"/p", "the privacy protocol, ", "a whole number"},
};

// The context engine ID of "/d" and of the device file's ContextEngineID.
constexpr const char* kEngineIdSwitch = "/d";

// The device file's keys that only SNMPv3 uses, each with the switch that replaces its value.
struct VersionThreeKey {
    std::string_view key;
    std::string_view flag;
};
constexpr VersionThreeKey kVersionThreeKeys[] = {
    {"ContextName", "/c"},  {kEngineIdKey, kEngineIdSwitch}, {"SecurityName", "/n"},
    {"AuthPassword", "/A"}, {"PrivPassword", "/P"},
};

// The octets of a context engine ID; a text that cannot be one raises the application exception that
// says why: "'80001F' is no engine ID (3 octets); an engine ID is 5 to 32 octets, ...".
std::string EngineIdOctets(const std::string& text) {
    std::string why;
    std::optional<std::string> octets = ContextEngineIdOctets(text, &why);
    if (!octets) {
        throw AppException("'" + text + "' is no engine ID (" + why + "); an engine ID is " + kEngineIdForm);
    }
    return std::move(*octets);
}

// The refusal of a command-line parameter whose value its switch, one that takes a number or "/d", does
// not take: the parameter, what the switch takes, and the value (for "/d", the conversion's own text
// `error`, which says why). Nothing for another switch.
std::optional<std::string> SwitchRefusal(std::string_view parameter, std::string_view flag,
                                         std::string_view value, const std::string& error) {
    const std::string refused = "The command-line parameter " + std::string(parameter) +
                                " is refused: " + std::string(flag) + " takes ";
    if (flag == kEngineIdSwitch) {
        return refused + "the context engine ID (the device file's " + kEngineIdKey + "): " + error + ".";
    }
    const auto numeric = std::ranges::find(kNumericSwitches, flag, &NumericSwitch::flag);
    if (numeric == std::ranges::end(kNumericSwitches)) {
        return std::nullopt;
    }
    return refused + numeric->takes + numeric->values + ", not '" + std::string(value) + "'.";
}

bool VersionThreeInForce(const VkSNMPDefaults& defaults, const StartupTexts& texts) {
    return texts.VersionText == "3" || defaults.Security.Version == 3;
}

// Applies the switch a parameter starts with; false when it starts with none that is in force.
bool ApplySwitch(std::string_view flag, const std::string& value, VkSNMPDefaults& defaults,
                 StartupTexts& texts) {
    VkSNMPSecurity& security = defaults.Security;
    if (flag == "/R") {
        security.ReadCommunity = value;
        texts.ReadCommunityText = value;
    } else if (flag == "/W") {
        security.WriteCommunity = value;
        texts.WriteCommunityText = value;
    } else if (flag == "/v") {
        security.Version = VersionNumber(value);
    } else if (!VersionThreeInForce(defaults, texts)) {
        return false;
    } else if (flag == "/t") {
        defaults.Device.Port = PortNumber(value);
        texts.AgentPortText = std::to_string(defaults.Device.Port);
    } else if (flag == "/c") {
        defaults.Scope.ContextName = value;
        if (!value.empty()) {
            texts.ContextNameText = value;
        }
    } else if (flag == kEngineIdSwitch) {
        defaults.Scope.ContextEngineID = EngineIdOctets(value);
        texts.ContextEngineIdText = value;
    } else if (flag == "/m") {
        security.SecurityModel = Int32Number(value);
        texts.SecurityModelText = std::to_string(security.SecurityModel);
    } else if (flag == "/l") {
        security.SecurityLevel = Int32Number(value);
        if (security.SecurityLevel != 0) {
            texts.SecurityLevelText = std::to_string(security.SecurityLevel);
        }
    } else if (flag == "/n") {
        security.SecurityName = value;
        texts.SecurityNameText = value;
    } else if (flag == "/A") {
        security.AuthPassword = value;
        if (!value.empty()) {
            texts.AuthPasswordText = value;
        }
    } else if (flag == "/P") {
        security.PrivPassword = value;
        if (!value.empty()) {
            texts.PrivPasswordText = value;
        }
    } else if (flag == "/a") {
        security.AuthProtocol = Int32Number(value);
        if (texts.AuthProtocolText != "0") {
            texts.AuthProtocolText = std::to_string(security.AuthProtocol);
        }
    } else if (flag == "/p") {
        security.PrivProtocol = Int32Number(value);
        if (texts.PrivProtocolText != "0") {
            texts.PrivProtocolText = std::to_string(security.PrivProtocol);
        }
    } else {
        return false;
    }
    return true;
}

} // namespace

std::string ConfigurationDirectory(Registry& registry) {
    if (registry.OpenKey("\\SOFTWARE\\Vornak\\Modules\\HelpPath", true)) {
        registry.CloseKey();
    }
    std::string directory;
    if (registry.OpenKey("\\SOFTWARE\\Vornak\\Tarnis5.1\\ExePath", false)) {
        directory = registry.ReadString("Path").value_or("") + "..\\Conf\\MBF\\";
        registry.CloseKey();
    }
    if (registry.OpenKey("\\SOFTWARE\\Vornak\\Tarnis5.1\\MibFile", false)) {
        directory = registry.ReadString("Path").value_or("");
        registry.CloseKey();
    }
    return directory;
}

std::string ConfigurationFileName(const std::string& directory, const std::string& deviceAddress) {
    return NativePath(directory + deviceAddress + ".cfg");
}

void LoadStartupMessageFiles() {
    for (const MessageFileEntry& file : MessageFiles()) {
        LoadMessageFile(*file.table, file.path);
    }
}

int64_t WholeNumber(std::string_view text, int64_t min, int64_t max) {
    const std::optional<int64_t> number = ParseInteger(text, min, max);
    if (!number) {
        throw AppException("'" + std::string(text) + "' is not a valid integer value");
    }
    return *number;
}

namespace {

// A key of the configuration file whose text its conversion does not take (a numeric key's text that is
// no number, an engine ID that cannot be one): the key, the section and the file, then the conversion
// error.
std::string ConfigurationKeyMessage(const std::string& fileName, std::string_view key, std::string_view text,
                                    std::string_view conversionError) {
    return ConfigurationKeyName(fileName, key) + (text.empty() ? " is missing or empty" : "") + ": " +
           std::string(conversionError) + ".";
}

// The keys that the device file's read takes; a line of the section below any other key, or above the
// first, is refused.
constexpr const char* kDeviceFileKeys[] = {
    "AgentPort",    "Version",      "ContextName",  "ContextEngineID", "SecurityModel", "SecurityLevel",
    "SecurityName", "AuthProtocol", "PrivProtocol", "AuthPassword",    "PrivPassword",
};

// The device file's ContextEngineID: the text as read, and the octets it names when it can be an engine
// ID; otherwise the refusal that names the key and the file (and the line, for how it is written) and says
// why.
DeviceFileValue ReadFileEngineId(const DeviceFileReader& file, std::string& octets) {
    DeviceFileValue engineId = file.ReadEngineId();
    if (!engineId.refusal.empty()) {
        return engineId;
    }
    try {
        octets = EngineIdOctets(engineId.text);
    } catch (const AppException& e) {
        engineId.refusal = ConfigurationKeyMessage(file.FileName(), kEngineIdKey, engineId.text, e.Message);
    }
    return engineId;
}

} // namespace

std::vector<KeptBackRefusal> ReadDeviceConfiguration(const std::string& fileName, VkSNMPDefaults& defaults,
                                                     StartupTexts& texts) {
    const DeviceFileReader file(fileName);
    if (std::string refusal = file.LineOfNoKeyRead(kDeviceFileKeys); !refusal.empty()) {
        throw AppException(refusal);
    }
    // A key that every version uses: a value not written whole stops the start at once.
    const auto read = [&file](const char* key) {
        DeviceFileValue value = file.Read(key);
        if (!value.refusal.empty()) {
            throw AppException(value.refusal);
        }
        return value.text;
    };
    // A key converted by `convert`; a text it does not take names the key and the file.
    const auto converted = [&](const char* key, const std::string& text, auto convert) {
        try {
            return convert(text);
        } catch (const AppException& e) {
            throw AppException(ConfigurationKeyMessage(fileName, key, text, e.Message), e.HelpContext);
        }
    };
    VkSNMPSecurity& security = defaults.Security;

    defaults.Device.Port = converted("AgentPort", read("AgentPort"), PortNumber);
    texts.AgentPortText = std::to_string(defaults.Device.Port);

    texts.VersionText = read("Version");
    security.Version = converted("Version", texts.VersionText, VersionNumber);

    // The keys that only SNMPv3 uses: under v1 and v2c a value that is refused is not used, and its
    // refusal goes back with the key, to be raised should v3 come in force while the value stands (a later
    // /v3).
    std::vector<KeptBackRefusal> keptBack;
    const bool versionThree = VersionThreeInForce(defaults, texts);
    // The read of such a key: a refusal under v3 stops the start; otherwise the refusal (empty for a value
    // read whole) goes back when the read put a value in force (`stored`) or refused one. A value the read
    // skips, such as an empty pass phrase, leaves the one in force, and its refusal.
    const auto keep = [&](const char* key, const DeviceFileValue& value, bool stored) {
        if (!value.refusal.empty() && versionThree) {
            throw AppException(value.refusal);
        }
        if (stored || !value.refusal.empty()) {
            keptBack.push_back({key, value.refusal});
        }
    };
    // A text key that is skipped when empty, as ContextName and the pass phrases are.
    const auto readUnlessEmpty = [&](const char* key, std::string& setting, std::string& settingText) {
        const DeviceFileValue value = file.Read(key);
        keep(key, value, !value.text.empty());
        if (!value.text.empty()) {
            setting = value.text;
            settingText = value.text;
        }
    };

    readUnlessEmpty("ContextName", defaults.Scope.ContextName, texts.ContextNameText);
    std::string octets;
    const DeviceFileValue engineId = ReadFileEngineId(file, octets);
    keep(kEngineIdKey, engineId, true);
    texts.ContextEngineIdText = engineId.text;
    defaults.Scope.ContextEngineID = octets;

    security.SecurityModel = converted("SecurityModel", read("SecurityModel"), Int32Number);
    texts.SecurityModelText = std::to_string(security.SecurityModel);

    if (std::string level = read("SecurityLevel"); level != "0") {
        security.SecurityLevel = converted("SecurityLevel", level, ShiftedNumber);
        texts.SecurityLevelText = std::to_string(security.SecurityLevel);
    }
    const DeviceFileValue name = file.Read("SecurityName");
    keep("SecurityName", name, true);
    security.SecurityName = name.text;
    texts.SecurityNameText = name.text;

    if (std::string protocol = read("AuthProtocol"); protocol != "0") {
        security.AuthProtocol = converted("AuthProtocol", protocol, ShiftedNumber);
        texts.AuthProtocolText = std::to_string(security.AuthProtocol);
    }
    if (std::string protocol = read("PrivProtocol"); protocol != "0") {
        security.PrivProtocol = converted("PrivProtocol", protocol, ShiftedNumber);
        texts.PrivProtocolText = std::to_string(security.PrivProtocol);
    }
    readUnlessEmpty("AuthPassword", security.AuthPassword, texts.AuthPasswordText);
    readUnlessEmpty("PrivPassword", security.PrivPassword, texts.PrivPasswordText);
    return keptBack;
}

std::string ApplyCommandLine(std::span<const std::string> parameters,
                             const std::string& configurationDirectory, VkSNMPDefaults& defaults,
                             StartupTexts& texts, std::string& deviceAddress) {
    std::string lastRead;
    // The refusals of the values in force of the keys that only v3 uses, in the order of kVersionThreeKeys,
    // kept back from device files read under v1 or v2c until a value that replaces them.
    std::array<std::string, std::size(kVersionThreeKeys)> keptBack;
    const auto keptBackOf = [&keptBack](auto member, std::string_view name) -> std::string* {
        const auto key = std::ranges::find(kVersionThreeKeys, name, member);
        return key == std::ranges::end(kVersionThreeKeys)
                   ? nullptr
                   : &keptBack[key - std::ranges::begin(kVersionThreeKeys)];
    };
    for (const std::string& parameter : parameters) {
        // A switch counts only at the start of its parameter: a value that holds "/R" or "/I" somewhere
        // inside (a community "x/Ry") is the value of its own switch and nothing else.
        const std::string_view flag = std::string_view(parameter).substr(0, 2);
        const std::string value = parameter.size() > 2 ? parameter.substr(2) : std::string();
        if (flag == "/I") {
            deviceAddress = value;
            defaults.Device.Address = value;
            continue;
        }
        const std::string fileName = ConfigurationFileName(configurationDirectory, deviceAddress);
        if (FileExists(fileName)) {
            for (KeptBackRefusal& read : ReadDeviceConfiguration(fileName, defaults, texts)) {
                *keptBackOf(&VersionThreeKey::key, read.key) = std::move(read.refusal);
            }
            lastRead = fileName;
        }
        try {
            if (std::string* replaced = keptBackOf(&VersionThreeKey::flag, flag);
                ApplySwitch(flag, value, defaults, texts) && replaced != nullptr) {
                replaced->clear();
            }
        } catch (const AppException& e) {
            const std::optional<std::string> refusal = SwitchRefusal(parameter, flag, value, e.Message);
            if (!refusal) {
                throw;
            }
            throw AppException(*refusal, e.HelpContext);
        }
    }
    if (VersionThreeInForce(defaults, texts)) {
        for (const std::string& refusal : keptBack) {
            if (!refusal.empty()) {
                throw AppException(refusal);
            }
        }
    }
    return lastRead;
}

namespace {

std::string AbsolutePath(const std::string& path) {
    return path.empty() ? path : std::filesystem::absolute(path).string();
}

// Why device files were looked for in the working directory; empty when the registry named their folder.
std::string WorkingDirectoryReason(const StartupFindings& found) {
    if (!found.RegistryFound) {
        return "there is no registry file " + found.RegistryFile;
    }
    if (found.ConfigurationDirectory.empty()) {
        return "the registry file " + found.RegistryFile + " names no configuration folder";
    }
    return {};
}

// An IPv6 address, also in brackets (with a port after them) or with a zone ("fe80::1%eth0").
bool IsIpv6Address(std::string_view address) {
    if (address.starts_with('[')) {
        address = address.substr(1, address.find(']') - 1);
    }
    address = address.substr(0, address.find('%'));
    in6_addr parsed{};
    return inet_pton(AF_INET6, std::string(address).c_str(), &parsed) == 1;
}

bool DeviceFileWasRead(const StartupFindings& found) {
    return found.DeviceFileFound && !found.DeviceFileRead.empty() && found.DeviceFileRead == found.DeviceFile;
}

} // namespace

std::string NoAddressText(const StartupFindings& found, const VkSNMPDefaults& defaults) {
    if (found.AddressGiven) {
        return {};
    }
    // Device files are named after the address "/I" gives: without one, the default address's is not read,
    // but the file of the empty address, ".cfg", is, when it exists.
    const std::string used =
        "The command line names no switch (/I): the address " + defaults.Device.Address + " was used, ";
    if (found.DeviceFileRead.empty()) {
        return used + "without its device file (a device file is read only for the address /I names).";
    }
    return used + "with the settings of the device file " + AbsolutePath(found.DeviceFileRead) +
           " (without /I, the device file read is the one of no address).";
}

std::string AddressFormText(const std::string& address, const std::string& configurationDirectory) {
    if (IsIpv6Address(address)) {
        return "/I" + address +
               " names an IPv6 address, which the program does not take: /I takes the switch's IPv4 address, "
               "or a host name that has one.";
    }
    const std::size_t colon = address.find(':');
    if (colon == 0 || colon == std::string::npos || colon + 1 == address.size() ||
        !std::all_of(address.begin() + static_cast<std::ptrdiff_t>(colon) + 1, address.end(),
                     [](char c) { return c >= '0' && c <= '9'; })) {
        return {};
    }
    // The port is the device file's, whose name is the address alone.
    const std::string host = address.substr(0, colon);
    return "/I" + address + " names a port: /I takes the switch's IPv4 address or host name alone. Give /I" +
           host + ", and the port as AgentPort=" + address.substr(colon + 1) + " in its device file " +
           AbsolutePath(ConfigurationFileName(configurationDirectory, host)) + ".";
}

std::string StartupFallbackText(const StartupFindings& found, const VkSNMPDefaults& defaults) {
    std::string text;
    const auto add = [&text](const std::string& sentence) {
        if (!sentence.empty()) {
            text += (text.empty() ? "" : " ") + sentence;
        }
    };
    add(AddressFormText(defaults.Device.Address, found.ConfigurationDirectory));
    add(NoAddressText(found, defaults));
    const std::string workingDirectory = std::filesystem::current_path().string();
    if (!found.RegistryFound) {
        add("There is no registry file " + found.RegistryFile +
            ": device files were looked for in the working directory " + workingDirectory + ".");
    } else if (found.ConfigurationDirectory.empty()) {
        add("The registry file " + found.RegistryFile +
            " names no configuration folder: device files were looked for in the working directory " +
            workingDirectory + ".");
    }
    const std::string deviceFile = AbsolutePath(found.DeviceFile);
    const std::string settingsUsed =
        "agent port " + std::to_string(defaults.Device.Port) + " and the command line's settings were used.";
    if (!found.AddressGiven) {
        // The file of the empty address, when one was read, is named with the address used.
        if (found.DeviceFileRead.empty()) {
            add("The " + settingsUsed);
        }
    } else if (!found.DeviceFileFound) {
        add("There is no device file " + deviceFile + ": the " + settingsUsed);
    } else if (!DeviceFileWasRead(found)) {
        // The file is read before each parameter after "/I": the address alone, or "/I" last, reads none.
        add("The device file " + deviceFile +
            " was not read: it is read before each parameter that follows /I, and none follows /I" +
            defaults.Device.Address +
            "; give /I first and at least one parameter after it (such as /R and the read community).");
        if (found.DeviceFileRead.empty()) {
            add("The " + settingsUsed);
        } else {
            add("The settings of the device file " + AbsolutePath(found.DeviceFileRead) +
                " were used instead.");
        }
    } else if (!WorkingDirectoryReason(found).empty()) {
        add("The device file " + deviceFile + " was read.");
    }
    return text;
}

std::string WorkingDirectoryFileText(const StartupFindings& found) {
    const std::string reason = WorkingDirectoryReason(found);
    if (reason.empty() || !DeviceFileWasRead(found)) {
        return {};
    }
    return "The settings came from the device file " + AbsolutePath(found.DeviceFile) +
           " of the working directory: " + reason + ".";
}
