// The ingress ACL Ethernet profile and rule dialogs against the simulated switch: what Add, Edit and
// Delete send (and leave out), the refusals that send nothing, a refused first SET of an Edit and the
// caption of its box, and the profile table's gate while a slow read is under way.

#include "forms/acl/ethernetprofileform.h"
#include "forms/acl/ethernetprofileruleform.h"
#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "snmp/mibvardef.h"
#include "tests/forms_acl/acltest.h"

#include <algorithm>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kProfiles = "1.3.6.1.4.1.77413.12.9.2.1.1";
const std::string kRules = "1.3.6.1.4.1.77413.12.9.3.1.1";
constexpr const char* kProfileHandler = "EthernetMask1Click";
constexpr const char* kRuleHandler = "RuleOfEthernetInformation1Click";

bool Mentions(const std::vector<std::string>& varbinds, const std::string& prefix) {
    return std::any_of(varbinds.begin(), varbinds.end(),
                       [&](const std::string& each) { return each.rfind(prefix, 0) == 0; });
}

void Destroy(const std::string& entry, int statusColumn, const std::string& index) {
    RawSet({{entry + "." + std::to_string(statusColumn) + "." + index, VkSyntax::integer, "6"}});
}

// One case of the profile table: the editor as the user fills it and what the switch must receive.
struct ProfileCase {
    const char* what;
    const char* id;
    const char* vlan;
    const char* maskState;
    const char* srcMask;
    const char* dstMask;
    std::vector<std::string> expected;
};

} // namespace

TEST_F(AclDialogTest, EthernetProfileAddSendsOnlyTheMasksInUse) {
    const ProfileCase cases[] = {
        {"VLAN disabled, MAC state other",
         "9",
         "disabled",
         "other",
         "",
         "",
         {Varbind(kProfiles, 2, "9", "2"), Varbind(kProfiles, 3, "9", "1"), Varbind(kProfiles, 6, "9", "2"),
          Varbind(kProfiles, 7, "9", "2"), Varbind(kProfiles, 8, "9", "4"),
          Varbind(kProfiles, 11, "9", "6E657739")}},
        {"dst-src-mac-addr with both masks",
         "10",
         "disabled",
         "dst-src-mac-addr",
         "FFFFFF000000",
         "FFFFFFFFFFFF",
         {Varbind(kProfiles, 2, "10", "2"), Varbind(kProfiles, 3, "10", "4"),
          Varbind(kProfiles, 4, "10", "FFFFFF000000"), Varbind(kProfiles, 5, "10", "FFFFFFFFFFFF"),
          Varbind(kProfiles, 6, "10", "2"), Varbind(kProfiles, 7, "10", "2"),
          Varbind(kProfiles, 8, "10", "4"), Varbind(kProfiles, 11, "10", "6E65773130")}},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.what);
        MarkSets();
        WithForm<TEthernetProfileForm>(kProfileHandler, [&](TEthernetProfileForm& form) {
            ASSERT_TRUE(WaitIdle(form.ProfileRequest));
            Type(form.Find<QLineEdit>("edtProfileID"), QString::fromLatin1(c.id));
            Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("new") + QString::fromLatin1(c.id));
            Choose(form.Find<QComboBox>("cbbOptionVLAN"), c.vlan);
            Choose(form.Find<QComboBox>("cbbMacMaskState"), c.maskState);
            if (*c.srcMask != '\0') {
                Type(form.Find<QLineEdit>("edtSrcMacMask"), QString::fromLatin1(c.srcMask));
            }
            if (*c.dstMask != '\0') {
                Type(form.Find<QLineEdit>("edtDstMacMask"), QString::fromLatin1(c.dstMask));
            }
            Click(form.Find<QPushButton>("AddBtn"));
            ASSERT_TRUE(WaitIdle(form.ProfileRequest));
            EXPECT_EQ(SetsOf(NewSets()), Sets{c.expected});
            EXPECT_TRUE(TakePromptTexts().empty());
            EXPECT_TRUE(form.Find<QLineEdit>("edtProfileID")->text().isEmpty()); // back in Add mode, emptied
            EXPECT_EQ(form.Find<QComboBox>("cbbMacMaskState")->currentText(), QStringLiteral("other"));
        });
        Destroy(kProfiles, 8, c.id);
    }
}

