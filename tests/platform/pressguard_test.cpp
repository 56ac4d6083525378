// The press guard of the application object: a button whose press started a write takes no press until
// the write has been told, nor the second click of a double click; other buttons and later clicks act.

#include "platform/pressguard.h"
#include "tests/common/uidriver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace {

// A dialog with a write button whose click counts a write and holds the button while `underWay` says so,
// and a plain button that counts its clicks.
struct PressForm {
    QDialog dialog;
    QPushButton* write = new QPushButton(QStringLiteral("Set"), &dialog);
    QPushButton* plain = new QPushButton(QStringLiteral("Next"), &dialog);
    int writes = 0;
    int plainClicks = 0;
    bool underWay = false;
    // Runs inside the write's click: window messages processed as a blocking write does.
    std::function<void()> duringWrite;

    PressForm() {
        plain->move(0, 40);
        QObject::connect(write, &QPushButton::clicked, [this] {
            ++writes;
            PressGuard::HoldPressedButton([this] { return underWay; });
            if (duringWrite) {
                duringWrite();
            }
        });
        QObject::connect(plain, &QPushButton::clicked, [this] { ++plainClicks; });
        dialog.show();
    }
};

TEST(PressGuard, AButtonWhoseWriteIsUnderWayTakesNoPressUntilItHasBeenTold) {
    PressForm form;
    form.underWay = true;
    Click(form.write);
    Click(form.write);
    QTest::keyClick(form.write, Qt::Key_Space);
    EXPECT_EQ(form.writes, 1);
    Click(form.plain);
    EXPECT_EQ(form.plainClicks, 1) << "other buttons act";
    form.underWay = false;
    PressGuard::Review();
    Click(form.write);
    EXPECT_EQ(form.writes, 2) << "told: the next press writes";
}

TEST(PressGuard, AClickThatArrivesWhileTheWriteRunsDoesNothing) {
    PressForm form;
    form.duringWrite = [&form] {
        form.duringWrite = nullptr;
        QueueClick(form.write);
        QueueClick(form.plain);
        QCoreApplication::processEvents();
    };
    Click(form.write);
    EXPECT_EQ(form.writes, 1);
    EXPECT_EQ(form.plainClicks, 1);
    Click(form.write);
    EXPECT_EQ(form.writes, 2);
}

TEST(PressGuard, TheSecondClickOfADoubleClickIsNoSecondWrite) {
    PressForm form;
    DoubleClick(form.write);
    EXPECT_EQ(form.writes, 1);
    QueueDoubleClick(form.write);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.writes, 2);
    // Clicks far apart are two presses; a button that wrote nothing takes both clicks of a double click.
    Click(form.write);
    EXPECT_EQ(form.writes, 3);
    DoubleClick(form.plain);
    EXPECT_EQ(form.plainClicks, 2);
}

} // namespace
