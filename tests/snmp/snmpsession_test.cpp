#include "platform/appexception.h"
#include "snmp/netsnmp/bootcounter.h"
#include "snmp/netsnmp/snmpstatus.h"
#include "snmp/snmpeventprocessor.h"
#include "snmp/snmpsession.h"
#include "snmp/vksnmprequest.h"
#include "tests/common/scriptedprompt.h"
#include "tests/snmp/scriptedagent.h"
#include "tests/snmp/udprelay.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>

namespace {

// Runs the body with another session pointer and restores the program's afterwards.
template <typename Body>
void WithSessionPointer(snmpa::Session* session, Body body) {
    struct Restore {
        snmpa::Session* saved = SnmpSession;
        ~Restore() { SnmpSession = saved; }
    } restore;
    SnmpSession = session;
    body();
}

int StoredBoots(const std::string& directory) {
    int boots = -1;
    snmpa::GetBootCounter(directory + "/" + kBootCounterFileName, kLocalEngineId, boots);
    return boots;
}

int RaisedCode(const std::string& directory, std::string* message = nullptr) {
    try {
        InitSnmpSession(directory);
    } catch (const AppException& e) {
        if (message != nullptr) {
            *message = e.Message;
        }
        return e.HelpContext;
    }
    return 0;
}

TEST(SnmpSessionStart, CountsOneMoreBootAtEveryStart) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString();
    InitSnmpSession(path);
    ASSERT_NE(SnmpSession, nullptr);
    EXPECT_EQ(StoredBoots(path), 1);
    EXPECT_EQ(snmpa::Session::LocalEngineBoots(), 1);

    // The same file, whether the folder ends in a backslash or not.
    InitSnmpSession(path + "\\");
    EXPECT_EQ(StoredBoots(path), 2);
    EXPECT_EQ(snmpa::Session::LocalEngineBoots(), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{kBootCounterFileName});
}

TEST(SnmpSessionStart, WritesTheStartDefaults) {
    QTemporaryDir dir;
    SnmpDefaults = VkSNMPDefaults();
    InitSnmpSession(dir.path().toStdString());
    EXPECT_EQ(SnmpDefaults.Device.Address, "127.0.0.1");
    EXPECT_EQ(SnmpDefaults.Device.Port, 161);
    EXPECT_EQ(SnmpDefaults.Scope.ContextEngineID, "");
    EXPECT_EQ(SnmpDefaults.Scope.ContextName, "");
    EXPECT_EQ(SnmpDefaults.Security.Version, 0);
    EXPECT_EQ(SnmpDefaults.Security.ReadCommunity, "tivorn");
    EXPECT_EQ(SnmpDefaults.Security.WriteCommunity, "qesmark");
    EXPECT_EQ(SnmpDefaults.Security.SecurityModel, 1);
    EXPECT_EQ(SnmpDefaults.Security.SecurityLevel, 1);
    EXPECT_EQ(SnmpDefaults.Security.SecurityName, "");
    EXPECT_EQ(SnmpDefaults.Security.AuthPassword, "");
    EXPECT_EQ(SnmpDefaults.Security.PrivPassword, "");
    EXPECT_EQ(SnmpDefaults.Security.AuthProtocol, 1);
    EXPECT_EQ(SnmpDefaults.Security.PrivProtocol, 1);
    EXPECT_EQ(SnmpDefaults.Timeout, 100);
    EXPECT_EQ(SnmpDefaults.Retries, 1);
    // The pump runs; its 20 ms timer sleeps while no request is outstanding.
    EXPECT_TRUE(SnmpEventProcessor::Instance().IsRunning());
    EXPECT_EQ(SnmpEventProcessor::Instance().TimerInterval(), 20);
}

