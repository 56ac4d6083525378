// The EtherLike port dialogs against the simulated switch: the pause mode of a port written and the table
// read again, the selected port's counters read without holding the window and refreshed on their own,
// and without a port selected nothing sent, the status line alone saying so.

#include "forms/switching/dot3tableform.h"
#include "framework/autorefresh.h"
#include "platform/reportlistview.h"
#include "snmp/snmpsession.h"
#include "tests/forms_switching/switchingtest.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const std::string kPauseEntry = "1.3.6.1.2.1.10.7.10.1";
const std::string kControlEntry = "1.3.6.1.2.1.10.7.9.1";

class Dot3Dialog : public SwitchingDialogTest {
protected:
    static bool WaitComplete(const TDot3TableForm& form) {
        return WaitUntil([&] { return form.PortTableRequest->DataComplete(); });
    }
    static QString Value(const TDot3TableForm& form, int row) { return form.ListView2->ItemText(row, 1); }
    // Chooses an interval item, then ticks far faster than it says, as the test cannot wait seconds.
    static void ChooseInterval(TDot3TableForm& form, int item) {
        form.cbxInterval->setCurrentIndex(item);
        form.cbxIntervalChange(item);
        form.Timer1->SetInterval(40);
    }
};

TEST_F(Dot3Dialog, PauseSetWritesTheModeOfThePortAndReadsTheTableAgain) {
    WithForm<Tdot3PauseForm>("dot3PauseTable1Click", [&](Tdot3PauseForm& form) {
        auto* list = form.Find<ReportListView>("ListView1");
        auto* set = form.Find<QPushButton>("btnSet");
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(form.Find<QLabel>("ST_Count")->text(), "28");
        EXPECT_FALSE(set->isEnabled());
        ASSERT_TRUE(ClickRowOf(list, "5"));
        EXPECT_TRUE(set->isEnabled());
        form.Find<QComboBox>("cbxAdminMode")->setCurrentText("enabledXmitAndRcv");
        Click(set);
        // The SET has been answered; the walk it started holds the gate until it ends.
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Instance(kPauseEntry, 1, "5") + "=4"}}));
        EXPECT_FALSE(form.PortTableRequest->DataComplete());
        form.btnSetClick();
        EXPECT_TRUE(TakePromptTexts().empty()); // no row selected any more: nothing at all
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(list->ItemText(4, 1), "enabledXmitAndRcv");
        EXPECT_EQ(NewSets().size(), 1u);
        EXPECT_FALSE(set->isEnabled());
    });
    RawSet({{Instance(kPauseEntry, 1, "5"), VkSyntax::integer, "1"}});
}

TEST_F(Dot3Dialog, SetDuringAReadAnswersGetDataNotComplete) {
    switch_.Control({"--delay", "40"});
    WithForm<Tdot3PauseForm>("dot3PauseTable1Click", [&](Tdot3PauseForm& form) {
        auto* list = form.Find<ReportListView>("ListView1");
        // A port that has arrived while the walk goes on.
        ASSERT_TRUE(WaitUntil([&] { return list->ItemCount() >= 2; }));
        ASSERT_TRUE(ClickRowOf(list, "2"));
        ASSERT_FALSE(form.PortTableRequest->DataComplete());
        form.btnSetClick();
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complete"});
        switch_.Control({"--delay", "0"});
        ASSERT_TRUE(WaitComplete(form));
    });
    EXPECT_TRUE(NewSets().empty());
}

TEST_F(Dot3Dialog, CountersOfTheSelectedPortAreReadAndRefreshedOnTheirOwn) {
    WithForm<Tdot3PauseForm>("dot3PauseTable1Click", [&](Tdot3PauseForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "3"));
        ASSERT_TRUE(WaitUntil([&] { return Value(form, 1) == "301"; }));
        EXPECT_EQ(form.ListView2->ItemText(0, 0), "In Pause Frame");
        EXPECT_EQ(Value(form, 0), "300");
        ChooseInterval(form, 3); // 10s
        EXPECT_TRUE(form.Timer1->Running());
        switch_.Control({"--set", Instance(kPauseEntry, 3, "3"), "counter32", "777"});
        ASSERT_TRUE(WaitUntil([&] { return Value(form, 0) == "777"; }));
        ChooseInterval(form, 0);
        EXPECT_FALSE(form.Timer1->Running());
    });
    switch_.Control({"--set", Instance(kPauseEntry, 3, "3"), "counter32", "300"});
}

