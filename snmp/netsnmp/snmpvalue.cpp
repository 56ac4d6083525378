#include "snmp/netsnmp/snmpvalue.h"

namespace snmpa {

const char* SmiTypeName(SmiType type) {
    switch (type) {
    case SmiType::Integer:
        return "INTEGER";
    case SmiType::OctetString:
        return "OCTET STRING";
    case SmiType::Null:
        return "NULL";
    case SmiType::ObjectId:
        return "OBJECT IDENTIFIER";
    case SmiType::IpAddress:
        return "IpAddress";
    case SmiType::Counter32:
        return "Counter32";
    case SmiType::Gauge32:
        return "Gauge32";
    case SmiType::TimeTicks:
        return "TimeTicks";
    case SmiType::Opaque:
        return "Opaque";
    case SmiType::Counter64:
        return "Counter64";
    case SmiType::NoSuchObject:
        return "noSuchObject";
    case SmiType::NoSuchInstance:
        return "noSuchInstance";
    case SmiType::EndOfMibView:
        return "endOfMibView";
    }
    return "unknown";
}

std::optional<Oid> Oid::Parse(std::string_view dotted) {
    constexpr std::size_t kMaxIds = 128;
    if (!dotted.empty() && dotted.front() == '.') {
        dotted.remove_prefix(1);
    }
    if (dotted.empty()) {
        return std::nullopt;
    }
    std::vector<uint32_t> ids;
    uint64_t current = 0;
    bool haveDigit = false;
    for (char c : dotted) {
        if (c >= '0' && c <= '9') {
            current = current * 10 + static_cast<uint64_t>(c - '0');
            if (current > 0xFFFFFFFFull) {
                return std::nullopt;
            }
            haveDigit = true;
        } else if (c == '.') {
            if (!haveDigit || ids.size() >= kMaxIds) {
                return std::nullopt;
            }
            ids.push_back(static_cast<uint32_t>(current));
            current = 0;
            haveDigit = false;
        } else {
            return std::nullopt;
        }
    }
    if (!haveDigit || ids.size() >= kMaxIds) {
        return std::nullopt;
    }
    ids.push_back(static_cast<uint32_t>(current));
    return Oid(std::move(ids));
}

std::string Oid::ToString() const {
    std::string text;
    text.reserve(ids_.size() * 4);
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (i > 0) {
            text += '.';
        }
        text += std::to_string(ids_[i]);
    }
    return text;
}

bool Oid::StartsWith(const Oid& prefix) const {
    if (prefix.ids_.size() > ids_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.ids_.size(); ++i) {
        if (ids_[i] != prefix.ids_[i]) {
            return false;
        }
    }
    return true;
}

bool Vb::IsException() const {
    return type_ == SmiType::NoSuchObject || type_ == SmiType::NoSuchInstance ||
           type_ == SmiType::EndOfMibView;
}

void Vb::Assign(SmiType type) {
    type_ = type;
    number_ = 0;
    octets_.clear();
    oidValue_ = Oid();
}

void Vb::SetInteger(int32_t value) {
    Assign(SmiType::Integer);
    number_ = static_cast<uint64_t>(static_cast<int64_t>(value));
}

void Vb::SetUnsigned32(SmiType type, uint32_t value) {
    Assign(type);
    number_ = value;
}

void Vb::SetCounter64(uint64_t value) {
    Assign(SmiType::Counter64);
    number_ = value;
}

void Vb::SetOctets(std::string bytes, SmiType type) {
    Assign(type);
    octets_ = std::move(bytes);
}

void Vb::SetIpAddress(const uint8_t (&octets)[4]) {
    Assign(SmiType::IpAddress);
    octets_.assign(reinterpret_cast<const char*>(octets), 4);
}

void Vb::SetObjectId(Oid value) {
    Assign(SmiType::ObjectId);
    oidValue_ = std::move(value);
}

int32_t Vb::Integer() const {
    return type_ == SmiType::Integer ? static_cast<int32_t>(static_cast<int64_t>(number_)) : 0;
}

uint32_t Vb::Unsigned32() const {
    switch (type_) {
    case SmiType::Counter32:
    case SmiType::Gauge32:
    case SmiType::TimeTicks:
        return static_cast<uint32_t>(number_);
    default:
        return 0;
    }
}

uint64_t Vb::Counter64() const {
    return type_ == SmiType::Counter64 ? number_ : 0;
}

const std::string& Vb::Octets() const {
    return octets_;
}

const Oid& Vb::ObjectId() const {
    return oidValue_;
}

} // namespace snmpa
