// The packet content profile and rule dialogs and their user-defined byte dialogs against the simulated
// switch: the profile made with only the ticked masks and deleted without a question; the one profile
// the switch holds locks the editor; the offsets of a profile and of a rule added (after their range and
// duplicate checks) and deleted (a selected entry only); a rule's Edit in one SET with its status; every
// close path while a slow read runs.

#include "forms/aclqos/pktcntoffsetform.h"
#include "forms/aclqos/pktcontentprofileform.h"
#include "forms/aclqos/pktcontentruleform.h"
#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "tests/common/modalwatch.h"
#include "tests/forms_aclqos/aclqostest.h"
#include "tests/textfit/textfitaudit.h"

#include <functional>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const std::string kProfiles = "1.3.6.1.4.1.77413.12.9.2.11.1.1";
const std::string kProfileOffsets = "1.3.6.1.4.1.77413.12.9.2.11.2.1";
const std::string kRules = "1.3.6.1.4.1.77413.12.9.3.11.1.1";
const std::string kRuleOffsets = "1.3.6.1.4.1.77413.12.9.3.11.2.1";
constexpr const char* kProfileHandler = "PayloadMaskInformation1Click";
constexpr const char* kRuleHandler = "PayloadRule1Click";

// Runs the steps on the dependent dialog the button opens, then lets it close.
template <typename Dialog>
void OnDependentDialog(QPushButton* button, const std::function<void(Dialog&)>& steps) {
    ModalWatch watch([&](QDialog* dialog) { steps(*dynamic_cast<Dialog*>(dialog)); },
                     [](QDialog* dialog) { return dynamic_cast<Dialog*>(dialog) != nullptr; });
    Click(button);
    EXPECT_TRUE(watch.Done());
}

} // namespace

TEST_F(AclQosDialogTest, PacketContentProfileAddSendsOnlyTheTickedMasksAndTheName) {
    WithForm<TPktContentOption3ProfileForm>(kProfileHandler, [&](TPktContentOption3ProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        EXPECT_FALSE(form.ProfileExists()); // three profiles listed: the editor takes input
        Type(form.Find<QLineEdit>("edtProfileID"), QStringLiteral("9"));
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("udb-9"));
        Tick(form, "chkDstMAC");
        Type(form.Find<QLineEdit>("edtDstMAC"), QStringLiteral("FFFFFFFFFFFF"));
        // Filled, but unticked: not sent.
        Type(form.Find<QLineEdit>("edtSrcMAC"), QStringLiteral("FFFFFF000000"));
        Click(form.Find<QPushButton>("btnAdd"));
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Varbind(kProfiles, 3, "9", "FFFFFFFFFFFF"), Varbind(kProfiles, 7, "9", "7564622D39"),
                         Varbind(kProfiles, 8, "9", "4")}}));
        EXPECT_GE(RowWith(form.ProfileRequest->ListView, {"9"}), 0);
    });
    RawSet({{kProfiles + ".8.9", VkSyntax::integer, "6"}});
}

TEST_F(AclQosDialogTest, PacketContentProfileChecksRefuseBeforeAnythingIsSent) {
    const struct {
        const char* what;
        const char* outerTag;
        bool tickOuterTag;
        std::string message;
    } cases[] = {
        {"a ticked, empty outer tag", "", true, "Check field is empty!"},
        {"an outer tag of four digits, unticked", "1FFF", false, "Outer Tag Mask range from 0 - FFF."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WithForm<TPktContentOption3ProfileForm>(kProfileHandler, [&](TPktContentOption3ProfileForm& form) {
            ASSERT_TRUE(WaitIdle(form.ProfileRequest));
            Type(form.Find<QLineEdit>("edtProfileID"), QStringLiteral("9"));
            Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("udb-9"));
            if (c.tickOuterTag) {
                Tick(form, "chkOuterTag");
            }
            Type(form.Find<QLineEdit>("edtOuterTag"), QString::fromLatin1(c.outerTag));
            Click(form.Find<QPushButton>("btnAdd"));
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.message});
            EXPECT_TRUE(NewSets().empty());
        });
    }
}

