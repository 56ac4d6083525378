#include "tests/snmp/udprelay.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

UdpRelay::UdpRelay(uint16_t upstreamPort, int delayMilliseconds)
    : upstreamPort_(upstreamPort), delay_(delayMilliseconds) {
    context_ = new QObject();
    downstream_ = BoundUdpSocket(port_);
    requestNotifier_ = new QSocketNotifier(downstream_, QSocketNotifier::Read, context_);
    QObject::connect(requestNotifier_, &QSocketNotifier::activated, context_, [this] { OnRequest(); });
    if (upstreamPort_ != 0) {
        uint16_t unused = 0;
        upstream_ = BoundUdpSocket(unused);
        answerNotifier_ = new QSocketNotifier(upstream_, QSocketNotifier::Read, context_);
        QObject::connect(answerNotifier_, &QSocketNotifier::activated, context_, [this] { OnAnswer(); });
    }
}

UdpRelay::~UdpRelay() {
    delete context_.data();
    close(downstream_);
    if (upstream_ >= 0) {
        close(upstream_);
    }
}

void UdpRelay::OnRequest() {
    std::vector<unsigned char> buffer(65536);
    sockaddr_storage from{};
    socklen_t fromLength = sizeof from;
    const ssize_t size = recvfrom(downstream_, buffer.data(), buffer.size(), 0,
                                  reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (size < 0) {
        return;
    }
    ++received_;
    requests_.emplace_back(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(size));
    std::memcpy(senderAddress_, &from, std::min<std::size_t>(fromLength, sizeof senderAddress_));
    senderLength_ = fromLength;
    if (upstream_ < 0) {
        return;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(upstreamPort_);
    sendto(upstream_, buffer.data(), static_cast<std::size_t>(size), 0, reinterpret_cast<sockaddr*>(&to),
           sizeof to);
}

void UdpRelay::OnAnswer() {
    std::vector<unsigned char> buffer(65536);
    const ssize_t size = recv(upstream_, buffer.data(), buffer.size(), 0);
    if (size < 0) {
        return;
    }
    buffer.resize(static_cast<std::size_t>(size));
    std::vector<unsigned char> sender(senderAddress_, senderAddress_ + senderLength_);
    QTimer::singleShot(delay_, context_, [this, buffer, sender] {
        sendto(downstream_, buffer.data(), buffer.size(), 0, reinterpret_cast<const sockaddr*>(sender.data()),
               static_cast<socklen_t>(sender.size()));
        ++answered_;
    });
}

int BoundUdpSocket(uint16_t& port, const char* at) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, at, &address.sin_addr);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

namespace {

// Ports for the switches and the silent addresses a test picks itself: below the build trees' blocks of
// fixture ports (17000 up) and far below the system's ephemeral ports (from 32768), which every SNMP client
// socket of the tests beside takes one of: a port the system handed out and took back can be a client's
// again before a switch binds it, or while a test leaves it closed between two switches. The simulated
// switch's own tests pick theirs below these.
constexpr int kOwnPortsFirst = 13500;
constexpr int kOwnPortsEnd = 17000;

bool FreeOnLoopback(int port) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}

} // namespace

uint16_t FreeUdpPort() {
    // A process walks the range from a random start, so that it never hands out one port twice, while the
    // test processes beside start elsewhere.
    static int next =
        kOwnPortsFirst + static_cast<int>(std::random_device{}() % (kOwnPortsEnd - kOwnPortsFirst));
    for (int tried = 0; tried < kOwnPortsEnd - kOwnPortsFirst; ++tried) {
        const int port = next;
        next = next + 1 == kOwnPortsEnd ? kOwnPortsFirst : next + 1;
        if (FreeOnLoopback(port)) {
            return static_cast<uint16_t>(port);
        }
    }
    std::fprintf(stderr, "no free UDP port between %d and %d\n", kOwnPortsFirst, kOwnPortsEnd - 1);
    return 0;
}

namespace {

// Lets the event loop run for a few milliseconds, sleeping while nothing happens.
void RunEventLoopBriefly() {
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

void SpinFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        RunEventLoopBriefly();
    }
}
