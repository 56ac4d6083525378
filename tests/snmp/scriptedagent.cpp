#include "tests/snmp/scriptedagent.h"

#include "tests/snmp/udprelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace agent {
namespace {

// ----------------------------------------------------------------------------------------------------
// BER

void PutLength(std::string& out, std::size_t length) {
    if (length < 0x80) {
        out += static_cast<char>(length);
        return;
    }
    std::string digits;
    for (; length > 0; length >>= 8) {
        digits.insert(digits.begin(), static_cast<char>(length & 0xFF));
    }
    out += static_cast<char>(0x80 | digits.size());
    out += digits;
}

std::string Tlv(uint8_t tag, const std::string& content) {
    std::string out(1, static_cast<char>(tag));
    PutLength(out, content.size());
    return out + content;
}

std::string IntegerContent(int64_t value) {
    std::string content;
    for (int k = 7; k >= 0; --k) {
        content += static_cast<char>((value >> (8 * k)) & 0xFF);
    }
    // Shortest two's complement form.
    while (content.size() > 1 && ((content[0] == 0 && (content[1] & 0x80) == 0) ||
                                  (static_cast<uint8_t>(content[0]) == 0xFF && (content[1] & 0x80) != 0))) {
        content.erase(0, 1);
    }
    return content;
}

std::string OidContent(const Oid& oid) {
    std::string content;
    if (oid.size() < 2) {
        return std::string(1, '\0');
    }
    auto put = [&](uint32_t id) {
        std::string base128(1, static_cast<char>(id & 0x7F));
        for (id >>= 7; id > 0; id >>= 7) {
            base128.insert(base128.begin(), static_cast<char>(0x80 | (id & 0x7F)));
        }
        content += base128;
    };
    put(oid[0] * 40 + oid[1]);
    for (std::size_t k = 2; k < oid.size(); ++k) {
        put(oid[k]);
    }
    return content;
}

struct Reader {
    const std::string& data;
    std::size_t at = 0;
    bool failed = false;

    bool Next(uint8_t& tag, std::string& content) {
        if (at + 2 > data.size()) {
            failed = true;
            return false;
        }
        tag = static_cast<uint8_t>(data[at++]);
        std::size_t length = static_cast<uint8_t>(data[at++]);
        if (length & 0x80) {
            const std::size_t digits = length & 0x7F;
            length = 0;
            for (std::size_t k = 0; k < digits && at < data.size(); ++k) {
                length = (length << 8) | static_cast<uint8_t>(data[at++]);
            }
        }
        if (at + length > data.size()) {
            failed = true;
            return false;
        }
        content = data.substr(at, length);
        at += length;
        return true;
    }
};

int64_t IntegerOf(const std::string& content) {
    int64_t value = content.empty() || (content[0] & 0x80) == 0 ? 0 : -1;
    for (char c : content) {
        value = (value << 8) | static_cast<uint8_t>(c);
    }
    return value;
}

Oid OidOf(const std::string& content) {
    Oid oid;
    uint32_t id = 0;
    for (char c : content) {
        id = (id << 7) | (static_cast<uint8_t>(c) & 0x7F);
        if ((c & 0x80) == 0) {
            if (oid.empty()) {
                oid.push_back(id / 40);
                oid.push_back(id % 40);
            } else {
                oid.push_back(id);
            }
            id = 0;
        }
    }
    return oid;
}

std::optional<Request> Decode(const std::string& datagram) {
    Request request;
    Reader outer{datagram};
    uint8_t tag = 0;
    std::string message;
    if (!outer.Next(tag, message) || tag != 0x30) {
        return std::nullopt;
    }
    Reader fields{message};
    std::string content;
    if (!fields.Next(tag, content)) {
        return std::nullopt;
    }
    request.version = static_cast<int>(IntegerOf(content));
    if (!fields.Next(tag, request.community)) {
        return std::nullopt;
    }
    std::string pdu;
    if (!fields.Next(request.type, pdu)) {
        return std::nullopt;
    }
    Reader pduFields{pdu};
    pduFields.Next(tag, content);
    request.requestId = static_cast<int32_t>(IntegerOf(content));
    pduFields.Next(tag, content);
    pduFields.Next(tag, content);
    std::string list;
    if (!pduFields.Next(tag, list)) {
        return std::nullopt;
    }
    Reader vbs{list};
    std::string vb;
    while (vbs.at < list.size() && vbs.Next(tag, vb)) {
        Reader parts{vb};
        Binding binding;
        std::string oid;
        parts.Next(tag, oid);
        binding.oid = OidOf(oid);
        parts.Next(binding.tag, binding.content);
        request.bindings.push_back(std::move(binding));
    }
    return request;
}

std::string Encode(const Request& request, const Reply& reply) {
    std::string list;
    for (const Binding& binding : reply.bindings) {
        list += Tlv(0x30, Tlv(kObjectId, OidContent(binding.oid)) + Tlv(binding.tag, binding.content));
    }
    const std::string pdu = Tlv(kInteger, IntegerContent(request.requestId)) +
                            Tlv(kInteger, IntegerContent(reply.errorStatus)) +
                            Tlv(kInteger, IntegerContent(reply.errorIndex)) + Tlv(0x30, list);
    return Tlv(0x30, Tlv(kInteger, IntegerContent(request.version)) + Tlv(kOctets, request.community) +
                         Tlv(0xA2, pdu));
}

} // namespace

