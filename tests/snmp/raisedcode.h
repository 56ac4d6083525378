#pragma once

#include "platform/appexception.h"

#include <utility>

// The help context of the application exception that the call raises; 0 when it raises none.
template <typename Call>
int RaisedCode(Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (const AppException& e) {
        return e.HelpContext;
    }
    return 0;
}
