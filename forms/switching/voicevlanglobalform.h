#pragma once

#include "forms/switching/voicevlanplan.h"
#include "framework/featureform.h"

#include <QStringList>

class QComboBox;
class QLineEdit;

// The voice VLAN global settings: the voice VLAN ID and state the user chooses, its priority, aging time
// and log state, and the member and dynamic ports of the voice VLAN (display only). Every read and write
// holds the dialog until answered.
//
// Set reads the switch's state first and writes in the order the switch needs (voicevlanplan.h): an ID
// changed on an enabled voice VLAN goes through a disabled one. Nothing is written before the ID typed
// and the settings pass their rules; the sequence stops at the first SET that fails, and the user is
// told when the voice VLAN was left disabled on the way, or when settings typed were not written.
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

    void btnSetClick();
    void ApplySettings();

private:
    void ShowStateRead(const VkSNMPError& error);
    QStringList SettingsTexts() const;
    std::optional<VoiceVlanState> StateShown() const;

    // While Set reads the state again, the user's choice stays on the screen.
    bool applying_ = false;
    bool stateReadFailed_ = false;
    // The settings as last read, to tell whether the user changed them.
    QStringList settingsRead_;
};
