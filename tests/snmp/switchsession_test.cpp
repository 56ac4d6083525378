#include "snmp/messagetables.h"
#include "snmp/netsnmp/snmpstatus.h"
#include "snmp/snmpsession.h"
#include "snmp/vkhexform.h"
#include "tests/common/simswitch.h"
#include "tests/snmp/udprelay.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

using snmpa::Oid;
using snmpa::Outcome;
using snmpa::Pdu;
using snmpa::PduType;
using snmpa::SmiType;
using snmpa::Target;
using snmpa::Vb;
namespace status = snmpa::status;

namespace {

const char* const kSysDescr = "1.3.6.1.2.1.1.1.0";
const char* const kSysObjectId = "1.3.6.1.2.1.1.2.0";
const char* const kSysContact = "1.3.6.1.2.1.1.4.0";
const char* const kSysName = "1.3.6.1.2.1.1.5.0";
const char* const kModel28ObjectId = "1.3.6.1.4.1.77413.10.114.1.1";

Oid O(const char* text) {
    return *Oid::Parse(text);
}

Pdu Request(std::initializer_list<const char*> oids, int securityLevel = snmpa::kNoAuthNoPriv) {
    Pdu pdu;
    pdu.SecurityLevel = securityLevel;
    for (const char* oid : oids) {
        pdu.Vbs.emplace_back(O(oid));
    }
    return pdu;
}

Pdu SetRequest(const char* oid, const std::string& text, int securityLevel = snmpa::kNoAuthNoPriv) {
    Pdu pdu = Request({oid}, securityLevel);
    pdu.Vbs[0].SetOctets(text);
    return pdu;
}

// The library code and text the request engine makes of an outcome.
int OutcomeCode(const Outcome& outcome, std::string* text = nullptr) {
    int code = 0;
    std::string message;
    MapSnmpError(outcome.Reason == status::Timeout ? status::Timeout : outcome.Reply.ErrorStatus, code,
                 message);
    if (text != nullptr) {
        *text = message;
    }
    return code;
}

struct Pending {
    bool done = false;
    int calls = 0;
    Outcome outcome;
};

// Sends asynchronously through the program's session and its pump; the completion records the outcome.
std::shared_ptr<Pending> Start(PduType type, const Target& target, const Pdu& pdu,
                               snmpa::RequestId* id = nullptr) {
    auto pending = std::make_shared<Pending>();
    const int sent = SnmpSession->SendAsync(
        type, target, pdu,
        [pending](const Outcome& outcome) {
            pending->done = true;
            ++pending->calls;
            pending->outcome = outcome;
        },
        id);
    EXPECT_EQ(sent, status::Success);
    return pending;
}

Outcome RunAsync(PduType type, const Target& target, const Pdu& pdu) {
    auto pending = Start(type, target, pdu);
    EXPECT_TRUE(WaitUntil([&] { return pending->done; }, 20000));
    return pending->outcome;
}

// One request either way, as an outcome: blocking sends give their status as the error status.
Outcome RunEither(bool blocking, PduType type, const Target& target, Pdu pdu) {
    if (!blocking) {
        return RunAsync(type, target, pdu);
    }
    Outcome outcome;
    const int result = SnmpSession->Send(type, target, pdu);
    outcome.Reason = result == status::Timeout ? status::Timeout : status::Response;
    outcome.Reply = pdu;
    outcome.Reply.ErrorStatus = result == status::Timeout ? 0 : result;
    return outcome;
}

class SwitchSession : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        workDir_ = new QTemporaryDir();
        InitSnmpSession(workDir_->path().toStdString());
    }
    static void TearDownTestSuite() {
        delete workDir_;
        workDir_ = nullptr;
    }

    void SetUp() override {
        switch_ = SimSwitch::Get();
        ASSERT_TRUE(switch_.Available()) << "runs against the simulated switch of its CTest fixture";
    }

    Target CommunityTarget(int version) const {
        Target target;
        target.Address = "127.0.0.1";
        target.Port = switch_.Port();
        target.Version = version;
        target.ReadCommunity = "public";
        target.WriteCommunity = "private";
        target.Timeout = 200;
        target.Retries = 1;
        return target;
    }

    Target UserTarget(const std::string& user, int auth, int priv,
                      const std::string& authPass = "authpass123",
                      const std::string& privPass = "privpass123") const {
        Target target = CommunityTarget(snmpa::kVersion3);
        target.SecurityModel = snmpa::kSecurityModelUsm;
        target.SecurityName = user;
        target.AuthProtocol = auth;
        target.PrivProtocol = priv;
        target.AuthPassword = authPass;
        target.PrivPassword = privPass;
        return target;
    }

    std::string LastSetValue() const {
        const auto log = switch_.SetLog();
        return log.empty() || log.back().varbinds.empty() ? std::string() : log.back().varbinds[0].value;
    }

    SimSwitch switch_;
    static QTemporaryDir* workDir_;
};

