#include "snmp/vkeditfields.h"

#include "snmp/messagetables.h"
#include "snmp/mibvardef.h"
#include "snmp/vkdatetime.h"
#include "snmp/vkhexform.h"
#include "snmp/vksnmperror.h"
#include "snmp/vktimeticks.h"
#include "snmp/vkvaluetext.h"

#include <cstdio>

namespace {

void RequireFields(std::size_t have, std::size_t need) {
    if (have < need) {
        RaiseLibraryError(VkCode::NotEnoughControls);
    }
}

// The number at the start of a field; 0 when it has none.
uint64_t LeadingNumber(std::string_view text) {
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

std::string TwoDigitHex(unsigned char octet) {
    return OctetsToHex(std::string_view(reinterpret_cast<const char*>(&octet), 1));
}

std::vector<std::string> HexFields(std::string_view octets, std::size_t count) {
    std::vector<std::string> fields;
    for (std::size_t k = 0; k < count && k < octets.size(); ++k) {
        fields.push_back(TwoDigitHex(static_cast<unsigned char>(octets[k])));
    }
    return fields;
}

std::vector<std::string> DecimalFields(std::string_view octets, std::size_t count) {
    std::vector<std::string> fields;
    for (std::size_t k = 0; k < count; ++k) {
        fields.push_back(k < octets.size() ? std::to_string(static_cast<unsigned char>(octets[k])) : "0");
    }
    return fields;
}

// Each field one octet in hex: empty gives "00", one character c gives "0" and c.
std::string HexFromFields(const std::vector<std::string>& fields, std::size_t count) {
    std::string hex;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string& field = fields[k];
        hex += field.empty() ? std::string("00") : field.size() == 1 ? "0" + field : field;
    }
    return hex;
}

std::string JoinFields(const std::vector<std::string>& fields, std::size_t count, char separator) {
    std::string text;
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0) {
            text += separator;
        }
        text += fields[k];
    }
    return text;
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

} // namespace

