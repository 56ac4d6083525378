#include "snmp/vkvaluetext.h"

#include "snmp/messagetables.h"
#include "snmp/vkdatetimeserial.h"
#include "snmp/vkexpression.h"
#include "snmp/vkhexform.h"
#include "snmp/vknumbertext.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmpvarlist.h"
#include "snmp/vktimeticks.h"
#include "snmp/vkvalueparse.h"
#include "snmp/vkvarexpression.h"

#include <cmath>
#include <optional>

using snmpa::SmiType;
using snmpa::Vb;

namespace {

bool CarriesOctets(const Vb& vb) {
    return vb.Type() == SmiType::OctetString || vb.Type() == SmiType::Opaque;
}

// The octets of an OCTET STRING or Opaque binding; another type has none.
std::string_view OctetsOf(const Vb& vb) {
    return CarriesOctets(vb) ? std::string_view(vb.Octets()) : std::string_view();
}

// The value of a binding of any numeric type, as 64 bits (an Integer sign-extended).
std::optional<uint64_t> NumberBits(const Vb& vb) {
    switch (vb.Type()) {
    case SmiType::Integer:
        return static_cast<uint64_t>(static_cast<int64_t>(vb.Integer()));
    case SmiType::Counter32:
    case SmiType::Gauge32:
    case SmiType::TimeTicks:
        return vb.Unsigned32();
    case SmiType::Counter64:
        return vb.Counter64();
    default:
        return std::nullopt;
    }
}

// The decimal text of a binding of any numeric type, each in its own range.
std::optional<std::string> NumberText(const Vb& vb) {
    if (vb.Type() == SmiType::Integer) {
        return std::to_string(vb.Integer());
    }
    auto bits = NumberBits(vb);
    return bits ? std::optional<std::string>(std::to_string(*bits)) : std::nullopt;
}

// True when the binding has nothing to print: no value, an exception, an empty octet string or OID.
bool PrintsEmpty(const Vb& vb) {
    switch (vb.Type()) {
    case SmiType::Null:
    case SmiType::NoSuchObject:
    case SmiType::NoSuchInstance:
    case SmiType::EndOfMibView:
        return true;
    case SmiType::OctetString:
    case SmiType::Opaque:
        return vb.Octets().empty();
    case SmiType::ObjectId:
        return vb.ObjectId().Empty();
    default:
        return false;
    }
}

// The dotted form of a four-octet address binding; empty for any other value.
std::string AddressText(const Vb& vb) {
    const std::string_view octets = vb.Type() == SmiType::IpAddress || CarriesOctets(vb)
                                        ? std::string_view(vb.Octets())
                                        : std::string_view();
    return octets.size() == 4 ? DottedIPv4Text(octets) : std::string();
}

bool IsHexFormSyntax(int32_t syntax) {
    switch (syntax) {
    case VkSyntax::bitstr:
    case VkSyntax::octetstr:
    case VkSyntax::opaque:
    case VkSyntax::macaddress:
    case VkSyntax::ipv6address:
    case VkSyntax::bitlist:
    case VkSyntax::inetaddress:
        return true;
    default:
        return false;
    }
}

// The text of a binding by syntax, before the empty-value rule.
std::string ConvertBinding(const Vb& vb, int32_t syntax) {
    const std::string null = "(NULL)";
    switch (syntax) {
    case VkSyntax::boolean: {
        auto bits = NumberBits(vb);
        return bits ? (*bits != 0 ? "true" : "false") : null;
    }
    case VkSyntax::integer:
    case VkSyntax::counter:
    case VkSyntax::guage:
    case VkSyntax::uinteger:
    case VkSyntax::counter64:
        return NumberText(vb).value_or(null);
    case VkSyntax::bitstr:
    case VkSyntax::octetstr:
    case VkSyntax::opaque:
    case VkSyntax::macaddress:
    case VkSyntax::ipv6address:
    case VkSyntax::bitlist:
        return OctetsToHex(OctetsOf(vb));
    case VkSyntax::null:
        return null;
    case VkSyntax::objectid:
        return vb.Type() == SmiType::ObjectId ? vb.ObjectId().ToString() : null;
    case VkSyntax::ipaddress:
    case VkSyntax::nsapaddr:
        return AddressText(vb);
    case VkSyntax::timeticks: {
        auto bits = NumberBits(vb);
        return bits ? TimeTicksToText(static_cast<uint32_t>(*bits)) : null;
    }
    case VkSyntax::double_:
        return CarriesOctets(vb) ? FormatGeneral(OctetsToDouble(vb.Octets())) : null;
    case VkSyntax::datetime:
        return CarriesOctets(vb) ? VkDateTime::FromOctets(vb.Octets()).ToString() : null;
    case VkSyntax::bcdatetime:
        return CarriesOctets(vb) ? DateTimeSerialToText(OctetsToDouble(vb.Octets())).value_or(null) : null;
    case VkSyntax::displaystr:
        // Every octet as it is, a zero octet included, so that the text writes back the same value.
        return std::string(OctetsOf(vb));
    case VkSyntax::inetaddress: {
        if (vb.Type() == SmiType::IpAddress) {
            return AddressText(vb);
        }
        const std::string_view octets = OctetsOf(vb);
        if (octets.size() > 15) {
            return OctetsToHex(octets);
        }
        return octets.size() == 4 ? DottedIPv4Text(octets) : std::string();
    }
    default:
        RaiseLibraryError(-511);
    }
}

std::string RequireHex(std::string_view text) {
    return RequireValue(HexToOctets(text));
}

// A formula's result as a whole number from min to max, cut toward zero.
int64_t WholeResult(double x, double min, double max) {
    if (std::isnan(x)) {
        RaiseValueError();
    }
    const double cut = std::trunc(x);
    if (cut < min || cut > max) {
        RaiseValueError();
    }
    return static_cast<int64_t>(cut);
}

} // namespace

