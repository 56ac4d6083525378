// The AAA dialogs against the simulated switch: the login and enable method lists with the question about
// methods after local or none, the server groups with their protected default groups and the gate of
// their walk, the servers, and the membership of a server in a group.

#include "forms/security/aaaserverforms.h"
#include "forms/security/loginmethodlistform.h"
#include "platform/reportlistview.h"
#include "snmp/vkhexform.h"
#include "tests/forms_security/securitytest.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kLogin = "1.3.6.1.4.1.77413.12.5.3.1";
const std::string kEnable = "1.3.6.1.4.1.77413.12.5.4.1";
const std::string kGroup = "1.3.6.1.4.1.77413.12.5.9.1";
const std::string kServer = "1.3.6.1.4.1.77413.12.5.10.1";
const std::string kMember = "1.3.6.1.4.1.77413.12.5.12.1";
const char* const kQuestion =
    "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?";

// The method list dialog's controls.
struct MethodControls {
    explicit MethodControls(TLoginMethodListForm& form)
        : list(form.Find<ReportListView>("ListView1")), name(form.Find<QLineEdit>("ListnameEdit")),
          add(form.Find<QPushButton>("AddButton")), edit(form.Find<QPushButton>("EditButton")),
          remove(form.Find<QPushButton>("DeleteButton")) {
        for (int n = 0; n < 4; ++n) {
            types[n] = form.Find<QComboBox>(("ComboBoxType" + std::to_string(n + 1)).c_str());
            servers[n] = form.Find<QLineEdit>(("Server" + std::to_string(n + 1) + "Edit").c_str());
        }
    }
    void ChooseTypes(const std::array<const char*, 4>& captions) const {
        for (int n = 0; n < 4; ++n) {
            Choose(types[n], captions[n]);
        }
    }

    ReportListView* list;
    QLineEdit* name;
    std::array<QComboBox*, 4> types{};
    std::array<QLineEdit*, 4> servers{};
    QPushButton* add;
    QPushButton* edit;
    QPushButton* remove;
};

class AaaDialogs : public SecurityDialogTest {
protected:
    static void RemoveRow(const std::string& entry, int statusColumn, const std::string& suffix) {
        RawSet({{ColumnOid(entry, statusColumn, suffix), VkSyntax::integer, "6"}});
    }
};

// ----------------------------------------------------------------------------------------------------
// Login and enable method lists

TEST_F(AaaDialogs, AddAsksAboutMethodsAfterLocalOrNone) {
    const std::string row = TextIndex("new");
    const auto type = [&](int method, int value) {
        return ColumnOid(kLogin, 2 * method, row) + "=" + std::to_string(value);
    };
    const std::string create = ColumnOid(kLogin, 10, row) + "=4";
    const struct {
        std::array<const char*, 4> types;
        bool asked;
        PromptResult answer;
        Sets sent;
    } cases[] = {
        // Yes writes the list without the methods that are never tried.
        {{"local", "tacacs", "other", "other"}, true, PromptResult::Yes, {{type(1, 6), create}}},
        {{"local", "tacacs", "other", "other"}, true, PromptResult::No, {}},
        {{"none", "other", "other", "tacacs"}, true, PromptResult::Yes, {{type(1, 8), create}}},
        // No question: every type is written, "other" as 9, and the empty server groups are left out.
        {{"tacacs", "radius", "local", "other"},
         false,
         PromptResult::Yes,
         {{type(1, 1), type(2, 4), type(3, 6), type(4, 9), create}}},
    };
    WithForm<TLoginMethodListForm>("LoginMethodControl1Click", [&](TLoginMethodListForm& form) {
        MethodControls c(form);
        for (const auto& test : cases) {
            SCOPED_TRACE(::testing::PrintToString(test.types));
            MarkSets();
            Type(c.name, "new");
            c.ChooseTypes(test.types);
            TestPrompt().answers.push_back(test.answer);
            Click(c.add);
            EXPECT_EQ(TakePromptTexts(),
                      test.asked ? std::vector<std::string>{kQuestion} : std::vector<std::string>{});
            TestPrompt().answers.clear();
            EXPECT_EQ(SetsOf(NewSets()), test.sent);
            RemoveRow(kLogin, 10, row);
            Click(form.Find<QPushButton>("GetButton"));
        }
    });
}

