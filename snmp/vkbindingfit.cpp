#include "snmp/vkbindingfit.h"

#include "snmp/mibvardef.h"

using snmpa::SmiType;

namespace {

bool IsNumber(SmiType type) {
    switch (type) {
    case SmiType::Integer:
    case SmiType::Counter32:
    case SmiType::Gauge32:
    case SmiType::TimeTicks:
    case SmiType::Counter64:
        return true;
    default:
        return false;
    }
}

bool IsOctets(SmiType type) {
    return type == SmiType::OctetString || type == SmiType::Opaque;
}

} // namespace

bool BindingFitsSyntax(const snmpa::Vb& vb, int32_t syntax) {
    const SmiType type = vb.Type();
    if (type == SmiType::Null || vb.IsException()) {
        return true;
    }
    switch (syntax) {
    case VkSyntax::boolean:
    case VkSyntax::integer:
    case VkSyntax::counter:
    case VkSyntax::guage:
    case VkSyntax::timeticks:
    case VkSyntax::counter64:
    case VkSyntax::uinteger:
        return IsNumber(type);
    case VkSyntax::bitstr:
    case VkSyntax::octetstr:
    case VkSyntax::opaque:
    case VkSyntax::double_:
    case VkSyntax::macaddress:
    case VkSyntax::datetime:
    case VkSyntax::bcdatetime:
    case VkSyntax::displaystr:
    case VkSyntax::ipv6address:
    case VkSyntax::bitlist:
        return IsOctets(type);
    case VkSyntax::objectid:
        return type == SmiType::ObjectId;
    case VkSyntax::ipaddress:
    case VkSyntax::nsapaddr:
        return type == SmiType::IpAddress || (IsOctets(type) && vb.Octets().size() == 4);
    case VkSyntax::inetaddress:
        return type == SmiType::IpAddress || IsOctets(type);
    default:
        // NULL and the packed item syntaxes: the value conversion decides.
        return true;
    }
}