std::optional<WireHeader> DecodeHeader(const std::string& datagram) {
    Reader outer{datagram};
    uint8_t tag = 0;
    std::string message;
    std::string content;
    if (!outer.Next(tag, message) || tag != 0x30) {
        return std::nullopt;
    }
    Reader fields{message};
    if (!fields.Next(tag, content) || tag != kInteger) {
        return std::nullopt;
    }
    WireHeader header;
    header.version = static_cast<int>(IntegerOf(content));
    std::string pdu;
    if (header.version != 3) {
        // SNMP v1 and v2c: the community, then the PDU in the clear.
        if (!fields.Next(tag, content) || !fields.Next(header.pduType, pdu)) {
            return std::nullopt;
        }
    } else {
        std::string global;
        std::string parameters;
        if (!fields.Next(tag, global) || !fields.Next(tag, parameters)) {
            return std::nullopt;
        }
        Reader globalFields{global};
        std::string flags;
        if (!globalFields.Next(tag, content) || !globalFields.Next(tag, flags) ||
            !globalFields.Next(tag, flags) || flags.size() != 1) {
            return std::nullopt;
        }
        header.messageId = IntegerOf(content);
        header.flags = static_cast<uint8_t>(flags[0]);
        Reader usmOuter{parameters};
        std::string usm;
        if (!usmOuter.Next(tag, usm)) {
            return std::nullopt;
        }
        Reader usmFields{usm};
        usmFields.Next(tag, header.engineId);
        usmFields.Next(tag, content); // boots
        usmFields.Next(tag, content); // time
        if (!usmFields.Next(tag, header.userName)) {
            return std::nullopt;
        }
        std::string scoped;
        if ((header.flags & 0x02) != 0 || !fields.Next(tag, scoped) || tag != 0x30) {
            return header; // encrypted: the PDU cannot be read without the keys
        }
        Reader scopedFields{scoped};
        if (!scopedFields.Next(tag, content) || !scopedFields.Next(tag, content) ||
            !scopedFields.Next(header.pduType, pdu)) {
            return header;
        }
    }
    Reader pduFields{pdu};
    if (!pduFields.Next(tag, content) || tag != kInteger) {
        return header;
    }
    header.requestId = static_cast<int32_t>(IntegerOf(content));
    std::string list;
    std::string binding;
    if (pduFields.Next(tag, content) && pduFields.Next(tag, content) && pduFields.Next(tag, list)) {
        Reader bindings{list};
        if (bindings.Next(tag, binding)) {
            Reader parts{binding};
            if (parts.Next(tag, content) && tag == kObjectId) {
                header.firstOid = OidOf(content);
            }
        }
    }
    return header;
}

std::optional<V3Message> DecodeV3(const std::string& datagram) {
    const std::optional<WireHeader> header = DecodeHeader(datagram);
    if (!header || header->version != 3) {
        return std::nullopt;
    }
    return V3Message{header->messageId, header->userName};
}

std::string EncodeV3Report(const V3Report& report) {
    const std::string global =
        Tlv(kInteger, IntegerContent(report.messageId)) + Tlv(kInteger, IntegerContent(65507)) +
        Tlv(kOctets, std::string(1, static_cast<char>(report.flags))) + Tlv(kInteger, IntegerContent(3));
    const std::string usm =
        Tlv(0x30, Tlv(kOctets, report.engineId) + Tlv(kInteger, IntegerContent(report.boots)) +
                      Tlv(kInteger, IntegerContent(report.time)) + Tlv(kOctets, report.userName) +
                      Tlv(kOctets, report.digest) + Tlv(kOctets, ""));
    const std::string counter = Tlv(0x30, Tlv(kObjectId, OidContent(report.counter)) + Tlv(0x41, "\x01"));
    const std::string pdu = Tlv(kInteger, IntegerContent(0)) + Tlv(kInteger, IntegerContent(0)) +
                            Tlv(kInteger, IntegerContent(0)) + Tlv(0x30, counter);
    const std::string scoped =
        Tlv(0x30, Tlv(kOctets, report.engineId) + Tlv(kOctets, "") + Tlv(report.pduType, pdu));
    return Tlv(0x30, Tlv(kInteger, IntegerContent(3)) + Tlv(0x30, global) + Tlv(kOctets, usm) + scoped);
}

