// The LED request against the simulated switch: it paints what the switch reports, darkens every LED on
// a failed read, never lets two polls overlap, and drops a reply that arrives after polling stopped.

#include "platform/ledshape.h"
#include "snmp/snmpsession.h"
#include "snmp/vksnmpledcolormaplist.h"
#include "snmp/vksnmprequest2leds.h"
#include "tests/common/simswitch.h"
#include "tests/common/waitfor.h"
#include "tests/snmp/udprelay.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QWidget>

namespace {

constexpr int32_t Off = 0x000000;
constexpr int32_t Lime = 0x00FF00;
const LedColorPair kPairs[] = {{0, Off}, {2, Lime}, {3, Lime}, {5, 0x0000FF}, {0, -1}};
const VkSNMPLedColorMapList kMap(kPairs, 0x07, 0x80, Off, Off);
const MibVarDef kLedStatus[] = {
    {"1.3.6.1.4.1.77413.11.114.1.1.2.1.1.4", "Led Status", VkSyntax::octetstr, VkAccess::readonly}, {}};

// Counts the reads that reached the LEDs.
class CountingLeds : public VkSNMPRequest2Leds {
public:
    using VkSNMPRequest2Leds::VkSNMPRequest2Leds;
    void OnRow() override {
        ++rows;
        VkSNMPRequest2Leds::OnRow();
    }
    int rows = 0;
};

class LedRequestTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        workDir_ = new QTemporaryDir;
        InitSnmpSession(workDir_->path().toStdString());
    }
    static void TearDownTestSuite() { delete workDir_; }

    void SetUp() override {
        sim_ = SimSwitch::Get(28);
        ASSERT_TRUE(sim_.Available());
        SnmpDefaults = StartDefaults();
        SnmpDefaults.Device.Address = "127.0.0.1";
        SnmpDefaults.Device.Port = sim_.Port();
        SnmpDefaults.Security.Version = 1;
        SnmpDefaults.Security.ReadCommunity = "public";
        status_ = new QLabel(&owner_);
    }
    void TearDown() override {
        if (delayed_) {
            sim_.Control({"--delay", "0"});
        }
    }

    // A request over the LED status with three LEDs: power (single octet 2), port 1 (pair 8/9), and a
    // position past the end of the string.
    std::unique_ptr<CountingLeds> MakeLeds() {
        auto leds = std::make_unique<CountingLeds>(&owner_);
        leds->VarList = VkSNMPVarList(kLedStatus, SVT_SV, 0);
        leds->SetOctetMode(2, 6);
        leds->AddLeds(0, "2,8,200", kMap, &owner_, 0, 2, 4, 4);
        leds->SetStatusPanel(status_);
        return leds;
    }

    void Delay(int milliseconds) {
        ASSERT_EQ(sim_.Control({"--delay", std::to_string(milliseconds)}), 0);
        delayed_ = true;
    }

    static std::vector<int32_t> Colors(const VkSNMPRequest2Leds& leds) {
        std::vector<int32_t> colors;
        for (const VkLedBoard::Led& led : leds.Board().Leds()) {
            colors.push_back(led.Shape->Color());
        }
        return colors;
    }

    SimSwitch sim_;
    QWidget owner_;
    QLabel* status_ = nullptr;
    bool delayed_ = false;
    static QTemporaryDir* workDir_;
};

QTemporaryDir* LedRequestTest::workDir_ = nullptr;

} // namespace

