// A request that has ended for the program (answered, timed out, cancelled, refused by a report, or
// superseded by a copy sent once the agent's engine had been learnt anew) is never sent again, by the
// program or by the SNMP library under it: the wire between the session and the agent shows no datagram of
// it after its end, also while the next request to the agent waits out its time-out.

#include "snmp/netsnmp/session.h"
#include "snmp/netsnmp/snmpstatus.h"
#include "tests/common/waitfor.h"
#include "tests/snmp/scriptedagent.h"
#include "tests/snmp/wirerelay.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace status = snmpa::status;
using Clock = std::chrono::system_clock;

const agent::Oid kUnknownEngineIds = agent::ParseOid("1.3.6.1.6.3.15.1.1.4.0");
const agent::Oid kUnknownUserNames = agent::ParseOid("1.3.6.1.6.3.15.1.1.3.0");
const agent::Oid kName = agent::ParseOid("1.3.6.1.2.1.1.5.0");
const std::string kEngine("\x80\x00\x1F\x88\x80\x01\x02\x03\x04", 9);

// How a request goes out: each try waits 300 ms (time enough for a busy machine to answer), and two
// retries follow the first.
constexpr int kTimeout = 30;
constexpr int kRetries = 2;

// What the agent of a case does with a request; `silenced` makes it drop everything.
enum class Agent {
    Answers,       // SNMP v2c: answers every request
    Silent,        // SNMP v2c: answers nothing
    RefusesUser,   // SNMPv3: its engine is learnt, then a new engine refuses the user with a report
    ChangesEngine, // SNMPv3: a new engine refuses the request, is learnt, then answers nothing
};

// An engine ID no agent of the test had before.
std::string NewEngineId() {
    static int made = 0;
    return std::string("\x80\x00\x1F\x88\x80\x0A\x0B\x0C", 8) + static_cast<char>(++made);
}

// An agent of the test's own for a case. An SNMPv3 agent answers a discovery probe (a message without a
// user name) with its engine: the first probe learns kEngine, every later one a new engine of this agent's
// own. A user's request gets a report sent without keys from the new engine, which the program has no user
// for yet.
class CaseAgent {
public:
    explicit CaseAgent(Agent kind)
        : kind_(kind),
          server_(kind == Agent::Answers || kind == Agent::Silent ? agent::ScriptedAgent(V2Script())
                                                                  : agent::ScriptedAgent(V3Script())) {}

    uint16_t Port() const { return server_.Port(); }
    void Silence() { silenced_ = true; }
    // Whether it has answered a request of the user's (a discovery probe is none).
    bool AnsweredARequest() const { return answered_; }

private:
    agent::ScriptedAgent::Script V2Script() {
        return [this](const agent::Request& request, int) {
            agent::Reply reply;
            reply.silent = silenced_ || kind_ == Agent::Silent;
            answered_ = answered_ || !reply.silent;
            reply.bindings = {agent::OctetsValue(request.bindings.at(0).oid, "kmr")};
            return reply;
        };
    }
    agent::ScriptedAgent::RawScript V3Script() {
        return [this](const std::string& datagram, int) -> std::optional<std::string> {
            const std::optional<agent::V3Message> message = agent::DecodeV3(datagram);
            if (!message || silenced_) {
                return std::nullopt;
            }
            agent::V3Report report{.messageId = message->messageId, .userName = message->userName};
            if (message->userName.empty()) {
                report.engineId = probes_++ == 0 ? kEngine : newEngine_;
                report.counter = kUnknownEngineIds;
            } else if (requests_++ > 0 && kind_ == Agent::ChangesEngine) {
                return std::nullopt; // the copy sent to the new engine
            } else {
                report.engineId = newEngine_;
                report.counter = kind_ == Agent::ChangesEngine ? kUnknownEngineIds : kUnknownUserNames;
                answered_ = true;
            }
            return agent::EncodeV3Report(report);
        };
    }

    Agent kind_;
    const std::string newEngine_ = NewEngineId();
    std::atomic<bool> silenced_{false};
    std::atomic<int> probes_{0};
    std::atomic<int> requests_{0};
    std::atomic<bool> answered_{false};
    agent::ScriptedAgent server_;
};

snmpa::Target CaseTarget(Agent kind, uint16_t port) {
    snmpa::Target target;
    target.Address = "127.0.0.1";
    target.Port = port;
    target.Timeout = kTimeout;
    target.Retries = kRetries;
    if (kind == Agent::Answers || kind == Agent::Silent) {
        target.Version = snmpa::kVersion2c;
        target.ReadCommunity = "public";
        target.WriteCommunity = "private";
    } else {
        // Authentication without privacy: the PDU, and its request ID, travel in the clear.
        target.Version = snmpa::kVersion3;
        target.SecurityName = "md5user";
        target.AuthProtocol = snmpa::kAuthMd5;
        target.AuthPassword = "authpass123";
    }
    return target;
}

snmpa::Pdu NameSet() {
    snmpa::Pdu pdu;
    pdu.SecurityLevel = snmpa::kAuthNoPriv;
    pdu.Vbs.emplace_back(snmpa::Oid(kName));
    pdu.Vbs[0].SetOctets("kmr");
    return pdu;
}

// A program busy elsewhere for a spell: once the switch has answered the SET, the program comes back to
// its socket only after the SET's time-out has passed, and finds the answer and net-snmp's time-out due
// together. `Pause` is called where the program would look at its socket; it sleeps once.
class BusySpell {
public:
    BusySpell(const CaseAgent& server, const WireRelay& wire, bool on)
        : server_(server), wire_(wire), on_(on) {}

