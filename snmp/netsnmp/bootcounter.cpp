#include "snmp/netsnmp/bootcounter.h"

#include "platform/asciitext.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace snmpa {
namespace {

constexpr int kNoLine = -1;
constexpr int kCannotOpen = -2;
constexpr int kBadEngineId = -3;
constexpr int kNoCount = -4;

bool IsUsableEngineId(const std::string& engineId) {
    return !engineId.empty() && engineId.size() <= static_cast<std::size_t>(kMaxEngineIdLength);
}

std::string HexText(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits a line into its first word and the rest, without surrounding blanks.
void SplitLine(std::string_view line, std::string_view& key, std::string_view& rest) {
    while (!line.empty() && IsBlank(line.front())) {
        line.remove_prefix(1);
    }
    std::size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) {
        ++end;
    }
    key = line.substr(0, end);
    rest = line.substr(end);
    while (!rest.empty() && IsBlank(rest.front())) {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && IsBlank(rest.back())) {
        rest.remove_suffix(1);
    }
}

bool IsLineOf(std::string_view line, const std::string& hexId) {
    std::string_view key;
    std::string_view rest;
    SplitLine(line, key, rest);
    return EqualsNoCase(key, hexId);
}

bool ParseCount(std::string_view text, int& count) {
    if (text.empty()) {
        return false;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > kMaxEngineBoots) {
        return false;
    }
    count = static_cast<int>(value);
    return true;
}

bool FileExists(const std::string& fileName) {
    struct stat info {};
    return stat(fileName.c_str(), &info) == 0;
}

} // namespace

int GetBootCounter(const std::string& fileName, const std::string& engineId, int& boots) {
    boots = 0;
    if (!IsUsableEngineId(engineId)) {
        return kBadEngineId;
    }
    std::ifstream file(fileName, std::ios::binary);
    if (!file.is_open()) {
        return kCannotOpen;
    }
    const std::string hexId = HexText(engineId);
    std::string line;
    while (std::getline(file, line)) {
        std::string_view key;
        std::string_view rest;
        SplitLine(line, key, rest);
        if (!EqualsNoCase(key, hexId)) {
            continue;
        }
        int count = 0;
        if (!ParseCount(rest, count)) {
            return kNoCount;
        }
        boots = count;
        return 0;
    }
    return kNoLine;
}

int SaveBootCounter(const std::string& fileName, const std::string& engineId, int boots) {
    if (!IsUsableEngineId(engineId) || boots < 0) {
        return kBadEngineId;
    }
    const std::string hexId = HexText(engineId);
    const std::string ownLine = hexId + ' ' + std::to_string(boots);

    std::vector<std::string> lines;
    if (FileExists(fileName)) {
        if (access(fileName.c_str(), W_OK) != 0) {
            return -1;
        }
        std::ifstream old(fileName, std::ios::binary);
        if (!old.is_open()) {
            return -1;
        }
        std::string line;
        while (std::getline(old, line)) {
            lines.push_back(line);
        }
        if (old.bad()) {
            return -1;
        }
    }
    bool replaced = false;
    std::vector<std::string> kept;
    for (std::string& line : lines) {
        if (IsLineOf(line, hexId)) {
            if (!replaced) {
                kept.push_back(ownLine);
                replaced = true;
            }
        } else {
            kept.push_back(std::move(line));
        }
    }
    if (!replaced) {
        kept.push_back(ownLine);
    }

    const std::string temporary = fileName + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.is_open()) {
            return -1;
        }
        for (const std::string& line : kept) {
            out << line << '\n';
        }
        out.flush();
        if (!out.good()) {
            out.close();
            std::remove(temporary.c_str());
            return -1;
        }
    }
    if (std::rename(temporary.c_str(), fileName.c_str()) != 0) {
        std::remove(temporary.c_str());
        return -1;
    }
    return 0;
}

} // namespace snmpa
