// The LED board: shapes placed in their panel, decoded from a variable's status string, painted, blinking
// with its 60 ms timer and darkened again.

#include "platform/ledshape.h"
#include "raisedcode.h"
#include "snmp/vkledboard.h"
#include "snmp/vksnmpledcolormaplist.h"
#include "snmp/vksnmpvarlist.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

namespace {

constexpr int32_t Off = 0x010101;
constexpr int32_t Lime = 0x00FF00;
constexpr int32_t Red = 0x0000FF;
const LedColorPair kPairs[] = {{0, 0x000000}, {2, Lime}, {5, Red}, {0, -1}};
const MibVarDef kStatus[] = {
    {"1.3.6.1.4.1.77413.11.114.1.1.2.1.1.4", "Led Status", VkSyntax::octetstr, VkAccess::readonly}, {}};

} // namespace

TEST(VkLedBoard, PlacesDecodesAndPaintsItsShapes) {
    const VkSNMPLedColorMapList blinking(kPairs, 0x07, 0x80, Off, 0x0A0A0A);
    const VkSNMPLedColorMapList steady(kPairs, 0x07, 0x00, Off, 0x0A0A0A);
    QWidget panel;
    panel.resize(60, 10);
    VkLedBoard board;
    board.StopBlinkTimer(); // the test paints step by step
    board.SetOctetMode(2, 2);
    board.AddLeds(0, "0,1", blinking, &panel, 3, 5, 6, 4);
    board.AddLeds(0, "2", steady, &panel, 0, 9, 8, 8);
    board.AddLeds(0, "9", steady, &panel, 40, 0, 4, 4);

    ASSERT_EQ(board.Leds().size(), 4u);
    const struct {
        QRect geometry;
        int position;
    } placed[] = {{{3, 0, 6, 4}, 0}, {{14, 0, 6, 4}, 1}, {{0, 0, 8, 8}, 2}, {{40, 0, 4, 4}, 9}};
    for (size_t i = 0; i < board.Leds().size(); ++i) {
        const VkLedBoard::Led& led = board.Leds()[i];
        EXPECT_EQ(led.Shape->parentWidget(), &panel);
        EXPECT_EQ(led.Shape->geometry(), placed[i].geometry) << i;
        EXPECT_EQ(led.Position, placed[i].position) << i;
        EXPECT_EQ(led.Shape->Color(), Off) << "a new LED is dark";
        EXPECT_FALSE(led.Shape->isHidden());
    }

    // Octet 0 blinks red, octet 1 is lime, the pair at 2/3 is 0x80 0x05 on a map that never blinks, and
    // position 9 lies past the end.
    VkSNMPVarList vars(kStatus, SVT_SV, 0);
    vars.Item(0).value = "85028005";
    board.DecodeAll(vars);
    board.RestartBlinking();
    board.Paint();
    EXPECT_EQ(board.Leds()[0].Shape->Color(), Red) << "a blinking LED shown dark turns to its colour";
    EXPECT_EQ(board.Leds()[1].Shape->Color(), Lime);
    EXPECT_EQ(board.Leds()[2].Shape->Color(), Red);
    EXPECT_FALSE(board.Leds()[2].Blink);
    EXPECT_EQ(board.Leds()[3].Shape->Color(), 0x0A0A0A) << "no data";

    // The painted pixels are the LEDs' colours.
    const QImage shot = panel.grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 1), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(16, 1), QColor(0, 255, 0));

    board.Paint();
    EXPECT_EQ(board.Leds()[0].Shape->Color(), Off) << "then alternates";
    EXPECT_EQ(board.Leds()[2].Shape->Color(), Red);
    EXPECT_EQ(board.BlinkTicks(), 2);

    board.ResetLeds();
    for (const VkLedBoard::Led& led : board.Leds()) {
        EXPECT_EQ(led.Shape->Color(), Off);
        EXPECT_FALSE(led.Blink);
    }

    // A status that is no octet string is refused before any LED changes.
    vars.Item(0).value = "not hex";
    EXPECT_NE(RaisedCode([&] { board.DecodeAll(vars); }), 0);
}

TEST(VkLedBoard, TheBlinkTimerAlternatesThenHoldsTheColour) {
    const VkSNMPLedColorMapList blinking(kPairs, 0x07, 0x80, Off, Off);
    QWidget panel;
    VkLedBoard board;
    ASSERT_TRUE(board.BlinkTimerActive());
    board.AddLeds(0, "0", blinking, &panel, 0, 0, 4, 4);
    VkSNMPVarList vars(kStatus, SVT_SV, 0);
    vars.Item(0).value = "82";
    board.DecodeAll(vars);
    board.RestartBlinking();
    board.Paint();

    // Seven paints alternate within about 0.4 s; afterwards the LED holds its colour.
    int changes = 0;
    int32_t last = board.Leds()[0].Shape->Color();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1200) {
        QTest::qWait(10);
        if (board.Leds()[0].Shape->Color() != last) {
            last = board.Leds()[0].Shape->Color();
            ++changes;
        }
    }
    EXPECT_EQ(last, Lime);
    EXPECT_GE(changes, 6);
    EXPECT_LE(changes, 7);
    EXPECT_GT(board.BlinkTicks(), board.MaxBlinkTicks());

    board.StopBlinkTimer();
    const int32_t ticks = board.BlinkTicks();
    QTest::qWait(150);
    EXPECT_EQ(board.BlinkTicks(), ticks);
}
