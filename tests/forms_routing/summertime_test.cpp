// The summer-time dialog against the simulated switches: what it reads and shows, the two writes (the
// status first, then the offset and the points of the shown mode, as octet strings), the checks with
// their messages, and a refused status that stops the second write.

#include "forms/routing/summertimeform.h"
#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/featurerequest.h"
#include "framework/msgpanel.h"
#include "snmp/vkeditconstraint.h"
#include "tests/common/controloverlap.h"
#include "tests/common/statustext.h"
#include "tests/forms_routing/routingtest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>

namespace {

constexpr const char* kSummerTimeHandler = "SummerTime1Click";
const std::string kGroup = "1.3.6.1.4.1.77413.12.10.12.";

enum Row { kStatus, kOffset, kRepeatStart, kRepeatEnd, kAnnualStart, kAnnualEnd };

std::string Scalar(int row) {
    return kGroup + std::to_string(row + 1) + ".0";
}

class SummerTimeDialog : public RoutingDialogTest {
protected:
    static bool WaitRead(TSummerTimeForm& form) {
        return WaitUntil(
            [&] { return form.Cells[0].Lists[0]->currentIndex() >= 0 && form.SummerRequest->Busy == 0; });
    }

    static void Tick(TSummerTimeForm& form, std::initializer_list<int> rows) {
        for (auto& row : form.Editor->Editor->Rows) {
            row.box->setChecked(false);
        }
        for (int row : rows) {
            form.Editor->Editor->Rows[static_cast<std::size_t>(row)].box->setChecked(true);
        }
    }

    static void Choose(QComboBox* list, const char* text) { list->setCurrentIndex(list->findText(text)); }

    static void ChooseStatus(TSummerTimeForm& form, const char* status) {
        auto* combo = qobject_cast<QComboBox*>(form.Editor->Editor->Rows[kStatus].control);
        Choose(combo, status);
        form.ShowRowsForStatus();
    }

    // The user picks a status from the list: its rows follow the pick.
    static void PickStatus(QComboBox* status, const char* text) {
        status->setCurrentIndex(status->findText(text));
        emit status->activated(status->currentIndex());
    }

