// What runs while a request blocks the program's thread: the window system's events (a window shown is
// exposed and painted, a size the window system gives it is taken) and nothing else. The user's input,
// timers and the program's deferred work (its own events, PostWork) wait until the request has ended and
// then run in their order. Outside a request's wait the wait only sleeps, and it ends as soon as its socket
// is readable.

#include "platform/blockingwait.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The socket a blocking request waits on: `reader`, made readable by a datagram written to `writer`.
struct ReplySocket {
    int reader = -1;
    int writer = -1;
    ReplySocket() {
        int pair[2] = {-1, -1};
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_DGRAM, 0, pair), 0);
        reader = pair[0];
        writer = pair[1];
    }
    ~ReplySocket() {
        close(reader);
        close(writer);
    }
    ReplySocket(const ReplySocket&) = delete;
    ReplySocket& operator=(const ReplySocket&) = delete;
};

// A window that notes its paints and resizes, and whether they came while a request waited.
class WatchedWindow : public QWidget {
public:
    int paints = 0;
    int paintsWhileWaiting = 0;
    int resizesWhileWaiting = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        paintsWhileWaiting += BlockingWait::IsWaiting() ? 1 : 0;
    }
    void resizeEvent(QResizeEvent*) override { resizesWhileWaiting += BlockingWait::IsWaiting() ? 1 : 0; }
};

// Notes the program's own events it receives, by name.
constexpr auto kProgramEvent = static_cast<QEvent::Type>(QEvent::User + 77);
class Journal : public QObject {
public:
    std::vector<std::string> entries;

protected:
    bool event(QEvent* event) override {
        if (event->type() == kProgramEvent) {
            entries.push_back("event");
            return true;
        }
        return QObject::event(event);
    }
};

} // namespace

TEST(BlockingWait, WhileARequestWaitsTheWindowsAreAnsweredAndNothingElseRuns) {
    QPushButton button(QStringLiteral("Set"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    button.show();
    Journal journal;
    bool timerFired = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&timerFired] { timerFired = true; });
    ReplySocket socket;
    WatchedWindow window;
    {
        const BlockingWait::Waiting waiting;
        window.resize(200, 120);
        window.show();
        window.windowHandle()->setGeometry(QRect(40, 40, 320, 240));
        QCoreApplication::postEvent(&journal, new QEvent(kProgramEvent));
        BlockingWait::PostWork(&journal, [&journal] { journal.entries.push_back("work"); });
        QueueClick(&button);
        timer.start(1);
        BlockingWait::WaitForSocket(socket.reader, 150);
        EXPECT_GT(window.paintsWhileWaiting, 0)
            << "the window shown was not painted while the request waited";
        EXPECT_GT(window.resizesWhileWaiting, 0) << "the size the window system gave was not taken";
        EXPECT_EQ(window.size(), QSize(320, 240));
        EXPECT_TRUE(journal.entries.empty()) << "the program's work ran in the middle of the request";
        EXPECT_EQ(clicks, 0) << "the user's click was taken in the middle of the request";
        EXPECT_FALSE(timerFired) << "a timer fired in the middle of the request";
    }
    ASSERT_TRUE(WaitUntil([&] { return journal.entries.size() == 2 && clicks == 1 && timerFired; }));
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"event", "work"})) << "held work keeps its order";
}

TEST(BlockingWait, HeldWorkWaitsForTheLastHoldAndInputOnlyForTheWait) {
    QPushButton button(QStringLiteral("Stop"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    button.show();
    Journal journal;
    ReplySocket socket;
    {
        // A blocking walk holds the work for the whole read; the window's events run between its rows.
        const BlockingWait::HeldWork walk;
        {
            const BlockingWait::Waiting step;
            BlockingWait::PostWork(&journal, [&journal] { journal.entries.push_back("work"); });
            QueueClick(&button);
            BlockingWait::WaitForSocket(socket.reader, 30);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(clicks, 1) << "input made during a step is handled between the rows";
        EXPECT_TRUE(journal.entries.empty()) << "the program's work ran in the middle of the walk";
    }
    ASSERT_TRUE(WaitUntil([&] { return !journal.entries.empty(); }));
    EXPECT_EQ(journal.entries, std::vector<std::string>{"work"});
}

// A click that a handler running in the wait's processing sends (a queued call of the toolkit's or a
// test's) is delivered as it is sent: only what the processing hands on waits.
TEST(BlockingWait, InputAHandlerSendsDuringTheWaitIsDelivered) {
    QPushButton button(QStringLiteral("Add"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    button.show();
    ReplySocket socket;
    int clicksInTheCall = -1;
    {
        const BlockingWait::Waiting waiting;
        QMetaObject::invokeMethod(
            &button,
            [&] {
                Click(&button);
                clicksInTheCall = clicks;
            },
            Qt::QueuedConnection);
        BlockingWait::WaitForSocket(socket.reader, 60);
    }
    EXPECT_EQ(clicksInTheCall, 1);
}

TEST(BlockingWait, WorkOfAContextThatIsGoneDoesNotRun) {
    bool ran = false;
    auto* context = new QObject;
    BlockingWait::PostWork(context, [&ran] { ran = true; });
    delete context;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

TEST(BlockingWait, OutsideARequestsWaitTheWaitOnlySleeps) {
    WatchedWindow window;
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return window.paints > 0; }));
    const int paints = window.paints;
    window.update();
    ReplySocket socket;
    BlockingWait::WaitForSocket(socket.reader, 40);
    EXPECT_EQ(window.paints, paints);
}

TEST(BlockingWait, TheWaitEndsWhenItsSocketIsReadable) {
    ReplySocket socket;
    const BlockingWait::Waiting waiting;
    QElapsedTimer clock;
    clock.start();
    std::thread reply([&socket] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const char datagram = 'r';
        EXPECT_EQ(write(socket.writer, &datagram, 1), 1);
    });
    BlockingWait::WaitForSocket(socket.reader, 20000);
    reply.join();
    EXPECT_LT(clock.elapsed(), 10000) << "the reply did not end the wait";
}