Oid ParseOid(const std::string& dotted) {
    Oid oid;
    std::stringstream in(dotted);
    std::string part;
    while (std::getline(in, part, '.')) {
        if (!part.empty()) {
            oid.push_back(static_cast<uint32_t>(std::stoul(part)));
        }
    }
    return oid;
}

std::string OidText(const Oid& oid) {
    std::string text;
    for (uint32_t id : oid) {
        text += (text.empty() ? "" : ".") + std::to_string(id);
    }
    return text;
}

Binding IntegerValue(const Oid& oid, int32_t value) {
    return {oid, kInteger, IntegerContent(value)};
}

Binding OctetsValue(const Oid& oid, const std::string& octets) {
    return {oid, kOctets, octets};
}

Binding ExceptionValue(const Oid& oid, uint8_t tag) {
    return {oid, tag, std::string()};
}

ScriptedAgent::ScriptedAgent(Script script) : script_(std::move(script)) {
    Start();
}

ScriptedAgent::ScriptedAgent(RawScript script) : raw_(std::move(script)) {
    Start();
}

void ScriptedAgent::Start() {
    socket_ = BoundUdpSocket(port_);
    thread_ = std::thread([this] { Serve(); });
}

ScriptedAgent::~ScriptedAgent() {
    stop_ = true;
    thread_.join();
    close(socket_);
}

void ScriptedAgent::Serve() {
    std::string buffer(65536, '\0');
    while (!stop_) {
        pollfd entry{socket_, POLLIN, 0};
        if (poll(&entry, 1, 20) <= 0) {
            continue;
        }
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t size = recvfrom(socket_, buffer.data(), buffer.size(), 0,
                                      reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (size <= 0) {
            continue;
        }
        if (raw_) {
            const std::optional<std::string> answer =
                raw_(buffer.substr(0, static_cast<std::size_t>(size)), requests_++);
            if (answer) {
                sendto(socket_, answer->data(), answer->size(), 0, reinterpret_cast<sockaddr*>(&from),
                       fromLength);
            }
            continue;
        }
        const auto request = Decode(buffer.substr(0, static_cast<std::size_t>(size)));
        if (!request) {
            continue;
        }
        const Reply reply = script_(*request, requests_++);
        if (reply.silent) {
            continue;
        }
        const std::string datagram = reply.datagram ? *reply.datagram : Encode(*request, reply);
        sendto(socket_, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
    }
}

ScriptedAgent::Script HonestAgent(Values values, std::function<void(const Request&, int, Reply&)> twist) {
    return [values = std::move(values), twist = std::move(twist)](const Request& request, int sequence) {
        Reply reply;
        for (std::size_t k = 0; k < request.bindings.size(); ++k) {
            const Oid& asked = request.bindings[k].oid;
            auto found = request.type == kGetNext ? values.upper_bound(asked) : values.find(asked);
            if (found != values.end()) {
                reply.bindings.push_back(found->second);
                continue;
            }
            if (request.version == 0) {
                reply.errorStatus = 2; // noSuchName, the request's bindings echoed
                reply.errorIndex = static_cast<int32_t>(k + 1);
                reply.bindings = request.bindings;
                break;
            }
            reply.bindings.push_back(
                ExceptionValue(asked, request.type == kGetNext ? kEndOfMibView : kNoSuchObject));
        }
        if (twist) {
            twist(request, sequence, reply);
        }
        return reply;
    };
}

ScriptedAgent::RawScript DiscoveryOnly(std::string engineId) {
    return [engineId = std::move(engineId)](const std::string& datagram, int) -> std::optional<std::string> {
        const std::optional<WireHeader> header = DecodeHeader(datagram);
        if (!header || header->version != 3 || !header->engineId.empty()) {
            return std::nullopt;
        }
        return EncodeV3Report({.messageId = header->messageId,
                               .engineId = engineId,
                               .userName = header->userName,
                               .counter = ParseOid("1.3.6.1.6.3.15.1.1.4.0")});
    };
}

} // namespace agent