    void Pause() {
        if (!on_ || spent_ || !server_.AnsweredARequest()) {
            return;
        }
        spent_ = true;
        // The relay logged the SET before the switch could answer it.
        for (const WireDatagram& datagram : wire_.Log()) {
            if (datagram.fromProgram && datagram.header && datagram.header->pduType == agent::kSet) {
                std::this_thread::sleep_until(datagram.at + std::chrono::milliseconds(kTimeout * 10 + 150));
                return;
            }
        }
        ADD_FAILURE() << "the switch answered a SET the relay never passed on\n" << WireText(wire_.Log());
    }

private:
    const CaseAgent& server_;
    const WireRelay& wire_;
    const bool on_;
    bool spent_ = false;
};

// Sends a SET and waits for its end, handling the session's events meanwhile; with `cancel`, the request
// is cancelled once its first copy has left. Returns the outcome's status (the reply's error status, or
// the reason without one) and the time the request ended for the program.
struct Ended {
    int status = 0;
    Clock::time_point at;
};
Ended SendAndEnd(snmpa::Session& session, const snmpa::Target& target, bool blocking, bool cancel,
                 const WireRelay& wire, BusySpell& busy) {
    Ended ended;
    if (blocking) {
        session.SetBlockingWaitHandler([&busy](int descriptor, int milliseconds) {
            pollfd readable{.fd = descriptor, .events = POLLIN, .revents = 0};
            ::poll(&readable, 1, milliseconds);
            busy.Pause();
        });
        snmpa::Pdu pdu = NameSet();
        ended.status = session.Send(snmpa::PduType::Set, target, pdu);
        ended.at = Clock::now();
        return ended;
    }
    std::optional<snmpa::Outcome> outcome;
    snmpa::RequestId id = 0;
    const std::size_t before = wire.Log().size();
    EXPECT_EQ(session.SendAsync(
                  snmpa::PduType::Set, target, NameSet(),
                  [&](const snmpa::Outcome& o) {
                      outcome = o;
                      ended.at = Clock::now();
                  },
                  &id),
              status::Success);
    if (cancel) {
        EXPECT_TRUE(WaitUntil([&] { return wire.Log().size() > before; }, 5000));
        EXPECT_TRUE(session.Cancel(id));
        ended.at = Clock::now();
        return ended;
    }
    EXPECT_TRUE(WaitUntil(
        [&] {
            busy.Pause();
            session.ProcessPendingEvents();
            return outcome.has_value();
        },
        10000));
    if (outcome) {
        ended.status = outcome->Reason == status::Response ? outcome->Reply.ErrorStatus : outcome->Reason;
    }
    return ended;
}

TEST(EndedRequests, NeverLeaveAgainAndTheNextRequestSendsOnlyItself) {
    const struct {
        const char* what;
        Agent agent;
        bool cancel;
        int status; // the outcome of the request
    } cases[] = {
        {"answered", Agent::Answers, false, status::Success},
        {"timed out", Agent::Silent, false, status::Timeout},
        {"cancelled", Agent::Silent, true, status::Success},
        {"refused by a report the library does not read", Agent::RefusesUser, false,
         status::UsmUnknownSecurityName},
        {"superseded by a copy to the engine learnt anew", Agent::ChangesEngine, false, status::Timeout},
    };
    for (const auto& c : cases) {
        for (const auto& [blocking, busy] :
             {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
            if (blocking && c.cancel) {
                continue; // a blocking request cannot be cancelled
            }
            if (busy && (c.cancel || c.agent == Agent::Silent)) {
                continue; // the program is busy when an answer comes
            }
            SCOPED_TRACE(std::string(c.what) + (blocking ? ", blocking" : ", asynchronous") +
                         (busy ? ", the program busy when the answer came until the time-out was due" : ""));
            CaseAgent server(c.agent);
            WireRelay wire(server.Port());
            const snmpa::Target target = CaseTarget(c.agent, wire.Port());
            snmpa::Session session;
            BusySpell spell(server, wire, busy);
            const Ended ended = SendAndEnd(session, target, blocking, c.cancel, wire, spell);
            EXPECT_EQ(ended.status, c.status);

            // The next request to the agent, now silent, waits out its time-out and its retries, time enough
            // for every retry the ended request had left.
            server.Silence();
            BusySpell idle(server, wire, false);
            const Ended next = SendAndEnd(session, target, blocking, false, wire, idle);
            EXPECT_EQ(next.status, status::Timeout);

            // Nothing of a request leaves after its end, nor after a report that refused it.
            const std::vector<WireDatagram> log = wire.Log();
            std::vector<std::pair<int32_t, Clock::time_point>> ends;
            for (const auto& refused : {ReportedRequests(log, agent::kSet, kUnknownEngineIds),
                                        ReportedRequests(log, agent::kSet, kUnknownUserNames)}) {
                ends.insert(ends.end(), refused.begin(), refused.end());
            }
            // Every SET ends with the request it belongs to: the case's request, or the next one.
            for (const WireDatagram& datagram : log) {
                if (datagram.fromProgram && datagram.header && datagram.header->pduType == agent::kSet &&
                    datagram.header->requestId) {
                    ends.emplace_back(*datagram.header->requestId,
                                      datagram.at < ended.at ? ended.at : next.at);
                }
            }
            ASSERT_FALSE(ends.empty()) << WireText(log);
            for (const auto& [request, at] : ends) {
                EXPECT_TRUE(SentAfter(log, at, request).empty()) << "request " << request << " sent again\n"
                                                                 << WireText(log);
            }
        }
    }
}

} // namespace