QTemporaryDir* SwitchSession::workDir_ = nullptr;

TEST_F(SwitchSession, CommunityVersionsGetWalkAndSet) {
    for (int version : {snmpa::kVersion1, snmpa::kVersion2c}) {
        for (bool blocking : {false, true}) {
            SCOPED_TRACE("version " + std::to_string(version) + (blocking ? " blocking" : " asynchronous"));
            const Target target = CommunityTarget(version);

            Outcome got = RunEither(blocking, PduType::Get, target, Request({kSysDescr, kSysObjectId}));
            ASSERT_EQ(got.Reason, status::Response);
            ASSERT_EQ(got.Reply.ErrorStatus, 0);
            ASSERT_EQ(got.Reply.Vbs.size(), 2u);
            EXPECT_EQ(got.Reply.Vbs[0].GetOid(), O(kSysDescr));
            EXPECT_EQ(got.Reply.Vbs[0].Octets(), "KMR-6400-28 Managed Gigabit Ethernet Switch");
            EXPECT_EQ(got.Reply.Vbs[1].Type(), SmiType::ObjectId);
            EXPECT_EQ(got.Reply.Vbs[1].ObjectId(), O(kModel28ObjectId));
            if (!blocking) {
                EXPECT_EQ(got.AgentAddress, "127.0.0.1");
                EXPECT_EQ(got.AgentPort, switch_.Port());
            }

            Outcome next = RunEither(blocking, PduType::GetNext, target, Request({"1.3.6.1.2.1.1.1"}));
            ASSERT_EQ(next.Reply.ErrorStatus, 0);
            ASSERT_EQ(next.Reply.Vbs.size(), 1u);
            EXPECT_EQ(next.Reply.Vbs[0].GetOid(), O(kSysDescr));

            const std::string contact = "contact v" + std::to_string(version) + (blocking ? " b" : " a");
            Outcome set = RunEither(blocking, PduType::Set, target, SetRequest(kSysContact, contact));
            ASSERT_EQ(set.Reply.ErrorStatus, 0);
            EXPECT_EQ(LastSetValue(), OctetsToHex(contact));
            Outcome back = RunEither(blocking, PduType::Get, target, Request({kSysContact}));
            ASSERT_EQ(back.Reply.Vbs.size(), 1u);
            EXPECT_EQ(back.Reply.Vbs[0].Octets(), contact);
        }
    }
}

TEST_F(SwitchSession, MissingObjectsAsEachVersionReportsThem) {
    // v1 answers with noSuchName and the failing binding's index; v2c with exception values.
    Outcome v1 =
        RunAsync(PduType::Get, CommunityTarget(snmpa::kVersion1), Request({kSysName, "1.3.6.1.2.1.1.99.0"}));
    EXPECT_EQ(v1.Reply.ErrorStatus, status::NoSuchName);
    EXPECT_EQ(v1.Reply.ErrorIndex, 2);
    EXPECT_EQ(OutcomeCode(v1), -102);

    Outcome v2 =
        RunAsync(PduType::Get, CommunityTarget(snmpa::kVersion2c), Request({kSysName, "1.3.6.1.2.1.1.99.0"}));
    ASSERT_EQ(v2.Reply.ErrorStatus, 0);
    ASSERT_EQ(v2.Reply.Vbs.size(), 2u);
    EXPECT_EQ(v2.Reply.Vbs[0].Octets(), "KMR-6400-28");
    EXPECT_TRUE(v2.Reply.Vbs[1].IsException());
}

