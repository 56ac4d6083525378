// The egress ACL port group dialog (a hidden menu item, called by name) against the simulated switch:
// what Add, Set and Delete send, the refusals that send nothing, and the close refused while the first
// read runs.

#include "forms/aclegress/egressaclportgroupform.h"
#include "framework/featurerequest.h"
#include "framework/portlistcodec.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/vkhexform.h"
#include "tests/forms_aclegress/aclegresstest.h"

#include <QPushButton>

namespace {

const std::string kGroups = kAcl + "88.1.1.1";
constexpr const char* kHandler = "PortGroup1Click";

// The 8-octet port list of the ports given.
std::string PortList(const std::vector<int>& ports) {
    std::vector<bool> bits(64, false);
    for (int port : ports) {
        bits[static_cast<std::size_t>(port - 1)] = true;
    }
    return OctetsToHex(EncodePortBits(std::string(8, '\0'), bits));
}

} // namespace

TEST_F(AclEgressDialogTest, PortGroupAddSendsTheStatusTheNameAndThePorts) {
    WithForm<TEgressACLPortGroupForm>(kHandler, [&](TEgressACLPortGroupForm& form) {
        ASSERT_TRUE(WaitIdle(form.Groups));
        EXPECT_EQ(ShownBoxes(form.PortSelector), 28);
        Type(form.Find<QLineEdit>("ED_PortGroupID"), QStringLiteral("9"));
        Click(form.Find<QPushButton>("btnAdd"));
        Type(form.Find<QLineEdit>("NameEdit"), QStringLiteral("edge"));
        Click(form.Find<QPushButton>("btnAdd"));
        EXPECT_EQ(TakePromptTexts(),
                  (Texts{"Please input Port Group ID and Group Name.", "Please select ports."}));
        EXPECT_TRUE(NewSets().empty());
        TickPorts(form.PortSelector, {28});
        Click(form.Find<QPushButton>("btnAdd"));
        ASSERT_TRUE(WaitIdle(form.Groups));
        ASSERT_EQ(PortList({28}), "0000001000000000"); // bit 27: the fourth octet's fourth bit
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Varbind(kGroups, 2, "9", "4"), Varbind(kGroups, 3, "9", "65646765"),
                         Varbind(kGroups, 4, "9", PortList({28}))}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(form.Groups->ListView->ItemCount(), 4);
        EXPECT_TRUE(TickedPorts(form.PortSelector).empty()); // back in Add mode, emptied
    });
    Destroy(kGroups, 2, "9");
}

TEST_F(AclEgressDialogTest, PortGroupSetSendsThePortsAsTickedWithTheStatusAndName) {
    WithForm<TEgressACLPortGroupForm>(kHandler, [&](TEgressACLPortGroupForm& form) {
        ASSERT_TRUE(WaitIdle(form.Groups));
        ASSERT_TRUE(ClickRowOf(form.Groups->ListView, QStringLiteral("3"))); // "printers": port 20
        EXPECT_EQ(TickedPorts(form.PortSelector), std::vector<int>{20});
        EXPECT_FALSE(form.Find<QLineEdit>("NameEdit")->isEnabled());
        TickPorts(form.PortSelector, {20, 21});
        Click(form.Find<QPushButton>("btnSet"));
        ASSERT_TRUE(WaitIdle(form.Groups));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Varbind(kGroups, 2, "3", "1"), Varbind(kGroups, 3, "3", "7072696E74657273"),
                         Varbind(kGroups, 4, "3", PortList({20, 21}))}}));
    });
    RawSet({{kGroups + ".4.3", VkSyntax::octetstr, PortList({20})}});
}

TEST_F(AclEgressDialogTest, PortGroupDeleteSendsTheRowStatusDestroyAlone) {
    ASSERT_TRUE(RawSet({{kGroups + ".2.12", VkSyntax::integer, "4"},
                        {kGroups + ".3.12", VkSyntax::octetstr, "7A"},
                        {kGroups + ".4.12", VkSyntax::octetstr, PortList({1})}}));
    MarkSets();
    WithForm<TEgressACLPortGroupForm>(kHandler, [&](TEgressACLPortGroupForm& form) {
        ASSERT_TRUE(WaitIdle(form.Groups));
        ASSERT_TRUE(ClickRowOf(form.Groups->ListView, QStringLiteral("12")));
        Click(form.Find<QPushButton>("btnDelete"));
        ASSERT_TRUE(WaitIdle(form.Groups));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(kGroups, 2, "12", "6")}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(form.Groups->ListView->ItemCount(), 3);
    });
}

TEST_F(AclEgressDialogTest, PortGroupRefusesToCloseBeforeItsFirstReadHasEnded) {
    WithForm<TEgressACLPortGroupForm>(kHandler, [&](TEgressACLPortGroupForm& form) {
        ASSERT_TRUE(WaitIdle(form.Groups));
        switch_.Control({"--delay", "300"});
        Click(form.Find<QPushButton>("RefreshBtn"));
        Click(form.Find<QPushButton>("btnClose"));
        EXPECT_TRUE(form.isVisible());
        switch_.Control({"--delay", "0"});
        ASSERT_TRUE(WaitIdle(form.Groups));
        EXPECT_EQ(TakePromptTexts(), Texts{"Get data not complete"});
    });
}
