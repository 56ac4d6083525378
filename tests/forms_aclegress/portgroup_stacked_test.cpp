// The port group dialog on a stacked switch: the selector shows the 26 ports of a stacked unit, and a
// ticked port is a selection whatever the stack unit table holds.

#include "forms/aclegress/egressaclportgroupform.h"
#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "snmp/sessioncontext.h"
#include "tests/forms_aclegress/aclegresstest.h"

#include <QPushButton>

TEST_F(AclEgressDialogTest, PortGroupOfAStackedSwitchTakesTheTickedPorts) {
    ASSERT_EQ(StackingMode, "enabled");
    const std::string groups = kAcl + "88.1.1.1";
    WithForm<TEgressACLPortGroupForm>("PortGroup1Click", [&](TEgressACLPortGroupForm& form) {
        ASSERT_TRUE(WaitIdle(form.Groups));
        EXPECT_EQ(ShownBoxes(form.PortSelector), 26);
        Type(form.Find<QLineEdit>("ED_PortGroupID"), QStringLiteral("9"));
        Type(form.Find<QLineEdit>("NameEdit"), QStringLiteral("s"));
        TickPorts(form.PortSelector, {26});
        Click(form.Find<QPushButton>("btnAdd"));
        ASSERT_TRUE(WaitIdle(form.Groups));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(groups, 2, "9", "4"), Varbind(groups, 3, "9", "73"),
                                            Varbind(groups, 4, "9", "0000004000000000")}}));
    });
}
