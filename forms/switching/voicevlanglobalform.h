#pragma once

#include "forms/switching/voicevlanplan.h"
#include "framework/featureform.h"
#include "snmp/vkoutcometext.h"

#include <QStringList>

class QComboBox;
class QLineEdit;

// The voice VLAN global settings: the voice VLAN ID and state the user chooses, its priority, aging time
// and log state, and the member and dynamic ports of the voice VLAN (display only). Every read and write
// holds the dialog until answered.
//
// Set reads the switch's state first and writes in the order the switch needs (voicevlanplan.h): an ID
// changed on an enabled voice VLAN goes through a disabled one. Nothing is written before the ID typed
// and the settings pass their rules (a refusal keeps what was typed). The sequence stops at the first SET
// that fails, telling which steps the switch took, which one is in doubt and which were not sent; once
// read again, the dialog says what the voice VLAN now is (a warning when it is not in the state chosen)
// and keeps what was typed where the switch does not hold it, naming the switch's values. Settings
// typed that a Set does not write are named, in the status line and a box alike.
class TVoiceVLANGlobalForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TVoiceVLANGlobalForm(QWidget* owner);

    FeatureRequest* VlanStateRequest = nullptr;
    FeatureRequest* SettingsRequest = nullptr;
    FeatureRequest* PortListRequest = nullptr;
    // What the user works on; the bound VIDEdit and GlobalComboBox (hidden) hold what was last read and,
    // during a Set, what is written.
    QLineEdit* tepVIDEdit = nullptr;
    QComboBox* tempGlobalComboBox = nullptr;

    // How a Set went, for what follows it.
    enum class SetOutcome {
        // A check refused what was typed, or the switch no longer held what the write would have sent as
        // shown: nothing was sent, nothing is read again.
        NothingSent,
        // Every SET planned was answered with success (or none was needed).
        Written,
        // Written, but the settings the user changed were not (the plan leaves them out).
        SettingsLeftOut,
        // A SET failed: the switch holds part of the write, or may.
        Stopped,
    };

    void btnSetClick();
    SetOutcome ApplySettings();

private:
    // What the user asked for when Set was pressed.
    struct Choice {
        std::string Id;
        std::optional<VoiceVlanState> Wanted;
        QStringList Settings;
        // The settings as read before, to tell which the user changed.
        QStringList SettingsRead;
        // The write carried the settings.
        bool WritesSettings = false;
        // The request of the last plan written, whose line tells the write; null: nothing was sent.
        FeatureRequest* LastWriter = nullptr;
    };

    void ShowStateRead(const VkSNMPError& error);
    QStringList SettingsTexts() const;
    std::optional<VoiceVlanState> StateShown() const;
    // The state chosen in tempGlobalComboBox.
    std::optional<VoiceVlanState> StateChosen() const;
    // After a write that stopped and the read after it: what the voice VLAN now is, and what the switch
    // does not hold of what the user chose, kept on the screen; in the status line, and in a warning
    // when the voice VLAN is not in the state chosen.
    void TellAfterStoppedWrite(const Choice& choice);
    // Puts back the settings the user changed that the switch does not hold (after a read), and names
    // each with the switch's value.
    std::vector<KeptField> KeepSettingsTyped(const Choice& choice);
    // Adds a text to the status line the Set left.
    void AddToStatus(const std::string& text);

    // While Set reads the state again, the user's choice stays on the screen.
    bool applying_ = false;
    bool stateReadFailed_ = false;
    bool settingsReadFailed_ = false;
    // The settings as last read, to tell whether the user changed them.
    QStringList settingsRead_;
    Choice choice_;
};
