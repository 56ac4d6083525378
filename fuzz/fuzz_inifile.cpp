#include "platform/inifile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// INI text: parse, look up, write back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    IniFile ini = IniFile::Parse(text);
    for (const auto& section : ini.Sections()) {
        (void)ini.Value(section, "AgentPort");
    }
    (void)ini.Value("Program Information", "Version");
    ini.AddSection("SOFTWARE\\Key");
    (void)IniFile::Parse(ini.ToText());
    return 0;
}
