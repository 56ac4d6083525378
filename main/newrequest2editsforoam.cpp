#include "main/newrequest2editsforoam.h"

#include <array>

namespace {

struct Capability {
    int bit;
    const char* name;
};

constexpr std::array<Capability, 4> kCapabilities{{
    {8, "Variable Request, "},
    {4, "Link Monitoring, "},
    {2, "Remote Loopback, "},
    {1, "Unidirection, "},
}};

// The value of a digit: '0' to '9', else the character code minus 55 ('A' to 'F' give 10 to 15).
int DigitValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : static_cast<unsigned char>(c) - 55;
}

bool IsMissingValue(std::string_view text) {
    return text == "(NOTDONE)" || text == "(NULL)";
}

} // namespace

std::string DecodeOamCapabilities(std::string_view hex) {
    if (IsMissingValue(hex)) {
        // A row without this column's value claims no capability.
        return std::string(hex);
    }
    std::string names;
    for (const char c : hex) {
        const int value = DigitValue(c);
        for (const Capability& capability : kCapabilities) {
            if ((value & capability.bit) != 0) {
                names += capability.name;
            }
        }
    }
    // The last ", " goes.
    names.resize(names.size() >= 2 ? names.size() - 2 : 0);
    return names;
}

NewRequest2EditsForOAM::NewRequest2EditsForOAM(QWidget* owner) : VkSNMPRequest2Edits(owner) {}

void NewRequest2EditsForOAM::OnRow() {
    if (!ListView) {
        return;
    }
    DecodeCapabilities();
    AddRow();
}

void NewRequest2EditsForOAM::DecodeCapabilities() {
    if (CapabilityColumn < 0 || CapabilityColumn >= VarList.Count()) {
        return;
    }
    std::string& value = VarList.Item(CapabilityColumn).value;
    value = DecodeOamCapabilities(value);
}