TEST_F(AclQosDialogTest, PacketContentProfileThatTheSwitchHoldsLocksTheEditorAndAdd) {
    // The switch holds one profile: the others of the seed go for this test.
    RawSet({{kProfiles + ".8.2", VkSyntax::integer, "6"}, {kProfiles + ".8.3", VkSyntax::integer, "6"}});
    MarkSets();
    WithForm<TPktContentOption3ProfileForm>(kProfileHandler, [&](TPktContentOption3ProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        EXPECT_TRUE(form.ProfileExists());
        EXPECT_TRUE(form.Note->isVisible());
        for (const char* name : {"edtProfileID", "edtProfileName", "edtDstMAC", "edtSrcMAC", "edtOuterTag"}) {
            EXPECT_TRUE(form.Find<QLineEdit>(name)->isReadOnly()) << name;
            EXPECT_TRUE(form.Find<QLineEdit>(name)->text().isEmpty()) << name;
        }
        for (const char* name : {"chkSrcMAC", "chkDstMAC", "chkOuterTag"}) {
            EXPECT_FALSE(form.Find<QCheckBox>(name)->isEnabled()) << name;
        }
        auto* add = form.Find<QPushButton>("btnAdd");
        EXPECT_FALSE(add->isEnabled());
        Click(add);
        // The profile can be looked at and its offsets configured, and still not be added to.
        ASSERT_TRUE(ClickRowOf(form.ProfileRequest->ListView, "1"));
        EXPECT_TRUE(form.OffsetButton->isEnabled());
        EXPECT_TRUE(form.Find<QPushButton>("btnDelete")->isEnabled());
        ClickEmptyPart(form.ProfileRequest->ListView);
        EXPECT_FALSE(add->isEnabled());
        EXPECT_FALSE(form.OffsetButton->isEnabled());
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_TRUE(NewSets().empty());
    });
    RawSet({{kProfiles + ".2.2", VkSyntax::macaddress, "FFFFFF000000"},
            {kProfiles + ".3.2", VkSyntax::macaddress, "000000000000"},
            {kProfiles + ".4.2", VkSyntax::octetstr, "0000"},
            {kProfiles + ".7.2", VkSyntax::displaystr, "udb-src"},
            {kProfiles + ".8.2", VkSyntax::integer, "4"},
            {kProfiles + ".2.3", VkSyntax::macaddress, "000000000000"},
            {kProfiles + ".3.3", VkSyntax::macaddress, "FFFFFFFFFFFF"},
            {kProfiles + ".4.3", VkSyntax::octetstr, "0000"},
            {kProfiles + ".7.3", VkSyntax::displaystr, "udb-dst"},
            {kProfiles + ".8.3", VkSyntax::integer, "4"}});
}

TEST_F(AclQosDialogTest, PacketContentProfileDeleteWritesTheStatusAloneWithoutAsking) {
    MarkSets();
    WithForm<TPktContentOption3ProfileForm>(kProfileHandler, [&](TPktContentOption3ProfileForm& form) {
        ReportListView* list = form.ProfileRequest->ListView;
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        ASSERT_TRUE(ClickRowOf(list, "3"));
        Click(form.Find<QPushButton>("btnDelete"));
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(kProfiles, 8, "3", "6")}}));
        EXPECT_EQ(RowWith(list, {"3"}), -1);
        // Back in Add mode with an emptied editor.
        EXPECT_TRUE(form.Find<QLineEdit>("edtProfileID")->text().isEmpty());
        EXPECT_FALSE(form.Find<QPushButton>("btnDelete")->isEnabled());
    });
    RawSet({{kProfiles + ".2.3", VkSyntax::macaddress, "000000000000"},
            {kProfiles + ".3.3", VkSyntax::macaddress, "FFFFFFFFFFFF"},
            {kProfiles + ".4.3", VkSyntax::octetstr, "0000"},
            {kProfiles + ".7.3", VkSyntax::displaystr, "udb-dst"},
            {kProfiles + ".8.3", VkSyntax::integer, "4"}});
}

