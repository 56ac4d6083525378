#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A line of a file, numbered from 1, without its line end and surrounding blanks.
struct IniLine {
    std::size_t number = 0;
    std::string text;
};

// A key as its file writes it: the value with the enclosing quotes it may have, the key's line, and the
// lines below it, up to the next key or section, that are no key, section, comment or blank line (a value
// that an editor or a copy wrapped onto further lines, a key that lost its equals sign, or lines that
// belong nowhere).
struct IniKeyLines {
    std::string written;
    std::size_t line = 0;
    std::vector<IniLine> following;
};

// How a value as written uses quotes at its start: not at all, a pair of the same quote around the whole
// value (which the reader drops), an opening quote without its closing one ('"deadbeef'), or a closing
// quote followed by more text ('"deadbeef" x'). A value that starts with no quote never counts as quoted,
// whatever quotes it holds further on.
enum class IniQuotes { None, Enclosing, Unclosed, TextAfterClosing };
IniQuotes QuotesOf(std::string_view written);

// The INI-file reader the program relies on wherever the original platform offered
// "private profile" files: sections in brackets, "key=value" lines, section and key names matched
// without regard to letter case, values stripped of surrounding blanks and of one pair of enclosing
// quotes (single or double), comment lines starting with ';' or '#' (after blanks), wherever they stand.
// A line that is none of these counts for no key (KeyLines tells the key above it, LinesBelowNoKey those
// above a section's first key). Bytes are kept as they are; no character set conversion beyond the
// reading of the file (platform/textfile.h: UTF-16 with its byte order mark reads as UTF-8).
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
    // The key as written, for a value whose quotes or further lines count.
    std::optional<IniKeyLines> KeyLines(std::string_view section, std::string_view key) const;
    // The section's keys in the order the file first gives them (a key given again counts once).
    std::vector<std::string> Keys(std::string_view section) const;
    // The lines of the section that are no key, section, comment or blank line and stand below its header
    // with no key above them.
    std::vector<IniLine> LinesBelowNoKey(std::string_view section) const;
    std::vector<std::string> Sections() const;

    // Adds an empty section when it is missing; returns true when it was added.
    bool AddSection(std::string_view section);
    // The file text for this content (used to write a section back).
    std::string ToText() const;

private:
    struct Entry {
        std::string key;
        std::string value;
        IniKeyLines lines;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        std::vector<IniLine> belowNoKey;
    };
    const Section* Find(std::string_view section) const;
    const Entry* FindEntry(std::string_view section, std::string_view key) const;
    std::vector<Section> sections_;
};

// The private-profile string read: the value of the key, or the default when the file, the section
// or the key is missing. At most bufferSize - 1 bytes are returned, as a fixed buffer would hold.
std::string ReadPrivateProfileString(const std::string& fileName, std::string_view section,
                                     std::string_view key, const std::string& defaultValue,
                                     std::size_t bufferSize = 4096);
// The same of a file already read.
std::string ReadPrivateProfileString(const IniFile& file, std::string_view section, std::string_view key,
                                     const std::string& defaultValue, std::size_t bufferSize = 4096);
