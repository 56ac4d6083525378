// The egress ACL rule dialogs against the simulated switch: a rule of one port shown and changed in one
// SET with its row status, the checks in their order, the time range of a denying rule, the protocol's
// fields, a refused change, the gate of Add while the table is read, and the port and VLAN-based VID
// edits after every reset.

#include "forms/aclegress/egressethernetruleform.h"
#include "forms/aclegress/egressipv4ruleform.h"
#include "forms/aclegress/egressipv6ruleform.h"
#include "framework/featurerequest.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "tests/forms_aclegress/aclegresstest.h"

#include <functional>

#include <QDialog>
#include <QPushButton>

namespace {

const std::string kEthernetRule = kAcl + "89.3.1.1";
const std::string kIpv6Rule = kAcl + "89.3.3.1";

// The boxes and edits of the one port and the VLAN-based VID as a row shows them.
struct Alternative {
    bool portTicked;
    QString port;
    bool vlanTicked;
    QString vlan;
};

Alternative AlternativeOf(const TAclRuleDialog& form) {
    return {form.PortBox->isChecked(), form.Find<QLineEdit>("PortEdit")->text(),
            form.VlanBasedBox->isChecked(), form.Find<QLineEdit>("VLANBasedVIDEdit")->text()};
}

} // namespace

TEST_F(AclEgressDialogTest, EthernetRuleOfOnePortIsEditedInOneSetWithItsPortAndStatus) {
    WithForm<TEgrssEthernetProfileRuleForm>("EthernetRule1Click", [&](TEgrssEthernetProfileRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        // Rule 1.1: VLAN-based ID 0, port 5.
        ASSERT_TRUE(ClickRowOf(form.RuleRequest->ListView, QStringLiteral("1")));
        const Alternative shown = AlternativeOf(form);
        EXPECT_TRUE(shown.portTicked);
        EXPECT_EQ(shown.port, QStringLiteral("5"));
        EXPECT_FALSE(shown.vlanTicked);
        EXPECT_TRUE(shown.vlan.isEmpty());
        EXPECT_FALSE(form.VlanBasedBox->isEnabled());
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Varbind(kEthernetRule, 3, "1.1", "1"), Varbind(kEthernetRule, 13, "1.1", "5")}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_FALSE(form.Find<QPushButton>("EditButton")->isEnabled()); // back in Add mode
    });
}

TEST_F(AclEgressDialogTest, EthernetRuleChecksInTheirOrder) {
    WithForm<TEgrssEthernetProfileRuleForm>("EthernetRule1Click", [&](TEgrssEthernetProfileRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        Choose(form.Find<QComboBox>("PermitComboBox"), "permit");
        Choose(form.Find<QComboBox>("EnablePriorityComboBox"), "enabled");
        RunChecks(form, {{"MaskIDEdit", "1"}, {"AccessEdit", "40"}},
                  {{"nothing ticked", {}, {}},
                   {"port 385", {{"PortChkBox", "385"}}, {"Port should between 1-384"}},
                   {"port 384", {{"PortChkBox", "384"}}, {}},
                   {"priority 8", {{"cbxPriority", "8"}}, {"Priority value should between 0-7"}},
                   {"VLAN-based VID 0", {{"VLANBaseChkBox", "0"}}, {"VLAN-based VID should between 1-4094"}},
                   {"empty port before the priority's range",
                    {{"cbxPriority", "8"}, {"PortChkBox", ""}},
                    {"Some check field is empty."}},
                   {"source MAC too short", {{"cbxSource", "0011"}}, {"Please enter a valid MAC address!"}},
                   {"empty time range", {{"cbxTimeRange", ""}}, {"Some check field is empty."}}});
        // The VLAN ID counts only with the VLAN box ticked.
        form.ClearChecksClick();
        form.Find<QCheckBox>("cbxVID")->setChecked(true);
        EXPECT_TRUE(PassValidation(form.Validation, &form));
        form.Find<QCheckBox>("RuleVLANcbx")->setChecked(true);
        form.Find<QCheckBox>("cbxVID")->setChecked(true);
        EXPECT_FALSE(PassValidation(form.Validation, &form));
        EXPECT_EQ(TakePromptTexts(), Texts{"Some check field is empty."});
    });
}

