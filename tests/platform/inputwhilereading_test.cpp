// Keys and clicks made on a window while a blocking read of its values ran, and handed on after the read
// ended, are not delivered, and the read says so once; input made after the read, input made on another
// window, input handed on while the read is still under way, and the release of a press made before the
// read, all act. A window's first showing takes every read started before the program's events run again
// with none under way, and goes on while its reads fail; a read after it, or after a write, plays no part.

#include "platform/blockingwait.h"
#include "platform/inputwhilereading.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

struct ReadForm {
    QDialog dialog;
    QLineEdit* edit = new QLineEdit(&dialog);
    QPushButton* set = new QPushButton(QStringLiteral("Set"), &dialog);
    int sets = 0;
    int notices = 0;
    // The read under way, if any.
    std::optional<InputWhileReading::Period> read;

    ReadForm() {
        set->move(0, 40);
        QObject::connect(set, &QPushButton::clicked, [this] { ++sets; });
        dialog.show();
        // A click handed on at once teaches the program how the window system's stamps relate to its clock.
        Click(edit);
    }
    // A read that holds the window's input (one that blocks), or one that lets it through (asynchronous).
    void StartRead(bool holdsInput = true) {
        if (holdsInput) {
            read.emplace(&dialog, [this] { ++notices; });
        } else {
            read.emplace(&dialog);
        }
    }
    // The read ends a few milliseconds after the input made during it (input made in the millisecond a
    // read ends is taken); shown: it showed the switch's values.
    void EndRead(bool shown = false) {
        QTest::qSleep(3);
        if (shown && read) {
            read->Shown();
        }
        read.reset();
    }
    // The user clicks Set and types into the edit now; the program handles it later.
    void Act() {
        const ClickLater click(set, 0);
        const KeysLater keys(edit, QStringLiteral("30"), 0);
    }
};

void Handle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

} // namespace

TEST(InputWhileReading, InputMadeDuringAReadAndHandedOnAfterItIsLeftOutAndSaidOnce) {
    ReadForm form;
    form.StartRead();
    form.Act();
    form.EndRead();
    Handle();
    EXPECT_EQ(form.sets, 0);
    EXPECT_EQ(form.edit->text(), QString());
    EXPECT_EQ(form.notices, 1);
    form.Act(); // made after the read ended
    Handle();
    EXPECT_EQ(form.sets, 1);
    EXPECT_EQ(form.edit->text(), QStringLiteral("30"));
    EXPECT_EQ(form.notices, 1);
}

// A click left out still says where the user means to work: the control it was made on gets the focus
// (the keys typed once the values are shown go there, not to the field that had the focus when the window
// opened), and nothing else of the click is done; a click on what takes no focus leaves it where it was.
TEST(InputWhileReading, ALeftOutClickMovesTheFocusWhereItWasMade) {
    ReadForm form;
    auto* other = new QLineEdit(&form.dialog);
    auto* label = new QLabel(QStringLiteral("Aging Time"), &form.dialog);
    other->move(0, 80);
    label->move(0, 120);
    other->show();
    label->show();
    const struct {
        const char* name;
        QWidget* clicked;
        QWidget* focus;
    } cases[] = {
        {"another field", other, other}, {"a button", form.set, form.set}, {"a label", label, form.edit}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.edit->setFocus();
        form.notices = 0;
        form.StartRead();
        ClickLater(c.clicked, 0); // made now, handed on once the read has ended
        form.EndRead();
        Handle();
        EXPECT_EQ(form.notices, 1);
        EXPECT_EQ(form.dialog.focusWidget(), c.focus);
        EXPECT_EQ(form.sets, 0);
    }
}

TEST(InputWhileReading, InputHandedOnWhileTheReadRunsActs) {
    ReadForm form;
    form.StartRead();
    form.Act();
    Handle(); // between the rows of a walk, the window's events run
    form.EndRead();
    Handle();
    EXPECT_EQ(form.sets, 1);
    EXPECT_EQ(form.edit->text(), QStringLiteral("30"));
    EXPECT_EQ(form.notices, 0);
}

TEST(InputWhileReading, InputMadeOnAnotherWindowActs) {
    ReadForm form;
    ReadForm other;
    form.StartRead();
    other.Act();
    form.EndRead();
    Handle();
    EXPECT_EQ(other.sets, 1);
    EXPECT_EQ(other.edit->text(), QStringLiteral("30"));
    EXPECT_EQ(form.notices, 0);
}

TEST(InputWhileReading, TheReleaseOfAPressMadeBeforeTheReadEndsItsClick) {
    ReadForm form;
    QTest::mousePress(form.set, Qt::LeftButton, {}, form.set->rect().center());
    form.StartRead();
    QueueClick(form.set); // its press is left out, its release ends the press made before
    form.EndRead();
    Handle();
    EXPECT_EQ(form.sets, 1);
    EXPECT_FALSE(form.set->isDown());
    EXPECT_EQ(form.notices, 1);
}

