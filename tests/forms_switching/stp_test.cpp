// The spanning tree dialogs against the simulated switch: the port state edit's SETs for each STP
// version, stopped at a refusal and refused before the version is known; the algorithm switched on with
// its progress, cancelled, and refused; the bridge timers' rules, the hello time the switch holds, and
// mstp's writes without it.

#include "forms/switching/mstpportstateform.h"
#include "forms/switching/spanningtreealgorithmform.h"
#include "forms/switching/stpinfoform.h"
#include "framework/progressform.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "tests/common/modalwatch.h"
#include "tests/forms_switching/switchingtest.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const std::string kBridge = "1.3.6.1.4.1.77413.12.15.1";
const std::string kStpState = kBridge + ".1.0";
const std::string kStpVersion = kBridge + ".2.0";
const std::string kPortEntry = "1.3.6.1.4.1.77413.12.15.2.4.1";

std::string Bridge(int column) {
    return kBridge + "." + std::to_string(column) + ".0";
}

// The access words of a request's variables.
std::vector<int> AccessWords(const FeatureRequest& request) {
    std::vector<int> words;
    for (int i = 0; i < request.VarList.Count(); ++i) {
        words.push_back(request.VarList.Item(i).access);
    }
    return words;
}

class PortStateDialog : public SwitchingDialogTest {
protected:
    void TearDown() override {
        RawSet({{kStpVersion, VkSyntax::integer, "1"},
                {Instance(kPortEntry, 2, "5"), VkSyntax::integer, "200"},
                {Instance(kPortEntry, 5, "5"), VkSyntax::integer, "20000"}});
        SwitchingDialogTest::TearDown();
    }
    static bool WaitComplete(const TMSTPPortStateForm& form) {
        return WaitUntil([&] { return form.PortStateRequest->DataComplete(); });
    }
    // Opens port 5 in the edit dialog, types its hello time and path cost and presses Set there.
    static void EditPort5(TMSTPPortStateForm& form, const QString& helloTime, const QString& pathCost) {
        WhenModalShown([&](QDialog* dialog) {
            Type(dialog->findChild<QLineEdit*>("edtAdminHelloTime"), helloTime);
            Type(dialog->findChild<QLineEdit*>("edtExtPathCost"), pathCost);
            Click(dialog->findChild<QPushButton*>("btnEdit"));
        });
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("lvMSTPPortState"), "5"));
        Click(form.Find<QPushButton>("btnEdit"));
    }
};

