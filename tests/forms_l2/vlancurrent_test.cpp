// The 802.1Q current VLAN table dialog, opened as its menu command opens it: a read-only view that never
// writes, whose port tabs show port lists of any length.

#include "forms/l2/vlancurrenttableform.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "tests/forms_l2/l2test.h"

#include <gtest/gtest.h>
#include <vector>

#include <QLabel>
#include <QPushButton>

namespace {

using VlanCurrentDialog = L2DialogTest;

TEST_F(VlanCurrentDialog, ShowsTheVlansInForceAndNeverWrites) {
    WithForm<TVLanCurrentTableForm>("CurrentForm1Click", [&](TVLanCurrentTableForm& form) {
        auto* list = form.Find<ReportListView>("LV_dot1qVlanCurrentEntry");
        auto* egress = form.Find<TStackingPortUitForm>("EgressSelector");
        auto* untagged = form.Find<TStackingPortUitForm>("UntaggedSelector");
        ASSERT_TRUE(WaitIdle(form.CurrentTableRequest));
        ASSERT_TRUE(WaitIdle(form.DeletesRequest));
        EXPECT_EQ(form.Find<QLabel>("VlanNumDeletes")->text(), "0");
        EXPECT_EQ(form.Find<QLabel>("ST_Count2")->text(), QString::number(list->ItemCount()));
        ASSERT_GE(list->ItemCount(), 4);

        ASSERT_EQ(list->ItemText(3, 1), "30"); // port lists of four octets
        ASSERT_TRUE(ClickRowOf(list, list->ItemText(3, 0)));
        list->SelectRow(3);
        EXPECT_EQ(form.Find<QLabel>("StaticText1")->text(), "30");
        EXPECT_EQ(TickedPorts(egress), (std::vector<int>{1, 2, 3, 4, 32}));
        EXPECT_EQ(TickedPorts(untagged), (std::vector<int>{1}));
        EXPECT_TRUE(TakePromptTexts().empty());

        ClickEmptyPart(list);
        EXPECT_TRUE(TickedPorts(egress).empty());
        EXPECT_TRUE(form.Find<QLabel>("StaticText1")->text().isEmpty());

        TickPorts(egress, {7});
        Click(form.Find<QPushButton>("RefreshBtn"));
        ASSERT_TRUE(WaitIdle(form.CurrentTableRequest));
        EXPECT_TRUE(TickedPorts(egress).empty());
        EXPECT_EQ(form.findChild<QPushButton*>("SetBtn"), nullptr);
    });
    EXPECT_TRUE(NewSets().empty());
}

} // namespace
