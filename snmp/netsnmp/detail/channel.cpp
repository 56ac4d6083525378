#include "snmp/netsnmp/detail/channel.h"

#include "snmp/netsnmp/detail/netsnmp.h"
#include "snmp/netsnmp/detail/pduconversion.h"
#include "snmp/netsnmp/detail/usmusers.h"
#include "snmp/netsnmp/replydecoder.h"
#include "snmp/netsnmp/snmpstatus.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace snmpa::detail {
namespace {

// The channel whose datagram net-snmp is receiving (set by Channel::ReadOne only).
thread_local Channel* reading = nullptr;

bool IsReadable(int descriptor, int timeoutMilliseconds) {
    pollfd entry{descriptor, POLLIN, 0};
    return poll(&entry, 1, timeoutMilliseconds) > 0 && (entry.revents & (POLLIN | POLLERR)) != 0;
}

// Connects a UDP socket to the agent: from then on the kernel takes datagrams from the agent's address and
// port alone, and keeps an ICMP error about a datagram sent to it (port unreachable) as the socket's error.
bool ConnectTo(int descriptor, const UdpEndpoint& agent) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    std::memcpy(&address.sin_addr.s_addr, agent.Address.data(), agent.Address.size());
    address.sin_port = htons(agent.Port);
    return connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// The status of a send net-snmp could not make: its host's refusal, once an ICMP port unreachable has
// arrived, or net-snmp's error.
int SendFailureStatus(const netsnmp_session* session) {
    if (session == nullptr) {
        return status::GeneralError;
    }
    if (session->s_errno == ECONNREFUSED) {
        return status::PortUnreachable;
    }
    const int status = StatusOfLibraryError(session->s_snmp_errno);
    return status == status::Success ? status::TransportFailed : status;
}

} // namespace

std::unique_ptr<Channel> Channel::Open(const ChannelKey& key, std::deque<NetEvent>* events, int& status) {
    std::unique_ptr<Channel> channel(new Channel(key, events));
    netsnmp_session settings;
    snmp_sess_init(&settings);
    std::string peer = "udp:" + key.Agent.AddressText() + ':' + std::to_string(key.Agent.Port);
    settings.peername = peer.data();
    settings.version = NetSnmpVersion(key.Version);
    settings.timeout = static_cast<long>(key.TimeoutCentiseconds) * 10000L;
    settings.retries = key.Retries;
    // Engine discovery is done by the adapter without blocking; net-snmp must not probe on its own.
    settings.flags |= SNMP_FLAGS_DONT_PROBE;
    settings.securityModel = SNMP_SEC_MODEL_USM;
    settings.callback = &Channel::OnNetSnmpEvent;
    settings.callback_magic = channel.get();
    channel->session_ = snmp_sess_open(&settings);
    if (channel->session_ == nullptr) {
        status = StatusOfLibraryError(settings.s_snmp_errno);
        if (status == status::Success) {
            status = status::TransportFailed;
        }
        return nullptr;
    }
    netsnmp_transport* transport = snmp_sess_transport(channel->session_);
    if (transport == nullptr || transport->sock < 0 || !ConnectTo(transport->sock, key.Agent)) {
        // A socket that would take any sender's datagram for the agent's reply is not used.
        status = status::TransportFailed;
        return nullptr;
    }
    netsnmp_session* opened = snmp_sess_session(channel->session_);
    if (opened != nullptr) {
        // net-snmp clears the flag once the session is open; without it every SNMPv3 send to an agent of
        // unknown engine would first run a blocking probe.
        opened->flags |= SNMP_FLAGS_DONT_PROBE;
    }
    if (key.Version != 3 && opened != nullptr) {
        // Every PDU carries its own community. The session's community (net-snmp fills in "public") must
        // never stand in for an empty one.
        SNMP_FREE(opened->community);
        opened->community = static_cast<u_char*>(calloc(1, 1));
        opened->community_len = 0;
    }
    status = status::Success;
    return channel;
}

Channel::~Channel() {
    closing_ = true;
    if (session_ != nullptr) {
        snmp_sess_close(session_);
    }
}

int Channel::Send(netsnmp_pdu* pdu, long& requestId) {
    netsnmp_session* session = snmp_sess_session(session_);
    if (session != nullptr) {
        session->s_snmp_errno = SNMPERR_SUCCESS;
        session->s_errno = 0;
    }
    const long messageId = pdu->msgid;
    requestId = snmp_sess_async_send(session_, pdu, &Channel::OnNetSnmpEvent, this);
    if (requestId != 0) {
        held_.insert(requestId);
        lastSent_ = requestId;
        undecodableAtSend_[requestId] = undecodable_;
        if (key_.Version == 3) {
            requestOfMessage_[messageId] = requestId;
        }
        return status::Success;
    }
    snmp_free_pdu(pdu);
    return SendFailureStatus(session);
}

