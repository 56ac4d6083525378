// The 802.1Q static unicast and multicast filtering dialogs, opened as their menu commands open them:
// what each action writes, its checks, the Add and Edit modes, and the busy refusals.

#include "forms/l2/multicastfilterinformationform.h"
#include "forms/l2/unicastfilterinformationform.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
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

// The controls the two dialogs share, by their names in each.
struct FilterControls {
    FilterControls(TFeatureForm& form, const char* list, const char* vid, const char* mac, const char* status)
        : list(form.Find<ReportListView>(list)), vid(form.Find<QLineEdit>(vid)),
          mac(form.Find<QLineEdit>(mac)), status(form.Find<QComboBox>(status)),
          ports(form.Find<TStackingPortUitForm>("Selector")), refresh(form.Find<QPushButton>("RefreshBtn")) {}

    ReportListView* list;
    QLineEdit* vid;
    QLineEdit* mac;
    QComboBox* status;
    TStackingPortUitForm* ports;
    QPushButton* refresh;
};

FilterControls Unicast(TFeatureForm& form) {
    return FilterControls(form, "LV_dot1qStaticUnicastEntry", "ED_UnicastVID", "UnicastAddress", "UStatus");
}

FilterControls Multicast(TFeatureForm& form) {
    return FilterControls(form, "LV_dot1qStaticMulticastEntry", "ED_MulticastVID", "ED_MACAddress", "Status");
}

QPushButton* ButtonOf(TFeatureForm& form, const char* name) {
    return form.Find<QPushButton>(name);
}

using StaticFilterDialogs = L2DialogTest;

TEST_F(StaticFilterDialogs, UnicastAddWritesTheTypedEntry) {
    WithForm<TUnicastFilterInformationForm>(
        "UnicastInformation1Click", [&](TUnicastFilterInformationForm& form) {
            FilterControls c = Unicast(form);
            ASSERT_TRUE(WaitIdle(form.Request));
            EXPECT_EQ(ButtonOf(form, "SetBtn")->text(), "Add");
            EXPECT_FALSE(ButtonOf(form, "DeleteBtn")->isEnabled());
            Type(c.vid, "1");
            Type(c.mac, "00000000000A");
            TickPorts(c.ports, {1, 2});
            SelectStatus(c.status, "permanent");
            Click(ButtonOf(form, "SetBtn"));
            ASSERT_TRUE(WaitIdle(form.Request));
            EXPECT_TRUE(TakePromptTexts().empty());
            EXPECT_TRUE(form.StatusPanel0->text().startsWith("Get: "))
                << form.StatusPanel0->text().toStdString();
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(kUnicastEntry, 3, kNewUnicast) + "=C000000000000000",
                                                At(kUnicastEntry, 4, kNewUnicast) + "=3"}}));
            EXPECT_TRUE(c.vid->text().isEmpty()); // the editor is emptied
        });
    RawSet({{At(kUnicastEntry, 4, kNewUnicast), VkSyntax::integer, "2"}});
}

TEST_F(StaticFilterDialogs, UnicastChecksComeFirst) {
    WithForm<TUnicastFilterInformationForm>(
        "UnicastInformation1Click", [&](TUnicastFilterInformationForm& form) {
            FilterControls c = Unicast(form);
            ASSERT_TRUE(WaitIdle(form.Request));
            Click(ButtonOf(form, "SetBtn"));
            EXPECT_EQ(form.focusWidget(), c.vid) << "the refusal points at the first empty part of the key";
            Type(c.vid, "1");
            Type(c.mac, "00000000000B");
            SelectStatus(c.status, "deleteOnReset");
            Click(ButtonOf(form, "SetBtn"));
            Click(ButtonOf(form, "DeleteBtn")); // disabled in Add mode: nothing happens
            c.vid->clear();
            form.DeleteBtnClick();
            EXPECT_EQ(TakePromptTexts(),
                      (std::vector<std::string>{"Please input VLAN ID and MAC Address!",
                                                "Status Should be permanent",
                                                "Please select which entry you want to delete."}));
            EXPECT_EQ(c.mac->text(), "00000000000B"); // a refused write keeps what was typed
            EXPECT_TRUE(NewSets().empty());
        });
}

// A MAC address a digit short is refused naming the field, never padded into another address (11 digits
// would make the entry 000AABBCCDDE); the address typed next in full is the one the switch receives.
TEST_F(StaticFilterDialogs, UnicastAddRefusesAnAddressADigitShort) {
    const std::string row = "1.0.170.187.204.221.238.0";
    WithForm<TUnicastFilterInformationForm>(
        "UnicastInformation1Click", [&](TUnicastFilterInformationForm& form) {
            FilterControls c = Unicast(form);
            ASSERT_TRUE(WaitIdle(form.Request));
            Type(c.vid, "1");
            Type(c.mac, "00AABBCCDDE");
            SelectStatus(c.status, "permanent");
            Click(ButtonOf(form, "SetBtn"));
            EXPECT_EQ(TakePromptTexts(),
                      std::vector<std::string>{"MAC  Address: Please enter a MAC address of 12 hexadecimal "
                                               "digits, such as 00AABBCCDDEE!"});
            EXPECT_TRUE(NewSets().empty());
            EXPECT_EQ(c.mac->text(), "00AABBCCDDE"); // kept for the user to mend

            Type(c.mac, "00AABBCCDDEE");
            Click(ButtonOf(form, "SetBtn"));
            ASSERT_TRUE(WaitIdle(form.Request));
            EXPECT_TRUE(TakePromptTexts().empty());
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(kUnicastEntry, 3, row) + "=0000000000000000",
                                                At(kUnicastEntry, 4, row) + "=3"}}));
        });
    RawSet({{At(kUnicastEntry, 4, row), VkSyntax::integer, "2"}});
}

