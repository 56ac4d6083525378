#pragma once

#include "snmp/netsnmp/snmpvalue.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// An OID that a variable holds as text (the OID last read for it), kept as sub-identifiers: a walk
// compares and extends it with every step, and its dotted text is made only when somebody asks for it.
// A text assigned that is no OID (the base of an index column taken from the row index is a placeholder
// such as " ") is kept as it stands and has no sub-identifiers.
class VkOidText {
public:
    VkOidText() = default;
    VkOidText(std::string_view text) { *this = text; }

    VkOidText& operator=(std::string_view text);
    // The OID `ids`, or `base` extended by `suffix`; the text is made when asked for.
    void Assign(const snmpa::Oid& ids);
    void Assign(const snmpa::Oid& base, std::span<const uint32_t> suffix);
    void clear();

    bool empty() const { return numeric_ ? ids_.Empty() : text_.empty(); }
    // The dotted text: as it was assigned, or made from the sub-identifiers.
    const std::string& Text() const;
    // The sub-identifiers; nullptr when the text is no OID.
    const snmpa::Oid* Ids() const { return numeric_ ? &ids_ : nullptr; }

    friend bool operator==(const VkOidText& a, const VkOidText& b) { return a.Text() == b.Text(); }
    friend bool operator==(const VkOidText& a, std::string_view b) { return a.Text() == b; }

private:
    snmpa::Oid ids_;
    // The text, once made (always for a text that is no OID).
    mutable std::string text_;
    mutable bool textMade_ = true;
    bool numeric_ = true;
};
