// The ingress and egress ACL counter dialogs, each opened through its menu command: the 64-bit counters
// read with SNMP v2c while the program runs v1 (and v1 again after every way of closing), one SET of the
// selected rule's state answered before the table is read again, a refused SET shown, the refusals while
// the table is read, Stop during a slow SET, and a close asked for while a SET waits.

#include "forms/aclegress/aclcounterform.h"
#include "framework/featurerequest.h"
#include "platform/reportlistview.h"
#include "snmp/snmpsession.h"
#include "tests/forms_aclegress/aclegresstest.h"

#include <functional>

#include <QPushButton>

namespace {

// One counter dialog: its command, its table, the state's column, and the last columns of a rule the
// tests remove from the switch to have a change refused (with the values that put it back).
struct CounterDialog {
    const char* handler;
    std::string entry;
    QString firstTotal;                                   // rule 1.1's total counter, above 2^32
    std::vector<std::pair<int, std::string>> removedRule; // column, "type value"
};

const CounterDialog kDialogs[] = {
    {"ACLCounterTable1Click",
     kAcl + "9.3.8.1",
     QStringLiteral("21474836487"),
     {{3, "integer"}, {4, "counter64"}, {5, "counter64"}, {6, "counter64"}, {7, "counter64"}}},
    {"CounterTable1Click",
     kAcl + "89.3.4.1",
     QStringLiteral("25769803787"),
     {{3, "integer"}, {4, "counter64"}}},
};

// The row of the rule (profile, access ID); -1 when the list has none.
int RowOf(const ReportListView* list, const char* profile, const char* access) {
    for (int row = 0; row < list->ItemCount(); ++row) {
        if (list->ItemText(row, 0) == QLatin1String(profile) &&
            list->ItemText(row, 1) == QLatin1String(access)) {
            return row;
        }
    }
    return -1;
}

// Counts the reads of a list: each empties it first.
class ReadCounter {
public:
    explicit ReadCounter(ReportListView* list) {
        connection_ = QObject::connect(list, &ReportListView::ItemCountChanged,
                                       [this](int count) { reads_ += count == 0 ? 1 : 0; });
    }
    ~ReadCounter() { QObject::disconnect(connection_); }
    int Reads() const { return reads_; }

private:
    QMetaObject::Connection connection_;
    int reads_ = 0;
};

} // namespace

class AclCounterTest : public AclEgressDialogTest {
protected:
    void WithCounters(const CounterDialog& dialog, const std::function<void(TAclCounterDialog&)>& steps) {
        WithForm<TAclCounterDialog>(dialog.handler, [&](TAclCounterDialog& form) {
            ASSERT_TRUE(WaitIdle(form.Counters));
            steps(form);
        });
    }
    void SetState(const CounterDialog& dialog, const char* index, const char* value) {
        RawSet({{dialog.entry + ".3." + index, VkSyntax::integer, value}});
    }
};

TEST_F(AclCounterTest, CountersAbove32BitsAreReadWithV2cWhileTheProgramRunsV1) {
    for (const CounterDialog& dialog : kDialogs) {
        for (const char* closing : {"Close button", "window closed"}) {
            SCOPED_TRACE(std::string(dialog.handler) + ", " + closing);
            SnmpDefaults.Security.Version = 0;
            WithCounters(dialog, [&](TAclCounterDialog& form) {
                EXPECT_EQ(form.Counters->Security.Version, 1);
                const ReportListView* list = form.Counters->ListView;
                const int row = RowOf(list, "1", "1");
                ASSERT_GE(row, 0);
                EXPECT_EQ(list->ItemText(row, 3), dialog.firstTotal);
                if (dialog.entry == kAcl + "9.3.8.1") {
                    EXPECT_EQ(list->ItemText(RowOf(list, "3", "3"), 3),
                              QStringLiteral("18446744073709551615"));
                }
                if (std::string(closing) == "Close button") {
                    Click(form.Find<QPushButton>("CloseButton"));
                } else {
                    form.close();
                }
                EXPECT_TRUE(WaitUntil([&] { return !form.isVisible(); }));
            });
            EXPECT_EQ(SnmpDefaults.Security.Version, 0);
        }
    }
}

TEST_F(AclCounterTest, SetWritesTheSelectedRulesStateAloneThenReadsTheTableOnce) {
    for (const CounterDialog& dialog : kDialogs) {
        SCOPED_TRACE(dialog.handler);
        MarkSets();
        WithCounters(dialog, [&](TAclCounterDialog& form) {
            ReportListView* list = form.Counters->ListView;
            auto* set = form.Find<QPushButton>("SetButton");
            EXPECT_FALSE(set->isEnabled());
            form.SetButtonClick(); // no rule selected: nothing
            list->SelectRow(RowOf(list, "1", "1"));
            EXPECT_TRUE(set->isEnabled());
            EXPECT_FALSE(form.Find<QLineEdit>("ProfileIDEdit")->isEnabled());
            EXPECT_FALSE(form.Find<QLineEdit>("AccessIDEdit")->isEnabled());
            Choose(form.Find<QComboBox>("StateCBX"), "disabled");
            const ReadCounter reads(list);
            Click(set);
            ASSERT_TRUE(WaitIdle(form.Counters));
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(dialog.entry, 3, "1.1", "2")}}));
            EXPECT_EQ(reads.Reads(), 1);
            EXPECT_EQ(list->ItemText(RowOf(list, "1", "1"), 2), QStringLiteral("disabled"));
            EXPECT_TRUE(form.Find<QLineEdit>("ProfileIDEdit")->text().isEmpty());
            EXPECT_EQ(form.Find<QComboBox>("StateCBX")->currentIndex(), -1);
            EXPECT_FALSE(set->isEnabled());
            EXPECT_TRUE(TakePromptTexts().empty());
        });
        SetState(dialog, "1.1", "1");
    }
}

