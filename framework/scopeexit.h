#pragma once

#include <utility>

// Runs an action when the scope ends, however it is left: the one guard for a "set, call, restore"
// whose restore is not a plain value.
template <typename Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ~ScopeExit() { action_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action action_;
};
