#pragma once

class QCoreApplication;

// On the X11 window system, a window manager closes a window (its close button, Alt+F4) by a message to
// it that carries the X server's time of the user's click or key, and Qt delivers the close it asks for
// without that time, once the program takes the user's input again: a request that blocks holds the
// message with the keys and clicks made meanwhile (platform/blockingwait.h). Installed on the application,
// the filter notes each such message's time for the close it brings (CloseAsked::NoteWindowSystemClose),
// so that a dialog closed while its write was out knows that it was. Elsewhere it does nothing.
void NoteX11Closes(QCoreApplication& application);
