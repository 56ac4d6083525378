#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The SNMP DateAndTime value (11 octets) and its text form "Y-M-D,h:m:s.d" with an optional
// ",+h:m" or ",-h:m" zone. The year is kept in the machine's byte order; the wire carries it most
// significant octet first. No field is range-checked.
class VkDateTime {
public:
    // The current local date and time, tenths 0, zone "+0:0".
    VkDateTime();
    // Parses the text form; fields the text does not give are 0 (direction '+').
    explicit VkDateTime(std::string_view text);

    std::string ToString() const;

    // Exchanges the two octets of Year (the copy between the record and the wire octets).
    void SwapYear();

    // The 11 wire octets (year most significant octet first).
    std::string ToOctets() const;
    // From wire octets; missing octets count as 0 (an 8-octet value has no zone).
    static VkDateTime FromOctets(std::string_view octets);

    uint16_t Year = 0;
    uint8_t Month = 0;
    uint8_t Day = 0;
    uint8_t Hour = 0;
    uint8_t Minutes = 0;
    uint8_t Seconds = 0;
    uint8_t DeciSeconds = 0;
    char Direction = '+';
    uint8_t UtcHours = 0;
    uint8_t UtcMinutes = 0;

private:
    struct Zero {};
    explicit VkDateTime(Zero) {}
};
