#pragma once

#include <string>
#include <string_view>

// Reader of INI-style settings files (the per-device configuration file).
class VkIni {
public:
    explicit VkIni(std::string fileName) : FileName(std::move(fileName)) {}

    // The key's value with leading and trailing blanks and control characters removed; the default,
    // unchanged, when the file, the section or the key is missing or the value is empty. At most
    // 4,095 characters are read.
    std::string ReadString(std::string_view section, std::string_view key,
                           const std::string& defaultValue) const;

    std::string FileName;
};

// "" + name -> name; "dir" + name -> "dir\name"; "dir\" + name -> "dir\name". Backslash paths are
// mapped to '/' where files are opened.
std::string JoinPath(const std::string& directory, const std::string& name);

// Removes leading and trailing blanks and control characters.
std::string TrimBlanksAndControls(std::string_view text);
