// An SNMPv3 switch whose engine ID changed (a switch replaced, or reset to its factory settings) answers
// the next request, sent to the engine ID the program knew, with a report that it did not process it.
// The program learns the new engine and sends the request once more: a write reaches the new switch once
// and is told as written, asynchronously and blocking alike.

#include "snmp/mibvardef.h"
#include "snmp/snmpsession.h"
#include "snmp/vkhexform.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/simswitch.h"
#include "tests/common/statustext.h"
#include "tests/common/switchtest.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"
#include "tests/snmp/udprelay.h"
#include "tests/snmp/wirerelay.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

const MibVarDef kContact[] = {
    {"1.3.6.1.2.1.1.4", "Contact", VkSyntax::displaystr, VkAccess::readwrite},
    {},
};

// A simulated switch of the test's own in a folder of its own, on a port of the test's choice, stopped at
// the end when it runs. Started again in its folder it keeps its engine ID and counts one more boot; another
// folder is another switch, with an engine ID of its own.
class OwnSwitch {
public:
    OwnSwitch(uint16_t port, const std::string& dir) : switch_(SimSwitch::At(port, dir)) {}
    ~OwnSwitch() { Stop(); }
    OwnSwitch(const OwnSwitch&) = delete;
    OwnSwitch& operator=(const OwnSwitch&) = delete;

    // Starts the switch, with further options of tools/simswitch (a boot count of its own).
    bool Start(const std::vector<std::string>& options = {}) {
        std::vector<std::string> args = {"--model", "28", "--port", std::to_string(switch_.Port()),
                                         "--daemon"};
        args.insert(args.end(), options.begin(), options.end());
        running_ = switch_.Control(args) == 0;
        return running_;
    }
    void Stop() {
        if (running_) {
            switch_.Control({"--stop"});
            running_ = false;
        }
    }
    const SimSwitch& Switch() const { return switch_; }

private:
    SimSwitch switch_;
    bool running_ = false;
};

// A switch started in a new folder (so with an engine ID of its own) on a free port.
class NewSwitch {
public:
    NewSwitch() : own_(FreeUdpPort(), folder_.path().toStdString() + "/switch") { started_ = own_.Start(); }

    bool Started() const { return started_; }
    const SimSwitch& Switch() const { return own_.Switch(); }

private:
    QTemporaryDir folder_;
    OwnSwitch own_;
    bool started_ = false;
};

class EngineChange : public SwitchTest {
protected:
    // The simulated switch's SNMPv3 users.
    struct User {
        const char* name;
        int level;
        int auth;
        int priv;
    };
    static constexpr User kShaDes{"shadesuser", 3, 3, 2};
    static constexpr User kMd5{"md5user", 2, 2, 1};

    // The session defaults aimed at the address, as a v3 user (by default with SHA and DES, authPriv).
    static void AimV3(uint16_t port, const User& user = kShaDes) {
        SnmpDefaults.Device.Port = port;
        VkSNMPSecurity& security = SnmpDefaults.Security;
        security.Version = 3;
        security.SecurityModel = 3;
        security.SecurityLevel = user.level;
        security.SecurityName = user.name;
        security.AuthProtocol = user.auth;
        security.PrivProtocol = user.priv;
        security.AuthPassword = "authpass123";
        security.PrivPassword = user.priv == 1 ? "" : "privpass123";
    }

    // Writes the contact as a dialog does, typed as the user types it; the status line it ends with.
    std::string WriteContact(const std::string& contact, bool blocking) {
        QLineEdit edit(&window_);
        VkSNMPRequest2Edits request(&window_);
        request.VarList = VkSNMPVarList(kContact, SVT_SV, 0);
        request.BindLabel(0, &edit);
        request.SetStatusPanel(&status_);
        request.Asynchronous = blocking ? 0 : 1;
        QTest::keyClicks(&edit, QString::fromStdString(contact));
        request.Set(false, true);
        EXPECT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 20000));
        return WithoutTime(status_.text());
    }

    QWidget window_;
    QLabel status_{&window_};
};

