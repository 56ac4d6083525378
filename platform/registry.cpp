#include "platform/registry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

std::string Registry::DefaultFilePath() {
    if (const char* explicitPath = std::getenv("KMR6400_REGISTRY"); explicitPath && *explicitPath) {
        return explicitPath;
    }
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".config";
    } else {
        base = std::filesystem::current_path();
    }
    return (base / "kmr6400" / "registry.ini").string();
}

std::string RegistrySectionName(std::string_view keyPath) {
    while (!keyPath.empty() && (keyPath.front() == '\\' || keyPath.front() == '/')) {
        keyPath.remove_prefix(1);
    }
    while (!keyPath.empty() && (keyPath.back() == '\\' || keyPath.back() == '/')) {
        keyPath.remove_suffix(1);
    }
    std::string name(keyPath);
    for (char& c : name) {
        if (c == '/') {
            c = '\\';
        }
    }
    return name;
}

Registry::Registry(std::string filePath) : filePath_(std::move(filePath)) {
    if (const std::optional<TextFileContent> content = ReadTextFileContent(filePath_)) {
        ini_ = IniFile::Parse(content->Text);
        encoding_ = content->Encoding;
        if (content->Text.find("\r\n") != std::string::npos) {
            lineEnd_ = "\r\n";
        }
    }
}

bool Registry::OpenKey(std::string_view keyPath, bool canCreate) {
    std::string section = RegistrySectionName(keyPath);
    isOpen_ = false;
    if (!ini_.HasSection(section)) {
        if (!canCreate) {
            return false;
        }
        ini_.AddSection(section);
        // The key exists for this run even when the file cannot be written.
        std::error_code ec;
        std::filesystem::path path(filePath_);
        if (path.has_parent_path()) {
            std::filesystem::create_directories(path.parent_path(), ec);
        }
        std::ofstream out(filePath_, std::ios::binary | std::ios::app);
        if (out) {
            out << EncodeText(lineEnd_ + "[" + section + "]" + lineEnd_, encoding_);
        }
    }
    openKey_ = section;
    isOpen_ = true;
    return true;
}

void Registry::CloseKey() {
    isOpen_ = false;
    openKey_.clear();
}

std::optional<std::string> Registry::ReadString(std::string_view name) const {
    if (!isOpen_) {
        return std::nullopt;
    }
    return ini_.Value(openKey_, name);
}
