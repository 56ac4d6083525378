#include "forms/switching/voicevlanplan.h"

#include <gtest/gtest.h>

namespace {

using S = VoiceVlanState;
using W = VoiceVlanWrite;

struct PlanCase {
    std::optional<S> read;
    std::optional<S> wanted;
    bool newId;
    std::vector<W> plan;
};

class VoiceVlanPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(VoiceVlanPlan, WritesInOrder) {
    const PlanCase& c = GetParam();
    EXPECT_EQ(PlanVoiceVlanWrites({c.read, c.wanted, c.newId}), c.plan);
}

INSTANTIATE_TEST_SUITE_P(
    StateAndChoice, VoiceVlanPlan,
    ::testing::Values(
        // Enabled and staying so: the settings alone, or the ID changed through a disabled voice VLAN and
        // then the settings, which the voice VLAN ends enabled with.
        PlanCase{S::Enabled, S::Enabled, false, {W::Settings}},
        PlanCase{S::Enabled, S::Enabled, true, {W::Disable, W::VlanId, W::Enable, W::Settings}},
        // Switched off: the state alone, the ID and settings not written.
        PlanCase{S::Enabled, S::Disabled, true, {W::Disable}}, PlanCase{S::Enabled, std::nullopt, true, {}},
        // Disabled or unread: the ID (only when it changes), then the state chosen, then the settings when
        // the voice VLAN ends enabled.
        PlanCase{S::Disabled, S::Enabled, false, {W::WantedState, W::Settings}},
        PlanCase{S::Disabled, S::Enabled, true, {W::VlanId, W::WantedState, W::Settings}},
        PlanCase{S::Disabled, S::Disabled, true, {W::VlanId, W::WantedState}},
        PlanCase{std::nullopt, S::Disabled, false, {W::WantedState}},
        PlanCase{std::nullopt, std::nullopt, true, {W::VlanId}}));

TEST(VoiceVlanPlan, SettingsGoWithAnEnabledEnd) {
    EXPECT_TRUE(PlanWritesSettings({W::Disable, W::VlanId, W::Enable, W::Settings}));
    EXPECT_FALSE(PlanWritesSettings({W::Disable}));
    EXPECT_FALSE(PlanWritesSettings({}));
}

TEST(VoiceVlanId, TextsThatMayBeWritten) {
    for (const char* ok : {"0", "1", "100", "4094", " 200 "}) {
        EXPECT_TRUE(VoiceVlanIdTextValid(ok)) << ok;
    }
    // The texts a conversion by leading digits would have turned into 12, 0 or an out-of-range ID.
    for (const char* bad : {"", "12x", "abc", "4095", "-1", "1.5", "99999999999999999999"}) {
        EXPECT_FALSE(VoiceVlanIdTextValid(bad)) << bad;
    }
}

TEST(VoiceVlanId, ZeroAndTheSameIdAskForNoChange) {
    EXPECT_TRUE(AsksForNewVlanId("200", "100"));
    EXPECT_TRUE(AsksForNewVlanId("200", ""));
    EXPECT_FALSE(AsksForNewVlanId("100", "100"));
    EXPECT_FALSE(AsksForNewVlanId("0100", "100"));
    EXPECT_FALSE(AsksForNewVlanId("0", "100"));
    EXPECT_FALSE(AsksForNewVlanId("abc", "100"));
}

} // namespace