TEST_F(EngineChange, AV3WriteAfterTheSwitchsEngineIdChangedReachesItOnce) {
    const SimSwitch& old = switch_;
    const NewSwitch replacement;
    ASSERT_TRUE(replacement.Started());
    WireRelay address(old.Port());
    AimV3(address.Port());
    EXPECT_EQ(WriteContact("before the change", false), "Set: Ok!") << "the old switch's engine is learnt";

    // Asynchronously to the replacement, whose engine the program has never met; then blocking to the old
    // switch again, whose engine and user the program still knows.
    const struct {
        const SimSwitch* to;
        bool blocking;
        const char* contact;
    } changes[] = {
        {&replacement.Switch(), false, "after a replacement"},
        {&old, true, "after another change"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.contact);
        const std::size_t mark = change.to->SetCount();
        address.SwapTo(change.to->Port());
        EXPECT_EQ(WriteContact(change.contact, change.blocking), "Set: Ok!");
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(Written(change.to->SetsSince(mark)),
                  std::vector<std::string>{"1.3.6.1.2.1.1.4.0=" + OctetsToHex(change.contact)})
            << "written once";
    }
}

// The new switch's first report of the engine ID the SET was sent to is lost on the way; the SET, sent
// again with that engine ID when its time-out falls due, draws a second report. The write is told as
// refused with nothing applied, never as one the switch may have applied, and the switch logs no SET; the
// next write learns the new engine and reaches the switch once.
TEST_F(EngineChange, AWriteWhoseFirstReportIsLostIsToldAsNotApplied) {
    const NewSwitch replacement;
    ASSERT_TRUE(replacement.Started());
    const std::string refused =
        "(SNMPv3USM) Unknown EngineID! (the switch at 127.0.0.1:PORT) The switch does not have the SNMPv3 "
        "engine "
        "ID the request was sent to: its engine ID has changed (a switch replaced, or reset to its factory "
        "settings). The next request learns the new one. Nothing was applied: every copy of the SET went to "
        "an "
        "engine ID the switch does not have, and it cannot authenticate such a request.";
    for (const bool blocking : {false, true}) {
        SCOPED_TRACE(blocking ? "blocking" : "asynchronous");
        WireRelay address(switch_.Port());
        AimV3(address.Port());
        EXPECT_EQ(WriteContact("before the change", blocking), "Set: Ok!")
            << "the old switch's engine is learnt";
        const std::size_t mark = replacement.Switch().SetCount();
        address.SwapTo(replacement.Switch().Port());
        address.DropReports(1);
        const std::size_t swapped = address.Log().size();
        WriteContact("refused", blocking);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{WithPort(refused, address.Port())});
        EXPECT_TRUE(replacement.Switch().SetsSince(mark).empty());

        // On the wire: the SET went out twice, each time to the old engine ID, and the first report was lost.
        const std::vector<WireDatagram> log = address.Log();
        int copies = 0;
        int lost = 0;
        for (std::size_t k = swapped; k < log.size(); ++k) {
            copies += log[k].fromProgram && log[k].header && log[k].header->pduType == 0 ? 1 : 0;
            lost += log[k].dropped ? 1 : 0;
        }
        EXPECT_EQ(copies, 2) << WireText(log);
        EXPECT_EQ(lost, 1) << WireText(log);

        EXPECT_EQ(WriteContact("after the loss", blocking), "Set: Ok!");
        EXPECT_EQ(Written(replacement.Switch().SetsSince(mark)),
                  std::vector<std::string>{"1.3.6.1.2.1.1.4.0=" + OctetsToHex("after the loss")});
    }
}

} // namespace

