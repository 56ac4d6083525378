// The protocol VLAN group dialog, opened as its menu command opens it: its blocking request, the Add
// checks, what Add and Delete write, and a failed read.

#include "forms/l2/protocolvlangroupform.h"
#include "platform/reportlistview.h"
#include "snmp/snmpsession.h"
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
constexpr const char* kGroupHandler = "ProtocolVLANGroup1Click";

using Sets = std::vector<std::vector<std::string>>;

std::string At(int column, const std::string& row) {
    return kGroupEntry + "." + std::to_string(column) + "." + row;
}

// The dialog's controls, by their names.
struct GroupControls {
    explicit GroupControls(TProtocolVLANGroupForm& form)
        : list(form.Find<ReportListView>("ListView1")), type(form.Find<QComboBox>("TypeComboBox")),
          value(form.Find<QLineEdit>("ValueEdit")), id(form.Find<QLineEdit>("IDEdit")),
          status(form.Find<QComboBox>("RowComboBox")), count(form.Find<QLabel>("Static")),
          refresh(form.Find<QPushButton>("GetButton")), add(form.Find<QPushButton>("AddButton")),
          remove(form.Find<QPushButton>("DeleteButton")) {}

    ReportListView* list;
    QComboBox* type;
    QLineEdit* value;
    QLineEdit* id;
    QComboBox* status;
    QLabel* count;
    QPushButton* refresh;
    QPushButton* add;
    QPushButton* remove;
};

using ProtocolGroupDialog = L2DialogTest;

TEST_F(ProtocolGroupDialog, AddWritesGroupAndRowStatusAtTheTemplatesRow) {
    WithForm<TProtocolVLANGroupForm>(kGroupHandler, [&](TProtocolVLANGroupForm& form) {
        GroupControls c(form);
        EXPECT_GT(c.list->ItemCount(), 0); // read as the dialog was shown
        EXPECT_FALSE(c.remove->isEnabled());
        EXPECT_EQ(c.status->currentText(), "createAndGo");
        c.type->setCurrentIndex(c.type->findText("ethernet"));
        Type(c.value, "0800");
        Type(c.id, "3");
        Click(c.add);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(3, "1.2.8.0") + "=3", At(4, "1.2.8.0") + "=4"}}));
        EXPECT_TRUE(ClickRowOf(c.list, "ethernet"));
        EXPECT_EQ(c.count->text(), QString::number(c.list->ItemCount()));
    });
    RawSet({{At(4, "1.2.8.0"), VkSyntax::integer, "6"}});
}

TEST_F(ProtocolGroupDialog, AddChecksEachFieldInOrder) {
    WithForm<TProtocolVLANGroupForm>(kGroupHandler, [&](TProtocolVLANGroupForm& form) {
        GroupControls c(form);
        Click(c.add);
        c.type->setCurrentIndex(0);
        Click(c.add);
        Type(c.value, "0800");
        Click(c.add);
        Type(c.id, "3");
        c.status->setCurrentIndex(c.status->findText("active"));
        Click(c.add);
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Template Frame Type must be set.",
                                            "Template Protocol Value must be set.", "Group ID must be set.",
                                            "Group Row Status must be createAndGo."}));
        Type(c.id, "17"); // outside 1 to 16, never left
        c.status->setCurrentIndex(c.status->findText("createAndGo"));
        form.AddButtonClick();
        EXPECT_EQ(TakePromptTexts().size(), 1u);
        EXPECT_EQ(c.id->text(), "17");
        EXPECT_TRUE(NewSets().empty());
    });
}

TEST_F(ProtocolGroupDialog, DeleteWritesRowStatusDestroyAlone) {
    ASSERT_TRUE(RawSet(
        {{At(3, "2.2.136.142"), VkSyntax::integer, "9"}, {At(4, "2.2.136.142"), VkSyntax::integer, "4"}}));
    setMark_ = switch_.SetCount();
    WithForm<TProtocolVLANGroupForm>(kGroupHandler, [&](TProtocolVLANGroupForm& form) {
        GroupControls c(form);
        Click(c.refresh);
        EXPECT_FALSE(c.remove->isEnabled()); // until a row is clicked
        ASSERT_TRUE(ClickRowOf(c.list, "rfc1042"));
        const int row = c.list->SelectedRow();
        ASSERT_GE(row, 0);
        // The rfc1042 rows: the seed's AAAA and the test's 888E; select the latter.
        for (int r = 0; r < c.list->ItemCount(); ++r) {
            if (c.list->ItemText(r, 1) == "888E") {
                c.list->SelectRow(r);
            }
        }
        ASSERT_EQ(c.value->text(), "888E");
        EXPECT_TRUE(c.remove->isEnabled());
        EXPECT_FALSE(c.value->isEnabled());
        Click(c.remove);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(4, "2.2.136.142") + "=6"}}));
        EXPECT_FALSE(c.remove->isEnabled());
        EXPECT_TRUE(c.value->isEnabled());
        EXPECT_EQ(c.status->currentText(), "createAndGo");
    });
}

TEST_F(ProtocolGroupDialog, AFailedReadIsShown) {
    SnmpDefaults.Timeout = 20; // one try of 200 ms
    SnmpDefaults.Retries = 0;
    switch_.Control({"--delay", "1000"});
    WithForm<TProtocolVLANGroupForm>(kGroupHandler, [&](TProtocolVLANGroupForm& form) {
        GroupControls c(form);
        EXPECT_TRUE(form.StatusPanel0->text().startsWith("Get: ")) << form.StatusPanel0->text().toStdString();
        EXPECT_EQ(form.StatusPanel0->text().indexOf("Ok"), -1);
        EXPECT_EQ(c.count->text(), "0");
    });
}

} // namespace
