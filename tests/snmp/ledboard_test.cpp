// The LED board: shapes placed in their panel, decoded from a variable's status string, painted, blinking
// with its 60 ms timer and darkened again.

#include "platform/ledshape.h"
#include "raisedcode.h"
#include "snmp/vkledboard.h"
#include "snmp/vksnmpledcolormaplist.h"
#include "snmp/vksnmpvarlist.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

namespace {

constexpr int32_t kOffColour = 0x010101;
constexpr int32_t Lime = 0x00FF00;
constexpr int32_t Red = 0x0000FF;
const LedColorPair kPairs[] = {{0, 0x000000}, {2, Lime}, {5, Red}, {0, -1}};
const MibVarDef kLedStatusDefs[] = {
    {"1.3.6.1.4.1.77413.11.114.1.1.2.1.1.4", "Led Status", VkSyntax::octetstr, VkAccess::readonly}, {}};

} // namespace

TEST(VkLedBoard, PlacesDecodesAndPaintsItsShapes) {
    const VkSNMPLedColorMapList blinking(kPairs, 0x07, 0x80, kOffColour, 0x0A0A0A);
    const VkSNMPLedColorMapList steady(kPairs, 0x07, 0x00, kOffColour, 0x0A0A0A);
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
        EXPECT_EQ(led.Shape->Color(), kOffColour) << "a new LED is dark";
        EXPECT_FALSE(led.Shape->isHidden());
    }

    // Octet 0 blinks red, octet 1 is lime, the pair at 2/3 is 0x80 0x05 on a map that never blinks, and
    // position 9 lies past the end.
    VkSNMPVarList vars(kLedStatusDefs, SVT_SV, 0);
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
    EXPECT_EQ(board.Leds()[0].Shape->Color(), kOffColour) << "then alternates";
    EXPECT_EQ(board.Leds()[2].Shape->Color(), Red);
    EXPECT_EQ(board.BlinkTicks(), 2);

    board.ResetLeds();
    for (const VkLedBoard::Led& led : board.Leds()) {
        EXPECT_EQ(led.Shape->Color(), kOffColour);
        EXPECT_FALSE(led.Blink);
    }

    // A status that is no octet string is refused before any LED changes.
    vars.Item(0).value = "not hex";
    EXPECT_NE(RaisedCode([&] { board.DecodeAll(vars); }), 0);
}

TEST(VkLedBoard, ABlinkingLedChangesColourSevenTimesAfterAReadAndTheTimerSleepsOtherwise) {
    const VkSNMPLedColorMapList blinking(kPairs, 0x07, 0x80, kOffColour, kOffColour);
    QWidget panel;
    VkLedBoard board;
    // Enabled, but with no LED blinking there is nothing to tick for.
    EXPECT_TRUE(board.BlinkTimerEnabled());
    EXPECT_FALSE(board.BlinkTimerRunning());
    board.AddLeds(0, "0,1", blinking, &panel, 0, 0, 4, 4);
    VkSNMPVarList vars(kLedStatusDefs, SVT_SV, 0);
    const auto read = [&](const char* status) {
        // What the LED request does with every reply.
        vars.Item(0).value = status;
        board.RestartBlinking();
        board.DecodeAll(vars);
        board.Paint();
    };

    // LED 0 blinks, LED 1 is steady: the LED alternates on the read itself and on the next six ticks,
    // then holds its colour, and the timer sleeps until the next read. Counted tick by tick.
    EXPECT_EQ(board.Leds()[0].Shape->Color(), kOffColour);
    read("8202");
    std::vector<int32_t> shown{board.Leds()[0].Shape->Color()};
    int ticks = 0;
    while (board.BlinkTimerRunning() && ticks < 50) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ++ticks;
        if (board.Leds()[0].Shape->Color() != shown.back()) {
            shown.push_back(board.Leds()[0].Shape->Color());
        }
        EXPECT_EQ(board.Leds()[1].Shape->Color(), Lime);
    }
    EXPECT_FALSE(board.BlinkTimerRunning());
    EXPECT_EQ(shown, (std::vector<int32_t>{Lime, kOffColour, Lime, kOffColour, Lime, kOffColour, Lime}));
    EXPECT_GT(board.BlinkTicks(), board.MaxBlinkTicks());

    // The next read blinks again; a read without a blinking LED leaves the timer asleep.
    read("8202");
    EXPECT_TRUE(board.BlinkTimerRunning());
    read("0202");
    EXPECT_FALSE(board.BlinkTimerRunning());
    EXPECT_EQ(board.Leds()[0].Shape->Color(), Lime);

    // A stopped timer never ticks again, whatever blinks.
    board.StopBlinkTimer();
    read("8202");
    EXPECT_FALSE(board.BlinkTimerEnabled());
    EXPECT_FALSE(board.BlinkTimerRunning());
}
