#include "snmp/vkrowindex.h"

#include "snmp/messagetables.h"
#include "snmp/netsnmp/snmpvalue.h"
#include "snmp/vkdatetimeserial.h"
#include "snmp/vkhexform.h"
#include "snmp/vknumbertext.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmpvarlist.h"
#include "snmp/vktimeticks.h"
#include "snmp/vkvalueparse.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace {

using Ids = std::vector<uint32_t>;

[[noreturn]] void RaiseShortIndex() {
    RaiseLibraryError(-514);
}

Ids ParseIds(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    auto oid = snmpa::Oid::Parse(text);
    if (!oid) {
        RaiseShortIndex();
    }
    return Ids(oid->Ids().begin(), oid->Ids().end());
}

std::string JoinIds(const Ids& ids, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t k = from; k < to; ++k) {
        if (k > from) {
            text += '.';
        }
        text += std::to_string(ids[k]);
    }
    return text;
}

// The octets of ids[from, to): the low 8 bits of each.
std::string IdOctets(const Ids& ids, std::size_t from, std::size_t to) {
    std::string octets;
    for (std::size_t k = from; k < to; ++k) {
        octets.push_back(static_cast<char>(ids[k] & 0xFF));
    }
    return octets;
}

double IdsToDouble(uint32_t low, uint32_t high) {
    return std::bit_cast<double>((static_cast<uint64_t>(high) << 32) | low);
}

// Reads one index part by syntax; sets `taken` to the sub-identifiers it used.
class IndexReader {
public:
    IndexReader(const VkSNMPVarList& list, int i, std::string_view text)
        : ids_(ParseIds(text)), text_(text), n_(ids_.size()), syntax_(list.Item(i).syntax),
          last_(i == list.IndexCount - 1), implied_(list.IsImplied(i)), second_(i == 1),
          indexCount_(list.IndexCount) {}

    std::string Read() {
        switch (syntax_) {
        case VkSyntax::boolean:
            Need(1);
            return Take(1, ids_[0] != 0 ? "true" : "false");
        case VkSyntax::integer:
            Need(1);
            return Take(1, std::to_string(static_cast<int32_t>(ids_[0])));
        case VkSyntax::counter:
        case VkSyntax::guage:
        case VkSyntax::uinteger:
            Need(1);
            return Take(1, std::to_string(ids_[0]));
        case VkSyntax::timeticks:
            Need(1);
            return Take(1, TimeTicksToText(ids_[0]));
        case VkSyntax::counter64:
            Need(2);
            return Take(2, std::to_string((static_cast<uint64_t>(ids_[0]) << 32) | ids_[1]));
        case VkSyntax::double_:
            Need(2);
            return Take(2, FormatGeneral(IdsToDouble(ids_[0], ids_[1])));
        case VkSyntax::bcdatetime:
            Need(2);
            return Take(2, DateTimeSerialToText(IdsToDouble(ids_[0], ids_[1])).value_or("(NULL)"));
        case VkSyntax::ipaddress:
        case VkSyntax::nsapaddr:
            Need(4);
            return Take(4, JoinIds(ids_, 0, 4));
        case VkSyntax::macaddress:
            Need(6);
            return Take(6, OctetsToHex(IdOctets(ids_, 0, 6)));
        case VkSyntax::datetime:
            Need(11);
            return Take(11, VkDateTime::FromOctets(IdOctets(ids_, 0, 11)).ToString());
        case VkSyntax::null:
            return Take(0, "(NULL)");
        case VkSyntax::bitstr:
        case VkSyntax::octetstr:
        case VkSyntax::opaque:
        case VkSyntax::bitlist:
            return OctetString();
        case VkSyntax::objectid:
            if (last_ && implied_) {
                return Take(n_, JoinIds(ids_, 0, n_));
            }
            return PrefixedPart([this](std::size_t end) { return JoinIds(ids_, 1, end); });
        case VkSyntax::displaystr:
            if (last_ && implied_) {
                return Take(n_, IdOctets(ids_, 0, n_));
            }
            return PrefixedPart([this](std::size_t end) { return IdOctets(ids_, 1, end); });
        case VkSyntax::ipv6address:
            if (last_ && implied_) {
                return Take(n_, OctetsToHex(IdOctets(ids_, 0, n_)));
            }
            Need(16);
            return Take(16, OctetsToHex(IdOctets(ids_, 0, 16)));
        case VkSyntax::inetaddress:
            return InetAddress();
        default:
            RaiseLibraryError(-511);
        }
    }

