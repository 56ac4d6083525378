#include "forms/l2/dictionaryarray.h"

#include "platform/appexception.h"

#include <string>

const MibArrayInfo* DictionaryArray(const char* key) {
    const MibArrayInfo* info = FindMibArray(key);
    if (info == nullptr || info->defs == nullptr) {
        throw AppException(std::string("No descriptor array ") + key);
    }
    return info;
}
