#pragma once

#include <string>
#include <vector>

// Starts a program detached from this one, found by the platform's program search when the name has
// no path, with an argument vector (no shell, so no argument is split or interpreted). Returns false
// and the reason in `error` when it could not be started.
bool StartDetachedProcess(const std::string& program, const std::vector<std::string>& arguments,
                          std::string& error);