namespace {

const MibVarDef kArpAging[] = {
    {"1.3.6.1.4.1.77413.11.114.1.1.3.2.4", "ARP Aging Time", VkSyntax::integer, VkAccess::readwrite},
    {},
};
const std::string kArpAgingOid = "1.3.6.1.4.1.77413.11.114.1.1.3.2.4.0";

// The ARP Aging Time as a dialog reads and writes it: its field, its request, its status line.
struct AgingDialog {
    explicit AgingDialog(QWidget& window) : edit(&window), request(&window), status(&window) {
        request.VarList = VkSNMPVarList(kArpAging, SVT_SV, 0);
        request.BindLabel(0, &edit);
        request.SetStatusPanel(&status);
        request.Asynchronous = 1;
    }
    // Read or write; the status line it ends with.
    std::string Read() {
        request.Get();
        EXPECT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 30000));
        return WithoutTime(status.text());
    }
    std::string Write(const char* value) {
        edit.setText(value);
        request.Set(false, true);
        EXPECT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 30000));
        return WithoutTime(status.text());
    }

    QLineEdit edit;
    VkSNMPRequest2Edits request;
    QLabel status;
};

const agent::Oid kUnknownEngineIds = agent::ParseOid("1.3.6.1.6.3.15.1.1.4.0");

// A switch replaced at its address by another (a new engine ID), then put back (its engine ID, one boot
// more). A write to the new switch is refused with a report of the engine ID it was sent to, and is sent
// once more to the new engine; the write that the report ended never leaves again, so the switch put back
// gets only the write made once it is back, and each write is told as what that switch did.
TEST_F(EngineChange, AWriteAfterASwapReachesOnlyTheSwitchItWasMeantFor) {
    for (const User& user : {kShaDes, kMd5}) {
        SCOPED_TRACE(user.name);
        QTemporaryDir folder;
        const uint16_t port = FreeUdpPort();
        OwnSwitch a(port, folder.path().toStdString() + "/a");
        OwnSwitch b(port, folder.path().toStdString() + "/b");
        ASSERT_TRUE(a.Start());
        WireRelay wire(port);
        AimV3(wire.Port(), user);
        AgingDialog dialog(window_);
        EXPECT_EQ(dialog.Read(), "Get: Ok!");

        a.Stop();
        ASSERT_TRUE(b.Start());
        EXPECT_EQ(dialog.Write("41"), "Set: Ok!");
        const std::vector<SimSet> written41 = b.Switch().SetLog();
        b.Stop();

        ASSERT_TRUE(a.Start());
        EXPECT_EQ(dialog.Write("42"), "Set: Ok!");
        EXPECT_EQ(dialog.edit.text().toStdString(), "42");
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(Written(written41), std::vector<std::string>{kArpAgingOid + "=41"}) << "switch B";
        EXPECT_EQ(Written(a.Switch().SetLog()), std::vector<std::string>{kArpAgingOid + "=42"}) << "switch A";

        // Where the PDU travels in the clear, the wire shows it: the SETs refused with a report of the engine
        // ID they were sent to (41 by B, 42 by A) never leave again once refused.
        if (user.priv == 1) {
            const std::vector<WireDatagram> log = wire.Log();
            const auto refused = ReportedRequests(log, agent::kSet, kUnknownEngineIds);
            EXPECT_EQ(refused.size(), 2u) << WireText(log);
            for (const auto& [request, at] : refused) {
                EXPECT_TRUE(SentAfter(log, at, request).empty()) << "request " << request << " sent again\n"
                                                                 << WireText(log);
            }
        }
    }
}

} // namespace

