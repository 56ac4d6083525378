#include "forms/security/wardanesslforms.h"

#include "forms/security/securitylogic.h"
#include "framework/validationlist.h"
#include "mib/oid_security.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"

#include <array>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace Wardane = WardaneRisingThreshold;
namespace Ssl = SslStatusAdministration;

constexpr std::array<int, 4> kTicked{Wardane::RisingThreshold, Wardane::FallingThreshold, Wardane::Mode,
                                     Wardane::AlarmAdministrationState};
constexpr std::array<const char*, 4> kCipherLists{"cbxciphersuites1", "cbxciphersuites2", "cbxciphersuites3",
                                                  "cbxciphersuites4"};

// A threshold typed: its number, or -1 for a text that is none.
int ThresholdOf(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : -1;
}

// One SET of the variable alone, every other ticked setting left out.
WriteStep OneSettingStep(int var) {
    WriteStep step;
    for (int other : kTicked) {
        if (other != var) {
            step.LeaveOut.push_back(other);
        }
    }
    return step;
}

} // namespace

// ----------------------------------------------------------------------------------------------------
// Wardane engine

TWardaneCtrlForm::TWardaneCtrlForm(QWidget* owner) : TFeatureForm(owner, {.Width = 420, .Height = 300}) {
    WardaneRequest = AddRequest(
        {.Array = &Wardane::Array,
         .Blocking = true,
         .Fields = {{.Name = "edtRising",
                     .Var = Wardane::RisingThreshold,
                     .Rule = "%i{n20x100l3}",
                     .Box = "ckRising"},
                    {.Name = "edtFalling",
                     .Var = Wardane::FallingThreshold,
                     .Rule = "%i{n20x100l3}",
                     .Box = "ckFalling"},
                    {"Mode", "cbxMode", Wardane::Mode, FieldKind::Combo, nullptr, "ckMode"},
                    {"Alarm State", "cbxAlarm", Wardane::AlarmAdministrationState, FieldKind::Combo, nullptr,
                     "ckAlarm"},
                    {"Current State", "cbxCurrentState", Wardane::CurrentStatus, FieldKind::Combo}},
         .Buttons = {
             RefreshButton("btnGet"),
             {.Name = "btnSet", .Caption = "Set", .Run = [this] { btnSetClick(); }},
             CloseButton("btnClose"),
             {.Name = "btnCheckAll", .Caption = "Check All", .Run = [this] { SetAllBoxes(true); }},
             {.Name = "btnClearCheck", .Caption = "Clear Checks", .Run = [this] { SetAllBoxes(false); }}}});
    Find<QComboBox>("cbxCurrentState")->setEnabled(false);
    for (const char* box : {"ckRising", "ckFalling", "ckMode", "ckAlarm"}) {
        connect(Find<QAbstractButton>(box), &QAbstractButton::toggled, this, [this] { ChangeSetState(); });
    }
    WardaneRequest->SetEndOfRead([this](const VkSNMPError& error) {
        fallingRead_.reset();
        if (error.Code == 0) {
            const int falling =
                ThresholdOf(ToWidgetText(WardaneRequest->VarList.Item(Wardane::FallingThreshold).value));
            if (falling >= 0) {
                fallingRead_ = falling;
            }
        }
    });
    ChangeSetState();
}

bool TWardaneCtrlForm::Ticked(int var) const {
    for (const FeatureRequest::BoundField& field : WardaneRequest->Fields()) {
        if (field.Var == var && field.Box) {
            return field.Box->isChecked();
        }
    }
    return false;
}

void TWardaneCtrlForm::ChangeSetState() {
    bool any = false;
    for (int var : kTicked) {
        any = any || Ticked(var);
    }
    Find<QPushButton>("btnSet")->setEnabled(any);
}

void TWardaneCtrlForm::SetAllBoxes(bool ticked) {
    for (const char* box : {"ckRising", "ckFalling", "ckMode", "ckAlarm"}) {
        Find<QAbstractButton>(box)->setChecked(ticked);
    }
}

bool TWardaneCtrlForm::ValidateThresholds() {
    const auto outside = [this](int var) {
        const int value = ThresholdOf(WardaneRequest->ControlText(var));
        return Ticked(var) && (value < 20 || value > 100);
    };
    if (outside(Wardane::RisingThreshold)) {
        ShowInformation(QStringLiteral("Rising Threshold should between 20-100"), this);
        return false;
    }
    if (outside(Wardane::FallingThreshold)) {
        ShowInformation(QStringLiteral("Falling Threshold should between 20-100"), this);
        return false;
    }
    return true;
}

