// Request panels, the generic dialog's set-up and the write guards, without network.

#include "framework/bitmapbutton.h"
#include "framework/blockingmodeguard.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/msgpanel.h"
#include "framework/snmpeditorpanel.h"
#include "framework/snmplistviewpanel.h"
#include "platform/appexception.h"
#include "snmp/skipflagsguard.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/framework/frameworktest.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include <QComboBox>
#include <QDialog>
#include <QLayout>
#include <QLineEdit>

namespace {

std::string FailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const AppException& e) {
        return e.Message + (e.HelpContext != 0 ? " (code)" : "");
    }
    return "no failure";
}

} // namespace

TEST(SNMPPanel, SizesItselfAroundItsChildAndTheButtonColumn) {
    struct Case {
        QSize child;
        QSize expected; // 0 height: the button column's height plus the status bar
    };
    QWidget owner;
    auto request = MakeRequest(&owner, arrays::kUtilization, SVT_SV);
    const std::vector<Case> cases = {
        {QSize(300, 400), QSize(300 + 116 + 3 + 3, 400 + 20)},
        {QSize(200, 30), QSize(200 + 116 + 3 + 3, 0)},
    };
    for (const Case& c : cases) {
        auto* panel = new TSNMPPanel(&owner, nullptr, request.get());
        auto* child = new QWidget;
        child->resize(c.child);
        panel->ShowChild(child);
        const int height = c.expected.height() != 0 ? c.expected.height()
                                                    : panel->Buttons->minimumHeight() + TMsgPanel::kHeight;
        EXPECT_EQ(panel->sizeHint(), QSize(c.expected.width(), height));
        EXPECT_EQ(child->parentWidget(), panel->ClientPanel);
        // A second child takes the place; the first stays hidden in the client area.
        auto* other = new QWidget;
        panel->ShowChild(other);
        EXPECT_TRUE(child->isHidden());
        EXPECT_EQ(child->parentWidget(), panel->ClientPanel);
        EXPECT_EQ(panel->Child, other);
    }
}

TEST(SNMPPanel, FitsItsFormBetweenTheLimits) {
    struct Case {
        QSize form;
        QSize child; // tall enough that the button column does not count
        QSize expected;
    };
    // The panel is the child plus 122 pixels of splitter and button column, plus the 20 of its status bar.
    const std::vector<Case> cases = {
        {QSize(159, 105), QSize(100, 400), QSize(350, 420)},   // at least 350 wide
        {QSize(159, 105), QSize(2000, 2000), QSize(800, 550)}, // at most 800 x 550
        {QSize(700, 500), QSize(100, 400), QSize(700, 500)},   // a larger form keeps its size
        {QSize(159, 105), QSize(500, 450), QSize(622, 470)},
    };
    for (const Case& c : cases) {
        QWidget owner;
        auto request = MakeRequest(&owner, arrays::kUtilization, SVT_SV);
        QDialog form;
        form.resize(c.form);
        auto* panel = new TSNMPPanel(&form, nullptr, request.get());
        auto* child = new QWidget;
        child->resize(c.child);
        panel->ShowChild(child);
        panel->FitHostForm(&form);
        EXPECT_EQ(form.size(), c.expected) << c.child.width() << "x" << c.child.height();
        EXPECT_EQ(panel->HostForm, &form);
        EXPECT_EQ(panel->parentWidget()->layout()->indexOf(panel), 0) << "the panel fills the form";
    }
}

TEST(SNMPPanel, CloseWithoutAHostFormSaysSo) {
    QWidget owner;
    auto request = MakeRequest(&owner, arrays::kUtilization, SVT_SV);
    TSNMPPanel panel(&owner, nullptr, request.get());
    TestPrompt().shown.clear();
    panel.Buttons->CloseButton->click();
    ASSERT_EQ(TestPrompt().shown.size(), 1u);
    EXPECT_EQ(TestPrompt().shown[0].text, "Please initial close form");
    // Stop enables Refresh and stops the request.
    panel.Buttons->RefreshButton->setEnabled(false);
    panel.Buttons->StopButton->RunClick();
    EXPECT_TRUE(panel.Buttons->RefreshButton->isEnabled());
    EXPECT_EQ(request->Active, 0);
}

