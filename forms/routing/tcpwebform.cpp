#include "forms/routing/tcpwebform.h"

#include "framework/featurerequest.h"
#include "mib/oid_permodel.h"
#include "mib/optionvalues.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace Port = DeviceStatePort;

TTCPWEBForm::TTCPWEBForm(QWidget* owner) : TFeatureForm(owner, {.Width = 420, .Height = 230}) {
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
    follow(Port::State1, Port::Port1, OtherDisabledEnabled::Disabled, OtherDisabledEnabled::Enabled);
    follow(Port::State2, Port::Port2, EnabledDisabled::Disabled, EnabledDisabled::Enabled);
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

#include "moc_tcpwebform.cpp"
