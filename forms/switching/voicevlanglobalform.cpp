#include "forms/switching/voicevlanglobalform.h"

#include "framework/scopeexit.h"
#include "framework/stackingportuitform.h"
#include "mib/oid_bridging.h"
#include "mib/optionvalues.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace VoiceState = VoiceVlanVlanId;
namespace Settings = VoiceVlanPriority;
namespace Ports = VoiceVlanMemberPortlist;

namespace {

int32_t StateValue(VoiceVlanState state) {
    return state == VoiceVlanState::Enabled ? EnabledDisabled::Enabled : EnabledDisabled::Disabled;
}

} // namespace

TVoiceVLANGlobalForm::TVoiceVLANGlobalForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 656, .Height = 307}) {
    VlanStateRequest = AddRequest(
        {.Array = &VoiceState::Array,
         .Blocking = true,
         .Fields = {{"Voice VLAN ID", "tepVIDEdit"},
                    {"Global State", "tempGlobalComboBox", -1, FieldKind::Combo},
                    {.Name = "VIDEdit", .Var = VoiceState::VlanId, .Rule = "%i{n1x4094l4}", .Hidden = true},
                    {.Name = "GlobalComboBox",
                     .Var = VoiceState::GlobalState,
                     .Kind = FieldKind::Combo,
                     .Hidden = true}},
         .Buttons = {RefreshButton("btnGet"),
                     {.Name = "btnSet", .Caption = "Set", .Run = [this] { btnSetClick(); }},
                     CloseButton("btnClose")}});
    SettingsRequest = AddRequest(
        {.Array = &Settings::Array,
         .Blocking = true,
         .Fields = {{.Name = "agTimeEdit", .Var = Settings::AgingTime, .Rule = "%i{n1x65535l5}"},
                    {.Name = "PriorityEdit", .Var = Settings::Priority, .Rule = "%i{n0x7l1}"},
                    {.Name = "logComboBox", .Var = Settings::LogState, .Kind = FieldKind::Combo}}});
    // Read after the state, and only while the voice VLAN is enabled.
    PortListRequest = AddRequest(
        {.Array = &Ports::Array,
         .Blocking = true,
         .Fields = {{"Member Ports", "MemberSelector", Ports::MemberPortlist, FieldKind::Ports},
                    {"Dynamic Ports", "DynamicSelector", Ports::DynamicPortlist, FieldKind::Ports}},
         .ReadOnShow = false});

    tepVIDEdit = Find<QLineEdit>("tepVIDEdit");
    tempGlobalComboBox = Find<QComboBox>("tempGlobalComboBox");
    tempGlobalComboBox->addItems({QStringLiteral("enabled"), QStringLiteral("disabled")});
    tempGlobalComboBox->setCurrentIndex(-1);
    // The port lists are for display only.
    for (const char* name : {"MemberSelector", "DynamicSelector"}) {
        Find<TStackingPortUitForm>(name)->DisableAll();
    }
    VlanStateRequest->SetEndOfRead([this](const VkSNMPError& error) { ShowStateRead(error); });
    SettingsRequest->SetEndOfRead([this](const VkSNMPError& error) {
        if (error.Code == 0) {
            settingsRead_ = SettingsTexts();
        }
    });
}

std::optional<VoiceVlanState> TVoiceVLANGlobalForm::StateShown() const {
    if (VlanStateRequest->ShowsOption(VoiceState::GlobalState, EnabledDisabled::Enabled)) {
        return VoiceVlanState::Enabled;
    }
    if (VlanStateRequest->ShowsOption(VoiceState::GlobalState, EnabledDisabled::Disabled)) {
        return VoiceVlanState::Disabled;
    }
    return std::nullopt;
}

QStringList TVoiceVLANGlobalForm::SettingsTexts() const {
    return {SettingsRequest->ControlText(Settings::Priority),
            SettingsRequest->ControlText(Settings::AgingTime),
            SettingsRequest->ControlText(Settings::LogState)};
}

