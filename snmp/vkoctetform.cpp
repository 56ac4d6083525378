#include "snmp/vkoctetform.h"

#include "snmp/messagetables.h"
#include "snmp/mibvardef.h"
#include "snmp/netsnmp/snmpvalue.h"
#include "snmp/vkdatetimeserial.h"
#include "snmp/vkhexform.h"
#include "snmp/vknumbertext.h"
#include "snmp/vktimeticks.h"
#include "snmp/vkvalueparse.h"
#include "snmp/vkvaluetext.h"

#include <optional>

namespace {

// How an item of a syntax is cut out of a longer octet form.
enum class Width { Fixed, Rest, InetAddress, None, Unknown };

struct ItemWidth {
    Width kind;
    std::size_t octets;
};

ItemWidth WidthOf(int32_t syntax) {
    switch (syntax) {
    case VkSyntax::boolean:
    case VkSyntax::integer:
    case VkSyntax::ipaddress:
    case VkSyntax::nsapaddr:
    case VkSyntax::counter:
    case VkSyntax::guage:
    case VkSyntax::uinteger:
    case VkSyntax::timeticks:
        return {Width::Fixed, 4};
    case VkSyntax::counter64:
    case VkSyntax::double_:
    case VkSyntax::bcdatetime:
        return {Width::Fixed, 8};
    case VkSyntax::macaddress:
        return {Width::Fixed, 6};
    case VkSyntax::datetime:
        return {Width::Fixed, 11};
    case VkSyntax::ipv6address:
        return {Width::Fixed, 16};
    case VkSyntax::bool8:
    case VkSyntax::int8:
    case VkSyntax::uint8:
        return {Width::Fixed, 1};
    case VkSyntax::bool16:
    case VkSyntax::int16:
    case VkSyntax::uint16:
        return {Width::Fixed, 2};
    case VkSyntax::bitstr:
    case VkSyntax::octetstr:
    case VkSyntax::objectid:
    case VkSyntax::opaque:
    case VkSyntax::bitlist:
    case VkSyntax::displaystr:
        return {Width::Rest, 0};
    case VkSyntax::inetaddress:
        return {Width::InetAddress, 0};
    case VkSyntax::null:
        return {Width::None, 0};
    default:
        return {Width::Unknown, 0};
    }
}

// The zero value of a fixed-width number syntax, given by the empty text; nothing for the others.
std::optional<std::string> ZeroValue(int32_t syntax) {
    switch (syntax) {
    case VkSyntax::datetime:
        return VkDateTime(std::string_view()).ToOctets();
    case VkSyntax::macaddress:
    case VkSyntax::ipv6address:
    case VkSyntax::ipaddress:
    case VkSyntax::nsapaddr:
        return std::string();
    default: {
        const ItemWidth width = WidthOf(syntax);
        if (width.kind == Width::Fixed) {
            return std::string(width.octets, '\0');
        }
        return std::nullopt;
    }
    }
}

std::string BooleanOctets(std::string_view text, std::size_t width, bool networkOrder) {
    const uint64_t value = RequireValue(ParseBooleanText(text)) ? 1 : 0;
    return networkOrder ? UnsignedToOctetsBE(value, width) : UnsignedToOctetsLE(value, width);
}

std::string SignedOctets(std::string_view text, std::size_t width, bool networkOrder) {
    const int64_t limit = int64_t{1} << (8 * width - 1);
    const auto value = static_cast<uint64_t>(RequireValue(ParseInteger(text, -limit, limit - 1)));
    return networkOrder ? UnsignedToOctetsBE(value, width) : UnsignedToOctetsLE(value, width);
}

std::string UnsignedOctets(std::string_view text, std::size_t width, bool networkOrder) {
    const int64_t max = (int64_t{1} << (8 * width)) - 1;
    const auto value = static_cast<uint64_t>(RequireValue(ParseInteger(text, 0, max)));
    return networkOrder ? UnsignedToOctetsBE(value, width) : UnsignedToOctetsLE(value, width);
}

std::string NeedAtLeast(std::string_view octets, std::size_t count) {
    if (octets.size() < count) {
        RaiseValueError();
    }
    return std::string(octets);
}

} // namespace

