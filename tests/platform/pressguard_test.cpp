// The press guard of the application object: a button whose press started a write takes no press until
// the write has been told, nor the second click of a double click; other buttons and later clicks act. A
// key pressed twice or held presses one button once, wherever the write moved the focus, however the
// window system reports a held key's repeats (an X server: a release and a press of one stamp, not
// marked), and never reaches a window that took the focus after it went down; a question takes no press
// made before it was shown or as the repeat of the press that raised it.

#include "platform/heldkeys.h"
#include "platform/keystate.h"
#include "platform/pressguard.h"
#include "platform/promptservice.h"
#include "tests/common/modalwatch.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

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

// A key held in real time, its repeats made as the hold goes on (40 ms apart, as an X server sends them:
// a release and a press of one stamp), each handled when it is made.
void HoldInRealTime(QWidget* target, int key, int heldMs) {
    const QPointer<QWidget> window(target->window());
    HoldKeyDown(target, key, 0);
    for (int at = 40; at < heldMs && window; at += 40) {
        QTest::qWait(40);
        RepeatHeldKey(window, key, KeyRepeats::ReleaseAndPress);
    }
    if (window) {
        LetGoKey(window, key);
    }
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
        {"Return held, repeated as an X server does", Qt::Key_Return,
         [](QWidget* w) { HoldKey(w, Qt::Key_Return, 900, 40, KeyRepeats::ReleaseAndPress); }},
        {"Space held, repeated as an X server does", Qt::Key_Space,
         [](QWidget* w) { HoldKey(w, Qt::Key_Space, 900, 40, KeyRepeats::ReleaseAndPress); }},
        {"Return held in real time", Qt::Key_Return,
         [](QWidget* w) { HoldInRealTime(w, Qt::Key_Return, 900); }},
        {"Space held in real time", Qt::Key_Space, [](QWidget* w) { HoldInRealTime(w, Qt::Key_Space, 900); }},
        {"three presses queued", Qt::Key_Space,
         [](QWidget* w) {
             // Made well after the presses of the way before, with the focus on the button (as the
             // window's activation would put it there, however late it comes on a busy machine).
             QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
             w->setFocus(Qt::TabFocusReason);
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

// The ways a window system reports the repeats of a held key.
const struct RepeatWay {
    const char* name;
    KeyRepeats repeats;
} kRepeatWays[] = {
    {"repeats marked", KeyRepeats::Marked},
    {"repeats not marked", KeyRepeats::Unmarked},
    {"a release and a press of one stamp", KeyRepeats::ReleaseAndPress},
};

// A key held down presses its button once, however its repeats come, also a button that writes nothing
// (Enter presses a focused button on every press it gets): Enter when it goes down, Space when the user
// lets it go, the button shown pressed meanwhile.
TEST(PressGuard, AHeldKeyPressesItsButtonOnce) {
    for (const RepeatWay& way : kRepeatWays) {
        for (const int key : {Qt::Key_Return, Qt::Key_Space}) {
            SCOPED_TRACE(std::string(way.name) + (key == Qt::Key_Space ? ", Space" : ", Return"));
            PressForm form;
            HoldKeyDown(form.plain, key, 600, 40, way.repeats);
            EXPECT_EQ(form.plainClicks, key == Qt::Key_Space ? 0 : 1);
            EXPECT_EQ(form.plain->isDown(), key == Qt::Key_Space);
            LetGoKey(&form.dialog, key);
            EXPECT_EQ(form.plainClicks, 1);
            EXPECT_FALSE(form.plain->isDown());
            EXPECT_EQ(form.writes, 0);
        }
    }
}

// A held key's repeats still type where typing is what they do.
TEST(PressGuard, AHeldKeyStillTypesInAnEdit) {
    for (const RepeatWay& way : kRepeatWays) {
        SCOPED_TRACE(way.name);
        QDialog dialog;
        auto* edit = new QLineEdit(&dialog);
        dialog.show();
        HoldKey(edit, Qt::Key_A, 400, 40, way.repeats);
        EXPECT_GT(edit->text().size(), 5) << edit->text().toStdString();
        EXPECT_EQ(edit->text(), QString(edit->text().size(), QLatin1Char('a')));
    }
}

// A window that closes at a key's press (its default button, Escape) gives the focus to the window
// behind it: the key's repeats and its release reach nothing there, neither its default button (Enter),
// nor its focused button (Space) nor Escape; a press of the key made afresh there acts.
TEST(PressGuard, AHeldKeyNeverActsInAWindowThatTookTheFocusAfterIt) {
    for (const RepeatWay& way : kRepeatWays) {
        for (const int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(way.name) + ", key " + std::to_string(key));
            QDialog behind;
            auto* ok = new QPushButton(QStringLiteral("OK"), &behind);
            ok->setDefault(true);
            int okClicks = 0;
            QObject::connect(ok, &QPushButton::clicked, [&okClicks] { ++okClicks; });
            behind.show();
            QDialog front(&behind);
            auto* close = new QPushButton(QStringLiteral("Close"), &front);
            close->setDefault(true);
            QObject::connect(close, &QPushButton::clicked, &front, &QDialog::accept);
            QObject::connect(&front, &QDialog::finished, [&behind, ok] {
                QApplication::setActiveWindow(&behind);
                ok->setFocus(Qt::ActiveWindowFocusReason);
            });
            front.show();
            HoldKeyDown(close, key, 500, 40, way.repeats);
            LetGoKey(&front, key);
            EXPECT_FALSE(front.isVisible());
            EXPECT_TRUE(behind.isVisible());
            EXPECT_EQ(okClicks, 0);
            if (key != Qt::Key_Escape) {
                PressKey(ok, key);
                EXPECT_EQ(okClicks, 1) << "a fresh press acts";
            }
        }
    }
}

// As a platform delivers keys: each event passes the application object twice (the window, which hands
// it to the widget that has the focus) and is judged once. Space held, repeated as an X server does:
// one click, when it is let go, held back a moment to learn whether a press of its stamp follows.
TEST(PressGuard, AKeyPassingTheWindowThenTheWidgetIsJudgedOnce) {
    PressForm form;
    form.plain->setFocus(Qt::TabFocusReason);
    const auto send = [&form](QEvent::Type type, int key, quint64 stamp) {
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        const std::vector<QEvent::Type> types = type == QEvent::KeyPress
                                                    ? std::vector{QEvent::ShortcutOverride, QEvent::KeyPress}
                                                    : std::vector{QEvent::KeyRelease};
        for (const QEvent::Type each : types) {
            QKeyEvent event(each, key, Qt::NoModifier, text, false);
            event.setTimestamp(stamp);
            QSpontaneKeyEvent::setSpontaneous(&event);
            QApplication::instance()->notify(form.dialog.windowHandle(), &event);
        }
    };
    for (const int key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        form.plainClicks = 0;
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        const quint64 down = EventStampNow() - 400;
        send(QEvent::KeyPress, key, down);
        for (quint64 at = down + 40; at < down + 400; at += 40) {
            send(QEvent::KeyRelease, key, at);
            send(QEvent::KeyPress, key, at);
        }
        EXPECT_EQ(form.plainClicks, key == Qt::Key_Space ? 0 : 1);
        send(QEvent::KeyRelease, key, EventStampNow());
        EXPECT_EQ(form.plainClicks, key == Qt::Key_Space ? 0 : 1) << "a release at a button is held back";
        EXPECT_TRUE(WaitUntil([&form] { return form.plainClicks == 1; }, 1000));
        QTest::qWait(100);
        EXPECT_EQ(form.plainClicks, 1);
    }
}

// A write that handles window messages while it runs (as the kit's writes do) takes the input queued
// behind its press meanwhile, before the press that comes next has been judged: a key pressed twice still
// writes once, and a fresh press after it writes again.
TEST(PressGuard, InputHandledInsideAWriteLeavesTheKeyAsItIs) {
    for (const int key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        PressForm form;
        form.duringWrite = [] { QCoreApplication::processEvents(); };
        PressKeyTwice(form.write, key);
        EXPECT_EQ(form.writes, 1);
        PressKey(form.write, key);
        EXPECT_EQ(form.writes, 2) << "a fresh press";
    }
}

// A release held back is delivered before the input that follows it: the click of the button Space was
// let go on comes before a click on another button made after it.
TEST(PressGuard, AReleaseHeldBackKeepsItsPlaceBeforeTheInputAfterIt) {
    PressForm form;
    std::vector<std::string> order;
    QObject::connect(form.plain, &QPushButton::clicked, [&order] { order.push_back("Next by Space"); });
    QObject::connect(form.write, &QPushButton::clicked, [&order] { order.push_back("Set by a click"); });
    HoldKeyDown(form.plain, Qt::Key_Space, 0);
    // The release is made, and held back; the click comes before the wait for a repeat's press is over.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    release.setTimestamp(EventStampNow());
    QApplication::instance()->notify(form.plain, &release);
    EXPECT_TRUE(order.empty());
    Click(form.write);
    EXPECT_EQ(order, (std::vector<std::string>{"Next by Space", "Set by a click"}));
}

// A repeat's press the program receives late (the program or the machine busy, the window system's events
// read on a thread that has not run yet): while the window system says the key is still down, the
// release waits on for it and clicks nothing; the key let go clicks once. A release of a key that is up
// clicks after the short wait, and one whose press never comes while the key stays down clicks after a
// repeat's gap: no click is lost.
TEST(PressGuard, AReleaseWhoseRepeatsPressComesLateClicksNothingWhileTheKeyIsDown) {
    const auto send = [](QWidget* to, QEvent::Type type, quint64 stamp) {
        QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        event.setTimestamp(stamp);
        QApplication::instance()->notify(to, &event);
    };
    const struct {
        const char* name;
        std::optional<bool> downAtWindowSystem;
        bool pressComes;
        int clicksAfterTheWait;
    } cases[] = {
        {"the key down, its press late", true, true, 0},
        {"the key up", false, false, 1},
        {"the window system cannot tell", std::nullopt, false, 1},
        {"the key down, no press", true, false, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        PressForm form;
        std::optional<bool> down = each.downAtWindowSystem;
        AskKeyStateOf([&down](const QKeyEvent&) { return down; });
        HoldKeyDown(form.plain, Qt::Key_Space, 0);
        const quint64 stamp = EventStampNow();
        send(form.plain, QEvent::KeyRelease, stamp);
        QTest::qWait(5 * HeldKeys::kHoldBackMs);
        EXPECT_EQ(form.plainClicks, each.clicksAfterTheWait);
        EXPECT_EQ(form.plain->isDown(), each.clicksAfterTheWait == 0);
        if (each.pressComes) {
            send(form.plain, QEvent::KeyPress, stamp);
            QTest::qWait(2 * HeldKeys::kHoldBackMs);
            EXPECT_EQ(form.plainClicks, 0);
            down = false;
            LetGoKey(&form.dialog, Qt::Key_Space);
        } else if (each.clicksAfterTheWait == 0) {
            EXPECT_TRUE(WaitUntil([&form] { return form.plainClicks > 0; }, 4 * HeldKeys::kRepeatGapMs));
        }
        EXPECT_EQ(form.plainClicks, 1);
        EXPECT_FALSE(form.plain->isDown());
        AskKeyStateOf({});
    }
}

// A key whose release the program never saw (it went to another program) is pressed afresh once longer
// has passed than a held key's repeats leave between them.
TEST(PressGuard, AKeyWhoseReleaseWentElsewhereIsPressedAfreshLater) {
    PressForm form;
    HoldKeyDown(form.plain, Qt::Key_Return, 0);
    EXPECT_EQ(form.plainClicks, 1);
    QTest::qWait(static_cast<int>(HeldKeys::kRepeatGapMs) + 100);
    PressKey(form.plain, Qt::Key_Return);
    EXPECT_EQ(form.plainClicks, 2);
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
