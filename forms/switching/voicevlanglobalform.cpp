#include "forms/switching/voicevlanglobalform.h"

#include "framework/scopeexit.h"
#include "framework/stackingportuitform.h"
#include "mib/oid_bridging.h"
#include "mib/optionvalues.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"
#include "snmp/vkoutcometext.h"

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
        settingsReadFailed_ = error.Code != 0;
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

std::optional<VoiceVlanState> TVoiceVLANGlobalForm::StateChosen() const {
    switch (tempGlobalComboBox->currentIndex()) {
    case 0:
        return VoiceVlanState::Enabled;
    case 1:
        return VoiceVlanState::Disabled;
    default:
        return std::nullopt;
    }
}

void TVoiceVLANGlobalForm::btnSetClick() {
    const SetOutcome outcome = ApplySettings();
    if (outcome == SetOutcome::NothingSent) {
        return; // what was typed stays, to be mended
    }
    Refresh();
    if (outcome == SetOutcome::Stopped) {
        TellAfterStoppedWrite(choice_);
        return;
    }
    // The reads of Refresh, answered, end with the write's line in place of their "Ok!": what was
    // written, then what was not and what stays as typed.
    std::vector<std::string> told;
    const bool readsAnswered = !stateReadFailed_ && !settingsReadFailed_;
    if (readsAnswered && choice_.LastWriter != nullptr) {
        told.push_back(choice_.LastWriter->LastToldWrite().Line);
    }
    const std::string leftOut = "Priority, Aging Time and Log State were not written: the switch takes them "
                                "only while the Voice VLAN is enabled.";
    if (outcome == SetOutcome::SettingsLeftOut) {
        told.push_back(leftOut);
        // The settings typed stay, as the write did not send them.
        if (const std::vector<KeptField> kept = KeepSettingsTyped(choice_); !kept.empty()) {
            told.push_back(KeptAsTypedMessage(
                DeviceText(VlanStateRequest->Device.Address, VlanStateRequest->Device.Port), kept));
        }
    }
    std::string text;
    for (const std::string& part : told) {
        text += (text.empty() ? "" : " ") + part;
    }
    if (readsAnswered && choice_.LastWriter != nullptr) {
        VlanStateRequest->ShowText(text);
    } else if (!text.empty()) {
        AddToStatus(text);
    }
    if (outcome == SetOutcome::SettingsLeftOut) {
        ShowInformation(ToWidgetText(leftOut), this);
    }
}

TVoiceVLANGlobalForm::SetOutcome TVoiceVLANGlobalForm::ApplySettings() {
    choice_ = {.Id = FromWidgetText(tepVIDEdit->text()),
               .Wanted = StateChosen(),
               .Settings = SettingsTexts(),
               .SettingsRead = settingsRead_};
    const std::string& idText = choice_.Id;
    if (!VoiceVlanIdTextValid(idText)) {
        ShowInformation(ToWidgetText(kVoiceVlanIdRule), this);
        tepVIDEdit->setFocus(Qt::OtherFocusReason);
        return SetOutcome::NothingSent;
    }
    const std::optional<VoiceVlanState> wanted = choice_.Wanted;
    // The state the switch reports now decides the writes; the user's choice stays on the screen.
    {
        applying_ = true;
        ScopeExit done([this] { applying_ = false; });
        stateReadFailed_ = true;
        VlanStateRequest->StartRead();
    }
    const std::optional<VoiceVlanState> stateRead = stateReadFailed_ ? std::nullopt : StateShown();
    const bool settingsChanged = choice_.Settings != settingsRead_;
    const std::vector<VoiceVlanWrite> plan = PlanVoiceVlanWrites(
        {stateRead, wanted,
         AsksForNewVlanId(idText, FromWidgetText(VlanStateRequest->ControlText(VoiceState::VlanId))),
         settingsChanged});
    choice_.WritesSettings = PlanWritesSettings(plan);
    // Every value is checked before the first SET: nothing is written on the way to a refusal.
    if (choice_.WritesSettings && !SettingsRequest->CheckWrite(OneSet())) {
        return SetOutcome::NothingSent;
    }

    // Each step named by what it writes, so that a write that stops tells which steps the switch took.
    const auto stateText = [](int32_t value) {
        return std::string("Global State ") + (value == EnabledDisabled::Enabled ? "enabled" : "disabled");
    };
    const auto state = [this, &stateText](int32_t value) {
        return WriteStep{
            .LeaveOut = {VoiceState::VlanId},
            .Prepare = [this, value] { VlanStateRequest->SelectOption(VoiceState::GlobalState, value); },
            .Told = stateText(value)};
    };
    std::vector<WriteStep> steps;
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
            steps.push_back(
                {.LeaveOut = {VoiceState::GlobalState},
                 .Prepare = [this, &idText] { Find<QLineEdit>("VIDEdit")->setText(ToWidgetText(idText)); },
                 .Told = "Voice VLAN ID " + std::to_string(VoiceVlanIdOf(idText).value_or(0))});
            break;
        case VoiceVlanWrite::Settings:
            break;
        }
    }
    std::vector<RequestPlan> writes;
    if (!steps.empty()) {
        writes.push_back({VlanStateRequest, {.Steps = std::move(steps)}});
    }
    if (choice_.WritesSettings) {
        writes.push_back({SettingsRequest, OneSet()});
    }
    choice_.LastWriter = writes.empty() ? nullptr : writes.back().Request;
    const WriteOutcome outcome = WriteInTurn(writes);
    if (outcome == WriteOutcome::NotAsShown) {
        return SetOutcome::NothingSent; // the switch changed meanwhile: what was typed stays
    }
    if (outcome != WriteOutcome::Written) {
        return SetOutcome::Stopped;
    }
    return settingsChanged && !choice_.WritesSettings ? SetOutcome::SettingsLeftOut : SetOutcome::Written;
}

