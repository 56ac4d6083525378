#include "forms/switching/voicevlanplan.h"

#include <gtest/gtest.h>

namespace {

using S = VoiceVlanState;
using W = VoiceVlanWrite;

struct PlanCase {
    std::optional<S> read;
    std::optional<S> wanted;
    bool newId;
    bool settingsChanged;
    std::vector<W> plan;
};

class VoiceVlanPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(VoiceVlanPlan, WritesInOrder) {
    const PlanCase& c = GetParam();
    EXPECT_EQ(PlanVoiceVlanWrites({c.read, c.wanted, c.newId, c.settingsChanged}), c.plan);
}

INSTANTIATE_TEST_SUITE_P(
    StateAndChoice, VoiceVlanPlan,
    ::testing::Values(
        // Enabled and staying so with its ID: the settings, as they stand.
        PlanCase{S::Enabled, S::Enabled, false, false, {W::Settings}},
        // A new ID goes through a disabled voice VLAN; settings changed follow once it is enabled again.
        PlanCase{S::Enabled, S::Enabled, true, false, {W::Disable, W::VlanId, W::Enable}},
        PlanCase{S::Enabled, S::Enabled, true, true, {W::Disable, W::VlanId, W::Enable, W::Settings}},
        // Switched off: the state alone; the ID and settings are not written.
        PlanCase{S::Enabled, S::Disabled, true, true, {W::Disable}},
        PlanCase{S::Enabled, std::nullopt, true, true, {}},
        // Disabled or unread: the ID (only when it changes), then the state chosen, then settings changed
        // when the voice VLAN ends enabled.
        PlanCase{S::Disabled, S::Enabled, false, false, {W::WantedState}},
        PlanCase{S::Disabled, S::Enabled, false, true, {W::WantedState, W::Settings}},
        PlanCase{S::Disabled, S::Enabled, true, false, {W::VlanId, W::WantedState}},
        PlanCase{S::Disabled, S::Disabled, true, true, {W::VlanId, W::WantedState}},
        PlanCase{std::nullopt, S::Disabled, false, false, {W::WantedState}},
        PlanCase{std::nullopt, std::nullopt, true, true, {W::VlanId}}));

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
        EXPECT_EQ(VoiceVlanIdOf(bad), std::nullopt) << bad;
    }
    // The number a message names the ID typed by.
    EXPECT_EQ(VoiceVlanIdOf("0200"), 200);
    EXPECT_EQ(VoiceVlanIdOf(" 4094 "), 4094);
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