int Channel::Descriptor() const {
    netsnmp_transport* transport = snmp_sess_transport(session_);
    return transport != nullptr ? transport->sock : -1;
}

void Channel::ReadAvailable(int maxDatagrams) {
    netsnmp_transport* transport = snmp_sess_transport(session_);
    if (transport == nullptr || transport->sock < 0) {
        return;
    }
    for (int i = 0; i < maxDatagrams; ++i) {
        const uint64_t messagesBefore = messages_;
        const uint64_t resentBefore = resentOnReport_;
        const Received received = ReadOne(*transport);
        if (received.Size < 0) {
            if (received.Error == EAGAIN || received.Error == EWOULDBLOCK) {
                break;
            }
            if (received.Error == ECONNREFUSED) {
                RecordPortUnreachable();
            }
            continue; // a pending socket error (an ICMP report), taken by the read
        }
        // A datagram net-snmp handed on as a message was parsed, and so was a notInTimeWindow report it
        // answered by sending the request again; only one it dropped is looked at again.
        if (messages_ != messagesBefore || resentOnReport_ != resentBefore) {
            continue;
        }
        const auto size = static_cast<std::size_t>(received.Size);
        if (key_.Version == 3) {
            RecordPlainReport(size);
        } else if (IsUndecodable(size)) {
            ++undecodable_;
        }
    }
}

Channel::Received Channel::ReadOne(netsnmp_transport& transport) {
    // net-snmp receives through the transport's own function; for the length of this read it goes through
    // KeepReceived, which keeps a copy of the datagram and the outcome. No read of the socket beside
    // net-snmp's is needed to tell whether a datagram was there and what it held.
    received_ = Received{};
    ownReceive_ = transport.f_recv;
    Channel* const outerReader = reading;
    reading = this;
    transport.f_recv = &Channel::KeepReceived;
    // A read that finds the socket empty (or takes a pending socket error) leaves net-snmp's session
    // error set; the session's error is what net-snmp reports a later failure by when that failure does
    // not set one of its own, so it goes back to what it was.
    netsnmp_session* session = snmp_sess_session(session_);
    const int libraryErrorBefore = session != nullptr ? session->s_snmp_errno : 0;
    const int systemErrorBefore = session != nullptr ? session->s_errno : 0;
    netsnmp_large_fd_set readable;
    netsnmp_large_fd_set_init(&readable, transport.sock + 1);
    NETSNMP_LARGE_FD_SET(transport.sock, &readable);
    snmp_sess_read2(session_, &readable);
    netsnmp_large_fd_set_cleanup(&readable);
    transport.f_recv = ownReceive_;
    reading = outerReader;
    if (received_.Size < 0 && session != nullptr) {
        session->s_snmp_errno = libraryErrorBefore;
        session->s_errno = systemErrorBefore;
    }
    return received_;
}

int Channel::KeepReceived(netsnmp_transport* transport, void* buffer, int size, void** opaque,
                          int* opaqueLength) {
    Channel* const channel = reading;
    const int received = channel->ownReceive_(transport, buffer, size, opaque, opaqueLength);
    channel->received_.Size = received;
    channel->received_.Error = received < 0 ? errno : 0;
    if (received >= 0) {
        KeepForParser(std::string_view(static_cast<const char*>(buffer), static_cast<std::size_t>(received)),
                      channel->datagram_);
    }
    return received;
}

bool Channel::IsUndecodable(std::size_t size) {
    netsnmp_session settings;
    snmp_sess_init(&settings);
    settings.version = SNMP_DEFAULT_VERSION;
    auto* pdu = static_cast<netsnmp_pdu*>(calloc(1, sizeof(netsnmp_pdu)));
    if (pdu == nullptr) {
        return false;
    }
    const int parsed = snmp_parse(nullptr, &settings, pdu, datagram_.data(), size);
    snmp_free_pdu(pdu);
    return parsed != SNMPERR_SUCCESS;
}

long Channel::TakeReportedRequest(long messageId) {
    const auto found = requestOfMessage_.find(messageId);
    if (found == requestOfMessage_.end()) {
        return 0;
    }
    // The report ends the request for the adapter: net-snmp, which did not read it, may still send the
    // request again or time it out, and such an event of a request that has ended is dropped.
    const long request = found->second;
    ForgetMessagesOf(request);
    return request;
}

