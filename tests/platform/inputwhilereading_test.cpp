// Keys and clicks made on a window while a blocking read of its values ran, and handed on after the read
// ended, are not delivered, and the read says so once; input made after the read, input made on another
// window, input handed on while the read is still under way, and the release of a press made before the
// read, all act.

#include "platform/inputwhilereading.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QDialog>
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
    void StartRead() {
        read.emplace(&dialog, [this] { ++notices; });
    }
    // The read ends a few milliseconds after the input made during it (input made in the millisecond a
    // read ends is taken).
    void EndRead() {
        QTest::qSleep(3);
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