    // The dotted text after the part.
    std::string Rest() const { return JoinIds(ids_, taken_, n_); }

private:
    void Need(std::size_t count) const {
        if (n_ < count) {
            RaiseShortIndex();
        }
    }

    std::string Take(std::size_t count, std::string value) {
        taken_ = count;
        return value;
    }

    // A length L followed by L sub-identifiers: takes L + 1 of them.
    std::size_t Prefixed() {
        Need(1);
        if (ids_[0] > n_ - 1) {
            RaiseShortIndex();
        }
        return static_cast<std::size_t>(ids_[0]) + 1;
    }

    // The value of a length-prefixed part, made by `read` from the sub-identifiers 1 to end.
    template <typename Read>
    std::string PrefixedPart(Read read) {
        const std::size_t count = Prefixed();
        return Take(count, read(count));
    }

    // Octet strings: an open-ended part (the last index, or an implied one) takes every remaining
    // sub-identifier after its length; one written without length (last and implied) has none to skip.
    std::string OctetString() {
        if (last_ || implied_) {
            const std::size_t from = (last_ && implied_) || n_ == 0 ? 0 : 1;
            return Take(n_, OctetsToHex(IdOctets(ids_, from, n_)));
        }
        if (syntax_ == VkSyntax::octetstr && n_ == 9 && second_) {
            return Take(8, OctetsToHex(IdOctets(ids_, 0, 8)));
        }
        return PrefixedPart([this](std::size_t end) { return OctetsToHex(IdOctets(ids_, 1, end)); });
    }

    std::string InetAddress() {
        if (last_ || implied_) {
            if (n_ <= 5) {
                Need(4);
                return Take(n_, JoinIds(ids_, n_ - 4, n_));
            }
            if (n_ <= 17) {
                const std::size_t from = last_ && implied_ ? 0 : 1;
                return Take(n_, OctetsToHex(IdOctets(ids_, from, n_)));
            }
            return Take(n_, OctetsToHex(IdOctets(ids_, 1, 17)) + "%" + Zone());
        }
        if (n_ >= 17) {
            return Take(17, OctetsToHex(IdOctets(ids_, 1, 17)));
        }
        if ((n_ >= 5 && n_ <= 15) || (n_ == 16 && indexCount_ == 6)) {
            return Take(5, JoinIds(ids_, 1, 5));
        }
        Need(4);
        return Take(4, JoinIds(ids_, 0, 4));
    }

    // The zone of an IPv6 address index: one sub-identifier after the 16 octets reads as its number
    // in at least four digits (the form in which it is written back); otherwise the last four
    // characters of the index text.
    std::string Zone() const {
        if (n_ == 18) {
            std::string zone = std::to_string(ids_[17]);
            return zone.size() < 4 ? std::string(4 - zone.size(), '0') + zone : zone;
        }
        return std::string(text_.substr(text_.size() - 4));
    }

    Ids ids_;
    std::string_view text_;
    std::size_t n_;
    int32_t syntax_;
    bool last_;
    bool implied_;
    bool second_;
    int32_t indexCount_;
    std::size_t taken_ = 0;
};

void AppendId(std::string& text, uint64_t id) {
    if (!text.empty()) {
        text += '.';
    }
    text += std::to_string(id);
}

// The octets, one sub-identifier each, after their count unless `counted` is false.
std::string OctetIds(std::string_view octets, bool counted) {
    std::string text;
    if (counted) {
        AppendId(text, octets.size());
    }
    for (char c : octets) {
        AppendId(text, static_cast<unsigned char>(c));
    }
    return text;
}

std::string DoubleIds(double value) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    std::string text;
    AppendId(text, bits & 0xFFFFFFFFu);
    AppendId(text, bits >> 32);
    return text;
}

// The octets of an address of a fixed width: exactly twice as many hex digits, so that a text a digit
// short never names another row (the odd-count rule of the hex form would pad it).
std::string HexOfSize(std::string_view value, std::size_t size) {
    if (!IsHexOfOctets(value, size)) {
        RaiseValueError();
    }
    return RequireValue(HexToOctets(value));
}