    // Puts the switch's settings back as the layer seeds them.
    static void Restore() {
        RawSet({{Scalar(kStatus), VkSyntax::integer, "1"},
                {Scalar(kOffset), VkSyntax::integer, "60"},
                {Scalar(kRepeatStart), VkSyntax::octetstr, "FF0001030200"},
                {Scalar(kRepeatEnd), VkSyntax::octetstr, "FF00010A0300"},
                {Scalar(kAnnualStart), VkSyntax::octetstr, "0F04021E"}});
    }
};

TEST_F(SummerTimeDialog, ReadsTheStatusThenTheShownPoints) {
    WithForm<TSummerTimeForm>(kSummerTimeHandler, [&](TSummerTimeForm& form) {
        ASSERT_TRUE(WaitRead(form));
        TEditsPanel* rows = form.Editor->Editor;
        EXPECT_EQ(rows->GetRowText(kStatus), "repeating");
        EXPECT_EQ(rows->GetRowText(kOffset), "60");
        const TSummerTimeForm::Cell& start = form.Cells[0];
        EXPECT_EQ(start.Lists[0]->currentText(), "Mar");
        EXPECT_EQ(start.Lists[1]->currentText(), "last");
        EXPECT_EQ(start.Lists[2]->currentText(), "Sun");
        EXPECT_EQ(start.Edits[0]->text(), "2");
        EXPECT_EQ(start.Edits[1]->text(), "0");
        EXPECT_EQ(form.Cells[1].Lists[0]->currentText(), "Oct");
        EXPECT_FALSE(form.Cells[2].Panel->isVisible()); // the annual points are not the mode in use
        // Choosing annual shows its points and hides and unticks the repeating ones.
        rows->Rows[kRepeatStart].box->setChecked(true);
        ChooseStatus(form, "annual");
        EXPECT_TRUE(form.Cells[2].Panel->isVisible());
        EXPECT_FALSE(form.Cells[0].Panel->isVisible());
        EXPECT_FALSE(rows->Rows[kRepeatStart].box->isChecked());
    });
}

// The status picked by the user shows the points the switch holds for that mode (read when first
// shown), and a write of them sends what they show: the switch's values, byte for byte. Points the user
// changed keep the change when the status goes back and forth.
TEST_F(SummerTimeDialog, APickedStatusShowsThePointsTheSwitchHolds) {
    ASSERT_TRUE(RawSet({{Scalar(kStatus), VkSyntax::integer, "2"}}));
    MarkSets();
    WithForm<TSummerTimeForm>(kSummerTimeHandler, [&](TSummerTimeForm& form) {
        auto* status = qobject_cast<QComboBox*>(form.Editor->Editor->Rows[kStatus].control);
        ASSERT_TRUE(WaitUntil([&] { return form.Cells[2].Lists[0]->currentIndex() >= 0; }));
        ASSERT_TRUE(WaitIdle(form.SummerRequest.get()));
        EXPECT_EQ(status->currentText(), "annual");
        EXPECT_EQ(form.Cells[2].Lists[0]->currentText(), "Apr");
        EXPECT_EQ(form.Cells[2].Edits[0]->text(), "15");
        form.Cells[2].Edits[2]->setText("45"); // the annual start's minute, changed

        PickStatus(status, "repeating");
        ASSERT_TRUE(WaitIdle(form.SummerRequest.get()));
        const TSummerTimeForm::Cell& start = form.Cells[0];
        const TSummerTimeForm::Cell& end = form.Cells[1];
        EXPECT_EQ(start.Lists[0]->currentText(), "Mar");
        EXPECT_EQ(start.Lists[1]->currentText(), "last");
        EXPECT_EQ(start.Lists[2]->currentText(), "Sun");
        EXPECT_EQ(start.Edits[0]->text(), "2");
        EXPECT_EQ(start.Edits[1]->text(), "0");
        EXPECT_EQ(end.Lists[0]->currentText(), "Oct");
        EXPECT_EQ(end.Edits[0]->text(), "3");
        EXPECT_TRUE(NewSets().empty());

        Tick(form, {kStatus, kRepeatStart, kRepeatEnd});
        EXPECT_EQ(form.SetCheckedClick(), SetCheckedOutcome::Written);
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Scalar(kStatus) + "=1"},
                        {Scalar(kRepeatStart) + "=FF0001030200", Scalar(kRepeatEnd) + "=FF00010A0300"}}));
        MarkSets();

        PickStatus(status, "annual");
        ASSERT_TRUE(WaitIdle(form.SummerRequest.get()));
        EXPECT_EQ(form.Cells[2].Edits[2]->text(), "45") << "a point read before keeps the change";
        Tick(form, {kAnnualStart});
        EXPECT_EQ(form.SetCheckedClick(), SetCheckedOutcome::Written);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Scalar(kAnnualStart) + "=0F04022D"}}));
    });
    Restore();
}

TEST_F(SummerTimeDialog, TheStatusIsWrittenAloneThenTheOffsetAndThePoints) {
    WithForm<TSummerTimeForm>(kSummerTimeHandler, [&](TSummerTimeForm& form) {
        ASSERT_TRUE(WaitRead(form));
        // Repeating from the last Sunday of March, 2:00.
        TSummerTimeForm::Cell& start = form.Cells[0];
        Choose(start.Lists[0], "Mar");
        Choose(start.Lists[1], "last");
        Choose(start.Lists[2], "Sun");
        start.Edits[0]->setText("2");
        start.Edits[1]->setText("0");
        Tick(form, {kStatus, kOffset, kRepeatStart});
        EXPECT_EQ(form.SetCheckedClick(), SetCheckedOutcome::Written);
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Scalar(kStatus) + "=1"},
                        {Scalar(kOffset) + "=60", Scalar(kRepeatStart) + "=FF0001030200"}}));
        MarkSets();

        // Annual from 31 March, 1:30.
        ChooseStatus(form, "annual");
        TSummerTimeForm::Cell& annual = form.Cells[2];
        annual.Edits[0]->setText("31");
        Choose(annual.Lists[0], "Mar");
        annual.Edits[1]->setText("1");
        annual.Edits[2]->setText("30");
        Tick(form, {kStatus, kAnnualStart});
        EXPECT_EQ(form.SetCheckedClick(), SetCheckedOutcome::Written);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Scalar(kStatus) + "=2"}, {Scalar(kAnnualStart) + "=1F03011E"}}));
    });
    Restore();
}

