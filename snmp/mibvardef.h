#pragma once

#include <cstdint>
#include <string>

class VkOptionList;

// Syntax codes of a descriptor, by the names of the library's syntax table. The dictionary uses the
// SNMP types; the item types from bool8 to uint16 describe fields packed into an octet string and take
// part in expressions and octet forms only.
namespace VkSyntax {
enum : int32_t {
    boolean = 1,
    integer = 2,
    bitstr = 3,
    octetstr = 4,
    null = 5,
    objectid = 6,
    ipaddress = 64,
    counter = 65,
    guage = 66,
    timeticks = 67,
    opaque = 68,
    nsapaddr = 69,
    counter64 = 70,
    uinteger = 71,
    double_ = 72, // "double" in the syntax table
    macaddress = 73,
    datetime = 74,
    bcdatetime = 75,
    displaystr = 76,
    ipv6address = 77,
    bitlist = 78,
    inetaddress = 81,
    bool8 = 193,
    int8 = 194,
    uint8 = 195,
    bool16 = 196,
    int16 = 197,
    uint16 = 198,
};
}

// Access flags of a descriptor. 0x40 on an index column marks an index without length prefix (an
// IMPLIED index); hidden and invalid are set only on the run-time copy of a variable list.
namespace VkAccess {
enum : int32_t {
    notaccess = 1,
    readonly = 2,
    writeonly = 4,
    readwrite = 6,
    derived = 8,
    hidden = 16,
    invalid = 32,
    implied = 0x40,
};
}

// The static descriptor of one MIB scalar or table column. Arrays of descriptors end with a record of
// zeros; readers stop at the first record whose oid is null. The oid of an index column that is no MIB
// object of its own is a placeholder (" ", "" or "  ").
struct MibVarDef {
    const char* oid = nullptr;
    const char* label = nullptr;
    int32_t syntax = 0;
    int32_t access = 0;
    const VkOptionList* options = nullptr;
    const char* text1 = nullptr; // read formula
    const char* text2 = nullptr; // write formula
    const char* text3 = nullptr; // carried along, unread
    const std::string* value = nullptr;
    const std::string* lastOid = nullptr;
};

// One named value of an enumeration. Kind-1 lists use `value`; kind-2 and kind-3 lists (text values and
// text prefixes) use `textValue`. An array ends at the first pair whose label is null.
struct OptionPair {
    int32_t value = 0;
    const char* label = nullptr;
    const char* textValue = nullptr;
};

// One entry of an LED colour map: an LED status byte and a colour 0x00BBGGRR. An array ends at the first
// entry whose colour is -1.
struct LedColorPair {
    uint32_t value = 0;
    int32_t colour = -1;
};

// Number of descriptors before the end record; 0 for a null array.
int CountMibVarDefs(const MibVarDef* defs);