TEST_F(Dot3Dialog, TheWindowStaysResponsiveWhileACounterReadWaits) {
    WithForm<Tdot3PauseForm>("dot3PauseTable1Click", [&](Tdot3PauseForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "2"));
        ASSERT_TRUE(WaitUntil([&] { return Value(form, 0) == "200"; }));
        // The interval's tick starts a read that waits for a slow switch.
        switch_.Control({"--delay", "800"});
        ChooseInterval(form, 1);
        ASSERT_TRUE(WaitUntil([&] { return form.CounterRequest->Busy == 1; }));
        bool fired = false;
        int busyWhenFired = -1;
        QObject timerContext; // a timer still pending when an assertion returns is dropped with it
        QTimer::singleShot(50, &timerContext, [&] {
            fired = true;
            busyWhenFired = form.CounterRequest->Busy;
        });
        ASSERT_TRUE(WaitUntil([&] { return fired; }));
        EXPECT_EQ(busyWhenFired, 1) << "the window's timer ran while the read still waited";
        // Ticks that find it waiting are skipped; the next read starts once it has ended.
        const int started = form.Timer1->Started();
        ASSERT_TRUE(WaitUntil([&] { return form.Timer1->Skipped() >= 1; }));
        EXPECT_EQ(form.Timer1->Started(), started);
        switch_.Control({"--set", Instance(kPauseEntry, 3, "2"), "counter32", "555"});
        switch_.Control({"--delay", "0"});
        ASSERT_TRUE(WaitUntil([&] { return Value(form, 0) == "555"; }));
        ChooseInterval(form, 0);
    });
    switch_.Control({"--set", Instance(kPauseEntry, 3, "2"), "counter32", "200"});
}

// No port selected: the tick sends nothing (there is nothing to ask), and the status line alone says what
// is missing and what to do, not that the switch lacks the counters; no box beside it. The interval
// stays, and reads the counters of the port the user selects then.
TEST_F(Dot3Dialog, ARefreshWithoutAPortSaysSoOnceAndKeepsItsInterval) {
    const auto refreshWithoutAPort = [&](TDot3TableForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ChooseInterval(form, 1); // 2s, no port selected yet
        ASSERT_TRUE(WaitUntil([&] {
            return form.StatusPanel0->text() ==
                   "No port is selected: select a port in the list to read its counters.";
        }));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(form.cbxInterval->currentIndex(), 1);
        EXPECT_TRUE(form.Timer1->Running());
        EXPECT_EQ(form.Timer1->Started(), 0) << "a counter read was sent without a port";
        EXPECT_EQ(form.CounterRequest->FailureCount, 0u);

        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "2"));
        ASSERT_TRUE(WaitUntil([&] { return form.Timer1->Started() >= 1 && !Value(form, 0).isEmpty(); }));
        EXPECT_EQ(form.cbxInterval->currentIndex(), 1);
        EXPECT_TRUE(TakePromptTexts().empty());
        ChooseInterval(form, 0);
    };
    WithForm<Tdot3ControlForm>("dot3ControlTable1Click", refreshWithoutAPort);
    WithForm<Tdot3PauseForm>("dot3PauseTable1Click", refreshWithoutAPort);
}

// Tick after tick without a port: the status line says it each time, and nothing else is said.
TEST_F(Dot3Dialog, TicksWithoutAPortShowNoBox) {
    WithForm<Tdot3ControlForm>("dot3ControlTable1Click", [&](Tdot3ControlForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ChooseInterval(form, 5); // 1m: the test gives the ticks itself
        form.Timer1->SetInterval(60000);
        for (int tick = 0; tick < 3; ++tick) {
            form.StatusPanel0->clear();
            form.Timer1->Tick();
            ASSERT_TRUE(WaitUntil([&] { return !form.StatusPanel0->text().isEmpty(); }));
            EXPECT_EQ(form.StatusPanel0->text(),
                      "No port is selected: select a port in the list to read its counters.");
        }
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(form.Timer1->Started(), 0); // without a port, no tick sends a read
        EXPECT_TRUE(form.Timer1->Running());
        ChooseInterval(form, 0);
    });
}

