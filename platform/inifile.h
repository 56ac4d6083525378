#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The INI-file reader the program relies on wherever the original platform offered
// "private profile" files: sections in brackets, "key=value" lines, section and key names matched
// without regard to letter case, values stripped of surrounding blanks and of one pair of enclosing
// quotes, comment lines starting with ';'. Bytes are kept as they are; no character set conversion
// beyond the reading of the file (platform/textfile.h: UTF-16 with its byte order mark reads as UTF-8).
class IniFile {
public:
    IniFile() = default;

    // Parses a file as platform/textfile.h reads it; a file that cannot be read gives an empty IniFile,
    // one that is no text raises the application exception that names it.
    static IniFile Load(const std::string& path);
    // Parses text, for tests and fuzzing.
    static IniFile Parse(std::string_view text);

    bool HasSection(std::string_view section) const;
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    std::vector<std::string> Sections() const;

    // Adds an empty section when it is missing; returns true when it was added.
    bool AddSection(std::string_view section);
    // The file text for this content (used to write a section back).
    std::string ToText() const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    const Section* Find(std::string_view section) const;
    std::vector<Section> sections_;
};

// The private-profile string read: the value of the key, or the default when the file, the section
// or the key is missing. At most bufferSize - 1 bytes are returned, as a fixed buffer would hold.
std::string ReadPrivateProfileString(const std::string& fileName, std::string_view section,
                                     std::string_view key, const std::string& defaultValue,
                                     std::size_t bufferSize = 4096);
