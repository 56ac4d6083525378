#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What a Set of the voice VLAN dialog writes, decided from the state the switch reports just before it
// and what the user chose. The switch takes a new voice VLAN ID only while the voice VLAN is disabled, so a
// change of ID on an enabled voice VLAN disables it, writes the ID and enables it again. Priority, aging
// time and log state are written while the voice VLAN stays enabled with its ID, and after a change of
// state or ID when the user changed them and the voice VLAN ends enabled.

enum class VoiceVlanState { Enabled, Disabled };

// One SET of the sequence, in the order they are sent.
enum class VoiceVlanWrite {
    // The state disabled alone.
    Disable,
    // The voice VLAN ID alone.
    VlanId,
    // The state enabled alone.
    Enable,
    // The state the user chose alone.
    WantedState,
    // Priority, aging time and log state.
    Settings,
};

struct VoiceVlanChoice {
    // The state the switch reports; nothing when it could not be read.
    std::optional<VoiceVlanState> StateRead;
    // The state the user chose; nothing when none is chosen.
    std::optional<VoiceVlanState> Wanted;
    // Whether the ID typed asks for a change: it differs from the one read and is not "0", which leaves
    // the switch's voice VLAN ID alone.
    bool NewVlanId = false;
    // Whether priority, aging time or log state differ from what was read.
    bool SettingsChanged = false;
};

std::vector<VoiceVlanWrite> PlanVoiceVlanWrites(const VoiceVlanChoice& choice);

// Whether the plan writes the settings.
bool PlanWritesSettings(const std::vector<VoiceVlanWrite>& plan);

// Whether the text typed as the voice VLAN ID may be written: a number from 1 to 4094, or "0" for "keep
// the switch's ID".
bool VoiceVlanIdTextValid(std::string_view text);
// The number the text typed as the voice VLAN ID stands for ("0200" is 200); none for a text that may not
// be written.
std::optional<int64_t> VoiceVlanIdOf(std::string_view text);

// Whether the ID typed asks for a change of the ID read (see VoiceVlanChoice::NewVlanId); the texts are
// compared as numbers, so "0100" is the ID 100.
bool AsksForNewVlanId(std::string_view typed, std::string_view read);

// The message that tells the user why the typed ID is not written.
inline constexpr const char* kVoiceVlanIdRule = "The Voice VLAN ID must be a number from 1 to 4094 (0 keeps "
                                                "the switch's Voice VLAN ID).";
