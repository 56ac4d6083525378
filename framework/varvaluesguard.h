#pragma once

#include <string>
#include <vector>

class VkSNMPVarList;

// Gives the variables at some positions of a list back the value texts they had when the guard was made,
// whatever way the scope is left.
class VarValuesGuard {
public:
    VarValuesGuard(VkSNMPVarList& list, std::vector<int> positions);
    ~VarValuesGuard();
    VarValuesGuard(const VarValuesGuard&) = delete;
    // The values stay as they are from here on (a read replaced them meanwhile with newer ones).
    void Release() { positions_.clear(); }
    VarValuesGuard& operator=(const VarValuesGuard&) = delete;

private:
    VkSNMPVarList& list_;
    std::vector<int> positions_;
    std::vector<std::string> saved_;
};