bool IsMissingObjectText(std::string_view text) {
    return text == kNoSuchObjectText || text == kNoSuchInstanceText || text == kNoSuchNameText;
}

std::string BindingToValueText(const Vb& vb, int32_t syntax) {
    if (vb.Type() == SmiType::NoSuchObject) {
        return kNoSuchObjectText;
    }
    if (vb.Type() == SmiType::NoSuchInstance) {
        return kNoSuchInstanceText;
    }
    std::string text = ConvertBinding(vb, syntax);
    if (!IsHexFormSyntax(syntax) && PrintsEmpty(vb)) {
        return syntax == VkSyntax::displaystr ? std::string() : std::string("(NULL)");
    }
    return text;
}

void ValueTextToBinding(std::string_view text, int32_t syntax, Vb& vb) {
    if (text == "(NULL)" || syntax == VkSyntax::null) {
        vb.SetNull();
        return;
    }
    // The placeholder of a column without value in a walked row is no value of any syntax, not even a
    // display string: sending it would overwrite the switch's value with the placeholder.
    if (text == "(NOTDONE)" || IsMissingObjectText(text)) {
        RaiseValueError();
    }
    switch (syntax) {
    case VkSyntax::boolean:
        vb.SetInteger(RequireValue(ParseBooleanText(text)) ? 1 : 0);
        return;
    case VkSyntax::integer:
        vb.SetInteger(static_cast<int32_t>(RequireValue(ParseInteger(text, INT32_MIN, INT32_MAX))));
        return;
    case VkSyntax::bitstr:
    case VkSyntax::octetstr:
    case VkSyntax::macaddress:
    case VkSyntax::ipv6address:
    case VkSyntax::bitlist:
        vb.SetOctets(RequireHex(text));
        return;
    case VkSyntax::opaque:
        vb.SetOctets(RequireHex(text), SmiType::Opaque);
        return;
    case VkSyntax::objectid:
        vb.SetObjectId(RequireValue(snmpa::Oid::Parse(TrimBlanks(text))));
        return;
    case VkSyntax::ipaddress:
    case VkSyntax::nsapaddr: {
        const auto octets = RequireValue(ParseDottedIPv4(text));
        const uint8_t raw[4] = {octets[0], octets[1], octets[2], octets[3]};
        vb.SetIpAddress(raw);
        return;
    }
    case VkSyntax::counter:
        vb.SetUnsigned32(SmiType::Counter32,
                         static_cast<uint32_t>(RequireValue(ParseInteger(text, 0, UINT32_MAX))));
        return;
    case VkSyntax::guage:
    case VkSyntax::uinteger:
        vb.SetUnsigned32(SmiType::Gauge32,
                         static_cast<uint32_t>(RequireValue(ParseInteger(text, 0, UINT32_MAX))));
        return;
    case VkSyntax::timeticks:
        vb.SetUnsigned32(SmiType::TimeTicks, RequireValue(ParseTimeTicksText(text)));
        return;
    case VkSyntax::counter64:
        vb.SetCounter64(RequireValue(ParseUnsigned64(text)));
        return;
    case VkSyntax::double_:
        vb.SetOctets(DoubleToOctets(RequireValue(ParseReal(text))));
        return;
    case VkSyntax::datetime:
        vb.SetOctets(RequireValue(ParseDateAndTimeText(text)).ToOctets());
        return;
    case VkSyntax::bcdatetime:
        vb.SetOctets(DoubleToOctets(RequireValue(DateTimeTextToSerial(text))));
        return;
    case VkSyntax::displaystr:
        vb.SetOctets(std::string(text));
        return;
    case VkSyntax::inetaddress: {
        if (text.empty()) {
            vb.SetOctets(std::string());
        } else if (text.size() >= 32) {
            vb.SetOctets(RequireHex(text));
        } else {
            const auto octets = RequireValue(ParseDottedIPv4(text));
            vb.SetOctets(std::string(octets.begin(), octets.end()));
        }
        return;
    }
    default:
        RaiseLibraryError(-511);
    }
}