TEST_F(PortStateDialog, TheSetsFollowTheStpVersion) {
    const std::string others = Instance(kPortEntry, 4, "5") + "=1," + Instance(kPortEntry, 5, "5") +
                               "=30000," + Instance(kPortEntry, 6, "5") + "=2," +
                               Instance(kPortEntry, 7, "5") + "=3," + Instance(kPortEntry, 9, "5") + "=2," +
                               Instance(kPortEntry, 12, "5") + "=2," + Instance(kPortEntry, 13, "5") + "=2," +
                               Instance(kPortEntry, 14, "5") + "=2";
    auto split = [](const std::string& joined) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t comma; (comma = joined.find(',', start)) != std::string::npos; start = comma + 1) {
            parts.push_back(joined.substr(start, comma - start));
        }
        parts.push_back(joined.substr(start));
        return parts;
    };
    struct Case {
        const char* version;
        Sets sets;
    } cases[] = {
        {"0", {split(others)}},
        {"1", {split(others)}},
        {"2", {{Instance(kPortEntry, 2, "5") + "=150"}, split(others)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        RawSet({{kStpVersion, VkSyntax::integer, c.version}});
        MarkSets();
        WithForm<TMSTPPortStateForm>("PortStateInformation1Click", [&](TMSTPPortStateForm& form) {
            ASSERT_TRUE(WaitComplete(form));
            const std::vector<int> flags = AccessWords(*form.PortStateRequest);
            EditPort5(form, "150", "30000");
            EXPECT_FALSE(form.PortStateRequest->DataComplete()); // the walk after the SETs
            ASSERT_TRUE(WaitComplete(form));
            EXPECT_EQ(SetsOf(NewSets()), c.sets);
            EXPECT_EQ(AccessWords(*form.PortStateRequest), flags);
            EXPECT_EQ(form.Find<ReportListView>("lvMSTPPortState")->ItemCount(), 28);
            EXPECT_FALSE(form.Find<QPushButton>("btnEdit")->isEnabled());
        });
    }
}

// The administration hello time takes input only where the version's writes send it: at stp and rstp it
// shows what the switch holds, typing changes nothing and nothing of it is written; at mstp it is typed
// and written, in a SET of its own.
TEST_F(PortStateDialog, TheHelloTimeTakesInputOnlyWhereItIsWritten) {
    const std::string helloTime = Instance(kPortEntry, 2, "5");
    const struct {
        const char* version;
        bool written;
    } cases[] = {{"0", false}, {"1", false}, {"2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        RawSet({{kStpVersion, VkSyntax::integer, c.version}});
        MarkSets();
        WithForm<TMSTPPortStateForm>("PortStateInformation1Click", [&](TMSTPPortStateForm& form) {
            ASSERT_TRUE(WaitComplete(form));
            ASSERT_TRUE(WaitUntil([&] { return form.StpVersionRequest->DataComplete(); }));
            bool shown = false;
            WhenModalShown([&](QDialog* dialog) {
                auto* edit = dialog->findChild<QLineEdit*>("edtAdminHelloTime");
                EXPECT_EQ(edit->isReadOnly(), !c.written);
                EXPECT_EQ(edit->text(), "200");
                Type(edit, "150");
                EXPECT_EQ(edit->text(), c.written ? "150" : "200");
                Type(dialog->findChild<QLineEdit*>("edtExtPathCost"), "30000");
                Click(dialog->findChild<QPushButton*>("btnEdit"));
                shown = true;
            });
            ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("lvMSTPPortState"), "5"));
            Click(form.Find<QPushButton>("btnEdit"));
            EXPECT_TRUE(shown);
            ASSERT_TRUE(WaitComplete(form));
        });
        const Sets sets = SetsOf(NewSets());
        ASSERT_FALSE(sets.empty());
        if (c.written) {
            EXPECT_EQ(sets.front(), std::vector<std::string>{helloTime + "=150"});
        }
        for (std::size_t k = c.written ? 1 : 0; k < sets.size(); ++k) {
            for (const std::string& varbind : sets[k]) {
                EXPECT_NE(varbind.rfind(helloTime + "=", 0), 0u) << varbind;
            }
        }
    }
}

// The port's number, its hello time and its edge and point-to-point states in operation take no input,
// whichever row the edit dialog opens on, the first time and every later one.
TEST_F(PortStateDialog, WhatThePortReportsTakesNoInputOnAnyRow) {
    WithForm<TMSTPPortStateForm>("PortStateInformation1Click", [&](TMSTPPortStateForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        for (const char* port : {"5", "6", "5"}) {
            SCOPED_TRACE(port);
            WhenModalShown([&](QDialog* dialog) {
                for (const char* name : {"edtPortIndex", "edtOperHelloTime"}) {
                    auto* edit = dialog->findChild<QLineEdit*>(name);
                    const QString shown = edit->text();
                    Type(edit, "150");
                    EXPECT_EQ(edit->text(), shown) << name;
                }
                EXPECT_EQ(dialog->findChild<QLineEdit*>("edtPortIndex")->text(), port);
                for (const char* name : {"cbxOperEdgePort", "cbxOperP2P"}) {
                    EXPECT_FALSE(dialog->findChild<QComboBox*>(name)->isEnabled()) << name;
                }
                EXPECT_TRUE(dialog->findChild<QComboBox*>("cbxAdminEdgePort")->isEnabled());
                auto* close = dialog->findChild<QPushButton*>("btnClose");
                EXPECT_EQ(close->text(), "Close");
                Click(close);
            });
            ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("lvMSTPPortState"), port));
            Click(form.Find<QPushButton>("btnEdit"));
        }
    });
    EXPECT_TRUE(NewSets().empty());
}

