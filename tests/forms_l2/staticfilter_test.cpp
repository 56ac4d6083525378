// The 802.1Q static unicast and multicast filtering dialogs, opened as their menu commands open them:
// what each action writes, its checks, the Add and Edit modes, and the busy refusals.

#include "forms/l2/multicastfilterinformationform.h"
#include "forms/l2/unicastfilterinformationform.h"
#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "tests/common/scriptedprompt.h"
#include "tests/forms_l2/l2test.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

const std::string kUnicastEntry = "1.3.6.1.2.1.17.7.1.3.1.1";
const std::string kMulticastEntry = "1.3.6.1.2.1.17.7.1.3.2.1";
// The rows of the seed and of the tests, as row indexes: VLAN . MAC octets . receive port.
const std::string kNewUnicast = "1.0.0.0.0.0.10.0";
const std::string kSeedUnicast = "10.0.17.34.51.68.85.0";
const std::string kSeedMulticast = "1.1.0.94.0.0.1.0";

using Sets = std::vector<std::vector<std::string>>;

std::string At(const std::string& entry, int column, const std::string& row) {
    return entry + "." + std::to_string(column) + "." + row;
}

void SelectStatus(QComboBox* combo, const char* name) {
    combo->setCurrentIndex(combo->findText(name));
}

using StaticFilterDialogs = L2DialogTest;

TEST_F(StaticFilterDialogs, UnicastAddWritesTheTypedEntry) {
    WithForm<TUnicastFilterInformationForm>(
        "UnicastInformation1Click", [&](TUnicastFilterInformationForm& form) {
            ASSERT_TRUE(WaitIdle(form.Request));
            EXPECT_EQ(form.SetBtn->text(), "Add");
            EXPECT_FALSE(form.DeleteBtn->isEnabled());
            TypeText(form.VidEdit, "1");
            TypeText(form.MacEdit, "00000000000A");
            TickPorts(form.Selector, {1, 2});
            SelectStatus(form.StatusCombo, "permanent");
            Press(form.SetBtn);
            ASSERT_TRUE(WaitIdle(form.Request));
            EXPECT_TRUE(TakePromptTexts().empty());
            EXPECT_TRUE(form.StatusPanel0->text().startsWith("Get: "))
                << form.StatusPanel0->text().toStdString();
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(kUnicastEntry, 3, kNewUnicast) + "=C000000000000000",
                                                At(kUnicastEntry, 4, kNewUnicast) + "=3"}}));
            EXPECT_TRUE(form.VidEdit->text().isEmpty()); // the editor is emptied
        });
    RawSet({{At(kUnicastEntry, 4, kNewUnicast), VkSyntax::integer, "2"}});
}

TEST_F(StaticFilterDialogs, UnicastChecksComeFirst) {
    WithForm<TUnicastFilterInformationForm>(
        "UnicastInformation1Click", [&](TUnicastFilterInformationForm& form) {
            ASSERT_TRUE(WaitIdle(form.Request));
            Press(form.SetBtn);
            TypeText(form.VidEdit, "1");
            TypeText(form.MacEdit, "00000000000B");
            SelectStatus(form.StatusCombo, "deleteOnReset");
            Press(form.SetBtn);
            Press(form.DeleteBtn); // disabled in Add mode: nothing happens
            form.VidEdit->clear();
            form.DeleteBtnClick();
            EXPECT_EQ(TakePromptTexts(),
                      (std::vector<std::string>{"Please input VLAN ID and MAC Address!",
                                                "Status Should be permanent",
                                                "Please select which entry you want to delete."}));
            EXPECT_EQ(form.MacEdit->text(), "00000000000B"); // a refused write keeps what was typed
            EXPECT_TRUE(NewSets().empty());
        });
}

TEST_F(StaticFilterDialogs, UnicastDeleteWritesStatusInvalidAloneAndReadsAgain) {
    WithForm<TUnicastFilterInformationForm>(
        "UnicastInformation1Click", [&](TUnicastFilterInformationForm& form) {
            ASSERT_TRUE(WaitIdle(form.Request));
            ASSERT_TRUE(ClickRowOf(form.List, "10"));
            EXPECT_TRUE(form.VidEdit->isReadOnly());
            EXPECT_TRUE(form.MacEdit->isReadOnly());
            EXPECT_TRUE(form.DeleteBtn->isEnabled());
            EXPECT_FALSE(form.SetBtn->isEnabled());
            EXPECT_EQ(TickedPorts(form.Selector), (std::vector<int>{3}));
            Press(form.DeleteBtn);
            ASSERT_TRUE(WaitIdle(form.Request));
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(kUnicastEntry, 4, kSeedUnicast) + "=2"}}));
            EXPECT_FALSE(ClickRowOf(form.List, "10"));
            EXPECT_FALSE(form.VidEdit->isReadOnly());
        });
    RawSet({{At(kUnicastEntry, 3, kSeedUnicast), VkSyntax::octetstr, "2000000000000000"},
            {At(kUnicastEntry, 4, kSeedUnicast), VkSyntax::integer, "3"}});
}