// A new request takes the session's time-out and retransmissions, as a test that waits for a silent
// switch sets them; a request's own stay its own.
TEST(SnmpSessionStart, ANewRequestTakesTheTimeOutAndRetriesOfTheSession) {
    const VkSNMPDefaults saved = SnmpDefaults;
    SnmpDefaults.Timeout = 35;
    SnmpDefaults.Retries = 0;
    VkSNMPRequest request;
    EXPECT_EQ(request.Timeout, 35);
    EXPECT_EQ(request.Retries, 0);
    SnmpDefaults.Retries = 3;
    EXPECT_EQ(request.Retries, 0);
    request.LoadDefaults();
    EXPECT_EQ(request.Retries, 3);
    SnmpDefaults = saved;
}

TEST(SnmpSessionStart, BootCounterFailuresStopTheStart) {
    struct Case {
        const char* what;
        int code;
        const char* message;
    } cases[] = {
        {"unreadable count", -507, "Error when loading SNMP engine boots counter!"},
        {"unwritable file", -508, "Error when saving SNMP engine boots counter!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const std::string file = dir.filePath(kBootCounterFileName).toStdString();
        if (c.code == -507) {
            std::ofstream(file) << "566B534E4D505F50505F4170706C69636174696F6E many\n";
        } else {
            // A folder where the file should be cannot be replaced, not even by the super-user.
            ASSERT_TRUE(QDir(dir.path()).mkdir(kBootCounterFileName));
        }
        SnmpEventProcessor::Instance().Stop();
        SnmpDefaults = VkSNMPDefaults();
        std::string message;
        EXPECT_EQ(RaisedCode(dir.path().toStdString(), &message), c.code);
        EXPECT_EQ(message, c.message);
        EXPECT_FALSE(SnmpEventProcessor::Instance().IsRunning());
        EXPECT_EQ(SnmpDefaults.Device.Address, "");
        EXPECT_EQ(SnmpDefaults.Timeout, 0);
    }
}

TEST(SnmpEventPump, TickWithoutSessionOnlyLeavesThePumpRunning) {
    SnmpEventProcessor pump;
    EXPECT_FALSE(pump.IsRunning());
    WithSessionPointer(nullptr, [&] { pump.OnTimer(); });
    EXPECT_TRUE(pump.IsRunning());
    EXPECT_FALSE(pump.IsTimerActive()); // nothing outstanding: the timer sleeps
    EXPECT_EQ(pump.TimerInterval(), SnmpEventProcessor::kIntervalMilliseconds);
    pump.Stop();
    EXPECT_FALSE(pump.IsRunning());
}

// An agent on a loopback port, v2c, community "public", ten seconds without retries.
snmpa::Target QuietTarget(uint16_t port) {
    snmpa::Target target;
    target.Address = "127.0.0.1";
    target.Port = port;
    target.Version = snmpa::kVersion2c;
    target.ReadCommunity = "public";
    target.Timeout = 1000;
    target.Retries = 0;
    return target;
}

// A GET of sysName.0.
snmpa::Pdu SysNameGet() {
    snmpa::Pdu pdu;
    pdu.Vbs.emplace_back(*snmpa::Oid::Parse("1.3.6.1.2.1.1.5.0"));
    return pdu;
}

TEST(SnmpEventPump, FailureInACompletionLeavesThePumpRunning) {
    QTemporaryDir dir;
    InitSnmpSession(dir.path().toStdString());
    TestPrompt().shown.clear();
    UdpRelay silent;
    snmpa::Target target = QuietTarget(silent.Port());
    target.Timeout = 1;
    const snmpa::Pdu pdu = SysNameGet();

    int failing = 0;
    ASSERT_EQ(SnmpSession->SendAsync(snmpa::PduType::Get, target, pdu,
                                     [&](const snmpa::Outcome&) {
                                         ++failing;
                                         throw AppException("Bad key count of SNMP variable list!", -514);
                                     }),
              snmpa::status::Success);
    ASSERT_TRUE(WaitUntil([&] { return failing == 1; }, 5000));
    EXPECT_TRUE(SnmpEventProcessor::Instance().IsRunning());
    ASSERT_EQ(TestPrompt().shown.size(), 1u);
    EXPECT_EQ(TestPrompt().shown[0].text.toStdString(), "Bad key count of SNMP variable list!");

    int reason = 0;
    ASSERT_EQ(SnmpSession->SendAsync(snmpa::PduType::Get, target, pdu,
                                     [&](const snmpa::Outcome& outcome) { reason = outcome.Reason; }),
              snmpa::status::Success);
    ASSERT_TRUE(WaitUntil([&] { return reason != 0; }, 5000));
    EXPECT_EQ(reason, snmpa::status::Timeout);
    EXPECT_EQ(failing, 1);
}

TEST(SnmpEventPump, ASilentAgentStillTimesOutWithItsRetriesWhenNothingElseIsPending) {
    QTemporaryDir dir;
    InitSnmpSession(dir.path().toStdString());
    SnmpEventProcessor& pump = SnmpEventProcessor::Instance();
    ASSERT_EQ(SnmpSession->PendingCount(), 0);
    EXPECT_FALSE(pump.IsTimerActive());
    UdpRelay silent;
    snmpa::Target target = QuietTarget(silent.Port());
    target.Timeout = 5;
    target.Retries = 2;
    const snmpa::Pdu pdu = SysNameGet();

    // The send wakes the timer; no datagram ever comes, so only the timer can retransmit and time out.
    int reason = 0;
    bool timerAtTheEnd = false;
    ASSERT_EQ(SnmpSession->SendAsync(snmpa::PduType::Get, target, pdu,
                                     [&](const snmpa::Outcome& outcome) {
                                         reason = outcome.Reason;
                                         timerAtTheEnd = pump.IsTimerActive();
                                     }),
              snmpa::status::Success);
    EXPECT_TRUE(pump.IsTimerActive());
    ASSERT_TRUE(WaitUntil([&] { return reason != 0; }, 10000));
    EXPECT_EQ(reason, snmpa::status::Timeout);
    EXPECT_TRUE(timerAtTheEnd);
    // The request and both retries went out (the relay may count the last one after the time-out).
    ASSERT_TRUE(WaitUntil([&] { return silent.Received() == 3; }, 5000));
    // Nothing outstanding any more: the timer sleeps again, the pump runs on.
    EXPECT_FALSE(pump.IsTimerActive());
    EXPECT_TRUE(pump.IsRunning());
}

// A fresh session and a scripted agent that answers sysName.0 with "kmr", for the pump's socket path.
class SnmpEventPumpWithAgent : public testing::Test {
protected:
    SnmpEventPumpWithAgent() { InitSnmpSession(dir.path().toStdString()); }

    QTemporaryDir dir;
    SnmpEventProcessor& pump = SnmpEventProcessor::Instance();
    const agent::Oid name = agent::ParseOid("1.3.6.1.2.1.1.5.0");
    agent::ScriptedAgent server{agent::HonestAgent({{name, agent::OctetsValue(name, "kmr")}})};
    const snmpa::Target target = QuietTarget(server.Port());
    const snmpa::Pdu pdu = SysNameGet();
};

TEST_F(SnmpEventPumpWithAgent, RepliesWakeThePumpThroughTheirSocketWithTheTimerStopped) {
    // Three requests sent at once: their replies come in one burst, each on its request's socket, and each
    // is handled when its socket wakes the pump, none waiting for a timer.
    pump.SuspendTimer(true);
    std::vector<snmpa::Outcome> outcomes;
    int handledWithTimer = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(SnmpSession->SendAsync(snmpa::PduType::Get, target, pdu,
                                         [&](const snmpa::Outcome& o) {
                                             outcomes.push_back(o);
                                             handledWithTimer += pump.IsTimerActive() ? 1 : 0;
                                         }),
                  snmpa::status::Success);
    }
    EXPECT_FALSE(pump.IsTimerActive());
    const bool handled = WaitUntil([&] { return outcomes.size() == 3; }, 10000);
    pump.SuspendTimer(false);
    ASSERT_TRUE(handled) << outcomes.size() << " of 3";
    EXPECT_EQ(handledWithTimer, 0);
    for (const snmpa::Outcome& outcome : outcomes) {
        EXPECT_EQ(outcome.Reason, snmpa::status::Response);
        ASSERT_EQ(outcome.Reply.Vbs.size(), 1u);
        EXPECT_EQ(outcome.Reply.Vbs[0].Octets(), "kmr");
    }
    EXPECT_EQ(SnmpSession->PendingCount(), 0);
    EXPECT_FALSE(pump.IsTimerActive());
}

