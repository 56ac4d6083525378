#include "snmp/netsnmp/detail/exchange.h"

#include "snmp/netsnmp/detail/pduconversion.h"
#include "snmp/netsnmp/snmpstatus.h"

#include <algorithm>

namespace snmpa::detail {
namespace {

// How long past its own time-outs a stage may stay without any word from net-snmp before the adapter
// ends it itself.
constexpr auto kDeadlineMargin = std::chrono::seconds(2);
constexpr int kMaxRetries = 100;

int CommandOf(PduType type) {
    switch (type) {
    case PduType::GetNext:
        return SNMP_MSG_GETNEXT;
    case PduType::Set:
        return SNMP_MSG_SET;
    case PduType::Get:
        break;
    }
    return SNMP_MSG_GET;
}

u_char* Duplicate(const std::string& bytes) {
    return bytes.empty() ? nullptr : static_cast<u_char*>(netsnmp_memdup(bytes.data(), bytes.size()));
}

char* DuplicateText(const std::string& text) {
    return static_cast<char*>(netsnmp_memdup(text.c_str(), text.size() + 1));
}

netsnmp_pdu* BuildProbe() {
    netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_GET);
    pdu->version = SNMP_VERSION_3;
    pdu->securityModel = SNMP_SEC_MODEL_USM;
    pdu->securityLevel = SNMP_SEC_LEVEL_NOAUTH;
    pdu->securityName = DuplicateText("");
    pdu->securityNameLen = 0;
    pdu->flags |= UCD_MSG_FLAG_EXPECT_RESPONSE;
    return pdu;
}

netsnmp_pdu* BuildRequest(const Exchange& exchange, const std::string& engineId, int& status) {
    const Target& target = exchange.Destination;
    netsnmp_pdu* pdu = snmp_pdu_create(CommandOf(exchange.Type));
    pdu->version = NetSnmpVersion(target.Version);
    if (target.Version == kVersion3) {
        pdu->securityModel = SNMP_SEC_MODEL_USM;
        pdu->securityLevel = exchange.Request.SecurityLevel;
        pdu->securityName = DuplicateText(target.SecurityName);
        pdu->securityNameLen = target.SecurityName.size();
        pdu->securityEngineID = Duplicate(engineId);
        pdu->securityEngineIDLen = engineId.size();
        const std::string& contextEngine =
            exchange.Request.ContextEngineId.empty() ? engineId : exchange.Request.ContextEngineId;
        pdu->contextEngineID = Duplicate(contextEngine);
        pdu->contextEngineIDLen = contextEngine.size();
        pdu->contextName = DuplicateText(exchange.Request.ContextName);
        pdu->contextNameLen = exchange.Request.ContextName.size();
    } else {
        const std::string& community =
            exchange.Type == PduType::Set ? target.WriteCommunity : target.ReadCommunity;
        pdu->community = Duplicate(community);
        pdu->community_len = community.size();
    }
    status = AppendBindings(exchange.Request.Vbs, pdu);
    if (status != status::Success) {
        snmp_free_pdu(pdu);
        return nullptr;
    }
    return pdu;
}

Pdu WithoutValues(const Pdu& request) {
    Pdu reply = request;
    for (Vb& vb : reply.Vbs) {
        vb.SetNull();
    }
    reply.ErrorStatus = 0;
    reply.ErrorIndex = 0;
    return reply;
}

void EndWithReply(Exchange& exchange, const NetEvent& event, Pdu reply) {
    exchange.Ended = true;
    exchange.Result.Reason = status::Response;
    exchange.Result.Reply = std::move(reply);
    if (!event.SourceAddress.empty()) {
        exchange.Result.AgentAddress = event.SourceAddress;
        exchange.Result.AgentPort = event.SourcePort;
    } else {
        exchange.Result.AgentAddress = exchange.Key.Agent.AddressText();
        exchange.Result.AgentPort = exchange.Key.Agent.Port;
    }
}

Next Discovered(Exchange& exchange, const NetEvent& event, EngineIds& engines) {
    if (event.EngineId.empty()) {
        Pdu reply = WithoutValues(exchange.Request);
        reply.ErrorStatus =
            event.What == NetEvent::Kind::Report ? event.Reply.ErrorStatus : status::MpInvalidMessage;
        EndWithReply(exchange, event, std::move(reply));
        return Next::End;
    }
    engines[exchange.Key.Agent] = event.EngineId;
    exchange.Step = Exchange::Stage::Request;
    return Next::SendStage;
}

} // namespace

