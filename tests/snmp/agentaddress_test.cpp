// A request is answered from where it went, or not at all: the session takes a reply only from the agent's
// address and port, so that an answer from any other address or port ends no request; and a host that
// answers the request with ICMP port unreachable (nothing listens at the agent's port) ends it at once,
// telling whether any copy of it may have reached an agent.

#include "snmp/netsnmp/session.h"
#include "snmp/netsnmp/snmpstatus.h"
#include "tests/common/waitfor.h"
#include "tests/snmp/scriptedagent.h"
#include "tests/snmp/udprelay.h"
#include "tests/snmp/wirerelay.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

namespace status = snmpa::status;

const agent::Oid kSysName = agent::ParseOid("1.3.6.1.2.1.1.5.0");

snmpa::Target TargetAt(uint16_t port, int version, int timeout, int retries) {
    snmpa::Target target;
    target.Address = "127.0.0.1";
    target.Port = port;
    target.Version = version;
    target.Timeout = timeout;
    target.Retries = retries;
    target.ReadCommunity = "public";
    target.WriteCommunity = "private";
    if (version == snmpa::kVersion3) {
        target.SecurityName = "md5user";
        target.AuthProtocol = snmpa::kAuthMd5;
        target.AuthPassword = "authpass123";
    }
    return target;
}

snmpa::Pdu NamePdu(snmpa::PduType type) {
    snmpa::Pdu pdu;
    pdu.SecurityLevel = snmpa::kAuthNoPriv;
    pdu.Vbs.emplace_back(snmpa::Oid(kSysName));
    if (type == snmpa::PduType::Set) {
        pdu.Vbs[0].SetOctets("kmr");
    }
    return pdu;
}

// What a request ended with: the reply's error status (or the reason without one) and how far it got.
struct RequestEnd {
    int status = 0;
    snmpa::Delivery delivery;
};

// Sends a request, blocking or with a completion, and waits for its end. `afterFirstCopy` runs once the
// first copy has left (a blocking send: from its wait).
RequestEnd SendAndWait(snmpa::Session& session, snmpa::PduType type, const snmpa::Target& target,
                       bool blocking, const std::function<void()>& afterFirstCopy = {}) {
    RequestEnd ended;
    if (blocking) {
        bool first = true;
        session.SetBlockingWaitHandler([&](int descriptor, int milliseconds) {
            if (first && afterFirstCopy) {
                afterFirstCopy();
            }
            first = false;
            pollfd entry{descriptor, POLLIN, 0};
            poll(&entry, 1, milliseconds);
        });
        snmpa::Pdu pdu = NamePdu(type);
        ended.status = session.Send(type, target, pdu, &ended.delivery);
        session.SetBlockingWaitHandler(nullptr);
        return ended;
    }
    std::optional<snmpa::Outcome> outcome;
    EXPECT_EQ(session.SendAsync(type, target, NamePdu(type), [&](const snmpa::Outcome& o) { outcome = o; }),
              status::Success);
    if (afterFirstCopy) {
        afterFirstCopy();
    }
    EXPECT_TRUE(WaitUntil(
        [&] {
            session.ProcessPendingEvents();
            return outcome.has_value();
        },
        30000));
    if (outcome) {
        ended.status = outcome->Reason == status::Response ? outcome->Reply.ErrorStatus : outcome->Reason;
        ended.delivery = outcome->Delivered;
    }
    return ended;
}

