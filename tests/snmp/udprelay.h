#pragma once

#include "tests/common/waitfor.h"

#include <cstdint>
#include <functional>
#include <string>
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

// A non-blocking UDP socket bound to a free port of an address of the loopback network (127.0.0.1 unless
// given), and the port.
int BoundUdpSocket(uint16_t& port, const char* address = "127.0.0.1");

// A UDP port on 127.0.0.1 that no one listens on now.
uint16_t FreeUdpPort();

// Processes events for a while.
void SpinFor(int milliseconds);
