#include "snmp/vksnmprequest2leds.h"

#include "platform/appexception.h"
#include "snmp/vkoutcometext.h"
#include "snmp/vkvaluetext.h"

VkSNMPRequest2Leds::VkSNMPRequest2Leds(QWidget* owner) : VkSNMPRequest2Controls(owner) {
    QObject::connect(&pollTimer_, &QTimer::timeout, [this] { PollTick(); });
}

VkSNMPRequest2Leds::~VkSNMPRequest2Leds() {
    // No completion may reach the LEDs once their destruction has begun.
    BeginClose();
    pollTimer_.stop();
    board_.StopBlinkTimer();
    stopped_ = true;
}

void VkSNMPRequest2Leds::AddLed(int32_t varIndex, int32_t position, const VkSNMPLedColorMapList& map,
                                LedShape* shape) {
    board_.AddLed(varIndex, position, map, shape);
}

void VkSNMPRequest2Leds::AddLeds(int32_t varIndex, std::string_view positions,
                                 const VkSNMPLedColorMapList& map, QWidget* panel, int x0, int gap, int width,
                                 int height) {
    board_.AddLeds(varIndex, positions, map, panel, x0, gap, width, height);
}

void VkSNMPRequest2Leds::SetOctetMode(int32_t mode, int32_t count) {
    board_.SetOctetMode(mode, count);
}

void VkSNMPRequest2Leds::ResetLeds() {
    board_.ResetLeds();
}

void VkSNMPRequest2Leds::StartPolling(int n) {
    stopped_ = false;
    pollTimer_.setInterval(n * 10);
    pollTimer_.start();
    PollNow();
}

void VkSNMPRequest2Leds::PollNow() {
    if (Busy != 0) {
        return;
    }
    pollStarted_ = QTime::currentTime();
    try {
        Get();
    } catch (const AppException&) {
        ResetLeds();
        throw;
    }
}

void VkSNMPRequest2Leds::StopPolling() {
    stopped_ = true;
    pollTimer_.stop();
    board_.StopBlinkTimer();
    ResetLeds();
}

void VkSNMPRequest2Leds::PollTick() {
    try {
        PollNow();
    } catch (const AppException& e) {
        ResetLeds();
        ShowStatus(e.Message);
    }
}

void VkSNMPRequest2Leds::OnRow() {
    if (stopped_) {
        return;
    }
    unansweredSince_ = QTime();
    for (int i = 0; i < VarList.Count(); ++i) {
        const VkSNMPVar& var = VarList.Item(i);
        if (IsMissingObjectText(var.value)) {
            // The switch answered without the LED status: the LEDs cannot show anything.
            ResetLeds();
            throw AppException(DeviceText(Device.Address, Device.Port) +
                               " answered without the LED status: " + var.value + " for " +
                               var.lastOid.Text());
        }
    }
    board_.RestartBlinking();
    board_.DecodeAll(VarList);
    board_.Paint();
}

void VkSNMPRequest2Leds::OnGetError(VkSNMPError& error) {
    if (stopped_) {
        return;
    }
    ResetLeds();
    // A switch that gives no answer, and one at whose port nothing answers, are named with the time since
    // when they have not answered.
    if (error.Code != VkCode::TimedOut && error.Code != VkCode::NothingAnswers) {
        ShowStatus(error.Message);
        return;
    }
    if (!unansweredSince_.isValid()) {
        unansweredSince_ = pollStarted_.isValid() ? pollStarted_ : QTime::currentTime();
    }
    const std::string device = error.AgentAddress.empty() ? DeviceText(Device.Address, Device.Port)
                                                          : DeviceText(error.AgentAddress, error.AgentPort);
    ShowStatus(FailureWithoutSwitch(error.Message, device) + " " + device + " has not answered since " +
               unansweredSince_.toString("hh:mm:ss").toStdString() + ".");
}
