// The "No Limit" box bound to a request: what a read shows on the box and its edit, and what a write
// takes from them, for the sentinels the dialogs use.

#include "framework/nolimitbox.h"
#include "platform/reportlistview.h"
#include "snmp/vksnmprequest2edits.h"

#include <gtest/gtest.h>
#include <string>

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

namespace {

const MibVarDef kLimits[] = {
    {"1.3.6.1.4.1.77413.99.1.1", "Maximum Rate", VkSyntax::integer, VkAccess::readwrite},
    {"1.3.6.1.4.1.77413.99.1.2", "Learning Limit", VkSyntax::integer, VkAccess::readwrite},
    {"1.3.6.1.4.1.77413.99.1.3", "Life Time", VkSyntax::guage, VkAccess::readwrite},
    {},
};

struct Pair {
    QWidget owner;
    VkSNMPRequest2Edits request{&owner};
    QCheckBox* box = new QCheckBox(QStringLiteral("No Limit"), &owner);
    QLineEdit* edit = new QLineEdit(&owner);
    NoLimitBox* noLimit = nullptr;

    Pair(int var, const char* sentinel) {
        request.VarList = VkSNMPVarList(kLimits, SVT_SV, 0);
        noLimit = BindNoLimit(request, var, box, edit, sentinel);
    }
    void Show(int var, const char* value) {
        request.VarList.Item(var).value = value;
        request.FillControls(-1);
    }
    std::string Written(int var) {
        request.PrepareSet();
        return request.VarList.Item(var).value;
    }
};

} // namespace

TEST(NoLimitBox, AReadOfTheSentinelTicksTheBoxAndLocksTheEdit) {
    const struct {
        int var;
        const char* sentinel;
        const char* shown;
        bool ticked;
        const char* editText;
    } cases[] = {
        {0, "0", "0", true, "0"},
        {0, "0", "No Limit", true, "0"}, // a list row that shows the unlimited value by name
        {0, "0", "2048", false, "2048"},
        {1, "-1", "-1", true, "-1"},
        {1, "-1", "0", false, "0"},
        {2, "4294967295", "4294967295", true, "4294967295"},
        {2, "4294967295", "300", false, "300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sentinel) + " shown as " + c.shown);
        Pair pair(c.var, c.sentinel);
        pair.box->setChecked(!c.ticked); // the box moves whatever it showed before
        pair.Show(c.var, c.shown);
        EXPECT_EQ(pair.box->isChecked(), c.ticked);
        EXPECT_EQ(pair.edit->text().toStdString(), c.editText);
        EXPECT_EQ(pair.edit->isEnabled(), !c.ticked);
        EXPECT_EQ(pair.Written(c.var), c.ticked ? c.sentinel : c.shown);
    }
}

TEST(NoLimitBox, TheUserTicksForTheSentinelAndUnticksForANumber) {
    Pair pair(2, "4294967295");
    pair.Show(2, "300");
    pair.box->click();
    EXPECT_FALSE(pair.edit->isEnabled());
    EXPECT_EQ(pair.edit->text(), "4294967295");
    EXPECT_EQ(pair.Written(2), "4294967295");

    pair.box->click();
    EXPECT_TRUE(pair.edit->isEnabled());
    EXPECT_TRUE(pair.edit->text().isEmpty()) << "unticked, the edit asks for a number";
    pair.edit->setText("600");
    EXPECT_EQ(pair.Written(2), "600");
}

// The request enables and disables its bound controls (after a table read, on a row selection): the
// edit follows the box and stays locked while the box is ticked.
TEST(NoLimitBox, TheEditStaysLockedWhileTicked) {
    Pair pair(0, "0");
    pair.Show(0, "0");
    pair.request.EnableControls(false);
    EXPECT_FALSE(pair.box->isEnabled());
    EXPECT_FALSE(pair.edit->isEnabled());
    pair.request.EnableControls(true);
    EXPECT_TRUE(pair.box->isEnabled());
    EXPECT_FALSE(pair.edit->isEnabled());
    pair.edit->setEnabled(true); // whoever tries
    EXPECT_FALSE(pair.edit->isEnabled());

    pair.Show(0, "512");
    EXPECT_TRUE(pair.edit->isEnabled());
    pair.request.EnableControls(false);
    EXPECT_FALSE(pair.edit->isEnabled());
    pair.request.EnableControls(true);
    EXPECT_TRUE(pair.edit->isEnabled());
}

// A table whose rows show the unlimited value by name: the row selected fills the box and the edit, and
// the write takes the sentinel or the number typed, never the row's text.
TEST(NoLimitBox, ARowThatShowsNoLimitByNameWritesTheSentinelOrTheNumber) {
    QWidget owner;
    auto* list = new ReportListView(&owner);
    VkSNMPRequest2Edits request(&owner);
    request.VarList = VkSNMPVarList(kLimits, MVT_UMV, 0);
    request.BindListView(list, true);
    auto* box = new QCheckBox(QStringLiteral("No Limit"), &owner);
    auto* edit = new QLineEdit(&owner);
    BindNoLimit(request, 0, box, edit, "0");
    for (const char* rate : {"No Limit", "640"}) {
        request.VarList.Item(0).value = rate;
        request.AddRow();
    }
    list->SelectRow(0);
    EXPECT_TRUE(box->isChecked());
    request.PrepareSet();
    EXPECT_EQ(request.VarList.Item(0).value, "0");

    box->click();
    edit->setText("128");
    request.PrepareSet();
    EXPECT_EQ(request.VarList.Item(0).value, "128");

    list->SelectRow(1);
    EXPECT_FALSE(box->isChecked());
    box->click();
    request.PrepareSet();
    EXPECT_EQ(request.VarList.Item(0).value, "0");
}

// A limit the switch reads back as another value than the one the dialog writes for no limit (65535
// written, -1 read): that value ticks the box too and is written back as read, until the user ticks the
// box anew.
TEST(NoLimitBox, AnotherNoLimitValueReadIsShownTickedAndWrittenBackAsRead) {
    QWidget owner;
    VkSNMPRequest2Edits request{&owner};
    auto* box = new QCheckBox(QStringLiteral("No Limit"), &owner);
    auto* edit = new QLineEdit(&owner);
    request.VarList = VkSNMPVarList(kLimits, SVT_SV, 0);
    BindNoLimit(request, 1, box, edit, "65535", "-1");
    const auto show = [&](const char* value) {
        request.VarList.Item(1).value = value;
        request.FillControls(-1);
    };
    const auto written = [&] {
        request.PrepareSet();
        return request.VarList.Item(1).value;
    };

    show("-1");
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->text(), "-1");
    EXPECT_EQ(written(), "-1");

    show("65535");
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(edit->text(), "65535");
    EXPECT_EQ(written(), "65535");

    show("-1");
    box->click();
    box->click(); // ticked by the user: the dialog's own value
    EXPECT_EQ(edit->text(), "65535");
    EXPECT_EQ(written(), "65535");

    show("300");
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(written(), "300");
}