std::string ValueTextToOctets(std::string_view text, int32_t syntax) {
    if (text == "(NULL)" || text == "(NOTDONE)" || IsMissingObjectText(text) || syntax == VkSyntax::null) {
        return std::string();
    }
    if (WidthOf(syntax).kind == Width::Unknown) {
        RaiseLibraryError(-511);
    }
    if (text.empty()) {
        if (auto zero = ZeroValue(syntax)) {
            return *zero;
        }
    }
    switch (syntax) {
    case VkSyntax::boolean:
        return BooleanOctets(text, 4, false);
    case VkSyntax::integer:
        return SignedOctets(text, 4, false);
    case VkSyntax::bitstr:
    case VkSyntax::octetstr:
    case VkSyntax::opaque:
    case VkSyntax::bitlist:
    case VkSyntax::macaddress:
    case VkSyntax::ipv6address:
        return RequireValue(HexToOctets(text));
    case VkSyntax::objectid: {
        if (text.empty()) {
            return std::string();
        }
        std::string octets;
        const snmpa::Oid oid = RequireValue(snmpa::Oid::Parse(TrimBlanks(text)));
        for (uint32_t id : oid.Ids()) {
            octets += UnsignedToOctetsLE(id, 4);
        }
        return octets;
    }
    case VkSyntax::ipaddress:
    case VkSyntax::nsapaddr: {
        const auto address = RequireValue(ParseDottedIPv4(text));
        return std::string(address.begin(), address.end());
    }
    case VkSyntax::counter:
    case VkSyntax::guage:
    case VkSyntax::uinteger:
        return UnsignedOctets(text, 4, false);
    case VkSyntax::timeticks:
        return UnsignedToOctetsLE(RequireValue(ParseTimeTicksText(text)), 4);
    case VkSyntax::counter64:
        return UnsignedToOctetsLE(RequireValue(ParseUnsigned64(text)), 8);
    case VkSyntax::double_:
        return DoubleToOctets(RequireValue(ParseReal(text)));
    case VkSyntax::datetime:
        return RequireValue(ParseDateAndTimeText(text)).ToOctets();
    case VkSyntax::bcdatetime:
        return DoubleToOctets(RequireValue(DateTimeTextToSerial(text)));
    case VkSyntax::displaystr:
        return std::string(text);
    case VkSyntax::inetaddress: {
        if (text.empty()) {
            return std::string();
        }
        if (text.size() <= 16) {
            const auto address = RequireValue(ParseDottedIPv4(text));
            return std::string(address.begin(), address.end());
        }
        return RequireValue(HexToOctets(text));
    }
    case VkSyntax::bool8:
        return BooleanOctets(text, 1, true);
    case VkSyntax::int8:
        return SignedOctets(text, 1, true);
    case VkSyntax::uint8:
        return UnsignedOctets(text, 1, true);
    case VkSyntax::bool16:
        return BooleanOctets(text, 2, true);
    case VkSyntax::int16:
        return SignedOctets(text, 2, true);
    case VkSyntax::uint16:
        return UnsignedOctets(text, 2, true);
    default:
        RaiseLibraryError(-511);
    }
}

std::string ExtractOctets(std::string_view octets, int32_t position, int32_t syntax) {
    const ItemWidth width = WidthOf(syntax);
    if (width.kind == Width::Unknown) {
        RaiseLibraryError(-511);
    }
    if (octets.empty()) {
        return std::string();
    }
    if (position < 0 || static_cast<std::size_t>(position) > octets.size()) {
        RaiseLibraryError(-519);
    }
    const std::size_t from = static_cast<std::size_t>(position);
    const std::size_t remaining = octets.size() - from;
    std::size_t count = 0;
    switch (width.kind) {
    case Width::Fixed:
        count = width.octets;
        break;
    case Width::Rest:
        count = remaining;
        break;
    case Width::InetAddress:
        count = octets.size() > 15 ? 16 : 4;
        break;
    default:
        count = 0;
        break;
    }
    if (remaining < count) {
        RaiseLibraryError(-519);
    }
    return std::string(octets.substr(from, count));
}

