// The IP interface dialog against the simulated switches: adding with the governing boxes (addresses
// left out when empty), the checks of Add and Edit with their messages, Edit of a listed interface,
// Delete and the protected "System" interface, on both models.

#include "forms/routing/ipctrlform.h"
#include "platform/reportlistview.h"
#include "snmp/vkhexform.h"
#include "tests/forms_routing/routingtest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr const char* kIpControlHandler = "IPControlTable1Click";

std::string IpColumn(int model, int column, const std::string& name) {
    return std::string("1.3.6.1.4.1.77413.11.114.1.") + (model == 28 ? "1" : "3") + ".3.2.1.3.1." +
           std::to_string(column) + "." + TextIndex(name);
}

struct IpControlFields {
    explicit IpControlFields(QDialog* editor)
        : name(editor->findChild<QLineEdit*>("edtInterface")),
          nameBox(editor->findChild<QCheckBox*>("CheckBox1")),
          address(editor->findChild<QLineEdit*>("edtIPAddr")), mask(editor->findChild<QLineEdit*>("edtMask")),
          vlan(editor->findChild<QLineEdit*>("edtVlan")),
          secondary(editor->findChild<QComboBox*>("cbxSecondary")),
          addressBox(editor->findChild<QCheckBox*>("CheckBox2")),
          maskBox(editor->findChild<QCheckBox*>("CheckBox3")),
          vlanBox(editor->findChild<QCheckBox*>("CheckBox4")),
          secondaryBox(editor->findChild<QCheckBox*>("CheckBox5")) {}

    QLineEdit* name;
    QCheckBox* nameBox;
    QLineEdit* address;
    QLineEdit* mask;
    QLineEdit* vlan;
    QComboBox* secondary;
    QCheckBox* addressBox;
    QCheckBox* maskBox;
    QCheckBox* vlanBox;
    QCheckBox* secondaryBox;
};

class IpCtrlDialog : public RoutingDialogTest {
protected:
    static void InEditForm(TIpCtrlForm& form, const char* button,
                           const std::function<void(QDialog*)>& steps) {
        ASSERT_TRUE(WaitIdle(form.IpRequest));
        InSubDialog(form.Find<QPushButton>(button), form.EditForm, steps);
        ASSERT_TRUE(WaitIdle(form.IpRequest));
    }

    static void Remove(int model, const std::string& name) {
        RawSet({{IpColumn(model, 16, name), VkSyntax::integer, "6"}});
    }
};

TEST_F(IpCtrlDialog, AddWithoutAddressesLeavesThemOutAndWritesTheTickedFields) {
    for (int model : {28, 52}) {
        SCOPED_TRACE(model);
        UseSwitch(model);
        WithForm<TIpCtrlForm>(kIpControlHandler, [&](TIpCtrlForm& form) {
            InEditForm(form, "btnAdd", [&](QDialog* editor) {
                IpControlFields f(editor);
                EXPECT_EQ(editor->windowTitle(), form.windowTitle() + " (Add)");
                EXPECT_EQ(form.EditForm->SetButton->text(), "Add");
                // The interface name's box stands in its row, ticked and disabled: the name is always taken.
                ASSERT_NE(f.nameBox, nullptr);
                EXPECT_EQ(f.nameBox->text(), "Interface Name");
                EXPECT_TRUE(f.nameBox->isChecked());
                EXPECT_FALSE(f.nameBox->isEnabled());
                Type(f.name, "ip20");
                f.addressBox->setChecked(true); // ticked, but both addresses are empty
                f.maskBox->setChecked(true);
                Type(f.vlan, "vlan20");
                f.vlanBox->setChecked(true);
                Click(form.EditForm->SetButton);
                EXPECT_FALSE(editor->isVisible());
            });
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{IpColumn(model, 5, "ip20") + "=" + OctetsToHex("vlan20"),
                                                IpColumn(model, 16, "ip20") + "=4"}}));
            EXPECT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "ip20"));
        });
        Remove(model, "ip20");
    }
}

