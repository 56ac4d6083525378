// The press guard of the application object: a button whose press started a write takes no press until
// the write has been told, nor the second click of a double click; other buttons and later clicks act. A
// key pressed twice or held presses one button once, wherever the write moved the focus, and a question
// takes no press made before it was shown or as the repeat of the press that raised it.

#include "platform/pressguard.h"
#include "platform/promptservice.h"
#include "tests/common/modalwatch.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleHints>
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
    // Asked before the write, as a deletion asks; the write is made when it is answered with OK.
    QString question;
    // Runs inside the write's click: window messages processed as a blocking write does.
    std::function<void()> duringWrite;

    PressForm() {
        plain->move(0, 40);
        QObject::connect(write, &QPushButton::clicked, [this] {
            if (!question.isEmpty() && AskOkCancel(question, &dialog) != PromptResult::Ok) {
                return;
            }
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

// Keys go to the focus, which a write moves (its button disabled, the editor back in another mode): a
// second press, a held key's repeats and presses queued behind the first press nothing, neither the
// button written with nor the one that has the focus now. A press made after the write told its outcome
// and the double-click interval writes again.
TEST(PressGuard, AKeyPressedTwiceOrHeldWritesOnceAndPressesNothingElse) {
    const struct {
        const char* name;
        int key;
        std::function<void(QWidget*)> press;
    } ways[] = {
        {"Space twice", Qt::Key_Space, [](QWidget* w) { PressKeyTwice(w, Qt::Key_Space); }},
        {"Return twice", Qt::Key_Return, [](QWidget* w) { PressKeyTwice(w, Qt::Key_Return); }},
        {"keypad Enter twice", Qt::Key_Enter, [](QWidget* w) { PressKeyTwice(w, Qt::Key_Enter, 30); }},
        {"Return held", Qt::Key_Return, [](QWidget* w) { HoldKey(w, Qt::Key_Return, 600); }},
        {"Space held", Qt::Key_Space, [](QWidget* w) { HoldKey(w, Qt::Key_Space, 600); }},
        {"three presses queued", Qt::Key_Space,
         [](QWidget* w) {
             // Made well after the presses of the way before.
             QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
             QueueKeyPresses(w, Qt::Key_Space, 3);
             QCoreApplication::processEvents();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        PressForm form;
        form.duringWrite = [&form] { form.plain->setFocus(); };
        way.press(form.write);
        EXPECT_EQ(form.writes, 1);
        EXPECT_EQ(form.plainClicks, 0);
        form.duringWrite = nullptr;
        PressKey(form.write, way.key);
        EXPECT_EQ(form.writes, 2) << "a fresh press";
    }
}

// A blocking write holds the window messages: what the user did meanwhile is handled after it, and is
// judged by when it was made. Made after the double-click interval but before the slow write told its
// outcome, a click on the written button and a key press on any button do nothing; a click on another
// button is the user's choice and acts.
TEST(PressGuard, PressesMadeDuringABlockingWriteAreJudgedByWhenTheyWereMade) {
    const auto interval =
        std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    PressForm form;
    form.duringWrite = [&form, interval] {
        form.duringWrite = nullptr;
        // The switch is slow to answer; the window messages wait.
        std::this_thread::sleep_for(interval + std::chrono::milliseconds(20));
        QueueClick(form.write);
        QueueKeyPresses(form.plain, Qt::Key_Space, 1);
        QueueClick(form.plain);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    Click(form.write);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.writes, 1);
    EXPECT_EQ(form.plainClicks, 1);
    PressKey(form.plain, Qt::Key_Space);
    EXPECT_EQ(form.plainClicks, 2);
}

// While a write is under way no key presses a button of the program; once it has been told, and past
// the double-click interval, keys press again.
TEST(PressGuard, NoKeyPressesAButtonWhileAWriteIsUnderWay) {
    PressForm form;
    form.underWay = true;
    Click(form.write);
    PressKey(form.plain, Qt::Key_Space);
    PressKey(form.plain, Qt::Key_Return);
    EXPECT_EQ(form.plainClicks, 0);
    Click(form.plain);
    EXPECT_EQ(form.plainClicks, 1) << "a click on another button acts";
    form.underWay = false;
    PressGuard::Review();
    PressKey(form.plain, Qt::Key_Space);
    EXPECT_EQ(form.plainClicks, 2);
    EXPECT_EQ(form.writes, 1);
}

// A key held down presses its button once: its repeats press nothing, also on a button that writes
// nothing (Enter presses a focused button on every press it gets).
TEST(PressGuard, AHeldKeyPressesItsButtonOnce) {
    for (const int key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        PressForm form;
        HoldKey(form.plain, key, 600);
        EXPECT_EQ(form.plainClicks, 1);
        EXPECT_EQ(form.writes, 0);
    }
}

// A question raised by a press: the press's repeat (made within the double-click interval, the box
// already shown) lands on its OK and does not answer it; a press made after that does.
TEST(PressGuard, AQuestionIsNotAnsweredByTheRepeatOfThePressThatRaisedIt) {
    const RealMessageBoxes boxes;
    for (const int key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        PressForm form;
        form.question = QStringLiteral("Are you sure to delete it?");
        const auto seen = AnswerBoxByKey(QMessageBox::Ok, key, [&form] { EXPECT_EQ(form.writes, 0); });
        PressKeyTwice(form.write, key);
        EXPECT_TRUE(seen->FocusOnDefault) << "the repeat lands on OK";
        EXPECT_TRUE(seen->StayedOpen) << "the second press answered the question";
        EXPECT_EQ(form.writes, 1) << "answered by the fresh press";
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Are you sure to delete it?"});
    }
}

// A message takes no press made before it was shown, even one that no press of a button raised.
TEST(PressGuard, AMessageTakesNoPressMadeBeforeItWasShown) {
    const RealMessageBoxes boxes;
    QDialog dialog;
    auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
    dialog.show();
    // The window system's clock is learned from the events the program handles at once.
    Click(close);
    QueueKeyPresses(close, Qt::Key_Return, 1);
    // The box comes up a moment after the key was pressed.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    const auto seen = AnswerBoxByKey(QMessageBox::Ok, Qt::Key_Return);
    ShowInformation(QStringLiteral("The switch did not answer."), &dialog);
    EXPECT_TRUE(seen->FocusOnDefault);
    EXPECT_TRUE(seen->StayedOpen);
}

// A shortcut is a key press like the others: made within the double-click interval of a write's press, it
// presses nothing.
TEST(PressGuard, AShortcutMadeWithinTheIntervalOfAWritePressDoesNothing) {
    PressForm form;
    form.plain->setText(QStringLiteral("&Next"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.dialog));
    Click(form.write);
    QTest::keyClick(&form.dialog, Qt::Key_N, Qt::AltModifier);
    EXPECT_FALSE(WaitUntil([&form] { return form.plainClicks > 0; }, 300));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    QTest::keyClick(&form.dialog, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(WaitUntil([&form] { return form.plainClicks == 1; }));
}

} // namespace