TEST_F(AclQosDialogTest, PacketContentProfileOffsetsAreCheckedAddedAndDeleted) {
    WithForm<TPktContentOption3ProfileForm>(kProfileHandler, [&](TPktContentOption3ProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        ASSERT_TRUE(ClickRowOf(form.ProfileRequest->ListView, "1"));
        OnDependentDialog<TPktCntOption3OffsetForm>(
            form.OffsetButton, [&](TPktCntOption3OffsetForm& offsets) {
                ReportListView* list = offsets.OffsetRequest->ListView;
                auto* id = offsets.Find<QLineEdit>("edtProfileID");
                auto* number = offsets.Find<QLineEdit>("edtOffsetNumber");
                auto* value = offsets.Find<QLineEdit>("edtOffsetValue");
                auto* mask = offsets.Find<QLineEdit>("edtOffsetMask");
                auto* add = offsets.Find<QPushButton>("AddButton");
                auto* remove = offsets.Find<QPushButton>("DeleteButton");
                ASSERT_TRUE(WaitIdle(offsets.OffsetRequest));
                EXPECT_EQ(offsets.windowTitle(),
                          QStringLiteral("User Define Byte Mask Settings (Profile number : 1)"));
                EXPECT_EQ(id->text(), QStringLiteral("1"));
                EXPECT_FALSE(id->isEnabled());
                EXPECT_FALSE(remove->isEnabled()); // nothing selected, nothing to delete
                const struct {
                    const char* number;
                    const char* value;
                    const char* mask;
                    const char* message;
                } refused[] = {
                    {"4", "12", "1FF", "Offset Mask range from 0 - FF."},
                    {"2", "40", "F", "This Offset must been set."},
                    // Listed as l2, 12, 000000FF.
                    {"4", "12", "ff", "Two Offsets can not have the same content."},
                };
                for (const auto& r : refused) {
                    Type(number, QString::fromLatin1(r.number));
                    Type(value, QString::fromLatin1(r.value));
                    Type(mask, QString::fromLatin1(r.mask));
                    Click(add);
                    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{r.message}) << r.mask;
                }
                EXPECT_TRUE(NewSets().empty());
                Type(value, QStringLiteral("13"));
                Click(add);
                ASSERT_TRUE(WaitIdle(offsets.OffsetRequest));
                EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(kProfileOffsets, 3, "1.4", "1"),
                                                    Varbind(kProfileOffsets, 4, "1.4", "13"),
                                                    Varbind(kProfileOffsets, 5, "1.4", "FF"),
                                                    Varbind(kProfileOffsets, 6, "1.4", "4")}}));
                EXPECT_EQ(id->text(), QStringLiteral("1")); // the editor emptied, the profile kept
                MarkSets();
                ASSERT_TRUE(ClickRowWith(list, {"1", "4"}));
                EXPECT_FALSE(number->isEnabled()); // an entry is deleted, never changed
                EXPECT_FALSE(mask->isEnabled());
                Click(remove);
                ASSERT_TRUE(WaitIdle(offsets.OffsetRequest));
                EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(kProfileOffsets, 6, "1.4", "6")}}));
                EXPECT_EQ(RowWith(list, {"1", "4"}), -1);
                EXPECT_FALSE(remove->isEnabled());
            });
    });
}

TEST_F(AclQosDialogTest, PacketContentProfileOffsetsOpenForTheSelectedProfileNotTheFirst) {
    WithForm<TPktContentOption3ProfileForm>(kProfileHandler, [&](TPktContentOption3ProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        ASSERT_EQ(form.ProfileRequest->ListView->ItemText(0, 0), QStringLiteral("1"));
        ASSERT_TRUE(ClickRowOf(form.ProfileRequest->ListView, "3"));
        OnDependentDialog<TPktCntOption3OffsetForm>(
            form.OffsetButton, [&](TPktCntOption3OffsetForm& offsets) {
                ASSERT_TRUE(WaitIdle(offsets.OffsetRequest));
                EXPECT_EQ(offsets.windowTitle(),
                          QStringLiteral("User Define Byte Mask Settings (Profile number : 3)"));
                EXPECT_EQ(offsets.Find<QLineEdit>("edtProfileID")->text(), QStringLiteral("3"));
            });
    });
}

