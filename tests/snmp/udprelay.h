#pragma once

#include "tests/common/waitfor.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <QPointer>

class QSocketNotifier;

// An agent of the test's own on 127.0.0.1: it counts the datagrams it receives and, when it has an
// upstream port, forwards each to that port and sends the answer back to the sender after a delay. A
// relay in front of the simulated switch makes it answer late; one without upstream never answers.
class UdpRelay {
public:
    explicit UdpRelay(uint16_t upstreamPort = 0, int delayMilliseconds = 0);
    ~UdpRelay();
    UdpRelay(const UdpRelay&) = delete;
    UdpRelay& operator=(const UdpRelay&) = delete;

    uint16_t Port() const { return port_; }
    int Received() const { return received_; }
    int Answered() const { return answered_; }
    // The datagrams received, in order, as they arrived.
    const std::vector<std::string>& Requests() const { return requests_; }
    void SetDelay(int milliseconds) { delay_ = milliseconds; }

private:
    void OnRequest();
    void OnAnswer();

    int downstream_ = -1;
    int upstream_ = -1;
    uint16_t port_ = 0;
    uint16_t upstreamPort_ = 0;
    int delay_ = 0;
    int received_ = 0;
    int answered_ = 0;
    std::vector<std::string> requests_;
    QPointer<QSocketNotifier> requestNotifier_;
    QPointer<QSocketNotifier> answerNotifier_;
    QPointer<QObject> context_;
    unsigned char senderAddress_[32] = {};
    unsigned senderLength_ = 0;
};

// An address of the test's own in front of a switch that the test can swap for another: every datagram
// sent to it goes to the switch of the moment, and the answers come back from the one address, as from a
// switch replaced at the same address. It runs on a thread of its own, so that it also serves blocking
// requests (which process no events while they wait).
class SwappableRelay {
public:
    explicit SwappableRelay(uint16_t upstreamPort);
    ~SwappableRelay();
    SwappableRelay(const SwappableRelay&) = delete;
    SwappableRelay& operator=(const SwappableRelay&) = delete;

    uint16_t Port() const { return port_; }
    void SwapTo(uint16_t upstreamPort) { upstreamPort_ = upstreamPort; }

private:
    void Serve();

    int front_ = -1;
    int back_ = -1;
    uint16_t port_ = 0;
    std::atomic<uint16_t> upstreamPort_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A UDP port on 127.0.0.1 that no one listens on now.
uint16_t FreeUdpPort();

// Processes events for a while.
void SpinFor(int milliseconds);