TEST_F(AclDialogTest, EthernetProfileRefusesAListedIdOrNameAndSendsNothing) {
    WithForm<TEthernetProfileForm>(kProfileHandler, [&](TEthernetProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        Type(form.Find<QLineEdit>("edtProfileID"), QStringLiteral("1"));
        Click(form.Find<QPushButton>("AddBtn")); // the listed ID is refused before the name is looked at
        Type(form.Find<QLineEdit>("edtProfileID"), QStringLiteral("11"));
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("eth-type"));
        Click(form.Find<QPushButton>("AddBtn"));
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("eth-new"));
        Choose(form.Find<QComboBox>("cbbMacMaskState"), "dst-mac-addr");
        Click(form.Find<QPushButton>("AddBtn"));
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{
                      "There is already a record with the same Ethernet Mask ID. Please modified it.",
                      "There is already a record with the same Name. Please modified it!",
                      "Please enter a valid MAC address"}));
        EXPECT_TRUE(NewSets().empty());
    });
}

TEST_F(AclDialogTest, EthernetProfileMaskInAWrongFormIsRefusedBeforeAnySet) {
    WithForm<TEthernetProfileForm>(kProfileHandler, [&](TEthernetProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        Type(form.Find<QLineEdit>("edtProfileID"), QStringLiteral("12"));
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("eth-12"));
        Choose(form.Find<QComboBox>("cbbMacMaskState"), "src-mac-addr");
        // Typed and followed by Add from the keyboard: the edit was never left.
        form.Find<QLineEdit>("edtSrcMacMask")->setText(QStringLiteral("00-11-22-33-44-55"));
        form.AddClick();
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Please enter a valid MAC address!"});
        EXPECT_TRUE(NewSets().empty());
    });
}

TEST_F(AclDialogTest, EthernetProfileAddDuringASlowReadIsRefusedWithTheBusyText) {
    WithForm<TEthernetProfileForm>(kProfileHandler, [&](TEthernetProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        Type(form.Find<QLineEdit>("edtProfileID"), QStringLiteral("13"));
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("eth-13"));
        switch_.Control({"--delay", "300"});
        QueueClick(form.Find<QPushButton>("AddBtn")); // runs inside the blocking read below
        Click(form.Find<QPushButton>("BT_Get"));
        switch_.Control({"--delay", "0"});
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complet"});
        EXPECT_TRUE(NewSets().empty());
        EXPECT_EQ(form.ProfileRequest->ListView->ItemCount(), 3);
    });
}

TEST_F(AclDialogTest, EthernetProfileDeleteSendsTheRowStatusDestroyAlone) {
    ASSERT_TRUE(RawSet(
        {{kProfiles + ".8.14", VkSyntax::integer, "4"}, {kProfiles + ".11.14", VkSyntax::octetstr, "7A"}}));
    MarkSets();
    WithForm<TEthernetProfileForm>(kProfileHandler, [&](TEthernetProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        ASSERT_TRUE(ClickRowOf(form.ProfileRequest->ListView, QStringLiteral("14")));
        EXPECT_FALSE(form.Find<QLineEdit>("edtProfileName")->isEnabled());
        Click(form.Find<QPushButton>("BT_Delete"));
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(kProfiles, 8, "14", "6")}}));
        EXPECT_EQ(form.ProfileRequest->ListView->ItemCount(), 3);
    });
}

TEST_F(AclDialogTest, EthernetRuleAddOnAVlanSendsTheVlanBasedIdAndNoPorts) {
    WithForm<TEthernetProfileRuleForm>(kRuleHandler, [&](TEthernetProfileRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        Type(form.Find<QLineEdit>("MaskIDEdit"), QStringLiteral("1"));
        Type(form.Find<QLineEdit>("AccessEdit"), QStringLiteral("20"));
        Click(form.Find<QCheckBox>("cbxPermit"));
        Choose(form.Find<QComboBox>("PermitComboBox"), "permit");
        Click(form.Find<QCheckBox>("VLANBaseChkBox"));
        EXPECT_EQ(TickedPorts(form.PortSelector).size(), 64U);
        EXPECT_FALSE(form.PortSelector->isEnabled());
        Type(form.Find<QLineEdit>("VLANBasedVIDEdit"), QStringLiteral("10"));
        Click(form.Find<QPushButton>("AddButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Varbind(kRules, 13, "1.20", "2"), Varbind(kRules, 15, "1.20", "4"),
                         Varbind(kRules, 20, "1.20", "10")}}));
        EXPECT_TRUE(TakePromptTexts().empty());
    });
    Destroy(kRules, 15, "1.20");
}