// Each refusal names what is wrong; a time error names the point and its part, and the focus goes to that
// part.
TEST_F(SummerTimeDialog, TheChecksNameWhatIsWrongAndSendNothing) {
    WithForm<TSummerTimeForm>(kSummerTimeHandler, [&](TSummerTimeForm& form) {
        ASSERT_TRUE(WaitRead(form));
        TEditsPanel* rows = form.Editor->Editor;
        TSummerTimeForm::Cell& start = form.Cells[0];
        TSummerTimeForm::Cell& end = form.Cells[1];
        const auto refused = [&](const std::string& message, QWidget* focus = nullptr) {
            TakePromptTexts();
            EXPECT_NE(form.SetCheckedClick(), SetCheckedOutcome::Written);
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{message});
            if (focus != nullptr) {
                EXPECT_EQ(form.focusWidget(), focus) << message;
            }
        };
        Tick(form, {kOffset});
        rows->SetRowText(kOffset, "45");
        refused("Summer Time Offset must choose from {30, 60, 90, 120}.");
        rows->SetRowText(kOffset, "60");

        Tick(form, {kRepeatStart, kRepeatEnd});
        Choose(end.Lists[0], "Mar");
        refused("From month and To month should not be the same.");
        Choose(end.Lists[0], "Oct");
        // A wrong hour or minute, each mended before the next.
        const auto clock = [&](const char* point, QLineEdit* hour, QLineEdit* minute) {
            const struct {
                QLineEdit* edit;
                const char* typed;
                const char* mended;
                const char* said;
            } cases[] = {{hour, "24", "23", "Hour must be from 0 to 23"},
                         {minute, "60", "0", "Minute must be from 0 to 59"},
                         {minute, "", "59", "Minute must be from 0 to 59"}}; // empty: named too
            for (const auto& c : cases) {
                c.edit->setText(c.typed);
                refused("Time error. " + std::string(point) + ": " + c.said + ".", c.edit);
                c.edit->setText(c.mended);
            }
        };
        clock("Repeat Start", start.Edits[0], start.Edits[1]);
        end.Lists[2]->setCurrentIndex(-1);
        refused("Time error. Repeat End: Day of the week is not chosen.", end.Lists[2]);
        Choose(end.Lists[2], "Sun");

        ChooseStatus(form, "annual");
        TSummerTimeForm::Cell& annual = form.Cells[2];
        TSummerTimeForm::Cell& annualEnd = form.Cells[3];
        Tick(form, {kAnnualStart, kAnnualEnd});
        Choose(annualEnd.Lists[0], "Oct");
        annualEnd.Edits[0]->setText("31");
        annualEnd.Edits[1]->setText("3");
        annualEnd.Edits[2]->setText("0");
        annual.Edits[1]->setText("1");
        annual.Edits[2]->setText("30");
        const struct {
            const char* day;
            const char* month;
            const char* said;
        } days[] = {{"31", "Feb", "Day must be from 1 to 29 in Feb"},
                    {"30", "Feb", "Day must be from 1 to 29 in Feb"},
                    {"0", "Mar", "Day must be from 1 to 31 in Mar"},
                    {"32", "Jan", "Day must be from 1 to 31 in Jan"},
                    {"31", "Apr", "Day must be from 1 to 30 in Apr"},
                    {"", "Mar", "Day must be from 1 to 31 in Mar"}};
        for (const auto& day : days) {
            annual.Edits[0]->setText(day.day);
            Choose(annual.Lists[0], day.month);
            refused("Time error. Annual Start: " + std::string(day.said) + ".", annual.Edits[0]);
        }
        annual.Edits[0]->setText("29");
        Choose(annual.Lists[0], "Feb");
        clock("Annual End", annualEnd.Edits[1], annualEnd.Edits[2]);

        // Without a status the user learns why nothing is written, ticked Status row or not.
        auto* status = qobject_cast<QComboBox*>(rows->Rows[kStatus].control);
        status->setCurrentIndex(-1);
        Tick(form, {kOffset});
        refused("Please choose Summer Time Status.");
        Tick(form, {kStatus});
        refused("Please choose Summer Time Status.");
    });
    EXPECT_TRUE(NewSets().empty());
}