TEST_F(Dot3Dialog, TheLongStatusOfAPortWithoutItsCounterWrapsInTheDialogsWidth) {
    const std::string counter = Instance(kControlEntry, 2, "4");
    switch_.Control({"--unset", counter}); // port 4 has no unknown-opcode counter
    WithForm<Tdot3ControlForm>("dot3ControlTable1Click", [&](Tdot3ControlForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        QTest::qWait(0);
        const QRect before = form.geometry();
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "4"));
        ASSERT_TRUE(WaitUntil([&] { return !TestPrompt().shown.empty(); }));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not completed."});
        QLabel* status = form.StatusPanel0;
        const QString line = status->text();
        EXPECT_TRUE(line.startsWith(QStringLiteral("Get: The switch at "))) << line.toStdString();
        EXPECT_GT(status->fontMetrics().horizontalAdvance(line), before.width()) << "longer than the dialog";
        ASSERT_TRUE(WaitUntil([&] { return status->height() >= status->heightForWidth(status->width()); }));
        QTest::qWait(0);
        EXPECT_EQ(form.geometry().width(), before.width());
        EXPECT_EQ(form.geometry().topLeft(), before.topLeft());
        EXPECT_EQ(status->toolTip(), line);
    });
    switch_.Control({"--set", counter, "counter32", "40"});
}

TEST_F(Dot3Dialog, NoPortSelectedClearsTheCountersAndStopsTheRefresh) {
    WithForm<Tdot3ControlForm>("dot3ControlTable1Click", [&](Tdot3ControlForm& form) {
        auto* list = form.Find<ReportListView>("ListView1");
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(list, "1"));
        ASSERT_TRUE(WaitUntil([&] { return Value(form, 0) == "10"; }));
        EXPECT_EQ(form.ListView2->ItemText(0, 0), "Received Unknown Opcodes");
        EXPECT_TRUE(form.Find<QCheckBox>("CheckBox1")->isChecked()); // pause is supported
        form.cbxInterval->setCurrentIndex(2);
        form.cbxIntervalChange(2);
        // The selected row clicked with Ctrl: no row is selected any more.
        const QModelIndex first = list->model()->index(0, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualRect(first).center());
        ASSERT_EQ(list->SelectedRow(), -1);
        EXPECT_FALSE(form.Timer1->Running());
        EXPECT_EQ(form.cbxInterval->currentIndex(), 0);
        EXPECT_EQ(Value(form, 0), "");
        EXPECT_FALSE(form.Find<QCheckBox>("CheckBox1")->isChecked());
        // An interval chosen now has no port to read: the status line says so, and nothing of the port
        // before is read.
        const int started = form.Timer1->Started();
        ChooseInterval(form, 1);
        ASSERT_TRUE(WaitUntil([&] {
            return form.StatusPanel0->text() ==
                   "No port is selected: select a port in the list to read its counters.";
        }));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(form.Timer1->Started(), started);
        EXPECT_EQ(form.cbxInterval->currentIndex(), 1);
        EXPECT_EQ(Value(form, 0), "");
        ChooseInterval(form, 0);
    });
}

TEST_F(Dot3Dialog, RefreshDuringTheFirstWalkDoesNothing) {
    switch_.Control({"--delay", "100"});
    WithForm<Tdot3PauseForm>("dot3PauseTable1Click", [&](Tdot3PauseForm& form) {
        ASSERT_FALSE(form.PortTableRequest->DataComplete());
        Click(form.Find<QPushButton>("btnGet"));
        EXPECT_TRUE(TakePromptTexts().empty());
        switch_.Control({"--delay", "0"});
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(form.Find<ReportListView>("ListView1")->ItemCount(), 28);
    });
}

} // namespace
