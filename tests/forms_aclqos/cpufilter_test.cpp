// The CPU interface filter rule dialogs against the simulated switch: what Add and Edit send (the ticked
// fields, the port list, the row status; never the protocol), the checks that send nothing, the
// protocol's fields, the confirmed and the unconfirmed Delete, the IPv4 dialog's status line, and the
// read that follows a write on a slow switch.

#include "forms/aclqos/cpufilterruleform.h"
#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "tests/common/rulechecks.h"
#include "tests/common/ruleresets.h"
#include "tests/forms_aclqos/aclqostest.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace {

const std::string kEthernet = "1.3.6.1.4.1.77413.12.9.5.1.1";
const std::string kIPv4 = "1.3.6.1.4.1.77413.12.9.5.2.1";
const std::string kContent = "1.3.6.1.4.1.77413.12.9.5.3.1";
const std::string kIPv6 = "1.3.6.1.4.1.77413.12.9.5.4.1";
constexpr const char* kEthernetHandler = "EthernetRuleCPUFilter1Click";
constexpr const char* kIPv4Handler = "IPRuleCPUFilter1Click";
constexpr const char* kIPv6Handler = "IPv6RuleCPUFilter1Click";
constexpr const char* kContentHandler = "PacketContentRuleCPUFilter1Click";

void Destroy(const std::string& entry, int statusColumn, const std::string& index) {
    RawSet({{entry + "." + std::to_string(statusColumn) + "." + index, VkSyntax::integer, "6"}});
}

bool Mentions(const std::vector<std::string>& varbinds, const std::string& prefix) {
    return std::any_of(varbinds.begin(), varbinds.end(),
                       [&](const std::string& each) { return each.rfind(prefix, 0) == 0; });
}

void TypeInto(TCpuFilterRuleForm& form, const char* edit, const char* text) {
    Type(form.Find<QLineEdit>(edit), QString::fromLatin1(text));
}

// One Add: the command, the rule's IDs, what the user fills in, what the switch must receive.
struct AddCase {
    const char* what;
    const char* handler;
    const char* profile;
    const char* access;
    std::function<void(TCpuFilterRuleForm&)> fill;
    std::vector<int> ports;
    std::vector<std::string> expected;
    std::string entry;
    int statusColumn;
};

} // namespace

