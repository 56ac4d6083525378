#pragma once

#include "snmp/netsnmp/snmptarget.h"
#include "snmp/netsnmp/snmpvalue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace snmpa {

enum class PduType { Get, GetNext, Set };

// How far a request got on the wire.
struct Delivery {
    // The request itself went out (for SNMPv3 after the discovery of the agent's engine); when it did
    // not, the agent cannot have acted on it.
    bool Sent = false;
    // It went out more than once: no reply had come within its time-out, so it was sent again, and the
    // reply (or the lack of one) may belong to any copy. A SET may so have been applied twice.
    bool Resent = false;
    // No agent acted on any copy of the request: the agent reported that it does not have the SNMPv3
    // engine ID the request was sent to (every copy went to such an engine ID: a copy sent again carries
    // the engine ID of the one before, which the agent cannot authenticate, however often it went out);
    // or the request was refused before any copy could have been taken, by ICMP port unreachable (nothing
    // listens at the agent's port) or by an authenticated report that it lies outside the agent's time
    // window, with no copy sent before it that went unanswered.
    bool Refused = false;
    // SNMPv3: the request timed out in the discovery of the agent's engine, which got no answer; the
    // request itself, with its context and its user, never went out.
    bool EngineUndiscovered = false;
    // SNMPv3: the agent refused the request as outside its time window with an authenticated report whose
    // engine boots (or, with the same boots, its engine time) went back below what the session had learnt
    // of the agent: its boot counter was reset, or another agent carries the same engine ID. What the
    // session knew of the agent's engine is forgotten: the next request learns it anew, as at a new start.
    struct TimeWentBack {
        long KnownBoots = 0;
        long ReportedBoots = 0;
    };
    std::optional<TimeWentBack> EngineTimeWentBack;
};

// What a completion learns about an asynchronous request.
struct Outcome {
    // status::Timeout when no reply came after every retry, status::SessionClosing when the session is
    // being destroyed, status::Response otherwise.
    int Reason = 0;
    // With status::Response: the reply's bindings in order, and in ErrorStatus the agent's error status
    // (0, 1 .. 18, or 19 for a status outside that range), or the status of a reply that reports a failure
    // instead of values (an SNMPv3 report such as 1404 unknown user or 1408 wrong digest, status::InvalidPdu
    // for a reply that cannot be decoded, also a datagram net-snmp could not parse that arrived on the
    // request's socket before it timed out, status::PortUnreachable when nothing listens at the agent's
    // port). Otherwise the bindings that were sent, without values.
    Pdu Reply;
    // The agent the request went to: a datagram from any other address or port is never taken for its
    // reply.
    std::string AgentAddress;
    uint16_t AgentPort = 0;
    Delivery Delivered;
};

using Completion = std::function<void(const Outcome&)>;
using RequestId = uint64_t;

// The program's SNMP session: GET, GET-NEXT and SET to any agent, asynchronously with a completion or
// blocking, over net-snmp. Everything runs on the thread that owns the session; nothing waits except a
// blocking send.
//
// Asynchronous requests make progress only inside ProcessPendingEvents(), which reads the replies that
// have arrived, retransmits and times out requests, and then calls the completions of the requests that
// ended. The caller runs it whenever one of the SocketDescriptors() is readable and, while requests are
// outstanding, periodically (retransmissions and time-outs fall due without a datagram).
// SNMPv3 engine discovery runs as part of a request and never blocks an asynchronous send.
//
// Only a datagram from the agent's address and port is taken for a reply; anything else that arrives ends
// no request. A request the agent's host refuses with ICMP port unreachable ends at once with
// status::PortUnreachable.
//
// A request that has ended (answered, refused by a report, timed out or cancelled), and a copy superseded
// by the one sent after the agent's engine was learnt anew, is never sent again, and nothing that arrives
// for it is taken: each request in flight has a socket of its own, which is closed while net-snmp still
// holds anything of a request that ended.
class Session {
public:
    // Prepares the SNMP library (once per process: no configuration files, MIB files or persistent
    // store are read). `status` is 0 on success.
    explicit Session(int& status);
    Session();
    // Every outstanding asynchronous request gets its completion with status::SessionClosing; such a
    // completion must not use the session.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Sends a request and returns at once. On 0, `id` (when given) names the request and `completion`
    // will be called exactly once, from ProcessPendingEvents() or the destructor, unless the request is
    // cancelled first. Any other status means nothing was sent and no completion will come:
    // status::InvalidAddress, status::InvalidTarget, status::InvalidPdu, status::InvalidOid,
    // UsmUnsupportedPrivProtocol (IDEA), UsmUnsupportedAuthProtocol, ...
    int SendAsync(PduType type, const Target& target, Pdu pdu, Completion completion,
                  RequestId* id = nullptr);

    // Sends a request and waits for its outcome on a socket of its own, so that no other request's
    // completion runs meanwhile. Returns 0, the agent's error status (1 .. 18, or 19 for one outside that
    // range), status::Timeout, or the status of the failure. `pdu` receives the reply's bindings, error
    // status and error index when a reply arrived; otherwise it keeps the bindings that were sent, without
    // values. `delivery` (when given) tells how far the request got on the wire.
    int Send(PduType type, const Target& target, Pdu& pdu, Delivery* delivery = nullptr);

    // The completion of the request will not be called, the request is not sent again, and a reply that
    // arrives later is dropped. Returns false when the request has already ended or was never sent.
    bool Cancel(RequestId id);

    // Handles, without waiting, the next datagram that has arrived on each socket (a socket that holds
    // more stays readable), every retransmission and time-out that is due, and then calls the
    // completions of the requests that ended. A completion may send, cancel and
    // run ProcessPendingEvents() itself. An exception raised by a completion leaves this call after that
    // completion; the remaining completions run on the next call.
    void ProcessPendingEvents();

    // The sockets of the asynchronous requests; the handler is called whenever the set changes (before a
    // socket that goes away is closed).
    std::vector<int> SocketDescriptors() const;
    void SetSocketsChangedHandler(std::function<void()> handler);
    // Called after every asynchronous request that was sent: whoever runs ProcessPendingEvents() has
    // work until PendingCount() is 0 again.
    void SetRequestSentHandler(std::function<void()> handler);

    // Asynchronous requests whose completion is still to come.
    int PendingCount() const;

    // While a blocking send waits for its reply, the handler waits in its place: it is given the socket
    // the reply comes on and the longest the wait may last before the send looks at its retransmission
    // and time-out again, and returns once the socket is readable or that time has passed (sooner does
    // no harm). Meanwhile it may do other work of the thread (keep the windows painted), but not send
    // blocking: such a send is refused with status::ResourceUnavailable, as the session waits for one
    // blocking reply at a time. Without a handler the send sleeps on its socket.
    using BlockingWaitHandler = std::function<void(int descriptor, int milliseconds)>;
    void SetBlockingWaitHandler(BlockingWaitHandler handler);

    // Starts SNMPv3 message processing with the local engine ID and its boots value.
    void StartMessageProcessing(const std::string& engineId, int boots);
    // The engine boots of the local SNMPv3 engine.
    static long LocalEngineBoots();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace snmpa