void Channel::RecordPlainReport(std::size_t size) {
    const std::string_view message(reinterpret_cast<const char*>(datagram_.data()), size);
    PlainReport report;
    if (!DecodePlainReport(message, report)) {
        RecordTimeWentBack(message);
        return;
    }
    const long request = TakeReportedRequest(report.MessageId);
    if (request == 0) {
        return; // no request of this channel's in flight sent that message
    }
    NetEvent event;
    event.What = NetEvent::Kind::Report;
    event.RequestId = request;
    event.Reply.ErrorStatus = report.Status;
    event.UnknownEngineId = report.Status == status::UsmUnknownEngineId;
    event.EngineId = std::move(report.EngineId);
    events_->push_back(std::move(event));
}

bool Channel::RecordTimeWentBack(std::string_view message) {
    AuthenticatedReport report;
    if (!DecodeAuthenticatedReport(message, report) || report.Status != status::UsmNotInTimeWindow ||
        requestOfMessage_.count(report.MessageId) == 0) {
        return false;
    }
    // Only the digest tells the agent's report from anyone's datagram; net-snmp checked it before it
    // found the agent's boots or time older than those it knew, and dropped the report.
    if (!HasValidDigest(message, report.EngineId, report.UserName, report.DigestOffset,
                        report.DigestLength)) {
        return false;
    }
    // What net-snmp knows of the agent's boots and time, which a report it dropped left as they were: the
    // report's boots went back below them, or with the same boots its time went back out of the window.
    std::vector<u_char> engine(report.EngineId.begin(), report.EngineId.end());
    u_int knownBoots = 0;
    u_int knownTime = 0;
    u_int knownLastTime = 0;
    if (get_enginetime_ex(engine.data(), static_cast<u_int>(engine.size()), &knownBoots, &knownTime,
                          &knownLastTime, TRUE) != SNMPERR_SUCCESS) {
        return false;
    }
    const bool bootsWentBack = report.EngineBoots < static_cast<long>(knownBoots);
    const bool timeWentBack = report.EngineBoots == static_cast<long>(knownBoots) &&
                              report.EngineTime + USM_TIME_WINDOW < static_cast<long>(knownLastTime);
    if (!bootsWentBack && !timeWentBack) {
        return false;
    }
    NetEvent event;
    event.What = NetEvent::Kind::Report;
    event.RequestId = TakeReportedRequest(report.MessageId);
    event.Reply.ErrorStatus = report.Status;
    event.TimeWentBack = std::make_pair(static_cast<long>(knownBoots), report.EngineBoots);
    event.EngineId = std::move(report.EngineId);
    events_->push_back(std::move(event));
    return true;
}

void Channel::RecordPortUnreachable() {
    if (lastSent_ == 0 || held_.count(lastSent_) == 0) {
        return; // no request of this channel's in flight: it ended before its host's refusal came
    }
    NetEvent event;
    event.What = NetEvent::Kind::PortUnreachable;
    event.RequestId = lastSent_;
    events_->push_back(std::move(event));
}

void Channel::ClearPendingError() {
    const int descriptor = Descriptor();
    if (descriptor >= 0) {
        int error = 0;
        socklen_t length = sizeof error;
        getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &length); // reading it clears it
    }
}

void Channel::HandleTimeouts() {
    struct Handling {
        bool& flag;
        explicit Handling(bool& f) : flag(f) { flag = true; }
        ~Handling() { flag = false; }
    } handling(handlingTimeouts_);
    snmp_sess_timeout(session_);
}

void Channel::WaitForActivity(int maxMilliseconds) {
    const int descriptor = Descriptor();
    const int wait = MillisecondsUntilDue(maxMilliseconds);
    if (descriptor >= 0) {
        IsReadable(descriptor, wait);
    }
}

int Channel::MillisecondsUntilDue(int maxMilliseconds) const {
    int numberOfDescriptors = 0;
    int block = 0;
    timeval untilDue{maxMilliseconds / 1000, (maxMilliseconds % 1000) * 1000};
    netsnmp_large_fd_set unused;
    netsnmp_large_fd_set_init(&unused, Descriptor() + 1);
    snmp_sess_select_info2(session_, &numberOfDescriptors, &unused, &untilDue, &block);
    netsnmp_large_fd_set_cleanup(&unused);
    if (block != 0) {
        return maxMilliseconds;
    }
    const long due = untilDue.tv_sec * 1000L + (untilDue.tv_usec + 999) / 1000;
    return static_cast<int>(std::clamp<long>(due, 0, maxMilliseconds));
}

void Channel::ForgetLearntEngineId() {
    netsnmp_session* session = snmp_sess_session(session_);
    if (session != nullptr) {
        SNMP_FREE(session->securityEngineID);
        session->securityEngineIDLen = 0;
    }
}

int Channel::OnNetSnmpEvent(int operation, netsnmp_session* session, int requestId, netsnmp_pdu* pdu,
                            void* magic) {
    auto* channel = static_cast<Channel*>(magic);
    if (channel != nullptr && !channel->closing_) {
        channel->Record(operation, session, requestId, pdu);
    }
    // Handled: net-snmp removes the request, or sends it again after a notInTimeWindow report.
    return 1;
}

