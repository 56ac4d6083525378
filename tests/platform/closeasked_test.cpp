// When the user asked for the close a window handles: a key or a click on the window that was handed on
// late (a request held it) counts from when it was made; a close that a timer, the window system or an
// event loop run by a click on another window brings counts from when it comes; a close put off and asked
// again counts from when it was first asked.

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