TEST_F(AclQosDialogTest, PacketContentRuleAddAndEditSendWhatTheyShould) {
    WithForm<TPktContentOption3RuleForm>(kRuleHandler, [&](TPktContentOption3RuleForm& form) {
        ReportListView* list = form.RuleRequest->ListView;
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        // A VLAN-based rule: the VLAN ID, no port list.
        Type(form.Find<QLineEdit>("edtProfile"), QStringLiteral("1"));
        Type(form.Find<QLineEdit>("edtAccess"), QStringLiteral("20"));
        Tick(form, "chkSrcMac");
        Type(form.Find<QLineEdit>("edtSrcMAC"), QStringLiteral("001122334455"));
        Tick(form, "cbxPermit");
        Tick(form, "VLANBaseChkBox");
        Type(form.Find<QLineEdit>("VLANBasedVIDEdit"), QStringLiteral("30"));
        Click(form.Find<QPushButton>("AddButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Varbind(kRules, 3, "1.20", "001122334455"), Varbind(kRules, 11, "1.20", "1"),
                         Varbind(kRules, 16, "1.20", "30"), Varbind(kRules, 17, "1.20", "4")}}));
        // Edit of an active rule: one SET with its status.
        MarkSets();
        ASSERT_TRUE(ClickRowWith(list, {"1", "1"}));
        EXPECT_FALSE(form.VlanBasedBox->isChecked());
        Tick(form, "chkDstMAC");
        Type(form.Find<QLineEdit>("edtDstMAC"), QStringLiteral("00AABBCCDDEE"));
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Varbind(kRules, 4, "1.1", "00AABBCCDDEE"),
                         Varbind(kRules, 12, "1.1", "F000000000000000"), Varbind(kRules, 17, "1.1", "1")}}));
    });
    RawSet({{kRules + ".17.1.20", VkSyntax::integer, "6"},
            {kRules + ".4.1.1", VkSyntax::octetstr, "000000000000"}});
}

// A MAC address typed shorter than six octets is refused with its field named, in Edit as in Add: the
// rule's old address never shows through the short one.
TEST_F(AclQosDialogTest, PacketContentRuleEditRefusesAShortMacAddressInsteadOfSplicingIt) {
    RawSet({{kRules + ".4.2.2", VkSyntax::octetstr, "00AABBCCDDEE"}});
    MarkSets();
    const std::string refused =
        "Destination MAC: Please enter a MAC address of 12 hexadecimal digits, such as 00AABBCCDDEE!";
    WithForm<TPktContentOption3RuleForm>(kRuleHandler, [&](TPktContentOption3RuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        const struct {
            const char* box;
            const char* edit;
            const char* typed;
            std::string prompt;
        } cases[] = {
            {"chkDstMAC", "edtDstMAC", "ABC", refused},
            {"chkSrcMac", "edtSrcMAC", "12345",
             "Source MAC: Please enter a MAC address of 12 hexadecimal digits, such as 00AABBCCDDEE!"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            ASSERT_TRUE(ClickRowWith(form.RuleRequest->ListView, {"2", "2"}));
            Tick(form, c.box);
            Type(form.Find<QLineEdit>(c.edit), QString::fromLatin1(c.typed));
            TakePromptTexts();
            Click(form.Find<QPushButton>("EditButton"));
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.prompt});
            EXPECT_TRUE(NewSets().empty());
        }
    });
}

