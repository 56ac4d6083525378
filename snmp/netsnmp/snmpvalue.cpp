#include "snmp/netsnmp/snmpvalue.h"

#include <charconv>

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
    Oid oid;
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
            if (!haveDigit || oid.Size() >= kMaxIds) {
                return std::nullopt;
            }
            oid.Append(static_cast<uint32_t>(current));
            current = 0;
            haveDigit = false;
        } else {
            return std::nullopt;
        }
    }
    if (!haveDigit || oid.Size() >= kMaxIds) {
        return std::nullopt;
    }
    oid.Append(static_cast<uint32_t>(current));
    return oid;
}

std::string Oid::ToString() const {
    std::string text;
    AppendText(text);
    return text;
}

void Oid::AppendText(std::string& text) const {
    char digits[16];
    for (std::size_t i = 0; i < size_; ++i) {
        char* end = digits;
        if (i > 0) {
            *end++ = '.';
        }
        end = std::to_chars(end, digits + sizeof digits, Data()[i]).ptr;
        text.append(digits, static_cast<std::size_t>(end - digits));
    }
}

void Oid::Reserve(std::size_t count) {
    if (count <= capacity_) {
        return;
    }
    const std::size_t capacity = std::max<std::size_t>(count, 2 * static_cast<std::size_t>(capacity_));
    auto grown = std::make_unique<uint32_t[]>(capacity);
    std::copy_n(Data(), size_, grown.get());
    heap_ = std::move(grown);
    capacity_ = static_cast<uint32_t>(capacity);
}

void Oid::Append(uint32_t id) {
    Reserve(static_cast<std::size_t>(size_) + 1);
    Data()[size_++] = id;
}

void Oid::Append(std::span<const uint32_t> ids) {
    Reserve(size_ + ids.size());
    std::copy(ids.begin(), ids.end(), Data() + size_);
    size_ += static_cast<uint32_t>(ids.size());
}

void Oid::Assign(std::span<const uint32_t> ids) {
    size_ = 0;
    Append(ids);
}

void Oid::Take(Oid& other) noexcept {
    size_ = other.size_;
    if (other.heap_) {
        heap_ = std::move(other.heap_);
        capacity_ = other.capacity_;
    } else {
        heap_.reset();
        capacity_ = kInlineIds;
        std::copy_n(other.inline_, other.size_, inline_);
    }
    other.size_ = 0;
    other.capacity_ = kInlineIds;
}

bool Oid::StartsWith(const Oid& prefix) const {
    return prefix.size_ <= size_ && std::equal(prefix.Data(), prefix.Data() + prefix.size_, Data());
}

bool Vb::IsException() const {
    return type_ == SmiType::NoSuchObject || type_ == SmiType::NoSuchInstance ||
           type_ == SmiType::EndOfMibView;
}

void Vb::Assign(SmiType type) {
    type_ = type;
    number_ = 0;
    octets_.clear();
    oidValue_.Clear();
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
