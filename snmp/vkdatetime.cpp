#include "snmp/vkdatetime.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <initializer_list>

namespace {

// Reads "%d<sep>%d<sep>..." the way sscanf does for a format made of %d conversions and literal
// characters: a number may have leading blanks and a sign; a literal must match exactly. Returns how
// many numbers were read; numbers beyond 32 bits saturate instead of overflowing.
int ScanNumbers(std::string_view text, std::initializer_list<std::string_view> separators,
                std::array<long long, 9>& out) {
    std::size_t pos = 0;
    int read = 0;
    auto separator = separators.begin();
    for (std::size_t field = 0; field <= separators.size() && field < out.size(); ++field) {
        if (field > 0) {
            std::string_view literal = *separator++;
            if (text.substr(pos, literal.size()) != literal) {
                return read;
            }
            pos += literal.size();
        }
        while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) {
            ++pos;
        }
        bool negative = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negative = text[pos] == '-';
            ++pos;
        }
        if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') {
            return read;
        }
        long long value = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (value < 0x7FFFFFFFLL) {
                value = value * 10 + (text[pos] - '0');
            }
            ++pos;
        }
        if (value > 0x7FFFFFFFLL) {
            value = 0x7FFFFFFFLL;
        }
        out[field] = negative ? -value : value;
        ++read;
    }
    return read;
}

} // namespace

VkDateTime::VkDateTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Year = static_cast<uint16_t>(local.tm_year + 1900);
    Month = static_cast<uint8_t>(local.tm_mon + 1);
    Day = static_cast<uint8_t>(local.tm_mday);
    Hour = static_cast<uint8_t>(local.tm_hour);
    Minutes = static_cast<uint8_t>(local.tm_min);
    Seconds = static_cast<uint8_t>(local.tm_sec);
}

VkDateTime::VkDateTime(std::string_view text) {
    std::array<long long, 9> n{};
    if (ScanNumbers(text, {"-", "-", ",", ":", ":", ".", ",+", ":"}, n) == 9) {
        Direction = '+';
    } else if (n = {}, ScanNumbers(text, {"-", "-", ",", ":", ":", ".", ",-", ":"}, n) == 9) {
        Direction = '-';
    } else {
        n = {};
        ScanNumbers(text, {"-", "-", ",", ":", ":", "."}, n);
    }
    Year = static_cast<uint16_t>(n[0]);
    Month = static_cast<uint8_t>(n[1]);
    Day = static_cast<uint8_t>(n[2]);
    Hour = static_cast<uint8_t>(n[3]);
    Minutes = static_cast<uint8_t>(n[4]);
    Seconds = static_cast<uint8_t>(n[5]);
    DeciSeconds = static_cast<uint8_t>(n[6]);
    UtcHours = static_cast<uint8_t>(n[7]);
    UtcMinutes = static_cast<uint8_t>(n[8]);
}

std::string VkDateTime::ToString() const {
    char buffer[96];
    if ((UtcHours != 0 || UtcMinutes != 0) && (Direction == '+' || Direction == '-')) {
        std::snprintf(buffer, sizeof buffer, "%d-%d-%d,%d:%d:%d.%d,%c%d:%d", Year, Month, Day, Hour, Minutes,
                      Seconds, DeciSeconds, Direction, UtcHours, UtcMinutes);
    } else {
        std::snprintf(buffer, sizeof buffer, "%d-%d-%d,%d:%d:%d.%d", Year, Month, Day, Hour, Minutes, Seconds,
                      DeciSeconds);
    }
    return buffer;
}

void VkDateTime::SwapYear() {
    Year = static_cast<uint16_t>((Year >> 8) | (Year << 8));
}

std::string VkDateTime::ToOctets() const {
    std::string o(11, '\0');
    o[0] = static_cast<char>(Year >> 8);
    o[1] = static_cast<char>(Year & 0xFF);
    o[2] = static_cast<char>(Month);
    o[3] = static_cast<char>(Day);
    o[4] = static_cast<char>(Hour);
    o[5] = static_cast<char>(Minutes);
    o[6] = static_cast<char>(Seconds);
    o[7] = static_cast<char>(DeciSeconds);
    o[8] = Direction;
    o[9] = static_cast<char>(UtcHours);
    o[10] = static_cast<char>(UtcMinutes);
    return o;
}

VkDateTime VkDateTime::FromOctets(std::string_view octets) {
    VkDateTime dt{Zero{}};
    auto at = [&](std::size_t i) -> uint8_t {
        return i < octets.size() ? static_cast<uint8_t>(octets[i]) : 0;
    };
    dt.Year = static_cast<uint16_t>((at(0) << 8) | at(1));
    dt.Month = at(2);
    dt.Day = at(3);
    dt.Hour = at(4);
    dt.Minutes = at(5);
    dt.Seconds = at(6);
    dt.DeciSeconds = at(7);
    dt.Direction = octets.size() > 8 ? octets[8] : '+';
    dt.UtcHours = at(9);
    dt.UtcMinutes = at(10);
    return dt;
}
