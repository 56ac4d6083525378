// The QoS schedule group dialog against the simulated switch: Edit writes the ticked ports (all 64 boxes,
// shown or not) as the member ports of the selected group, or of the Profile ID typed; no port ticked
// writes an empty list; a missing Profile ID is reported and nothing is sent; the gate while reading.

#include "forms/aclqos/qosschedulegroupform.h"
#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "tests/forms_aclqos/aclqostest.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kMembers = "1.3.6.1.4.1.77413.12.61.3.11.1.1";
constexpr const char* kScheduleGroupHandler = "ScheduleGroupTable1Click";

std::string MembersOf(const std::string& group, const std::string& hex) {
    return kMembers + "." + group + "=" + hex;
}

void RestoreGroup(const std::string& group, const std::string& hex) {
    RawSet({{kMembers + "." + group, VkSyntax::octetstr, hex}});
}

// One Edit: the group selected (or none, with the Profile ID typed), the ports ticked, what the switch
// must receive.
struct GroupCase {
    const char* what;
    QString selected;
    QString typed;
    std::vector<int> ports;
    std::string expected;
    std::string restore;
};

} // namespace

TEST_F(AclQosDialogTest, ScheduleGroupEditWritesTheTickedPortsOfTheGroup) {
    const GroupCase cases[] = {
        {"every port unticked", "1", "", {}, MembersOf("1", "0000000000000000"), "F000000000000000"},
        {"ports of a group changed",
         "4",
         "",
         {1, 2, 28},
         MembersOf("4", "C000001000000000"),
         "0F0000F000000000"},
        {"no group selected: the Profile ID typed",
         "",
         "5",
         {3},
         MembersOf("5", "2000000000000000"),
         "0000000000000000"},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.what);
        MarkSets();
        WithForm<TQoSScheduleGroupForm>(kScheduleGroupHandler, [&](TQoSScheduleGroupForm& form) {
            ReportListView* list = form.GroupRequest->ListView;
            ASSERT_TRUE(WaitIdle(form.GroupRequest));
            EXPECT_EQ(ShownBoxes(form.PortSelector), 28);
            if (!c.selected.isEmpty()) {
                ASSERT_TRUE(ClickRowOf(list, c.selected));
            } else {
                Type(form.Find<QLineEdit>("edtProfileID"), c.typed);
            }
            TickPorts(form.PortSelector, c.ports);
            Click(form.Find<QPushButton>("EditButton"));
            ASSERT_TRUE(WaitIdle(form.GroupRequest));
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{c.expected}}));
            EXPECT_TRUE(TakePromptTexts().empty());
            // The table was read again: the group shows its new ports.
            const QString group = c.selected.isEmpty() ? c.typed : c.selected;
            ASSERT_TRUE(ClickRowOf(list, group));
            EXPECT_EQ(TickedPorts(form.PortSelector), c.ports);
        });
        RestoreGroup(c.selected.isEmpty() ? c.typed.toStdString() : c.selected.toStdString(), c.restore);
    }
}

TEST_F(AclQosDialogTest, ScheduleGroupShowsTheMembersOfEveryBoxAndRefusesAnEditWithoutProfileId) {
    RawSet({{kMembers + ".3", VkSyntax::octetstr, "8000000000000001"}}); // ports 1 and 64
    MarkSets();
    WithForm<TQoSScheduleGroupForm>(kScheduleGroupHandler, [&](TQoSScheduleGroupForm& form) {
        ReportListView* list = form.GroupRequest->ListView;
        ASSERT_TRUE(WaitIdle(form.GroupRequest));
        ASSERT_TRUE(ClickRowOf(list, "3"));
        EXPECT_EQ(TickedPorts(form.PortSelector), (std::vector<int>{1, 64})); // a hidden box too
        ClickEmptyPart(list);
        EXPECT_TRUE(form.Find<QLineEdit>("edtProfileID")->text().isEmpty());
        TickPorts(form.PortSelector, {2});
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitIdle(form.GroupRequest));
        EXPECT_TRUE(NewSets().empty());
        EXPECT_EQ(form.StatusPanel0->text(), QStringLiteral("Profile ID must be set."));
        EXPECT_TRUE(form.Find<QPushButton>("EditButton")->isEnabled());
    });
    RestoreGroup("3", "F000000000000000");
}

TEST_F(AclQosDialogTest, ScheduleGroupRefusesEditAndRefreshWhileReading) {
    switch_.Control({"--delay", "300"});
    WithForm<TQoSScheduleGroupForm>(kScheduleGroupHandler, [&](TQoSScheduleGroupForm& form) {
        ASSERT_EQ(form.GroupRequest->Busy, 1);
        Click(form.Find<QPushButton>("EditButton"));
        Click(form.Find<QPushButton>("GetButton"));
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Get data not complete!", "Get data not complete!"}));
        form.Find<QPushButton>("StopButton")->click();
        ASSERT_TRUE(WaitIdle(form.GroupRequest));
    });
    EXPECT_TRUE(NewSets().empty());
}

// Refresh, a click beside the groups and Edit leave no port ticked; on a stacked 28-port unit (26 boxes
// shown) the group shown before with ports 27 and 28 lends none of them to the next Edit.
TEST_F(AclQosDialogTest, ScheduleGroupResetsUntickEveryPortAndTheNextEditSendsNoStalePort) {
    SetStacking("enabled");
    MarkSets();
    WithForm<TQoSScheduleGroupForm>(kScheduleGroupHandler, [&](TQoSScheduleGroupForm& form) {
        ReportListView* list = form.GroupRequest->ListView;
        ASSERT_TRUE(WaitIdle(form.GroupRequest));
        EXPECT_EQ(ShownBoxes(form.PortSelector), 26);
        const auto showGroup4 = [&] {
            ASSERT_TRUE(ClickRowOf(list, "4"));
            ASSERT_EQ(TickedPorts(form.PortSelector), (std::vector<int>{5, 6, 7, 8, 25, 26, 27, 28}));
        };
        showGroup4();
        Click(form.Find<QPushButton>("GetButton"));
        ASSERT_TRUE(WaitIdle(form.GroupRequest));
        EXPECT_TRUE(TickedPortsIn(&form).empty()) << "Refresh";

        showGroup4();
        ClickEmptyPart(list);
        EXPECT_TRUE(TickedPortsIn(&form).empty()) << "click beside the groups";
        Type(form.Find<QLineEdit>("edtProfileID"), "5");
        TickPorts(form.PortSelector, {3});
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitIdle(form.GroupRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{MembersOf("5", "2000000000000000")}}));
        EXPECT_TRUE(TickedPortsIn(&form).empty()) << "Edit";
    });
    RestoreGroup("5", "0000000000000000");
}
