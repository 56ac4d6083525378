#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

// Tests on a real display: an X server of the tests' own (Xvfb, on a display number it picks itself,
// never the user's display), the program on Qt's X11 platform, and the user's keys and clicks sent
// through that server (its XTEST extension), so that the server stamps them with its own clock and makes
// a held key's repeats itself, as a keyboard and a mouse make them (or the hands make those repeats
// through it, stamped with its clock, in the one way Qt leaves unmarked: ServerHands::Repeats).
namespace RealDisplay {

// Starts the X server and points the program at it (DISPLAY, and the X11 platform): called by main
// before the application object is made. On failure the program is pointed at the offscreen platform
// and Unavailable() says why; the tests then skip with it.
void Start();
// Why no X server runs ("" while one does).
const std::string& Unavailable();
// The display the server serves (":N").
const std::string& Display();
// Stops the X server; also done when the process ends, however it ends (the server is told to end with
// the process that started it).
void Stop();
// The window that has the keyboard focus at the server, as it names it: the window it hands the next key
// to, whatever the program believes is active.
unsigned long FocusAtServer();
// Where the top-level window (its X window) stands at the server, which has it there once the program's
// requests have reached it; an empty rectangle when the server does not know it.
QRect WindowAtServer(unsigned long window);

} // namespace RealDisplay

// Skips the test when no X server could start.
#define REQUIRE_REAL_DISPLAY()                                                                               \
    do {                                                                                                     \
        if (!RealDisplay::Unavailable().empty()) {                                                           \
            GTEST_SKIP() << "no X server could start: " << RealDisplay::Unavailable();                       \
        }                                                                                                    \
    } while (false)

// The user's hands at the X server: a connection of their own, in a thread of their own, so that keys and
// clicks are made on time while the program is busy (a write that blocks holds its window messages; the
// server queues what is made meanwhile). Each call queues one step; the steps run in order, each after
// the one before it has reached the server. Keys are Qt key codes (Space, Return, Enter, Escape, Tab,
// Control, Shift, letters, digits, ".", "," and "-").
class ServerHands {
public:
    // How the repeats of a key held down reach the program.
    enum class Repeats {
        // The server's own: a release and a press of one stamp, sent together. Qt's X11 plugin marks the
        // pair as a repeat when it finds the press queued right behind the release, as it mostly does.
        ByServer,
        // The same pairs made by the hands (the server's own repeat turned off for the key), at the
        // server's repeat rate and stamped with its clock, with another event for the program's window
        // between the release and the press: Qt finds no press behind the release and marks neither, as
        // when a busy program took the release before the press had come in.
        Unmarked,
    };

    ServerHands();
    ~ServerHands();
    ServerHands(const ServerHands&) = delete;
    ServerHands& operator=(const ServerHands&) = delete;

    void KeyDown(int key);
    void KeyUp(int key);
    // A key pressed and released at once.
    void Tap(int key);
    // A key held down for heldMs, repeated meanwhile as a user's key is.
    void Hold(int key, int heldMs, Repeats repeats = Repeats::ByServer);
    // Letters, digits, blanks, ".", "," and "-" typed one after the other.
    void Type(const QString& text);
    void Pause(int ms);
    // The pointer moved to a point of the screen; a left click there.
    void MoveTo(QPoint global);
    void Click(QPoint global);
    // The top-level window (its X window) moved and resized on the screen, as a user's drag moves it: the
    // server tells the program, which must answer.
    void MoveWindow(unsigned long window, QRect geometry);
    // The window manager's close of the top-level window (its X window), as its close button or Alt+F4
    // makes it: WM_DELETE_WINDOW sent to the window, carrying the server's time of the user's action.
    void CloseWindow(unsigned long window);
    // Runs in the hands' thread when its turn comes (a note of when a step was made).
    void Then(std::function<void()> step);
    // When its turn comes, waits until `condition` holds on the program's thread, where it is asked every
    // few milliseconds (also while a request blocks the program: its wait runs such calls between the
    // window's messages), at most limitMs (a failure then); the steps after it wait with it.
    void Await(std::function<bool()> condition, int limitMs = 20000);

    // The server's time just before the hands last let a held key go (0 before): a release stamped
    // earlier is one of the key's repeats.
    unsigned long LetGoAt() const;

    // Whether every queued step has run.
    bool Done() const;
    // Processes the program's window messages until every queued step has run; false after limitMs.
    bool Finish(int limitMs = 10000);

private:
    struct Thread;
    std::unique_ptr<Thread> thread_;
};

// Where a click on the widget lands: its middle, on the screen.
QPoint MiddleOnScreen(const QWidget* widget);
// The same once the program and the server agree on where the widget is: the layouts the program has
// queued have run (a value shown may move a control inside its window), and the window stands at the
// server where the program placed it (a move or resize reaches the server only when the program next
// sends its requests). Runs the program's events meanwhile: not for a step made while a request blocks.
QPoint PlacedMiddleOnScreen(const QWidget* widget);

// One notch of the mouse wheel over a point of the screen, as the hands' next step: the pointer moved
// there, then the wheel's button pressed and let go (5: towards the user, down; 4: away, up).
void TurnWheel(ServerHands& hands, QPoint global, bool towardsUser);
