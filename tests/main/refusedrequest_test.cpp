// The running program against a switch that refuses its requests before any could be taken: one whose port
// closed (the switch, or its agent, stopped: its host answers every request with ICMP port unreachable), and
// one that came back with the engine ID the program knows but a lower boot count. The main window's LED
// line and a dialog's read and write tell it at once and as what it is, naming the switch; a write refused
// so was applied by nothing, and the switch that came back is read and written again without a restart of
// the program. And against a switch whose answers come back from another address or port: no request takes
// them.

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

    // Every request from now on, the LED poll's and those of dialogs opened later: two tries of 300 ms.
    void ShortTries() {
        VkSNMPRequest2Leds* leds = form_->CurrentPanel->LedRequest.get();
        leds->Timeout = 30;
        leds->Retries = 1;
        SnmpDefaults.Timeout = 30;
        SnmpDefaults.Retries = 1;
    }

    // One LED read of the front panel, ended: the main window's status line.
    std::string PollLeds() {
        VkSNMPRequest2Leds* leds = form_->CurrentPanel->LedRequest.get();
        leds->PollNow();
        EXPECT_TRUE(WaitUntil([leds] { return leds->Busy == 0; }, 8000));
        return form_->StatusPanel->text().toStdString();
    }

    // ARP Aging Time, once its first read has ended: `use` runs with its panel.
    void InArpAging(const std::function<void(TSNMPEditorPanel&)>& use) {
        ModalWatch watch([&](QDialog* shown) {
            auto* panel = shown->findChild<TSNMPEditorPanel*>();
            ASSERT_NE(panel, nullptr);
            ASSERT_TRUE(WaitUntil([&] {
                return panel->Request->Busy == 0 && !panel->MsgPanel->MsgBar->currentMessage().isEmpty();
            }));
            use(*panel);
        });
        form_->RunCommand("ARPAgingTime1Click");
        EXPECT_TRUE(watch.Shown());
    }

    // The value typed and Set clicked: the message boxes the write showed.
    static std::vector<std::string> Write(TSNMPEditorPanel& panel, const std::string& value) {
        Type(qobject_cast<QLineEdit*>(panel.Editor->Rows[0].control), QString::fromStdString(value));
        TakePromptTexts();
        Click(panel.Buttons->SetCheckedButton); // returns once the write has told its outcome
        return TakePromptTexts();
    }

    // Refresh clicked: the dialog's message line once the read has ended, without its time.
    static std::string Refresh(TSNMPEditorPanel& panel) {
        panel.MsgPanel->MsgBar->clearMessage();
        Click(panel.Buttons->RefreshButton);
        EXPECT_TRUE(WaitUntil(
            [&] { return panel.Request->Busy == 0 && !panel.MsgPanel->MsgBar->currentMessage().isEmpty(); }));
        return WithoutTime(panel.MsgPanel->MsgBar->currentMessage());
    }
};

// The number of datagrams of a log from an entry on that the program sent, or that came back to it.
int Counted(const std::vector<WireDatagram>& log, std::size_t from, bool fromProgram) {
    int n = 0;
    for (std::size_t k = from; k < log.size(); ++k) {
        n += log[k].fromProgram == fromProgram ? 1 : 0;
    }
    return n;
}

// The PDU types of the datagrams of a log from an entry on that the program sent, in order; 0 for one
// that could not be read.
std::vector<uint8_t> SentTypes(const std::vector<WireDatagram>& log, std::size_t from) {
    std::vector<uint8_t> types;
    for (std::size_t k = from; k < log.size(); ++k) {
        if (log[k].fromProgram) {
            types.push_back(log[k].header ? log[k].header->pduType : 0);
        }
    }
    return types;
}