TEST(SNMPEditorPanel, SetVarFormatBindsEditRowsAndRefusesOthersWithoutLosingTheirBinding) {
    QWidget owner;
    auto request = MakeRequest(&owner, arrays::kTimeServers, SVT_SV);
    TSNMPEditorPanel panel(&owner, request.get());
    TEditsPanel& editor = *panel.Editor;
    struct Case {
        int row;
        const char* format;
        std::string failure;
        char ruleType; // of the row's edit afterwards; 0 for a combo box
    };
    const std::vector<Case> cases = {
        {4, "%i{n30x99999l5}", "no failure", 'i'},
        {2, "%s{I}", "no failure", 's'},
        {0, "%s", "Can not set Var format to a ComboBox!", 0},
        {1, "%s", "Unknow UI Control type!", 's'}, // read-only row with named values
        {7, "%s", "Unknow UI Control type!", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(FailureOf([&] { panel.SetVarFormat(c.row, c.format); }), c.failure);
        if (c.row < editor.RowCount()) {
            if (auto* edit = qobject_cast<QLineEdit*>(editor.Rows[static_cast<size_t>(c.row)].control)) {
                const VkEditConstraint::Rule* rule = request->InputRules->FindRule(edit);
                ASSERT_NE(rule, nullptr);
                EXPECT_EQ(rule->Spec.TypeLetter, c.ruleType);
            }
        }
    }
    // The refused combo row still follows its variable.
    request->VarList.Item(0).value = "enabled";
    request->FillControls(0);
    EXPECT_EQ(qobject_cast<QComboBox*>(editor.Rows[0].control)->currentText(), "enabled");
    // A check function goes with the rule.
    int checks = 0;
    panel.SetVarFormatWithCheck(4, "%s{Z}", [&](QLineEdit*) {
        ++checks;
        return true;
    });
    auto* poll = qobject_cast<QLineEdit*>(editor.Rows[4].control);
    EXPECT_TRUE(static_cast<bool>(request->InputRules->FindRule(poll)->Check));
}

TEST(ConfigForm, RefusesToChangeItsKindOrToTakePagesItCannotHold) {
    QWidget owner;
    auto first = MakeRequest(&owner, arrays::kTimeServers, SVT_SV);
    auto second = MakeRequest(&owner, arrays::kProfiles, MVT_UMV);
    struct Case {
        const char* name;
        std::function<void(TConfigForm&)> before;
        std::function<void(TConfigForm&)> misuse;
        std::string failure;
    };
    const std::vector<Case> cases = {
        {"list after editor", [&](TConfigForm& f) { f.SetEditor(first.get()); },
         [&](TConfigForm& f) { f.SetListView(second.get(), -1, nullptr, -1, nullptr); },
         "Can not change Type of a Config Form!"},
        {"pages after list", [&](TConfigForm& f) { f.SetListView(second.get(), -1, nullptr, -1, nullptr); },
         [&](TConfigForm& f) { f.SetPages(); }, "Can not change Type of a Config Form!"},
        {"editor page on an editor", [&](TConfigForm& f) { f.SetEditor(first.get()); },
         [&](TConfigForm& f) { f.AddEditorPage("Page", second.get()); },
         "Can not add editor page to a none-page pannel!"},
        {"editor page before any kind", [](TConfigForm&) {},
         [&](TConfigForm& f) { f.AddEditorPage("Page", second.get()); },
         "Can not add editor page to a none-page pannel!"},
        {"list page before any kind", [](TConfigForm&) {},
         [&](TConfigForm& f) { f.AddListViewPage("Page", second.get(), -1, nullptr, -1, nullptr); },
         "Can not add listview page to a none-page pannel!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TConfigForm form;
        c.before(form);
        const uint8_t type = form.Type;
        const size_t requests = form.Requests.size();
        EXPECT_EQ(FailureOf([&] { c.misuse(form); }), c.failure);
        EXPECT_EQ(form.Type, type);
        EXPECT_EQ(form.Requests.size(), requests);
    }
}

TEST(ConfigForm, ListViewRefusesAddAndDeleteValuesTheStatusDoesNotOffer) {
    QWidget owner;
    auto request = MakeRequest(&owner, arrays::kProfiles, MVT_UMV);
    struct Case {
        int addIndex;
        const char* addValue;
        int deleteIndex;
        const char* deleteValue;
        std::string failure;
        bool add;
        bool del;
    };
    const std::vector<Case> cases = {
        {2, "createAndGo", 2, "destroy", "no failure", true, true},
        {-1, nullptr, -1, nullptr, "no failure", false, false},
        {2, "createAndStay", 2, "destroy",
         "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:createAndStay", false, false},
        {2, "createAndGo", 2, "remove",
         "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:remove", true, false},
        {1, "createAndGo", 2, "destroy",
         "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:createAndGo", false,
         false}, // the description row has no named values
    };
    for (const Case& c : cases) {
        TConfigForm form;
        TSNMPListViewPanel* panel = nullptr;
        EXPECT_EQ(FailureOf([&] {
                      panel = form.SetListView(request.get(), c.addIndex, c.addValue, c.deleteIndex,
                                               c.deleteValue);
                  }),
                  c.failure);
        auto* list = form.findChild<TSNMPListViewPanel*>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(!list->Buttons->AddButton->isHidden(), c.add) << c.failure;
        EXPECT_EQ(!list->Buttons->DeleteButton->isHidden(), c.del) << c.failure;
        EXPECT_FALSE(list->Buttons->EditButton->isEnabled());
    }
}

TEST(WriteGuards, GiveBackSkipFlagsAndModeWhateverWayTheWriteEnds) {
    QWidget owner;
    auto request = MakeRequest(&owner, arrays::kTimeServers, SVT_SV);
    VkSNMPVarList& vars = request->VarList;
    vars.Item(1).access |= VkAccess::invalid; // set by someone else before the write
    request->Asynchronous = 1;
    try {
        BlockingModeGuard blocking(*request);
        SkipFlagsGuard skips(vars);
        skips.Skip(0);
        skips.Skip(3);
        vars.Item(1).access &= ~VkAccess::invalid;
        EXPECT_EQ(request->Asynchronous, 0);
        throw std::runtime_error("the write failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(request->Asynchronous, 1);
    const std::vector<bool> skipped = {false, true, false, false, false};
    for (int i = 0; i < vars.Count(); ++i) {
        EXPECT_EQ((vars.Item(i).access & VkAccess::invalid) != 0, skipped[static_cast<size_t>(i)]) << i;
    }
}

TEST(RowHint, PadsEveryCaptionWithTabsToTheLongest) {
    EXPECT_EQ(RowHintText({"Index", "Description", "Row Status"}, {"7", "lab", "active"}),
              "Index\t\t\t\t\t\t  7\nDescription  lab\nRow Status\t  active\n");
    EXPECT_EQ(RowHintText({"A"}, {}), "A  \n");
    EXPECT_EQ(RowHintText({}, {}), "");
}