long Channel::RequestOf(long requestId, const netsnmp_pdu* pdu) const {
    if (requestId != 0 || pdu == nullptr) {
        return requestId;
    }
    const auto found = requestOfMessage_.find(pdu->msgid);
    return found != requestOfMessage_.end() ? found->second : requestId;
}

void Channel::ForgetMessagesOf(long requestId) {
    std::erase_if(requestOfMessage_, [requestId](const auto& entry) { return entry.second == requestId; });
}

void Channel::Record(int operation, netsnmp_session* session, int requestId, netsnmp_pdu* pdu) {
    if (operation == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE) {
        ++messages_;
    }
    if (operation == NETSNMP_CALLBACK_OP_RESEND && pdu != nullptr && key_.Version == 3) {
        // A copy sent again goes out with a message ID of its own.
        requestOfMessage_[pdu->msgid] = requestId;
    }
    if (operation == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE || operation == NETSNMP_CALLBACK_OP_SEC_ERROR) {
        requestId = static_cast<int>(RequestOf(requestId, pdu));
    }
    NetEvent event;
    event.RequestId = requestId;
    // Whether a datagram that could not be parsed arrived while this request was in flight.
    bool undecodableSinceSend = false;
    if (auto sent = undecodableAtSend_.find(requestId); sent != undecodableAtSend_.end()) {
        undecodableSinceSend = undecodable_ > sent->second;
        if (operation != NETSNMP_CALLBACK_OP_RESEND) {
            undecodableAtSend_.erase(sent);
        }
    }
    switch (operation) {
    case NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE:
        if (pdu == nullptr) {
            return;
        }
        if (pdu->securityEngineID != nullptr && pdu->securityEngineIDLen > 0) {
            event.EngineId.assign(reinterpret_cast<const char*>(pdu->securityEngineID),
                                  pdu->securityEngineIDLen);
        }
        SourceOf(pdu, event.SourceAddress, event.SourcePort);
        if (pdu->command == SNMP_MSG_RESPONSE) {
            event.What = NetEvent::Kind::Response;
            ConvertResponse(pdu, event.Reply);
        } else if (pdu->command == SNMP_MSG_REPORT) {
            event.What = NetEvent::Kind::Report;
            if (ConvertBindings(pdu, event.Reply.Vbs) != status::Success) {
                event.Reply.Vbs.clear();
            }
            event.Reply.ErrorStatus = ReportStatus(pdu);
            event.NotInTimeWindow = IsNotInTimeWindowReport(pdu);
            event.UnknownEngineId = IsUnknownEngineIdReport(pdu);
        } else {
            return;
        }
        break;
    case NETSNMP_CALLBACK_OP_TIMED_OUT:
        event.What = undecodableSinceSend ? NetEvent::Kind::Undecodable : NetEvent::Kind::Timeout;
        break;
    case NETSNMP_CALLBACK_OP_SEND_FAILED:
        // A copy sent again fails so when the host's port unreachable for the copy before has arrived.
        event.Status = SendFailureStatus(session);
        event.What = event.Status == status::PortUnreachable ? NetEvent::Kind::PortUnreachable
                                                             : NetEvent::Kind::SendFailed;
        break;
    case NETSNMP_CALLBACK_OP_SEC_ERROR:
        event.What = NetEvent::Kind::SecurityError;
        event.Status = StatusOfLibraryError(session != nullptr ? session->s_snmp_errno : SNMPERR_GENERR);
        if (event.Status == status::Success || event.Status == status::GeneralError) {
            event.Status = status::UsmError;
        }
        break;
    case NETSNMP_CALLBACK_OP_RESEND:
        if (!handlingTimeouts_) {
            ++resentOnReport_;
            return; // sent again at once on a report, see handlingTimeouts_
        }
        event.What = NetEvent::Kind::Resent;
        break;
    default:
        return; // connection events carry no outcome
    }
    if (event.What != NetEvent::Kind::SecurityError && event.What != NetEvent::Kind::Resent &&
        !event.NotInTimeWindow) {
        // net-snmp is done with the request (a report of the time window makes it send the request
        // again).
        ForgetMessagesOf(requestId);
    }
    if (operation == NETSNMP_CALLBACK_OP_TIMED_OUT ||
        (operation == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE && !event.NotInTimeWindow)) {
        // net-snmp removes the request once it has told of its reply or of its time-out; after a failed
        // send, a security failure or a report of the time window it may keep it.
        held_.erase(requestId);
    }
    events_->push_back(std::move(event));
}

} // namespace snmpa::detail
