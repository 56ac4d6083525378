#pragma once

#include "snmp/netsnmp/detail/netsnmp.h"
#include "snmp/netsnmp/snmpvalue.h"
#include "snmp/netsnmp/udpaddress.h"

#include <cerrno>
#include <compare>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Internal to the SNMP adapter.
namespace snmpa::detail {

// What one net-snmp session is opened for: its agent, version, time-out and retries. net-snmp takes the
// version, time-out and retry count from the session, so each combination gets a session of its own;
// communities and SNMPv3 parameters travel in each PDU.
struct ChannelKey {
    UdpEndpoint Agent;
    int Version = 0;
    int TimeoutCentiseconds = 0;
    int Retries = 0;
    friend auto operator<=>(const ChannelKey&, const ChannelKey&) = default;
};

// One event of a net-snmp session, taken out of net-snmp's callback so that it can be handled after
// net-snmp has returned.
struct NetEvent {
    // Undecodable: the request timed out after a datagram that net-snmp could not parse arrived on its
    // socket, most likely its reply. Resent: net-snmp sent the request again after a time-out.
    // PortUnreachable: the agent's host answered the request with ICMP port unreachable.
    enum class Kind {
        Response,
        Report,
        Timeout,
        SendFailed,
        SecurityError,
        Undecodable,
        Resent,
        PortUnreachable,
        Other
    };
    Kind What = Kind::Other;
    long RequestId = 0;
    // Response: the reply. Report: the report's bindings, ErrorStatus the status it stands for.
    Pdu Reply;
    // SendFailed and SecurityError: the status of net-snmp's error number.
    int Status = 0;
    bool NotInTimeWindow = false; // a report that net-snmp answers by sending the request again
    bool UnknownEngineId = false;
    // An authenticated notInTimeWindow report that net-snmp dropped, since the agent's engine boots or
    // time in it went back below those net-snmp had learnt: the boots it knew and the boots reported.
    std::optional<std::pair<long, long>> TimeWentBack;
    std::string EngineId; // the authoritative engine of a received SNMPv3 message
    std::string SourceAddress;
    uint16_t SourcePort = 0;
};

// One net-snmp session (one UDP socket) to one agent. Events of its requests are appended to the queue
// it was opened with. The socket is connected to the agent: the kernel passes on datagrams from the
// agent's address and port alone, and reports an ICMP port unreachable from the agent's host as the
// socket's error, which the channel turns into an event of the request in flight.
class Channel {
public:
    // Opens the session; nullptr with `status` set when that fails.
    static std::unique_ptr<Channel> Open(const ChannelKey& key, std::deque<NetEvent>* events, int& status);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // Sends a PDU, which the channel owns from then on. Returns 0 and net-snmp's request ID, or the status
    // of the failure (nothing was sent).
    int Send(netsnmp_pdu* pdu, long& requestId);

    int Descriptor() const;
    // A reply burst is read in one go, but never so long that other work starves.
    static constexpr int kMaxDatagramsPerRead = 256;

    // Reads the datagrams that have arrived, at most `maxDatagrams` of them, without waiting. Reading
    // one stops without a look at the socket that would find it empty.
    void ReadAvailable(int maxDatagrams = kMaxDatagramsPerRead);
    // Retransmits and times out what is due.
    void HandleTimeouts();
    // Waits until a datagram arrives, the next retransmission or time-out is due, or `maxMilliseconds`
    // have passed.
    void WaitForActivity(int maxMilliseconds);
    // How long a wait may last before the next retransmission or time-out is due: at most
    // `maxMilliseconds`.
    int MillisecondsUntilDue(int maxMilliseconds) const;
    // Drops the engine ID net-snmp learnt for the session from a report, so that a discovery probe goes
    // out without one.
    void ForgetLearntEngineId();
    // Drops a port unreachable that arrived while the channel was idle, for a request that had ended: it
    // must not be taken for the next request's.
    void ClearPendingError();

    const ChannelKey& Key() const { return key_; }

    // Whether net-snmp still holds a request sent on this channel: one it has not reported as answered or
    // timed out. net-snmp sends such a request again when its time-out falls due (or at once on a
    // notInTimeWindow report) and takes replies for it; it has no way to let go of one request but closing
    // the channel.
    bool HoldsRequests() const { return !held_.empty(); }