TEST_F(AclQosDialogTest, CpuFilterAddSendsTheTickedFieldsThePortsAndCreateAndGo) {
    const std::string chunk = "000102030405060708090A0B0C0D0E0F";
    const AddCase cases[] = {
        {"Ethernet, a source MAC; the VLAN group closed",
         kEthernetHandler,
         "4",
         "10",
         [](TCpuFilterRuleForm& form) {
             Tick(form, "cbxSource");
             TypeInto(form, "SourceMACEdit", "001122334455");
             // Ticked, but the VLAN group is closed: neither checked nor sent.
             Tick(form, "RuleVLANcbx");
             Tick(form, "cbxVID");
             ClickBox(form.Find<QCheckBox>("RuleVLANcbx"));
             Tick(form, "cbxPermit");
         },
         {1, 2},
         {Varbind(kEthernet, 4, "4.10", "001122334455"), Varbind(kEthernet, 8, "4.10", "2"),
          Varbind(kEthernet, 9, "4.10", "4"), Varbind(kEthernet, 10, "4.10", "C000000000000000")},
         kEthernet,
         9},
        {"IPv4, tcp with a destination port: the protocol is never sent",
         kIPv4Handler,
         "5",
         "20",
         [](TCpuFilterRuleForm& form) {
             Tick(form, "cbxProtocol");
             Choose(form.Find<QComboBox>("ProtocolComboBox"), "tcp");
             Tick(form, "cbxDestPort");
             TypeInto(form, "DestPortEdit", "23");
             Tick(form, "cbxPermit");
             Choose(form.Find<QComboBox>("PermitComboBox"), "deny");
         },
         {3},
         {Varbind(kIPv4, 11, "5.20", "23"), Varbind(kIPv4, 15, "5.20", "1"), Varbind(kIPv4, 16, "5.20", "4"),
          Varbind(kIPv4, 17, "5.20", "2000000000000000")},
         kIPv4,
         16},
        {"packet content, only payload 32-47",
         kContentHandler,
         "2",
         "30",
         [&](TCpuFilterRuleForm& form) {
             Tick(form, "cbxPayloadOff3");
             TypeInto(form, "PayloadOff3Edit", chunk.c_str());
             Tick(form, "cbxPermit");
         },
         {5},
         {Varbind(kContent, 5, "2.30", chunk), Varbind(kContent, 8, "2.30", "2"),
          Varbind(kContent, 9, "2.30", "4"), Varbind(kContent, 10, "2.30", "0800000000000000")},
         kContent,
         9},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        MarkSets();
        WithForm<TCpuFilterRuleForm>(c.handler, [&](TCpuFilterRuleForm& form) {
            ASSERT_TRUE(WaitIdle(form.RuleRequest));
            EXPECT_EQ(form.Find<QComboBox>("PermitComboBox")->currentText(), QStringLiteral("permit"));
            TypeInto(form, "ProfileIDEdit", c.profile);
            TypeInto(form, "AccessEdit", c.access);
            c.fill(form);
            TickPorts(form.PortSelector, c.ports);
            ReadCounter reads(form.RuleRequest->ListView);
            Click(form.Find<QPushButton>("AddButton"));
            ASSERT_TRUE(WaitIdle(form.RuleRequest));
            EXPECT_EQ(SetsOf(NewSets()), Sets{c.expected});
            EXPECT_TRUE(TakePromptTexts().empty());
            EXPECT_EQ(reads.Reads(), 1);
            EXPECT_GE(RowWith(form.RuleRequest->ListView, {c.profile, c.access}), 0);
            // Back in Add mode: emptied, and the action shows deny from now on.
            EXPECT_TRUE(form.Find<QLineEdit>("ProfileIDEdit")->text().isEmpty());
            EXPECT_EQ(form.Find<QComboBox>("PermitComboBox")->currentText(), QStringLiteral("deny"));
        });
        Destroy(c.entry, c.statusColumn, std::string(c.profile) + "." + c.access);
    }
}

TEST_F(AclQosDialogTest, CpuFilterChecksRefuseBeforeAnythingIsSent) {
    // Each case fills the editor of a new rule (Profile 6, Access 7 unless it says otherwise).
    const struct {
        const char* what;
        const char* handler;
        std::function<void(TCpuFilterRuleForm&)> fill;
        std::vector<int> ports;
        std::string message;
    } cases[] = {
        {"no port",
         kEthernetHandler,
         [](TCpuFilterRuleForm& form) { Tick(form, "cbxPermit"); },
         {},
         "You must choose at least 1 port!"},
        {"no Profile ID",
         kEthernetHandler,
         [](TCpuFilterRuleForm& form) { form.Find<QLineEdit>("ProfileIDEdit")->clear(); },
         {1},
         "Profile ID must be set."},
        {"a listed rule",
         kEthernetHandler,
         [](TCpuFilterRuleForm& form) {
             TypeInto(form, "ProfileIDEdit", "2");
             TypeInto(form, "AccessEdit", "2");
         },
         {1},
         "Has already a record with the same Profile ID and Access ID. Please change eithor of them."},
        {"Permit unticked",
         kEthernetHandler,
         [](TCpuFilterRuleForm&) {},
         {1},
         "Permit option must be checked."},
        {"an open VLAN group with an empty VLAN ID",
         kEthernetHandler,
         [](TCpuFilterRuleForm& form) {
             Tick(form, "RuleVLANcbx");
             Tick(form, "cbxVID");
         },
         {1},
         "Some check field is empty"},
        {"IPv4, a ticked empty Code",
         kIPv4Handler,
         [](TCpuFilterRuleForm& form) {
             Tick(form, "cbxProtocol");
             Choose(form.Find<QComboBox>("ProtocolComboBox"), "icmp");
             Tick(form, "cbxCode");
             Tick(form, "cbxPermit");
         },
         {1},
         "Some check field is empty"},
        {"IPv6, a ticked empty source address",
         kIPv6Handler,
         [](TCpuFilterRuleForm& form) {
             Tick(form, "cbxSource");
             Tick(form, "cbxPermit");
         },
         {1},
         "Some check field is empty"},
        {"packet content, a ticked empty chunk",
         kContentHandler,
         [](TCpuFilterRuleForm& form) {
             Tick(form, "cbxPayloadOff5");
             Tick(form, "cbxPermit");
         },
         {1},
         "Some check field is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MarkSets();
        WithForm<TCpuFilterRuleForm>(c.handler, [&](TCpuFilterRuleForm& form) {
            ASSERT_TRUE(WaitIdle(form.RuleRequest));
            TypeInto(form, "ProfileIDEdit", "6");
            TypeInto(form, "AccessEdit", "7");
            c.fill(form);
            TickPorts(form.PortSelector, c.ports);
            Click(form.Find<QPushButton>("AddButton"));
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.message});
            EXPECT_TRUE(NewSets().empty());
        });
    }
}

