// The PIM timers, policy routes and route redistribution against the simulated switches: the order of
// the PIM writes, a policy route created with its name alone and changed without its status, and the
// redistribution checks that refuse a write.

#include "forms/routing/pimmgmtinform.h"
#include "forms/routing/policyrouteform.h"
#include "forms/routing/routeredistributform.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "tests/forms_routing/routingtest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const std::string kProbe = "1.3.6.1.4.1.77413.12.52.2.1.0";
const std::string kSuppression = "1.3.6.1.4.1.77413.12.52.2.2.0";

std::string PolicyColumn(int column, const std::string& name) {
    return "1.3.6.1.4.1.77413.12.32.3.1.1." + std::to_string(column) + "." + TextIndex(name);
}

std::string RedistributionColumn(int column, int source, int destination) {
    return "1.3.6.1.4.1.77413.11.114.1.1.3.5.1." + std::to_string(column) + "." + std::to_string(source) +
           "." + std::to_string(destination);
}

class Layer3Dialogs : public RoutingDialogTest {};

TEST_F(Layer3Dialogs, PimTimersAreWrittenInTheOrderThatKeepsTheRule) {
    struct Case {
        const char* probe;
        const char* suppression;
        Sets sets;
        const char* message;
    } cases[] = {
        {"30", "60", {}, "Register probe time must less than the half of register suppression time!"},
        {"20", "45", {{kProbe + "=20"}, {kSuppression + "=45"}}, nullptr},
        {"40", "90", {{kSuppression + "=90"}, {kProbe + "=40"}}, nullptr},
    };
    WithForm<TPIMmgmtInform>("PIMInformationSettings1Click", [&](TPIMmgmtInform& form) {
        ASSERT_TRUE(WaitIdle(form.TimerRequest));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.probe);
            // The switch's current suppression time is 60 each time.
            RawSet({{kProbe, VkSyntax::integer, "5"}, {kSuppression, VkSyntax::integer, "60"}});
            MarkSets();
            Type(form.Find<QLineEdit>("ProtimeEdit"), c.probe);
            Type(form.Find<QLineEdit>("SuptimeEdit"), c.suppression);
            Click(form.Find<QPushButton>("SetButton"));
            EXPECT_EQ(SetsOf(NewSets()), c.sets);
            EXPECT_EQ(TakePromptTexts(),
                      c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        }
    });
    RawSet({{kProbe, VkSyntax::integer, "5"}, {kSuppression, VkSyntax::integer, "60"}});
}

TEST_F(Layer3Dialogs, APolicyRouteIsCreatedByNameAndChangedWithoutItsStatus) {
    WithForm<TPolicyRouteForm>("PolicyRoute1Click", [&](TPolicyRouteForm& form) {
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        auto* list = form.Find<ReportListView>("ListView1");
        EXPECT_FALSE(form.Find<QLineEdit>("PIDEdit")->isEnabled());
        Type(form.Find<QLineEdit>("NameEdit"), "pbr3");
        Click(form.Find<QPushButton>("AddButton"));
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{PolicyColumn(5, "pbr3") + "=4"}}));
        MarkSets();

        ASSERT_TRUE(ClickRowOf(list, "pbr3"));
        EXPECT_TRUE(form.Find<QLineEdit>("PIDEdit")->isEnabled());
        Type(form.Find<QLineEdit>("PIDEdit"), "7");
        Type(form.Find<QLineEdit>("AIDEdit"), "8");
        Type(form.Find<QLineEdit>("HopEdit"), "10.10.0.9");
        auto* state = form.Find<QComboBox>("StateComboBox");
        state->setCurrentIndex(state->findText("createAndGo"));
        emit state->activated(state->currentIndex());
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Can't select this option when set table."});
        Click(form.Find<QPushButton>("SetButton"));
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{PolicyColumn(2, "pbr3") + "=7", PolicyColumn(3, "pbr3") + "=8",
                                            PolicyColumn(4, "pbr3") + "=10.10.0.9"}}));
        MarkSets();

        ASSERT_TRUE(ClickRowOf(list, "pbr3"));
        Click(form.Find<QPushButton>("DeleteButton"));
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{PolicyColumn(5, "pbr3") + "=6"}}));

        // Refresh while the table is read answers so.
        switch_.Control({"--delay", "100"});
        Click(form.Find<QPushButton>("RefreshButton"));
        Click(form.Find<QPushButton>("RefreshButton"));
        switch_.Control({"--delay", "0"});
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complete!"});
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
    });
}