namespace {

const agent::Oid kNotInTimeWindows = agent::ParseOid("1.3.6.1.6.3.15.1.1.2.0");

// The engine ID that the two switches of a test carry both, in the hexadecimal tools/simswitch takes.
const std::string kSharedEngineId = "80001F88800123456789ABCDEF00000000";

// A switch at the address the program knows, with the engine ID it knows but a lower boot count than the
// switch the program met there before (the same switch with its counter reset, or a second switch that
// carries the same engine ID), refuses the next request, sent with the boots and time the program knew,
// by an authenticated report that the request lies outside its time window. The request is told at once
// as refused, naming the boot count that went back, and a write as not applied; nothing of it leaves
// again. The next request learns the switch's engine, boot count and time as a new start does, and goes
// through.
TEST_F(EngineChange, ARequestToASwitchWhoseBootCountWentBackIsToldAsRefusedAndTheNextOneGoesThrough) {
    const std::string refused =
        "(SNMPv3USM) Message not in TimeWindow! (the switch at 127.0.0.1:PORT) The switch refused the "
        "request as outside its time window: its SNMPv3 boot count went back from 9 to 2, as when its "
        "counter is reset or another switch carries the same engine ID; check that this is the switch "
        "meant. The next request learns its boot count and time.";
    const std::string notApplied =
        " Nothing was applied: the switch refused the SET as outside its time window.";
    const struct {
        const User* user;
        bool write;
        bool blocking;
    } cases[] = {
        {&kMd5, false, false},
        {&kMd5, true, false},
        {&kMd5, true, true},
        {&kShaDes, true, false},
    };
    QTemporaryDir folder;
    OwnSwitch nine(FreeUdpPort(), folder.path().toStdString() + "/nine");
    OwnSwitch two(FreeUdpPort(), folder.path().toStdString() + "/two");
    ASSERT_TRUE(nine.Start({"--engine-id", kSharedEngineId, "--boots", "9"}));
    ASSERT_TRUE(two.Start({"--engine-id", kSharedEngineId, "--boots", "2"}));
    WireRelay wire(nine.Switch().Port());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user->name) + (c.write ? ", a write" : ", a read") +
                     (c.blocking ? ", blocking" : ", asynchronous"));
        AimV3(wire.Port(), *c.user);
        AgingDialog dialog(window_);
        dialog.request.Asynchronous = c.blocking ? 0 : 1;
        wire.SwapTo(nine.Switch().Port());
        EXPECT_EQ(dialog.Read(), "Get: Ok!") << "boot count 9 is learnt";
        wire.SwapTo(two.Switch().Port());
        const std::size_t mark = two.Switch().SetCount();

        const std::size_t before = wire.Log().size();
        if (c.write) {
            dialog.Write("42");
            EXPECT_EQ(TakePromptTexts(),
                      std::vector<std::string>{WithPort(refused + notApplied, wire.Port())});
            EXPECT_EQ(dialog.edit.text().toStdString(), "42") << "the value typed stays";
        } else {
            EXPECT_EQ(dialog.Read(), "Get: " + WithPort(refused, wire.Port()));
        }
        EXPECT_TRUE(two.Switch().SetsSince(mark).empty());

        // The next request goes through: a write reaches the switch once.
        const std::size_t refusedEnd = wire.Log().size();
        Click(&dialog.status); // the user's press: a failed write's line is told no longer
        EXPECT_EQ(c.write ? dialog.Write("42") : dialog.Read(), c.write ? "Set: Ok!" : "Get: Ok!");
        EXPECT_EQ(Written(two.Switch().SetsSince(mark)),
                  c.write ? std::vector<std::string>{kArpAgingOid + "=42"} : std::vector<std::string>{});

        // On the wire: the request went out once and the switch refused it with an authenticated report of
        // usmStatsNotInTimeWindows; nothing of it left again, and the next request began as at a new start,
        // with the discovery of the switch's engine.
        const std::vector<WireDatagram> log = wire.Log();
        int copies = 0;
        int reports = 0;
        for (std::size_t k = before; k < refusedEnd; ++k) {
            ASSERT_TRUE(log[k].header) << WireText(log);
            const agent::WireHeader& header = *log[k].header;
            copies += log[k].fromProgram ? 1 : 0;
            reports += !log[k].fromProgram && header.pduType == agent::kReport &&
                               (header.flags & 0x01) != 0 && header.firstOid == kNotInTimeWindows
                           ? 1
                           : 0;
        }
        EXPECT_EQ(copies, 1) << WireText(log);
        EXPECT_EQ(reports, 1) << WireText(log);
        ASSERT_GT(log.size(), refusedEnd);
        ASSERT_TRUE(log[refusedEnd].header);
        EXPECT_TRUE(log[refusedEnd].fromProgram && log[refusedEnd].header->userName.empty()) << WireText(log);
    }
}

} // namespace
