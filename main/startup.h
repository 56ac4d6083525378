#pragma once

#include "main/devicefile.h"
#include "main/startuptexts.h"
#include "snmp/snmpsettings.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Registry;

// Start-up of the program for one switch: the network-management system passes the switch's address
// and SNMP settings on the command line and keeps further settings in a per-device configuration file
// whose folder the registry names. These turn into the session defaults that every request copies, and
// into the text copy of every setting that the MIB viewers get.

// The message box text when the command line holds no parameter.
inline constexpr const char* kNoParameterInput = "No parameter input";

// Opens (and creates when missing) the modules' help key, then builds the configuration folder: the
// ExePath key's Path followed by "..\Conf\MBF\", replaced by the MibFile key's Path when that key
// exists; empty when neither key exists (configuration files are then looked up in the working
// directory).
std::string ConfigurationDirectory(Registry& registry);

// The per-device configuration file: the folder, immediately followed by the address and ".cfg".
std::string ConfigurationFileName(const std::string& directory, const std::string& deviceAddress);

// Loads the seven message files, relative to the working directory, into the message tables; a missing
// or empty file leaves the built-in texts of its table.
void LoadStartupMessageFiles();

// A whole number of a setting, in decimal with an optional sign. A text that is not one, or a number
// outside [min, max], raises the application exception "'<text>' is not a valid integer value".
int64_t WholeNumber(std::string_view text, int64_t min, int64_t max);

// A key of the device file that only SNMPv3 uses (ContextName, ContextEngineID, SecurityName, AuthPassword,
// PrivPassword) as a device file's read left it: the refusal of the value it put in force, or of how the key
// is written; empty when the value was read whole and, for ContextEngineID, can be one.
struct KeptBackRefusal {
    std::string_view key;
    std::string refusal;
};

// Reads every key of the configuration file, in the file's key order, into the defaults and the texts.
// The file must exist; a key that is missing reads as empty, which fails the conversion of a numeric
// key: the application exception then names the key, the section and the file, for example
// "Key SecurityModel in section [Program Information] of the configuration file /x/10.1.1.1.cfg is
// missing or empty: '' is not a valid integer value.", and a whole number out of the key's range says
// what the key takes ("'70000' is no agent port; the port is a whole number from 0 to 65535").
// The section is read whole (main/devicefile.h): a line of it that no key takes, or a value that opens a
// quote it does not close at its end, is refused naming the file and the line. The keys that only SNMPv3
// uses are refused so only when the file's version is 3; under v1 and v2c their refusals are returned
// instead, one for each such key whose value the read put in force or refused, for the command line to
// raise should v3 come in force while they are.
std::vector<KeptBackRefusal> ReadDeviceConfiguration(const std::string& fileName, VkSNMPDefaults& defaults,
                                                     StartupTexts& texts);

// Handles the command-line parameters from the first to the last. Each parameter is a two-character
// switch at its start, glued to its value: "/I" sets the address (the given string and the default
// agent address); before every other parameter the switch's configuration file is read again when it
// exists, then "/R", "/W", "/v" and, when version 3 is in force, "/t", "/c", "/d", "/m", "/l", "/n",
// "/A", "/P", "/a", "/p" take effect. A parameter that starts with none of them changes nothing beyond
// the file read. A value that its switch does not take (a version other than 0, 1 or 3, a number that
// is none) raises the application exception, which names the parameter and what the switch takes. So
// does a device file's key that only SNMPv3 uses, refused under v1 or v2c, when version 3 is in force once
// the parameters are handled and no switch has replaced its value since (under v1 and v2c such keys are
// not used, as their switches are not read then).
// Returns the name of the configuration file read last (before the last parameter that is no "/I"), empty
// when none was read.
std::string ApplyCommandLine(std::span<const std::string> parameters,
                             const std::string& configurationDirectory, VkSNMPDefaults& defaults,
                             StartupTexts& texts, std::string& deviceAddress);

// What start-up found of the places its settings come from.
struct StartupFindings {
    // The command line has an "/I" parameter.
    bool AddressGiven = true;
    std::string RegistryFile;
    bool RegistryFound = true;
    // As ConfigurationDirectory built it.
    std::string ConfigurationDirectory;
    // The device file of the switch's address in that folder.
    std::string DeviceFile;
    bool DeviceFileFound = true;
    // The device file the command line read last (ApplyCommandLine), empty when it read none: a file
    // that exists is still not read when no parameter follows "/I".
    std::string DeviceFileRead;
};

// That the command line named no switch, so that the default address was used, and the device file read
// instead of its own (that of no address, ".cfg"), or none; empty when "/I" was given.
std::string NoAddressText(const StartupFindings& found, const VkSNMPDefaults& defaults);

// What to give instead of an address "/I" gave that no switch can be reached by, for the text of a switch
// that cannot be identified: an address with a port ("10.1.1.1:16100": the port goes in the device file of
// the address alone, which the text names) or an IPv6 address, which the program does not take. Empty for
// any other address.
std::string AddressFormText(const std::string& address, const std::string& configurationDirectory);

// What start-up went without, and what it used instead, for the text of a switch that cannot be
// identified: an address that no switch can be reached by (AddressFormText), no "/I" (the default
// address), no registry file or no configuration folder in it (the working directory, and the device file
// read there), no device file (the agent port in force and the command line's settings), a device file that
// exists but was not read (and how to have it read). Empty when nothing was missing.
std::string StartupFallbackText(const StartupFindings& found, const VkSNMPDefaults& defaults);

// Where a switch that was identified got its settings, when that is not the folder the registry names:
// the device file read in the working directory, and why it was looked for there. Empty otherwise.
std::string WorkingDirectoryFileText(const StartupFindings& found);