// A policy route is named by its Name: an empty one or one of blanks is refused, the field named, and
// nothing is sent.
TEST_F(Layer3Dialogs, APolicyRouteWithoutANameIsNeverSent) {
    WithForm<TPolicyRouteForm>("PolicyRoute1Click", [&](TPolicyRouteForm& form) {
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        for (const char* name : {"", "  "}) {
            SCOPED_TRACE(std::string("\"") + name + "\"");
            Type(form.Find<QLineEdit>("NameEdit"), name);
            Click(form.Find<QPushButton>("AddButton"));
            EXPECT_EQ(
                TakePromptTexts(),
                std::vector<std::string>{
                    "Name: A row cannot be named by an empty text or by blanks only; please enter a name!"});
            EXPECT_TRUE(NewSets().empty());
        }
    });
}

TEST_F(Layer3Dialogs, RedistributionRefusesEqualProtocolsAndAMetricBeyondItsBound) {
    WithForm<TRouteRedistributForm>("RouteRedistributionTable1Click", [&](TRouteRedistributForm& form) {
        ASSERT_TRUE(WaitIdle(form.RedistributionRequest));
        auto* source = form.Find<QComboBox>("Src_ComboBox");
        auto* destination = form.Find<QComboBox>("DST_ComboBox");
        auto* metric = form.Find<QLineEdit>("MetricEdit");
        const auto choose = [&](QComboBox* combo, const char* text) {
            combo->setCurrentIndex(combo->findText(text));
            emit combo->activated(combo->currentIndex());
        };
        choose(source, "rip");
        choose(destination, "rip");
        EXPECT_EQ(TakePromptTexts(),
                  std::vector<std::string>{"Source protocol can't be same with destination protocol."});
        Click(form.Find<QPushButton>("AddBtn"));
        EXPECT_EQ(TakePromptTexts(),
                  std::vector<std::string>{"Source protocol can't be same with destination protocol."});

        choose(source, "static");
        EXPECT_EQ(form.Find<QLabel>("Label5")->text(), "Metric (0-16)");
        EXPECT_TRUE(form.TypeButtons[1]->isEnabled());  // all
        EXPECT_FALSE(form.TypeButtons[2]->isEnabled()); // type-1
        Type(metric, "17");
        Click(form.Find<QPushButton>("AddBtn"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Metric out of Bound (0-16)"});
        EXPECT_TRUE(NewSets().empty());

        Type(metric, "3");
        form.TypeButtons[1]->click();
        Click(form.Find<QPushButton>("AddBtn"));
        ASSERT_TRUE(WaitIdle(form.RedistributionRequest));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{RedistributionColumn(3, 4, 2) + "=2", RedistributionColumn(4, 4, 2) + "=3",
                         RedistributionColumn(5, 4, 2) + "=4"}}));
        MarkSets();

        // The OSPF destination of a listed row: type-1 and type-2 alone, the row's own ticked.
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "static"));
        EXPECT_TRUE(form.TypeButtons[1]->isChecked());
        TestPrompt().answers.push_back(PromptResult::Ok);
        Click(form.Find<QPushButton>("DeleteBtn"));
        ASSERT_TRUE(WaitIdle(form.RedistributionRequest));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Are you sure to delete it?"});
    });
}

} // namespace