TEST_F(PortStateDialog, ARefusedFirstSetSendsNoSecond) {
    RawSet({{kStpVersion, VkSyntax::integer, "2"}});
    MarkSets();
    WithForm<TMSTPPortStateForm>("PortStateInformation1Click", [&](TMSTPPortStateForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        EditPort5(form, "300", "30000"); // beyond the switch's 100 to 200
        ASSERT_TRUE(WaitComplete(form));
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].status, "wrongValue");
        EXPECT_EQ(TakePromptTexts().size(), 1u);
        EXPECT_EQ(form.Find<ReportListView>("lvMSTPPortState")->ItemCount(), 28); // read again
    });
}

TEST_F(PortStateDialog, NothingIsWrittenBeforeTheVersionIsRead) {
    switch_.Control({"--unset", kStpVersion});
    WithForm<TMSTPPortStateForm>("PortStateInformation1Click", [&](TMSTPPortStateForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(WaitUntil([&] { return form.StpVersionRequest->DataComplete(); }));
        EditPort5(form, "150", "30000");
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_NE(prompts[0].find("has not been read"), std::string::npos) << prompts[0];
    });
    EXPECT_TRUE(NewSets().empty());
    switch_.Control({"--set", kStpVersion, "integer", "1"});
}

TEST_F(PortStateDialog, NothingActsAndNothingClosesDuringTheFirstRead) {
    switch_.Control({"--delay", "60"});
    WithForm<TMSTPPortStateForm>("PortStateInformation1Click", [&](TMSTPPortStateForm& form) {
        auto* list = form.Find<ReportListView>("lvMSTPPortState");
        ASSERT_TRUE(WaitUntil([&] { return list->ItemCount() >= 1; }));
        Click(form.Find<QPushButton>("btnRefresh")); // nothing, no message
        ASSERT_TRUE(ClickRowOf(list, "1"));
        Click(form.Find<QPushButton>("btnEdit"));
        form.close();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Get data not complete", "Get data not complete"}));
        switch_.Control({"--delay", "0"});
        ASSERT_TRUE(WaitComplete(form));
    });
}

class AlgorithmDialog : public SwitchingDialogTest {
protected:
    void TearDown() override {
        RawSet({{kStpState, VkSyntax::integer, "2"}});
        SwitchingDialogTest::TearDown();
    }
};

TEST_F(AlgorithmDialog, EnablingAsksThenWritesAndShowsTheProgress) {
    WithForm<TSpanningTreeAlgorithmForm>(
        "SpanningTreeAlgorithm1Click", [&](TSpanningTreeAlgorithmForm& form) {
            auto* state = form.Find<QComboBox>("ComboBox1");
            ASSERT_TRUE(WaitUntil([&] { return state->currentText() == "disabled"; }));
            state->setCurrentText("enabled");
            // Cancel: nothing written, the state read again.
            TestPrompt().answers.push_back(PromptResult::Cancel);
            Click(form.Find<QPushButton>("SetButton"));
            EXPECT_EQ(TakePromptTexts(),
                      std::vector<std::string>{"To enabled STP may take a long time. Do you want to go on?"});
            ASSERT_TRUE(WaitUntil([&] { return state->currentText() == "disabled"; }));
            EXPECT_TRUE(NewSets().empty());
            // OK: the SET is sent, then the progress shows while the switch works. The SET may still be
            // on its way to the switch when the progress appears: its log is awaited, not assumed.
            state->setCurrentText("enabled");
            bool progressShown = false;
            WhenModalShown([&](QDialog* dialog) {
                progressShown = dialog == ProgressForm;
                EXPECT_EQ(dialog->windowTitle(), "Enable STP Progress");
                EXPECT_EQ(ProgressForm->LB_Prompt->text(), "Enable STP is processing...");
                EXPECT_TRUE(WaitUntil([&] { return !NewSets().empty(); }));
                EXPECT_EQ(SetsOf(NewSets()), (Sets{{kStpState + "=3"}}));
                ProgressForm->ProgressTimer->setInterval(5);
            });
            Click(form.Find<QPushButton>("SetButton"));
            EXPECT_TRUE(progressShown);
            ASSERT_TRUE(WaitUntil([&] { return form.StateRequest->Busy == 0; }));
            EXPECT_EQ(state->currentText(), "enabled");
            EXPECT_EQ(form.StateRequest->Timeout, 4500); // for the rest of the dialog
        });
}