TEST_F(SwitchSession, GetUsesTheReadCommunityAndSetTheWriteCommunity) {
    // The switch drops a request in a community it does not know: that request ends by a short time-out,
    // the one it answers has the usual one.
    const auto unanswered = [](Target target) {
        target.Timeout = 30;
        target.Retries = 0;
        return target;
    };
    Target target = CommunityTarget(snmpa::kVersion2c);
    target.WriteCommunity = "no-such-community";
    EXPECT_EQ(RunAsync(PduType::Get, target, Request({kSysName})).Reply.ErrorStatus, 0);
    const std::size_t before = switch_.SetCount();
    EXPECT_EQ(RunAsync(PduType::Set, unanswered(target), SetRequest(kSysContact, "never")).Reason,
              status::Timeout);

    target = CommunityTarget(snmpa::kVersion2c);
    target.ReadCommunity = "no-such-community";
    EXPECT_EQ(RunAsync(PduType::Get, unanswered(target), Request({kSysName})).Reason, status::Timeout);
    EXPECT_EQ(RunAsync(PduType::Set, target, SetRequest(kSysContact, "written")).Reply.ErrorStatus, 0);
    ASSERT_EQ(switch_.SetCount(), before + 1);
    EXPECT_EQ(LastSetValue(), OctetsToHex("written"));
}

TEST_F(SwitchSession, WrongCommunityEndsInTheTimeOutCode) {
    Target target = CommunityTarget(snmpa::kVersion2c);
    target.ReadCommunity = "wrong";
    target.Timeout = 20;
    target.Retries = 1;
    std::string text;
    Outcome outcome = RunAsync(PduType::Get, target, Request({kSysName}));
    EXPECT_EQ(outcome.Reason, status::Timeout);
    EXPECT_EQ(OutcomeCode(outcome, &text), -405);
    EXPECT_EQ(text, "(SNMPClass) SNMP request timed out!");
    // The bindings that were sent come back, without values.
    ASSERT_EQ(outcome.Reply.Vbs.size(), 1u);
    EXPECT_EQ(outcome.Reply.Vbs[0].GetOid(), O(kSysName));
    EXPECT_EQ(outcome.Reply.Vbs[0].Type(), SmiType::Null);

    Pdu pdu = SetRequest(kSysContact, "blocked");
    target.WriteCommunity = "wrong";
    EXPECT_EQ(SnmpSession->Send(PduType::Set, target, pdu), status::Timeout);
    ASSERT_EQ(pdu.Vbs.size(), 1u);
    EXPECT_EQ(pdu.Vbs[0].Type(), SmiType::Null);
}

TEST_F(SwitchSession, UsersAuthenticateAndEncrypt) {
    struct Case {
        const char* user;
        int auth;
        int priv;
        int level;
        int expectedStatus;
    } cases[] = {
        {"md5user", snmpa::kAuthMd5, snmpa::kPrivNone, snmpa::kAuthNoPriv, 0},
        {"shadesuser", snmpa::kAuthSha, snmpa::kPrivDes, snmpa::kAuthPriv, 0},
        {"shadesuser", snmpa::kAuthSha, snmpa::kPrivNone, snmpa::kAuthNoPriv, 0},
    };
    for (const Case& c : cases) {
        for (bool blocking : {false, true}) {
            SCOPED_TRACE(std::string(c.user) + " level " + std::to_string(c.level) +
                         (blocking ? " blocking" : " asynchronous"));
            const Target target = UserTarget(c.user, c.auth, c.priv);
            Outcome got = RunEither(blocking, PduType::Get, target, Request({kSysName}, c.level));
            ASSERT_EQ(got.Reason, status::Response);
            ASSERT_EQ(got.Reply.ErrorStatus, c.expectedStatus);
            if (c.expectedStatus != 0) {
                continue;
            }
            ASSERT_EQ(got.Reply.Vbs.size(), 1u);
            EXPECT_EQ(got.Reply.Vbs[0].Octets(), "KMR-6400-28");

            const std::string contact = std::string("v3 ") + c.user + (blocking ? " b" : " a");
            Outcome set =
                RunEither(blocking, PduType::Set, target, SetRequest(kSysContact, contact, c.level));
            ASSERT_EQ(set.Reply.ErrorStatus, 0);
            EXPECT_EQ(LastSetValue(), OctetsToHex(contact));
        }
    }
}

