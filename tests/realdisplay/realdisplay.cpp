#include "tests/realdisplay/realdisplay.h"

#include "tests/common/waitfor.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <set>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

// Xlib's macros collide with names used elsewhere; none of them is needed past its own calls.
#undef None
#undef Status
#undef Bool

namespace {

// How long the server may take to start and to say which display it serves.
constexpr int kServerStartMs = 15000;
// How long it may take to end when asked, before it is killed.
constexpr int kServerStopMs = 3000;

struct Server {
    pid_t pid = 0;
    std::string display;
    std::string unavailable = "the X server was not started";
    std::string log;
    // The tests' own connection on the program's thread, for what they ask the server.
    ::Display* asking = nullptr;
};

Server& TheServer() {
    static Server server;
    return server;
}

// The last lines of the server's own output, to say why it did not start.
std::string TailOf(const std::string& path) {
    std::ifstream in(path);
    std::deque<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        if (lines.size() > 5) {
            lines.pop_front();
        }
    }
    std::string tail;
    for (const std::string& line : lines) {
        tail += (tail.empty() ? "" : " | ") + line;
    }
    return tail;
}

// Runs Xvfb in a child that ends with this process, its own output in `log`; the display number it
// picked (a free one) comes back through a pipe once it takes connections.
std::string StartXvfb(Server& server) {
    int fds[2];
    if (pipe(fds) != 0) {
        return std::string("no pipe: ") + std::strerror(errno);
    }
    const pid_t parent = getpid();
    const std::string fdText = std::to_string(fds[1]);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::string("cannot fork: ") + std::strerror(errno);
    }
    if (pid == 0) {
        // The server ends with the test process, whatever ends it (a crash, a time limit, ctest's kill).
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) {
            _exit(127);
        }
        close(fds[0]);
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(server.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in >= 0) {
            dup2(in, 0);
        }
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        // A session of its own: the terminal's signals (Ctrl+C) reach the tests, which stop it.
        setsid();
        execlp("Xvfb", "Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    server.pid = pid;
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kServerStartMs);
    while (number.empty() || number.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wait{fds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
            close(fds[0]);
            return "Xvfb did not say within " + std::to_string(kServerStartMs / 1000) +
                   " s which display it serves";
        }
        char buffer[32];
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) {
            close(fds[0]);
            int status = 0;
            waitpid(pid, &status, 0);
            server.pid = 0;
            if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
                return "Xvfb could not be run (scripts/install-deps.sh installs it)";
            }
            return "Xvfb ended at its start: " + TailOf(server.log);
        }
        number.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    number.pop_back();
    server.display = ":" + number;
    return "";
}

// Whether a client reaches the server and may send input through it.
std::string CheckServer(const std::string& display) {
    ::Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) {
        return "no connection to the X server at " + display;
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    const bool xtest = XTestQueryExtension(connection, &event, &error, &major, &minor) != 0;
    XCloseDisplay(connection);
    return xtest ? "" : "the X server at " + display + " has no XTEST extension";
}

// The X key symbol of a Qt key code; 0 for a key the hands do not have.
KeySym SymbolOf(int key) {
    static const std::pair<int, KeySym> named[] = {
        {Qt::Key_Space, XK_space},    {Qt::Key_Return, XK_Return},
        {Qt::Key_Enter, XK_KP_Enter}, {Qt::Key_Escape, XK_Escape},
        {Qt::Key_Tab, XK_Tab},        {Qt::Key_Backspace, XK_BackSpace},
        {Qt::Key_Delete, XK_Delete},  {Qt::Key_Control, XK_Control_L},
        {Qt::Key_Shift, XK_Shift_L},  {Qt::Key_Alt, XK_Alt_L},
        {Qt::Key_Up, XK_Up},          {Qt::Key_Down, XK_Down},
        {Qt::Key_Left, XK_Left},      {Qt::Key_Right, XK_Right},
        {Qt::Key_Home, XK_Home},      {Qt::Key_End, XK_End},
        {Qt::Key_Period, XK_period},  {Qt::Key_Comma, XK_comma},
        {Qt::Key_Minus, XK_minus},
    };
    for (const auto& [qt, symbol] : named) {
        if (qt == key) {
            return symbol;
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return XK_a + static_cast<KeySym>(key - Qt::Key_A);
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return XK_0 + static_cast<KeySym>(key - Qt::Key_0);
    }
    return 0;
}

// The tests' connections' errors (Qt's own connection reports its own). A window the hands send to may
// have closed under them (the key's press closed its dialog): that is no fault, and the request simply
// did nothing. Any other error is the hands' fault.
int OnServerError(::Display* connection, XErrorEvent* error) {
    if (error->error_code != BadWindow) {
        char text[256] = {};
        XGetErrorText(connection, error->error_code, text, sizeof text);
        ADD_FAILURE() << "the X server refused a request of the tests (request " << int{error->request_code}
                      << "): " << text;
    }
    return 0;
}

} // namespace