TEST_F(AlgorithmDialog, ARefusedEnableClosesTheProgressAndIsShown) {
    UseOtherSwitch();
    WithForm<TSpanningTreeAlgorithmForm>(
        "SpanningTreeAlgorithm1Click", [&](TSpanningTreeAlgorithmForm& form) {
            auto* state = form.Find<QComboBox>("ComboBox1");
            ASSERT_TRUE(WaitUntil([&] { return state->currentText() == "disabled"; }));
            state->setCurrentText("enabled");
            QElapsedTimer clock;
            clock.start();
            Click(form.Find<QPushButton>("SetButton"));
            EXPECT_LT(clock.elapsed(), 5000) << "the progress closed with the refusal";
            const std::vector<SimSet> sets = NewSets();
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_EQ(sets[0].status, "notWritable");
            EXPECT_EQ(TakePromptTexts().size(), 2u); // the question, then the refusal
            ASSERT_TRUE(WaitUntil([&] { return form.StateRequest->Busy == 0; }));
            EXPECT_EQ(state->currentText(), "disabled");
        });
}

class StpInfoDialog : public SwitchingDialogTest {
protected:
    void TearDown() override {
        RawSet({{Bridge(2), VkSyntax::integer, "1"},
                {Bridge(3), VkSyntax::integer, "2000"},
                {Bridge(4), VkSyntax::integer, "150"},
                {Bridge(5), VkSyntax::integer, "1500"},
                {Bridge(6), VkSyntax::integer, "20"}});
        SwitchingDialogTest::TearDown();
    }
    void WithInfo(const std::function<void(TSTP_Info&)>& steps) {
        WithForm<TSTP_Info>("Information2Click", [&](TSTP_Info& form) {
            ASSERT_TRUE(WaitUntil([&] { return !form.Find<QLineEdit>("ET_AgingTime")->text().isEmpty(); }));
            steps(form);
        });
    }
};

TEST_F(StpInfoDialog, TheTimerRelationsRefuseOrPass) {
    WithInfo([&](TSTP_Info& form) {
        EXPECT_EQ(form.Find<QLineEdit>("ET_HelloTime")->text(), "150"); // rstp: the value the switch holds
        Type(form.Find<QLineEdit>("ET_ForwardDelay"), "1000");
        Click(form.Find<QPushButton>("BT_Set"));
        EXPECT_EQ(form.StatusPanel0->text(), "Data Error !");
        EXPECT_TRUE(NewSets().empty());
        Type(form.Find<QLineEdit>("ET_ForwardDelay"), "1100");
        Click(form.Find<QPushButton>("BT_Set"));
        // All eight, the hello time as read and shown.
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Bridge(2) + "=1", Bridge(3) + "=2000", Bridge(4) + "=150", Bridge(5) + "=1100",
                         Bridge(6) + "=20", Bridge(7) + "=6", Bridge(8) + "=2", Bridge(11) + "=1"}}));
        EXPECT_TRUE(TakePromptTexts().empty());
    });
}

// An emptied timer is refused in the dialog's words, with the focus on the field to fill in.
TEST_F(StpInfoDialog, AnEmptiedFieldIsRefusedWithTheFocusOnIt) {
    WithInfo([&](TSTP_Info& form) {
        for (const char* name : {"ET_AgingTime", "ET_ForwardDelay", "ET_Priority", "ET_HelloTime"}) {
            SCOPED_TRACE(name);
            auto* edit = form.Find<QLineEdit>(name);
            const QString before = edit->text();
            Type(edit, "");
            Click(form.Find<QPushButton>("BT_Set"));
            EXPECT_EQ(form.StatusPanel0->text(), "Don't Leave Empty Fileds !");
            EXPECT_EQ(form.focusWidget(), edit);
            EXPECT_TRUE(NewSets().empty());
            edit->setText(before);
        }
    });
}

