#pragma once

#include "platform/inifile.h"
#include "platform/textfile.h"

#include <optional>
#include <string>
#include <string_view>

// The local-machine registry hive, kept as an INI file: one section per key path (written with
// backslashes, without a leading one), one "name=value" line per string value. The file is
// $KMR6400_REGISTRY, else $XDG_CONFIG_HOME/kmr6400/registry.ini (~/.config when XDG_CONFIG_HOME is
// not set). The file may be saved in UTF-8 or in UTF-16 with its byte order mark (platform/textfile.h); a
// key the program adds is written in the file's own encoding and line ends, so that the file stays one
// text. A file that is no text is refused: the constructor raises the application exception that names it.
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
    // How the file is written: what a key added to it is written in.
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::string lineEnd_ = "\n";
    std::string openKey_;
    bool isOpen_ = false;
};

// "\SOFTWARE\A\B\" -> "SOFTWARE\A\B": the section name of a key path.
std::string RegistrySectionName(std::string_view keyPath);