void TWardaneCtrlForm::btnSetClick() {
    // A read or write under way: nothing is marked, nothing is sent.
    if (WardaneRequest->Busy != 0 || !ValidateThresholds()) {
        return;
    }
    // Lowering: the falling threshold goes first, so that the rising one never lies below it. Without a
    // falling threshold read, the rising one goes first.
    const bool fallingFirst =
        Ticked(Wardane::RisingThreshold) && Ticked(Wardane::FallingThreshold) && fallingRead_ &&
        ThresholdOf(WardaneRequest->ControlText(Wardane::FallingThreshold)) < *fallingRead_;
    std::vector<int> order{Wardane::RisingThreshold, Wardane::FallingThreshold, Wardane::Mode,
                           Wardane::AlarmAdministrationState};
    if (fallingFirst) {
        std::swap(order[0], order[1]);
    }
    WritePlan plan{.ReRead = ReReadAfterWrite::Always};
    for (int var : order) {
        if (Ticked(var)) {
            plan.Steps.push_back(OneSettingStep(var));
        }
    }
    WardaneRequest->Write(plan);
}

// ----------------------------------------------------------------------------------------------------
// SSL

TSSLManagementForm::TSSLManagementForm(QWidget* owner) : TFeatureForm(owner, {.Width = 460, .Height = 330}) {
    SslRequest = AddRequest(
        {.Array = &Ssl::Array,
         .Fields = {{"SSL Status", "cbxSSLVersion", Ssl::StatusAdministration, FieldKind::Combo},
                    {.Name = "edtciphersuites", .Var = Ssl::CipherSuites, .Rule = "%s{l2}", .Hidden = true},
                    {"Cache Time Out", "edtCacheTimeOut", Ssl::CacheTimeout, FieldKind::Edit, "%s"},
                    {"RSA-with-RC4-128-MD5", kCipherLists[0], -1, FieldKind::Combo},
                    {"RSA-with-3DES-EDE-CBC-SHA", kCipherLists[1], -1, FieldKind::Combo},
                    {"DHE-DSS-with-3DES-EDE-CBC-SHA", kCipherLists[2], -1, FieldKind::Combo},
                    {"RSA-EXPORT-with-RC4-40-MD5", kCipherLists[3], -1, FieldKind::Combo}},
         .Buttons = {RefreshButton("btnGet"),
                     {.Name = "btnSet", .Caption = "Set", .Run = [this] { btnSetClick(); }},
                     CloseButton("btn1")}});
    for (const char* name : kCipherLists) {
        auto* list = Find<QComboBox>(name);
        list->addItems({QStringLiteral("disabled"), QStringLiteral("enabled")});
        list->setCurrentIndex(-1);
    }
    SslRequest->SetEndOfRead([this](const VkSNMPError& error) {
        if (error.Code == 0) {
            ShowCipherSuites();
        }
    });
}

void TSSLManagementForm::ShowCipherSuites() {
    const std::optional<CipherSuites> suites =
        DecodeCipherSuites(SslRequest->VarList.Item(Ssl::CipherSuites).value);
    if (!suites) {
        return;
    }
    for (std::size_t k = 0; k < kCipherLists.size(); ++k) {
        Find<QComboBox>(kCipherLists[k])->setCurrentIndex((*suites)[k] ? 1 : 0);
    }
}

void TSSLManagementForm::btnSetClick() {
    bool empty = SslRequest->ControlText(Ssl::StatusAdministration).isEmpty() ||
                 SslRequest->ControlText(Ssl::CacheTimeout).isEmpty();
    CipherSuites enabled{};
    for (std::size_t k = 0; k < kCipherLists.size(); ++k) {
        const auto* list = Find<QComboBox>(kCipherLists[k]);
        empty = empty || list->currentIndex() < 0;
        enabled[k] = list->currentIndex() == 1;
    }
    if (empty) {
        ShowWarning(QStringLiteral("Some items are empty."), this);
        // The first empty field has the focus: the item to fill in.
        FocusFirstEmpty({SslRequest->Control(Ssl::StatusAdministration),
                         SslRequest->Control(Ssl::CacheTimeout), Find<QComboBox>(kCipherLists[0]),
                         Find<QComboBox>(kCipherLists[1]), Find<QComboBox>(kCipherLists[2]),
                         Find<QComboBox>(kCipherLists[3])});
        return;
    }
    SslRequest->ControlAs<QLineEdit>(Ssl::CipherSuites)->setText(ToWidgetText(EncodeCipherSuites(enabled)));
    SslRequest->Write(OneSet());
}

#include "moc_wardanesslforms.cpp"