// Counts the socket notifications the application delivers while it lives.
struct SocketWakeCounter : QObject {
    int Count = 0;
    SocketWakeCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~SocketWakeCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        Count += event->type() == QEvent::SockAct ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

// A chain of requests, each sent by the completion of the one before (a walk's steps), to a fast agent: a
// wake-up of the pump handles the replies that follow within moments, yet the window's own events still
// run while the chain goes on, and the chain ends with every reply handled once.
TEST_F(SnmpEventPumpWithAgent, FollowingRepliesShareAWakeUpWithoutStarvingTheWindow) {
    constexpr int kSteps = 2000;

    // After every completion a probe is queued to the event loop unless one is waiting already: the
    // probes that run count the event loop's turns during the chain. The probes are queued to an object of
    // the test, so that one still waiting when the test ends is dropped with it instead of running in a
    // later test on this test's locals.
    QObject probeContext;
    int handled = 0;
    int failed = 0;
    bool probeQueued = false;
    int probesMidChain = 0;
    std::function<void()> step = [&] {
        const int sent =
            SnmpSession->SendAsync(snmpa::PduType::Get, target, pdu, [&](const snmpa::Outcome& outcome) {
                ++handled;
                failed += outcome.Reason == snmpa::status::Response ? 0 : 1;
                if (!probeQueued) {
                    probeQueued = true;
                    QMetaObject::invokeMethod(
                        &probeContext,
                        [&] {
                            probeQueued = false;
                            probesMidChain += handled < kSteps ? 1 : 0;
                        },
                        Qt::QueuedConnection);
                }
                if (handled < kSteps) {
                    step();
                }
            });
        ASSERT_EQ(sent, snmpa::status::Success);
    };
    // The socket's wake-ups of the pump, counted as the notifier's events.
    SocketWakeCounter wakeUps;
    step();
    ASSERT_TRUE(WaitUntil([&] { return handled == kSteps; }, 60000)) << handled << " of " << kSteps;
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(server.Requests(), kSteps);
    // Most replies were handled in the wake-up of the one before (a wake-up per reply would make about
    // kSteps; a busy machine may delay some replies past the wait) ...
    EXPECT_LT(wakeUps.Count, kSteps * 3 / 4);
    EXPECT_GE(wakeUps.Count, 1);
    // ... and the event loop had turns in the middle of the chain, not only at its end.
    EXPECT_GE(probesMidChain, 1);
    EXPECT_EQ(SnmpSession->PendingCount(), 0);
    EXPECT_TRUE(pump.IsRunning());
}

} // namespace