// The switch stops while the dialog is open: its port closes, before the write, or once the switch took
// the first copy of the write (it stops before it answers). A read and a write refused so are told at once;
// the write was applied by nothing when every copy was refused, and stays in doubt when the switch took the
// first: there it was applied.
TEST_F(RefusedRequestTest, ASwitchWhosePortClosedIsToldAtOnceAsNothingAnsweringThere) {
    const struct {
        const char* what;
        bool closedBeforeTheWrite;
        std::string box;                 // of the write
        std::vector<std::string> writes; // what the switch received
    } cases[] = {
        {"closed before the write",
         true,
         kNothingAnswersThere + " Nothing was applied: the SET reached no SNMP agent.",
         {}},
        {"closed once the switch took the first copy",
         false,
         kNothingAnswersThere + " The switch may have applied the change all the same.",
         {std::string(kArpAgingOid) + "=222"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<WireRelay> address(std::in_place, SimSwitch::Get(28).Port());
        const uint16_t port = address->Port();
        StartThrough(port, "Version=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n",
                     {"/I127.0.0.1", "/Rpublic", "/Wprivate", "/v1"});
        ShortTries(); // only a refusal ends a request before its two tries, and the doubt its time-out
        restore_.push_back({kArpAgingOid, "integer", "1"});
        const std::size_t mark = sim_.SetCount();

        InArpAging([&](TSNMPEditorPanel& panel) {
            std::vector<std::string> boxes;
            if (c.closedBeforeTheWrite) {
                address.reset();
                EXPECT_EQ(Refresh(panel), WithPort("Get: " + kNothingAnswersThere, port));
                boxes = Write(panel, "222");
            } else {
                address->CloseAfterNextRequest();
                const std::size_t from = address->Log().size();
                boxes = Write(panel, "222");
                // On the wire: one copy of the SET went out and reached the switch; the second was refused
                // by the host, and the switch's answer to the first never came back.
                const std::vector<WireDatagram> log = address->Log();
                EXPECT_EQ(Counted(log, from, true), 1) << WireText(log);
                ASSERT_GT(log.size(), from);
                EXPECT_EQ(log[from].header ? log[from].header->pduType : 0, agent::kSet) << WireText(log);
            }
            EXPECT_EQ(boxes, std::vector<std::string>{WithPort(c.box, port)});
        });
        EXPECT_EQ(Written(sim_.SetsSince(mark)), c.writes);

        // The LED poll names the switch, what to check, and since when it has not answered.
        const std::string line = PollLeds();
        const std::string told = WithPort(
            "Get: Nothing answers at this address and port! Its host reports that nothing listens at that "
            "port: check that the switch is on and its SNMP agent enabled, and that the address and port are "
            "the switch's. 127.0.0.1:PORT has not answered since ",
            port);
        EXPECT_EQ(line.rfind(told, 0), 0u) << line;
    }
}

// The switch's answers come back from another port of its address, then from another address: though the
// switch answers every copy, the LED poll and the dialog's read and write each end only with their
// time-out, as no answer came from where they went; the write, which the switch took, is told as one it
// may have applied. Answered from its own port again, the program reads and writes at once.
TEST_F(RefusedRequestTest, AnAnswerFromAnotherAddressOrPortIsDroppedAndEndsNoRequest) {
    WireRelay address(SimSwitch::Get(28).Port());
    const uint16_t port = address.Port();
    StartThrough(port, "Version=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n",
                 {"/I127.0.0.1", "/Rpublic", "/Wprivate", "/v1"});
    ShortTries();
    restore_.push_back({kArpAgingOid, "integer", "1"});
    const std::string timedOut =
        WithPort("(SNMPClass) SNMP request timed out! (the switch at 127.0.0.1:PORT)", port);

    InArpAging([&](TSNMPEditorPanel& panel) {
        const struct {
            const char* answerFrom;
            const char* value;
        } elsewhere[] = {{"127.0.0.1", "31"}, {"127.0.0.2", "32"}};
        for (const auto& e : elsewhere) {
            SCOPED_TRACE(e.answerFrom);
            address.AnswerFrom(e.answerFrom);
            const std::size_t from = address.Log().size();
            const std::size_t mark = sim_.SetCount();

            const std::string line = PollLeds();
            EXPECT_EQ(line.rfind(WithPort("Get: (SNMPClass) SNMP request timed out! 127.0.0.1:PORT has not "
                                          "answered since ",
                                          port),
                                 0),
                      0u)
                << line;
            EXPECT_EQ(Refresh(panel), "Get: " + timedOut);
            EXPECT_EQ(
                Write(panel, e.value),
                std::vector<std::string>{timedOut + " The switch may have applied the change all the same."});

            // On the wire: each request went out twice (the LED read, the dialog's read, its write and the
            // read that shows what the switch holds after it), and the switch answered every copy.
            EXPECT_EQ(Counted(address.Log(), from, true), 8) << WireText(address.Log());
            EXPECT_TRUE(WaitUntil([&] {
                const std::vector<WireDatagram> log = address.Log();
                return Counted(log, from, false) == Counted(log, from, true);
            })) << WireText(address.Log());
            const std::vector<std::string> written = Written(sim_.SetsSince(mark));
            EXPECT_FALSE(written.empty());
            for (const std::string& w : written) {
                EXPECT_EQ(w, std::string(kArpAgingOid) + "=" + e.value);
            }
        }

        address.AnswerFrom(nullptr);
        const std::size_t from = address.Log().size();
        const std::size_t mark = sim_.SetCount();
        const std::string line = PollLeds();
        EXPECT_EQ(line.rfind("Get: Ok! Request: LED Status.", 0), 0u) << line;
        EXPECT_EQ(Refresh(panel), "Get: Ok!");
        EXPECT_TRUE(Write(panel, "33").empty());
        EXPECT_EQ(Written(sim_.SetsSince(mark)), std::vector<std::string>{std::string(kArpAgingOid) + "=33"});
        // On the wire, each once: the LED read, the dialog's read, its write and the read that shows what
        // the switch holds after the write it took.
        EXPECT_EQ(SentTypes(address.Log(), from),
                  (std::vector<uint8_t>{agent::kGet, agent::kGet, agent::kSet, agent::kGet}))
            << WireText(address.Log());
    });
}

// An SNMPv3 user of the simulated switch as the configuration file names it.
struct V3User {
    const char* name;
    const char* settings;
};

class BootCountWentBack : public RefusedRequestTest, public ::testing::WithParamInterface<V3User> {};

const agent::Oid kNotInTimeWindows = agent::ParseOid("1.3.6.1.6.3.15.1.1.2.0");

// At the switch's address, the switch the program knows (boot count 9) is swapped for one that carries the
// same engine ID with boot count 2: the first request to it is refused, and told so, and the next one goes
// through, without a restart of the program; so for the LED poll and for the dialog's read and write.
TEST_P(BootCountWentBack, IsToldOnceAndTheSwitchIsThenReadAndWrittenAgain) {
    const QTemporaryDir folder;
    const std::string engineId = "80001F8880FEDCBA987654321000000000";
    const BootedSwitch nine(folder.path().toStdString() + "/nine", engineId, 9);
    const BootedSwitch two(folder.path().toStdString() + "/two", engineId, 2);
    ASSERT_TRUE(nine.Running() && two.Running());
    WireRelay address(nine.Switch().Port());
    const uint16_t port = address.Port();
    StartThrough(port, std::string("Version=3\nSecurityModel=3\n") + GetParam().settings,
                 {"/I127.0.0.1", "/Rpublic"});
    const std::string refused = WithPort(
        "(SNMPv3USM) Message not in TimeWindow! (the switch at 127.0.0.1:PORT) The switch refused the "
        "request as outside its time window: its SNMPv3 boot count went back from 9 to 2, as when its "
        "counter is reset or another switch carries the same engine ID; check that this is the switch "
        "meant. The next request learns its boot count and time.",
        port);

    // The LED poll once the switch was swapped, and the poll after it.
    address.SwapTo(two.Switch().Port());
    std::string line = PollLeds();
    EXPECT_EQ(WithoutTime(QString::fromStdString(line)), "Get: " + refused + " Request: LED Status.");
    line = PollLeds();
    EXPECT_EQ(line.rfind("Get: Ok! Request: LED Status.", 0), 0u) << line;

    // The dialog's read and write, each once its first request went to the switch of boot count 9 and the
    // switch was swapped again: refused, nothing applied; again, read and written once.
    address.SwapTo(nine.Switch().Port());
    line = PollLeds();
    EXPECT_EQ(line.rfind("Get: Ok! Request: LED Status.", 0), 0u) << line;
    const std::size_t mark = two.Switch().SetCount();
    InArpAging([&](TSNMPEditorPanel& panel) {
        address.SwapTo(two.Switch().Port());
        EXPECT_EQ(Refresh(panel), "Get: " + refused);
        EXPECT_EQ(Refresh(panel), "Get: Ok!");
        address.SwapTo(nine.Switch().Port());
        EXPECT_EQ(Refresh(panel), "Get: Ok!");
        address.SwapTo(two.Switch().Port());

        const std::size_t before = address.Log().size();
        EXPECT_EQ(
            Write(panel, "42"),
            std::vector<std::string>{
                refused + " Nothing was applied: the switch refused the SET as outside its time window."});
        const std::size_t refusedEnd = address.Log().size();
        EXPECT_TRUE(Write(panel, "42").empty());

        // On the wire: the refused write went out once and the switch refused it with an authenticated
        // report of usmStatsNotInTimeWindows; the next request began as at a new start, with the discovery
        // of the switch's engine.
        const std::vector<WireDatagram> log = address.Log();
        EXPECT_EQ(Counted(log, before, true) - Counted(log, refusedEnd, true), 1) << WireText(log);
        ASSERT_EQ(refusedEnd - before, 2u) << WireText(log);
        const WireDatagram& report = log[before + 1];
        ASSERT_TRUE(report.header) << WireText(log);
        EXPECT_TRUE(!report.fromProgram && report.header->pduType == agent::kReport &&
                    (report.header->flags & 0x01) != 0 && report.header->firstOid == kNotInTimeWindows)
            << WireText(log);
        ASSERT_GT(log.size(), refusedEnd);
        ASSERT_TRUE(log[refusedEnd].header);
        EXPECT_TRUE(log[refusedEnd].fromProgram && log[refusedEnd].header->userName.empty()) << WireText(log);
    });
    EXPECT_EQ(Written(two.Switch().SetsSince(mark)),
              std::vector<std::string>{std::string(kArpAgingOid) + "=42"});
    EXPECT_TRUE(nine.Switch().SetLog().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Users, BootCountWentBack,
    ::testing::Values(V3User{"Md5", "SecurityName=md5user\nSecurityLevel=1\nAuthProtocol=1\nPrivProtocol=0\n"
                                    "AuthPassword=authpass123\n"},
                      V3User{"ShaDes",
                             "SecurityName=shadesuser\nSecurityLevel=2\nAuthProtocol=2\n"
                             "PrivProtocol=1\nAuthPassword=authpass123\nPrivPassword=privpass123\n"}),
    [](const ::testing::TestParamInfo<V3User>& info) { return std::string(info.param.name); });

} // namespace
