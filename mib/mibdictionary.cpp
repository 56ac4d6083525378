#include "mib/mibdictionary.h"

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
    if (sysObjectId == "1.3.6.1.4.1.77413.10.114.1.1") {
        return 1;
    }
    if (sysObjectId == "1.3.6.1.4.1.77413.10.114.1.3") {
        return 3;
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