void TVoiceVLANGlobalForm::TellAfterStoppedWrite(const Choice& choice) {
    const std::optional<VoiceVlanState> state = stateReadFailed_ ? std::nullopt : StateShown();
    if (!state) {
        return; // the read's failure is shown; nothing is known of what the switch holds
    }
    const std::string idRead = FromWidgetText(VlanStateRequest->ControlText(VoiceState::VlanId));
    const std::string stateRead = *state == VoiceVlanState::Enabled ? "enabled" : "disabled";
    const bool notAsChosen = choice.Wanted && *choice.Wanted != *state;
    std::string told =
        "The Voice VLAN of " + DeviceAddress + " is now " + stateRead + ", with VLAN ID " + idRead;
    told += notAsChosen
                ? ": the write was not completed. Check the Voice VLAN ID and the Global State, and set "
                  "them again."
                : ".";
    // What the user chose that the switch does not hold stays on the screen, its value on the switch named.
    std::vector<KeptField> kept;
    if (AsksForNewVlanId(choice.Id, idRead)) {
        tepVIDEdit->setText(ToWidgetText(choice.Id));
        kept.push_back({"Voice VLAN ID", idRead});
    }
    if (notAsChosen) {
        tempGlobalComboBox->setCurrentIndex(*choice.Wanted == VoiceVlanState::Enabled ? 0 : 1);
        kept.push_back({"Global State", stateRead});
    }
    if (choice.WritesSettings) {
        const std::vector<KeptField> settings = KeepSettingsTyped(choice);
        kept.insert(kept.end(), settings.begin(), settings.end());
    }
    if (!kept.empty()) {
        told += ' ';
        told += KeptAsTypedMessage(
            DeviceText(VlanStateRequest->Device.Address, VlanStateRequest->Device.Port), kept);
    }
    AddToStatus(told);
    if (notAsChosen) {
        ShowWarning(ToWidgetText(told), this);
    }
}

std::vector<KeptField> TVoiceVLANGlobalForm::KeepSettingsTyped(const Choice& choice) {
    const int vars[] = {Settings::Priority, Settings::AgingTime, Settings::LogState};
    const QStringList read = SettingsTexts();
    std::vector<KeptField> kept;
    for (qsizetype k = 0; k < read.size(); ++k) {
        if (choice.Settings[k] == choice.SettingsRead.value(k) || choice.Settings[k] == read[k]) {
            continue; // not changed by the user, or the switch holds it
        }
        QWidget* control = SettingsRequest->Control(vars[k]);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->setText(choice.Settings[k]);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            combo->setCurrentIndex(combo->findText(choice.Settings[k]));
        }
        kept.push_back({SettingsRequest->CaptionOfVariable(vars[k]), FromWidgetText(read[k])});
    }
    return kept;
}

void TVoiceVLANGlobalForm::AddToStatus(const std::string& text) {
    const std::string shown = FromWidgetText(VlanStateRequest->StatusText());
    VlanStateRequest->ShowText(shown.empty() ? text : shown + " " + text);
}

#include "moc_voicevlanglobalform.cpp"