// The time range follows its own box: a denying rule keeps it, while the changes to a permitted packet
// are emptied and disabled.
TEST_F(AclEgressDialogTest, EthernetRuleThatDeniesKeepsItsTimeRange) {
    WithForm<TEgrssEthernetProfileRuleForm>("EthernetRule1Click", [&](TEgrssEthernetProfileRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        Type(form.Find<QLineEdit>("MaskIDEdit"), QStringLiteral("1"));
        Type(form.Find<QLineEdit>("AccessEdit"), QStringLiteral("30"));
        Click(form.Find<QCheckBox>("cbxPermit"));
        Choose(form.Find<QComboBox>("PermitComboBox"), "permit");
        Choose(form.Find<QComboBox>("EnablePriorityComboBox"), "enabled");
        Click(form.Find<QCheckBox>("cbxPriority"));
        Type(form.Find<QLineEdit>("PriorityEdit"), QStringLiteral("5"));
        Click(form.Find<QCheckBox>("cbxTimeRange"));
        Type(form.Find<QLineEdit>("TimeRangeEdit"), QStringLiteral("office"));
        Choose(form.Find<QComboBox>("PermitComboBox"), "deny");
        EXPECT_TRUE(form.Find<QLineEdit>("PriorityEdit")->text().isEmpty());
        EXPECT_FALSE(form.Find<QCheckBox>("cbxPriority")->isEnabled());
        EXPECT_TRUE(form.Find<QLineEdit>("TimeRangeEdit")->isEnabled());
        EXPECT_EQ(form.Find<QLineEdit>("TimeRangeEdit")->text(), QStringLiteral("office"));
        Click(form.Find<QCheckBox>("PortChkBox"));
        Type(form.Find<QLineEdit>("PortEdit"), QStringLiteral("3"));
        Click(form.Find<QPushButton>("AddButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Varbind(kEthernetRule, 3, "1.30", "4"), Varbind(kEthernetRule, 13, "1.30", "3"),
                         Varbind(kEthernetRule, 15, "1.30", "1"),
                         Varbind(kEthernetRule, 20, "1.30", "6F6666696365")}}));
        EXPECT_TRUE(TakePromptTexts().empty());
    });
    Destroy(kEthernetRule, 3, "1.30");
}

TEST_F(AclEgressDialogTest, EthernetRuleEditThatTheSwitchRefusesIsShownAndTheTableReadAgain) {
    WithForm<TEgrssEthernetProfileRuleForm>("EthernetRule1Click", [&](TEgrssEthernetProfileRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        // Rule 2.9 stands in notReady: the SET writes that status back, which the switch refuses.
        ReportListView* list = form.RuleRequest->ListView;
        list->SelectRow(2);
        ASSERT_EQ(list->ItemText(2, 1), QStringLiteral("9"));
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1U);
        EXPECT_EQ(sets[0].status, "wrongValue");
        // The agent's error, in a box captioned with the application title as every other box is.
        ASSERT_EQ(TestPrompt().shown.size(), 1U);
        EXPECT_EQ(TestPrompt().shown[0].caption, ApplicationTitle());
        EXPECT_EQ(TakePromptTexts().size(), 1U);
        EXPECT_EQ(list->ItemCount(), 4);
        EXPECT_TRUE(form.RuleRequest->DataComplete());
    });
}

