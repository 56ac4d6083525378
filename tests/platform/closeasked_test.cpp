// When the user asked for the close a window handles: a key or a click on the window that was handed on
// late (a request held it) counts from when it was made, as does the window system's close that says when
// the user asked for it; a close that a timer, the window system (saying nothing of it) or an event loop
// run by a click on another window brings counts from when it comes; a close put off and asked again
// counts from when it was first asked. Before a box that tells a write's outcome blocks the window, the
// closes the user asked for meanwhile are handed on, and nothing else.

#include "platform/closeasked.h"
#include "platform/eventclock.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {

// A dialog that notes when the user asked for its close, as the kit's dialogs do.
class ClosingDialog : public QDialog {
public:
    explicit ClosingDialog(QWidget* parent = nullptr) : QDialog(parent) {
        closeButton->move(0, 40);
        QObject::connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    }
    void done(int result) override {
        if (!askedAt) {
            askedAt = CloseAsked::AskedAt(this);
        }
        QDialog::done(result);
    }

    QPushButton* closeButton = new QPushButton(QStringLiteral("Close"), this);
    QPushButton* other = new QPushButton(QStringLiteral("Set"), this);
    std::optional<qint64> askedAt;
};

// How long the user's input waits before the program takes it.
constexpr int kHeldMs = 400;

void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

TEST(CloseAsked, AKeyOrClickOnTheWindowCountsFromWhenItWasMadeAnyOtherCloseFromWhenItComes) {
    struct Case {
        const char* name;
        // Makes the close; returns the program's time from which the close counts.
        std::function<qint64(ClosingDialog&)> close;
        // The close counts from when the input was made, kHeldMs before it was taken.
        bool fromInput;
    };
    const Case cases[] = {
        {"Escape handed on late",
         [](ClosingDialog& dialog) {
             QueueKeyPressMadeAgo(&dialog, Qt::Key_Escape, kHeldMs);
             return EventClock::Now();
         },
         true},
        {"a click on Close handed on late",
         [](ClosingDialog& dialog) {
             QueueClick(dialog.closeButton);
             Pause(kHeldMs);
             return EventClock::Now();
         },
         true},
        {"the window system's close",
         [](ClosingDialog& dialog) {
             const qint64 now = EventClock::Now();
             dialog.windowHandle()->close();
             return now;
         },
         false},
        {"the window system's close that says when the user asked for it",
         [](ClosingDialog& dialog) {
             // As a window manager's message carries it: on the window system's clock.
             CloseAsked::NoteWindowSystemClose(dialog.internalWinId(), EventStampNow() - kHeldMs);
             const qint64 now = EventClock::Now();
             dialog.windowHandle()->close();
             return now;
         },
         true},
        {"a timer's close",
         [](ClosingDialog& dialog) {
             const qint64 now = EventClock::Now();
             QTimer::singleShot(0, &dialog, [&dialog] { dialog.close(); });
             return now;
         },
         false},
        {"put off and asked again",
         [](ClosingDialog& dialog) {
             CloseAsked::CloseAsAskedAt(&dialog, EventClock::Now() - 5000);
             return EventClock::Now();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClosingDialog dialog;
        dialog.show();
        // A click taken at once teaches the program how the window system's stamps relate to its clock.
        Click(dialog.other);
        const qint64 taken = c.close(dialog);
        ASSERT_TRUE(WaitUntil([&] { return !dialog.isVisible(); }));
        ASSERT_TRUE(dialog.askedAt.has_value());
        if (c.fromInput) {
            EXPECT_LE(*dialog.askedAt, taken - kHeldMs + 100) << "counted from when it was made";
        } else {
            EXPECT_GE(*dialog.askedAt, taken) << "counted from when it came";
        }
    }
}

// A dialog shown modally by a click on another window (a menu command's) runs its loop inside that
// click's handling: a close that the window system brings in that loop is not the click's.
TEST(CloseAsked, ACloseInALoopThatAClickOnAnotherWindowRunsCountsFromWhenItComes) {
    ClosingDialog owner;
    owner.show();
    Click(owner.other); // teaches the clock, before the click that shows the dialog is wired
    ClosingDialog dialog(&owner);
    std::optional<qint64> askedAt;
    QObject::connect(owner.other, &QPushButton::clicked, &owner, [&] {
        QTimer::singleShot(kHeldMs, &dialog, [&] {
            // The window system's close comes to the dialog as an event of its own.
            askedAt = EventClock::Now();
            QCoreApplication::postEvent(&dialog, new QCloseEvent);
        });
        dialog.exec();
    });
    Click(owner.other);
    ASSERT_TRUE(askedAt.has_value());
    ASSERT_TRUE(dialog.askedAt.has_value());
    EXPECT_GE(*dialog.askedAt, *askedAt);
}

// The input a write held, handed on before the box that tells the write's outcome blocks the window: a
// close (Escape, a click on a button marked as the window's close) reaches the window, counted from when
// it was made; any other key or click is dropped, as the box would drop it.
TEST(CloseAsked, BeforeAWriteOutcomeBoxOnlyTheWindowsClosesAreHandedOn) {
    struct Case {
        const char* name;
        // Queues the input the write held, as made kHeldMs ago (or now, for a click).
        std::function<void(ClosingDialog&)> queue;
        bool closes;
    };
    const Case cases[] = {
        {"Escape",
         [](ClosingDialog& dialog) {
             dialog.other->setFocus();
             auto* escape = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             escape->setTimestamp(EventStampNow() - kHeldMs);
             QCoreApplication::postEvent(dialog.other, escape);
         },
         true},
        {"a click on Close", [](ClosingDialog& dialog) { QueueClick(dialog.closeButton); }, true},
        {"a click on Set", [](ClosingDialog& dialog) { QueueClick(dialog.other); }, false},
        {"Space on Set",
         [](ClosingDialog& dialog) {
             dialog.other->setFocus();
             for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                 QCoreApplication::postEvent(dialog.other,
                                             new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, " "));
             }
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClosingDialog dialog;
        CloseAsked::MarkAsClose(dialog.closeButton);
        bool setClicked = false;
        QObject::connect(dialog.other, &QPushButton::clicked, &dialog, [&] { setClicked = true; });
        dialog.show();
        Click(dialog.other);
        setClicked = false;
        c.queue(dialog);
        const qint64 before = EventClock::Now();
        CloseAsked::HandOnClosesBeforeBox(&dialog);
        EXPECT_EQ(!dialog.isVisible(), c.closes);
        EXPECT_FALSE(setClicked);
        if (c.closes) {
            ASSERT_TRUE(dialog.askedAt.has_value());
            EXPECT_LE(*dialog.askedAt, before) << "counted from when it was made";
        }
        // Dropped, not put off: nothing of it comes later.
        QCoreApplication::processEvents();
        EXPECT_FALSE(setClicked);
    }
}