TEST_F(AaaDialogs, EditAsksTheSameQuestionTheOtherWayRound) {
    const std::string row = TextIndex("remote");
    WithForm<TLoginMethodListForm>("LoginMethodControl1Click", [&](TLoginMethodListForm& form) {
        MethodControls c(form);
        ASSERT_TRUE(ClickRowOf(c.list, "remote"));
        EXPECT_EQ(c.servers[1]->text(), "staff");
        c.ChooseTypes({"local", "tacacs", "other", "other"});
        EXPECT_TRUE(c.servers[1]->text().isEmpty()) << "choosing a type empties its server group";
        // Yes: the user goes on changing the methods; nothing is sent.
        TestPrompt().answers.push_back(PromptResult::Yes);
        Click(c.edit);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{kQuestion});
        EXPECT_TRUE(NewSets().empty());
        EXPECT_TRUE(c.edit->isEnabled());
        // No: the list without its ineffective methods, and never its row status.
        TestPrompt().answers.push_back(PromptResult::No);
        Click(c.edit);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{kQuestion});
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{ColumnOid(kLogin, 2, row) + "=6"}}));
        EXPECT_TRUE(c.name->text().isEmpty());
        EXPECT_TRUE(c.add->isEnabled());
    });
    RawSet({{ColumnOid(kLogin, 2, row), VkSyntax::integer, "3"}});
}

TEST_F(AaaDialogs, AddRefusesAnEmptyOrListedNameBeforeTheMethodOrder) {
    WithForm<TLoginMethodListForm>("LoginMethodControl1Click", [&](TLoginMethodListForm& form) {
        MethodControls c(form);
        c.ChooseTypes({"local", "tacacs", "other", "other"});
        Click(c.add);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Name must be set."});
        Type(c.name, "remote");
        Click(c.add);
        EXPECT_EQ(TakePromptTexts(),
                  std::vector<std::string>{
                      "Has already a record with the same Login Method List Name. Please Change "
                      "Login Method List Name."});
        EXPECT_TRUE(NewSets().empty());
    });
}

TEST_F(AaaDialogs, TheDefaultListIsNeverDeletedAndAClickBesideKeepsTheEditor) {
    ASSERT_TRUE(RawSet({{ColumnOid(kLogin, 10, TextIndex("spare")), VkSyntax::integer, "4"}}));
    MarkSets();
    WithForm<TLoginMethodListForm>("LoginMethodControl1Click", [&](TLoginMethodListForm& form) {
        MethodControls c(form);
        ASSERT_TRUE(ClickRowOf(c.list, "default"));
        EXPECT_TRUE(c.edit->isEnabled());
        EXPECT_FALSE(c.remove->isEnabled());
        EXPECT_EQ(c.types[0]->currentText(), "local");
        ASSERT_TRUE(ClickRowOf(c.list, "remote"));
        EXPECT_TRUE(c.remove->isEnabled());
        // Beside the rows: Add mode with the editor as it was, to add a copy under another name.
        ClickEmptyPart(c.list);
        EXPECT_TRUE(c.add->isEnabled());
        EXPECT_FALSE(c.remove->isEnabled());
        EXPECT_TRUE(c.name->isEnabled());
        EXPECT_EQ(c.name->text(), "remote");
        EXPECT_EQ(c.types[1]->currentText(), "server-group");

        ASSERT_TRUE(ClickRowOf(c.list, "spare"));
        TestPrompt().answers.push_back(PromptResult::Cancel);
        Click(c.remove);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Are you sure to delete it?"});
        EXPECT_TRUE(NewSets().empty());
        ASSERT_TRUE(ClickRowOf(c.list, "spare"));
        Click(c.remove);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{ColumnOid(kLogin, 10, TextIndex("spare")) + "=6"}}));
        EXPECT_FALSE(ClickRowOf(c.list, "spare"));
        EXPECT_TRUE(c.name->text().isEmpty());
        EXPECT_EQ(c.types[0]->currentText(), "other");
    });
}

TEST_F(AaaDialogs, OnlyAServerGroupMethodTakesAServerGroupName) {
    const std::string row = TextIndex("grouped");
    WithForm<TLoginMethodListForm>("LoginMethodControl1Click", [&](TLoginMethodListForm& form) {
        MethodControls c(form);
        Type(c.name, "grouped");
        Choose(c.types[0], "server-group");
        EXPECT_TRUE(c.servers[0]->isEnabled());
        Type(c.servers[0], "staff");
        Choose(c.types[1], "radius");
        EXPECT_FALSE(c.servers[1]->isEnabled());
        Click(c.add);
        EXPECT_EQ(
            SetsOf(NewSets()),
            (Sets{{ColumnOid(kLogin, 2, row) + "=5", ColumnOid(kLogin, 3, row) + "=" + OctetsToHex("staff"),
                   ColumnOid(kLogin, 4, row) + "=4", ColumnOid(kLogin, 6, row) + "=9",
                   ColumnOid(kLogin, 8, row) + "=9", ColumnOid(kLogin, 10, row) + "=4"}}));
    });
    RemoveRow(kLogin, 10, row);
}