TEST_F(StaticFilterDialogs, AClickBesideTheRowsReturnsToAddMode) {
    WithForm<TUnicastFilterInformationForm>("UnicastInformation1Click",
                                            [&](TUnicastFilterInformationForm& form) {
                                                ASSERT_TRUE(WaitIdle(form.Request));
                                                ASSERT_TRUE(ClickRowOf(form.List, "1"));
                                                EXPECT_EQ(form.MacEdit->text(), "000000000001");
                                                ClickEmptyPart(form.List);
                                                EXPECT_EQ(form.List->SelectedRow(), -1);
                                                EXPECT_TRUE(form.VidEdit->text().isEmpty());
                                                EXPECT_TRUE(form.MacEdit->text().isEmpty());
                                                EXPECT_TRUE(TickedPorts(form.Selector).empty());
                                                EXPECT_FALSE(form.VidEdit->isReadOnly());
                                                EXPECT_TRUE(form.SetBtn->isEnabled());
                                                EXPECT_FALSE(form.DeleteBtn->isEnabled());
                                            });
}

TEST_F(StaticFilterDialogs, MulticastSetWritesTheEgressPortsOnly) {
    WithForm<TMulticastFilterInformationForm>(
        "MulticastInformation1Click", [&](TMulticastFilterInformationForm& form) {
            ASSERT_TRUE(WaitIdle(form.Request));
            ASSERT_TRUE(ClickRowOf(form.List, "1"));
            EXPECT_FALSE(form.VidEdit->isEnabled());
            EXPECT_FALSE(form.StatusCombo->isEnabled());
            EXPECT_FALSE(form.AddBtn->isEnabled());
            EXPECT_EQ(TickedPorts(form.Selector), (std::vector<int>{1, 2, 3, 4}));
            TickPorts(form.Selector, {1, 9});
            Press(form.SetBtn);
            ASSERT_TRUE(WaitIdle(form.Request));
            EXPECT_EQ(SetsOf(NewSets()),
                      (Sets{{At(kMulticastEntry, 3, kSeedMulticast) + "=8080000000000000"}}));
            EXPECT_TRUE(form.AddBtn->isEnabled());
            EXPECT_TRUE(form.StatusBar1->currentMessage().startsWith("Get: "));
        });
    RawSet({{At(kMulticastEntry, 3, kSeedMulticast), VkSyntax::octetstr, "F000000000000000"}});
}

TEST_F(StaticFilterDialogs, MulticastDeleteWritesInvalidWithThePortsShown) {
    WithForm<TMulticastFilterInformationForm>(
        "MulticastInformation1Click", [&](TMulticastFilterInformationForm& form) {
            ASSERT_TRUE(WaitIdle(form.Request));
            ASSERT_TRUE(ClickRowOf(form.List, "1"));
            Press(form.btnDelete);
            ASSERT_TRUE(WaitIdle(form.Request));
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(kMulticastEntry, 3, kSeedMulticast) + "=F000000000000000",
                                                At(kMulticastEntry, 5, kSeedMulticast) + "=2"}}));
        });
    RawSet({{At(kMulticastEntry, 3, kSeedMulticast), VkSyntax::octetstr, "F000000000000000"},
            {At(kMulticastEntry, 5, kSeedMulticast), VkSyntax::integer, "3"}});
}

TEST_F(StaticFilterDialogs, ARefusedDeleteLeavesTheEditorAsItWas) {
    switch_.Control({"--delay", "400"});
    WithForm<TMulticastFilterInformationForm>(
        "MulticastInformation1Click", [&](TMulticastFilterInformationForm& form) {
            ASSERT_TRUE(WaitIdle(form.Request));
            Press(form.RefreshBtn);
            Press(form.RefreshBtn); // a second Refresh starts no second walk
            // The first row is there while the walk goes on.
            ASSERT_TRUE(WaitUntil([&] { return form.List->ItemCount() >= 1; }));
            form.List->SelectRow(0);
            ASSERT_EQ(form.Request->Busy, 1);
            ASSERT_EQ(form.StatusCombo->currentText(), "permanent");
            form.btnDeleteClick();
            form.SetBtnClick();
            EXPECT_EQ(TakePromptTexts(),
                      (std::vector<std::string>{"Get data not complete", "Get data not complete"}));
            EXPECT_EQ(form.StatusCombo->currentText(), "permanent");
            ASSERT_TRUE(WaitIdle(form.Request));
            EXPECT_EQ(form.List->ItemCount(), 2);
            EXPECT_TRUE(NewSets().empty());
        });
}

} // namespace
