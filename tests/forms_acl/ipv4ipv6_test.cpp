// The ingress ACL IPv4 and IPv6 dialogs against the simulated switch: what a profile's Add sends for the
// protocol chosen, an IPv4 rule's Edit in one SET, the check lists of the rule dialogs run over their
// descriptions, and every port of the 52-port model in view.

#include "forms/acl/ipprofileform.h"
#include "forms/acl/ipprofileruleform.h"
#include "forms/acl/ipv6profileform.h"
#include "forms/acl/ipv6ruleform.h"
#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/mibvardef.h"
#include "tests/common/ruleresets.h"
#include "tests/forms_acl/acltest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kIpProfiles = "1.3.6.1.4.1.77413.12.9.2.2.1";
const std::string kIpRules = "1.3.6.1.4.1.77413.12.9.3.2.1";
const std::string kIpv6Profiles = "1.3.6.1.4.1.77413.12.9.2.4.1";

} // namespace

TEST_F(AclDialogTest, IpProfileAddOfTcpWithTheDestinationPortSendsTheTcpFieldsOnly) {
    WithForm<TIPProfileForm>("IPMaskInformation1Click", [&](TIPProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        Type(form.Find<QLineEdit>("edtProfileID"), QStringLiteral("9"));
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("n9"));
        Choose(form.Find<QComboBox>("cbbUseProType"), "tcp");
        EXPECT_FALSE(form.Find<QComboBox>("cbbUDPOption")->isEnabled());
        Choose(form.Find<QComboBox>("cbbTCPOption"), "dst-addr");
        EXPECT_FALSE(form.Find<QLineEdit>("edtTCPUDPSrcMask")->isEnabled());
        Type(form.Find<QLineEdit>("edtTCPUDPDstPortMask"), QStringLiteral("FFFF"));
        Click(form.Find<QPushButton>("AddBtn"));
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Varbind(kIpProfiles, 2, "9", "2"), Varbind(kIpProfiles, 6, "9", "2"),
                         Varbind(kIpProfiles, 7, "9", "4"), Varbind(kIpProfiles, 10, "9", "2"),
                         Varbind(kIpProfiles, 13, "9", "FFFF"), Varbind(kIpProfiles, 14, "9", "2"),
                         Varbind(kIpProfiles, 19, "9", "4"), Varbind(kIpProfiles, 23, "9", "6E39")}}));
        EXPECT_TRUE(TakePromptTexts().empty());
    });
    RawSet({{kIpProfiles + ".19.9", VkSyntax::integer, "6"}});
}

TEST_F(AclDialogTest, IpRuleEditOfAnActiveRowIsOneSetWithTheStatusActive) {
    WithForm<TIPProfileRuleForm>("IPRule1Click", [&](TIPProfileRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        ASSERT_TRUE(ClickRowOf(form.RuleRequest->ListView, QStringLiteral("1")));
        Click(form.Find<QCheckBox>("cbxPermit"));
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        // The ports go with every write that is not VLAN-based.
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Varbind(kIpRules, 20, "1.1", "2"), Varbind(kIpRules, 21, "1.1", "C000000000000000"),
                         Varbind(kIpRules, 22, "1.1", "1")}}));
        EXPECT_TRUE(TakePromptTexts().empty());
    });
}

TEST_F(AclDialogTest, IpRuleChecksTheTickedAddressesSourceFirst) {
    WithForm<TIPProfileRuleForm>("IPRule1Click", [&](TIPProfileRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        RunChecks(form, {{"IPRuleEdit", "1"}, {"AccessIDEdit", "40"}},
                  {{"nothing ticked", {}, {}},
                   {"source not dotted",
                    {{"cbxSourceIP", "10.0.0"}, {"cbxDestIP", "10.0.0.300"}},
                    {"Please input a valid IP"}},
                   {"destination out of range",
                    {{"cbxSourceIP", "10.0.0.1"}, {"cbxDestIP", "10.0.0.300"}},
                    {"Please input a valid IP"}},
                   {"both valid", {{"cbxSourceIP", "10.0.0.1"}, {"cbxDestIP", "10.0.0.3"}}, {}},
                   {"ticked DSCP left empty", {{"cbxDscp", ""}}, {"Some check field is empty."}}});
    });
}

TEST_F(AclDialogTest, Ipv6ProfileAddOfUdpWithTheSourcePortAndTheDestinationMask) {
    WithForm<TIPv6ProfileForm>("IPv6MaskInformation1Click", [&](TIPv6ProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        Type(form.Find<QLineEdit>("edtMaskID"), QStringLiteral("9"));
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("n9"));
        Choose(form.Find<QComboBox>("cbxMaskState"), "dst-ipv6-addr");
        EXPECT_FALSE(form.Find<QLineEdit>("edtSrcMask")->isEnabled());
        Type(form.Find<QLineEdit>("edtDstMask"), QStringLiteral("FFFFFFFFFFFFFFFF0000000000000000"));
        Choose(form.Find<QComboBox>("ProtoTypeCombo"), "udp");
        EXPECT_FALSE(form.Find<QComboBox>("TCPOptionCombo")->isEnabled());
        Choose(form.Find<QComboBox>("UDPOptionCombo"), "src-addr");
        EXPECT_FALSE(form.Find<QLineEdit>("DstPortEdit")->isEnabled());
        Type(form.Find<QLineEdit>("SourcePortEdit"), QStringLiteral("FFFF"));
        Click(form.Find<QPushButton>("AddButton"));
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Varbind(kIpv6Profiles, 2, "9", "2"), Varbind(kIpv6Profiles, 3, "9", "2"),
                         Varbind(kIpv6Profiles, 4, "9", "2"),
                         Varbind(kIpv6Profiles, 6, "9", "FFFFFFFFFFFFFFFF0000000000000000"),
                         Varbind(kIpv6Profiles, 7, "9", "4"), Varbind(kIpv6Profiles, 10, "9", "6E39"),
                         Varbind(kIpv6Profiles, 11, "9", "3"), Varbind(kIpv6Profiles, 13, "9", "3"),
                         Varbind(kIpv6Profiles, 14, "9", "FFFF")}}));
        EXPECT_TRUE(TakePromptTexts().empty());
    });
    RawSet({{kIpv6Profiles + ".7.9", VkSyntax::integer, "6"}});
}