void StoreVbValue(VkSNMPVarList& list, int i, const Vb& vb) {
    VkSNMPVar& var = list.Item(i);
    std::string text = BindingToValueText(vb, var.syntax);
    var.value = var.options != nullptr ? var.options->ValueToLabel(text) : std::move(text);
}

void LoadVbValue(const VkSNMPVarList& list, int i, Vb& vb) {
    const VkSNMPVar& var = list.Item(i);
    const std::string text = var.options != nullptr ? var.options->LabelToValue(var.value) : var.value;
    ValueTextToBinding(text, var.syntax, vb);
}

void NormalizeValue(VkSNMPVarList& list, int i, uint8_t mode) {
    VkSNMPVar& var = list.Item(i);
    const std::optional<std::string>& formula = mode != 0 ? var.text1 : var.text2;
    if (!formula) {
        return;
    }
    const double x = EvaluateArithmetic(ExpandExpression(list, *formula, false, "$"));
    std::string text;
    switch (var.syntax) {
    case VkSyntax::boolean:
        text = x != 0.0 ? "true" : "false";
        break;
    case VkSyntax::integer:
        text = std::to_string(WholeResult(x, INT32_MIN, INT32_MAX));
        break;
    case VkSyntax::counter:
    case VkSyntax::guage:
    case VkSyntax::uinteger:
        text = std::to_string(WholeResult(x, 0, UINT32_MAX));
        break;
    case VkSyntax::timeticks:
        text = TimeTicksToText(static_cast<uint32_t>(WholeResult(x, 0, UINT32_MAX)));
        break;
    case VkSyntax::counter64: {
        // 2^64 itself does not fit; a double at or above it is refused.
        if (std::isnan(x) || std::trunc(x) < 0.0 || std::trunc(x) >= 18446744073709551616.0) {
            RaiseValueError();
        }
        text = std::to_string(static_cast<uint64_t>(std::trunc(x)));
        break;
    }
    case VkSyntax::double_:
        text = FormatGeneral(x);
        break;
    case VkSyntax::bcdatetime:
        text = RequireValue(DateTimeSerialToText(x));
        break;
    default:
        RaiseLibraryError(-513);
    }
    var.value = var.options != nullptr ? var.options->ValueToLabel(text) : text;
}
