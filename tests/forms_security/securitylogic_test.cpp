// The value decisions of the security dialogs: the order of the methods of a method list, the guest VLAN
// name held against the one typed, the SSL cipher suites as one octet, and a stack port within its unit.

#include "forms/security/securitylogic.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kTacacs = 1;
constexpr int kRadius = 4;

TEST(MethodOrder, MethodsAfterLocalOrNoneAreIneffective) {
    const struct {
        MethodTypes methods;
        int local;
        bool ordered;
        std::vector<int> dropped;
    } cases[] = {
        {{kMethodLocal, kTacacs, 0, 0}, kMethodLocal, false, {1, 2, 3}},
        {{kTacacs, kRadius, kMethodLocal, 0}, kMethodLocal, true, {3}},
        {{kMethodNone, 0, 0, kTacacs}, kMethodLocal, false, {1, 2, 3}},
        {{kTacacs, kRadius, kMethodServerGroup, kMethodNone}, kMethodLocal, true, {}},
        {{0, 0, 0, 0}, kMethodLocal, true, {0, 1, 2, 3}},
        // The enable list ends at local-enabled; local means nothing there.
        {{kMethodLocalEnabled, kTacacs, 0, 0}, kMethodLocalEnabled, false, {1, 2, 3}},
        {{kMethodLocal, kTacacs, 0, 0}, kMethodLocalEnabled, true, {2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.methods));
        EXPECT_EQ(CheckMethodOrder(c.methods, c.local), c.ordered);
        EXPECT_EQ(IneffectiveMethods(c.methods, c.local), c.dropped);
    }
    EXPECT_EQ(MethodSlot(std::nullopt), kMethodUnset);
    EXPECT_EQ(MethodSlot(kMethodOther), kMethodUnset);
    EXPECT_EQ(MethodSlot(kRadius), kRadius);
}

TEST(GuestVlanNameCompare, HeldAgainstTyped) {
    EXPECT_EQ(CompareGuestVlanName("guest", "guest"), GuestVlanName::Same);
    EXPECT_EQ(CompareGuestVlanName("guest", "other"), GuestVlanName::Different);
    EXPECT_EQ(CompareGuestVlanName("guest", ""), GuestVlanName::Different);
    EXPECT_EQ(CompareGuestVlanName("", "guest"), GuestVlanName::NoneHeld);
    EXPECT_EQ(CompareGuestVlanName("", ""), GuestVlanName::BothEmpty);
}

TEST(CipherSuiteOctet, FourSuitesInTheFirstDigit) {
    EXPECT_EQ(EncodeCipherSuites({true, false, true, true}), "B0");
    EXPECT_EQ(EncodeCipherSuites({true, true, true, true}), "F0");
    EXPECT_EQ(EncodeCipherSuites({false, false, false, false}), "00");
    EXPECT_EQ(DecodeCipherSuites("A0"), (CipherSuites{true, false, true, false}));
    EXPECT_EQ(DecodeCipherSuites("f0"), (CipherSuites{true, true, true, true}));
    EXPECT_EQ(DecodeCipherSuites("00"), (CipherSuites{false, false, false, false}));
    for (const char* other : {"", "A", "A000", "G0", "-0"}) {
        EXPECT_FALSE(DecodeCipherSuites(other).has_value()) << other;
    }
}

TEST(StackPort, NumberWithinItsUnit) {
    const std::pair<int, int> cases[] = {{64, 64}, {65, 1}, {28, 28}, {128, 64}, {129, 1}, {0, 0}};
    for (const auto& [port, within] : cases) {
        EXPECT_EQ(PortWithinUnit(port), within) << port;
    }
}

} // namespace