TEST_F(AaaDialogs, TheEnableListEndsAtLocalEnabled) {
    const std::string row = TextIndex("new");
    WithForm<TLoginMethodListForm>("EnableMethodControl1Click", [&](TLoginMethodListForm& form) {
        MethodControls c(form);
        EXPECT_EQ(form.ListKind, 0);
        EXPECT_GE(c.types[0]->findText("local-enabled"), 0);
        EXPECT_LT(c.types[0]->findText("local"), 0);
        ASSERT_TRUE(ClickRowOf(c.list, "default"));
        EXPECT_EQ(c.types[0]->currentText(), "local-enabled");
        ClickEmptyPart(c.list);
        c.name->clear();
        Type(c.name, "new");
        c.ChooseTypes({"local-enabled", "radius", "other", "other"});
        TestPrompt().answers.push_back(PromptResult::Yes);
        Click(c.add);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{kQuestion});
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{ColumnOid(kEnable, 2, row) + "=7", ColumnOid(kEnable, 10, row) + "=4"}}));
    });
    RemoveRow(kEnable, 10, row);
}

// ----------------------------------------------------------------------------------------------------
// Server groups

TEST_F(AaaDialogs, ServerGroupsAreAddedByNameAndTheDefaultGroupsKept) {
    WithForm<TServerGroupForm>("ServerGroup1Click", [&](TServerGroupForm& form) {
        ASSERT_TRUE(WaitIdle(form.ServerGroupRequest));
        auto* list = form.Find<ReportListView>("ListView2");
        auto* name = form.Find<QLineEdit>("edtServerName");
        auto* add = form.Find<QPushButton>("AddButton");
        auto* remove = form.Find<QPushButton>("DeleteButton");
        EXPECT_EQ(form.Find<QLabel>("Static")->text(), "5");

        ASSERT_TRUE(ClickRowOf(list, "RADIUS"));
        Click(remove);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Default Server Group can not be deleted."});
        EXPECT_TRUE(NewSets().empty());

        // The members are shown, never edited.
        ASSERT_TRUE(ClickRowOf(list, "staff"));
        auto* ip1 = form.Find<QLineEdit>("edtIP1");
        auto* protocol2 = form.Find<QComboBox>("cbxProt2");
        EXPECT_EQ(ip1->text(), "10.90.90.1");
        EXPECT_EQ(protocol2->currentText(), "tacacs-plus");
        EXPECT_FALSE(ip1->isEnabled());
        EXPECT_FALSE(protocol2->isEnabled());
        EXPECT_FALSE(name->isEnabled());

        ClickEmptyPart(list);
        EXPECT_TRUE(name->text().isEmpty());
        Click(add);
        Type(name, "staff");
        Click(add);
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{
                      "Server Group Name can not be null.",
                      "Has already a record with the same Server Group Name. Please change it."}));
        name->clear();
        Type(name, "ops");
        Click(add);
        ASSERT_TRUE(WaitIdle(form.ServerGroupRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{ColumnOid(kGroup, 18, TextIndex("ops")) + "=4"}}));
        MarkSets();

        // Deleted at once, without a question: the row status alone.
        ASSERT_TRUE(ClickRowOf(list, "ops"));
        Click(remove);
        ASSERT_TRUE(WaitIdle(form.ServerGroupRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{ColumnOid(kGroup, 18, TextIndex("ops")) + "=6"}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_FALSE(ClickRowOf(list, "ops"));
    });
}

