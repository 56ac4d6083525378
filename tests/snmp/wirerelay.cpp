#include "tests/snmp/wirerelay.h"

#include "tests/snmp/udprelay.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <netinet/in.h>
#include <poll.h>
#include <set>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

WireRelay::WireRelay(uint16_t upstreamPort) : upstreamPort_(upstreamPort) {
    front_ = BoundUdpSocket(port_);
    uint16_t unused = 0;
    back_ = BoundUdpSocket(unused);
    const int on = 1;
    for (const int socket : {front_, back_}) {
        setsockopt(socket, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
    }
    thread_ = std::thread([this] { Serve(); });
}

WireRelay::~WireRelay() {
    stop_ = true;
    thread_.join();
    if (front_ >= 0) {
        close(front_);
    }
    close(back_);
    for (const int socket : answerSockets_) {
        close(socket);
    }
}

void WireRelay::AnswerFrom(const char* address) {
    if (address == nullptr) {
        answerFrom_ = -1;
        return;
    }
    uint16_t unused = 0;
    answerSockets_.push_back(BoundUdpSocket(unused, address));
    answerFrom_ = answerSockets_.back();
}

std::vector<WireDatagram> WireRelay::Log() const {
    const std::lock_guard<std::mutex> lock(logLock_);
    return log_;
}

bool WireRelay::Take(int socket, bool fromProgram, std::string& datagram, sockaddr_in* sender) {
    datagram.resize(65536);
    iovec part{datagram.data(), datagram.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))] = {};
    msghdr message{};
    message.msg_name = sender;
    message.msg_namelen = sender != nullptr ? sizeof *sender : 0;
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t size = recvmsg(socket, &message, 0);
    if (size <= 0) {
        return false;
    }
    datagram.resize(static_cast<std::size_t>(size));
    WireDatagram entry;
    entry.at = std::chrono::system_clock::now();
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
            timespec stamp{};
            std::memcpy(&stamp, CMSG_DATA(c), sizeof stamp);
            entry.at = std::chrono::system_clock::time_point(
                std::chrono::duration_cast<std::chrono::system_clock::duration>(
                    std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec)));
        }
    }
    entry.fromProgram = fromProgram;
    entry.header = agent::DecodeHeader(datagram);
    if (!fromProgram && entry.header && entry.header->pduType == agent::kReport && reportsToDrop_ > 0) {
        --reportsToDrop_;
        entry.dropped = true;
    }
    const std::lock_guard<std::mutex> lock(logLock_);
    log_.push_back(entry);
    return !entry.dropped;
}

void WireRelay::Serve() {
    std::string datagram;
    sockaddr_in sender{};
    bool senderKnown = false;
    while (!stop_) {
        pollfd entries[] = {{front_, POLLIN, 0}, {back_, POLLIN, 0}};
        if (poll(entries, 2, 20) <= 0) {
            continue;
        }
        if ((entries[0].revents & POLLIN) != 0) {
            sockaddr_in from{};
            if (Take(front_, true, datagram, &from)) {
                sender = from;
                senderKnown = true;
                sockaddr_in to{};
                to.sin_family = AF_INET;
                to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                to.sin_port = htons(upstreamPort_.load());
                sendto(back_, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to),
                       sizeof to);
                if (closeAfterNext_.exchange(false)) {
                    // Polled no more: a negative descriptor is skipped.
                    close(front_);
                    front_ = -1;
                }
            }
        }
        if ((entries[1].revents & POLLIN) != 0 && Take(back_, false, datagram, nullptr) && senderKnown &&
            front_ >= 0) {
            const int elsewhere = answerFrom_;
            sendto(elsewhere >= 0 ? elsewhere : front_, datagram.data(), datagram.size(), 0,
                   reinterpret_cast<sockaddr*>(&sender), sizeof sender);
        }
    }
}

std::vector<WireDatagram> SentAfter(const std::vector<WireDatagram>& log,
                                    std::chrono::system_clock::time_point since, int32_t requestId) {
    std::vector<WireDatagram> sent;
    for (const WireDatagram& datagram : log) {
        if (datagram.fromProgram && datagram.at > since && datagram.header &&
            datagram.header->requestId == requestId) {
            sent.push_back(datagram);
        }
    }
    return sent;
}

std::map<int32_t, std::chrono::system_clock::time_point>
ReportedRequests(const std::vector<WireDatagram>& log, uint8_t requestType, const agent::Oid& counter) {
    std::map<int64_t, int32_t> requestOfMessage;
    std::set<int32_t> ofType;
    std::map<int32_t, std::chrono::system_clock::time_point> reported;
    for (const WireDatagram& datagram : log) {
        if (!datagram.header) {
            continue;
        }
        const agent::WireHeader& header = *datagram.header;
        if (datagram.fromProgram) {
            if (header.requestId) {
                requestOfMessage[header.messageId] = *header.requestId;
                if (header.pduType == requestType) {
                    ofType.insert(*header.requestId);
                }
            }
            continue;
        }
        if (header.pduType != agent::kReport || header.firstOid != counter) {
            continue;
        }
        int32_t request = header.requestId.value_or(0);
        if (const auto sent = requestOfMessage.find(header.messageId);
            request == 0 && sent != requestOfMessage.end()) {
            request = sent->second;
        }
        if (ofType.count(request) != 0) {
            reported.emplace(request, datagram.at);
        }
    }
    return reported;
}

std::string WireText(const std::vector<WireDatagram>& log) {
    std::string text;
    for (const WireDatagram& datagram : log) {
        char line[200];
        const double seconds = std::chrono::duration<double>(datagram.at - log.front().at).count();
        std::snprintf(line, sizeof line, "%8.3f %s%s", seconds, datagram.fromProgram ? "->" : "<-",
                      datagram.dropped ? " dropped" : "");
        text += line;
        if (datagram.header) {
            const agent::WireHeader& header = *datagram.header;
            text += " msg " + std::to_string(header.messageId) + " engine ";
            for (const char c : header.engineId) {
                std::snprintf(line, sizeof line, "%02X", static_cast<unsigned char>(c));
                text += line;
            }
            std::snprintf(line, sizeof line, " pdu %02X", header.pduType);
            text += line;
            if (header.requestId) {
                text += " request " + std::to_string(*header.requestId);
            }
        }
        text += '\n';
    }
    return text;
}
