#pragma once

#include "tests/snmp/scriptedagent.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sockaddr_in;

// A datagram that passed a WireRelay, or that it dropped.
struct WireDatagram {
    // When it left its sender: the time the kernel stamped it with on its arrival over loopback.
    std::chrono::system_clock::time_point at;
    // Sent by the program; otherwise an answer of the switch.
    bool fromProgram = true;
    bool dropped = false;
    // What can be read of it without keys; nothing for a datagram that is no SNMP message.
    std::optional<agent::WireHeader> header;
};

// An address of the test's own in front of a switch, on the wire between the program and the switch:
// every datagram sent to it goes to the switch of the moment, and the answers come back from the one
// address, as from a switch replaced at the same address. It keeps a log of every datagram that passed,
// with the time it left, and can drop the switch's reports, as a network loses datagrams. It runs on a
// thread of its own, so that it also serves blocking requests (which process no events while they wait).
class WireRelay {
public:
    explicit WireRelay(uint16_t upstreamPort);
    ~WireRelay();
    WireRelay(const WireRelay&) = delete;
    WireRelay& operator=(const WireRelay&) = delete;

    uint16_t Port() const { return port_; }
    void SwapTo(uint16_t upstreamPort) { upstreamPort_ = upstreamPort; }
    // The switch's next `count` reports are dropped instead of passed on.
    void DropReports(int count) { reportsToDrop_ = count; }
    // From now on the switch's answers go back from a socket of their own on `address` (of the loopback
    // network), on another port than the relay's: as from another host, or another program of the
    // switch's host. With nullptr they go back from the relay's port again.
    void AnswerFrom(const char* address);
    // The program's next datagram is passed on to the switch and the relay's port closes then, before the
    // switch's answer can come back: as a switch that took a request and stopped before it answered, at
    // whose port nothing listens from then on (its host refuses every later datagram).
    void CloseAfterNextRequest() { closeAfterNext_ = true; }
    // Every datagram so far, in the order the relay took them.
    std::vector<WireDatagram> Log() const;

private:
    void Serve();
    // Takes a datagram from the socket, logs it and tells whether it is to be passed on.
    bool Take(int socket, bool fromProgram, std::string& datagram, sockaddr_in* sender);

    int front_ = -1;
    int back_ = -1;
    // The socket the answers go back from when it is not front_; the relay owns every one it made.
    std::atomic<int> answerFrom_{-1};
    std::vector<int> answerSockets_;
    uint16_t port_ = 0;
    std::atomic<uint16_t> upstreamPort_;
    std::atomic<int> reportsToDrop_{0};
    std::atomic<bool> closeAfterNext_{false};
    std::atomic<bool> stop_{false};
    mutable std::mutex logLock_;
    std::vector<WireDatagram> log_;
    std::thread thread_;
};

// The datagrams of a log that the program sent after `since` carrying the request ID.
std::vector<WireDatagram> SentAfter(const std::vector<WireDatagram>& log,
                                    std::chrono::system_clock::time_point since, int32_t requestId);

// The requests of a type (agent::kSet, ...) that the switch refused with a report of the counter
// (usmStatsUnknownEngineIDs, ...), each with the time the first such report left the switch: the request ID
// the report names, or (from an agent that could not read the request) that of the message whose ID it
// echoes. Only requests whose PDU travels in the clear are known by their ID.
std::map<int32_t, std::chrono::system_clock::time_point>
ReportedRequests(const std::vector<WireDatagram>& log, uint8_t requestType, const agent::Oid& counter);

// The log, a line for each datagram, for a failure's message: its time from the first, its way, its message
// ID, the engine ID, the PDU type and request ID where they can be read.
std::string WireText(const std::vector<WireDatagram>& log);
