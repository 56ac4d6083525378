#pragma once

#include <vector>

class VkSNMPVarList;

// Gives every variable of a list back the skip flag (invalid) it had when the guard was made, whatever
// way the scope is left; flags set or cleared in between for one write never outlive it. The request
// front door and every write of the feature-dialog kit leave variables out of a SET through it.
class SkipFlagsGuard {
public:
    explicit SkipFlagsGuard(VkSNMPVarList& list);
    // Also leaves the variables at those positions out; positions outside the list are passed over (a
    // queued write's positions were taken from a list of the same shape).
    SkipFlagsGuard(VkSNMPVarList& list, const std::vector<int>& skips);
    ~SkipFlagsGuard();
    SkipFlagsGuard(const SkipFlagsGuard&) = delete;
    SkipFlagsGuard& operator=(const SkipFlagsGuard&) = delete;

    // Leaves variable i out of the requests made inside the guard; i must lie in the list.
    void Skip(int i);
    // Puts the flags back now rather than at the end of the scope; later changes then stay.
    void Restore();

private:
    VkSNMPVarList& list_;
    std::vector<bool> saved_;
    bool restored_ = false;
};
