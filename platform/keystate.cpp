#include "platform/keystate.h"

#include <cstdlib>
#include <memory>
#include <utility>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

std::function<std::optional<bool>(const QKeyEvent&)>& TestSource() {
    static std::function<std::optional<bool>(const QKeyEvent&)> source;
    return source;
}

} // namespace

std::optional<bool> KeyDownAtWindowSystem(const QKeyEvent& event) {
    if (TestSource()) {
        return TestSource()(event);
    }
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // On X11 the scan code is the key's X key code, 8 to 255.
    const quint32 code = event.nativeScanCode();
    if (x11 == nullptr || x11->connection() == nullptr || code == 0 || code > 255) {
        return std::nullopt;
    }
    xcb_connection_t* connection = x11->connection();
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> reply(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    if (!reply) {
        return std::nullopt;
    }
    return ((reply->keys[code / 8] >> (code % 8)) & 1) != 0;
}

void AskKeyStateOf(std::function<std::optional<bool>(const QKeyEvent&)> source) {
    TestSource() = std::move(source);
}