TEST_F(IpCtrlDialog, AddChecksTheAddressMaskNameAndVlan) {
    struct Case {
        const char* name;
        const char* address;
        const char* mask;
        const char* vlan;
        const char* message;
    } cases[] = {
        {"ip30", "10.3.0", "255.255.255.0", "vlan30", "Please input a valid IP."},
        {"ip30", "", "255.255.255.0", "vlan30", "Please input a valid IP."},
        {"ip30", "10.3.0.1", "255.0.255.0", "vlan30", "Please input valid Subnet Mask."},
        {"ip30", "10.3.0.1", "", "vlan30", "Please input valid Subnet Mask."},
        {"", "10.3.0.1", "255.255.255.0", "vlan30", "Please input Interface Name."},
        {"System", "10.3.0.1", "255.255.255.0", "vlan30", "Please input different Interface Name."},
        {"ip30", "10.3.0.1", "255.255.255.0", "", "Please input a VLAN name."},
        {"ip30", "10.3.0.1", "255.255.255.0", "default", "The VLAN already has a IP Interface!"},
    };
    WithForm<TIpCtrlForm>(kIpControlHandler, [&](TIpCtrlForm& form) {
        InEditForm(form, "btnAdd", [&](QDialog* editor) {
            IpControlFields f(editor);
            for (const Case& c : cases) {
                SCOPED_TRACE(c.message);
                Type(f.name, c.name);
                Type(f.address, c.address);
                Type(f.mask, c.mask);
                Type(f.vlan, c.vlan);
                TakePromptTexts();
                Click(form.EditForm->SetButton);
                EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.message});
                EXPECT_TRUE(editor->isVisible());
            }
            // A secondary interface may share its VLAN; "system" is another name than "System".
            Type(f.name, "system");
            f.secondary->setCurrentIndex(f.secondary->findText("true"));
            f.secondaryBox->setChecked(true);
            f.addressBox->setChecked(true);
            f.maskBox->setChecked(true);
            Click(form.EditForm->SetButton);
            // The VLAN name typed last is left out with its box: the write says so as the dialog goes.
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{
                                             "Not written: VLAN Name was changed but its box is not ticked"});
            EXPECT_FALSE(editor->isVisible());
        });
        EXPECT_EQ(
            SetsOf(NewSets()),
            (Sets{{IpColumn(28, 3, "system") + "=10.3.0.1", IpColumn(28, 4, "system") + "=255.255.255.0",
                   IpColumn(28, 7, "system") + "=1", IpColumn(28, 16, "system") + "=4"}}));
    });
    Remove(28, "system");
}

TEST_F(IpCtrlDialog, EditWritesTheTickedFieldsOfTheSelectedInterface) {
    WithForm<TIpCtrlForm>(kIpControlHandler, [&](TIpCtrlForm& form) {
        ASSERT_TRUE(WaitIdle(form.IpRequest));
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "ip10"));
        InEditForm(form, "btnEdit", [&](QDialog* editor) {
            IpControlFields f(editor);
            EXPECT_EQ(editor->windowTitle(), form.windowTitle() + " (Edit)");
            EXPECT_EQ(f.name->text(), "ip10");
            EXPECT_TRUE(f.name->isReadOnly());
            EXPECT_TRUE(f.nameBox->isChecked());
            EXPECT_FALSE(f.nameBox->isEnabled());
            EXPECT_EQ(f.address->text(), "10.10.0.1");
            Type(f.address, "10.10.0.2");
            Type(f.mask, "255.255.0.255");
            f.addressBox->setChecked(true);
            f.maskBox->setChecked(true);
            Click(form.EditForm->SetButton);
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Please input valid Subnet Mask."});
            Type(f.mask, "255.255.0.0");
            Click(form.EditForm->SetButton);
            EXPECT_FALSE(editor->isVisible());
        });
        // The ticked fields, with the State the row was read with.
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{IpColumn(28, 3, "ip10") + "=10.10.0.2", IpColumn(28, 4, "ip10") + "=255.255.0.0",
                         IpColumn(28, 16, "ip10") + "=1"}}));
    });
    RawSet({{IpColumn(28, 3, "ip10"), VkSyntax::ipaddress, "10.10.0.1"},
            {IpColumn(28, 4, "ip10"), VkSyntax::ipaddress, "255.255.255.0"}});
}

