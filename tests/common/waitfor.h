#pragma once

#include <functional>

// Processes window messages (timers and replies included) until the condition holds or the time is up;
// returns whether it holds. The one wait of the tests: never a fixed sleep where a condition serves.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 10000);
