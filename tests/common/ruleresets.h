#pragma once

#include "framework/aclruledialog.h"
#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "tests/common/formdriver.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/simswitch.h"
#include "tests/common/uidriver.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The reset paths of a rule dialog with a port selector (framework/aclruledialog.h), against the switch:
// Refresh, a click beside the rows, Add, Edit and Delete each leave every port box unticked, and a write
// after a reset sends the ports the user ticked, never those of the rule shown before.
struct RuleResetCase {
    const char* what;
    const char* handler;
    // The rule table's entry, and its columns of the row status and the port list.
    std::string entry;
    int statusColumn;
    int portsColumn;
    // The object names of the ID edits.
    const char* profileEdit;
    const char* accessEdit;
    // A rule the switch holds on some ports, and the IDs of a new one.
    QString heldProfile;
    QString heldAccess;
    const char* newProfile;
    const char* newAccess;
};

// The row whose first two columns read the IDs, -1 for none.
inline int RuleRow(const ReportListView* list, const QString& profile, const QString& access) {
    for (int row = 0; row < list->ItemCount(); ++row) {
        if (list->ItemText(row, 0) == profile && list->ItemText(row, 1) == access) {
            return row;
        }
    }
    return -1;
}

// Clicks that rule's row; false when the list has none.
inline bool ClickRule(ReportListView* list, const QString& profile, const QString& access) {
    list->Model()->Flush();
    const int row = RuleRow(list, profile, access);
    if (row < 0) {
        return false;
    }
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    return true;
}

// The port lists the SETs carried, as "index=hex".
inline std::vector<std::string> PortListsSent(const std::vector<SimSet>& sets, const RuleResetCase& c) {
    const std::string prefix = c.entry + "." + std::to_string(c.portsColumn) + ".";
    std::vector<std::string> lists;
    for (const std::string& varbind : Written(sets)) {
        if (varbind.rfind(prefix, 0) == 0) {
            lists.push_back(varbind.substr(prefix.size()));
        }
    }
    return lists;
}

// Runs the paths on the open dialog. `sets` gives the SETs since the last `mark`.
inline void ExpectResetsUntickEveryPort(TAclRuleDialog& form, const RuleResetCase& c,
                                        const std::function<std::vector<SimSet>()>& sets,
                                        const std::function<void()>& mark) {
    SCOPED_TRACE(c.what);
    FeatureRequest* request = form.RuleRequest;
    ReportListView* list = request->ListView;
    const auto idle = [&] { return WaitIdle(request); };
    const auto click = [&](const char* button) { Click(form.Find<QPushButton>(button)); };
    const auto showHeld = [&] {
        ASSERT_TRUE(ClickRule(list, c.heldProfile, c.heldAccess));
        ASSERT_FALSE(TickedPortsIn(&form).empty()) << "the rule shown holds ports";
    };
    const auto typeNewRule = [&] {
        Type(form.Find<QLineEdit>(c.profileEdit), QString::fromLatin1(c.newProfile));
        Type(form.Find<QLineEdit>(c.accessEdit), QString::fromLatin1(c.newAccess));
        auto* permit = form.Find<QCheckBox>("cbxPermit");
        if (!permit->isChecked()) {
            permit->click();
        }
    };
    const std::string newIndex = std::string(c.newProfile) + "." + c.newAccess;
    ASSERT_TRUE(idle());
    TakePromptTexts();

    // A click beside the rows, then a new rule without a port: refused, nothing sent.
    showHeld();
    ClickEmptyPart(list);
    EXPECT_TRUE(TickedPortsIn(&form).empty()) << "click beside the rows";
    mark();
    typeNewRule();
    click("AddButton");
    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"You must choose at least 1 port!"});
    EXPECT_TRUE(sets().empty());

    // The same rule on port 3: port 3 alone is sent; the editor is empty after the Add.
    TickPorts(form.PortSelector, {3});
    click("AddButton");
    ASSERT_TRUE(idle());
    EXPECT_TRUE(TakePromptTexts().empty());
    EXPECT_EQ(PortListsSent(sets(), c), std::vector<std::string>{newIndex + "=2000000000000000"});
    EXPECT_TRUE(TickedPortsIn(&form).empty()) << "Add";

    // Refresh.
    showHeld();
    click("GetButton");
    ASSERT_TRUE(idle());
    EXPECT_TRUE(TickedPortsIn(&form).empty()) << "Refresh";

    // Edit of the new rule writes its own port back, and empties the editor.
    ASSERT_TRUE(ClickRule(list, QString::fromLatin1(c.newProfile), QString::fromLatin1(c.newAccess)));
    EXPECT_EQ(TickedPorts(form.PortSelector), std::vector<int>{3});
    mark();
    click("EditButton");
    ASSERT_TRUE(idle());
    TakePromptTexts();
    EXPECT_EQ(PortListsSent(sets(), c), std::vector<std::string>{newIndex + "=2000000000000000"});
    EXPECT_TRUE(TickedPortsIn(&form).empty()) << "Edit";

    // Delete (answered OK where the dialog asks) sends the status alone and empties the editor.
    ASSERT_TRUE(ClickRule(list, QString::fromLatin1(c.newProfile), QString::fromLatin1(c.newAccess)));
    mark();
    click("DeleteButton");
    ASSERT_TRUE(idle());
    TakePromptTexts();
    EXPECT_EQ(Written(sets()), std::vector<std::string>{c.entry + "." + std::to_string(c.statusColumn) + "." +
                                                        newIndex + "=6"});
    EXPECT_TRUE(TickedPortsIn(&form).empty()) << "Delete";
    EXPECT_EQ(RuleRow(list, QString::fromLatin1(c.newProfile), QString::fromLatin1(c.newAccess)), -1);
}
