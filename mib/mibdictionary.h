#pragma once

#include "snmp/mibvardef.h"

#include <span>
#include <string_view>

class VkOptionList;
class VkSNMPLedColorMapList;

// One descriptor array of the dictionary, as the menu commands and dialogs name it. A per-model pair
// (the maker's tables that exist once per model) is one entry holding both arrays.
struct MibArrayInfo {
    // The array's key: its base OID; "base [First label, N vars]" or "base [First label, N vars, .rel]"
    // where arrays share a base OID; per-model pairs write the model arc as {1|3}.
    const char* key = nullptr;
    // The feature group whose module holds the array.
    const char* module = nullptr;
    // The array; of a per-model pair, the KMR-6400-28 array (model arc 1).
    const MibVarDef* defs = nullptr;
    // Of a per-model pair, the KMR-6400-52 array (model arc 3); null for every other array.
    const MibVarDef* defs52 = nullptr;
    int varCount = 0;
    int indexCount = 0;

    bool IsPerModel() const { return defs52 != nullptr; }
};

struct MibOptionListInfo {
    const char* name = nullptr;
    const VkOptionList* list = nullptr;
};

struct MibLedColorMapInfo {
    const char* name = nullptr;
    const VkSNMPLedColorMapList* map = nullptr;
};

// Every array, option list and LED colour map of the dictionary, in table order.
std::span<const MibArrayInfo> MibArrays();
std::span<const MibOptionListInfo> MibOptionLists();
std::span<const MibLedColorMapInfo> MibLedColorMaps();

// The array with exactly this key, or null.
const MibArrayInfo* FindMibArray(std::string_view key);
// The option list of that name, or null; the name of a list object, or null for a list that is not
// part of the dictionary.
const VkOptionList* FindMibOptionList(std::string_view name);
const char* MibOptionListName(const VkOptionList* list);

// The model arc of the per-model tables for a switch's sysObjectID, compared without regard to letter
// case: 1 for the KMR-6400-28 (1.3.6.1.4.1.77413.10.114.1.1), 3 for the KMR-6400-52
// (1.3.6.1.4.1.77413.10.114.1.3), 0 for any other device.
int ModelArcOf(std::string_view sysObjectId);

// The array a dialog reads on the switch with that sysObjectID: of a per-model pair the array of the
// switch's model, or null on another device; any other array whatever the device.
const MibVarDef* PickModelArray(const MibArrayInfo& info, std::string_view sysObjectId);