// A refused port goes back to what the Port edit held when the user entered it (empty, after Refresh),
// never to the port of a row shown before: the rule written carries only the valid port typed after it.
TEST_F(AclEgressDialogTest, EthernetRuleRefusedPortNeverBringsBackAnEarlierRowsPort) {
    WithForm<TEgrssEthernetProfileRuleForm>("EthernetRule1Click", [&](TEgrssEthernetProfileRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        ReportListView* list = form.RuleRequest->ListView;
        list->SelectRow(2);
        ASSERT_EQ(form.Find<QLineEdit>("PortEdit")->text(), QStringLiteral("9"));
        Click(form.Find<QPushButton>("GetButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        QLineEdit* port = form.Find<QLineEdit>("PortEdit");
        EXPECT_TRUE(port->text().isEmpty());
        TakePromptTexts();
        Click(form.Find<QCheckBox>("PortChkBox"));
        Type(port, QStringLiteral("385"));
        Type(form.Find<QLineEdit>("MaskIDEdit"), QStringLiteral("1")); // leaves the Port edit
        const Texts refused = TakePromptTexts();
        ASSERT_EQ(refused.size(), 1U);
        EXPECT_EQ(refused[0], "Port: Please enter a number between 1 and 384!");
        EXPECT_TRUE(port->text().isEmpty()) << port->text().toStdString();

        Type(form.Find<QLineEdit>("MaskIDEdit"), QStringLiteral("1"));
        Type(form.Find<QLineEdit>("AccessEdit"), QStringLiteral("20"));
        Click(form.Find<QCheckBox>("cbxPermit"));
        Choose(form.Find<QComboBox>("PermitComboBox"), "permit");
        Click(form.Find<QPushButton>("AddButton"));
        EXPECT_EQ(TakePromptTexts(), Texts{"Some check field is empty."});
        EXPECT_TRUE(NewSets().empty());
        Type(port, QStringLiteral("10"));
        Click(form.Find<QPushButton>("AddButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        const std::vector<std::string> written = Written(NewSets());
        EXPECT_TRUE(Mentions(written, Varbind(kEthernetRule, 13, "1.20", "10")))
            << ::testing::PrintToString(written);
        EXPECT_FALSE(Mentions(written, Varbind(kEthernetRule, 13, "1.20", "9")));
    });
    Destroy(kEthernetRule, 3, "1.20");
}

TEST_F(AclEgressDialogTest, Ipv4RuleOfTheProtocolIdEnablesItsFieldsAndNotThePortsOrFlags) {
    WithForm<TEgressIPv4RuleForm>("IPv4Rule1Click", [&](TEgressIPv4RuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        Choose(form.Find<QComboBox>("ProtocolComboBox"), "tcp");
        Choose(form.Find<QComboBox>("ProtocolComboBox"), "protocolId");
        for (const char* on : {"ProtocolIDEdit", "UserEdit", "UserMaskEdit"}) {
            EXPECT_TRUE(form.Find<QLineEdit>(on)->isEnabled()) << on;
        }
        for (const char* on : {"cbxProtocolID", "cbxUser", "cbxUserMask"}) {
            EXPECT_TRUE(form.Find<QCheckBox>(on)->isEnabled()) << on;
        }
        for (const char* off : {"SourcePortEdit", "DestPortEdit", "FlagEdit", "SourcePortMaskEdit",
                                "DestPortMaskEdit", "TypeEdit", "CodeEdit"}) {
            EXPECT_FALSE(form.Find<QLineEdit>(off)->isEnabled()) << off;
        }
        for (const char* off : {"cbxSourcePort", "cbxDestPort", "cbxFBs"}) {
            EXPECT_FALSE(form.Find<QCheckBox>(off)->isEnabled()) << off;
        }
    });
}

// A ticked address that is no dotted IPv4 address is refused with a message, the destination's too.
TEST_F(AclEgressDialogTest, Ipv4RuleChecksBothTickedAddresses) {
    WithForm<TEgressIPv4RuleForm>("IPv4Rule1Click", [&](TEgressIPv4RuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        RunChecks(form, {{"MaskIDEdit", "1"}, {"AccessIDEdit", "40"}},
                  {{"nothing ticked", {}, {}},
                   {"source not dotted", {{"cbxSourceIP", "10.0.0"}}, {"Please input a valid IP"}},
                   {"destination out of range", {{"cbxDestIP", "10.0.0.300"}}, {"Please input a valid IP"}},
                   {"destination ticked and empty", {{"cbxDestIP", ""}}, {"Some check field is empty."}},
                   {"both valid", {{"cbxSourceIP", "10.0.0.1"}, {"cbxDestIP", "10.0.0.3"}}, {}},
                   {"source mask",
                    {{"cbxSourceIPMask", "255.255"}},
                    {"Please enter a valid Source IPv4 Address Mask."}},
                   {"empty user", {{"cbxUser", ""}}, {"Some check field is empty."}}});
    });
}

TEST_F(AclEgressDialogTest, Ipv4RuleOfAVlanShowsTheVlanBasedVid) {
    WithForm<TEgressIPv4RuleForm>("IPv4Rule1Click", [&](TEgressIPv4RuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        ASSERT_TRUE(ClickRowOf(form.RuleRequest->ListView, QStringLiteral("2"))); // rule 2.2: VLAN 10
        const Alternative shown = AlternativeOf(form);
        EXPECT_TRUE(shown.vlanTicked);
        EXPECT_EQ(shown.vlan, QStringLiteral("10"));
        EXPECT_FALSE(shown.portTicked);
        EXPECT_TRUE(shown.port.isEmpty());
    });
}

TEST_F(AclEgressDialogTest, Ipv6RuleOfOnePortIsEditedInOneSetWithItsPortAndStatus) {
    WithForm<TEgressIPv6RuleForm>("IPv6Rule2Click", [&](TEgressIPv6RuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        // Rule 1.1: port 7, VLAN-based ID 0; the port boxes of the protocol start unticked.
        ASSERT_TRUE(ClickRowOf(form.RuleRequest->ListView, QStringLiteral("1")));
        const Alternative shown = AlternativeOf(form);
        EXPECT_TRUE(shown.portTicked);
        EXPECT_EQ(shown.port, QStringLiteral("7"));
        EXPECT_FALSE(shown.vlanTicked);
        EXPECT_FALSE(form.Find<QCheckBox>("SrcPortChx")->isChecked());
        EXPECT_FALSE(form.Find<QLineEdit>("SrcPortEdit")->isEnabled()); // protocol "none"
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Varbind(kIpv6Rule, 3, "1.1", "1"), Varbind(kIpv6Rule, 17, "1.1", "7")}}));
        EXPECT_TRUE(TakePromptTexts().empty());
    });
}