void TVoiceVLANGlobalForm::ShowStateRead(const VkSNMPError& error) {
    stateReadFailed_ = error.Code != 0;
    if (applying_ || stateReadFailed_) {
        return;
    }
    tepVIDEdit->setText(VlanStateRequest->ControlText(VoiceState::VlanId));
    const std::optional<VoiceVlanState> state = StateShown();
    tempGlobalComboBox->setCurrentIndex(!state ? -1 : *state == VoiceVlanState::Enabled ? 0 : 1);
    if (state == VoiceVlanState::Enabled) {
        PortListRequest->StartRead();
    } else if (state == VoiceVlanState::Disabled) {
        for (const char* name : {"MemberSelector", "DynamicSelector"}) {
            Find<TStackingPortUitForm>(name)->UncheckAll();
        }
    }
}

void TVoiceVLANGlobalForm::btnSetClick() {
    ApplySettings();
    Refresh();
}

void TVoiceVLANGlobalForm::ApplySettings() {
    const std::string idText = FromWidgetText(tepVIDEdit->text());
    if (!VoiceVlanIdTextValid(idText)) {
        ShowInformation(ToWidgetText(kVoiceVlanIdRule), this);
        tepVIDEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    std::optional<VoiceVlanState> wanted;
    if (tempGlobalComboBox->currentIndex() == 0) {
        wanted = VoiceVlanState::Enabled;
    } else if (tempGlobalComboBox->currentIndex() == 1) {
        wanted = VoiceVlanState::Disabled;
    }
    // The state the switch reports now decides the writes; the user's choice stays on the screen.
    {
        applying_ = true;
        ScopeExit done([this] { applying_ = false; });
        stateReadFailed_ = true;
        VlanStateRequest->StartRead();
    }
    const std::optional<VoiceVlanState> stateRead = stateReadFailed_ ? std::nullopt : StateShown();
    const bool settingsChanged = SettingsTexts() != settingsRead_;
    const std::vector<VoiceVlanWrite> plan = PlanVoiceVlanWrites(
        {stateRead, wanted,
         AsksForNewVlanId(idText, FromWidgetText(VlanStateRequest->ControlText(VoiceState::VlanId))),
         settingsChanged});
    const bool withSettings = PlanWritesSettings(plan);
    // Every value is checked before the first SET: nothing is written on the way to a refusal.
    if (withSettings && !SettingsRequest->CheckWrite(OneSet())) {
        return;
    }

    std::vector<WriteStep> steps;
    int sent = 0;
    auto state = [this, &sent](int32_t value) {
        return WriteStep{.LeaveOut = {VoiceState::VlanId}, .Prepare = [this, &sent, value] {
                             ++sent;
                             VlanStateRequest->SelectOption(VoiceState::GlobalState, value);
                         }};
    };
    for (VoiceVlanWrite write : plan) {
        switch (write) {
        case VoiceVlanWrite::Disable:
            steps.push_back(state(EnabledDisabled::Disabled));
            break;
        case VoiceVlanWrite::Enable:
            steps.push_back(state(EnabledDisabled::Enabled));
            break;
        case VoiceVlanWrite::WantedState:
            steps.push_back(state(StateValue(*wanted)));
            break;
        case VoiceVlanWrite::VlanId:
            steps.push_back({.LeaveOut = {VoiceState::GlobalState}, .Prepare = [this, &sent, &idText] {
                                 ++sent;
                                 Find<QLineEdit>("VIDEdit")->setText(ToWidgetText(idText));
                             }});
            break;
        case VoiceVlanWrite::Settings:
            break;
        }
    }
    if (!steps.empty()) {
        const WriteOutcome outcome = VlanStateRequest->Write({.Steps = std::move(steps)});
        if (outcome != WriteOutcome::Written) {
            // The first SET disabled the voice VLAN and a later one failed: it stays disabled.
            if (plan.front() == VoiceVlanWrite::Disable && sent > 1) {
                ShowWarning(
                    ToWidgetText("The Voice VLAN of " + DeviceAddress +
                                 " is now disabled: the change of its VLAN ID was not completed. Check "
                                 "the Voice VLAN ID and the Global State, and set them again."),
                    this);
            }
            return;
        }
    }
    if (withSettings) {
        SettingsRequest->Write(OneSet());
    } else if (settingsChanged) {
        ShowInformation(
            QStringLiteral("Priority, Aging Time and Log State were not written: the switch takes "
                           "them only while the Voice VLAN is enabled."),
            this);
    }
}

#include "moc_voicevlanglobalform.cpp"
