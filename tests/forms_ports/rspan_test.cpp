// The RSPAN table dialog against the simulated switch: Add with the row status alone, Delete without a
// question, Set of the selected VLAN's ports with the redirect ports written whenever they changed (also
// when every one was unticked), and the gate while the table is read.

#include "forms/ports/rspanform.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "tests/forms_ports/portstest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr const char* kRspanHandler = "RSPANTable1Click";
const std::string kRspanEntry = "1.3.6.1.4.1.77413.12.68.3.1.1";
constexpr const char* kZeros = "0000000000000000";

struct Rspan {
    explicit Rspan(TRSPANForm& form)
        : list(form.Find<ReportListView>("ListView1")), vlan(form.Find<QLineEdit>("ED_VLANID")),
          ingress(form.Find<TStackingPortUitForm>("IngressSelector")),
          egress(form.Find<TStackingPortUitForm>("EgressSelector")),
          redirect(form.Find<TStackingPortUitForm>("RedirectSelector")),
          set(form.Find<QPushButton>("btnSet")), add(form.Find<QPushButton>("btnAdd")),
          remove(form.Find<QPushButton>("btnDelete")) {}

    ReportListView* list;
    QLineEdit* vlan;
    TStackingPortUitForm* ingress;
    TStackingPortUitForm* egress;
    TStackingPortUitForm* redirect;
    QPushButton* set;
    QPushButton* add;
    QPushButton* remove;
};

class RspanDialog : public PortDialogTest {};

TEST_F(RspanDialog, AddWritesTheRowStatusAloneAndDeleteAsksNothing) {
    WithForm<TRSPANForm>(kRspanHandler, [&](TRSPANForm& form) {
        Rspan r(form);
        ASSERT_TRUE(WaitIdle(form.RspanRequest));
        ASSERT_EQ(r.list->ItemCount(), 2);
        Click(r.add);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"VLAN ID need to input."});

        Type(r.vlan, "300");
        TickPorts(r.ingress, {1});
        Click(r.add);
        ASSERT_TRUE(WaitIdle(form.RspanRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(kRspanEntry, 5, "300") + "=4"}}));
        ASSERT_EQ(r.list->ItemCount(), 3);
        MarkSets();

        ASSERT_TRUE(ClickRowOf(r.list, "300"));
        Click(r.remove);
        ASSERT_TRUE(WaitIdle(form.RspanRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(kRspanEntry, 5, "300") + "=6"}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(r.list->ItemCount(), 2);
    });
}

TEST_F(RspanDialog, SetWritesTheRedirectPortsWheneverTheyChanged) {
    WithForm<TRSPANForm>(kRspanHandler, [&](TRSPANForm& form) {
        Rspan r(form);
        ASSERT_TRUE(WaitIdle(form.RspanRequest));

        // VLAN 100 redirects to port 24: unchanged, the redirect ports are left out.
        ASSERT_TRUE(ClickRowOf(r.list, "100"));
        EXPECT_EQ(TickedPorts(r.redirect), std::vector<int>{24});
        TickPorts(r.egress, {3, 4});
        Click(r.set);
        ASSERT_TRUE(WaitIdle(form.RspanRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(kRspanEntry, 2, "100") + "=C000000000000000",
                                            At(kRspanEntry, 3, "100") + "=3000000000000000"}}));
        MarkSets();

        // Every redirect port unticked: written empty.
        ASSERT_TRUE(ClickRowOf(r.list, "100"));
        TickPorts(r.redirect, {});
        Click(r.set);
        ASSERT_TRUE(WaitIdle(form.RspanRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(kRspanEntry, 2, "100") + "=C000000000000000",
                                            At(kRspanEntry, 3, "100") + "=3000000000000000",
                                            At(kRspanEntry, 4, "100") + "=" + kZeros}}));
        ASSERT_TRUE(ClickRowOf(r.list, "100"));
        EXPECT_TRUE(TickedPorts(r.redirect).empty());
        MarkSets();

        // VLAN 200 had none: one ticked is written.
        ASSERT_TRUE(ClickRowOf(r.list, "200"));
        TickPorts(r.redirect, {24});
        Click(r.set);
        ASSERT_TRUE(WaitIdle(form.RspanRequest));
        ASSERT_EQ(NewSets().size(), 1u);
        EXPECT_EQ(SetsOf(NewSets())[0].back(), At(kRspanEntry, 4, "200") + "=0000010000000000");
    });
    RawSet({{At(kRspanEntry, 3, "100"), VkSyntax::octetstr, "2000000000000000"},
            {At(kRspanEntry, 4, "100"), VkSyntax::octetstr, "0000010000000000"},
            {At(kRspanEntry, 4, "200"), VkSyntax::octetstr, kZeros}});
}

TEST_F(RspanDialog, NothingActsAndTheDialogStaysOpenWhileTheTableIsRead) {
    switch_.Control({"--delay", "150"});
    WithForm<TRSPANForm>(kRspanHandler, [&](TRSPANForm& form) {
        EXPECT_FALSE(form.RspanRequest->DataComplete());
        Click(form.Find<QPushButton>("btnAdd"));
        form.btnSetClick();
        form.close();
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Get data not complete", "Get data not complete",
                                            "Get data not complete"}));
        EXPECT_TRUE(form.isVisible());
        ASSERT_TRUE(WaitIdle(form.RspanRequest));
        EXPECT_TRUE(NewSets().empty());
    });
}

} // namespace
