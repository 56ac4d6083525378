#include "platform/inifile.h"
#include "platform/textfile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// A file's bytes as the program reads them (UTF-8, or UTF-16 with its mark), then the INI text: parse,
// look up (every key of the device file's section as written), write back; what a file adds goes back in
// the file's own encoding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TextFileContent content =
        DecodeTextFile(std::string_view(reinterpret_cast<const char*>(data), size));
    IniFile ini = IniFile::Parse(content.Text);
    for (const auto& section : ini.Sections()) {
        (void)ini.Value(section, "AgentPort");
    }
    (void)ini.Value("Program Information", "Version");
    (void)ini.LinesBelowNoKey("Program Information");
    for (const auto& key : ini.Keys("Program Information")) {
        (void)QuotesOf(ini.KeyLines("Program Information", key)->written);
    }
    ini.AddSection("SOFTWARE\\Key");
    (void)IniFile::Parse(ini.ToText());
    (void)EncodeText(content.Text, content.Encoding);
    return 0;
}
