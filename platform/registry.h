#pragma once

#include "platform/inifile.h"

#include <optional>
#include <string>
#include <string_view>

// The local-machine registry hive, kept as an INI file: one section per key path (written with
// backslashes, without a leading one), one "name=value" line per string value. The file is
// $KMR6400_REGISTRY, else $XDG_CONFIG_HOME/kmr6400/registry.ini (~/.config when XDG_CONFIG_HOME is
// not set).
class Registry {
public:
    static std::string DefaultFilePath();

    explicit Registry(std::string filePath = DefaultFilePath());

    // Opens a key such as "\SOFTWARE\Vendor\Key". With canCreate, a missing key is created (its section
    // is added to the file). Returns false when the key is missing and was not created.
    bool OpenKey(std::string_view keyPath, bool canCreate);
    void CloseKey();

    // A string value of the open key; nothing when no key is open or the value is missing.
    std::optional<std::string> ReadString(std::string_view name) const;

    const std::string& FilePath() const { return filePath_; }

private:
    std::string filePath_;
    IniFile ini_;
    std::string openKey_;
    bool isOpen_ = false;
};

// "\SOFTWARE\A\B\" -> "SOFTWARE\A\B": the section name of a key path.
std::string RegistrySectionName(std::string_view keyPath);
