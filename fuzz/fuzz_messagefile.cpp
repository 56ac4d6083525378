#include "snmp/messagetables.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// A message file's text replacing a table, then every lookup a caller can make.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LoadMessageText(SnmpErrorMessages, std::string_view(reinterpret_cast<const char*>(data), size));
    int code = 0;
    std::string text;
    for (int status = 0; status <= 20; ++status) {
        MapSnmpError(status, code, text);
    }
    SnmpErrorMessages.Reset();
    return 0;
}
