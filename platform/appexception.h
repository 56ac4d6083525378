#pragma once

#include <exception>
#include <string>

// The one exception class of the program: a message and a numeric help context. The SNMP library
// raises it with its error code as the help context; the form framework raises it with a fixed text
// and no code (0) when a caller misuses it.
//
// Exceptions never cross the Qt event loop: slots and timers catch them (see guardedcall.h) and show
// them through the prompt service.
class AppException : public std::exception {
public:
    explicit AppException(std::string message, int helpContext = 0)
        : Message(std::move(message)), HelpContext(helpContext) {}

    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
    int HelpContext = 0;
};
