#include "snmp/vkledboard.h"

#include "platform/ledshape.h"
#include "snmp/vknumlist.h"
#include "snmp/vkoctetform.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmpledcolormaplist.h"
#include "snmp/vksnmpvarlist.h"

VkLedBoard::VkLedBoard() {
    blinkTimer_.setInterval(kBlinkIntervalMilliseconds);
    QObject::connect(&blinkTimer_, &QTimer::timeout, [this] { Paint(); });
}

VkLedBoard::~VkLedBoard() = default;

void VkLedBoard::AddLed(int32_t varIndex, int32_t position, const VkSNMPLedColorMapList& map,
                        LedShape* shape) {
    steady_ = false;
    leds_.push_back({varIndex, position, &map, shape, false, map.OffColor});
    PaintLed(leds_.back(), map.OffColor);
}

void VkLedBoard::AddLeds(int32_t varIndex, std::string_view positions, const VkSNMPLedColorMapList& map,
                         QWidget* panel, int x0, int gap, int width, int height) {
    VkNumList<int> list;
    list.Delimiter = ',';
    list.Parse(positions);
    for (int i = 0; i < list.Count(); ++i) {
        auto* shape = new LedShape(panel);
        shape->setGeometry(x0 + i * (width + gap), 0, width, height);
        AddLed(varIndex, list.Items[static_cast<std::size_t>(i)], map, shape);
    }
}

void VkLedBoard::SetOctetMode(int32_t mode, int32_t count) {
    layout_.Set(mode, count);
}

void VkLedBoard::ResetLeds() {
    steady_ = false;
    for (Led& led : leds_) {
        led.Blink = false;
        led.Color = led.Map->OffColor;
        PaintLed(led, led.Color);
    }
}

void VkLedBoard::DecodeAll(const VkSNMPVarList& vars) {
    steady_ = false;
    // Every LED of a panel usually reads the same variable: its octets are converted once.
    int32_t convertedIndex = -1;
    std::string octets;
    for (Led& led : leds_) {
        if (led.VarIndex != convertedIndex) {
            const VkSNMPVar& var = vars.Item(led.VarIndex);
            const std::string text =
                var.options != nullptr ? var.options->LabelToValue(var.value) : var.value;
            octets = ValueTextToOctets(text, var.syntax);
            convertedIndex = led.VarIndex;
        }
        const VkLedState state = DecodeLedStatus(octets, led.Position, layout_, *led.Map);
        led.Color = state.Color;
        led.Blink = state.Blink;
    }
}

void VkLedBoard::Paint() {
    if (steady_) {
        // Every LED shows its steady colour: a pass would change nothing but the count.
        clock_.Ticks += anyBlinks_ ? 1 : 0;
        blinkTimer_.stop();
        return;
    }
    const int32_t ticks = clock_.Ticks;
    anyBlinks_ = false;
    for (Led& led : leds_) {
        PaintLed(led, clock_.NextColor({led.Color, led.Blink}, led.Shape->Color(), led.Map->OffColor));
        anyBlinks_ = anyBlinks_ || led.Blink;
    }
    if (anyBlinks_) {
        ++clock_.Ticks;
    }
    // From a pass past the blink steps on, every pass paints each LED in its own colour: the timer has
    // nothing to do until the next read.
    steady_ = !anyBlinks_ || ticks > clock_.MaxTicks;
    if (steady_) {
        blinkTimer_.stop();
    } else if (blinkEnabled_ && !blinkTimer_.isActive()) {
        blinkTimer_.start();
    }
}

void VkLedBoard::StopBlinkTimer() {
    blinkEnabled_ = false;
    blinkTimer_.stop();
}

void VkLedBoard::PaintLed(Led& led, int32_t color) {
    led.Shape->SetColor(color);
    led.Shape->show();
}
