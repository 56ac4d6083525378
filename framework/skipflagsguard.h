#pragma once

#include <vector>

class VkSNMPVarList;

// Gives every variable of a list back the skip flag (invalid) it had when the guard was made, whatever
// way the scope is left; flags set or cleared in between for one write never outlive it.
class SkipFlagsGuard {
public:
    explicit SkipFlagsGuard(VkSNMPVarList& list);
    ~SkipFlagsGuard();
    SkipFlagsGuard(const SkipFlagsGuard&) = delete;
    SkipFlagsGuard& operator=(const SkipFlagsGuard&) = delete;

    // Leaves variable i out of the requests made inside the guard.
    void Skip(int i);

private:
    VkSNMPVarList& list_;
    std::vector<bool> saved_;
};