TEST_F(SwitchSession, SecurityFailuresEndInTheirCodes) {
    // The agent answers each at once with a report; at authPriv it cannot read the request's scoped PDU,
    // and its report carries no request ID, only the message ID.
    struct Case {
        const char* what;
        Target target;
        int level;
        int code;
        const char* text;
    } cases[] = {
        {"wrong pass phrase", UserTarget("md5user", snmpa::kAuthMd5, snmpa::kPrivNone, "wrongpass99"),
         snmpa::kAuthNoPriv, -308, "(SNMPv3USM) Authentication failure!"},
        {"unknown user", UserTarget("nosuchuser", snmpa::kAuthMd5, snmpa::kPrivNone), snmpa::kAuthNoPriv,
         -304, "(SNMPv3USM) Unknown SecurityName!"},
        {"wrong pass phrase at authPriv",
         UserTarget("shadesuser", snmpa::kAuthSha, snmpa::kPrivDes, "wrongpass99"), snmpa::kAuthPriv, -308,
         "(SNMPv3USM) Authentication failure!"},
        {"unknown user at authPriv", UserTarget("nosuchuser", snmpa::kAuthSha, snmpa::kPrivDes),
         snmpa::kAuthPriv, -304, "(SNMPv3USM) Unknown SecurityName!"},
    };
    for (const Case& c : cases) {
        for (bool blocking : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (blocking ? " blocking" : " asynchronous"));
            std::string text;
            Outcome outcome = RunEither(blocking, PduType::Get, c.target, Request({kSysName}, c.level));
            EXPECT_EQ(outcome.Reason, status::Response);
            EXPECT_EQ(OutcomeCode(outcome, &text), c.code);
            EXPECT_EQ(text, c.text);
        }
    }
}

TEST_F(SwitchSession, ChangedPassPhraseOfTheSameUserTakesEffect) {
    const Pdu get = Request({kSysName}, snmpa::kAuthNoPriv);
    const Target good = UserTarget("md5user", snmpa::kAuthMd5, snmpa::kPrivNone);
    const Target wrong = UserTarget("md5user", snmpa::kAuthMd5, snmpa::kPrivNone, "wrongpass99");
    EXPECT_EQ(RunAsync(PduType::Get, good, get).Reply.ErrorStatus, 0);
    EXPECT_EQ(RunAsync(PduType::Get, wrong, get).Reply.ErrorStatus, status::UsmAuthenticationFailure);
    EXPECT_EQ(RunAsync(PduType::Get, good, get).Reply.ErrorStatus, 0);
    Pdu blocking = get;
    EXPECT_EQ(SnmpSession->Send(PduType::Get, wrong, blocking), status::UsmAuthenticationFailure);
    blocking = get;
    EXPECT_EQ(SnmpSession->Send(PduType::Get, good, blocking), 0);
}

TEST_F(SwitchSession, IdeaPrivacySendsNothing) {
    UdpRelay listener; // an agent of the test's own that counts what reaches it
    Target target = UserTarget("shadesuser", snmpa::kAuthSha, snmpa::kPrivIdea);
    target.Port = listener.Port();
    const Pdu get = Request({kSysName}, snmpa::kAuthPriv);
    bool completed = false;
    EXPECT_EQ(SnmpSession->SendAsync(PduType::Get, target, get, [&](const Outcome&) { completed = true; }),
              status::UsmUnsupportedPrivProtocol);
    Pdu blocking = get;
    EXPECT_EQ(SnmpSession->Send(PduType::Get, target, blocking), status::UsmUnsupportedPrivProtocol);
    SpinFor(200);
    EXPECT_FALSE(completed);
    EXPECT_EQ(listener.Received(), 0);
    int code = 0;
    std::string text;
    MapSnmpError(status::UsmUnsupportedPrivProtocol, code, text);
    EXPECT_EQ(code, -313);
    EXPECT_EQ(text, "(SNMPv3USM) Unsupported PrivProtocol!");
}

