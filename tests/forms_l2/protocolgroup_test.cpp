// The protocol VLAN group dialog, opened as its menu command opens it: its blocking request, the Add
// checks, what Add and Delete write, and a failed read.

#include "forms/l2/protocolvlangroupform.h"
#include "framework/featurerequest.h"
#include "platform/reportlistview.h"
#include "snmp/snmpsession.h"
#include "tests/common/scriptedprompt.h"
#include "tests/forms_l2/l2test.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kGroupEntry = "1.3.6.1.2.1.17.7.1.5.1.1";
constexpr const char* kHandler = "ProtocolVLANGroup1Click";

using Sets = std::vector<std::vector<std::string>>;

std::string At(int column, const std::string& row) {
    return kGroupEntry + "." + std::to_string(column) + "." + row;
}

using ProtocolGroupDialog = L2DialogTest;

TEST_F(ProtocolGroupDialog, AddWritesGroupAndRowStatusAtTheTemplatesRow) {
    WithForm<TProtocolVLANGroupForm>(kHandler, [&](TProtocolVLANGroupForm& form) {
        EXPECT_GT(form.ListView1->ItemCount(), 0); // read before the dialog was shown
        EXPECT_FALSE(form.DeleteButton->isEnabled());
        EXPECT_EQ(form.RowComboBox->currentText(), "createAndGo");
        form.TypeComboBox->setCurrentIndex(form.TypeComboBox->findText("ethernet"));
        TypeText(form.ValueEdit, "0800");
        TypeText(form.IDEdit, "3");
        Press(form.AddButton);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(3, "1.2.8.0") + "=3", At(4, "1.2.8.0") + "=4"}}));
        EXPECT_TRUE(ClickRowOf(form.ListView1, "ethernet"));
        EXPECT_EQ(form.Static->text(), QString::number(form.ListView1->ItemCount()));
    });
    RawSet({{At(4, "1.2.8.0"), VkSyntax::integer, "6"}});
}

TEST_F(ProtocolGroupDialog, AddChecksEachFieldInOrder) {
    WithForm<TProtocolVLANGroupForm>(kHandler, [&](TProtocolVLANGroupForm& form) {
        Press(form.AddButton);
        form.TypeComboBox->setCurrentIndex(0);
        Press(form.AddButton);
        TypeText(form.ValueEdit, "0800");
        Press(form.AddButton);
        TypeText(form.IDEdit, "3");
        form.RowComboBox->setCurrentIndex(form.RowComboBox->findText("active"));
        Press(form.AddButton);
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Template Frame Type must be set.",
                                            "Template Protocol Value must be set.", "Group ID must be set.",
                                            "Group Row Status must be createAndGo."}));
        TypeText(form.IDEdit, "17"); // outside 1 to 16, never left
        form.RowComboBox->setCurrentIndex(form.RowComboBox->findText("createAndGo"));
        form.AddButtonClick();
        EXPECT_EQ(TakePromptTexts().size(), 1u);
        EXPECT_EQ(form.IDEdit->text(), "17");
        EXPECT_TRUE(NewSets().empty());
    });
}

TEST_F(ProtocolGroupDialog, DeleteWritesRowStatusDestroyAlone) {
    ASSERT_TRUE(RawSet(
        {{At(3, "2.2.136.142"), VkSyntax::integer, "9"}, {At(4, "2.2.136.142"), VkSyntax::integer, "4"}}));
    setMark_ = switch_.SetCount();
    WithForm<TProtocolVLANGroupForm>(kHandler, [&](TProtocolVLANGroupForm& form) {
        Press(form.GetButton);
        EXPECT_FALSE(form.DeleteButton->isEnabled()); // until a row is clicked
        ASSERT_TRUE(ClickRowOf(form.ListView1, "rfc1042"));
        const int row = form.ListView1->SelectedRow();
        ASSERT_GE(row, 0);
        // The rfc1042 rows: the seed's AAAA and the test's 888E; select the latter.
        for (int r = 0; r < form.ListView1->ItemCount(); ++r) {
            if (form.ListView1->ItemText(r, 1) == "888E") {
                form.ListView1->SelectRow(r);
            }
        }
        ASSERT_EQ(form.ValueEdit->text(), "888E");
        EXPECT_TRUE(form.DeleteButton->isEnabled());
        EXPECT_FALSE(form.ValueEdit->isEnabled());
        Press(form.DeleteButton);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(4, "2.2.136.142") + "=6"}}));
        EXPECT_FALSE(form.DeleteButton->isEnabled());
        EXPECT_TRUE(form.ValueEdit->isEnabled());
        EXPECT_EQ(form.RowComboBox->currentText(), "createAndGo");
    });
}

TEST_F(ProtocolGroupDialog, AFailedReadIsShown) {
    SnmpDefaults.Timeout = 20;
    switch_.Control({"--delay", "1000"});
    WithForm<TProtocolVLANGroupForm>(kHandler, [&](TProtocolVLANGroupForm& form) {
        EXPECT_TRUE(form.StatusPanel0->text().startsWith("Get: ")) << form.StatusPanel0->text().toStdString();
        EXPECT_EQ(form.StatusPanel0->text().indexOf("Ok"), -1);
        EXPECT_EQ(form.Static->text(), "0");
    });
}

} // namespace
