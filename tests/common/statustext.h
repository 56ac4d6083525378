#pragma once

#include <cstdint>
#include <string>

#include <QString>

// Status lines and messages as the tests compare them.

// A status line without its time: "Get: Ok!" for "Get: Ok! Receive at 10:11:12.".
inline std::string WithoutTime(const QString& line) {
    const std::string text = line.toStdString();
    return text.substr(0, text.find(" Receive at "));
}

// The text with every "PORT" replaced by the port, that of an agent the test started.
inline std::string WithPort(std::string text, uint16_t port) {
    for (auto at = text.find("PORT"); at != std::string::npos; at = text.find("PORT")) {
        text.replace(at, 4, std::to_string(port));
    }
    return text;
}