TEST_F(AclQosDialogTest, PacketContentRuleWhoseVlanIdTheSwitchLacksIsNoVlanBasedRule) {
    switch_.Control({"--unset", kRules + ".16.2.2"});
    WithForm<TPktContentOption3RuleForm>(kRuleHandler, [&](TPktContentOption3RuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        ASSERT_TRUE(ClickRowWith(form.RuleRequest->ListView, {"2", "2"}));
        EXPECT_FALSE(form.VlanBasedBox->isChecked());
        EXPECT_TRUE(form.PortSelector->isEnabled());
        EXPECT_EQ(TickedPorts(form.PortSelector), (std::vector<int>{5, 6, 7, 8}));
        EXPECT_TRUE(TakePromptTexts().empty());
    });
    switch_.Control({"--set", kRules + ".16.2.2", "integer", "0"});
}

TEST_F(AclQosDialogTest, PacketContentRuleRefusesAddUntilTheFirstReadHasEnded) {
    switch_.Control({"--delay", "300"});
    WithForm<TPktContentOption3RuleForm>(kRuleHandler, [&](TPktContentOption3RuleForm& form) {
        ASSERT_EQ(form.RuleRequest->Busy, 1);
        Click(form.Find<QPushButton>("AddButton"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complete!"});
        EXPECT_FALSE(form.Find<QPushButton>("StopButton")->isVisible());
    });
    EXPECT_TRUE(NewSets().empty());
}

TEST_F(AclQosDialogTest, PacketContentRuleOffsetsAreCheckedAddedAndDeleted) {
    WithForm<TPktContentOption3RuleForm>(kRuleHandler, [&](TPktContentOption3RuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        EXPECT_FALSE(form.OffsetButton->isEnabled());
        ASSERT_TRUE(ClickRowWith(form.RuleRequest->ListView, {"2", "2"}));
        OnDependentDialog<TPktCntOption3OffsetRuleForm>(
            form.OffsetButton, [&](TPktCntOption3OffsetRuleForm& offsets) {
                ASSERT_TRUE(WaitIdle(offsets.OffsetRequest));
                EXPECT_EQ(offsets.windowTitle(),
                          QStringLiteral("User Define Byte Settings (Profile : 2, Access : 2)"));
                EXPECT_EQ(offsets.Find<QLineEdit>("edtAccessID")->text(), QStringLiteral("2"));
                Type(offsets.Find<QLineEdit>("edtOffsetNumber"), QStringLiteral("3"));
                Type(offsets.Find<QLineEdit>("edtOffsetData"), QStringLiteral("1FF"));
                Type(offsets.Find<QLineEdit>("edtOffsetMask"), QStringLiteral("FF"));
                Click(offsets.Find<QPushButton>("AddButton"));
                EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Offset data range from 0 - FF."});
                Type(offsets.Find<QLineEdit>("edtOffsetData"), QStringLiteral("45"));
                Click(offsets.Find<QPushButton>("AddButton"));
                ASSERT_TRUE(WaitIdle(offsets.OffsetRequest));
                EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(kRuleOffsets, 4, "2.2.3", "45"),
                                                    Varbind(kRuleOffsets, 5, "2.2.3", "4"),
                                                    Varbind(kRuleOffsets, 6, "2.2.3", "FF")}}));
                MarkSets();
                ASSERT_TRUE(ClickRowWith(offsets.OffsetRequest->ListView, {"2", "2", "3"}));
                Click(offsets.Find<QPushButton>("DeleteButton"));
                ASSERT_TRUE(WaitIdle(offsets.OffsetRequest));
                EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(kRuleOffsets, 5, "2.2.3", "6")}}));
            });
    });
}

