#pragma once

#include "snmp/netsnmp/detail/channel.h"
#include "snmp/netsnmp/session.h"

#include <chrono>
#include <map>
#include <string>

// Internal to the SNMP adapter.
namespace snmpa::detail {

using Clock = std::chrono::steady_clock;

// The SNMPv3 engine IDs learnt per agent.
using EngineIds = std::map<UdpEndpoint, std::string>;

// One request on its way: for SNMPv3 first a discovery probe when the agent's engine is not known yet,
// then the request itself.
struct Exchange {
    enum class Stage { Discovery, Request };

    PduType Type = PduType::Get;
    snmpa::Target Destination;
    Pdu Request;
    Completion Done;
    // What kind of channel the exchange goes out on, and the channel that carries it while it runs: one
    // exchange at a time, so that the channel can be closed when net-snmp holds on to a stage the exchange
    // has let go of.
    ChannelKey Key;
    detail::Channel* Carrier = nullptr;
    bool Blocking = false;

    Stage Step = Stage::Request;
    long NetRequestId = 0; // net-snmp's ID of the PDU in flight
    bool Rediscovered = false;
    bool TimeWindowRetried = false;
    int PendingSecurityStatus = 0;
    Clock::time_point Deadline;

    bool Ended = false;
    bool AnsweredByResponse = false;
    Outcome Result;
};

// Checks a request and fills the exchange: its channel and its first stage. Returns 0, or the status
// that keeps the request from being sent.
int PrepareExchange(PduType type, const snmpa::Target& target, Pdu pdu, const EngineIds& engines,
                    Exchange& exchange);

// The PDU of the exchange's current stage; nullptr with `status` set when it cannot be built.
netsnmp_pdu* BuildStagePdu(const Exchange& exchange, const EngineIds& engines, int& status);

// The latest time by which net-snmp must have reported on a stage sent now.
Clock::time_point StageDeadline(const Exchange& exchange);

enum class Next { Wait, SendStage, End };

// Applies an event of the exchange's PDU in flight; a reply that ends the exchange is moved out of the
// event.
Next Apply(Exchange& exchange, NetEvent& event, EngineIds& engines);

// Ends the exchange with a time-out; an SNMPv3 agent's engine is then discovered again by the next
// request.
void EndWithTimeout(Exchange& exchange, EngineIds& engines);

// Ends the exchange with a reason and, for status::Response, an error status of the adapter's own.
void EndWithoutReply(Exchange& exchange, int reason, int errorStatus = 0);

} // namespace snmpa::detail
