#pragma once

#include <cstdint>
#include <vector>

// A counted byte buffer, kept by dialogs that hold raw octets between reads and writes.
struct VkBinaryString {
    std::vector<uint8_t> Data;

    int32_t Length() const { return static_cast<int32_t>(Data.size()); }
};
