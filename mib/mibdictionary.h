#pragma once

#include "mib/mibarray.h"

#include <span>
#include <string_view>

class VkOptionList;
class VkSNMPLedColorMapList;

// The catalogue's former name of an array entry, kept while the dialogs that name it move to MibArray.
using MibArrayInfo = MibArray;

struct MibOptionListInfo {
    const char* name = nullptr;
    const VkOptionList* list = nullptr;
};

struct MibLedColorMapInfo {
    const char* name = nullptr;
    const VkSNMPLedColorMapList* map = nullptr;
};

// Every array, option list and LED colour map of the dictionary, in table order.
std::span<const MibArray* const> MibArrays();
std::span<const MibOptionListInfo> MibOptionLists();
std::span<const MibLedColorMapInfo> MibLedColorMaps();

// The array with exactly this key, or null.
const MibArray* FindMibArray(std::string_view key);
// The option list of that name, or null; the name of a list object, or null for a list that is not
// part of the dictionary.
const VkOptionList* FindMibOptionList(std::string_view name);
const char* MibOptionListName(const VkOptionList* list);

// The model arc of the per-model tables for a switch's sysObjectID, compared without regard to letter
// case: 1 for the KMR-6400-28 (1.3.6.1.4.1.77413.10.114.1.1), 3 for the KMR-6400-52
// (1.3.6.1.4.1.77413.10.114.1.3), 0 for any other device.
int ModelArcOf(std::string_view sysObjectId);

// The descriptors a request reads on the switch with that sysObjectID: of a per-model pair the array
// of the switch's model, or null on another device; any other array whatever the device.
const MibVarDef* PickModelArray(const MibArray& array, std::string_view sysObjectId);

// The descriptors a request reads on the connected switch (the session's ModelObjectId): what
// PickModelArray gives for it. Generic views and feature dialogs read every array through this, so
// that a per-model table is read from the subtree of the switch's own model; null (a request with no
// variables, a dialog that opens empty) for a per-model array on another device.
const MibVarDef* ConnectedModelArray(const MibArray& array);
