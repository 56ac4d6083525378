#include "fuzzguard.h"
#include "main/startup.h"
#include "snmp/snmpsession.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The command line: one parameter per line of the input, applied over the start defaults without a
// configuration file (the configuration folder does not exist).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parameters;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        parameters.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    VkSNMPDefaults defaults = StartDefaults();
    StartupTexts texts;
    std::string address;
    IgnoreAppErrors(
        [&] { ApplyCommandLine(parameters, "/nonexistent-kmr6400-folder/", defaults, texts, address); });
    return 0;
}
