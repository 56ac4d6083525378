#include "forms/routing/tcpwebform.h"

#include "framework/featurerequest.h"
#include "mib/oid_permodel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace Port = DeviceStatePort;

namespace {

// The telnet state uses 2 for disabled and 3 for enabled, the web state 2 and 1.
constexpr int32_t kTelnetDisabled = 2;
constexpr int32_t kTelnetEnabled = 3;
constexpr int32_t kWebDisabled = 2;
constexpr int32_t kWebEnabled = 1;

} // namespace

TTCPWEBForm::TTCPWEBForm(QWidget* owner)
    : TFeatureForm(owner, {.Name = "TCPWEBForm", .Width = 420, .Height = 230}) {
    PortRequest = AddRequest(
        {.Array = &Port::Array,
         .Blocking = true,
         .Fields = {{"Telnet State", "TCPcbx", Port::State1, FieldKind::Combo, nullptr, "CheckBox1"},
                    {"Telnet Port", "TCPPortEdit", Port::Port1, FieldKind::Edit, "%i", "CheckBox2"},
                    {"Web State", "WEBcbx", Port::State2, FieldKind::Combo, nullptr, "CheckBox3"},
                    {"Web Port", "WebPortEdit", Port::Port2, FieldKind::Edit, "%i", "CheckBox4"}},
         .Buttons = {
             RefreshButton("GetButton"),
             {.Name = "SetButton", .Caption = "Set Checked", .Run = [this] { SetCheckedClick(); }},
             {.Name = "ClearButton", .Caption = "Clear Checked", .Run = [this] { ClearCheckedClick(); }},
             CloseButton("CloseButton")}});
    const auto follow = [this](int stateVar, int portVar, int32_t disabled, int32_t enabled) {
        if (auto* state = PortRequest->ControlAs<QComboBox>(stateVar)) {
            connect(state, &QComboBox::activated, this,
                    [=, this] { FollowState(stateVar, portVar, disabled, enabled); });
        }
    };
    follow(Port::State1, Port::Port1, kTelnetDisabled, kTelnetEnabled);
    follow(Port::State2, Port::Port2, kWebDisabled, kWebEnabled);
}

void TTCPWEBForm::FollowState(int stateVar, int portVar, int32_t disabled, int32_t enabled) {
    const std::optional<int32_t> state = PortRequest->ShownOption(stateVar);
    if (state != disabled && state != enabled) {
        return; // "other" changes nothing
    }
    const bool on = state == enabled;
    for (const FeatureRequest::BoundField& field : PortRequest->Fields()) {
        if (field.Var != portVar) {
            continue;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(field.Control.data()); edit != nullptr && !on) {
            edit->clear();
        }
        field.Control->setEnabled(on);
        if (field.Box) {
            if (!on) {
                field.Box->setChecked(false);
            }
            field.Box->setEnabled(on);
        }
    }
}

void TTCPWEBForm::SetCheckedClick() {
    PortRequest->Write({.Steps = {{.LeaveOutUnchecked = true}}, .ReRead = ReReadAfterWrite::Always});
}

void TTCPWEBForm::ClearCheckedClick() {
    for (const FeatureRequest::BoundField& field : PortRequest->Fields()) {
        if (field.Box) {
            field.Box->setChecked(false);
        }
    }
}