// A number beyond an edit's rule is refused as the user leaves the edit, with the field named.
TEST_F(AclQosDialogTest, CpuFilterIPv4RefusalsNameTheirField) {
    const struct {
        const char* box; // "" for a field without a box
        const char* edit;
        const char* typed;
        const char* prompt;
    } cases[] = {
        {"cbxDSCP", "DSCPEdit", "99", "DSCP (0-63): Please enter a number between 0 and 63!"},
        {"", "ProfileIDEdit", "9", "Profile ID (1-6): Please enter a number between 1 and 6!"},
        {"", "AccessEdit", "101",
         "Access ID (0-100) 0 = auto_assign: Please enter a number between 0 and 100!"},
    };
    WithForm<TCpuFilterRuleForm>(kIPv4Handler, [&](TCpuFilterRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.edit);
            if (*c.box) {
                Tick(form, c.box);
            }
            TakePromptTexts();
            TypeInto(form, c.edit, c.typed);
            form.Find<QPushButton>("AddButton")->setFocus(); // leaves the edit
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.prompt});
        }
    });
    EXPECT_TRUE(NewSets().empty());
}

TEST_F(AclQosDialogTest, CpuFilterIPv4ProtocolOpensItsFieldsAndClosesTheOthers) {
    WithForm<TCpuFilterRuleForm>(kIPv4Handler, [&](TCpuFilterRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        auto* protocol = form.Find<QComboBox>("ProtocolComboBox");
        Choose(protocol, "protocolId");
        Tick(form, "cbxProtocolID");
        TypeInto(form, "ProtocolIDEdit", "89");
        Tick(form, "cbxUserMask");
        TypeInto(form, "UserMaskEdit", "FFFF0000");
        Choose(protocol, "icmp");
        Tick(form, "cbxType");
        TypeInto(form, "TypeEdit", "8");
        Tick(form, "cbxCode");
        TypeInto(form, "CodeEdit", "0");
        EXPECT_FALSE(form.Find<QLineEdit>("ProtocolIDEdit")->isEnabled());
        EXPECT_TRUE(form.Find<QLineEdit>("ProtocolIDEdit")->text().isEmpty());
        Choose(protocol, "tcp");
        for (const auto& [box, edit] : {std::pair{"cbxType", "TypeEdit"},
                                        {"cbxCode", "CodeEdit"},
                                        {"cbxProtocolID", "ProtocolIDEdit"},
                                        {"cbxUserMask", "UserMaskEdit"}}) {
            EXPECT_FALSE(form.Find<QCheckBox>(box)->isChecked()) << box;
            EXPECT_FALSE(form.Find<QCheckBox>(box)->isEnabled()) << box;
            EXPECT_FALSE(form.Find<QLineEdit>(edit)->isEnabled()) << edit;
            EXPECT_TRUE(form.Find<QLineEdit>(edit)->text().isEmpty()) << edit;
        }
        for (const char* open : {"cbxSourcePort", "cbxDestPort", "cbxFBs"}) {
            EXPECT_TRUE(form.Find<QCheckBox>(open)->isEnabled()) << open;
        }
    });
}