TEST_F(SwitchSession, UnansweredRequestsTimeOutWhileTheEventLoopTurns) {
    // Where nothing listens, the host's refusal of the discovery ends the request without its time-out.
    struct Case {
        int version;
        bool closedPort; // nothing listens; otherwise an agent that never answers
    } cases[] = {{snmpa::kVersion2c, false}, {snmpa::kVersion3, false}, {snmpa::kVersion3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) +
                     (c.closedPort ? " closed port" : " silent agent"));
        auto silent = std::make_unique<UdpRelay>();
        const uint16_t port = silent->Port();
        if (c.closedPort) {
            silent.reset();
        }
        Target target = c.version == snmpa::kVersion3
                            ? UserTarget("md5user", snmpa::kAuthMd5, snmpa::kPrivNone)
                            : CommunityTarget(c.version);
        target.Port = port;
        target.Timeout = 100;
        target.Retries = 1;
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(10);
        QElapsedTimer clock;
        clock.start();
        auto pending = Start(PduType::Get, target, Request({kSysName}, snmpa::kAuthNoPriv));
        // Waiting for the engine discovery would have taken two tries of a second each.
        EXPECT_LT(clock.elapsed(), 1000);
        ASSERT_TRUE(WaitUntil([&] { return pending->done; }, 10000));
        if (silent) {
            EXPECT_EQ(pending->outcome.Reason, status::Timeout);
            EXPECT_GE(ticks, 10);
            EXPECT_EQ(silent->Received(), 2); // the first try and one retry
        } else {
            EXPECT_EQ(pending->outcome.Reason, status::Response);
            EXPECT_EQ(pending->outcome.Reply.ErrorStatus, status::PortUnreachable);
        }
    }
}

TEST_F(SwitchSession, LateRepliesAreDropped) {
    UdpRelay slow(switch_.Port(), 400);
    Target target = CommunityTarget(snmpa::kVersion2c);
    target.Port = slow.Port();

    // Cancelled while its reply is on the way: the completion never comes.
    snmpa::RequestId id = 0;
    auto cancelled = Start(PduType::Get, target, Request({kSysName}), &id);
    EXPECT_TRUE(SnmpSession->Cancel(id));
    EXPECT_FALSE(SnmpSession->Cancel(id));
    // Timed out before its reply comes: one completion, the time-out.
    target.Timeout = 10;
    target.Retries = 0;
    auto timedOut = Start(PduType::Get, target, Request({kSysName}));
    ASSERT_TRUE(WaitUntil([&] { return slow.Answered() >= 2; }, 5000));
    SpinFor(200);
    EXPECT_FALSE(cancelled->done);
    EXPECT_EQ(timedOut->calls, 1);
    EXPECT_EQ(timedOut->outcome.Reason, status::Timeout);

    // The session goes on serving requests.
    target.Timeout = 200;
    EXPECT_EQ(RunAsync(PduType::Get, target, Request({kSysName})).Reply.ErrorStatus, 0);
}

TEST_F(SwitchSession, BlockingSendRunsNoOtherCompletion) {
    // The switch answers each request 200 ms late: the asynchronous reply arrives while the blocking
    // send waits for its own.
    ASSERT_EQ(switch_.Control({"--delay", "200"}), 0);
    const Target target = CommunityTarget(snmpa::kVersion2c);
    auto background = Start(PduType::Get, target, Request({kSysName}));
    Pdu pdu = Request({kSysName});
    const int blocking = SnmpSession->Send(PduType::Get, target, pdu);
    const bool doneDuringBlockingSend = background->done;
    ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
    EXPECT_EQ(blocking, 0);
    EXPECT_FALSE(doneDuringBlockingSend);
    ASSERT_TRUE(WaitUntil([&] { return background->done; }, 5000));
    EXPECT_EQ(background->outcome.Reply.ErrorStatus, 0);
}

} // namespace
