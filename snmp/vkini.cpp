#include "snmp/vkini.h"

std::string TrimBlanksAndControls(std::string_view text) {
    auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; };
    while (!text.empty() && isTrimmed(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isTrimmed(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

VkIni::VkIni(std::string fileName) : FileName(std::move(fileName)), file_(IniFile::Load(FileName)) {}

std::string VkIni::ReadString(std::string_view section, std::string_view key,
                              const std::string& defaultValue) const {
    std::string result = ReadPrivateProfileString(file_, section, key, defaultValue, 4096);
    if (result.empty()) {
        return defaultValue;
    }
    return TrimBlanksAndControls(result);
}

std::string JoinPath(const std::string& directory, const std::string& name) {
    if (directory.empty()) {
        return name;
    }
    if (directory.back() == '\\') {
        return directory + name;
    }
    return directory + '\\' + name;
}