TEST_F(AclQosDialogTest, CpuFilterIPv4DeleteAsksAndWritesTheStatusAlone) {
    RawSet({{kIPv4 + ".16.3.50", VkSyntax::integer, "4"}});
    MarkSets();
    WithForm<TCpuFilterRuleForm>(kIPv4Handler, [&](TCpuFilterRuleForm& form) {
        ReportListView* list = form.RuleRequest->ListView;
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        // The read's outcome is shown in the status bar.
        EXPECT_TRUE(form.StatusBar1->currentMessage().startsWith("Get: "))
            << form.StatusBar1->currentMessage().toStdString();
        ASSERT_TRUE(ClickRowWith(list, {"3", "50"}));
        TestPrompt().answers.push_back(PromptResult::Cancel);
        Click(form.Find<QPushButton>("DeleteButton"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Are you sure to delete it?"});
        EXPECT_TRUE(NewSets().empty());
        EXPECT_EQ(list->SelectedRow(), RowWith(list, {"3", "50"}));
        Click(form.Find<QPushButton>("DeleteButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Are you sure to delete it?"});
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(kIPv4, 16, "3.50", "6")}}));
        EXPECT_EQ(RowWith(list, {"3", "50"}), -1);
        EXPECT_TRUE(form.StatusBar1->currentMessage().startsWith("Get: "));
    });
}

TEST_F(AclQosDialogTest, CpuFilterEthernetDeleteWritesTheStatusAloneWithoutAsking) {
    RawSet({{kEthernet + ".9.3.51", VkSyntax::integer, "4"}});
    MarkSets();
    WithForm<TCpuFilterRuleForm>(kEthernetHandler, [&](TCpuFilterRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        ASSERT_TRUE(ClickRowWith(form.RuleRequest->ListView, {"3", "51"}));
        Click(form.Find<QPushButton>("DeleteButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(kEthernet, 9, "3.51", "6")}}));
    });
}

TEST_F(AclQosDialogTest, CpuFilterIPv6DeletesAtOnceAndPacketContentAsksFirst) {
    const struct {
        const char* handler;
        std::string entry;
        int statusColumn;
        bool asks;
    } cases[] = {
        {kIPv6Handler, kIPv6, 8, false},
        {kContentHandler, kContent, 9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        RawSet({{c.entry + "." + std::to_string(c.statusColumn) + ".4.52", VkSyntax::integer, "4"}});
        MarkSets();
        WithForm<TCpuFilterRuleForm>(c.handler, [&](TCpuFilterRuleForm& form) {
            ReportListView* list = form.RuleRequest->ListView;
            ASSERT_TRUE(WaitIdle(form.RuleRequest));
            ASSERT_TRUE(ClickRowWith(list, {"4", "52"}));
            if (c.asks) {
                TestPrompt().answers.push_back(PromptResult::Cancel);
                Click(form.Find<QPushButton>("DeleteButton"));
                EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Are you sure to delete it?"});
                EXPECT_TRUE(NewSets().empty());
            }
            Click(form.Find<QPushButton>("DeleteButton"));
            ASSERT_TRUE(WaitIdle(form.RuleRequest));
            EXPECT_EQ(TakePromptTexts(), c.asks ? std::vector<std::string>{"Are you sure to delete it?"}
                                                : std::vector<std::string>{});
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(c.entry, c.statusColumn, "4.52", "6")}}));
            EXPECT_EQ(RowWith(list, {"4", "52"}), -1);
        });
    }
}

TEST_F(AclQosDialogTest, CpuFilterIPv6EditWritesTheStatusChosenWithTheFieldsInOneSet) {
    WithForm<TCpuFilterRuleForm>(kIPv6Handler, [&](TCpuFilterRuleForm& form) {
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        ASSERT_TRUE(ClickRowWith(form.RuleRequest->ListView, {"2", "2"}));
        Tick(form, "cbxClass");
        TypeInto(form, "ClassEdit", "8");
        Choose(form.Find<QComboBox>("RowComboBox"), "notInService");
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitIdle(form.RuleRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(kIPv6, 3, "2.2", "8"), Varbind(kIPv6, 8, "2.2", "2"),
                                            Varbind(kIPv6, 9, "2.2", "0F00000000000000")}}));
        EXPECT_TRUE(TakePromptTexts().empty());
    });
    RawSet({{kIPv6 + ".3.2.2", VkSyntax::integer, "46"}, {kIPv6 + ".8.2.2", VkSyntax::integer, "1"}});
}

