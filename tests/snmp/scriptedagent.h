#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// An SNMP v1/v2c agent of the test's own on 127.0.0.1 that answers from a script, so that tests can
// send what no real agent sends: OIDs that go backwards, bindings missing or reordered, values of the
// wrong type, error statuses in the middle of a walk, datagrams that are no SNMP message. It runs on a
// thread of its own, so it answers blocking requests as well; the script runs on that thread.
namespace agent {

using Oid = std::vector<uint32_t>;

// BER tags of values.
inline constexpr uint8_t kInteger = 0x02;
inline constexpr uint8_t kOctets = 0x04;
inline constexpr uint8_t kNull = 0x05;
inline constexpr uint8_t kObjectId = 0x06;
inline constexpr uint8_t kGauge = 0x42;
inline constexpr uint8_t kNoSuchObject = 0x80;
inline constexpr uint8_t kEndOfMibView = 0x82;

// PDU tags.
inline constexpr uint8_t kGet = 0xA0;
inline constexpr uint8_t kGetNext = 0xA1;
inline constexpr uint8_t kSet = 0xA3;
inline constexpr uint8_t kResponse = 0xA2;
inline constexpr uint8_t kReport = 0xA8;

struct Binding {
    Oid oid;
    uint8_t tag = kNull;
    std::string content; // the value's encoded content octets
};

struct Request {
    int version = 0; // 0 v1, 1 v2c
    std::string community;
    uint8_t type = kGet;
    int32_t requestId = 0;
    std::vector<Binding> bindings;
};

struct Reply {
    int32_t errorStatus = 0;
    int32_t errorIndex = 0;
    std::vector<Binding> bindings;
    // Sent instead of an encoded reply when set.
    std::optional<std::string> datagram;
    bool silent = false;
};

Oid ParseOid(const std::string& dotted);
std::string OidText(const Oid& oid);
Binding IntegerValue(const Oid& oid, int32_t value);
Binding OctetsValue(const Oid& oid, const std::string& octets);
Binding ExceptionValue(const Oid& oid, uint8_t tag);

// SNMPv3 (for a raw script): the message ID and the user name of a message; nothing for a datagram that is
// no SNMPv3 message.
struct V3Message {
    int64_t messageId = 0;
    std::string userName;
};
std::optional<V3Message> DecodeV3(const std::string& datagram);

// What anyone on the wire can read of an SNMP message: its version; of SNMPv3 the message ID, the flags,
// the authoritative engine ID and the user name; and the PDU's type, request ID and first OID where the PDU
// travels in the clear (SNMP v1, v2c, and SNMPv3 without privacy). Nothing for a datagram that is no SNMP
// message.
struct WireHeader {
    int version = 0; // 0 v1, 1 v2c, 3 v3
    int64_t messageId = 0;
    uint8_t flags = 0;
    std::string engineId;
    std::string userName;
    uint8_t pduType = 0; // 0 when the PDU is encrypted
    std::optional<int32_t> requestId;
    Oid firstOid; // of the PDU's first binding, when it has one
};
std::optional<WireHeader> DecodeHeader(const std::string& datagram);

// An SNMPv3 report as an agent sends one about a request it did not process: by default without
// authentication or privacy (flags 0), with the report PDU (tag 0xA8) naming one counter. An authenticated
// one (flags 1) carries the agent's engine boots and time, and its digest.
struct V3Report {
    int64_t messageId = 0;
    std::string engineId;
    std::string userName;
    Oid counter;
    uint8_t flags = 0;
    uint8_t pduType = 0xA8;
    int64_t boots = 1;
    int64_t time = 1;
    std::string digest;
};
std::string EncodeV3Report(const V3Report& report);

// The agent. `script` gets every decoded request and the number of requests before it.
class ScriptedAgent {
public:
    using Script = std::function<Reply(const Request& request, int sequence)>;

    explicit ScriptedAgent(Script script);
    // An agent that answers every datagram through a script of its own: the datagram and the number of
    // datagrams before it; the answer to send, or nothing. For messages the request script does not
    // decode (SNMPv3).
    using RawScript = std::function<std::optional<std::string>(const std::string& datagram, int sequence)>;
    explicit ScriptedAgent(RawScript script);
    ~ScriptedAgent();
    ScriptedAgent(const ScriptedAgent&) = delete;
    ScriptedAgent& operator=(const ScriptedAgent&) = delete;

    uint16_t Port() const { return port_; }
    int Requests() const { return requests_; }

private:
    // Opens the socket and starts serving on the agent's thread.
    void Start();
    void Serve();

    Script script_;
    RawScript raw_;
    int socket_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// A script that serves a table of values the way an honest agent does (GET and GET-NEXT, endOfMibView
// for v2c, noSuchName for v1 past the last object); `twist` may change each reply before it goes out.
using Values = std::map<Oid, Binding>;

// A script of an SNMPv3 agent that answers the discovery of its engine (a message sent to no engine ID)
// with a report that names the engine, and nothing else.
ScriptedAgent::RawScript DiscoveryOnly(std::string engineId);
ScriptedAgent::Script HonestAgent(Values values,
                                  std::function<void(const Request&, int sequence, Reply&)> twist = nullptr);

} // namespace agent