std::optional<std::vector<std::string>> ValueToEditFields(std::string_view text, std::string_view octets,
                                                          int32_t syntax, std::size_t editCount) {
    const bool null = text == "(NULL)" || IsMissingObjectText(text);
    switch (syntax) {
    case VkSyntax::bitstr:
    case VkSyntax::octetstr:
    case VkSyntax::opaque:
        RequireFields(editCount, octets.size());
        return HexFields(octets, octets.size());
    case VkSyntax::objectid: {
        std::vector<std::string> arcs = text.empty() ? std::vector<std::string>() : SplitText(text, '.');
        RequireFields(editCount, arcs.size());
        return arcs;
    }
    case VkSyntax::ipaddress:
    case VkSyntax::nsapaddr:
        RequireFields(editCount, 4);
        return null ? std::nullopt : std::optional(DecimalFields(octets, 4));
    case VkSyntax::timeticks: {
        RequireFields(editCount, 5);
        if (null) {
            return std::nullopt;
        }
        const uint32_t t = TimeTicksFromText(text);
        return std::vector<std::string>{std::to_string(t / 8640000), std::to_string(t % 8640000 / 360000),
                                        std::to_string(t % 360000 / 6000), std::to_string(t % 6000 / 100),
                                        std::to_string(t % 100)};
    }
    case VkSyntax::macaddress:
    case VkSyntax::ipv6address: {
        const std::size_t count = syntax == VkSyntax::macaddress ? 6 : 16;
        RequireFields(editCount, count);
        return null ? std::nullopt : std::optional(HexFields(octets, count));
    }
    case VkSyntax::datetime: {
        RequireFields(editCount, 10);
        if (null) {
            return std::nullopt;
        }
        const VkDateTime d(text);
        return std::vector<std::string>{std::to_string(d.Year),        std::to_string(d.Month),
                                        std::to_string(d.Day),         std::to_string(d.Hour),
                                        std::to_string(d.Minutes),     std::to_string(d.Seconds),
                                        std::to_string(d.DeciSeconds), std::string(1, d.Direction),
                                        std::to_string(d.UtcHours),    std::to_string(d.UtcMinutes)};
    }
    case VkSyntax::bcdatetime: {
        RequireFields(editCount, 7);
        if (null) {
            return std::nullopt;
        }
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        const std::string copy(text);
        std::sscanf(copy.c_str(), "%d/%d/%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
        return std::vector<std::string>{std::to_string(y),
                                        std::to_string(mo),
                                        std::to_string(d),
                                        std::to_string(h),
                                        std::to_string(mi),
                                        std::to_string(s),
                                        "0"};
    }
    case VkSyntax::inetaddress:
        RequireFields(editCount, 4);
        if (null) {
            return std::nullopt;
        }
        return editCount >= 16 ? HexFields(octets, 16) : DecimalFields(octets, 4);
    default:
        RequireFields(editCount, 1);
        return std::vector<std::string>{std::string(text)};
    }
}

std::string EditFieldsToValue(const std::vector<std::string>& fields, int32_t syntax) {
    const std::size_t n = fields.size();
    switch (syntax) {
    case VkSyntax::bitstr:
    case VkSyntax::octetstr:
    case VkSyntax::opaque:
        return HexFromFields(fields, n);
    case VkSyntax::objectid:
        return JoinFields(fields, n, '.');
    case VkSyntax::ipaddress:
    case VkSyntax::nsapaddr:
        RequireFields(n, 4);
        return JoinFields(fields, 4, '.');
    case VkSyntax::timeticks: {
        RequireFields(n, 5);
        const uint64_t t = LeadingNumber(fields[0]) * 8640000 + LeadingNumber(fields[1]) * 360000 +
                           LeadingNumber(fields[2]) * 6000 + LeadingNumber(fields[3]) * 100 +
                           LeadingNumber(fields[4]);
        return TimeTicksToText(static_cast<uint32_t>(t));
    }
    case VkSyntax::macaddress:
        RequireFields(n, 6);
        return HexFromFields(fields, 6);
    case VkSyntax::ipv6address:
        RequireFields(n, 16);
        return HexFromFields(fields, 16);
    case VkSyntax::datetime: {
        RequireFields(n, 10);
        VkDateTime d(std::string_view("0-0-0,0:0:0.0"));
        d.Year = static_cast<uint16_t>(LeadingNumber(fields[0]));
        d.Month = static_cast<uint8_t>(LeadingNumber(fields[1]));
        d.Day = static_cast<uint8_t>(LeadingNumber(fields[2]));
        d.Hour = static_cast<uint8_t>(LeadingNumber(fields[3]));
        d.Minutes = static_cast<uint8_t>(LeadingNumber(fields[4]));
        d.Seconds = static_cast<uint8_t>(LeadingNumber(fields[5]));
        d.DeciSeconds = static_cast<uint8_t>(LeadingNumber(fields[6]));
        d.Direction = fields[7].empty() ? '+' : fields[7][0];
        d.UtcHours = static_cast<uint8_t>(LeadingNumber(fields[8]));
        d.UtcMinutes = static_cast<uint8_t>(LeadingNumber(fields[9]));
        return d.ToString();
    }
    case VkSyntax::bcdatetime: {
        RequireFields(n, 7);
        char text[64];
        std::snprintf(text, sizeof text, "%04u/%02u/%02u %02u:%02u:%02u",
                      static_cast<unsigned>(LeadingNumber(fields[0]) % 10000),
                      static_cast<unsigned>(LeadingNumber(fields[1]) % 100),
                      static_cast<unsigned>(LeadingNumber(fields[2]) % 100),
                      static_cast<unsigned>(LeadingNumber(fields[3]) % 100),
                      static_cast<unsigned>(LeadingNumber(fields[4]) % 100),
                      static_cast<unsigned>(LeadingNumber(fields[5]) % 100));
        return text;
    }
    case VkSyntax::inetaddress:
        RequireFields(n, 4);
        return n >= 16 ? HexFromFields(fields, 16) : JoinFields(fields, 4, '.');
    default:
        RequireFields(n, 1);
        return fields[0];
    }
}
