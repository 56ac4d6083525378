#include "tests/framework/frameworktest.h"

#include "snmp/vksnmprequest2edits.h"

const MibArray& Array(const char* key) {
    const MibArray* info = FindMibArray(key);
    if (info == nullptr) {
        throw std::runtime_error(std::string("no array ") + key);
    }
    return *info;
}

std::unique_ptr<VkSNMPRequest2Edits> MakeRequest(QWidget* owner, const char* key, uint8_t kind) {
    const MibArray& info = Array(key);
    auto request = std::make_unique<VkSNMPRequest2Edits>(owner);
    request->VarList = VkSNMPVarList(info.defs, kind, info.indexCount);
    return request;
}

std::string ProfileColumn(int column, int row) {
    return kProfileEntry + "." + std::to_string(column) + "." + std::to_string(row);
}