    // Serving an exchange; an idle channel waits for the next request of its key.
    bool Busy() const { return busy_; }
    void SetBusy(bool busy) { busy_ = busy; }

private:
    Channel(const ChannelKey& key, std::deque<NetEvent>* events) : key_(key), events_(events) {}
    static int OnNetSnmpEvent(int operation, netsnmp_session* session, int requestId, netsnmp_pdu* pdu,
                              void* magic);
    void Record(int operation, netsnmp_session* session, int requestId, netsnmp_pdu* pdu);
    // What net-snmp's receive of one datagram returned: its size, or -1 and the error number.
    struct Received {
        int Size = -1;
        int Error = EAGAIN;
    };
    using ReceiveFunction = int (*)(netsnmp_transport*, void*, int, void**, int*);
    // Has net-snmp read one datagram (or the socket's pending error) and hand it on.
    Received ReadOne(netsnmp_transport& transport);
    // Stands in for the transport's receive function during ReadOne.
    static int KeepReceived(netsnmp_transport* transport, void* buffer, int size, void** opaque,
                            int* opaqueLength);
    // True when net-snmp's parser refuses the datagram of `size` octets in datagram_ (the copy kept while
    // net-snmp read it). Only for SNMP v1 and v2c: an SNMPv3 message cannot be parsed without the user's
    // keys.
    bool IsUndecodable(std::size_t size);
    // An SNMPv3 datagram of `size` octets in datagram_ that net-snmp did not read: when it is a report
    // sent without authentication about a request in flight (an agent whose engine ID changed answers so,
    // and net-snmp, which knows the user only for the old engine, drops it), it is recorded as that
    // request's report; so is an authenticated notInTimeWindow report whose digest the user's key proves,
    // which net-snmp drops when the agent's engine boots or time went back (RecordTimeWentBack).
    void RecordPlainReport(std::size_t size);
    bool RecordTimeWentBack(std::string_view message);
    // The request a report of the message ID answers, which stops being one net-snmp still sends copies
    // of for the adapter; 0 when no request of this channel's in flight sent that message.
    long TakeReportedRequest(long messageId);
    // The agent's host refused the request sent last (ICMP port unreachable): recorded as its event.
    void RecordPortUnreachable();

    ChannelKey key_;
    std::deque<NetEvent>* events_;
    void* session_ = nullptr;
    bool closing_ = false;
    // The request a received message answers: its own request ID, or for an SNMPv3 message that carries
    // none (a report to a request the agent could not decrypt or authenticate), the request whose
    // message ID it echoes.
    long RequestOf(long requestId, const netsnmp_pdu* pdu) const;
    void ForgetMessagesOf(long requestId);

    // Messages net-snmp parsed and handed on; datagrams on this socket that net-snmp could not parse,
    // and their count when each request in flight was sent.
    uint64_t messages_ = 0;
    // Copies net-snmp sent again at once, while it read a notInTimeWindow report it took.
    uint64_t resentOnReport_ = 0;
    uint64_t undecodable_ = 0;
    std::map<long, uint64_t> undecodableAtSend_;
    // The last datagram received, the outcome of the read under way, and the transport's own receive
    // function while it runs.
    std::vector<u_char> datagram_;
    Received received_;
    ReceiveFunction ownReceive_ = nullptr;
    // SNMPv3: the message ID of every copy of a request in flight, and its request ID.
    std::map<long, long> requestOfMessage_;
    // The requests net-snmp holds (see HoldsRequests), and the one sent last.
    std::set<long> held_;
    long lastSent_ = 0;
    bool busy_ = false;
    // Whether net-snmp is handling the time-outs (HandleTimeouts): a copy of a request it sends again
    // then went unanswered. One it sends while it reads a datagram answers a report that refused the
    // first copy (notInTimeWindow, after the agent restarted), which net-snmp 5.9 handles without passing
    // the report on: no copy went unanswered, and the agent acted on none but the last.
    bool handlingTimeouts_ = false;
};

} // namespace snmpa::detail
