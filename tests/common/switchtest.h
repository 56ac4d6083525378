#pragma once

#include "tests/common/simswitch.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Tests against the simulated switch of the executable's fixture: the program's session is opened
// once; every test starts with the session defaults aimed at the switch (SNMP v2c, a time-out of two
// seconds), no delay on the switch and an empty prompt record.
class SwitchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Aims the session defaults at the switch of that model (28 or 52) of the executable's fixture.
    void AimAt(const SimSwitch& sim);
    // The SETs the switch logged since the test began (or since the mark was last moved).
    std::vector<SimSet> NewSets() const;
    void MarkSets() { setMark_ = switch_.SetCount(); }

    SimSwitch switch_;
    std::size_t setMark_ = 0;
};

// Writes object instances on the switch in one blocking SET, as a test's set-up or clean-up: each (OID,
// syntax, value text) in the program's notation (decimal, upper-case hexadecimal octets).
struct RawVarbind {
    std::string oid;
    int32_t syntax;
    std::string value;
};
bool RawSet(const std::vector<RawVarbind>& varbinds);