TEST_F(AclDialogTest, EthernetRuleEditOfAnActiveRowSendsTheFieldsThenEachMaskTypeAndPortsAlone) {
    WithForm<TEthernetProfileRuleForm>(kRuleHandler, [&](TEthernetProfileRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        ASSERT_TRUE(ClickRowOf(form.RuleRequest->ListView, QStringLiteral("2")));
        form.Find<QCheckBox>("RuleVLANcbx")->click(); // a box spanning its row: a click on its text
        for (const char* box :
             {"cbxPermit", "cbxVLANMask", "cbxEtherType", "cbxMaskSource", "cbxMaskDestination"}) {
            Click(form.Find<QCheckBox>(box));
        }
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(kRules, 13, "2.2", "1")},
                                           {Varbind(kRules, 22, "2.2", "0FFF")},
                                           {Varbind(kRules, 7, "2.2", "0000")},
                                           {Varbind(kRules, 14, "2.2", "0F00000000000000")},
                                           {Varbind(kRules, 23, "2.2", "FFFFFF000000")},
                                           {Varbind(kRules, 24, "2.2", "FFFFFFFFFFFF")}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(form.RuleRequest->ListView->ItemCount(), 4);
        EXPECT_FALSE(form.Find<QPushButton>("EditButton")->isEnabled()); // back in Add mode
    });
}

TEST_F(AclDialogTest, EthernetRuleEditWhoseFirstSetIsRefusedSendsNothingMore) {
    WithForm<TEthernetProfileRuleForm>(kRuleHandler, [&](TEthernetProfileRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        // Rule 2.9 stands in notReady: the first SET writes that status back, which the switch refuses.
        form.RuleRequest->ListView->SelectRow(2);
        ASSERT_EQ(form.RuleRequest->ListView->ItemText(2, 1), QStringLiteral("9"));
        Click(form.Find<QCheckBox>("cbxPermit"));
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1U);
        EXPECT_EQ(sets[0].status, "wrongValue");
        EXPECT_TRUE(Mentions(Written(sets), kRules + ".15.2.9=3"));
        // The agent's error, in a box captioned with the application title as every other box is, naming
        // the field the switch refused.
        ASSERT_EQ(TestPrompt().shown.size(), 1U);
        EXPECT_EQ(TestPrompt().shown[0].caption, ApplicationTitle());
        EXPECT_NE(TestPrompt().shown[0].text.toStdString().find("The switch refused Row Status (notReady)."),
                  std::string::npos)
            << TestPrompt().shown[0].text.toStdString();
        EXPECT_EQ(TakePromptTexts().size(), 1U);
        EXPECT_EQ(form.RuleRequest->ListView->ItemCount(), 4);
        EXPECT_TRUE(form.RuleRequest->DataComplete());
    });
}

// An Edit of the Ethernet type and the source mask, the ports going with it: three SETs, the answer to
// the third (the mask) lost, the switch having applied it. The box and the status line name the steps
// the switch took and the one in doubt, and the read after it points to a slow switch, not to the write
// community the switch answered the SETs before it with.
TEST_F(AclDialogTest, EthernetRuleEditWhoseThirdAnswerIsLostTellsEachStep) {
    WithForm<TEthernetProfileRuleForm>(kRuleHandler, [&](TEthernetProfileRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        ASSERT_TRUE(ClickRowOf(form.RuleRequest->ListView, QStringLiteral("2")));
        const FeatureRequest& rules = *form.RuleRequest;
        LoseAnswerToSet(switch_, {form.RuleRequest}, 3);
        for (const char* box : {"cbxEtherType", "cbxMaskSource"}) {
            Click(form.Find<QCheckBox>(box));
        }
        std::string whileShown;
        TestPrompt().whileShown = [&] { whileShown = rules.StatusText().toStdString(); };
        Click(form.Find<QPushButton>("EditButton"));
        TestPrompt().whileShown = nullptr;
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        const std::vector<std::string> mask{Varbind(kRules, 23, "2.2", "FFFFFF000000")};
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(kRules, 7, "2.2", "0000")},
                                           {Varbind(kRules, 14, "2.2", "0F00000000000000")},
                                           mask,
                                           mask})); // the copy sent again
        const std::string device = "127.0.0.1:" + std::to_string(switch_.Port());
        const std::string box =
            "(SNMPClass) SNMP request timed out! (the switch at " + device +
            ") The switch may have applied the change all the same. Taken by the switch at " + device +
            ": Ethernet Type, Ports. In doubt: Source MAC Address Mask.";
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{box});
        EXPECT_EQ(whileShown.rfind("Set: " + box + " Receive at ", 0), 0u) << whileShown;
        const std::string status = rules.StatusText().toStdString();
        EXPECT_EQ(status.rfind("Set: " + box + " The switch at " + device + " answered this read", 0), 0u)
            << status;
        EXPECT_NE(status.find("may be slow to answer writes"), std::string::npos) << status;
        EXPECT_EQ(status.find("may not take the write community"), std::string::npos) << status;
    });
}

