#include "snmp/skipflagsguard.h"

#include "snmp/vksnmpvarlist.h"

#include <algorithm>

SkipFlagsGuard::SkipFlagsGuard(VkSNMPVarList& list) : list_(list) {
    saved_.reserve(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        saved_.push_back((list.Item(i).access & VkAccess::invalid) != 0);
    }
}

SkipFlagsGuard::SkipFlagsGuard(VkSNMPVarList& list, const std::vector<int>& skips) : SkipFlagsGuard(list) {
    for (int i : skips) {
        if (i >= 0 && i < list.Count()) {
            Skip(i);
        }
    }
}

SkipFlagsGuard::~SkipFlagsGuard() {
    Restore();
}

void SkipFlagsGuard::Skip(int i) {
    list_.Item(i).access |= VkAccess::invalid;
}

void SkipFlagsGuard::Restore() {
    if (restored_) {
        return;
    }
    restored_ = true;
    const int count = std::min(list_.Count(), static_cast<int>(saved_.size()));
    for (int i = 0; i < count; ++i) {
        int32_t& access = list_.Item(i).access;
        access =
            saved_[static_cast<size_t>(i)] ? (access | VkAccess::invalid) : (access & ~VkAccess::invalid);
    }
}
