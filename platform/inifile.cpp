#include "platform/inifile.h"

#include "platform/asciitext.h"
#include "platform/textfile.h"

#include <algorithm>

namespace {

bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

// A line that the reader skips: blank, or a comment.
bool IsSkipped(std::string_view line) {
    return line.empty() || line.front() == ';' || line.front() == '#';
}

} // namespace

IniQuotes QuotesOf(std::string_view written) {
    if (written.empty() || !IsQuote(written.front())) {
        return IniQuotes::None;
    }
    const char quote = written.front();
    if (written.size() >= 2 && written.back() == quote) {
        return IniQuotes::Enclosing;
    }
    return written.find(quote, 1) == std::string_view::npos ? IniQuotes::Unclosed
                                                            : IniQuotes::TextAfterClosing;
}

IniFile IniFile::Load(const std::string& path) {
    const std::optional<std::string> text = ReadTextFile(path);
    return text ? Parse(*text) : IniFile();
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile ini;
    Section* current = nullptr;
    // The lines that a line that is no key goes to: those of the key above it, or the section's own before
    // its first key.
    std::vector<IniLine>* unkeyed = nullptr;
    // Lines below a key that a first key of the same name already holds: they count for nothing.
    IniKeyLines ignored;
    std::size_t pos = 0;
    for (std::size_t number = 1; pos <= text.size(); ++number) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (IsSkipped(line)) {
            continue;
        }
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            std::string_view name =
                Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
            auto it = std::find_if(ini.sections_.begin(), ini.sections_.end(),
                                   [&](const Section& s) { return EqualsNoCase(s.name, name); });
            if (it == ini.sections_.end()) {
                ini.sections_.push_back(Section{std::string(name), {}});
                current = &ini.sections_.back();
            } else {
                current = &*it;
            }
            unkeyed = &current->belowNoKey;
            continue;
        }
        if (current == nullptr) {
            continue;
        }
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            unkeyed->push_back({number, std::string(line)});
            continue;
        }
        std::string_view key = Trim(line.substr(0, eq));
        std::string_view written = Trim(line.substr(eq + 1));
        std::string_view value = written;
        if (QuotesOf(value) == IniQuotes::Enclosing) {
            value = value.substr(1, value.size() - 2);
        }
        auto& entries = current->entries;
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return EqualsNoCase(e.key, key); });
        if (it == entries.end()) {
            entries.push_back(
                Entry{std::string(key), std::string(value), {std::string(written), number, {}}});
            unkeyed = &entries.back().lines.following;
        } else {
            ignored = IniKeyLines{};
            unkeyed = &ignored.following;
        }
    }
    return ini;
}

const IniFile::Section* IniFile::Find(std::string_view section) const {
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section& s) { return EqualsNoCase(s.name, section); });
    return it == sections_.end() ? nullptr : &*it;
}

const IniFile::Entry* IniFile::FindEntry(std::string_view section, std::string_view key) const {
    const Section* s = Find(section);
    if (s == nullptr) {
        return nullptr;
    }
    auto it = std::find_if(s->entries.begin(), s->entries.end(),
                           [&](const Entry& e) { return EqualsNoCase(e.key, key); });
    return it == s->entries.end() ? nullptr : &*it;
}

bool IniFile::HasSection(std::string_view section) const {
    return Find(section) != nullptr;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const Entry* entry = FindEntry(section, key);
    return entry == nullptr ? std::nullopt : std::optional<std::string>(entry->value);
}

std::optional<IniKeyLines> IniFile::KeyLines(std::string_view section, std::string_view key) const {
    const Entry* entry = FindEntry(section, key);
    return entry == nullptr ? std::nullopt : std::optional<IniKeyLines>(entry->lines);
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* s = Find(section)) {
        for (const Entry& entry : s->entries) {
            keys.push_back(entry.key);
        }
    }
    return keys;
}

std::vector<IniLine> IniFile::LinesBelowNoKey(std::string_view section) const {
    const Section* s = Find(section);
    return s == nullptr ? std::vector<IniLine>() : s->belowNoKey;
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const auto& s : sections_) {
        names.push_back(s.name);
    }
    return names;
}

bool IniFile::AddSection(std::string_view section) {
    if (HasSection(section)) {
        return false;
    }
    sections_.push_back(Section{std::string(section), {}});
    return true;
}

std::string IniFile::ToText() const {
    std::string text;
    for (const auto& s : sections_) {
        text += '[' + s.name + "]\n";
        for (const Entry& e : s.entries) {
            text += e.key + '=' + e.value + '\n';
        }
        text += '\n';
    }
    return text;
}

std::string ReadPrivateProfileString(const std::string& fileName, std::string_view section,
                                     std::string_view key, const std::string& defaultValue,
                                     std::size_t bufferSize) {
    return ReadPrivateProfileString(IniFile::Load(fileName), section, key, defaultValue, bufferSize);
}

std::string ReadPrivateProfileString(const IniFile& file, std::string_view section, std::string_view key,
                                     const std::string& defaultValue, std::size_t bufferSize) {
    std::string result = file.Value(section, key).value_or(defaultValue);
    if (bufferSize == 0) {
        return {};
    }
    if (result.size() > bufferSize - 1) {
        result.resize(bufferSize - 1);
    }
    return result;
}
