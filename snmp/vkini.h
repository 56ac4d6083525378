#pragma once

#include "platform/inifile.h"

#include <string>
#include <string_view>

// Reader of INI-style settings files (the per-device configuration file). The file is read once, when the
// reader is made, so that every key comes from the same text: a file that cannot be read reads as one
// without keys; one that is no text raises the application exception that names it.
class VkIni {
public:
    explicit VkIni(std::string fileName);

    // The key's value with leading and trailing blanks and control characters removed; the default,
    // unchanged, when the file, the section or the key is missing or the value is empty. At most
    // 4,095 characters are read.
    std::string ReadString(std::string_view section, std::string_view key,
                           const std::string& defaultValue) const;

    // The file as read, for a reader that checks how a value is written (its quotes, the lines below it).
    const IniFile& File() const { return file_; }

    std::string FileName;

private:
    IniFile file_;
};

// "" + name -> name; "dir" + name -> "dir\name"; "dir\" + name -> "dir\name". Backslash paths are
// mapped to '/' where files are opened.
std::string JoinPath(const std::string& directory, const std::string& name);

// Removes leading and trailing blanks and control characters.
std::string TrimBlanksAndControls(std::string_view text);
