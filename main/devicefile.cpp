#include "main/devicefile.h"

#include "platform/asciitext.h"
#include "snmp/snmpsettings.h"

#include <algorithm>
#include <optional>

namespace {

// Keys whose values no message repeats: a message box and standard error are no place for them.
constexpr const char* kPassPhraseKeys[] = {"AuthPassword", "PrivPassword"};

bool IsPassPhraseKey(std::string_view key) {
    return std::ranges::any_of(kPassPhraseKeys, [key](const char* k) { return EqualsNoCase(k, key); });
}

// " ('<text>')" after a line number or a value; nothing for a line below a pass phrase or a pass phrase.
std::string QuotedUnlessPassPhrase(std::string_view key, std::string_view text) {
    return IsPassPhraseKey(key) ? std::string() : " ('" + std::string(text) + "')";
}

// What the line below a key goes on with, after "...is followed by line 9 ('xyz'), which is no key: ".
constexpr const char* kValueOnOneLine =
    "a value stands on the line of its key alone (a key is written name=value, and a comment line starts "
    "with ; or #). Put the whole value on the line of ";
constexpr const char* kEngineIdOnFurtherLines =
    "a value goes on to further lines only as the rest of a hexadecimal engine ID, in hexadecimal digits "
    "alone. Put the whole engine ID on the line of ";

std::string FollowingLineRefusal(const std::string& fileName, std::string_view key, const IniLine& line,
                                 const char* rule) {
    return ConfigurationKeyName(fileName, key) + " is followed by line " + std::to_string(line.number) +
           QuotedUnlessPassPhrase(key, line.text) + ", which is no key: " + rule + std::string(key) + ".";
}

// The refusal of a value whose opening quote is not closed at its end; empty for any other.
std::string QuoteRefusal(const std::string& fileName, std::string_view key, const IniKeyLines& lines) {
    const IniQuotes quotes = QuotesOf(lines.written);
    if (quotes != IniQuotes::Unclosed && quotes != IniQuotes::TextAfterClosing) {
        return {};
    }
    const std::string fault = quotes == IniQuotes::Unclosed ? " opens a quote that it does not close"
                                                            : " goes on after its closing quote";
    return ConfigurationKeyName(fileName, key) + " (line " + std::to_string(lines.line) + "): the value" +
           QuotedUnlessPassPhrase(key, lines.written) + fault +
           ". A value in quotes ends with its closing quote, at the end of the line: close the quote there, "
           "or enclose a value that starts with a quote of its own in a pair of the other quote.";
}

} // namespace

std::string ConfigurationKeyName(const std::string& fileName, std::string_view key) {
    return "Key " + std::string(key) + " in section [" + kConfigurationSection +
           "] of the configuration file " + fileName;
}

DeviceFileReader::DeviceFileReader(const std::string& fileName) : ini_(fileName) {}

DeviceFileValue DeviceFileReader::Read(std::string_view key) const {
    DeviceFileValue read{ini_.ReadString(kConfigurationSection, key, ""), {}};
    const std::optional<IniKeyLines> lines = ini_.File().KeyLines(kConfigurationSection, key);
    if (!lines) {
        return read;
    }
    read.refusal = QuoteRefusal(FileName(), key, *lines);
    if (read.refusal.empty() && !lines->following.empty()) {
        read.refusal = FollowingLineRefusal(FileName(), key, lines->following.front(), kValueOnOneLine);
    }
    return read;
}

DeviceFileValue DeviceFileReader::ReadEngineId() const {
    const std::optional<IniKeyLines> lines = ini_.File().KeyLines(kConfigurationSection, kEngineIdKey);
    if (!lines) {
        return {};
    }
    const std::string& written = lines->written;
    const bool inDoubleQuotes = QuotesOf(written) == IniQuotes::Enclosing && written.front() == '"';
    DeviceFileValue read{inDoubleQuotes ? TrimBlanksAndControls(written)
                                        : ini_.ReadString(kConfigurationSection, kEngineIdKey, ""),
                         QuoteRefusal(FileName(), kEngineIdKey, *lines)};
    if (!read.refusal.empty()) {
        return read;
    }
    // A tool that prints a long engine ID in hexadecimal wraps it after 16 octets, and a copy keeps the line
    // break: only such a value goes on, and only with lines that can be nothing else.
    const bool hexadecimal = IsHexadecimalEngineId(read.text);
    for (const IniLine& line : lines->following) {
        if (!hexadecimal || !ContinuesHexadecimalEngineId(line.text)) {
            read.refusal = FollowingLineRefusal(FileName(), kEngineIdKey, line, kEngineIdOnFurtherLines);
            return read;
        }
        read.text += " " + line.text;
    }
    return read;
}

std::string DeviceFileReader::LineOfNoKeyRead(std::span<const char* const> keysRead) const {
    const IniFile& file = ini_.File();
    std::optional<IniLine> first;
    std::string refusal;
    const auto consider = [&](const IniLine& line, std::string text) {
        if (!first || line.number < first->number) {
            first = line;
            refusal = std::move(text);
        }
    };
    for (const IniLine& line : file.LinesBelowNoKey(kConfigurationSection)) {
        consider(line, "Section [" + std::string(kConfigurationSection) + "] of the configuration file " +
                           FileName() + " holds line " + std::to_string(line.number) + " ('" + line.text +
                           "') above its first key, which is no key: a key is written name=value, one to a "
                           "line, and a comment line starts with ; or #.");
    }
    for (const std::string& key : file.Keys(kConfigurationSection)) {
        const bool read =
            std::ranges::any_of(keysRead, [&key](const char* k) { return EqualsNoCase(k, key); });
        const std::optional<IniKeyLines> lines = file.KeyLines(kConfigurationSection, key);
        if (!read && !lines->following.empty()) {
            consider(lines->following.front(),
                     FollowingLineRefusal(FileName(), key, lines->following.front(), kValueOnOneLine));
        }
    }
    return refusal;
}
