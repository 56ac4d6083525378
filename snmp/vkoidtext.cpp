#include "snmp/vkoidtext.h"

VkOidText& VkOidText::operator=(std::string_view text) {
    if (auto parsed = snmpa::Oid::Parse(text)) {
        ids_ = std::move(*parsed);
        numeric_ = true;
    } else {
        ids_.Clear();
        numeric_ = false;
    }
    // The text stays as it was given (a leading dot included).
    text_.assign(text);
    textMade_ = true;
    return *this;
}

void VkOidText::Assign(const snmpa::Oid& ids) {
    ids_ = ids;
    numeric_ = true;
    textMade_ = false;
}

void VkOidText::Assign(const snmpa::Oid& base, std::span<const uint32_t> suffix) {
    ids_ = base;
    ids_.Append(suffix);
    numeric_ = true;
    textMade_ = false;
}

void VkOidText::clear() {
    ids_.Clear();
    text_.clear();
    numeric_ = true;
    textMade_ = true;
}

const std::string& VkOidText::Text() const {
    if (!textMade_) {
        text_.clear();
        ids_.AppendText(text_);
        textMade_ = true;
    }
    return text_;
}
