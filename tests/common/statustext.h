#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include <QString>

// Status lines and messages as the tests compare them.

// A status line without its time: "Get: Ok!" for "Get: Ok! Receive at 10:11:12.".
inline std::string WithoutTime(const QString& line) {
    const std::string text = line.toStdString();
    return text.substr(0, text.find(" Receive at "));
}

// A status line without the times of the lines it holds: "Set: A Get: B" for "Set: A Receive at
// 10:11:12. Get: B Receive at 10:11:14." (a read's line after the line of a write it keeps first).
inline std::string WithoutTimes(const QString& line) {
    static const std::string kAt = " Receive at ";
    std::string text = line.toStdString();
    for (auto at = text.find(kAt); at != std::string::npos; at = text.find(kAt, at)) {
        std::size_t end = std::min(at + kAt.size() + 8, text.size()); // hh:mm:ss
        if (end < text.size() && text[end] == '.') {
            ++end;
        }
        text.erase(at, end - at);
    }
    return text;
}

// The text with every "PORT" replaced by the port, that of an agent the test started.
inline std::string WithPort(std::string text, uint16_t port) {
    for (auto at = text.find("PORT"); at != std::string::npos; at = text.find("PORT")) {
        text.replace(at, 4, std::to_string(port));
    }
    return text;
}

// What a read answered after a write that got no answer adds: the two causes that fit.
inline std::string UnansweredWriteHint(const std::string& device) {
    return " The switch at " + device +
           " answered this read, but the write before it got no answer in time: the switch may not take the "
           "write community, or may be slow to answer writes.";
}

// What a dialog says of the keys and clicks made on it before it showed the switch's values, which it
// did not take (the switch on this machine, at the port).
inline std::string InputNotTakenLine(uint16_t port) {
    return WithPort("Not taken while the switch at 127.0.0.1:PORT was read: keys and clicks made before its "
                    "values were shown. Make the change again on the values shown.",
                    port);
}
