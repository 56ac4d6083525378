// The port mirror dialog against the simulated switch: the target port read as the port of its unit, the
// target checks with their messages (nothing sent), and the three SETs of Set Member in their order.

#include "forms/ports/portmirrorform.h"
#include "framework/unitportgrid.h"
#include "tests/forms_ports/portstest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr const char* kMirrorHandler = "PortMirrorTable1Click";

std::string MirrorScalar(int model, int column) {
    return std::string("1.3.6.1.4.1.77413.11.114.1.") + (model == 52 ? "3" : "1") + ".2.10." +
           std::to_string(column) + ".0";
}

struct Mirror {
    explicit Mirror(TPortMirrorForm& form)
        : port(form.Find<QLineEdit>("PortEdit")), unit(form.Find<QLineEdit>("UnitEdit")),
          state(form.Find<QComboBox>("State_Combox")), ingress(form.Find<UnitPortGrid>("IngressPorts")),
          egress(form.Find<UnitPortGrid>("EgressPorts")), set(form.Find<QPushButton>("BT_Set")) {}

    QLineEdit* port;
    QLineEdit* unit;
    QComboBox* state;
    UnitPortGrid* ingress;
    UnitPortGrid* egress;
    QPushButton* set;
};

class MirrorDialog : public PortDialogTest {
protected:
    static void Restore(int model) {
        RawSet({{MirrorScalar(model, 1), VkSyntax::integer, model == 52 ? "48" : "24"},
                {MirrorScalar(model, 2), VkSyntax::octetstr, "F000000000000000"},
                {MirrorScalar(model, 3), VkSyntax::octetstr, "3000000000000000"},
                {MirrorScalar(model, 4), VkSyntax::integer, "3"}});
    }
};

TEST_F(MirrorDialog, TargetChecksRefuseBeforeAnythingIsSent) {
    struct Case {
        const char* what;
        const char* port;
        std::vector<int> ingress;
        std::vector<int> egress;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no target", "", {1}, {}, "Set valid target port"},
        {"target 0", "0", {1}, {}, "Set valid target port"},
        {"target 29 on 28 ports", "29", {1}, {}, "Set valid target port"},
        {"a member of the enabled group 1", "2", {5}, {}, "Target port can not be Trunk port!"},
        {"ticked as an ingress source", "10", {10}, {}, "Target port can not be member port!"},
        {"ticked as an egress source", "10", {1}, {10}, "Target port can not be member port!"},
    };
    WithForm<TPortMirrorForm>(kMirrorHandler, [&](TPortMirrorForm& form) {
        Mirror m(form);
        ASSERT_TRUE(WaitIdle(form.MirrorRequest));
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        EXPECT_EQ(m.port->text(), "24");
        EXPECT_EQ(m.unit->text(), "1");
        EXPECT_EQ(GridTicked(m.ingress, 1), (std::vector<int>{1, 2, 3, 4}));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Type(m.port, c.port);
            TickGridPorts(m.ingress, 1, c.ingress);
            TickGridPorts(m.egress, 1, c.egress);
            Click(m.set);
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.message});
        }
        EXPECT_EQ(form.Find<QLineEdit>("ET_TargetPort")->text(), "10")
            << "the last target was written in first";
        EXPECT_TRUE(NewSets().empty());
    });
}

TEST_F(MirrorDialog, SetMemberWritesTargetAndStateThenIngressThenEgress) {
    WithForm<TPortMirrorForm>(kMirrorHandler, [&](TPortMirrorForm& form) {
        Mirror m(form);
        ASSERT_TRUE(WaitIdle(form.MirrorRequest));
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        Type(m.port, "6"); // a member of group 2, which is disabled
        m.state->setCurrentIndex(m.state->findText("disabled"));
        TickGridPorts(m.ingress, 1, {1, 2});
        TickGridPorts(m.egress, 1, {9});
        Click(m.set);
        ASSERT_TRUE(WaitIdle(form.MirrorRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{MirrorScalar(28, 1) + "=6", MirrorScalar(28, 4) + "=2"},
                                           {MirrorScalar(28, 2) + "=C000000000000000"},
                                           {MirrorScalar(28, 3) + "=0080000000000000"}}));
        EXPECT_TRUE(TakePromptTexts().empty());
    });
    Restore(28);
}

// The answer to the third SET (the egress ports) is lost: the switch applied it, and its answer came
// after the program gave up. The box names the two steps the switch took and the one in doubt; the
// status line says the same while the box is shown and after the read that follows, which shows what the
// switch holds, and points to a slow switch alone, as the switch answered the SETs before it.
TEST_F(MirrorDialog, ALostThirdAnswerIsToldStepByStep) {
    WithForm<TPortMirrorForm>(kMirrorHandler, [&](TPortMirrorForm& form) {
        Mirror m(form);
        ASSERT_TRUE(WaitIdle(form.MirrorRequest));
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        LoseAnswerToSet(switch_, {form.MirrorRequest}, 3);
        Type(m.port, "6");
        TickGridPorts(m.ingress, 1, {1, 2});
        TickGridPorts(m.egress, 1, {9});
        std::string whileShown;
        TestPrompt().whileShown = [&] { whileShown = form.StatusPanel0->text().toStdString(); };
        Click(m.set);
        TestPrompt().whileShown = nullptr;
        ASSERT_TRUE(WaitIdle(form.MirrorRequest));
        const Sets egress{{MirrorScalar(28, 3) + "=0080000000000000"}};
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{MirrorScalar(28, 1) + "=6", MirrorScalar(28, 4) + "=3"},
                                           {MirrorScalar(28, 2) + "=C000000000000000"},
                                           egress[0],
                                           egress[0]})); // the copy sent again, applied once more
        const std::string device = "127.0.0.1:" + std::to_string(switch_.Port());
        const std::string box =
            "(SNMPClass) SNMP request timed out! (the switch at " + device +
            ") The switch may have applied the change all the same. Taken by the switch at " + device +
            ": Target Port, Mirroring Status, Ingress Port. In doubt: Egress Port.";
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{box});
        EXPECT_EQ(whileShown.rfind("Set: " + box + " Receive at ", 0), 0u) << whileShown;
        const std::string status = form.StatusPanel0->text().toStdString();
        EXPECT_EQ(
            status.rfind("Set: " + box + " The switch at " + device +
                             " answered this read, but a SET of the write before it got no answer in time, "
                             "although the switch had answered the SETs before it, sent with the same "
                             "write community: the switch may be slow to answer writes. Receive at ",
                         0),
            0u)
            << status;
        EXPECT_EQ(GridTicked(m.egress, 1), std::vector<int>{9}) << "read again: the switch took it";
    });
    Restore(28);
}

TEST_F(MirrorDialog, The52PortModelHasItsOwnMirror) {
    UseSwitch(52);
    WithForm<TPortMirrorForm>(kMirrorHandler, [&](TPortMirrorForm& form) {
        Mirror m(form);
        ASSERT_TRUE(WaitIdle(form.MirrorRequest));
        EXPECT_EQ(m.port->text(), "48");
        Type(m.port, "52");
        TickGridPorts(m.ingress, 1, {51});
        TickGridPorts(m.egress, 1, {});
        Click(m.set);
        ASSERT_TRUE(WaitIdle(form.MirrorRequest));
        ASSERT_EQ(NewSets().size(), 3u);
        EXPECT_EQ(SetsOf(NewSets())[0].front(), MirrorScalar(52, 1) + "=52");
    });
    Restore(52);
}

} // namespace