TEST_F(AclQosDialogTest, PacketContentDialogsCloseByEveryPathWhileASlowReadRuns) {
    // The Close button, the window's close button and Escape.
    const std::function<void(QDialog&, const char*)> paths[] = {
        [](QDialog& dialog, const char* closeButton) {
            Click(dialog.findChild<QPushButton*>(QString::fromLatin1(closeButton)));
        },
        [](QDialog& dialog, const char*) { dialog.close(); },
        [](QDialog& dialog, const char*) { QTest::keyClick(&dialog, Qt::Key_Escape); },
    };
    // Each closes the rule dialog while its first read waits for the switch.
    switch_.Control({"--delay", "200"});
    for (const auto& close : paths) {
        WithForm<TPktContentOption3RuleForm>(kRuleHandler, [&](TPktContentOption3RuleForm& form) {
            ASSERT_EQ(form.RuleRequest->Busy, 1);
            close(form, "CloseButton");
            EXPECT_TRUE(WaitUntil([&] { return !form.isVisible(); }));
        });
    }
    switch_.Control({"--delay", "0"});
    // And each closes a user-defined byte dialog while its first read waits.
    WithForm<TPktContentOption3RuleForm>(kRuleHandler, [&](TPktContentOption3RuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        ASSERT_TRUE(ClickRowWith(form.RuleRequest->ListView, {"1", "1"}));
        switch_.Control({"--delay", "200"});
        for (const auto& close : paths) {
            OnDependentDialog<TPktCntOption3OffsetRuleForm>(
                form.OffsetButton, [&](TPktCntOption3OffsetRuleForm& offsets) {
                    ASSERT_EQ(offsets.OffsetRequest->Busy, 1);
                    close(offsets, "btnClose");
                    EXPECT_TRUE(WaitUntil([&] { return !offsets.isVisible(); }));
                });
        }
        switch_.Control({"--delay", "0"});
    });
    WithForm<TPktContentOption3ProfileForm>(kProfileHandler, [&](TPktContentOption3ProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        ASSERT_TRUE(ClickRowOf(form.ProfileRequest->ListView, "1"));
        switch_.Control({"--delay", "200"});
        for (const auto& close : paths) {
            OnDependentDialog<TPktCntOption3OffsetForm>(
                form.OffsetButton, [&](TPktCntOption3OffsetForm& offsets) {
                    ASSERT_EQ(offsets.OffsetRequest->Busy, 1);
                    close(offsets, "btnClose");
                    EXPECT_TRUE(WaitUntil([&] { return !offsets.isVisible(); }));
                });
        }
        switch_.Control({"--delay", "0"});
    });
    EXPECT_TRUE(NewSets().empty());
}

// The user-defined byte dialogs open from a button, not from the menu: the text-fit audit of the menu's
// dialogs does not reach them, so they are audited here, at both screen scales.
TEST_F(AclQosDialogTest, PacketContentByteDialogsShowTheirTextsWhole) {
    const auto audit = [](QDialog& dialog) {
        for (const TextFitFinding& finding : AuditTextFit(&dialog)) {
            ADD_FAILURE() << dialog.objectName().toStdString() << ": " << DescribeFinding(finding);
        }
    };
    for (const double scale : {1.0, 1.25}) {
        SCOPED_TRACE(scale);
        UiScale = scale;
        WithForm<TPktContentOption3ProfileForm>(kProfileHandler, [&](TPktContentOption3ProfileForm& form) {
            ASSERT_TRUE(WaitIdle(form.ProfileRequest));
            ASSERT_TRUE(ClickRowOf(form.ProfileRequest->ListView, "1"));
            OnDependentDialog<TPktCntOption3OffsetForm>(form.OffsetButton,
                                                        [&](TPktCntOption3OffsetForm& offsets) {
                                                            ASSERT_TRUE(WaitIdle(offsets.OffsetRequest));
                                                            audit(offsets);
                                                        });
        });
        WithForm<TPktContentOption3RuleForm>(kRuleHandler, [&](TPktContentOption3RuleForm& form) {
            ASSERT_TRUE(WaitIdle(form.RuleRequest));
            ASSERT_TRUE(ClickRowWith(form.RuleRequest->ListView, {"1", "1"}));
            OnDependentDialog<TPktCntOption3OffsetRuleForm>(form.OffsetButton,
                                                            [&](TPktCntOption3OffsetRuleForm& offsets) {
                                                                ASSERT_TRUE(WaitIdle(offsets.OffsetRequest));
                                                                audit(offsets);
                                                            });
        });
    }
    UiScale = 1.0;
}
