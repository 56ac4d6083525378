#pragma once

#include "platform/promptservice.h"

#include <exception>
#include <utility>

class QWidget;

// Runs an event handler body so that no exception leaves it: a failure is shown through the prompt
// service and the handler returns normally. Every slot, timer and event filter that can raise uses it.
// Returns true when the body ran to its end.
template <typename Body>
bool RunGuarded(Body&& body, QWidget* parent = nullptr) noexcept {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& e) {
        try {
            ShowException(e, parent);
        } catch (...) {
        }
    } catch (...) {
        try {
            ShowError(QStringLiteral("Unknown error"), parent);
        } catch (...) {
        }
    }
    return false;
}
