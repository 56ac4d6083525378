// What a write told beyond "Ok!" stays in its dialog's status line: a read that was under way when the
// write was pressed ends without hiding it, and so do the reads and writes the dialog makes in the same
// press after a write that failed; the user's next press in the window, or the event loop's next pass,
// ends that.

#include "platform/statustarget.h"
#include "tests/common/uidriver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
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
    EXPECT_TRUE(form.status.WriteLineSince(readAfter).isEmpty());   // a read started after the write
    EXPECT_TRUE(form.status.FailedWriteLineOfThisPass().isEmpty()); // told, not failed
    Click(form.button);
    EXPECT_TRUE(form.status.WriteLineSince(readStarted).isEmpty());
}

TEST(StatusTarget, AFailedWriteLineHoldsForTheRestOfItsPassOnly) {
    StatusDialog form;
    form.Told("Set: (SNMP) Cannot create/set variable, Inconsistent Value!", true);
    EXPECT_EQ(form.status.FailedWriteLineOfThisPass(),
              QStringLiteral("Set: (SNMP) Cannot create/set variable, Inconsistent Value!"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.status.FailedWriteLineOfThisPass().isEmpty());
}

TEST(StatusTarget, AMemoKeepsNoWriteLine) {
    StatusDialog form;
    auto* memo = new QPlainTextEdit(&form.dialog);
    form.status.UseMemo(memo);
    const quint64 mark = StatusTarget::WriteLineMark();
    form.Told("Set: refused", true);
    EXPECT_TRUE(form.status.WriteLineSince(mark).isEmpty());
    EXPECT_TRUE(form.status.FailedWriteLineOfThisPass().isEmpty());
}