// A rule that is gone from the switch: the refusal is shown, and the table is read again.
TEST_F(AclCounterTest, ARefusedSetIsShownAndTheTableReadAgain) {
    for (const CounterDialog& dialog : kDialogs) {
        SCOPED_TRACE(dialog.handler);
        MarkSets();
        WithCounters(dialog, [&](TAclCounterDialog& form) {
            ReportListView* list = form.Counters->ListView;
            const int rules = list->ItemCount();
            list->SelectRow(RowOf(list, "9", "9"));
            for (const auto& [column, type] : dialog.removedRule) {
                switch_.Control({"--unset", dialog.entry + "." + std::to_string(column) + ".9.9"});
            }
            Choose(form.Find<QComboBox>("StateCBX"), "disabled");
            Click(form.Find<QPushButton>("SetButton"));
            ASSERT_TRUE(WaitIdle(form.Counters));
            const std::vector<SimSet> sets = NewSets();
            ASSERT_EQ(sets.size(), 1U);
            EXPECT_NE(sets[0].status, "noError");
            EXPECT_EQ(TakePromptTexts().size(), 1U); // the agent's error
            EXPECT_EQ(list->ItemCount(), rules - 1);
            EXPECT_TRUE(form.Counters->DataComplete());
        });
        for (const auto& [column, type] : dialog.removedRule) {
            switch_.Control({"--set", dialog.entry + "." + std::to_string(column) + ".9.9", type,
                             column == 3 ? "1" : "9"});
        }
    }
}

TEST_F(AclCounterTest, RefreshAndSetAnswerTheirRefusalsWhileTheTableIsRead) {
    const std::pair<const CounterDialog*, const char*> cases[] = {{&kDialogs[0], "Get data not complete!"},
                                                                  {&kDialogs[1], "Get data not complete."}};
    for (const auto& [dialog, refusal] : cases) {
        const char* refresh = refusal; // clang 14 lambdas cannot capture a structured binding
        SCOPED_TRACE(dialog->handler);
        WithCounters(*dialog, [&](TAclCounterDialog& form) {
            ReportListView* list = form.Counters->ListView;
            switch_.Control({"--delay", "300"});
            Click(form.Find<QPushButton>("RefreshButton"));
            Click(form.Find<QPushButton>("RefreshButton"));
            ASSERT_TRUE(WaitUntil([&] { return list->ItemCount() > 0; }));
            ASSERT_FALSE(form.Counters->DataComplete()); // the first rows are in, the walk goes on
            list->SelectRow(0);
            Click(form.Find<QPushButton>("SetButton"));
            switch_.Control({"--delay", "0"});
            ASSERT_TRUE(WaitIdle(form.Counters));
            EXPECT_EQ(TakePromptTexts(), (Texts{refresh, "Get data not complete"}));
            EXPECT_TRUE(NewSets().empty());
        });
    }
}

// Stop pressed while a slow SET waits: the dialog is ready afterwards, and Refresh reads the table.
TEST_F(AclCounterTest, AfterStopDuringASlowSetTheDialogIsReady) {
    const CounterDialog& dialog = kDialogs[1];
    WithCounters(dialog, [&](TAclCounterDialog& form) {
        ReportListView* list = form.Counters->ListView;
        list->SelectRow(RowOf(list, "2", "2"));
        Choose(form.Find<QComboBox>("StateCBX"), "enabled");
        switch_.Control({"--delay", "400"});
        QueueClick(form.Find<QPushButton>("StopButton")); // runs while the SET waits
        Click(form.Find<QPushButton>("SetButton"));
        switch_.Control({"--delay", "0"});
        ASSERT_TRUE(WaitIdle(form.Counters));
        EXPECT_TRUE(form.Counters->DataComplete());
        TakePromptTexts();
        const ReadCounter reads(list);
        Click(form.Find<QPushButton>("RefreshButton"));
        ASSERT_TRUE(WaitIdle(form.Counters));
        EXPECT_EQ(reads.Reads(), 1);
        EXPECT_TRUE(TakePromptTexts().empty());
    });
    SetState(dialog, "2.2", "2");
}

// A close asked for while a slow SET waits is carried out once the SET has returned; the SET is sent
// once and nothing is read after it.
TEST_F(AclCounterTest, ACloseDuringASlowSetWaitsForIt) {
    const CounterDialog& dialog = kDialogs[0];
    WithCounters(dialog, [&](TAclCounterDialog& form) {
        ReportListView* list = form.Counters->ListView;
        list->SelectRow(RowOf(list, "2", "2"));
        Choose(form.Find<QComboBox>("StateCBX"), "enabled");
        switch_.Control({"--delay", "400"});
        QueueClick(form.Find<QPushButton>("CloseButton"));
        Click(form.Find<QPushButton>("SetButton"));
        switch_.Control({"--delay", "0"});
        EXPECT_TRUE(WaitUntil([&] { return !form.isVisible(); }));
    });
    EXPECT_TRUE(WaitUntil([&] { return NewSets().size() == 1U; }));
    const std::vector<SimSet> sets = NewSets();
    ASSERT_EQ(sets.size(), 1U);
    EXPECT_EQ(Written(sets), std::vector<std::string>{Varbind(dialog.entry, 3, "2.2", "1")});
    SetState(dialog, "2.2", "2");
}