int PrepareExchange(PduType type, const Target& target, Pdu pdu, const EngineIds& engines,
                    Exchange& exchange) {
    if (target.Version != kVersion1 && target.Version != kVersion2c && target.Version != kVersion3) {
        return status::InvalidTarget;
    }
    if (target.Version == kVersion3) {
        if (target.SecurityModel != kSecurityModelUsm) {
            return status::MpUnsupportedSecurityModel;
        }
        if (pdu.SecurityLevel < kNoAuthNoPriv || pdu.SecurityLevel > kAuthPriv) {
            return status::UsmUnsupportedSecurityLevel;
        }
    }
    const auto address = ResolveIpv4(target.Address);
    if (!address) {
        return status::InvalidAddress;
    }
    exchange.Type = type;
    exchange.Destination = target;
    exchange.Request = std::move(pdu);
    exchange.Key.Agent.Address = *address;
    exchange.Key.Agent.Port = target.Port;
    exchange.Key.Version = target.Version;
    exchange.Key.TimeoutCentiseconds = std::max(1, target.Timeout);
    exchange.Key.Retries = std::clamp(target.Retries, 0, kMaxRetries);
    exchange.Result.AgentAddress = exchange.Key.Agent.AddressText();
    exchange.Result.AgentPort = target.Port;
    const bool engineKnown = engines.count(exchange.Key.Agent) != 0;
    exchange.Step =
        (target.Version == kVersion3 && !engineKnown) ? Exchange::Stage::Discovery : Exchange::Stage::Request;
    if (exchange.Step == Exchange::Stage::Discovery) {
        // The bindings go out only after discovery: check now that they can, so that such a failure is
        // reported by the send rather than by the completion.
        int status = status::Success;
        netsnmp_pdu* check = BuildRequest(exchange, std::string(), status);
        if (check == nullptr) {
            return status;
        }
        snmp_free_pdu(check);
    }
    return status::Success;
}

netsnmp_pdu* BuildStagePdu(const Exchange& exchange, const EngineIds& engines, int& status) {
    status = status::Success;
    if (exchange.Step == Exchange::Stage::Discovery) {
        return BuildProbe();
    }
    std::string engineId;
    if (exchange.Destination.Version == kVersion3) {
        auto found = engines.find(exchange.Key.Agent);
        if (found == engines.end()) {
            status = status::UsmUnknownEngineId;
            return nullptr;
        }
        engineId = found->second;
    }
    return BuildRequest(exchange, engineId, status);
}

Clock::time_point StageDeadline(const Exchange& exchange) {
    const auto perTry =
        std::chrono::milliseconds(static_cast<long long>(exchange.Key.TimeoutCentiseconds) * 10);
    return Clock::now() + perTry * (exchange.Key.Retries + 1) + kDeadlineMargin;
}

void EndWithoutReply(Exchange& exchange, int reason, int errorStatus) {
    exchange.Ended = true;
    exchange.Result.Reason = reason;
    exchange.Result.Reply = WithoutValues(exchange.Request);
    exchange.Result.Reply.ErrorStatus = errorStatus;
}

void EndWithTimeout(Exchange& exchange, EngineIds& engines) {
    if (exchange.Destination.Version == kVersion3) {
        // The agent may have been replaced or restarted with another engine ID while nothing reached it:
        // the next request discovers the engine again.
        engines.erase(exchange.Key.Agent);
    }
    exchange.Result.Delivered.EngineUndiscovered = exchange.Step == Exchange::Stage::Discovery;
    EndWithoutReply(exchange, status::Timeout);
}