std::string OctetsToValueText(std::string_view octets, int32_t syntax) {
    if (WidthOf(syntax).kind == Width::Unknown) {
        RaiseLibraryError(-511);
    }
    if (octets.empty()) {
        return syntax == VkSyntax::displaystr ? std::string() : std::string("(NULL)");
    }
    switch (syntax) {
    case VkSyntax::boolean:
        return OctetsToUnsignedLE(NeedAtLeast(octets, 4), 4) != 0 ? "true" : "false";
    case VkSyntax::integer:
        return std::to_string(static_cast<int32_t>(OctetsToUnsignedLE(NeedAtLeast(octets, 4), 4)));
    case VkSyntax::bitstr:
    case VkSyntax::octetstr:
    case VkSyntax::opaque:
    case VkSyntax::bitlist:
        return OctetsToHex(octets);
    case VkSyntax::macaddress:
        return OctetsToHex(NeedAtLeast(octets, 6));
    case VkSyntax::ipv6address:
        return OctetsToHex(NeedAtLeast(octets, 16));
    case VkSyntax::null:
        return "(NULL)";
    case VkSyntax::objectid: {
        if (octets.size() % 4 != 0) {
            RaiseValueError();
        }
        std::string text;
        for (std::size_t i = 0; i < octets.size(); i += 4) {
            if (i > 0) {
                text += '.';
            }
            text += std::to_string(OctetsToUnsignedLE(octets.substr(i), 4));
        }
        return text;
    }
    case VkSyntax::ipaddress:
    case VkSyntax::nsapaddr:
        return DottedIPv4Text(NeedAtLeast(octets, 4));
    case VkSyntax::counter:
    case VkSyntax::guage:
    case VkSyntax::uinteger:
        return std::to_string(OctetsToUnsignedLE(NeedAtLeast(octets, 4), 4));
    case VkSyntax::timeticks:
        return TimeTicksToText(static_cast<uint32_t>(OctetsToUnsignedLE(NeedAtLeast(octets, 4), 4)));
    case VkSyntax::counter64:
        return std::to_string(OctetsToUnsignedLE(NeedAtLeast(octets, 8), 8));
    case VkSyntax::double_:
        return FormatGeneral(OctetsToDouble(NeedAtLeast(octets, 8)));
    case VkSyntax::datetime:
        return VkDateTime::FromOctets(NeedAtLeast(octets, 11)).ToString();
    case VkSyntax::bcdatetime:
        return RequireValue(DateTimeSerialToText(OctetsToDouble(NeedAtLeast(octets, 8))));
    case VkSyntax::displaystr:
        return std::string(octets);
    case VkSyntax::inetaddress:
        if (octets.size() >= 16) {
            return OctetsToHex(octets);
        }
        return DottedIPv4Text(NeedAtLeast(octets, 4));
    case VkSyntax::bool8:
        return octets[0] != 0 ? "true" : "false";
    case VkSyntax::int8:
        return std::to_string(static_cast<int8_t>(octets[0]));
    case VkSyntax::uint8:
        return std::to_string(static_cast<unsigned char>(octets[0]));
    case VkSyntax::bool16:
        return OctetsToUnsignedBE(NeedAtLeast(octets, 2), 2) != 0 ? "true" : "false";
    case VkSyntax::int16:
        return std::to_string(static_cast<int16_t>(OctetsToUnsignedBE(NeedAtLeast(octets, 2), 2)));
    case VkSyntax::uint16:
        return std::to_string(OctetsToUnsignedBE(NeedAtLeast(octets, 2), 2));
    default:
        RaiseLibraryError(-511);
    }
}
