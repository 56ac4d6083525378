#include "framework/portlistcodec.h"

namespace {

unsigned char MaskOf(std::size_t bit) {
    return static_cast<unsigned char>(0x80u >> (bit % 8));
}

} // namespace

std::vector<bool> DecodePortBits(std::string_view octets, std::size_t count) {
    std::vector<bool> bits(count, false);
    for (std::size_t k = 0; k < count && k / 8 < octets.size(); ++k) {
        bits[k] = (static_cast<unsigned char>(octets[k / 8]) & MaskOf(k)) != 0;
    }
    return bits;
}

std::string EncodePortBits(std::string_view kept, const std::vector<bool>& bits) {
    std::string octets(kept);
    // A new list takes the octets of every bit; a list the switch holds keeps its length, unless a set bit
    // lies beyond it.
    std::size_t needed = 0;
    if (kept.empty()) {
        needed = (bits.size() + 7) / 8;
    } else {
        for (std::size_t k = bits.size(); k > 0; --k) {
            if (bits[k - 1]) {
                needed = (k + 7) / 8;
                break;
            }
        }
    }
    if (octets.size() < needed) {
        octets.resize(needed, '\0');
    }
    for (std::size_t k = 0; k < bits.size() && k / 8 < octets.size(); ++k) {
        auto octet = static_cast<unsigned char>(octets[k / 8]);
        octet = bits[k] ? static_cast<unsigned char>(octet | MaskOf(k))
                        : static_cast<unsigned char>(octet & ~MaskOf(k));
        octets[k / 8] = static_cast<char>(octet);
    }
    return octets;
}