// The parts of a point stand side by side: in either mode no control lies over another, a click on the
// middle of each reaches it, a day, an hour and a minute take two digits, and the dialog fits a screen of
// 1280 x 1024.
TEST_F(SummerTimeDialog, EveryPartCanBeSeenAndClicked) {
    WithForm<TSummerTimeForm>(kSummerTimeHandler, [&](TSummerTimeForm& form) {
        ASSERT_TRUE(WaitRead(form));
        for (const char* status : {"repeating", "annual"}) {
            SCOPED_TRACE(status);
            ChooseStatus(form, status);
            QApplication::processEvents();
            EXPECT_EQ(ControlOverlaps(&form), std::vector<std::string>{});
            const std::size_t first = std::string(status) == "repeating" ? 0 : 2;
            for (std::size_t cell = first; cell < first + 2; ++cell) {
                for (QLineEdit* edit : form.Cells[cell].Edits) {
                    EXPECT_EQ(EditLengthLimit(edit), 2) << edit->toolTip().toStdString();
                    EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(QStringLiteral("00")))
                        << edit->toolTip().toStdString();
                }
            }
        }
        EXPECT_LE(form.frameGeometry().width(), 1280);
        EXPECT_LE(form.frameGeometry().height(), 1024);
    });
}

// The answer to the second SET (the offset) is lost: the box names the status as taken and the offset as in
// doubt, and the status line tells the same while the box is shown and after the read that follows it,
// never the "Ok!" of the status before it nor a write community the switch answered the status with.
TEST_F(SummerTimeDialog, ASecondWriteWhoseAnswerIsLostIsToldInTheStatusLine) {
    WithForm<TSummerTimeForm>(kSummerTimeHandler, [&](TSummerTimeForm& form) {
        ASSERT_TRUE(WaitRead(form));
        FeatureRequest& summer = *form.SummerRequest;
        QStatusBar* bar = form.Editor->MsgPanel->MsgBar;
        Tick(form, {kStatus, kOffset});
        form.Editor->Editor->SetRowText(kOffset, "90");
        summer.Timeout = 30;
        summer.Retries = 0;
        int sets = 0;
        summer.WriteHook = [&](VkSNMPVarList&) {
            if (++sets == 2) {
                ASSERT_EQ(switch_.Control({"--hold-sets", "1", "600"}), 0);
            }
        };
        std::string whileBoxShown;
        TestPrompt().whileShown = [&] {
            whileBoxShown = bar->currentMessage().toStdString();
            summer.Timeout = 200; // the read after the write waits as long as any the switch answers
        };
        EXPECT_NE(form.SetCheckedClick(), SetCheckedOutcome::Written);
        TestPrompt().whileShown = nullptr;
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Scalar(kStatus) + "=1"}, {Scalar(kOffset) + "=90"}}));
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 1u);
        // The steps: the status, which the switch took, and the offset, in doubt.
        const std::string device = "127.0.0.1:" + std::to_string(switch_.Port());
        EXPECT_TRUE(prompts[0].ends_with("The switch may have applied the change all the same. Taken by the "
                                         "switch at " +
                                         device + ": Status. In doubt: Offset."))
            << prompts[0];
        EXPECT_EQ(whileBoxShown.rfind("Set: " + prompts[0], 0), 0u) << whileBoxShown;
        const std::string status = bar->currentMessage().toStdString();
        EXPECT_EQ(status.rfind("Set: " + prompts[0], 0), 0u) << status;
        // The switch answered the status, sent with the same write community: only a slow switch fits.
        EXPECT_EQ(status.find("may not take the write community"), std::string::npos) << status;
        EXPECT_NE(status.find("the switch may be slow to answer writes"), std::string::npos) << status;
        EXPECT_EQ(form.Editor->Editor->GetRowText(kOffset), "90") << "read again: the switch took it";
    });
    Restore();
}

