// The front-panel forms on their own: the media read deciding the combo ports' LEDs, every indicator
// bound, a switch that does not answer, and closing the 52-port form while a read is in flight.

#include "main/panelkmr6428formunit.h"
#include "main/panelkmr6452formunit.h"
#include "platform/ledshape.h"
#include "snmp/snmpsession.h"
#include "snmp/vksnmpledcolormaplist.h"
#include "snmp/vksnmprequest2edits.h"
#include "snmp/vksnmprequest2leds.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/simswitch.h"
#include "tests/common/waitfor.h"
#include "tests/snmp/udprelay.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>

#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr const char* kLed28 = "1.3.6.1.4.1.77413.11.114.1.1.2.1.1.4.0";
const std::string kSeed28 = "000002020002000380038003000300030000000000000000000000000000000000000000"
                            "000000000000000000000000000000000000000002030101020301010203010102030101";

// The LEDs bound in an indicator panel, with the octet position of each.
std::vector<int> PositionsIn(const TFrontPanelForm& form, const char* panel) {
    std::vector<int> positions;
    for (const VkLedBoard::Led& led : form.LedRequest->Board().Leds()) {
        if (led.Shape->parentWidget() == form.Panel(panel)) {
            positions.push_back(led.Position);
        }
    }
    return positions;
}

class FrontPanelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        workDir_ = new QTemporaryDir;
        InitSnmpSession(workDir_->path().toStdString());
    }
    static void TearDownTestSuite() { delete workDir_; }

    // The model's simulated switch, or another port of its address.
    void AimAt(int model, uint16_t port = 0) {
        sim_ = SimSwitch::Get(model);
        ASSERT_TRUE(sim_.Available());
        SnmpDefaults = StartDefaults();
        SnmpDefaults.Device.Port = port != 0 ? port : sim_.Port();
        SnmpDefaults.Security.Version = 1;
        SnmpDefaults.Security.ReadCommunity = "public";
    }

    void SetLedString(const std::string& hex) {
        ASSERT_EQ(sim_.Control({"--set", kLed28, "octets", hex}), 0);
        changed_ = true;
    }

    void TearDown() override {
        if (changed_) {
            sim_.Control({"--set", kLed28, "octets", kSeed28});
        }
        if (delayed_) {
            sim_.Control({"--delay", "0"});
        }
    }

    SimSwitch sim_;
    QWidget host_;
    QLabel status_{&host_};
    bool changed_ = false;
    bool delayed_ = false;
    static QTemporaryDir* workDir_;
};

QTemporaryDir* FrontPanelTest::workDir_ = nullptr;

} // namespace

TEST_F(FrontPanelTest, TheMediaReadDecidesWhichComboLedIsShown) {
    // Entry 25 (port 25 copper, octets 56/57) and 26 (port 25 fibre, 58/59); entries 27/28 (port 26).
    const struct {
        const char* what;
        const char* port25;
        const char* port26;
        bool copper25, fiber25, copper26, fiber26;
    } cases[] = {
        {"copper in use, fibre empty", "82020101", "01010101", true, false, false, false},
        {"both media accepted: the fibre LED wins", "82028203", "00000203", false, true, false, true},
        {"8201 hides, unknown codes keep", "82010000", "12345678", false, false, false, false},
    };
    AimAt(28);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string hex = kSeed28;
        hex.replace(2 * 56, 8, c.port25);
        hex.replace(2 * 60, 8, c.port26);
        SetLedString(hex);
        TPanelKMR6428Form form(&host_, &status_);
        form.SetupLeds();
        ASSERT_NE(form.LedRequest, nullptr);
        EXPECT_EQ(form.portspeedled->text().toStdString(), hex);
        EXPECT_EQ(!form.Panel("Port25LedPanel")->isHidden(), c.copper25);
        EXPECT_EQ(!form.Panel("Port25LedPanelF")->isHidden(), c.fiber25);
        EXPECT_EQ(!form.Panel("Port26LedPanel")->isHidden(), c.copper26);
        EXPECT_EQ(!form.Panel("Port26LedPanelF")->isHidden(), c.fiber26);
        if (c.copper25) {
            EXPECT_EQ(PositionsIn(form, "Port25LedPanel"), std::vector<int>{56});
        }
        if (c.fiber25) {
            EXPECT_EQ(PositionsIn(form, "Port25LedPanelF"), std::vector<int>{58});
        }
        // The combo ports' bodies and strips are bound whatever the media read found.
        EXPECT_EQ(PositionsIn(form, "Port25TPanel"), std::vector<int>{56});
        EXPECT_EQ(PositionsIn(form, "P28FPanel"), std::vector<int>{70});
        // The master LED follows octet 5.
        EXPECT_EQ(PositionsIn(form, "MasterPanel"), std::vector<int>{5});
    }
}

