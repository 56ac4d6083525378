#pragma once

#include "platform/appexception.h"

// Runs one conversion of a fuzz input; the library's own exception is an expected outcome of bad input,
// anything else (a crash, a sanitizer report, another exception) is a finding.
template <typename Call>
void IgnoreAppErrors(Call call) {
    try {
        call();
    } catch (const AppException&) {
    }
}