namespace RealDisplay {

void Start() {
    Server& server = TheServer();
    // The hands' connection lives in a thread of its own beside the program's.
    XInitThreads();
    XSetErrorHandler(&OnServerError);
    server.log =
        (std::getenv("TMPDIR") != nullptr ? std::string(std::getenv("TMPDIR")) : std::string("/tmp")) +
        "/kmr-xvfb-" + std::to_string(getpid()) + ".log";
    server.unavailable = StartXvfb(server);
    if (server.unavailable.empty()) {
        server.unavailable = CheckServer(server.display);
    }
    if (!server.unavailable.empty()) {
        Stop();
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return;
    }
    setenv("DISPLAY", server.display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The server asks no authorization; the user's cookie file holds nothing for it.
    unsetenv("XAUTHORITY");
}

const std::string& Unavailable() {
    return TheServer().unavailable;
}

const std::string& Display() {
    return TheServer().display;
}

void Stop() {
    Server& server = TheServer();
    if (server.asking != nullptr) {
        XCloseDisplay(server.asking);
        server.asking = nullptr;
    }
    if (server.pid > 0) {
        kill(server.pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kServerStopMs);
        int status = 0;
        while (waitpid(server.pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(server.pid, SIGKILL);
                waitpid(server.pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        server.pid = 0;
    }
    if (!server.log.empty()) {
        std::remove(server.log.c_str());
    }
}

namespace {

// The tests' own connection, opened on first use; null while no server runs.
::Display* Asking() {
    Server& server = TheServer();
    if (server.asking == nullptr && server.unavailable.empty()) {
        server.asking = XOpenDisplay(server.display.c_str());
    }
    return server.asking;
}

} // namespace

unsigned long FocusAtServer() {
    ::Display* asking = Asking();
    if (asking == nullptr) {
        return 0;
    }
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(asking, &focus, &revertTo);
    return focus;
}

QRect WindowAtServer(unsigned long window) {
    ::Display* asking = Asking();
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (asking == nullptr ||
        XGetGeometry(asking, window, &root, &x, &y, &width, &height, &border, &depth) == 0) {
        return {};
    }
    return {x, y, static_cast<int>(width), static_cast<int>(height)};
}

} // namespace RealDisplay

// ----------------------------------------------------------------------------------------------------
// The hands

struct ServerHands::Thread {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void(::Display*)>> steps;
    bool busy = false;
    bool stop = false;
    // What the hands hold down, and the keys whose repeat by the server they turned off: let go and
    // turned on again when they are done, however a test ended.
    std::set<KeyCode> keysDown;
    std::set<KeyCode> keysNotRepeated;
    bool buttonDown = false;
    // A window of the hands' own, never shown, whose property changes tell them the server's time; and
    // the property they change (on it, and on the program's window between a release and a press).
    Window clock = 0;
    Atom mark = 0;
    // The server's time just before the hands last let a held key go.
    std::atomic<unsigned long> letGoAt = 0;
    std::thread thread;

    void Queue(std::function<void(::Display*)> step) {
        {
            std::lock_guard lock(mutex);
            steps.push_back(std::move(step));
        }
        wake.notify_all();
    }

    bool Stopping() {
        std::lock_guard lock(mutex);
        return stop;
    }

    // A key goes down or up at the server.
    void Key(int key, bool down) {
        const KeySym symbol = SymbolOf(key);
        EXPECT_NE(symbol, 0u) << "the hands have no key " << key;
        Queue([this, symbol, down](::Display* connection) {
            Press(connection, XKeysymToKeycode(connection, symbol), down);
        });
    }

    void Press(::Display* connection, KeyCode code, bool down) {
        XTestFakeKeyEvent(connection, code, down ? 1 : 0, CurrentTime);
        XSync(connection, 0);
        if (down) {
            keysDown.insert(code);
        } else {
            keysDown.erase(code);
        }
    }

    // The server's repeat of one key, on or off.
    void RepeatByServer(::Display* connection, KeyCode code, bool on) {
        XKeyboardControl control{};
        control.key = code;
        control.auto_repeat_mode = on ? AutoRepeatModeDefault : AutoRepeatModeOff;
        XChangeKeyboardControl(connection, KBKey | KBAutoRepeatMode, &control);
        XSync(connection, 0);
        if (on) {
            keysNotRepeated.erase(code);
        } else {
            keysNotRepeated.insert(code);
        }
    }

    // The server's time now: the stamp of a change of a property of the hands' own window.
    Time ServerTime(::Display* connection) {
        if (clock == 0) {
            XSetWindowAttributes attributes{};
            attributes.event_mask = PropertyChangeMask;
            clock = XCreateWindow(connection, DefaultRootWindow(connection), 0, 0, 1, 1, 0, CopyFromParent,
                                  InputOnly, nullptr, CWEventMask, &attributes);
            mark = XInternAtom(connection, "_KMR_TEST_HANDS", 0);
        }
        XChangeProperty(connection, clock, mark, XA_INTEGER, 8, PropModeAppend, nullptr, 0);
        XEvent changed;
        XWindowEvent(connection, clock, PropertyChangeMask, &changed);
        return changed.xproperty.time;
    }

    // The window the server hands a key to now: the one that has the focus, or, while the focus is the
    // screen itself (as when the focused window closed), the window the pointer is in. The program's
    // windows have no windows of the server's inside them.
    static Window KeyWindow(::Display* connection) {
        const Window root = DefaultRootWindow(connection);
        Window focus = 0;
        int revertTo = 0;
        XGetInputFocus(connection, &focus, &revertTo);
        if (focus != root && focus != PointerRoot) {
            return focus;
        }
        Window rootOfPointer = 0;
        Window child = 0;
        int x = 0;
        int y = 0;
        int inX = 0;
        int inY = 0;
        unsigned buttons = 0;
        XQueryPointer(connection, root, &rootOfPointer, &child, &x, &y, &inX, &inY, &buttons);
        return child;
    }

    // One repeat of a key held down, as the server makes it (a release and a press, stamped alike, for
    // the window it hands keys to), with a property change of that window between the two.
    void Repeat(::Display* connection, KeyCode code) {
        const Window window = KeyWindow(connection);
        if (window == 0) {
            return;
        }
        XEvent event{};
        event.xkey.display = connection;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(connection);
        event.xkey.time = ServerTime(connection);
        event.xkey.keycode = code;
        event.xkey.same_screen = 1;
        event.xkey.type = KeyRelease;
        XSendEvent(connection, window, 0, KeyReleaseMask, &event);
        XChangeProperty(connection, window, mark, XA_INTEGER, 8, PropModeAppend, nullptr, 0);
        event.xkey.type = KeyPress;
        XSendEvent(connection, window, 0, KeyPressMask, &event);
        XSync(connection, 0);
    }

    // The key held down for heldMs and let go, repeated meanwhile by the server or, at its rate, by the
    // hands.
    void Hold(::Display* connection, KeyCode code, int heldMs, Repeats repeats) {
        const bool byHands = repeats == Repeats::Unmarked;
        unsigned delayMs = 660;
        unsigned intervalMs = 40;
        XkbGetAutoRepeatRate(connection, XkbUseCoreKbd, &delayMs, &intervalMs);
        if (byHands) {
            RepeatByServer(connection, code, false);
        }
        const auto downAt = std::chrono::steady_clock::now();
        const auto upAt = downAt + std::chrono::milliseconds(heldMs);
        Press(connection, code, true);
        for (auto at = downAt + std::chrono::milliseconds(delayMs); byHands && at < upAt && !Stopping();
             at += std::chrono::milliseconds(std::max(intervalMs, 1u))) {
            std::this_thread::sleep_until(at);
            Repeat(connection, code);
        }
        std::this_thread::sleep_until(upAt);
        letGoAt = ServerTime(connection);
        Press(connection, code, false);
        if (byHands) {
            RepeatByServer(connection, code, true);
        }
    }

    void Run() {
        ::Display* connection = XOpenDisplay(RealDisplay::Display().c_str());
        if (connection == nullptr) {
            ADD_FAILURE() << "the hands reach no X server at " << RealDisplay::Display();
        }
        for (;;) {
            std::function<void(::Display*)> step;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stop || !steps.empty(); });
                if (stop) {
                    break;
                }
                step = std::move(steps.front());
                steps.pop_front();
                busy = true;
            }
            if (connection != nullptr) {
                step(connection);
            }
            std::lock_guard lock(mutex);
            busy = false;
        }
        if (connection != nullptr) {
            for (const KeyCode code : keysDown) {
                XTestFakeKeyEvent(connection, code, 0, CurrentTime);
            }
            if (buttonDown) {
                XTestFakeButtonEvent(connection, 1, 0, CurrentTime);
            }
            for (const KeyCode code : std::set<KeyCode>(keysNotRepeated)) {
                RepeatByServer(connection, code, true);
            }
            XSync(connection, 0);
            XCloseDisplay(connection);
        }
    }
};

ServerHands::ServerHands() : thread_(std::make_unique<Thread>()) {
    thread_->thread = std::thread([this] { thread_->Run(); });
}

ServerHands::~ServerHands() {
    {
        std::lock_guard lock(thread_->mutex);
        thread_->stop = true;
        thread_->steps.clear();
    }
    thread_->wake.notify_all();
    thread_->thread.join();
}

void ServerHands::KeyDown(int key) {
    thread_->Key(key, true);
}

void ServerHands::KeyUp(int key) {
    thread_->Key(key, false);
}

void ServerHands::Tap(int key) {
    KeyDown(key);
    KeyUp(key);
}

void ServerHands::Hold(int key, int heldMs, Repeats repeats) {
    const KeySym symbol = SymbolOf(key);
    EXPECT_NE(symbol, 0u) << "the hands have no key " << key;
    thread_->Queue([hands = thread_.get(), symbol, heldMs, repeats](::Display* connection) {
        hands->Hold(connection, XKeysymToKeycode(connection, symbol), heldMs, repeats);
    });
}

unsigned long ServerHands::LetGoAt() const {
    return thread_->letGoAt;
}

void ServerHands::Type(const QString& text) {
    for (const QChar c : text) {
        const bool upper = c.isUpper();
        if (upper) {
            KeyDown(Qt::Key_Shift);
        }
        // Letters by their key, digits, blanks and punctuation by the Qt key of the same code.
        Tap(c.isLetter() ? Qt::Key_A + (c.toLower().unicode() - 'a') : static_cast<int>(c.unicode()));
        if (upper) {
            KeyUp(Qt::Key_Shift);
        }
    }
}

void ServerHands::Pause(int ms) {
    thread_->Queue([ms](::Display*) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
}

void ServerHands::MoveTo(QPoint global) {
    thread_->Queue([global](::Display* connection) {
        XTestFakeMotionEvent(connection, -1, global.x(), global.y(), CurrentTime);
        XSync(connection, 0);
    });
}

void ServerHands::Click(QPoint global) {
    MoveTo(global);
    thread_->Queue([hands = thread_.get()](::Display* connection) {
        XTestFakeButtonEvent(connection, 1, 1, CurrentTime);
        hands->buttonDown = true;
        XTestFakeButtonEvent(connection, 1, 0, CurrentTime);
        hands->buttonDown = false;
        XSync(connection, 0);
    });
}

void ServerHands::MoveWindow(unsigned long window, QRect geometry) {
    thread_->Queue([window, geometry](::Display* connection) {
        XMoveResizeWindow(connection, window, geometry.x(), geometry.y(),
                          static_cast<unsigned>(geometry.width()), static_cast<unsigned>(geometry.height()));
        XSync(connection, 0);
    });
}

void ServerHands::CloseWindow(unsigned long window) {
    thread_->Queue([hands = thread_.get(), window](::Display* connection) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.display = connection;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", 0);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", 0));
        event.xclient.data.l[1] = static_cast<long>(hands->ServerTime(connection));
        XSendEvent(connection, window, 0, NoEventMask, &event);
        XSync(connection, 0);
    });
}

