#include "forms/switching/voicevlanplan.h"

#include "snmp/vknumbertext.h"

#include <algorithm>

namespace {

constexpr int64_t kHighestVlanId = 4094;

} // namespace

std::vector<VoiceVlanWrite> PlanVoiceVlanWrites(const VoiceVlanChoice& choice) {
    if (choice.StateRead == VoiceVlanState::Enabled) {
        if (!choice.Wanted) {
            return {};
        }
        if (*choice.Wanted == VoiceVlanState::Disabled) {
            return {VoiceVlanWrite::Disable};
        }
        if (!choice.NewVlanId) {
            return {VoiceVlanWrite::Settings};
        }
        std::vector<VoiceVlanWrite> plan{VoiceVlanWrite::Disable, VoiceVlanWrite::VlanId,
                                         VoiceVlanWrite::Enable};
        if (choice.SettingsChanged) {
            plan.push_back(VoiceVlanWrite::Settings);
        }
        return plan;
    }
    // Disabled, or a state that could not be read: the ID first, then the state chosen.
    std::vector<VoiceVlanWrite> plan;
    if (choice.NewVlanId) {
        plan.push_back(VoiceVlanWrite::VlanId);
    }
    if (choice.Wanted) {
        plan.push_back(VoiceVlanWrite::WantedState);
        if (*choice.Wanted == VoiceVlanState::Enabled && choice.SettingsChanged) {
            plan.push_back(VoiceVlanWrite::Settings);
        }
    }
    return plan;
}

bool PlanWritesSettings(const std::vector<VoiceVlanWrite>& plan) {
    return std::find(plan.begin(), plan.end(), VoiceVlanWrite::Settings) != plan.end();
}

bool VoiceVlanIdTextValid(std::string_view text) {
    return VoiceVlanIdOf(text).has_value();
}

std::optional<int64_t> VoiceVlanIdOf(std::string_view text) {
    return ParseInteger(text, 0, kHighestVlanId);
}

bool AsksForNewVlanId(std::string_view typed, std::string_view read) {
    const std::optional<int64_t> id = ParseInteger(typed, 0, kHighestVlanId);
    if (!id || *id == 0) {
        return false;
    }
    return ParseInteger(read, 0, kHighestVlanId) != id;
}