TEST_F(StaticFilterDialogs, UnicastDeleteWritesStatusInvalidAloneAndReadsAgain) {
    WithForm<TUnicastFilterInformationForm>(
        "UnicastInformation1Click", [&](TUnicastFilterInformationForm& form) {
            FilterControls c = Unicast(form);
            ASSERT_TRUE(WaitIdle(form.Request));
            ASSERT_TRUE(ClickRowOf(c.list, "10"));
            EXPECT_TRUE(c.vid->isReadOnly());
            EXPECT_TRUE(c.mac->isReadOnly());
            EXPECT_TRUE(ButtonOf(form, "DeleteBtn")->isEnabled());
            EXPECT_FALSE(ButtonOf(form, "SetBtn")->isEnabled());
            EXPECT_EQ(TickedPorts(c.ports), (std::vector<int>{3}));
            Click(ButtonOf(form, "DeleteBtn"));
            ASSERT_TRUE(WaitIdle(form.Request));
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(kUnicastEntry, 4, kSeedUnicast) + "=2"}}));
            EXPECT_FALSE(ClickRowOf(c.list, "10"));
            EXPECT_FALSE(c.vid->isReadOnly());
        });
    RawSet({{At(kUnicastEntry, 3, kSeedUnicast), VkSyntax::octetstr, "2000000000000000"},
            {At(kUnicastEntry, 4, kSeedUnicast), VkSyntax::integer, "3"}});
}

TEST_F(StaticFilterDialogs, AClickBesideTheRowsReturnsToAddMode) {
    WithForm<TUnicastFilterInformationForm>("UnicastInformation1Click",
                                            [&](TUnicastFilterInformationForm& form) {
                                                FilterControls c = Unicast(form);
                                                ASSERT_TRUE(WaitIdle(form.Request));
                                                ASSERT_TRUE(ClickRowOf(c.list, "1"));
                                                EXPECT_EQ(c.mac->text(), "000000000001");
                                                ClickEmptyPart(c.list);
                                                EXPECT_EQ(c.list->SelectedRow(), -1);
                                                EXPECT_TRUE(c.vid->text().isEmpty());
                                                EXPECT_TRUE(c.mac->text().isEmpty());
                                                EXPECT_TRUE(TickedPorts(c.ports).empty());
                                                EXPECT_FALSE(c.vid->isReadOnly());
                                                EXPECT_TRUE(ButtonOf(form, "SetBtn")->isEnabled());
                                                EXPECT_FALSE(ButtonOf(form, "DeleteBtn")->isEnabled());
                                            });
}

TEST_F(StaticFilterDialogs, MulticastSetWritesTheEgressPortsOnly) {
    WithForm<TMulticastFilterInformationForm>(
        "MulticastInformation1Click", [&](TMulticastFilterInformationForm& form) {
            FilterControls c = Multicast(form);
            ASSERT_TRUE(WaitIdle(form.Request));
            ASSERT_TRUE(ClickRowOf(c.list, "1"));
            EXPECT_FALSE(c.vid->isEnabled());
            EXPECT_FALSE(c.status->isEnabled());
            EXPECT_FALSE(ButtonOf(form, "AddBtn")->isEnabled());
            EXPECT_EQ(TickedPorts(c.ports), (std::vector<int>{1, 2, 3, 4}));
            TickPorts(c.ports, {1, 9});
            Click(ButtonOf(form, "SetBtn"));
            ASSERT_TRUE(WaitIdle(form.Request));
            EXPECT_EQ(SetsOf(NewSets()),
                      (Sets{{At(kMulticastEntry, 3, kSeedMulticast) + "=8080000000000000"}}));
            EXPECT_TRUE(ButtonOf(form, "AddBtn")->isEnabled());
            EXPECT_TRUE(form.StatusBar1->currentMessage().startsWith("Get: "));
        });
    RawSet({{At(kMulticastEntry, 3, kSeedMulticast), VkSyntax::octetstr, "F000000000000000"}});
}

TEST_F(StaticFilterDialogs, MulticastDeleteWritesInvalidWithThePortsShown) {
    WithForm<TMulticastFilterInformationForm>(
        "MulticastInformation1Click", [&](TMulticastFilterInformationForm& form) {
            FilterControls c = Multicast(form);
            ASSERT_TRUE(WaitIdle(form.Request));
            ASSERT_TRUE(ClickRowOf(c.list, "1"));
            Click(ButtonOf(form, "btnDelete"));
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
            FilterControls c = Multicast(form);
            ASSERT_TRUE(WaitIdle(form.Request));
            Click(c.refresh);
            Click(c.refresh); // a second Refresh starts no second walk
            // The first row is there while the walk goes on.
            ASSERT_TRUE(WaitUntil([&] { return c.list->ItemCount() >= 1; }));
            c.list->SelectRow(0);
            ASSERT_EQ(form.Request->Busy, 1);
            ASSERT_EQ(c.status->currentText(), "permanent");
            Click(ButtonOf(form, "btnDelete"));
            Click(ButtonOf(form, "SetBtn"));
            EXPECT_EQ(TakePromptTexts(),
                      (std::vector<std::string>{"Get data not complete", "Get data not complete"}));
            EXPECT_EQ(c.status->currentText(), "permanent");
            ASSERT_TRUE(WaitIdle(form.Request));
            EXPECT_EQ(c.list->ItemCount(), 2);
            EXPECT_TRUE(NewSets().empty());
        });
}

} // namespace