void ServerHands::Then(std::function<void()> step) {
    thread_->Queue([step = std::move(step)](::Display*) { step(); });
}

void ServerHands::Await(std::function<bool()> condition, int limitMs) {
    thread_->Queue([hands = thread_.get(), condition = std::move(condition), limitMs](::Display*) {
        // The answer of one asking: not asked yet, being asked, does not hold, holds; or given up, when
        // the program runs the call too late to be asked at all.
        enum : int { kPending, kAsking, kNo, kYes, kGivenUp };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (!hands->Stopping()) {
            auto answer = std::make_shared<std::atomic<int>>(kPending);
            QMetaObject::invokeMethod(
                qApp,
                [answer, condition] {
                    int pending = kPending;
                    if (answer->compare_exchange_strong(pending, kAsking)) {
                        *answer = condition() ? kYes : kNo;
                    }
                },
                Qt::QueuedConnection);
            for (;;) {
                const int now = *answer;
                if (now == kNo || now == kYes) {
                    break;
                }
                int pending = kPending;
                if (std::chrono::steady_clock::now() >= deadline &&
                    answer->compare_exchange_strong(pending, kGivenUp)) {
                    ADD_FAILURE() << "the program did not reach what the hands waited for within " << limitMs
                                  << " ms";
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            if (*answer == kYes) {
                return;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                ADD_FAILURE() << "the program did not reach what the hands waited for within " << limitMs
                              << " ms";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
}

bool ServerHands::Done() const {
    std::lock_guard lock(thread_->mutex);
    return thread_->steps.empty() && !thread_->busy;
}

bool ServerHands::Finish(int limitMs) {
    return WaitUntil([this] { return Done(); }, limitMs);
}

QPoint MiddleOnScreen(const QWidget* widget) {
    return widget->mapToGlobal(widget->rect().center());
}

QPoint PlacedMiddleOnScreen(const QWidget* widget) {
    const QWidget* window = widget->window();
    const bool placed = WaitUntil([window] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return RealDisplay::WindowAtServer(window->winId()) == window->geometry();
    });
    EXPECT_TRUE(placed) << window->windowTitle().toStdString()
                        << ": the window is not where the program placed it at the server";
    return MiddleOnScreen(widget);
}

void TurnWheel(ServerHands& hands, QPoint global, bool towardsUser) {
    hands.MoveTo(global);
    // On a connection of its own, after the move has reached the server.
    hands.Then([towardsUser] {
        ::Display* connection = XOpenDisplay(RealDisplay::Display().c_str());
        if (connection == nullptr) {
            ADD_FAILURE() << "the wheel reaches no X server at " << RealDisplay::Display();
            return;
        }
        const unsigned int button = towardsUser ? 5 : 4;
        XTestFakeButtonEvent(connection, button, 1, CurrentTime);
        XTestFakeButtonEvent(connection, button, 0, CurrentTime);
        XSync(connection, 0);
        XCloseDisplay(connection);
    });
}