TEST_F(AaaDialogs, ServerGroupsActOnlyOnceTheWalkHasEnded) {
    switch_.Control({"--delay", "300"});
    WithForm<TServerGroupForm>("ServerGroup1Click", [&](TServerGroupForm& form) {
        ASSERT_EQ(form.ServerGroupRequest->Busy, 1);
        // Add would check the name against the rows received so far.
        Type(form.Find<QLineEdit>("edtServerName"), "staff");
        Click(form.Find<QPushButton>("AddButton"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complete"});
        EXPECT_TRUE(NewSets().empty());
        ASSERT_TRUE(WaitIdle(form.ServerGroupRequest));
        switch_.Control({"--delay", "0"});
        Click(form.Find<QPushButton>("AddButton"));
        EXPECT_EQ(TakePromptTexts(),
                  std::vector<std::string>{
                      "Has already a record with the same Server Group Name. Please change it."});
    });
}

// ----------------------------------------------------------------------------------------------------
// Servers

TEST_F(AaaDialogs, AServerIsAddedWithTheSettingsTyped) {
    const std::string row = "10.90.90.1.1"; // the radius server's address, with tacacs
    WithForm<TServerInformationForm>("ServerInformation1Click", [&](TServerInformationForm& form) {
        auto* ip = form.Find<QLineEdit>("IPEdit");
        auto* protocol = form.Find<QComboBox>("ProtocolComboBox");
        auto* add = form.Find<QPushButton>("AddButton");
        Type(ip, "10.90.90.1");
        Choose(protocol, "radius");
        Click(add);
        EXPECT_EQ(TakePromptTexts(),
                  std::vector<std::string>{"Has already a record with the same Server IP and "
                                           "Protocol. Please Change Server IP or Protocol."});
        Choose(protocol, "tacacs");
        // The time-out's input rule takes 1 to 255.
        auto* timeout = form.Find<QLineEdit>("TimeoutEdit");
        for (const char* refused : {"256", "0"}) {
            Type(timeout, refused);
            Type(form.Find<QLineEdit>("RetryCEdit"), "3");
            EXPECT_TRUE(timeout->text().isEmpty()) << refused;
            EXPECT_EQ(TakePromptTexts().size(), 1u) << refused;
        }
        Type(form.Find<QLineEdit>("PortEdit"), "49");
        Type(timeout, "5");
        Type(form.Find<QLineEdit>("RetryCEdit"), "3");
        // No key typed: none sent.
        Click(add);
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{ColumnOid(kServer, 3, row) + "=49", ColumnOid(kServer, 5, row) + "=5",
                         ColumnOid(kServer, 6, row) + "=3", ColumnOid(kServer, 7, row) + "=4"}}));
        EXPECT_TRUE(ip->text().isEmpty());
        EXPECT_EQ(protocol->currentText(), "tacacs") << "the protocol keeps its choice";
        MarkSets();

        // A change sends the settings typed, never the row status.
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "10.90.90.1"));
        EXPECT_FALSE(ip->isEnabled());
        form.Find<QLineEdit>("PortEdit")->clear();
        form.Find<QLineEdit>("KeyEdit")->clear();
        Type(form.Find<QLineEdit>("KeyEdit"), "secret");
        Click(form.Find<QPushButton>("EditButton"));
        const std::vector<std::string> written = Written(NewSets());
        EXPECT_EQ(written.size(), 3u);
        EXPECT_EQ(written.front().find(ColumnOid(kServer, 4, "10.90.90.1.")), 0u);
        for (const std::string& varbind : written) {
            EXPECT_EQ(varbind.find(kServer + ".3."), std::string::npos) << "an empty port is not sent";
            EXPECT_EQ(varbind.find(kServer + ".7."), std::string::npos) << "nor the row status";
        }
    });
    RemoveRow(kServer, 7, row);
    RawSet({{ColumnOid(kServer, 4, "10.90.90.1.4"), VkSyntax::octetstr, OctetsToHex("radiuskey")}});
}

TEST_F(AaaDialogs, AServerJoinsAndLeavesAGroup) {
    const std::string instance = TextIndex("staff") + ".10.90.90.2.3";
    WithForm<TAAASrvCtrlForm>("ServerControl1Click", [&](TAAASrvCtrlForm& form) {
        ASSERT_TRUE(WaitIdle(form.MemberRequest));
        auto* set = form.Find<QPushButton>("btnSet");
        Type(form.Find<QLineEdit>("edtSrvGrpName"), "staff");
        Type(form.Find<QLineEdit>("edtSrvIP"), "10.90.90.2");
        Choose(form.Find<QComboBox>("cbxAuthPtcl"), "tacacs-plus");
        Click(set);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Please choose Operate."});
        Choose(form.Find<QComboBox>("cbxOper"), "delete");
        Click(set);
        // What was typed stays for the next operation.
        EXPECT_EQ(form.Find<QLineEdit>("edtSrvIP")->text(), "10.90.90.2");
        Choose(form.Find<QComboBox>("cbxOper"), "add");
        Click(set);
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{ColumnOid(kMember, 4, instance) + "=2"}, {ColumnOid(kMember, 4, instance) + "=1"}}));
    });
}

} // namespace