// Nothing listens at the port: the host's refusal of the first copy ends the request, long before the
// time-out of a minute would; no copy can have reached an agent, nor, in SNMPv3, the discovery of its
// engine.
TEST(ClosedPort, EndsARequestAtOnceAsReachingNoAgent) {
    const struct {
        const char* what;
        snmpa::PduType type;
        int version;
        bool sent; // the request itself went out (an SNMPv3 request waits for its engine's discovery)
    } cases[] = {
        {"a v2c read", snmpa::PduType::Get, snmpa::kVersion2c, true},
        {"a v1 write", snmpa::PduType::Set, snmpa::kVersion1, true},
        {"a v3 write", snmpa::PduType::Set, snmpa::kVersion3, false},
    };
    for (const auto& c : cases) {
        for (const bool blocking : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (blocking ? ", blocking" : ", asynchronous"));
            snmpa::Session session;
            const RequestEnd ended =
                SendAndWait(session, c.type, TargetAt(FreeUdpPort(), c.version, 6000, 1), blocking);
            EXPECT_EQ(ended.status, status::PortUnreachable);
            EXPECT_EQ(ended.delivery.Sent, c.sent);
            EXPECT_FALSE(ended.delivery.Resent);
            EXPECT_TRUE(ended.delivery.Refused) << "no copy reached an agent";
        }
    }
}

// The first copy of a write reaches an agent that does not answer, and then the agent's port closes: the
// copy sent again is refused, but the first may have been applied before the agent stopped. The request
// ends at the refusal, as a doubt.
TEST(ClosedPort, AfterACopyThatWentUnansweredLeavesTheWriteInDoubt) {
    for (const bool blocking : {false, true}) {
        SCOPED_TRACE(blocking ? "blocking" : "asynchronous");
        uint16_t port = 0;
        int agent = BoundUdpSocket(port);
        int received = 0;
        snmpa::Session session;
        // A try of 300 ms, and a second one.
        const RequestEnd ended = SendAndWait(
            session, snmpa::PduType::Set, TargetAt(port, snmpa::kVersion2c, 30, 1), blocking, [&] {
                // The agent takes the first copy and stops.
                pollfd entry{agent, POLLIN, 0};
                if (poll(&entry, 1, 10000) > 0) {
                    char datagram[2048];
                    received += recv(agent, datagram, sizeof datagram, 0) > 0 ? 1 : 0;
                }
                close(agent);
                agent = -1;
            });
        EXPECT_EQ(received, 1);
        EXPECT_EQ(ended.status, status::PortUnreachable);
        EXPECT_TRUE(ended.delivery.Sent);
        EXPECT_TRUE(ended.delivery.Resent);
        EXPECT_FALSE(ended.delivery.Refused) << "the first copy may have been applied";
    }
}

// The agent's answers come back from another port of its address, or from another address: on the wire
// the agent answers every copy, and the request still ends with its time-out, as no answer came from
// where it went. Answered from the agent's own port, the same request succeeds.
TEST(ReplySource, OnlyAnAnswerFromTheAgentsAddressAndPortIsTaken) {
    const agent::ScriptedAgent server(agent::HonestAgent({{kSysName, agent::OctetsValue(kSysName, "kmr")}}));
    const struct {
        const char* what;
        const char* answerFrom; // nullptr: the relay's own port, where the request went
        int status;
    } cases[] = {
        {"another port of the agent's address", "127.0.0.1", status::Timeout},
        {"another address", "127.0.0.2", status::Timeout},
        {"the agent's address and port", nullptr, status::Success},
    };
    for (const auto& c : cases) {
        for (const bool blocking : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (blocking ? ", blocking" : ", asynchronous"));
            WireRelay wire(server.Port());
            wire.AnswerFrom(c.answerFrom);
            snmpa::Session session;
            // Two tries of 300 ms when no answer is taken.
            const RequestEnd ended = SendAndWait(session, snmpa::PduType::Get,
                                                 TargetAt(wire.Port(), snmpa::kVersion2c, 30, 1), blocking);
            EXPECT_EQ(ended.status, c.status);
            // On the wire, the agent answers every copy (its answer to the last may come after the end).
            const auto count = [&wire](bool fromProgram) {
                int n = 0;
                for (const WireDatagram& datagram : wire.Log()) {
                    n += datagram.fromProgram == fromProgram ? 1 : 0;
                }
                return n;
            };
            const int sent = count(true);
            EXPECT_EQ(sent, c.status == status::Success ? 1 : 2) << WireText(wire.Log());
            EXPECT_TRUE(WaitUntil([&] { return count(false) == sent; }, 10000)) << WireText(wire.Log());
        }
    }
}

} // namespace
