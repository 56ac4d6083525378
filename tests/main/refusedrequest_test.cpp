// The running program against a switch that refuses its requests before any could be taken: one whose port
// closed (the switch, or its agent, stopped: its host answers every request with ICMP port unreachable), and
// one that came back with the engine ID the program knows but a lower boot count. The main window's LED
// line and a dialog's write tell it at once and as what it is, naming the switch; a write refused so was
// applied by nothing, and the switch that came back is read and written again without a restart of the
// program.

#include "forms/featuredialogs.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/msgpanel.h"
#include "framework/snmpeditorpanel.h"
#include "snmp/vksnmprequest2edits.h"
#include "snmp/vksnmprequest2leds.h"
#include "tests/common/modalwatch.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/statustext.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"
#include "tests/main/mainwindowtest.h"
#include "tests/snmp/udprelay.h"
#include "tests/snmp/wirerelay.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

constexpr const char* kArpAgingOid = "1.3.6.1.4.1.77413.11.114.1.1.3.2.4.0";

const std::string kNothingAnswersThere =
    "Nothing answers at this address and port! (the switch at 127.0.0.1:PORT) Its host reports that nothing "
    "listens at that port: check that the switch is on and its SNMP agent enabled, and that the address and "
    "port are the switch's.";

// A simulated switch of the test's own in a folder of its own, started with an engine ID and a boot count
// of the test's choice, and stopped at the end.
class BootedSwitch {
public:
    BootedSwitch(const std::string& folder, const std::string& engineId, int boots)
        : switch_(SimSwitch::At(FreeUdpPort(), folder)) {
        running_ = switch_.Control({"--model", "28", "--port", std::to_string(switch_.Port()), "--daemon",
                                    "--engine-id", engineId, "--boots", std::to_string(boots)}) == 0;
    }
    ~BootedSwitch() {
        if (running_) {
            switch_.Control({"--stop"});
        }
    }
    BootedSwitch(const BootedSwitch&) = delete;
    BootedSwitch& operator=(const BootedSwitch&) = delete;

    bool Running() const { return running_; }
    const SimSwitch& Switch() const { return switch_; }

private:
    SimSwitch switch_;
    bool running_ = false;
};

class RefusedRequestTest : public MainWindowTest {
protected:
    void SetUp() override { RegisterFeatureDialogs(); }

    // Starts the program on the address, activates it and makes the LED poll wait a minute between its
    // reads, so that only the test's reads reach the switch.
    void StartThrough(uint16_t port, const std::string& settings, std::vector<std::string> parameters) {
        StartOn(28, settings, std::move(parameters), port);
        form_->WireMenuCommands();
        Activate();
        VkSNMPRequest2Leds* leds = form_->CurrentPanel->LedRequest.get();
        leds->StartPolling(6000);
        ASSERT_TRUE(WaitUntil([leds] { return leds->Busy == 0; }, 8000));
    }

    // One LED read of the front panel, ended: the main window's status line.
    std::string PollLeds() {
        VkSNMPRequest2Leds* leds = form_->CurrentPanel->LedRequest.get();
        leds->PollNow();
        EXPECT_TRUE(WaitUntil([leds] { return leds->Busy == 0; }, 8000));
        return form_->StatusPanel->text().toStdString();
    }

    // ARP Aging Time, once its first read has ended: `meanwhile` runs, then for each value the value is
    // typed and Set clicked. The message boxes of each write.
    std::vector<std::vector<std::string>> WriteArpAging(const std::function<void()>& meanwhile,
                                                        const std::vector<std::string>& values) {
        std::vector<std::vector<std::string>> boxes;
        ModalWatch watch([&](QDialog* shown) {
            auto* panel = shown->findChild<TSNMPEditorPanel*>();
            ASSERT_NE(panel, nullptr);
            ASSERT_TRUE(WaitUntil([&] {
                return panel->Request->Busy == 0 && !panel->MsgPanel->MsgBar->currentMessage().isEmpty();
            }));
            meanwhile();
            for (const std::string& value : values) {
                Type(qobject_cast<QLineEdit*>(panel->Editor->Rows[0].control), QString::fromStdString(value));
                TakePromptTexts();
                Click(panel->Buttons->SetCheckedButton); // returns once the write has told its outcome
                boxes.push_back(TakePromptTexts());
            }
        });
        form_->RunCommand("ARPAgingTime1Click");
        EXPECT_TRUE(watch.Shown());
        return boxes;
    }
};

