#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

// A list of numbers parsed from delimited text ("10.0.0.1", "1,5,7"). Characters are not checked: a
// character that is not a digit still adds its code minus the code of '0', as the original parser did;
// callers that need checked numbers test the items afterwards (AllInRange). Arithmetic wraps at 32 bits
// instead of overflowing.
template <typename T>
class VkNumList {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, unsigned int>);

public:
    std::vector<T> Items;
    char Delimiter = '.';

    int Count() const { return static_cast<int>(Items.size()); }

    // 0 for an empty text, else 1 plus the number of delimiters.
    int CountItems(std::string_view text) const {
        if (text.empty()) {
            return 0;
        }
        int n = 1;
        for (char c : text) {
            n += (c == Delimiter) ? 1 : 0;
        }
        return n;
    }

    // Replaces the items by the numbers of the text. A '.' (when the delimiter is another character)
    // starts a fraction whose digits are added with falling weights and truncated toward zero.
    void Parse(std::string_view text) {
        Items.assign(static_cast<std::size_t>(CountItems(text)), T{0});
        if (Items.empty()) {
            return;
        }
        std::size_t index = 0;
        double weight = 0.0;
        for (char ch : text) {
            const int digit = static_cast<int>(static_cast<unsigned char>(ch)) - '0';
            if (ch == Delimiter) {
                ++index;
                weight = 0.0;
            } else if (ch == '.') {
                weight = 1.0;
            } else if (weight == 0.0) {
                uint32_t v = static_cast<uint32_t>(Items[index]);
                v = v * 10u + static_cast<uint32_t>(digit);
                Items[index] = static_cast<T>(v);
            } else {
                weight *= 0.1;
                double sum = static_cast<double>(Items[index]) + weight * digit;
                Items[index] = static_cast<T>(static_cast<uint32_t>(static_cast<int64_t>(sum)));
            }
        }
    }

    // True when every item lies in [min, max] (compared as the item type); true for an empty list.
    bool AllInRange(T min, T max) const {
        for (T item : Items) {
            if (item < min || item > max) {
                return false;
            }
        }
        return true;
    }
};
