#include "mib/mibdictionary.h"

#include "snmp/sessioncontext.h"

#include <string_view>

const MibArrayInfo* FindMibArray(std::string_view key) {
    for (const MibArrayInfo& info : MibArrays()) {
        if (key == info.key) {
            return &info;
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

const MibVarDef* PickModelArray(const MibArrayInfo& info, std::string_view sysObjectId) {
    if (!info.IsPerModel()) {
        return info.defs;
    }
    switch (ModelArcOf(sysObjectId)) {
    case 1:
        return info.defs;
    case 3:
        return info.defs52;
    default:
        return nullptr;
    }
}