TEST_F(LedRequestTest, PaintsTheReadAndDarkensOnAFailure) {
    auto leds = MakeLeds();
    leds->StartPolling(500);
    EXPECT_TRUE(leds->IsPolling());
    EXPECT_EQ(leds->PollInterval(), 5000);
    ASSERT_TRUE(WaitUntil([&] { return leds->rows == 1 && leds->Busy == 0; }, 5000));
    // Port 1 blinks after the read; once its steps are over the blink timer sleeps until the next read.
    EXPECT_TRUE(leds->Board().BlinkTimerRunning());
    ASSERT_TRUE(WaitUntil([&] { return !leds->Board().BlinkTimerRunning(); }, 5000));
    EXPECT_EQ(Colors(*leds), (std::vector<int32_t>{Lime, Lime, Off}));
    EXPECT_TRUE(status_->text().startsWith("Get: Ok!")) << status_->text().toStdString();

    // A switch that stops answering, or one at whose port nothing answers any more (its host refuses every
    // request): every LED dark, power included; the status line names the switch, what failed and since
    // when it has not answered, so that the dark panel is not taken for a switch switched off; polling goes
    // on.
    const uint16_t port = leds->Device.Port;
    const int32_t timeout = leds->Timeout;
    const int32_t retries = leds->Retries;
    uint16_t silentPort = 0;
    const int silent = BoundUdpSocket(silentPort); // takes every request and answers none
    const struct {
        const char* what;
        uint16_t port;
        std::string failure;
    } stops[] = {
        {"no answer", silentPort, "(SNMPClass) SNMP request timed out! "},
        {"nothing listens", FreeUdpPort(),
         "Nothing answers at this address and port! Its host reports that nothing listens at that port: "
         "check "
         "that the switch is on and its SNMP agent enabled, and that the address and port are the "
         "switch's. "},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.what);
        leds->Device.Port = stop.port;
        leds->Timeout = 20; // no answer comes: no need to wait long
        leds->Retries = 0;
        const QString since = QTime::currentTime().toString("hh:mm:ss");
        leds->PollNow();
        ASSERT_TRUE(WaitUntil([&] { return leds->Busy == 0; }, 5000));
        EXPECT_EQ(Colors(*leds), (std::vector<int32_t>{Off, Off, Off}));
        const std::string unanswered =
            "127.0.0.1:" + std::to_string(leds->Device.Port) + " has not answered since ";
        EXPECT_TRUE(status_->text().startsWith(QString::fromStdString("Get: " + stop.failure + unanswered)))
            << status_->text().toStdString();
        EXPECT_TRUE(leds->IsPolling());
        // A later poll that gets no answer either keeps the time of the first.
        leds->PollNow();
        ASSERT_TRUE(WaitUntil([&] { return leds->Busy == 0; }, 5000));
        EXPECT_TRUE(
            status_->text().contains(QString::fromStdString(unanswered) + since) ||
            status_->text().contains(QString::fromStdString(unanswered) +
                                     QTime::fromString(since, "hh:mm:ss").addSecs(1).toString("hh:mm:ss")))
            << status_->text().toStdString();

        // It answers again: the LEDs come back by themselves.
        leds->Device.Port = port;
        leds->Timeout = timeout;
        leds->Retries = retries;
        leds->PollNow();
        ASSERT_TRUE(WaitUntil([&] { return leds->Busy == 0; }, 5000));
        EXPECT_TRUE(status_->text().startsWith("Get: Ok!")) << status_->text().toStdString();
        EXPECT_EQ(Colors(*leds)[0], Lime);
    }
    close(silent);

    leds->StopPolling();
    EXPECT_FALSE(leds->IsPolling());
    EXPECT_FALSE(leds->Board().BlinkTimerEnabled());
    EXPECT_EQ(Colors(*leds), (std::vector<int32_t>{Off, Off, Off}));

    // Polling again restarts the polling only: the read paints the LEDs, port 1 included, but its blink
    // timer stays off.
    const int rows = leds->rows;
    leds->StartPolling(500);
    ASSERT_TRUE(WaitUntil([&] { return leds->rows == rows + 1 && leds->Busy == 0; }, 5000));
    EXPECT_TRUE(leds->IsPolling());
    EXPECT_FALSE(leds->Board().BlinkTimerEnabled());
    EXPECT_FALSE(leds->Board().BlinkTimerRunning());
    EXPECT_EQ(Colors(*leds), (std::vector<int32_t>{Lime, Lime, Off}));
    leds->StopPolling();
}

TEST_F(LedRequestTest, AReplyWithoutTheLedStatusIsNoSuccess) {
    // The switch has no such object: the reply is reported as what it is, and the LEDs stay dark.
    const MibVarDef missing[] = {
        {"1.3.6.1.4.1.77413.11.114.1.1.2.1.1.99", "Led Status", VkSyntax::octetstr, VkAccess::readonly}, {}};
    auto leds = MakeLeds();
    leds->VarList = VkSNMPVarList(missing, SVT_SV, 0);
    leds->PollNow();
    ASSERT_TRUE(WaitUntil([&] { return leds->Busy == 0 && !status_->text().isEmpty(); }, 5000));
    const std::string expected = "Get: 127.0.0.1:" + std::to_string(sim_.Port()) +
                                 " answered without the LED status: (noSuchObject) for "
                                 "1.3.6.1.4.1.77413.11.114.1.1.2.1.1.99.0 Receive at ";
    EXPECT_EQ(status_->text().toStdString().substr(0, expected.size()), expected);
    EXPECT_EQ(Colors(*leds), (std::vector<int32_t>{Off, Off, Off}));
}

TEST_F(LedRequestTest, PollsNeverOverlap) {
    Delay(600);
    auto leds = MakeLeds();
    QElapsedTimer clock;
    clock.start();
    leds->StartPolling(20); // a poll falls due every 200 ms, a read takes 600 ms
    int busyPolls = 0;
    // Three seconds at least, and until two reads have come, however slowly the machine runs.
    while ((clock.elapsed() < 3000 || leds->rows < 2) && clock.elapsed() < 20000) {
        QTest::qWait(50);
        busyPolls += leds->Busy != 0 ? 1 : 0;
    }
    const qint64 watched = clock.elapsed();
    leds->StopPolling();
    EXPECT_GT(busyPolls, 0);
    // Back to back, reads of 600 ms fit the time watched this many times at most (five in 3 s); queued
    // polls would have delivered more.
    const int fit = static_cast<int>(watched / 600);
    EXPECT_GE(leds->rows, 2);
    EXPECT_LE(leds->rows, fit);
    ASSERT_TRUE(WaitUntil([&] { return leds->Busy == 0; }, 3000));
    EXPECT_LE(leds->rows, fit + 1) << "no queue of polls drains after the stop";
}

TEST_F(LedRequestTest, AReplyAfterTheStopPaintsNothing) {
    Delay(500);
    auto leds = MakeLeds();
    leds->StartPolling(500);
    ASSERT_EQ(leds->Busy, 1);
    leds->StopPolling(); // the panel closes while its read is in flight
    leds->Active = 0;
    ASSERT_TRUE(WaitUntil([&] { return leds->Busy == 0; })) << "the reply came";
    EXPECT_EQ(Colors(*leds), (std::vector<int32_t>{Off, Off, Off}));

    // Freed with a read in flight: the late reply reaches nothing (ASan would tell).
    leds = MakeLeds();
    leds->StartPolling(500);
    ASSERT_EQ(leds->Busy, 1);
    leds.reset();
    QTest::qWait(1000);
}