TEST_F(AclDialogTest, Ipv6RuleChecksTheFlowLabelAndTheAddressesAsHexDigits) {
    WithForm<TIpv6RuleForm>("IPv6Rule1Click", [&](TIpv6RuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        RunChecks(
            form, {{"edtRuleID", "1"}, {"edtRuleAccessID", "40"}},
            {{"flow label of 7 digits", {{"cbxRuleFlowlabel", "1234567"}}, {"Invalid data!"}},
             {"flow label of 8 digits", {{"cbxRuleFlowlabel", "0001abCD"}}, {}},
             {"flow label with a g", {{"cbxRuleFlowlabel", "1234567g"}}, {"Invalid data!"}},
             {"address with colons", {{"cbxRuleSrcIpv6addr", "2001:db8::1"}}, {"Invalid Ipv6 Address value"}},
             {"mask tested before the addresses",
              {{"cbxRuleSrcIpv6addr", "2001:db8::1"}, {"cbxRuleDstIpv6addrMask", "FFFF"}},
              {"Invalid Ipv6 Address value"}},
             {"empty port mask", {{"SrcPortMaskChx", ""}}, {"Some checked field is empty."}},
             {"empty class", {{"cbxRuleClass", ""}}, {"Some checked field is empty"}}});
    });
}

TEST_F(AclDialogTest, Ipv6RuleEditTurnsIntoADeleteOnlyWithTheStatusBoxTickedAndAfterAsking) {
    const std::string rules = "1.3.6.1.4.1.77413.12.9.3.4.1";
    ASSERT_TRUE(RawSet({{rules + ".12.1.50", VkSyntax::integer, "4"}}));
    MarkSets();
    WithForm<TIpv6RuleForm>("IPv6Rule1Click", [&](TIpv6RuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        ASSERT_TRUE(ClickRowOf(form.RuleRequest->ListView, QStringLiteral("1")));
        form.RuleRequest->ListView->SelectRow(1);
        ASSERT_EQ(form.RuleRequest->ListView->ItemText(1, 1), QStringLiteral("50"));
        TickPorts(form.PortSelector, {1});
        Choose(form.Find<QComboBox>("RowComboBox"), "destroy");
        // Without the status box the Edit is an Edit: destroy is not written, the rule stays.
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(rules, 11, "1.50", "8000000000000000")}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        ASSERT_EQ(form.RuleRequest->ListView->ItemText(1, 1), QStringLiteral("50"));
        MarkSets();
        form.RuleRequest->ListView->SelectRow(1);
        TickPorts(form.PortSelector, {1});
        form.Find<QCheckBox>("cbxRow")->setChecked(true);
        Choose(form.Find<QComboBox>("RowComboBox"), "destroy");
        TestPrompt().answers = {PromptResult::Cancel};
        Click(form.Find<QPushButton>("EditButton"));
        EXPECT_EQ(
            TakePromptTexts(),
            std::vector<std::string>{"The Row Status destroy deletes this rule from the switch. Delete it?"});
        EXPECT_TRUE(NewSets().empty());
        TestPrompt().answers = {PromptResult::Ok};
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(rules, 12, "1.50", "6")}}));
    });
}

// The ingress rule dialogs: no reset path leaves a port ticked, and the rule added after a reset carries
// the ports ticked for it alone.
TEST_F(AclDialogTest, RuleDialogResetsUntickEveryPortAndAWriteAfterThemSendsNoStalePort) {
    const RuleResetCase cases[] = {
        {"Ethernet", "RuleOfEthernetInformation1Click", "1.3.6.1.4.1.77413.12.9.3.1.1", 15, 14, "MaskIDEdit",
         "AccessEdit", "2", "2", "1", "30"},
        {"IPv4", "IPRule1Click", kIpRules, 22, 21, "IPRuleEdit", "AccessIDEdit", "2", "2", "1", "31"},
        {"IPv6", "IPv6Rule1Click", "1.3.6.1.4.1.77413.12.9.3.4.1", 12, 11, "edtRuleID", "edtRuleAccessID",
         "2", "2", "1", "32"},
    };
    for (const RuleResetCase& c : cases) {
        WithForm<TAclRuleDialog>(c.handler, [&](TAclRuleDialog& form) {
            ExpectResetsUntickEveryPort(
                form, c, [&] { return NewSets(); }, [&] { MarkSets(); });
        });
    }
}

// On the 52-port model each rule dialog shows every port without scrolling: the panel below its editor
// takes the rows its ports need, the list above gives up the room.
TEST_F(AclDialogTest, RuleDialogsShowEveryPortOfTheFiftyTwoPortModel) {
    UseSwitch(52);
    for (const char* handler : {"RuleOfEthernetInformation1Click", "IPRule1Click", "IPv6Rule1Click"}) {
        SCOPED_TRACE(handler);
        WithForm<TAclRuleDialog>(handler, [&](TAclRuleDialog& form) {
            ASSERT_TRUE(WaitIdle(form.RuleRequest));
            EXPECT_EQ(ShownBoxes(form.PortSelector), 52);
            EXPECT_EQ(PortsOutOfView(form.PortSelector), std::vector<int>{});
        });
    }
}
