#pragma once

#include "snmp/vkleddecoding.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <QTimer>

class LedShape;
class QWidget;
class VkSNMPLedColorMapList;
class VkSNMPVarList;

// The LEDs of a front panel: one coloured shape per LED, each tied to an octet position of a status
// string held by a variable of a request, with its colour map. Decodes the status string into colours
// and blink flags and paints them; a 60 ms timer repaints, so that blinking LEDs alternate for a short
// while after each read. The timer is enabled from the start, but it ticks only while a paint left some
// LED blinking and not yet steady: it sleeps while no LED blinks and once the blink steps after a read
// are over. The LED request owns one.
class VkLedBoard {
public:
    struct Led {
        int32_t VarIndex = 0; // the variable whose value is the status string
        int32_t Position = 0; // octet position, from 0
        const VkSNMPLedColorMapList* Map = nullptr;
        LedShape* Shape = nullptr;
        bool Blink = false;
        int32_t Color = 0; // 0x00BBGGRR
    };

    static constexpr int kBlinkIntervalMilliseconds = 60;

    // The blink timer is enabled from the start.
    VkLedBoard();
    ~VkLedBoard();
    VkLedBoard(const VkLedBoard&) = delete;
    VkLedBoard& operator=(const VkLedBoard&) = delete;

    // Registers a shape: not blinking, in the map's off colour, painted and shown. The shape belongs to
    // its parent widget.
    void AddLed(int32_t varIndex, int32_t position, const VkSNMPLedColorMapList& map, LedShape* shape);
    // Creates one rectangular shape per position of a ","-separated list, in the panel, at left
    // x0 + i x (width + gap) and top 0, and registers each.
    void AddLeds(int32_t varIndex, std::string_view positions, const VkSNMPLedColorMapList& map,
                 QWidget* panel, int x0, int gap, int width, int height);

    // Octet mode 1 or 2 with the number of leading single octets (see VkLedOctetLayout).
    void SetOctetMode(int32_t mode, int32_t count);
    const VkLedOctetLayout& OctetLayout() const { return layout_; }

    // Every LED not blinking, in its map's off colour, painted and shown.
    void ResetLeds();
    // Decodes every LED from the values of the variable list, in registration order. Raises the
    // library's exception for a value that is no status string, and -519 for an LED without data whose
    // map has no no-data colour.
    void DecodeAll(const VkSNMPVarList& vars);
    // A read arrived: the blink count starts again.
    void RestartBlinking() {
        clock_.Ticks = 0;
        steady_ = false;
    }
    // One blink step over every LED; counts a tick when some LED blinks. Wakes the blink timer while an
    // LED still alternates, and lets it sleep once every LED is steady.
    void Paint();

    // Disables the blink timer for good: it never ticks again (a request that stopped polling and
    // starts again polls without blinking).
    void StopBlinkTimer();
    bool BlinkTimerEnabled() const { return blinkEnabled_; }
    // The timer is ticking now: enabled, and some LED alternates.
    bool BlinkTimerRunning() const { return blinkTimer_.isActive(); }

    const std::vector<Led>& Leds() const { return leds_; }
    int32_t BlinkTicks() const { return clock_.Ticks; }
    int32_t MaxBlinkTicks() const { return clock_.MaxTicks; }

private:
    void PaintLed(Led& led, int32_t color);

    std::vector<Led> leds_;
    VkLedOctetLayout layout_;
    VkLedBlinkClock clock_;
    // Set once a pass has left every LED in its steady colour; a decode or a reset clears it.
    bool steady_ = false;
    bool anyBlinks_ = false;
    bool blinkEnabled_ = true;
    QTimer blinkTimer_;
};
