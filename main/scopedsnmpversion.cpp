#include "main/scopedsnmpversion.h"

#include "snmp/snmpsession.h"

namespace {

constexpr uint8_t kVersion1 = 0;
constexpr uint8_t kVersion2c = 1;

} // namespace

ScopedSnmpVersion::ScopedSnmpVersion() : saved_(SnmpDefaults.Security.Version) {
    if (saved_ == kVersion1) {
        SnmpDefaults.Security.Version = kVersion2c;
    }
}

ScopedSnmpVersion::~ScopedSnmpVersion() {
    SnmpDefaults.Security.Version = saved_;
}
