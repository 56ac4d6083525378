// The Private and secondary VLAN tables against the simulated switch: Add, Edit and Delete and what the
// switch receives, the checks of Add, the port boxes that follow the selection, and writes refused while
// the table is being read.

#include "forms/switching/privatevlanform.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/vkhexform.h"
#include "tests/forms_switching/switchingtest.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kPrivateEntry = "1.3.6.1.4.1.77413.12.69.3.1.1";
const std::string kSecondaryEntry = "1.3.6.1.4.1.77413.12.69.3.2.1";
constexpr const char* kNoPorts = "0000000000000000";

class PrivateVlanDialog : public SwitchingDialogTest {
protected:
    static bool WaitComplete(const TPrivateVlanTableForm& form) {
        return WaitUntil([&] { return form.TableRequest->DataComplete(); });
    }
    static void Tick(TStackingPortUitForm* selector, std::vector<int> ports) {
        for (int port : ports) {
            selector->PortBoxes[static_cast<std::size_t>(port - 1)]->setChecked(true);
        }
    }
    static bool AllEnabled(const TStackingPortUitForm* selector, bool enabled) {
        for (const QCheckBox* box : selector->PortBoxes) {
            if (box->isEnabled() != enabled) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(PrivateVlanDialog, AddWritesTheNameOnlyAndEditWritesThePortsWithActive) {
    WithForm<TPrivateVLANForm>("mniPrivateVLANSettings1Click", [&](TPrivateVLANForm& form) {
        auto* list = form.Find<ReportListView>("lvData");
        auto* promiscuous = form.Find<TStackingPortUitForm>("PromiscuousSelector");
        auto* trunk = form.Find<TStackingPortUitForm>("TrunkSelector");
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_TRUE(AllEnabled(promiscuous, false)); // no row selected: the boxes take no input
        Type(form.Find<QLineEdit>("edtVID"), "30");
        Type(form.Find<QLineEdit>("edtVLAN"), "pv30");
        Tick(promiscuous, {1});
        Click(form.Find<QPushButton>("btnSet"));
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Instance(kPrivateEntry, 2, "30") + "=" + OctetsToHex("pv30"),
                                            Instance(kPrivateEntry, 5, "30") + "=4"}}));
        MarkSets();

        ASSERT_TRUE(ClickRowOf(list, "30"));
        EXPECT_FALSE(form.Find<QLineEdit>("edtVID")->isEnabled());
        EXPECT_TRUE(AllEnabled(trunk, true));
        TickPorts(promiscuous, {3});
        TickPorts(trunk, {4, 5});
        Click(form.Find<QPushButton>("btnEdit"));
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Instance(kPrivateEntry, 2, "30") + "=" + OctetsToHex("pv30"),
                                            Instance(kPrivateEntry, 3, "30") + "=2000000000000000",
                                            Instance(kPrivateEntry, 4, "30") + "=1800000000000000",
                                            Instance(kPrivateEntry, 5, "30") + "=1"}}));
        // Back in Add mode: boxes emptied and off again.
        EXPECT_TRUE(form.Find<QLineEdit>("edtVID")->isEnabled());
        EXPECT_TRUE(TickedPorts(trunk).empty());
        EXPECT_TRUE(AllEnabled(trunk, false));
        MarkSets();

        // Delete: the row status destroy alone, without asking.
        ASSERT_TRUE(ClickRowOf(list, "30"));
        Click(form.Find<QPushButton>("btnDel"));
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Instance(kPrivateEntry, 5, "30") + "=6"}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_FALSE(ClickRowOf(list, "30"));
    });
}

TEST_F(PrivateVlanDialog, AddWithoutAnIdShowsItsMessageOnceAndSendsNothing) {
    WithForm<TPrivateVLANForm>("mniPrivateVLANSettings1Click", [&](TPrivateVLANForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        Type(form.Find<QLineEdit>("edtVLAN"), "nameless");
        Click(form.Find<QPushButton>("btnSet"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Please input VLAN ID first."});
        EXPECT_TRUE(form.Find<QLineEdit>("edtVID")->hasFocus());
    });
    EXPECT_TRUE(NewSets().empty());
}

TEST_F(PrivateVlanDialog, WritesWaitForTheReadToEnd) {
    switch_.Control({"--delay", "150"});
    WithForm<TPrivateVLANForm>("mniPrivateVLANSettings1Click", [&](TPrivateVLANForm& form) {
        auto* list = form.Find<ReportListView>("lvData");
        ASSERT_TRUE(WaitUntil([&] { return list->ItemCount() >= 1; }));
        ASSERT_FALSE(form.TableRequest->DataComplete());
        // A row of the list being replaced: neither a change nor a delete acts on it.
        ASSERT_TRUE(ClickRowOf(list, "1"));
        Click(form.Find<QPushButton>("btnEdit"));
        Click(form.Find<QPushButton>("btnDel"));
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Get data not complete", "Get data not complete"}));
        switch_.Control({"--delay", "0"});
        ASSERT_TRUE(WaitComplete(form));
    });
    EXPECT_TRUE(NewSets().empty());
}

class SecondaryVlanDialog : public PrivateVlanDialog {};

TEST_F(SecondaryVlanDialog, AddCreatesTheRowOfBothIds) {
    WithForm<TSecondaryVlanForm>("mniSecondaryVlanSettings1Click", [&](TSecondaryVlanForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        auto* ports = form.Find<TStackingPortUitForm>("PortSelector");
        EXPECT_TRUE(AllEnabled(ports, true));
        Type(form.Find<QLineEdit>("edtPrivateVID"), "10");
        Type(form.Find<QLineEdit>("edtSecondVID"), "20");
        form.Find<QComboBox>("cbbVLANType")->setCurrentText("community");
        TickPorts(ports, {2});
        Click(form.Find<QPushButton>("btnSet"));
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Instance(kSecondaryEntry, 2, "10.20") + "=2",
                                            Instance(kSecondaryEntry, 3, "10.20") + "=4000000000000000",
                                            Instance(kSecondaryEntry, 4, "10.20") + "=4"}}));
        auto* list = form.Find<ReportListView>("lvData");
        ASSERT_TRUE(ClickRowOf(list, "10"));
        EXPECT_TRUE(form.Find<QComboBox>("cbbVLANType")->currentIndex() >= 0);
    });
    RawSet({{Instance(kSecondaryEntry, 4, "10.20"), VkSyntax::integer, "6"}});
}

TEST_F(SecondaryVlanDialog, AddChecksTheIdsAndTheTypeInOrder) {
    WithForm<TSecondaryVlanForm>("mniSecondaryVlanSettings1Click", [&](TSecondaryVlanForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        auto* add = form.Find<QPushButton>("btnSet");
        Click(add);
        Type(form.Find<QLineEdit>("edtPrivateVID"), "10");
        Click(add);
        Type(form.Find<QLineEdit>("edtSecondVID"), "21");
        Click(add);
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Please input Private VLAN ID first.",
                                            "Please input Second VLAN ID.", "Please selecct VLAN Type."}));
        // An existing secondary VLAN: the switch refuses, the refusal is shown.
        Type(form.Find<QLineEdit>("edtSecondVID"), "11");
        form.Find<QComboBox>("cbbVLANType")->setCurrentText("isolated");
        Click(add);
        ASSERT_TRUE(WaitComplete(form));
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].status, "inconsistentValue");
        EXPECT_EQ(TakePromptTexts().size(), 1u);
    });
}

} // namespace