// Typing that the program takes in the very millisecond a read ended (a test library's keys, which carry
// no stamp and so are made when they are delivered) comes after the read: it is taken.
TEST(InputWhileReading, KeysDeliveredAsTheReadEndsAreTaken) {
    ReadForm form;
    form.edit->setFocus();
    for (int i = 0; i < 20; ++i) {
        form.StartRead();
        form.read.reset();
        form.edit->clear();
        QTest::keyClicks(form.edit, QStringLiteral("30"));
        ASSERT_EQ(form.edit->text(), QStringLiteral("30")) << "after read " << i;
    }
    EXPECT_EQ(form.notices, 0);
}

// The second read of a first showing, started as the first ends (the mode read first, then the values of
// that mode; the next request of the dialog): input made between the two, on a window whose values are
// not all shown yet, is left out once the second has ended, however that read was started.
TEST(InputWhileReading, InputMadeBetweenTwoReadsOfTheFirstShowingIsLeftOut) {
    const struct {
        const char* how;
        bool queued;
    } starts[] = {{"in the same call", false}, {"from work queued as the first ended", true}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.how);
        ReadForm form;
        form.StartRead();
        form.EndRead(true);
        if (start.queued) {
            BlockingWait::PostWork(&form.dialog, [&form] { form.StartRead(); });
            ASSERT_TRUE(WaitUntil([&] { return form.read.has_value(); }));
        } else {
            form.StartRead();
        }
        form.Act();
        form.EndRead(true);
        Handle();
        EXPECT_EQ(form.sets, 0);
        EXPECT_EQ(form.edit->text(), QString());
        EXPECT_EQ(form.notices, 1);
        ASSERT_TRUE(WaitUntil([&] { return InputWhileReading::FirstShowingOf(&form.dialog).Ended; }));
        EXPECT_EQ(InputWhileReading::FirstShowingOf(&form.dialog).Reads, 2);
    }
}

// Input made during a read of the first showing and handed on while another of its reads runs (between
// the rows of a walk that holds the window, beside a read that holds none) is left out, and told once that
// read has ended too: the line its end shows would replace the notice at once.
TEST(InputWhileReading, InputLeftOutWhileAnotherReadRunsIsToldOnceThatReadHasEnded) {
    for (const bool otherHoldsInput : {true, false}) {
        SCOPED_TRACE(otherHoldsInput ? "a walk that holds the window" : "a read that holds none");
        ReadForm form;
        form.StartRead();
        std::optional<InputWhileReading::Period> other;
        if (otherHoldsInput) {
            other.emplace(&form.dialog, [&form] { ++form.notices; });
        } else {
            other.emplace(&form.dialog);
        }
        form.Act();
        form.EndRead(true);
        Handle();
        EXPECT_EQ(form.sets, 0);
        EXPECT_EQ(form.edit->text(), QString());
        EXPECT_EQ(form.notices, 0);
        other->Shown();
        other.reset();
        ASSERT_TRUE(WaitUntil([&] { return InputWhileReading::FirstShowingOf(&form.dialog).Ended; }));
        EXPECT_EQ(form.notices, 1);
        EXPECT_EQ(InputWhileReading::FirstShowingOf(&form.dialog).Reads, 2);
    }
}

// Once the first showing has shown its values and the events have run, a read again (a refresh) plays no
// part: input made during it is the press guard's and the controls' to judge. A read that failed showed
// nothing: the next read is still part of the first showing. A write ends it whatever was shown.
TEST(InputWhileReading, AReadAfterTheFirstShowingPlaysNoPart) {
    const struct {
        const char* before;
        bool holdsInput;
        bool shown;
        bool write;
        bool leftOut;
    } cases[] = {
        {"after a read that showed the values", true, true, false, false},
        {"after an asynchronous read that showed the values", false, true, false, false},
        {"after a read that failed", true, false, false, true},
        {"after an asynchronous read that failed", false, false, false, true},
        {"after a read that failed and a write", true, false, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.before);
        ReadForm form;
        form.StartRead(each.holdsInput);
        form.EndRead(each.shown);
        if (each.write) {
            InputWhileReading::EndFirstShowing(&form.dialog);
        }
        // The events run with no read under way: the first showing ends there, however late they run on
        // a busy machine, unless its read showed nothing.
        if (each.leftOut) {
            QTest::qWait(20);
        } else {
            WaitUntil([&] { return InputWhileReading::FirstShowingOf(&form.dialog).Ended; });
        }
        EXPECT_EQ(InputWhileReading::FirstShowingOf(&form.dialog).Ended, !each.leftOut);
        form.StartRead();
        form.Act();
        form.EndRead(true);
        Handle();
        EXPECT_EQ(form.sets, each.leftOut ? 0 : 1);
        EXPECT_EQ(form.edit->text(), each.leftOut ? QString() : QStringLiteral("30"));
        EXPECT_EQ(form.notices, each.leftOut ? 1 : 0);
    }
}

// An asynchronous read holds no input: what the user does meanwhile reaches the window as it comes (its
// request keeps what was typed), also when it is handed on just after the read ended.
TEST(InputWhileReading, AnAsynchronousReadLeavesNoInputOut) {
    ReadForm form;
    form.StartRead(false);
    form.Act();
    form.EndRead(true);
    Handle();
    EXPECT_EQ(form.sets, 1);
    EXPECT_EQ(form.edit->text(), QStringLiteral("30"));
    EXPECT_EQ(form.notices, 0);
    EXPECT_EQ(InputWhileReading::FirstShowingOf(&form.dialog).Reads, 1);
}
