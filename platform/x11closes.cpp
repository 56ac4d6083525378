#include "platform/x11closes.h"

#include "platform/closeasked.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

// The atom of an X11 name, as the X server knows it; 0 when it cannot say.
xcb_atom_t AtomOf(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{0};
}

// Sees every X11 event as Qt takes it from the server's queue; lets every one go on to Qt. A child of the
// application, which it leaves as it goes.
class CloseMessages final : public QObject, public QAbstractNativeEventFilter {
public:
    CloseMessages(xcb_connection_t* connection, QObject* application)
        : QObject(application), protocols_(AtomOf(connection, "WM_PROTOCOLS")),
          deleteWindow_(AtomOf(connection, "WM_DELETE_WINDOW")) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || protocols_ == 0 || deleteWindow_ == 0) {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The window manager sends it: the high bit marks an event another client sent.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
            return false;
        }
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        // WM_DELETE_WINDOW: data[0] names the protocol, data[1] is the time of the user's action.
        if (client->format == 32 && client->type == protocols_ && client->data.data32[0] == deleteWindow_) {
            CloseAsked::NoteWindowSystemClose(client->window, client->data.data32[1]);
        }
        return false;
    }

private:
    const xcb_atom_t protocols_;
    const xcb_atom_t deleteWindow_;
};

} // namespace

void NoteX11Closes(QCoreApplication& application) {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    application.installNativeEventFilter(new CloseMessages(x11->connection(), &application));
}