TEST_F(AclDialogTest, EthernetRuleDenyOrMirrorEmptiesAndDisablesThePermitGroup) {
    for (const char* action : {"deny", "mirror"}) {
        SCOPED_TRACE(action);
        MarkSets();
        WithForm<TEthernetProfileRuleForm>(kRuleHandler, [&](TEthernetProfileRuleForm& form) {
            ASSERT_TRUE(WaitIdle(form.RuleRequest));
            Type(form.Find<QLineEdit>("MaskIDEdit"), QStringLiteral("3"));
            Type(form.Find<QLineEdit>("AccessEdit"), QStringLiteral("30"));
            Click(form.Find<QCheckBox>("cbxPermit"));
            Choose(form.Find<QComboBox>("PermitComboBox"), "permit");
            Choose(form.Find<QComboBox>("EnablePriorityComboBox"), "enabled");
            Click(form.Find<QCheckBox>("cbxEnablePriority"));
            Click(form.Find<QCheckBox>("cbxPriority"));
            Type(form.Find<QLineEdit>("PriorityEdit"), QStringLiteral("5"));
            Choose(form.Find<QComboBox>("PermitComboBox"), action);
            EXPECT_TRUE(form.Find<QLineEdit>("PriorityEdit")->text().isEmpty());
            for (const char* name :
                 {"cbxEnablePriority", "cbxPriority", "cbxEnableReplaceDSCP", "cbxRepTosState"}) {
                EXPECT_FALSE(form.Find<QCheckBox>(name)->isEnabled()) << name;
                EXPECT_FALSE(form.Find<QCheckBox>(name)->isChecked()) << name;
            }
            TickPorts(form.PortSelector, {1});
            Click(form.Find<QPushButton>("AddButton"));
            ASSERT_TRUE(WaitIdle(form.RuleRequest));
            const std::vector<std::string> written = Written(NewSets());
            for (int column : {8, 9, 10, 11, 12, 18, 19}) {
                EXPECT_FALSE(Mentions(written, kRules + "." + std::to_string(column) + ".")) << column;
            }
            EXPECT_TRUE(Mentions(written, kRules + ".14.3.30=8000000000000000"));
        });
        Destroy(kRules, 15, "3.30");
    }
}

TEST_F(AclDialogTest, EthernetRuleChecksInTheirOrder) {
    WithForm<TEthernetProfileRuleForm>(kRuleHandler, [&](TEthernetProfileRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        RunChecks(form, {{"MaskIDEdit", "1"}, {"AccessEdit", "40"}},
                  {{"nothing ticked", {}, {}},
                   {"ticked source MAC left empty", {{"cbxSource", ""}}, {"Some check field is empty!"}},
                   {"source MAC of 12 digits", {{"cbxSource", "001122334455"}}, {}},
                   {"source MAC too short", {{"cbxSource", "0011"}}, {"Please enter a valid MAC address!"}},
                   {"mask checked after the addresses",
                    {{"cbxSource", "0011"}, {"cbxMaskSource", "FF"}},
                    {"Please enter a valid MAC address!"}},
                   {"ticked empty mask", {{"cbxMaskDestination", ""}}, {"Please enter a valid MAC Address"}},
                   {"VLAN-based VID empty", {{"VLANBaseChkBox", ""}}, {"Some check field is empty"}}});
    });
}

// With a rule selected the dialog edits it: Add is disabled, and a click on it sends and says nothing, until
// a click beside the rows returns the dialog to adding.
TEST_F(AclDialogTest, RuleAddActsOnlyWithoutASelectedRow) {
    for (const char* handler : {"RuleOfEthernetInformation1Click", "IPRule1Click", "IPv6Rule1Click"}) {
        SCOPED_TRACE(handler);
        WithDialog(handler, [&](QDialog* dialog) { ExpectAddOnlyWithoutASelectedRow(dialog); });
    }
    EXPECT_TRUE(NewSets().empty());
}
