// The summer-time dialog against the simulated switches: what it reads and shows, the two writes (the
// status first, then the offset and the points of the shown mode, as octet strings), the checks with
// their messages, and a refused status that stops the second write.

#include "forms/routing/summertimeform.h"
#include "framework/editspanel.h"
#include "framework/featurerequest.h"
#include "tests/forms_routing/routingtest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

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

    // Puts the switch's settings back as the layer seeds them.
    static void Restore() {
        RawSet({{Scalar(kStatus), VkSyntax::integer, "1"},
                {Scalar(kOffset), VkSyntax::integer, "60"},
                {Scalar(kRepeatStart), VkSyntax::octetstr, "FF0001030200"},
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

TEST_F(SummerTimeDialog, TheChecksNameWhatIsWrongAndSendNothing) {
    WithForm<TSummerTimeForm>(kSummerTimeHandler, [&](TSummerTimeForm& form) {
        ASSERT_TRUE(WaitRead(form));
        TEditsPanel* rows = form.Editor->Editor;
        TSummerTimeForm::Cell& start = form.Cells[0];
        TSummerTimeForm::Cell& end = form.Cells[1];
        const auto refused = [&](const char* message) {
            TakePromptTexts();
            EXPECT_NE(form.SetCheckedClick(), SetCheckedOutcome::Written);
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{message});
        };
        Tick(form, {kOffset});
        rows->SetRowText(kOffset, "45");
        refused("Summer Time Offset must choose from {30, 60, 90, 120}.");
        rows->SetRowText(kOffset, "60");

        Tick(form, {kRepeatStart, kRepeatEnd});
        Choose(end.Lists[0], "Mar");
        refused("From month and To month should not be the same.");
        Choose(end.Lists[0], "Oct");
        start.Edits[0]->setText("24");
        refused("Time error.");
        start.Edits[0]->setText("2");
        start.Edits[1]->setText("60");
        refused("Time error.");
        start.Edits[1]->setText("0");

        ChooseStatus(form, "annual");
        TSummerTimeForm::Cell& annual = form.Cells[2];
        Tick(form, {kAnnualStart});
        annual.Edits[0]->setText("30");
        Choose(annual.Lists[0], "Feb");
        annual.Edits[1]->setText("1");
        annual.Edits[2]->setText("30");
        refused("Time error.");
        annual.Edits[0]->setText("0"); // days run from 1
        refused("Time error.");
        annual.Edits[0]->setText("");
        annual.Edits[0]->setText("29");
        Choose(form.Cells[3].Lists[0], "Oct");
        // A ticked point with an empty part is refused by the editor.
        annual.Edits[2]->setText("");
        refused("Time error.");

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
        EXPECT_EQ(TestPrompt().shown.size(), 1u); // the refusal is shown
    });
}

} // namespace