TEST_F(StpInfoDialog, MstpWritesNoHelloTime) {
    RawSet({{Bridge(2), VkSyntax::integer, "2"}});
    MarkSets();
    WithInfo([&](TSTP_Info& form) {
        auto* hello = form.Find<QLineEdit>("ET_HelloTime");
        EXPECT_FALSE(hello->isEnabled());
        EXPECT_TRUE(hello->text().isEmpty());
        Click(form.Find<QPushButton>("BT_Set"));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Bridge(2) + "=2", Bridge(3) + "=2000", Bridge(5) + "=1500", Bridge(6) + "=20",
                         Bridge(7) + "=6", Bridge(8) + "=2", Bridge(11) + "=1"}}));
        // Choosing rstp brings back the hello time read.
        auto* version = form.Find<QComboBox>("Combo_STPVersion");
        version->setCurrentText("rstp");
        emit version->activated(version->currentIndex());
        EXPECT_TRUE(hello->isEnabled());
        EXPECT_EQ(hello->text(), "150");
    });
}

// A max hops value the switch holds beyond the edit's two digits shows whole, never cut to two digits
// (100 would have shown, and been written, as 10): beyond what CheckStpTimers takes, its refusal stands in
// the status line; within it, the edit's rule refuses what it shows, naming the range. Nothing is written.
TEST_F(StpInfoDialog, AMaxHopsBeyondItsRangeIsNeverWritten) {
    const struct {
        const char* held;
        const char* status; // the dialog's own refusal, or nullptr: the rule's, in a message naming 40
    } cases[] = {{"70000", "Priority value is wrong!"}, {"100", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        switch_.Control({"--set", Bridge(6), "integer", c.held});
        MarkSets();
        WithInfo([&](TSTP_Info& form) {
            EXPECT_EQ(form.Find<QLineEdit>("ET_Priority")->text().toStdString(), c.held);
            Click(form.Find<QPushButton>("BT_Set"));
            const std::vector<std::string> prompts = TakePromptTexts();
            if (c.status != nullptr) {
                EXPECT_EQ(form.StatusPanel0->text().toStdString(), c.status);
                EXPECT_TRUE(prompts.empty());
            } else {
                ASSERT_EQ(prompts.size(), 1u);
                EXPECT_NE(prompts[0].find("40"), std::string::npos) << prompts[0];
            }
        });
        EXPECT_TRUE(NewSets().empty());
    }
}

// On the 52-port switch the algorithm's state is read from that model's own subtree.
TEST_F(StpInfoDialog, TheFiftyTwoPortSwitchShowsItsOwnAlgorithmState) {
    UseSwitch(52);
    const std::string state52 = "1.3.6.1.4.1.77413.11.114.1.3.2.1.2.1.0";
    ASSERT_TRUE(RawSet({{state52, VkSyntax::integer, "3"}}));
    WithInfo([&](TSTP_Info& form) { EXPECT_EQ(form.Find<QLabel>("lbMSTPState")->text(), "enabled"); });
    RawSet({{state52, VkSyntax::integer, "2"}});
}

// On a screen that is not at 96 dots per inch the information dialog keeps its size; the others grow.
TEST_F(StpInfoDialog, KeepsItsSizeOnEveryScreen) {
    QSize atNinetySixDpi;
    WithInfo([&](TSTP_Info& form) { atNinetySixDpi = form.size(); });
    UiScale = 1.25;
    WithInfo([&](TSTP_Info& form) { EXPECT_EQ(form.size(), atNinetySixDpi); });
    EXPECT_LT(atNinetySixDpi.width(), 400);
    WithForm<TSpanningTreeAlgorithmForm>(
        "SpanningTreeAlgorithm1Click", [&](TSpanningTreeAlgorithmForm& form) {
            EXPECT_EQ(form.size(), QSize(451, 143));
            ASSERT_TRUE(WaitUntil([&] { return form.StateRequest->Busy == 0; }));
        });
}

} // namespace