TEST_F(AclEgressDialogTest, Ipv6RuleChecksInTheirOrder) {
    WithForm<TEgressIPv6RuleForm>("IPv6Rule2Click", [&](TEgressIPv6RuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        Choose(form.Find<QComboBox>("RuleProtoCombox"), "tcp");
        RunChecks(form, {{"edtRuleID", "1"}, {"edtRuleAccessID", "40"}},
                  {{"nothing ticked", {}, {}},
                   {"31 digits",
                    {{"cbxRuleSrcIpv6addr", "2001DB800000000000000000000000F"}},
                    {"Invalid Ipv6 Address value"}},
                   {"colons", {{"cbxRuleSrcIpv6addr", "2001:db8::1"}}, {"Invalid Ipv6 Address value"}},
                   {"a mask before the addresses",
                    {{"cbxRuleSrcIpv6addr", ""}, {"cbxRuleDstIpv6addrMask", "FFFF"}},
                    {"Invalid Ipv6 Address value"}},
                   {"32 digits", {{"cbxRuleSrcIpv6addr", "20010DB8000000000000000000000001"}}, {}},
                   {"empty VLAN-based VID", {{"VLANBaseChkBox", ""}}, {"Some check field is empty"}},
                   {"empty source port", {{"SrcPortChx", ""}}, {"Some checked field is empty"}}});
    });
}