TEST_F(AclQosDialogTest, CpuFilterAddAndEditOnASlowSwitchAreReadOnceAfterTheAnswer) {
    for (const char* handler : {kEthernetHandler, kContentHandler}) {
        SCOPED_TRACE(handler);
        const std::string& entry = handler == kEthernetHandler ? kEthernet : kContent;
        WithForm<TCpuFilterRuleForm>(handler, [&](TCpuFilterRuleForm& form) {
            ReportListView* list = form.RuleRequest->ListView;
            // The SET is answered late; the read that follows it need not be slow.
            auto slowly = [&](const char* button) {
                MarkSets();
                switch_.Control({"--delay", "300"});
                QTimer::singleShot(100, &form, [&] { switch_.Control({"--delay", "0"}); });
                ReadCounter reads(list);
                Click(form.Find<QPushButton>(button));
                EXPECT_TRUE(WaitIdle(form.RuleRequest));
                EXPECT_EQ(NewSets().size(), 1U);
                EXPECT_EQ(reads.Reads(), 1);
                EXPECT_TRUE(TakePromptTexts().empty());
            };
            ASSERT_TRUE(WaitIdle(form.RuleRequest));
            TypeInto(form, "ProfileIDEdit", "6");
            TypeInto(form, "AccessEdit", "60");
            Tick(form, "cbxPermit");
            TickPorts(form.PortSelector, {9});
            slowly("AddButton");
            // The read came after the answer: it lists the new rule.
            EXPECT_GE(RowWith(list, {"6", "60"}), 0);
            ASSERT_TRUE(ClickRowWith(list, {"1", "1"}));
            Tick(form, "cbxPermit");
            Choose(form.Find<QComboBox>("PermitComboBox"), "permit");
            slowly("EditButton");
            EXPECT_TRUE(Mentions(Written(NewSets()), entry + ".8.1.1=2"));
            // It shows the rule as the switch now holds it.
            EXPECT_EQ(list->ItemText(RowWith(list, {"1", "1"}), 7), QStringLiteral("permit"));
        });
        RawSet({{entry + ".8.1.1", VkSyntax::integer, "1"}, {entry + ".9.6.60", VkSyntax::integer, "6"}});
    }
}

// Every rule dialog of this library with a port selector: no reset path leaves a port ticked, and the
// rule added after a reset carries the ports ticked for it alone.
TEST_F(AclQosDialogTest, RuleDialogResetsUntickEveryPortAndAWriteAfterThemSendsNoStalePort) {
    const std::string content = "1.3.6.1.4.1.77413.12.9.3.11.1.1";
    const RuleResetCase cases[] = {
        {"CPU Ethernet", kEthernetHandler, kEthernet, 9, 10, "ProfileIDEdit", "AccessEdit", "2", "2", "6",
         "70"},
        {"CPU IPv4", kIPv4Handler, kIPv4, 16, 17, "ProfileIDEdit", "AccessEdit", "2", "2", "6", "71"},
        {"CPU IPv6", kIPv6Handler, kIPv6, 8, 9, "ProfileIDEdit", "AccessEdit", "2", "2", "6", "72"},
        {"CPU packet content", kContentHandler, kContent, 9, 10, "ProfileIDEdit", "AccessEdit", "2", "2", "6",
         "73"},
        {"packet content rule", "PayloadRule1Click", content, 17, 12, "edtProfile", "edtAccess", "2", "2",
         "1", "74"},
    };
    for (const RuleResetCase& c : cases) {
        WithForm<TAclRuleDialog>(c.handler, [&](TAclRuleDialog& form) {
            ExpectResetsUntickEveryPort(
                form, c, [&] { return NewSets(); }, [&] { MarkSets(); });
        });
    }
}

// With a rule selected the dialog edits it: Add is disabled, and a click on it sends and says nothing, until
// a click beside the rows returns the dialog to adding.
TEST_F(AclQosDialogTest, RuleAddActsOnlyWithoutASelectedRow) {
    for (const char* handler :
         {"EthernetRuleCPUFilter1Click", "IPRuleCPUFilter1Click", "PacketContentRuleCPUFilter1Click",
          "IPv6RuleCPUFilter1Click", "PayloadRule1Click"}) {
        SCOPED_TRACE(handler);
        WithDialog(handler, [&](QDialog* dialog) { ExpectAddOnlyWithoutASelectedRow(dialog); });
    }
    EXPECT_TRUE(NewSets().empty());
}
