#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Value types of the SNMP adapter: object identifiers, variable bindings and PDUs as plain C++ values.
// They carry no net-snmp type; the adapter converts them at the wire. OIDs are parsed and printed here,
// never by a MIB-aware printer.
namespace snmpa {

// SMI types by their BER tags.
enum class SmiType : uint8_t {
    Integer = 0x02,
    OctetString = 0x04,
    Null = 0x05,
    ObjectId = 0x06,
    IpAddress = 0x40,
    Counter32 = 0x41,
    Gauge32 = 0x42,
    TimeTicks = 0x43,
    Opaque = 0x44,
    Counter64 = 0x46,
    NoSuchObject = 0x80,
    NoSuchInstance = 0x81,
    EndOfMibView = 0x82,
};

// The name of a type, for messages ("Integer32", "OCTET STRING", ...).
const char* SmiTypeName(SmiType type);

// An object identifier. Its sub-identifiers stand in the object itself up to kInlineIds of them (every
// column OID with an index of a few numbers), so that OIDs are made, copied and extended on the hot path
// of a walk without touching the heap; a longer one keeps them on the heap.
class Oid {
public:
    static constexpr std::size_t kInlineIds = 20;

    Oid() = default;
    explicit Oid(std::span<const uint32_t> ids) { Assign(ids); }
    explicit Oid(const std::vector<uint32_t>& ids) : Oid(std::span<const uint32_t>(ids)) {}
    Oid(const Oid& other) { Assign(other.Ids()); }
    Oid(Oid&& other) noexcept { Take(other); }
    Oid& operator=(const Oid& other) {
        if (this != &other) {
            Assign(other.Ids());
        }
        return *this;
    }
    Oid& operator=(Oid&& other) noexcept {
        if (this != &other) {
            Take(other);
        }
        return *this;
    }
    ~Oid() = default;

    // Dotted decimal text, an optional leading '.', each sub-identifier 0 .. 4294967295, at most 128 of
    // them. Nothing for an empty text or any other character.
    static std::optional<Oid> Parse(std::string_view dotted);

    // Dotted decimal text without a leading dot; "" for the empty OID.
    std::string ToString() const;
    // Appends the dotted text to `text`.
    void AppendText(std::string& text) const;

    std::span<const uint32_t> Ids() const { return {Data(), size_}; }
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    uint32_t operator[](std::size_t k) const { return Data()[k]; }

    void Append(uint32_t id);
    void Append(std::span<const uint32_t> ids);
    // The sub-identifiers become `ids`, in the storage the OID already has where it is large enough.
    void Assign(std::span<const uint32_t> ids);
    void Clear() { size_ = 0; }

    // True when `prefix` is a (not necessarily proper) prefix of this OID, sub-identifier by
    // sub-identifier.
    bool StartsWith(const Oid& prefix) const;
    // The sub-identifiers after the first `count`; empty when the OID is not longer.
    std::span<const uint32_t> After(std::size_t count) const {
        return count < size_ ? Ids().subspan(count) : std::span<const uint32_t>();
    }

    friend bool operator==(const Oid& a, const Oid& b) { return std::ranges::equal(a.Ids(), b.Ids()); }
    friend std::strong_ordering operator<=>(const Oid& a, const Oid& b) {
        return std::lexicographical_compare_three_way(a.Ids().begin(), a.Ids().end(), b.Ids().begin(),
                                                      b.Ids().end());
    }

private:
    const uint32_t* Data() const { return heap_ ? heap_.get() : inline_; }
    uint32_t* Data() { return heap_ ? heap_.get() : inline_; }
    void Reserve(std::size_t count);
    void Take(Oid& other) noexcept;

    uint32_t size_ = 0;
    uint32_t capacity_ = kInlineIds;
    std::unique_ptr<uint32_t[]> heap_;
    uint32_t inline_[kInlineIds];
};

// One variable binding: an OID and a typed value.
class Vb {
public:
    Vb() = default;
    explicit Vb(Oid oid) : oid_(std::move(oid)) {}

    const Oid& GetOid() const { return oid_; }
    void SetOid(const Oid& oid) { oid_ = oid; }
    void SetOid(Oid&& oid) { oid_ = std::move(oid); }

    SmiType Type() const { return type_; }
    // True for noSuchObject, noSuchInstance and endOfMibView.
    bool IsException() const;

    void SetNull() { Assign(SmiType::Null); }
    void SetException(SmiType type) { Assign(type); }
    void SetInteger(int32_t value);
    // Counter32, Gauge32 or TimeTicks.
    void SetUnsigned32(SmiType type, uint32_t value);
    void SetCounter64(uint64_t value);
    // OctetString or Opaque: the bytes as they are.
    void SetOctets(std::string bytes, SmiType type = SmiType::OctetString);
    // IpAddress: exactly four octets.
    void SetIpAddress(const uint8_t (&octets)[4]);
    void SetObjectId(Oid value);

    // Reading: each accessor gives the value of its own types and a zero value for any other type.
    int32_t Integer() const;
    uint32_t Unsigned32() const;
    uint64_t Counter64() const;
    const std::string& Octets() const; // OctetString, Opaque and IpAddress (4 octets)
    const Oid& ObjectId() const;

    friend bool operator==(const Vb&, const Vb&) = default;

private:
    void Assign(SmiType type);

    Oid oid_;
    SmiType type_ = SmiType::Null;
    uint64_t number_ = 0;
    std::string octets_;
    Oid oidValue_;
};

// A request or reply PDU without its type: the bindings in order and, in a reply, the agent's error
// status and error index. The SNMPv3 scope and security level are set on every request PDU.
struct Pdu {
    std::vector<Vb> Vbs;
    int32_t ErrorStatus = 0;
    int32_t ErrorIndex = 0;
    int32_t SecurityLevel = 1; // 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv
    std::string ContextName;
    std::string ContextEngineId;
};

} // namespace snmpa