namespace {

// An authenticated report refused the request as outside the agent's time window, with engine boots or time
// that went back below what net-snmp knew: what net-snmp knew of the engine's boots and time goes back to
// nothing, as at a new start, and the next request learns the engine and its boots and time anew. The
// request is not sent again: the agent may be another switch that carries the same engine ID.
Next EndWithTimeWentBack(Exchange& exchange, NetEvent& event, EngineIds& engines) {
    set_enginetime(reinterpret_cast<const u_char*>(event.EngineId.data()),
                   static_cast<u_int>(event.EngineId.size()), 0, 0, TRUE);
    engines.erase(exchange.Key.Agent);
    Delivery& delivered = exchange.Result.Delivered;
    delivered.EngineTimeWentBack =
        Delivery::TimeWentBack{event.TimeWentBack->first, event.TimeWentBack->second};
    // Every copy carried the boots and time the agent refused, unless a copy before went unanswered: that
    // one may have reached the switch before its counter went back.
    delivered.Refused = !delivered.Resent;
    EndWithReply(exchange, event, std::move(event.Reply));
    return Next::End;
}

} // namespace

Next Apply(Exchange& exchange, NetEvent& event, EngineIds& engines) {
    switch (event.What) {
    case NetEvent::Kind::Response:
        if (exchange.Step == Exchange::Stage::Discovery) {
            return Discovered(exchange, event, engines);
        }
        exchange.AnsweredByResponse = true;
        EndWithReply(exchange, event, std::move(event.Reply));
        return Next::End;
    case NetEvent::Kind::Report:
        if (exchange.Step == Exchange::Stage::Discovery) {
            return Discovered(exchange, event, engines);
        }
        if (event.TimeWentBack) {
            return EndWithTimeWentBack(exchange, event, engines);
        }
        if (event.NotInTimeWindow && !exchange.TimeWindowRetried) {
            // net-snmp has learnt the agent's time from the report and sends the request again.
            exchange.TimeWindowRetried = true;
            exchange.Deadline = StageDeadline(exchange);
            return Next::Wait;
        }
        if (event.UnknownEngineId) {
            // The agent's engine changed (a switch replaced, or reset to its factory settings): whatever
            // this request does, the next one discovers the new engine.
            engines.erase(exchange.Key.Agent);
            if (!exchange.Rediscovered &&
                !(exchange.Type == PduType::Set && exchange.Result.Delivered.Resent)) {
                // A report means the agent did not process the request: it is sent once more, to the new
                // engine. Not a SET that went out more than once, all of whose copies cannot be vouched for:
                // the agent that reported applied none, but an earlier copy may have reached the switch
                // that stood at the address before; the user decides whether to write again.
                exchange.Rediscovered = true;
                exchange.Result.Delivered = Delivery();
                exchange.Step = Exchange::Stage::Discovery;
                return Next::SendStage;
            }
            // Every copy went to the engine ID the agent reports it does not have.
            exchange.Result.Delivered.Refused = true;
        }
        EndWithReply(exchange, event, std::move(event.Reply));
        return Next::End;
    case NetEvent::Kind::Timeout:
        EndWithTimeout(exchange, engines);
        return Next::End;
    case NetEvent::Kind::SendFailed:
        EndWithoutReply(exchange, status::Response, event.Status);
        return Next::End;
    case NetEvent::Kind::PortUnreachable:
        // Nothing listens at the agent's port: the copy refused so reached no agent, nor did the discovery
        // of an SNMPv3 agent's engine. A copy sent before it that got no answer may have been taken before
        // the agent stopped. The agent that comes back may be another one.
        if (exchange.Destination.Version == kVersion3) {
            engines.erase(exchange.Key.Agent);
        }
        exchange.Result.Delivered.Refused = !exchange.Result.Delivered.Resent;
        EndWithoutReply(exchange, status::Response, status::PortUnreachable);
        return Next::End;
    case NetEvent::Kind::Undecodable:
        // The reply that came could not be read: no time-out, a reply that cannot be decoded.
        EndWithoutReply(exchange, status::Response, status::InvalidPdu);
        return Next::End;
    case NetEvent::Kind::Resent:
        if (exchange.Step == Exchange::Stage::Request) {
            // The agent may answer (and a SET may apply) either copy.
            exchange.Result.Delivered.Resent = true;
        }
        return Next::Wait;
    case NetEvent::Kind::SecurityError:
        // Usually followed by the report that says which check failed; ended after the read otherwise.
        exchange.PendingSecurityStatus = event.Status;
        return Next::Wait;
    case NetEvent::Kind::Other:
        break;
    }
    return Next::Wait;
}

} // namespace snmpa::detail
