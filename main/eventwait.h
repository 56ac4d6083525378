#pragma once

#include <functional>

// Lets the application handle pending window messages and SNMP replies while a condition holds, at
// most `limitMilliseconds` (0 for no limit). The caller's objects may change meanwhile: the condition is
// asked again after every round, so it should check that what it looks at still exists. Returns false
// when the time ran out with the condition still true.
bool ProcessEventsWhile(const std::function<bool()>& condition, int limitMilliseconds = 0);