namespace {

snmpa::Target UserTarget(uint16_t port) {
    snmpa::Target target = QuietTarget(port);
    target.Version = snmpa::kVersion3;
    target.SecurityModel = snmpa::kSecurityModelUsm;
    target.SecurityName = "md5user";
    target.AuthProtocol = snmpa::kAuthMd5;
    target.AuthPassword = "authpass123";
    return target;
}

TEST(AdapterSession, RefusedRequestsSendNothing) {
    namespace status = snmpa::status;
    UdpRelay listener;
    const uint16_t port = listener.Port();
    snmpa::Pdu get;
    get.SecurityLevel = snmpa::kAuthNoPriv;
    get.Vbs.emplace_back(*snmpa::Oid::Parse("1.3.6.1.2.1.1.5.0"));
    struct Case {
        const char* what;
        snmpa::Target target;
        snmpa::Pdu pdu;
        int status;
    } cases[] = {
        {"address",
         [&] {
             auto t = QuietTarget(port);
             t.Address = "10.1.1";
             return t;
         }(),
         get, status::InvalidAddress},
        {"version 2",
         [&] {
             auto t = QuietTarget(port);
             t.Version = 2;
             return t;
         }(),
         get, status::InvalidTarget},
        {"security model",
         [&] {
             auto t = UserTarget(port);
             t.SecurityModel = 1;
             return t;
         }(),
         get, status::MpUnsupportedSecurityModel},
        {"security level", UserTarget(port),
         [&] {
             auto p = get;
             p.SecurityLevel = 4;
             return p;
         }(),
         status::UsmUnsupportedSecurityLevel},
        {"auth protocol",
         [&] {
             auto t = UserTarget(port);
             t.AuthProtocol = 4;
             return t;
         }(),
         get, status::UsmUnsupportedAuthProtocol},
        {"IDEA",
         [&] {
             auto t = UserTarget(port);
             t.PrivProtocol = snmpa::kPrivIdea;
             t.PrivPassword = "privpass123";
             return t;
         }(),
         get, status::UsmUnsupportedPrivProtocol},
        {"AES",
         [&] {
             auto t = UserTarget(port);
             t.PrivProtocol = 4;
             t.PrivPassword = "privpass123";
             return t;
         }(),
         get, status::UsmUnsupportedPrivProtocol},
        {"short pass phrase",
         [&] {
             auto t = UserTarget(port);
             t.AuthPassword = "short";
             return t;
         }(),
         get, status::UsmAuthenticationError},
        {"empty OID", QuietTarget(port),
         [] {
             snmpa::Pdu p;
             p.Vbs.emplace_back();
             return p;
         }(),
         status::InvalidOid},
        {"exception value", UserTarget(port),
         [&] {
             auto p = get;
             p.Vbs[0].SetException(snmpa::SmiType::NoSuchObject);
             return p;
         }(),
         status::InvalidPdu},
    };
    snmpa::Session session;
    int completions = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(session.SendAsync(snmpa::PduType::Get, c.target, c.pdu,
                                    [&](const snmpa::Outcome&) { ++completions; }),
                  c.status);
        snmpa::Pdu pdu = c.pdu;
        EXPECT_EQ(session.Send(snmpa::PduType::Get, c.target, pdu), c.status);
    }
    SpinFor(100);
    session.ProcessPendingEvents();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(session.PendingCount(), 0);
    EXPECT_EQ(listener.Received(), 0);
}

