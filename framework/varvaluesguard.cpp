#include "framework/varvaluesguard.h"

#include "snmp/vksnmpvarlist.h"

VarValuesGuard::VarValuesGuard(VkSNMPVarList& list, std::vector<int> positions)
    : list_(list), positions_(std::move(positions)) {
    for (int i : positions_) {
        saved_.push_back(list_.Item(i).value);
    }
}

VarValuesGuard::~VarValuesGuard() {
    for (size_t k = 0; k < positions_.size(); ++k) {
        if (positions_[k] < list_.Count()) {
            list_.Item(positions_[k]).value = saved_[k];
        }
    }
}
