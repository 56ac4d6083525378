// The 802.3ad aggregation port table dialog against the simulated switch: the MAC check before an Edit,
// the SET of the selected port's administration values and the read that follows its answer, the
// state bits on their boxes, and the gate while the table is read.

#include "forms/ports/aggregatorporttableform.h"
#include "platform/reportlistview.h"
#include "tests/forms_ports/portstest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr const char* kAggregationHandler = "AggreatorPortTable1Click";
const std::string kAggregatorEntry = "1.2.840.10006.300.43.1.2.1.1";

class AggregationDialog : public PortDialogTest {};

TEST_F(AggregationDialog, EditChecksThePartnerIdThenWritesTheRowAndReadsItAgain) {
    WithForm<TAggregatorPortTableForm>(kAggregationHandler, [&](TAggregatorPortTableForm& form) {
        auto* list = form.Find<ReportListView>("ListView1");
        auto* edit = form.Find<QPushButton>("btnEdit");
        auto* partner = form.Find<QLineEdit>("edtPartnerID");
        ASSERT_TRUE(WaitIdle(form.PortRequest));
        EXPECT_FALSE(edit->isEnabled());
        // Only the administration states are shown on tabs.
        auto* pages = form.Find<QTabWidget>("PageControl1");
        EXPECT_TRUE(pages->isTabVisible(pages->indexOf(form.Find<QWidget>("ActorAdminSheet"))));
        EXPECT_FALSE(pages->isTabVisible(pages->indexOf(form.Find<QWidget>("ActorOperSheet"))));

        ASSERT_TRUE(ClickRowOf(list, "5"));
        EXPECT_TRUE(edit->isEnabled());
        EXPECT_TRUE(form.Find<QCheckBox>("CheckBox1")->isChecked()); // A0: lacpActivity, aggregation
        EXPECT_TRUE(form.Find<QCheckBox>("CheckBox3")->isChecked());
        EXPECT_FALSE(form.Find<QCheckBox>("CheckBox2")->isChecked());
        EXPECT_TRUE(form.Find<QCheckBox>("CheckBox19")->isChecked()); // partner 20: aggregation

        Type(partner, "0011223344");
        Click(edit);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Invalid MAC address"});
        EXPECT_EQ(form.focusWidget(), partner) << "the refusal points at the field it refused";
        EXPECT_TRUE(NewSets().empty());

        Type(partner, "00112233445A");
        Type(form.Find<QLineEdit>("edtActorKey"), "77");
        Click(form.Find<QCheckBox>("CheckBox2"));
        switch_.Control({"--delay", "30"});
        Click(edit);
        // The SET has been answered; the read started after it and holds the gate.
        ASSERT_EQ(NewSets().size(), 1u);
        EXPECT_EQ(form.PortRequest->Busy, 1);
        EXPECT_FALSE(form.PortRequest->DataComplete());
        ASSERT_TRUE(WaitIdle(form.PortRequest));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{At(kAggregatorEntry, 4, "5") + "=77", At(kAggregatorEntry, 8, "5") + "=00112233445A",
                         At(kAggregatorEntry, 10, "5") + "=0", At(kAggregatorEntry, 20, "5") + "=E0",
                         At(kAggregatorEntry, 22, "5") + "=20"}}));
        EXPECT_EQ(list->SelectedRow(), 4) << "the port stays selected after the read";
        EXPECT_EQ(partner->text(), "00112233445A");
    });
    RawSet({{At(kAggregatorEntry, 4, "5"), VkSyntax::integer, "5"},
            {At(kAggregatorEntry, 8, "5"), VkSyntax::octetstr, "000000000000"},
            {At(kAggregatorEntry, 20, "5"), VkSyntax::octetstr, "A0"}});
}

TEST_F(AggregationDialog, NothingActsAndTheDialogStaysOpenWhileTheTableIsRead) {
    WithForm<TAggregatorPortTableForm>(kAggregationHandler, [&](TAggregatorPortTableForm& form) {
        ASSERT_TRUE(WaitIdle(form.PortRequest));
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "2"));
        switch_.Control({"--delay", "30"});
        Click(form.Find<QPushButton>("GetBtn"));
        Click(form.Find<QPushButton>("GetBtn")); // a second Refresh starts no second read
        EXPECT_TRUE(TakePromptTexts().empty());
        form.btnEditClick();
        form.close();
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Get data not complete", "Get data not complete"}));
        EXPECT_TRUE(form.isVisible());
        ASSERT_TRUE(WaitIdle(form.PortRequest));
        EXPECT_NE(form.Memo1->toPlainText().toStdString().find("Get"), std::string::npos)
            << "the status lines go to the memo";
        EXPECT_TRUE(NewSets().empty());
    });
}

} // namespace
