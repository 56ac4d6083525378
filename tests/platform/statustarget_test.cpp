// What a write told beyond "Ok!" stays in its dialog's status line: a read that was under way when the
// write was pressed ends without hiding it, and so do the reads and writes the dialog makes in the same
// press or later (from a timer, a queued call) after a write that failed; the user's next press in the
// window ends that.

#include "platform/statustarget.h"
#include "tests/common/uidriver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

struct StatusDialog {
    QDialog dialog;
    QLabel* panel = new QLabel(&dialog);
    QPushButton* button = new QPushButton(QStringLiteral("Set"), &dialog);
    StatusTarget status;

    StatusDialog() {
        button->move(0, 40);
        status.UsePanel(panel);
        dialog.show();
    }
    void Told(const char* line, bool failed) {
        status.ShowText(line);
        status.KeepWriteLine(failed);
    }
};

} // namespace

TEST(StatusTarget, AWriteLineOutlivesOnlyTheReadsUnderWayAndEndsAtTheNextPress) {
    StatusDialog form;
    const quint64 readStarted = StatusTarget::WriteLineMark();
    form.Told("Set: timed out! The switch may have applied the change all the same.", false);
    const quint64 readAfter = StatusTarget::WriteLineMark();
    EXPECT_EQ(form.status.WriteLineSince(readStarted),
              QStringLiteral("Set: timed out! The switch may have applied the change all the same."));
    EXPECT_TRUE(form.status.WriteLineSince(readAfter).isEmpty()); // a read started after the write
    EXPECT_TRUE(form.status.HeldWriteLine().isEmpty());           // told, not failed
    Click(form.button);
    EXPECT_TRUE(form.status.WriteLineSince(readStarted).isEmpty());
}

TEST(StatusTarget, AFailedWriteLineHoldsUntilTheUsersNextPress) {
    StatusDialog form;
    form.Told("Set: (SNMP) Cannot create/set variable, Inconsistent Value!", true);
    QCoreApplication::processEvents(); // a timer's or a queued call's request comes later
    EXPECT_EQ(form.status.HeldWriteLine(),
              QStringLiteral("Set: (SNMP) Cannot create/set variable, Inconsistent Value!"));
    Click(form.button);
    EXPECT_TRUE(form.status.HeldWriteLine().isEmpty());
}

// The write of an Add dialog opened over the window is told in the window's status line: a press in that
// dialog is the user's next press; the OK of the box that told the failure is not.
TEST(StatusTarget, APressInADialogOverTheWindowEndsTheLineAPressOnItsMessageBoxDoesNot) {
    StatusDialog form;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Set"), QStringLiteral("refused"), QMessageBox::Ok,
                    &form.dialog);
    QDialog add(&form.dialog);
    auto* set = new QPushButton(QStringLiteral("Set"), &add);
    form.Told("Set: (SNMP) Cannot create/set variable, Inconsistent Value!", true);
    Click(box.button(QMessageBox::Ok));
    EXPECT_FALSE(form.status.HeldWriteLine().isEmpty());
    Click(set);
    EXPECT_TRUE(form.status.HeldWriteLine().isEmpty());
}

// A line shown again as it stood (the same refusal within the same second) still counts as shown.
TEST(StatusTarget, EveryLineShownCountsAlsoOneThatReadsAsTheLineBefore) {
    StatusDialog form;
    const quint64 before = form.status.LinesShown();
    form.status.ShowText("Set: refused");
    form.status.ShowText("Set: refused");
    EXPECT_EQ(form.status.LinesShown(), before + 2);
    StatusTarget other; // another request's target on the same widget
    other.UsePanel(form.panel);
    other.ShowText("Get: Ok!");
    EXPECT_EQ(form.status.LinesShown(), before + 3);
}

TEST(StatusTarget, AMemoKeepsNoWriteLine) {
    StatusDialog form;
    auto* memo = new QPlainTextEdit(&form.dialog);
    form.status.UseMemo(memo);
    const quint64 mark = StatusTarget::WriteLineMark();
    form.Told("Set: refused", true);
    EXPECT_TRUE(form.status.WriteLineSince(mark).isEmpty());
    EXPECT_TRUE(form.status.HeldWriteLine().isEmpty());
}

// What a dialog closed before its write ended says in the main window's panel stays until the user's
// next press in that window: the reads meanwhile show it in their "Ok!"'s place. In a panel that holds a
// message (why the switch could not be identified), it comes before that message, which stays held and
// is alone again after the press.
TEST(StatusTarget, ALineShownUntilTheNextPressOutlastsReadsAndComesBeforeAHeldMessage) {
    const char* line =
        "ARP Aging Time was closed before its write to the switch at 10.90.90.90:161 ended: Set: Ok!";
    const char* held = "Cannot identify the switch at 10.90.90.90:161 (SNMP v2c).";
    for (const bool holding : {false, true}) {
        SCOPED_TRACE(holding ? "a held message" : "no held message");
        StatusDialog window;
        if (holding) {
            StatusTarget::HoldInPanel(window.panel, held);
        }
        StatusTarget::ShowUntilNextPress(window.panel, line);
        const QString shown = holding ? QString::fromLatin1(line) + u' ' + QString::fromLatin1(held)
                                      : QString::fromLatin1(line);
        EXPECT_EQ(window.panel->text(), shown);
        if (holding) {
            window.status.ShowText("Get: Ok!");
            EXPECT_EQ(window.panel->text(), shown) << "held";
        } else {
            EXPECT_EQ(window.status.HeldWriteLine(), shown) << "a read shows it in its \"Ok!\"'s place";
        }
        Click(window.button);
        EXPECT_TRUE(window.status.HeldWriteLine().isEmpty());
        if (holding) {
            EXPECT_EQ(window.panel->text(), QString::fromLatin1(held));
            window.status.ShowText("Get: Ok!");
            EXPECT_EQ(window.panel->text(), QString::fromLatin1(held)) << "still held";
        } else {
            window.status.ShowText("Get: Ok!");
            EXPECT_EQ(window.panel->text(), QStringLiteral("Get: Ok!"));
        }
    }
}

// The notice that input was not taken stays before every line shown after it (the line of a write
// pressed before the user could read it, the read after that write), and a write line kept meanwhile is
// kept without it. Presses made before such a line (the change made again) leave it; the user's first
// press once a line has been shown with it ends it.
TEST(StatusTarget, ANoticeStaysBeforeEveryLineUntilThePressAfterOne) {
    const char* notice =
        "Not taken while the switch at 10.90.90.90:161 was read: keys and clicks made before its "
        "values were shown. Make the change again on the values shown.";
    const char* write = "Set: (SNMP) Cannot create/set variable, Wrong Value!";
    StatusDialog form;
    form.status.ShowNotice(notice);
    EXPECT_EQ(form.panel->text(), QString::fromLatin1(notice));
    Click(form.button);
    EXPECT_EQ(form.panel->text(), QString::fromLatin1(notice)) << "no line came after it yet";
    form.Told(write, true);
    const QString both = QString::fromLatin1(notice) + u' ' + QString::fromLatin1(write);
    EXPECT_EQ(form.panel->text(), both);
    EXPECT_EQ(form.status.HeldWriteLine(), QString::fromLatin1(write)) << "kept without the notice";
    form.status.ShowText(form.status.HeldWriteLine().toStdString() + " Get: Ok!");
    EXPECT_EQ(form.panel->text(), both + QStringLiteral(" Get: Ok!"));
    Click(form.button);
    form.status.ShowText("Get: Ok!");
    EXPECT_EQ(form.panel->text(), QStringLiteral("Get: Ok!"));
}
