#pragma once

#include "snmp/vkledboard.h"
#include "snmp/vksnmprequest2controls.h"

#include <cstdint>
#include <string_view>

#include <QTime>
#include <QTimer>
#include <QWidget>

class LedShape;
class QWidget;
class VkSNMPLedColorMapList;

// The request of a front panel: reads the LED status octet string at a fixed interval and paints one
// coloured shape per LED from it (the LED board), with blinking after each read. A failed read darkens
// every LED and shows its message as a status line; polling goes on. A switch that stops answering (or at
// whose port nothing answers any more) is named in that line with the time since when it has not
// answered, so that dark LEDs are not taken for a switch switched off; a reply without the LED status
// (the switch has no such object) is a failure of its own, never "Ok!".
//
// Polls never overlap: a poll that falls due while the previous read still runs is skipped, so a reply
// always belongs to the poll that is running. Once polling has stopped (the panel is closing) a reply
// that still arrives paints nothing.
class VkSNMPRequest2Leds : public VkSNMPRequest2Controls {
public:
    explicit VkSNMPRequest2Leds(QWidget* owner);
    // Stops polling and waits for an outstanding read like every request.
    ~VkSNMPRequest2Leds() override;

    void AddLed(int32_t varIndex, int32_t position, const VkSNMPLedColorMapList& map, LedShape* shape);
    void AddLeds(int32_t varIndex, std::string_view positions, const VkSNMPLedColorMapList& map,
                 QWidget* panel, int x0, int gap, int width, int height);
    void SetOctetMode(int32_t mode, int32_t count);
    void ResetLeds();

    // Polls every n x 10 ms and reads at once. An exception of the immediate read darkens the LEDs and
    // is raised again.
    void StartPolling(int n);
    // Reads now, unless a read is running; an exception darkens the LEDs and is raised again.
    void PollNow();
    // Stops both timers and darkens every LED.
    void StopPolling();

    const VkLedBoard& Board() const { return board_; }
    bool IsPolling() const { return pollTimer_.isActive(); }
    int PollInterval() const { return pollTimer_.interval(); }

    void OnRow() override;
    void OnGetError(VkSNMPError& error) override;

private:
    void PollTick();

    VkLedBoard board_;
    QTimer pollTimer_;
    bool stopped_ = false;
    // When the running poll began, and when the first poll that got no answer began (invalid while the
    // switch answers).
    QTime pollStarted_;
    QTime unansweredSince_;
};
