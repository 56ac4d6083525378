#include "snmp/vkportlisttext.h"

#include "snmp/vkhexform.h"

#include <charconv>
#include <vector>

namespace {

constexpr std::size_t kMaxPortListText = 255;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<int> Decimal(std::string_view text) {
    text = Trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

struct PortRange {
    int first = 0;
    int last = 0;
};

// The items of a port-list text, each a checked range of ports from 1 up; nothing for a text that is no
// port list. "0" and the empty text are the list without items.
std::optional<std::vector<PortRange>> ParsePortList(std::string_view text) {
    if (text.size() > kMaxPortListText) {
        return std::nullopt;
    }
    std::vector<PortRange> ranges;
    const std::string_view whole = Trimmed(text);
    if (whole.empty() || whole == "0") {
        return ranges;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            comma = text.size();
        }
        const std::string_view item = text.substr(start, comma - start);
        const std::size_t dash = item.find('-');
        PortRange range;
        if (dash == std::string_view::npos) {
            auto n = Decimal(item);
            if (!n || *n < 1) {
                return std::nullopt;
            }
            range = {*n, *n};
        } else {
            auto a = Decimal(item.substr(0, dash));
            auto b = Decimal(item.substr(dash + 1));
            if (!a || !b || *a < 1 || *a > *b) {
                return std::nullopt;
            }
            range = {*a, *b};
        }
        ranges.push_back(range);
        start = comma + 1;
    }
    return ranges;
}

char LowerHexDigit(int value) {
    return "0123456789abcdef"[value & 0xF];
}

} // namespace

std::string HexToPortList(std::string_view hex, bool withBrackets) {
    const std::size_t octets = hex.size() / 2;
    const std::size_t bits = octets * 8;
    std::string text;
    bool first = true;
    bool runOpen = false;
    bool previousSet = false;
    for (std::size_t k = 0; k < bits; ++k) {
        const std::size_t octetIndex = k / 8;
        const int high = HexDigitValue(hex[2 * octetIndex]);
        const int low = HexDigitValue(hex[2 * octetIndex + 1]);
        const int octet = (high < 0 ? 0 : high) * 16 + (low < 0 ? 0 : low);
        const bool set = (octet & (0x80 >> (k % 8))) != 0;
        const std::string port = std::to_string(k + 1);
        if (set) {
            if (first) {
                text += port;
            } else if (previousSet) {
                if (!runOpen) {
                    text += '-';
                    runOpen = true;
                }
                if (k + 1 == bits) {
                    text += port;
                }
            } else {
                text += ',';
                text += port;
            }
            first = false;
            previousSet = true;
        } else if (!first) {
            if (previousSet && runOpen) {
                text += std::to_string(k);
            }
            previousSet = false;
            runOpen = false;
        }
    }
    if (text.empty()) {
        text = "0";
    }
    if (withBrackets) {
        text += '[';
        text += hex;
        text += ']';
    }
    return text;
}

std::string BracketedText(std::string_view text) {
    const std::size_t open = text.find('[');
    if (open == std::string_view::npos) {
        return std::string();
    }
    const std::size_t close = text.find(']', open + 1);
    if (close == std::string_view::npos) {
        return std::string();
    }
    return std::string(text.substr(open + 1, close - open - 1));
}

std::optional<std::string> PortListToHex(std::string_view portList, std::string_view currentHex) {
    const std::size_t digits = currentHex.size();
    const int bitCount = static_cast<int>(digits * 4);
    std::vector<int> nibbles(digits, 0);
    if (Trimmed(portList) == "all") {
        if (portList.size() > kMaxPortListText) {
            return std::nullopt;
        }
        return std::string(digits, 'f');
    }
    auto ranges = ParsePortList(portList);
    if (!ranges) {
        return std::nullopt;
    }
    for (const PortRange& range : *ranges) {
        if (range.last > bitCount) {
            return std::nullopt;
        }
        for (int port = range.first; port <= range.last; ++port) {
            const int bit = port - 1;
            nibbles[static_cast<std::size_t>(bit / 4)] |= 0x8 >> (bit % 4);
        }
    }
    std::string hex;
    hex.reserve(digits);
    for (int nibble : nibbles) {
        hex += LowerHexDigit(nibble);
    }
    return hex;
}

int HighestPortOf(std::string_view portList) {
    auto ranges = ParsePortList(portList);
    int highest = 0;
    if (ranges) {
        for (const PortRange& range : *ranges) {
            highest = std::max(highest, range.last);
        }
    }
    return highest;
}