// A switch that refuses the status is not sent the offset and the points.
TEST_F(SummerTimeDialog, ARefusedStatusStopsTheWrite) {
    UseOtherSwitch();
    WithForm<TSummerTimeForm>(kSummerTimeHandler, [&](TSummerTimeForm& form) {
        ASSERT_TRUE(WaitRead(form));
        Tick(form, {kStatus, kOffset, kRepeatStart});
        TestPrompt().shown.clear();
        EXPECT_EQ(form.SetCheckedClick(), SetCheckedOutcome::Refused);
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].status, "notWritable");
        EXPECT_EQ(SetsOf(sets), (Sets{{Scalar(kStatus) + "=1"}}));
        // The refusal says what was not sent, in its box and in the status line.
        const std::string unsent = " The rest of the write was not sent to the switch at 127.0.0.1:" +
                                   std::to_string(switch_.Port()) + ": Offset, Repeat Start.";
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_TRUE(prompts[0].ends_with(unsent)) << prompts[0];
        const std::string status = form.Editor->MsgPanel->MsgBar->currentMessage().toStdString();
        EXPECT_EQ(status.rfind("Set: " + prompts[0], 0), 0u) << status;
    });
}

// The switch answering every request in 600 or 900 ms. The first showing reads twice (the status, then
// the offset and the points of its mode): while a read blocks (the window on the screen, none of the
// switch's values in it yet), or between the two (the status shown, the offset still empty), the user
// clicks Offset, selects its text, types 30, ticks Offset and clicks Set Checked, so many milliseconds
// after the dialog was shown. None of it is taken once the values are shown: the switch is told nothing,
// the edit shows the switch's 60, and the status line says why, naming the switch and what to do.
TEST_F(SummerTimeDialog, InputMadeBeforeTheValuesWereShownIsNotTakenAndSaid) {
    const struct {
        const char* delay;
        int at;
        int apart;
    } cases[] = {{"600", 150, 50}, {"900", 700, 30}, {"900", 1000, 30}, {"900", 1300, 30}};
    ASSERT_TRUE(RawSet({{Scalar(kOffset), VkSyntax::integer, "60"}}));
    // A click handed on at once first: the program relates the window system's stamps to its clock.
    session_->Window()->show();
    Click(session_->Window());
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.delay) + " ms, input at " + std::to_string(each.at) + " ms");
        TSummerTimeForm form(session_->Window());
        auto* offset = qobject_cast<QLineEdit*>(form.Editor->Editor->Rows[kOffset].control);
        ASSERT_NE(offset, nullptr);
        QCheckBox* box = form.Editor->Editor->Rows[kOffset].box;
        QStatusBar* status = form.Editor->MsgPanel->MsgBar;
        MarkSets();
        switch_.Control({"--delay", each.delay});
        {
            const ClickLater click(offset, each.at);
            const KeysLater selectAll(offset, QStringLiteral("a"), each.at + each.apart, Qt::ControlModifier);
            const KeysLater type(offset, QStringLiteral("30"), each.at + 2 * each.apart);
            const ClickLater tick(box, each.at + 3 * each.apart);
            const ClickLater set(form.Editor->Buttons->SetCheckedButton, each.at + 4 * each.apart);
            form.show();
            ASSERT_TRUE(WaitRead(form));
        }
        switch_.Control({"--delay", "0"});
        // The queued input is handed on now: left out and said, or (wrongly) taken and written.
        WaitUntil(
            [&] {
                return status->currentMessage().contains(QStringLiteral("Not taken")) || !NewSets().empty();
            },
            3000);
        EXPECT_TRUE(NewSets().empty());
        EXPECT_EQ(offset->text(), QStringLiteral("60"));
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(status->currentMessage().toStdString(), InputNotTakenLine(switch_.Port()));
        form.close();
    }
    Restore();
}

} // namespace