TEST(AdapterSession, ClosingSessionEndsOutstandingRequests) {
    UdpRelay silent;
    std::vector<int> reasons;
    {
        snmpa::Session session;
        snmpa::Pdu get;
        get.Vbs.emplace_back(*snmpa::Oid::Parse("1.3.6.1.2.1.1.5.0"));
        snmpa::RequestId cancelled = 0;
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(session.SendAsync(
                          snmpa::PduType::Get, QuietTarget(silent.Port()), get,
                          [&](const snmpa::Outcome& outcome) { reasons.push_back(outcome.Reason); },
                          &cancelled),
                      snmpa::status::Success);
        }
        EXPECT_TRUE(session.Cancel(cancelled));
        EXPECT_EQ(session.PendingCount(), 2);
        ASSERT_TRUE(WaitUntil([&] { return silent.Received() == 3; }, 5000));
    }
    EXPECT_EQ(reasons, (std::vector<int>{snmpa::status::SessionClosing, snmpa::status::SessionClosing}));
}

// A request that gets no answer tells how far it got: a community request went out, and out again with
// its retry; an SNMPv3 request whose agent never answered the engine discovery never went out at all, and
// says so; one whose agent answered the discovery went out.
TEST(AdapterSession, AnUnansweredRequestTellsWhetherItWentOutAndHowOften) {
    UdpRelay silent;
    agent::ScriptedAgent discovering(
        agent::DiscoveryOnly(std::string("\x80\x00\x1F\x88\x80\x05\x06\x07\x08", 9)));
    snmpa::Session session;
    snmpa::Pdu set;
    set.SecurityLevel = snmpa::kAuthNoPriv;
    set.Vbs.emplace_back(*snmpa::Oid::Parse("1.3.6.1.2.1.1.4.0"));
    set.Vbs[0].SetOctets("x");
    // A try waits 50 ms for a silent agent; a second for the discovery an agent answers, so that a busy
    // machine gets the answer in time.
    const struct {
        const char* what;
        snmpa::Target target;
        int timeout;
        int retries;
        bool sent;
        bool resent;
        bool undiscovered;
    } cases[] = {
        {"community, no retry", QuietTarget(silent.Port()), 5, 0, true, false, false},
        {"community, one retry", QuietTarget(silent.Port()), 5, 1, true, true, false},
        {"user, engine never discovered", UserTarget(silent.Port()), 5, 1, false, false, true},
        {"user, engine discovered", UserTarget(discovering.Port()), 100, 1, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        snmpa::Target target = c.target;
        target.Timeout = c.timeout;
        target.Retries = c.retries;
        snmpa::Pdu pdu = set;
        snmpa::Delivery delivery;
        EXPECT_EQ(session.Send(snmpa::PduType::Set, target, pdu, &delivery), snmpa::status::Timeout);
        EXPECT_EQ(delivery.Sent, c.sent);
        EXPECT_EQ(delivery.Resent, c.resent);
        EXPECT_EQ(delivery.EngineUndiscovered, c.undiscovered);

        std::optional<snmpa::Outcome> outcome;
        ASSERT_EQ(session.SendAsync(snmpa::PduType::Set, target, set,
                                    [&](const snmpa::Outcome& o) { outcome = o; }),
                  snmpa::status::Success);
        ASSERT_TRUE(WaitUntil(
            [&] {
                session.ProcessPendingEvents();
                return outcome.has_value();
            },
            5000));
        EXPECT_EQ(outcome->Reason, snmpa::status::Timeout);
        EXPECT_EQ(outcome->Delivered.Sent, c.sent);
        EXPECT_EQ(outcome->Delivered.Resent, c.resent);
        EXPECT_EQ(outcome->Delivered.EngineUndiscovered, c.undiscovered);
    }
}

// While a blocking send waits, its wait handler waits in its place on the send's socket, a slice at a
// time, until the time-out is due; a blocking send the handler asks for meanwhile is refused and sends
// nothing, and the send it waits for ends as it would have.
TEST(AdapterSession, ABlockingSendWaitsThroughItsHandlerWhichCannotSendBlocking) {
    UdpRelay silent;
    snmpa::Session session;
    snmpa::Target target = QuietTarget(silent.Port());
    target.Timeout = 20;
    snmpa::Pdu get;
    get.Vbs.emplace_back(*snmpa::Oid::Parse("1.3.6.1.2.1.1.5.0"));
    int waits = 0;
    std::optional<int> nested;
    session.SetBlockingWaitHandler([&](int descriptor, int milliseconds) {
        ++waits;
        EXPECT_GE(descriptor, 0);
        EXPECT_LE(milliseconds, 50) << "a wait longer than the send's look at its deadlines";
        if (!nested) {
            snmpa::Pdu inner = get;
            nested = session.Send(snmpa::PduType::Get, target, inner);
        }
        pollfd entry{descriptor, POLLIN, 0};
        poll(&entry, 1, milliseconds);
    });
    snmpa::Pdu pdu = get;
    EXPECT_EQ(session.Send(snmpa::PduType::Get, target, pdu), snmpa::status::Timeout);
    EXPECT_EQ(nested, snmpa::status::ResourceUnavailable);
    EXPECT_GE(waits, 2);
    SpinFor(50);
    EXPECT_EQ(silent.Received(), 1) << "the refused send went out";
}

} // namespace