// Edit with a new IP address typed but its box left unticked: the address is not written, and the write
// says so, in a box as the dialog closes and after the outcome in the status line, where it stays once
// the list has been read again. Ticked, the next Edit writes it, and nothing is left to say.
TEST_F(IpCtrlDialog, EditNamesAChangedFieldItLeavesUnticked) {
    const std::string notice = "Not written: IP Address was changed but its box is not ticked";
    WithForm<TIpCtrlForm>(kIpControlHandler, [&](TIpCtrlForm& form) {
        auto* list = form.Find<ReportListView>("ListView1");
        ASSERT_TRUE(WaitIdle(form.IpRequest));
        ASSERT_TRUE(ClickRowOf(list, "ip10"));
        InEditForm(form, "btnEdit", [&](QDialog* editor) {
            IpControlFields f(editor);
            Type(f.address, "10.10.0.9");
            Click(form.EditForm->SetButton);
            EXPECT_FALSE(editor->isVisible());
        });
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{IpColumn(28, 16, "ip10") + "=1"}}));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{notice});
        const QString status = form.StatusPanel0->text();
        EXPECT_TRUE(status.startsWith("Get: Ok!") && status.endsWith(QString::fromStdString(" " + notice)))
            << status.toStdString();

        MarkSets();
        ASSERT_TRUE(ClickRowOf(list, "ip10"));
        InEditForm(form, "btnEdit", [&](QDialog* editor) {
            IpControlFields f(editor);
            EXPECT_EQ(f.address->text(), "10.10.0.1") << "what the switch holds";
            Type(f.address, "10.10.0.9");
            f.addressBox->setChecked(true);
            Click(form.EditForm->SetButton);
            EXPECT_FALSE(editor->isVisible());
        });
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{IpColumn(28, 3, "ip10") + "=10.10.0.9", IpColumn(28, 16, "ip10") + "=1"}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_FALSE(form.StatusPanel0->text().contains("Not written"))
            << form.StatusPanel0->text().toStdString();
    });
    RawSet({{IpColumn(28, 3, "ip10"), VkSyntax::ipaddress, "10.10.0.1"}});
}

TEST_F(IpCtrlDialog, DeleteWritesStateDestroyAloneAndNeverForTheSystemInterface) {
    RawSet({{IpColumn(28, 5, "ip40"), VkSyntax::displaystr, "vlan40"},
            {IpColumn(28, 16, "ip40"), VkSyntax::integer, "4"}});
    MarkSets();
    WithForm<TIpCtrlForm>(kIpControlHandler, [&](TIpCtrlForm& form) {
        ASSERT_TRUE(WaitIdle(form.IpRequest));
        auto* list = form.Find<ReportListView>("ListView1");
        auto* remove = form.Find<QPushButton>("btnDel");
        ASSERT_TRUE(ClickRowOf(list, "System"));
        EXPECT_FALSE(remove->isEnabled());
        form.DeleteClick();
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"The system IP interface can't be deleted."});
        EXPECT_TRUE(NewSets().empty());
        ASSERT_TRUE(ClickRowOf(list, "ip40"));
        EXPECT_TRUE(remove->isEnabled());
        Click(remove);
        ASSERT_TRUE(WaitIdle(form.IpRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{IpColumn(28, 16, "ip40") + "=6"}}));
    });
}

} // namespace