std::string InetAddressIds(std::string_view value, bool counted) {
    const std::size_t length = value.size();
    if (length <= 15) {
        std::string text = "4";
        for (uint32_t id : RequireValue(ParseDottedNumbers(value, 4))) {
            AppendId(text, id);
        }
        return text;
    }
    if (length <= 32 || length > 69) {
        // Whole octets only: an odd digit is a digit missing, not an octet of its own.
        const std::string octets = RequireValue(HexToOctets(value));
        if (!IsHexOfOctets(value, octets.size())) {
            RaiseValueError();
        }
        return OctetIds(octets, counted);
    }
    // An IPv6 address of 32 digits, then its zone with or without a "%" before it.
    std::string text = "17." + OctetIds(HexOfSize(value.substr(0, 32), 16), false);
    std::string_view zone = value.substr(32);
    if (!zone.empty() && zone.front() == '%') {
        zone.remove_prefix(1);
    }
    if (!zone.empty()) {
        const bool digits = zone.find_first_not_of("0123456789") == std::string_view::npos;
        const auto number = digits && zone.size() <= 10 ? ParseInteger(zone, 0, UINT32_MAX) : std::nullopt;
        AppendId(text, static_cast<uint64_t>(RequireValue(number)));
    }
    return text;
}

} // namespace

std::string ParseIndexPart(VkSNMPVarList& list, int i, std::string_view text) {
    IndexReader reader(list, i, text);
    std::string value = reader.Read();
    VkSNMPVar& var = list.Item(i);
    var.value = var.options != nullptr ? var.options->ValueToLabel(value) : std::move(value);
    return reader.Rest();
}

std::string IndexPartToOid(const VkSNMPVarList& list, int i) {
    const VkSNMPVar& var = list.Item(i);
    const std::string value = var.options != nullptr ? var.options->LabelToValue(var.value) : var.value;
    const bool counted = !(i == list.IndexCount - 1 && list.IsImplied(i));
    if (value == "(NOTDONE)") {
        RaiseValueError();
    }
    std::string text;
    switch (var.syntax) {
    case VkSyntax::boolean:
        return RequireValue(ParseBooleanText(value)) ? "1" : "0";
    case VkSyntax::integer:
        return std::to_string(static_cast<uint32_t>(RequireValue(ParseInteger(value, INT32_MIN, INT32_MAX))));
    case VkSyntax::counter:
    case VkSyntax::guage:
    case VkSyntax::uinteger:
        return std::to_string(RequireValue(ParseInteger(value, 0, UINT32_MAX)));
    case VkSyntax::bitstr:
    case VkSyntax::octetstr:
    case VkSyntax::opaque:
    case VkSyntax::bitlist:
        return OctetIds(RequireValue(HexToOctets(value)), counted);
    case VkSyntax::null:
        return text;
    case VkSyntax::objectid: {
        const snmpa::Oid oid = value.empty() ? snmpa::Oid() : RequireValue(snmpa::Oid::Parse(value));
        if (counted) {
            AppendId(text, oid.Size());
        }
        for (uint32_t id : oid.Ids()) {
            AppendId(text, id);
        }
        return text;
    }
    case VkSyntax::ipaddress:
    case VkSyntax::nsapaddr:
        for (uint32_t id : RequireValue(ParseDottedNumbers(value, 4))) {
            AppendId(text, id);
        }
        return text;
    case VkSyntax::timeticks:
        return std::to_string(RequireValue(ParseTimeTicksText(value)));
    case VkSyntax::counter64: {
        const uint64_t number = RequireValue(ParseUnsigned64(value));
        AppendId(text, number >> 32);
        AppendId(text, number & 0xFFFFFFFFu);
        return text;
    }
    case VkSyntax::double_:
        return DoubleIds(RequireValue(ParseReal(value)));
    case VkSyntax::macaddress:
        return OctetIds(HexOfSize(value, 6), false);
    case VkSyntax::datetime:
        return OctetIds(RequireValue(ParseDateAndTimeText(value)).ToOctets(), false);
    case VkSyntax::bcdatetime:
        return DoubleIds(RequireValue(DateTimeTextToSerial(value)));
    case VkSyntax::displaystr:
        return OctetIds(value, counted);
    case VkSyntax::ipv6address:
        return OctetIds(HexOfSize(value, 16), false);
    case VkSyntax::inetaddress:
        return InetAddressIds(value, counted);
    default:
        RaiseLibraryError(-511);
    }
}
