#pragma once

#include "snmp/vkini.h"

#include <span>
#include <string>
#include <string_view>

// The per-device configuration file, read whole. Its section [Program Information] holds one key to a line,
// "name=value"; every other line of the section is blank, a comment (';' or '#' first), or, below
// ContextEngineID alone, the rest of a hexadecimal engine ID that a tool wrapped. Any other line is refused
// naming the file and the line, and so is a value that opens a quote it does not close at its end: a value
// is never cut at a line break, and never sent with a quote the user meant to enclose it.

inline constexpr const char* kConfigurationSection = "Program Information";
inline constexpr const char* kEngineIdKey = "ContextEngineID";

// "Key <key> in section [Program Information] of the configuration file <file>".
std::string ConfigurationKeyName(const std::string& fileName, std::string_view key);

// A key of the device file as read: its value, as VkIni::ReadString gives it with an empty default, and the
// refusal of how it is written, which names the key, the file and the line; empty when the key is written
// whole, or missing.
struct DeviceFileValue {
    std::string text;
    std::string refusal;
};

class DeviceFileReader {
public:
    // Reads the file; one that is no text raises the application exception that names it.
    explicit DeviceFileReader(const std::string& fileName);

    // A key whose value stands on the key's line alone. A refusal quotes no pass phrase (AuthPassword,
    // PrivPassword), nor a line below one.
    DeviceFileValue Read(std::string_view key) const;

    // ContextEngineID: a value in double quotes keeps them, since the engine ID rule reads them (a text that
    // looks hexadecimal); a hexadecimal value goes on to the lines below it that hold hexadecimal digits
    // alone, joined by blanks.
    DeviceFileValue ReadEngineId() const;

    // The refusal of the section's first line that none of `keysRead` takes: a line that is no key above
    // the section's first key, or below a key that is none of them. Empty when there is none.
    std::string LineOfNoKeyRead(std::span<const char* const> keysRead) const;

    const std::string& FileName() const { return ini_.FileName; }

private:
    VkIni ini_;
};