TEST_F(FrontPanelTest, EveryIndicatorIsBoundOnce) {
    const struct {
        int model;
        size_t leds; // system LEDs, port LEDs, bodies and strips, combo LEDs shown by the seed
    } cases[] = {
        {28, 4 + 2 + 24 * 3 + 8 * 2 + 4},
        {52, 4 + 50 * 3 + 4 + 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        AimAt(c.model);
        std::unique_ptr<TFrontPanelForm> form;
        if (c.model == 28) {
            form = std::make_unique<TPanelKMR6428Form>(&host_, &status_);
        } else {
            form = std::make_unique<TPanelKMR6452Form>(&host_, &status_);
        }
        form->SetupLeds();
        ASSERT_NE(form->LedRequest, nullptr);
        EXPECT_EQ(form->LedRequest->Board().Leds().size(), c.leds);
        EXPECT_TRUE(form->LedRequest->IsPolling());
        EXPECT_EQ(form->LedRequest->PollInterval(), 5000);
        EXPECT_EQ(form->LedRequest->Timeout, c.model == 28 ? 500 : SnmpDefaults.Timeout);
        EXPECT_EQ(form->LedRequest->VarList.Description, " LED Status");
        EXPECT_EQ(form->LedRequest->Board().OctetLayout().SingleOctetCount, c.model == 28 ? 6 : 7);
    }
}

TEST_F(FrontPanelTest, ASwitchThatDoesNotAnswerLeavesEveryLedDark) {
    AimAt(52, FreeUdpPort());  // nothing answers there
    SnmpDefaults.Timeout = 20; // one try of 200 ms
    SnmpDefaults.Retries = 0;
    TestPrompt().shown.clear();
    TPanelKMR6452Form form(&host_, &status_);
    form.SetupLeds();
    ASSERT_NE(form.LedRequest, nullptr);
    EXPECT_EQ(form.portspeedled->text(), "portspeedled") << "the label keeps its design caption";
    EXPECT_TRUE(TestPrompt().shown.empty()) << "the failed media read shows no box";
    for (const char* combo : {"Port51LedPanel", "Port51LedPanelF", "Port52LedPanel", "Port52LedPanelF"}) {
        EXPECT_TRUE(form.Panel(combo)->isHidden()) << combo;
        EXPECT_TRUE(PositionsIn(form, combo).empty()) << combo;
    }
    EXPECT_EQ(PositionsIn(form, "Port51Panel"), std::vector<int>{110});
    EXPECT_TRUE(form.LedRequest->IsPolling());
    ASSERT_TRUE(WaitUntil([&] { return form.LedRequest->Busy == 0 && !status_.text().isEmpty(); }, 5000));
    EXPECT_FALSE(status_.text().startsWith("Get: Ok!")) << status_.text().toStdString();
    for (const VkLedBoard::Led& led : form.LedRequest->Board().Leds()) {
        EXPECT_EQ(led.Shape->Color(), led.Map->OffColor);
    }
}

TEST_F(FrontPanelTest, Closing52PortFormWaitsForTheReadInFlight) {
    AimAt(52);
    auto form = std::make_unique<TPanelKMR6452Form>(&host_, &status_);
    form->SetupLeds();
    ASSERT_NE(form->LedRequest, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return form->LedRequest->Busy == 0; }, 5000));
    ASSERT_EQ(sim_.Control({"--delay", "700"}), 0);
    delayed_ = true;
    form->LedRequest->PollNow();
    ASSERT_EQ(form->LedRequest->Busy, 1);
    QElapsedTimer clock;
    clock.start();
    form->close();
    EXPECT_EQ(form->LedRequest, nullptr) << "the request is freed once its read has ended";
    EXPECT_GE(clock.elapsed(), 300) << "the close waited for the reply";
    form.reset();
    QTest::qWait(300);
}

TEST_F(FrontPanelTest, The52PortLedsAreTriangles) {
    AimAt(52);
    host_.show();
    TPanelKMR6452Form form(&host_, &status_);
    form.show();
    for (const auto& [panel, inside, outside] :
         std::initializer_list<std::tuple<const char*, QPoint, QPoint>>{
             {"Port1LedPanel", {3, 4}, {0, 0}},
             {"Port2LedPanel", {3, 1}, {0, 5}},
             {"Port51LedPanelF", {3, 4}, {5, 0}},
         }) {
        const QRegion mask = form.Panel(panel)->mask();
        EXPECT_TRUE(mask.contains(inside)) << panel;
        EXPECT_FALSE(mask.contains(outside)) << panel;
    }
}