// Add waits for the table's read like Refresh and Edit do.
TEST_F(AclEgressDialogTest, Ipv6RuleActionsWhileTheTableIsReadAreRefused) {
    WithForm<TEgressIPv6RuleForm>("IPv6Rule2Click", [&](TEgressIPv6RuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        Type(form.Find<QLineEdit>("edtRuleID"), QStringLiteral("1"));
        Type(form.Find<QLineEdit>("edtRuleAccessID"), QStringLiteral("40"));
        switch_.Control({"--delay", "300"});
        Click(form.Find<QPushButton>("GetButton"));
        Click(form.Find<QPushButton>("AddButton"));
        Click(form.Find<QPushButton>("GetButton"));
        switch_.Control({"--delay", "0"});
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        EXPECT_EQ(TakePromptTexts(), (Texts{"Get data not complete.", "Get data not complete."}));
        EXPECT_TRUE(NewSets().empty());
        EXPECT_EQ(form.RuleRequest->ListView->ItemCount(), 4);
    });
}

// Without a selected rule neither the port nor the VLAN-based VID is ticked, and neither edit takes input:
// as the dialog opens, after Refresh, and after a click beside the rows, whichever rule was shown.
TEST_F(AclEgressDialogTest, RuleEditsOfThePortAndTheVlanBasedVidFollowTheirBoxesAfterEveryReset) {
    for (const char* handler : {"EthernetRule1Click", "IPv4Rule1Click", "IPv6Rule2Click"}) {
        SCOPED_TRACE(handler);
        WithForm<TAclRuleDialog>(handler, [&](TAclRuleDialog& form) {
            ASSERT_TRUE(WaitIdle(form.RuleRequest));
            ReportListView* list = form.RuleRequest->ListView;
            auto* portEdit = form.Find<QLineEdit>("PortEdit");
            auto* vlanEdit = form.Find<QLineEdit>("VLANBasedVIDEdit");
            const auto expectClosed = [&](const char* after) {
                SCOPED_TRACE(after);
                EXPECT_FALSE(form.PortBox->isChecked());
                EXPECT_TRUE(form.PortBox->isEnabled());
                EXPECT_FALSE(portEdit->isEnabled());
                EXPECT_FALSE(form.VlanBasedBox->isChecked());
                EXPECT_TRUE(form.VlanBasedBox->isEnabled());
                EXPECT_FALSE(vlanEdit->isEnabled());
            };
            expectClosed("opened");
            const struct {
                const char* what;
                std::function<void()> reset;
            } resets[] = {
                {"Refresh", [&] { Click(form.Find<QPushButton>("GetButton")); }},
                {"a click beside the rows", [&] { ClickEmptyPart(list); }},
            };
            for (const auto& reset : resets) {
                // The first rule of each table names one port.
                ASSERT_TRUE(ClickRowOf(list, list->ItemText(0, 0)));
                ASSERT_TRUE(form.PortBox->isChecked());
                ASSERT_TRUE(portEdit->isEnabled());
                reset.reset();
                ASSERT_TRUE(WaitIdle(form.RuleRequest));
                expectClosed(reset.what);
            }
        });
    }
}

// With a rule selected the dialog edits it: Add is disabled, and a click on it sends and says nothing, until
// a click beside the rows returns the dialog to adding.
TEST_F(AclEgressDialogTest, RuleAddActsOnlyWithoutASelectedRow) {
    for (const char* handler : {"EthernetRule1Click", "IPv4Rule1Click", "IPv6Rule2Click"}) {
        SCOPED_TRACE(handler);
        WithDialog(handler, [&](QDialog* dialog) { ExpectAddOnlyWithoutASelectedRow(dialog); });
    }
    EXPECT_TRUE(NewSets().empty());
}
