#pragma once

#include <cstdint>

// The session default's SNMP version raised for the time a command's dialog is open: constructed
// before the command creates its requests (which copy the defaults), it raises version 1 to 2c, so that
// 64-bit counters can be read; any other version stays. Its destruction puts back the version it found,
// on every path out of the command, an exception's included.
class ScopedSnmpVersion {
public:
    ScopedSnmpVersion();
    ~ScopedSnmpVersion();
    ScopedSnmpVersion(const ScopedSnmpVersion&) = delete;
    ScopedSnmpVersion& operator=(const ScopedSnmpVersion&) = delete;

private:
    uint8_t saved_;
};
