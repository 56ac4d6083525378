#include "main/frontpanelform.h"

#include "main/eventwait.h"
#include "main/frontpicture.h"
#include "mib/centraldictionary.h"
#include "mib/oid_permodel.h"
#include "platform/widgettext.h"
#include "snmp/vksnmprequest2edits.h"
#include "snmp/vksnmprequest2leds.h"

#include <QLabel>
#include <QPixmap>

namespace {

// The LED request reads every five seconds (in units of 10 ms), and the 28-port form waits as long
// for a reply.
constexpr int kPollUnits = 500;
constexpr int kLedTimeoutUnits = 500;

// The picture of a model, drawn once per run.
const QPixmap& FrontPicture(const FrontPanelLayout& layout) {
    static const QPixmap picture6428 = QPixmap::fromImage(DrawFrontPicture(FrontLayout(FrontModel::Kmr6428)));
    static const QPixmap picture6452 = QPixmap::fromImage(DrawFrontPicture(FrontLayout(FrontModel::Kmr6452)));
    return layout.model == FrontModel::Kmr6428 ? picture6428 : picture6452;
}

const VkSNMPLedColorMapList& ColorMap(LedMapId map) {
    switch (map) {
    case LedMapId::System:
        return SystemLedColorMap;
    case LedMapId::PortLed:
        return PortLedColorMap;
    case LedMapId::PortPanel:
        return PortPanelColorMap;
    case LedMapId::PortStrip:
        return PortStripColorMap;
    case LedMapId::ComboPortLed:
        return ComboPortLedColorMap;
    case LedMapId::ComboPortPanel:
        return ComboPortPanelColorMap;
    case LedMapId::ComboPortStrip:
        return ComboPortStripColorMap;
    }
    return SystemLedColorMap;
}

} // namespace

TFrontPanelForm::TFrontPanelForm(QWidget* owner, FrontModel model, QLabel* statusPanel)
    : QWidget(owner), layout_(FrontLayout(model)), statusPanel_(statusPanel) {
    setObjectName(model == FrontModel::Kmr6428 ? "PanelKMR6428Form" : "PanelKMR6452Form");
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(layout_.width, layout_.height);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, layout_.width, layout_.height);
    Image1->setPixmap(FrontPicture(layout_));

    portspeedled = new QLabel(QStringLiteral("portspeedled"), this);
    portspeedled->setObjectName("portspeedled");
    portspeedled->move(112, 96);
    portspeedled->hide();

    for (const IndicatorPanel& p : layout_.panels) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QString::fromStdString(p.name));
        panel->setGeometry(p.left, p.top, p.width, p.height);
        panel->setVisible(p.visible);
        panels_.emplace(p.name, panel);
    }
}

TFrontPanelForm::~TFrontPanelForm() {
    ReleaseLedRequest(false);
    MediaRequest.reset();
}

QWidget* TFrontPanelForm::Panel(std::string_view name) const {
    const auto it = panels_.find(name);
    return it == panels_.end() ? nullptr : it->second;
}

void TFrontPanelForm::SetupLeds() {
    try {
        // The LED status string of the panel's own model.
        const MibArray& leds = DeviceManagementFrontPanelLedStatus::Array;
        const MibVarDef* defs = layout_.model == FrontModel::Kmr6428 ? leds.defs : leds.defs52;

        // The media read: the status string once, as hexadecimal text into the hidden label.
        MediaRequest = std::make_unique<VkSNMPRequest2Edits>(this);
        MediaRequest->Asynchronous = 0;
        MediaRequest->VarList = VkSNMPVarList(defs, MVT_SV, 0);
        MediaRequest->VarList.InstanceSuffix = "0";
        MediaRequest->BindLabel(0, portspeedled);
        if (layout_.model == FrontModel::Kmr6428) {
            MediaRequest->Get();
        }

        LedRequest = std::make_unique<VkSNMPRequest2Leds>(this);
        LedRequest->VarList = VkSNMPVarList(defs, SVT_SV, 0);
        LedRequest->SetOctetMode(2, layout_.singleOctetCount);
        if (layout_.ledTimeoutFiveSeconds) {
            LedRequest->Timeout = kLedTimeoutUnits;
        }
        for (const LedBinding& binding : layout_.leadingBindings) {
            Bind(binding);
        }
        if (layout_.model == FrontModel::Kmr6452) {
            MediaRequest->Get();
        }
        DetectMedia();
        for (const LedBinding& binding : layout_.trailingBindings) {
            Bind(binding);
        }
        LedRequest->VarList.Description = " LED Status";
        LedRequest->StartPolling(kPollUnits);
    } catch (const std::exception&) {
        // The form reports nothing itself: the main window's own start of the polling shows what fails.
    }
    if (LedRequest) {
        LedRequest->SetStatusPanel(statusPanel_);
    }
}

void TFrontPanelForm::Bind(const LedBinding& binding) {
    QWidget* panel = Panel(binding.panel);
    if (panel == nullptr) {
        return;
    }
    LedRequest->AddLeds(0, std::to_string(binding.position), ColorMap(binding.map), panel, binding.left, 0,
                        binding.width, binding.height);
}

void TFrontPanelForm::DetectMedia() {
    const std::string text = LabelBytes(portspeedled);
    for (const ComboEntry& entry : layout_.comboEntries) {
        QWidget* panel = Panel(entry.led.panel);
        switch (DecideMedia(layout_.model, ComboCode(text, entry.entry))) {
        case MediaDecision::Hide:
            panel->hide();
            break;
        case MediaDecision::Bind:
            panel->show();
            Panel(entry.otherMediumPanel)->hide();
            Bind(entry.led);
            break;
        case MediaDecision::Keep:
            break;
        }
    }
}

void TFrontPanelForm::ReleaseLedRequest(bool waitForReply) {
    if (!LedRequest) {
        return;
    }
    LedRequest->StopPolling();
    LedRequest->Active = 0;
    if (waitForReply) {
        ProcessEventsWhile([this] { return LedRequest && LedRequest->Busy != 0; });
    }
    LedRequest.reset();
}
