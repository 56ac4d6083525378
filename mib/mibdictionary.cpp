#include "mib/mibdictionary.h"

#include "snmp/sessioncontext.h"

#include <string_view>

const MibArray* FindMibArray(std::string_view key) {
    for (const MibArray* array : MibArrays()) {
        if (key == array->key) {
            return array;
        }
    }
    return nullptr;
}

const VkOptionList* FindMibOptionList(std::string_view name) {
    for (const MibOptionListInfo& info : MibOptionLists()) {
        if (name == info.name) {
            return info.list;
        }
    }
    return nullptr;
}

const char* MibOptionListName(const VkOptionList* list) {
    for (const MibOptionListInfo& info : MibOptionLists()) {
        if (list == info.list) {
            return info.name;
        }
    }
    return nullptr;
}

int ModelArcOf(std::string_view sysObjectId) {
    switch (ModelOfObjectId(sysObjectId)) {
    case SwitchModel::Kmr6428:
        return 1;
    case SwitchModel::Kmr6452:
        return 3;
    case SwitchModel::Other:
        break;
    }
    return 0;
}

const MibVarDef* PickModelArray(const MibArray& array, std::string_view sysObjectId) {
    if (!array.IsPerModel()) {
        return array.defs;
    }
    switch (ModelArcOf(sysObjectId)) {
    case 1:
        return array.defs;
    case 3:
        return array.defs52;
    default:
        return nullptr;
    }
}

const MibVarDef* ConnectedModelArray(const MibArray& array) {
    return PickModelArray(array, ModelObjectId);
}
