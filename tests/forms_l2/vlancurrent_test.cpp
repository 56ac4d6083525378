// The 802.1Q current VLAN table dialog, opened as its menu command opens it: a read-only view that never
// writes, whose port tabs show port lists of any length.

#include "forms/l2/vlancurrenttableform.h"
#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "tests/common/scriptedprompt.h"
#include "tests/forms_l2/l2test.h"

#include <gtest/gtest.h>
#include <vector>

#include <QLabel>
#include <QPushButton>

namespace {

using VlanCurrentDialog = L2DialogTest;

TEST_F(VlanCurrentDialog, ShowsTheVlansInForceAndNeverWrites) {
    WithForm<TVLanCurrentTableForm>("CurrentForm1Click", [&](TVLanCurrentTableForm& form) {
        ASSERT_TRUE(WaitIdle(form.CurrentTableRequest));
        ASSERT_TRUE(WaitIdle(form.DeletesRequest));
        EXPECT_EQ(form.VlanNumDeletes->text(), "0");
        EXPECT_EQ(form.ST_Count2->text(), QString::number(form.LV_dot1qVlanCurrentEntry->ItemCount()));
        ASSERT_GE(form.LV_dot1qVlanCurrentEntry->ItemCount(), 4);

        ASSERT_EQ(form.LV_dot1qVlanCurrentEntry->ItemText(3, 1), "30"); // port lists of four octets
        ASSERT_TRUE(ClickRowOf(form.LV_dot1qVlanCurrentEntry, form.LV_dot1qVlanCurrentEntry->ItemText(3, 0)));
        form.LV_dot1qVlanCurrentEntry->SelectRow(3);
        EXPECT_EQ(form.StaticText1->text(), "30");
        EXPECT_EQ(TickedPorts(form.EgressSelector), (std::vector<int>{1, 2, 3, 4, 32}));
        EXPECT_EQ(TickedPorts(form.UntaggedSelector), (std::vector<int>{1}));
        EXPECT_TRUE(TakePromptTexts().empty());

        ClickEmptyPart(form.LV_dot1qVlanCurrentEntry);
        EXPECT_TRUE(TickedPorts(form.EgressSelector).empty());
        EXPECT_TRUE(form.StaticText1->text().isEmpty());

        TickPorts(form.EgressSelector, {7});
        Press(form.RefreshBtn);
        ASSERT_TRUE(WaitIdle(form.CurrentTableRequest));
        EXPECT_TRUE(TickedPorts(form.EgressSelector).empty());
        EXPECT_EQ(form.findChild<QPushButton*>("SetBtn"), nullptr);
    });
    EXPECT_TRUE(NewSets().empty());
}

} // namespace