TEST_F(RefusedRequestTest, ASwitchWhosePortClosedIsToldAtOnceAsNothingAnsweringThere) {
    std::optional<WireRelay> address(std::in_place, SimSwitch::Get(28).Port());
    const uint16_t port = address->Port();
    StartThrough(port, "Version=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n",
                 {"/I127.0.0.1", "/Rpublic", "/Wprivate", "/v1"});
    const std::size_t mark = sim_.SetCount();

    // The switch stops while the dialog is open: its port closes, and the write is refused at once.
    const auto boxes = WriteArpAging([&] { address.reset(); }, {"222"});
    EXPECT_EQ(boxes,
              std::vector<std::vector<std::string>>{{WithPort(
                  kNothingAnswersThere + " Nothing was applied: the SET reached no SNMP agent.", port)}});
    EXPECT_TRUE(sim_.SetsSince(mark).empty());

    // The LED poll names the switch, what to check, and since when it has not answered.
    const std::string line = PollLeds();
    const std::string told = WithPort(
        "Get: Nothing answers at this address and port! Its host reports that nothing listens at that port: "
        "check that the switch is on and its SNMP agent enabled, and that the address and port are the "
        "switch's. 127.0.0.1:PORT has not answered since ",
        port);
    EXPECT_EQ(line.rfind(told, 0), 0u) << line;
}

// At the switch's address, the switch the program knows (boot count 9) is swapped for one that carries the
// same engine ID with boot count 2.
TEST_F(RefusedRequestTest, ASwitchWhoseBootCountWentBackIsToldOnceAndThenReadAndWrittenAgain) {
    const QTemporaryDir folder;
    const std::string engineId = "80001F8880FEDCBA987654321000000000";
    const BootedSwitch nine(folder.path().toStdString() + "/nine", engineId, 9);
    const BootedSwitch two(folder.path().toStdString() + "/two", engineId, 2);
    ASSERT_TRUE(nine.Running() && two.Running());
    WireRelay address(nine.Switch().Port());
    const uint16_t port = address.Port();
    StartThrough(port,
                 "Version=3\nSecurityModel=3\nSecurityName=md5user\nSecurityLevel=1\nAuthProtocol=1\n"
                 "PrivProtocol=0\nAuthPassword=authpass123\n",
                 {"/I127.0.0.1", "/Rpublic"});
    const std::string refused = WithPort(
        "(SNMPv3USM) Message not in TimeWindow! (the switch at 127.0.0.1:PORT) The switch refused the "
        "request "
        "as outside its time window: its SNMPv3 boot count went back from 9 to 2, as when its counter is "
        "reset "
        "or another switch carries the same engine ID; check that this is the switch meant. The next request "
        "learns its boot count and time.",
        port);

    // The LED poll once the switch was swapped, and the poll after it.
    address.SwapTo(two.Switch().Port());
    std::string line = PollLeds();
    EXPECT_EQ(WithoutTime(QString::fromStdString(line)), "Get: " + refused + " Request: LED Status.");
    line = PollLeds();
    EXPECT_EQ(line.rfind("Get: Ok! Request: LED Status.", 0), 0u) << line;

    // A write once the dialog's first read from the switch of boot count 9 has ended and the switch was
    // swapped again: refused, nothing applied; pressed again, it is written once.
    address.SwapTo(nine.Switch().Port());
    line = PollLeds();
    EXPECT_EQ(line.rfind("Get: Ok! Request: LED Status.", 0), 0u) << line;
    const std::size_t mark = two.Switch().SetCount();
    const auto boxes = WriteArpAging([&] { address.SwapTo(two.Switch().Port()); }, {"42", "42"});
    EXPECT_EQ(
        boxes,
        (std::vector<std::vector<std::string>>{
            {refused + " Nothing was applied: the switch refused the SET as outside its time window."}, {}}));
    EXPECT_EQ(Written(two.Switch().SetsSince(mark)),
              std::vector<std::string>{std::string(kArpAgingOid) + "=42"});
    EXPECT_TRUE(nine.Switch().SetLog().empty());
}

} // namespace
