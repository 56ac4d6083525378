// The queue bandwidth control dialog against the simulated switch: a rate of 0 reads "No Limit" and ticks
// the box; Edit writes the rate (0 with "No Limit" ticked) and the table is read once, after the answer,
// without any message, also on a slow switch; rates out of 64 to 1024000, an empty rate and a rate that
// is no number are refused before anything is sent; Edit and Refresh wait for the read under way.

#include "forms/aclqos/cosbandwidthform.h"
#include "platform/reportlistview.h"
#include "tests/forms_aclqos/aclqostest.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const std::string kRate = "1.3.6.1.4.1.77413.12.61.3.9.1.4";
constexpr const char* kCosBandwidthHandler = "CosBandwidthControlSettings1Click";

// One Edit of a queue of port 3: the rate the user gives ("" keeps the shown one; "No Limit" ticks the
// box; another text unticks it and types the text).
struct RateCase {
    const char* what;
    QString queue;
    QString rate;
    std::string expected; // the SET's varbind; empty: nothing is sent
    std::vector<std::string> prompts;
    QString status; // empty: not looked at
};

void GiveRate(TCoSBrandwidthctrlForm& form, const QString& rate) {
    auto* box = form.Find<QCheckBox>("CheckBox2");
    if (rate == QLatin1String("No Limit")) {
        if (!box->isChecked()) {
            Click(box);
        }
        return;
    }
    if (box->isChecked()) {
        Click(box); // the edit opens, emptied
    }
    Type(form.Find<QLineEdit>("MaxEdit"), rate);
}

} // namespace

TEST_F(AclQosDialogTest, QueueBandwidthShowsNoLimitForRateZero) {
    WithForm<TCoSBrandwidthctrlForm>(kCosBandwidthHandler, [&](TCoSBrandwidthctrlForm& form) {
        ReportListView* list = form.RateRequest->ListView;
        auto* box = form.Find<QCheckBox>("CheckBox2");
        auto* rate = form.Find<QLineEdit>("MaxEdit");
        ASSERT_TRUE(WaitIdle(form.RateRequest));
        EXPECT_EQ(form.Find<QLabel>("StaticText1")->text(), QStringLiteral("112"));
        EXPECT_FALSE(form.Find<QPushButton>("EditButton")->isEnabled());
        EXPECT_FALSE(rate->isEnabled());
        EXPECT_EQ(list->ItemText(RowWith(list, {"2", "0"}), 2), QStringLiteral("No Limit"));
        ASSERT_TRUE(ClickRowWith(list, {"2", "0"}));
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(rate->text(), QStringLiteral("0"));
        EXPECT_FALSE(rate->isEnabled());
        EXPECT_EQ(form.Find<QLabel>("PortText")->text(), QStringLiteral("2"));
        ASSERT_TRUE(ClickRowWith(list, {"2", "1"}));
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(rate->text(), QStringLiteral("64000"));
        EXPECT_TRUE(rate->isEnabled());
        EXPECT_TRUE(form.Find<QPushButton>("EditButton")->isEnabled());
    });
}

TEST_F(AclQosDialogTest, QueueBandwidthEditWritesTheRateOrRefusesIt) {
    const RateCase cases[] = {
        {"No Limit ticked", "2", "No Limit", kRate + ".3.2=0", {}, {}},
        {"the lowest rate", "0", "64", kRate + ".3.0=64", {}, {}},
        {"the highest rate", "1", "1024000", kRate + ".3.1=1024000", {}, {}},
        {"below the range", "1", "63", "", {"Please input a number between 64 and 1024000."}, {}},
        {"above the range", "1", "1024001", "", {"Please input a number between 64 and 1024000."}, {}},
        {"no rate", "1", "", "", {"Please input a rate number."}, {}},
        {"no number", "1", "12k", "", {}, "'12k' is not a valid integer value"},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.what);
        MarkSets();
        WithForm<TCoSBrandwidthctrlForm>(kCosBandwidthHandler, [&](TCoSBrandwidthctrlForm& form) {
            ReportListView* list = form.RateRequest->ListView;
            ASSERT_TRUE(WaitIdle(form.RateRequest));
            ASSERT_TRUE(ClickRowWith(list, {"3", c.queue}));
            GiveRate(form, c.rate);
            ReadCounter reads(list);
            Click(form.Find<QPushButton>("EditButton"));
            ASSERT_TRUE(WaitIdle(form.RateRequest));
            EXPECT_EQ(TakePromptTexts(), c.prompts);
            if (!c.status.isEmpty()) {
                EXPECT_EQ(form.StatusPanel0->text(), c.status);
            }
            if (c.expected.empty()) {
                EXPECT_TRUE(NewSets().empty());
                return;
            }
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{c.expected}}));
            EXPECT_EQ(reads.Reads(), 1);
            EXPECT_TRUE(form.StatusPanel0->text().startsWith("Get: "))
                << form.StatusPanel0->text().toStdString();
        });
    }
    RawSet({{kRate + ".3.0", VkSyntax::integer, "0"},
            {kRate + ".3.1", VkSyntax::integer, "64000"},
            {kRate + ".3.2", VkSyntax::integer, "128000"}});
}

TEST_F(AclQosDialogTest, QueueBandwidthEditOnASlowSwitchReadsOnceAfterTheAnswerWithoutComplaint) {
    WithForm<TCoSBrandwidthctrlForm>(kCosBandwidthHandler, [&](TCoSBrandwidthctrlForm& form) {
        ReportListView* list = form.RateRequest->ListView;
        ASSERT_TRUE(WaitIdle(form.RateRequest));
        ASSERT_TRUE(ClickRowWith(list, {"4", "3"}));
        GiveRate(form, "640");
        // The SET is answered late; the read that follows it need not be slow.
        switch_.Control({"--delay", "300"});
        QTimer::singleShot(100, &form, [&] { switch_.Control({"--delay", "0"}); });
        ReadCounter reads(list);
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitIdle(form.RateRequest));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(reads.Reads(), 1);
        EXPECT_EQ(list->ItemText(RowWith(list, {"4", "3"}), 2), QStringLiteral("640"));
    });
    RawSet({{kRate + ".4.3", VkSyntax::integer, "192000"}});
}

TEST_F(AclQosDialogTest, QueueBandwidthRefusesEditAndRefreshWhileReading) {
    switch_.Control({"--delay", "300"});
    WithForm<TCoSBrandwidthctrlForm>(kCosBandwidthHandler, [&](TCoSBrandwidthctrlForm& form) {
        ASSERT_EQ(form.RateRequest->Busy, 1);
        // A queue of the part read so far is selected while the walk goes on.
        ASSERT_TRUE(WaitUntil([&] { return form.RateRequest->ListView->ItemCount() > 0; }));
        ASSERT_TRUE(ClickRowWith(form.RateRequest->ListView, {"1", "0"}));
        GiveRate(form, "640");
        Click(form.Find<QPushButton>("EditButton"));
        Click(form.Find<QPushButton>("GetButton"));
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Get data not complete", "Get data not complete"}));
        form.Find<QPushButton>("StopButton")->click();
        ASSERT_TRUE(WaitIdle(form.RateRequest));
    });
    switch_.Control({"--delay", "0"});
    EXPECT_TRUE(NewSets().empty());
}
