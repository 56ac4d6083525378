// The address binding tables against the simulated switch: IPv4 and IPv6 IP-MAC-port bindings, blocked
// entries, ARP spoofing prevention gateways and permitted DHCP servers; what each write sends with the
// ports, the address and MAC checks, what Delete asks and sends, and every port of the 52-port model in
// view.

#include "forms/security/bindingtableform.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "tests/forms_security/securitytest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kIpv4 = "1.3.6.1.4.1.77413.12.23.4.1.1";
const std::string kIpv6 = "1.3.6.1.4.1.77413.12.23.4.4.1";
const std::string kBlocked = "1.3.6.1.4.1.77413.12.23.4.2.1";
const std::string kArp = "1.3.6.1.4.1.77413.12.62.3.1.1";
const std::string kPermit = "1.3.6.1.4.1.77413.12.37.1.1.1";
const std::string kBoundMac = "001122334477";
const std::string kMacIndex = "0.17.34.51.68.119";
const std::string kNoPorts = "0000000000000000";

struct BindingControls {
    explicit BindingControls(TBindingTableForm& form)
        : list(form.Find<ReportListView>("ListView1")), address(form.Find<QLineEdit>("edtIpAddr")),
          mac(form.Find<QLineEdit>("edtMacAddr")), ports(form.Find<TStackingPortUitForm>("PortSelector")),
          add(form.Find<QPushButton>("btnAdd")), remove(form.Find<QPushButton>("btnDelete")),
          refresh(form.Find<QPushButton>("btnGet")) {}
    void Entry(const char* typedAddress, const std::string& typedMac) const {
        Type(address, typedAddress);
        Type(mac, QString::fromStdString(typedMac));
    }

    ReportListView* list;
    QLineEdit* address;
    QLineEdit* mac;
    TStackingPortUitForm* ports;
    QPushButton* add;
    QPushButton* remove;
    QPushButton* refresh;
};

class BindingTables : public SecurityDialogTest {};

TEST_F(BindingTables, Ipv4PortsAreSentOnlyWhenTicked) {
    const std::string first = "10.90.90.20";
    const std::string second = "10.90.90.21";
    WithForm<TIPMACBindingForm>("BindingTable1Click", [&](TIPMACBindingForm& form) {
        BindingControls c(form);
        EXPECT_EQ(form.Find<QLabel>("txt1")->text(), "2");
        c.Entry("10.90.90.20", kBoundMac);
        Click(c.add);
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{ColumnOid(kIpv4, 2, first) + "=" + kBoundMac, ColumnOid(kIpv4, 3, first) + "=4"}}));
        EXPECT_TRUE(c.address->text().isEmpty());
        MarkSets();
        c.Entry("10.90.90.21", kBoundMac);
        TickPorts(c.ports, {1, 2});
        Click(c.add);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{ColumnOid(kIpv4, 2, second) + "=" + kBoundMac,
                                            ColumnOid(kIpv4, 4, second) + "=C000000000000000",
                                            ColumnOid(kIpv4, 3, second) + "=4"}}));
        EXPECT_TRUE(TickedPorts(c.ports).empty());

        // A change writes the row's status as it shows (active), the ports only when ticked.
        MarkSets();
        ASSERT_TRUE(ClickRowOf(c.list, QString::fromStdString(first)));
        EXPECT_FALSE(c.address->isEnabled());
        Type(c.mac, "00112233447A");
        Click(form.Find<QPushButton>("btnEdit"));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{ColumnOid(kIpv4, 2, first) + "=00112233447A", ColumnOid(kIpv4, 3, first) + "=1"}}));

        // Delete asks nothing and sends the MAC address and destroy, never the ports.
        for (const std::string& row : {first, second}) {
            MarkSets();
            ASSERT_TRUE(ClickRowOf(c.list, QString::fromStdString(row)));
            Click(c.remove);
            const Sets sent = SetsOf(NewSets());
            ASSERT_EQ(sent.size(), 1u) << row;
            EXPECT_EQ(sent[0], (std::vector<std::string>{ColumnOid(kIpv4, 2, row) + "=" +
                                                             (row == first ? "00112233447A" : kBoundMac),
                                                         ColumnOid(kIpv4, 3, row) + "=6"}));
        }
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(form.Find<QLabel>("txt1")->text(), "2");
    });
}

TEST_F(BindingTables, AddressesAndMacAddressesAreCheckedBeforeAnySet) {
    const struct {
        const char* handler;
        const char* address;
        const char* mac;
        const char* message;
    } cases[] = {
        {"BindingTable1Click", "10.1.1", "001122334477", "IP Address: Please input a valid IP"},
        {"BindingTable1Click", "10.90.90.30", "0011-2233445", "MAC Address: Invalid MAC address"},
        {"BindingTable1Click", "10.90.90.30", "00112233445", "MAC Address: Invalid MAC address"},
        {"ARPSpoofingPrevent1Click", "192.168.1.", "001122334477", "IP Address: Please input a valid   IP"},
        {"ARPSpoofingPrevent1Click", "192.168.1", "001122334477", "IP Address: Please input a valid IP"},
        {"DHCPPermitTable1Click", "192.168.1.", "001122334477", "IP Address: Please input a valid IP"},
        // The IPv6 address is held by its input rule alone; its MAC address is checked.
        {"IPv6Table2Click", "20010DB8000000000000000000000030", "00112233445G",
         "MAC Address: Invalid MAC address"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.handler) + " " + test.address + " " + test.mac);
        WithForm<TBindingTableForm>(test.handler, [&](TBindingTableForm& form) {
            BindingControls c(form);
            ASSERT_TRUE(WaitIdle(form.BindingRequest));
            c.address->setText(test.address);
            c.mac->setText(test.mac);
            TickPorts(c.ports, {1});
            Click(c.add);
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{test.message});
            EXPECT_TRUE(NewSets().empty());
        });
    }
}

TEST_F(BindingTables, NothingActsWhileTheTableIsRead) {
    WithForm<TIPMACBindingForm>("BindingTable1Click", [&](TIPMACBindingForm& form) {
        BindingControls c(form);
        c.Entry("10.90.90.40", kBoundMac);
        switch_.Control({"--delay", "300"});
        QueueClick(c.add); // runs while the read below waits for its answer
        Click(c.refresh);
        switch_.Control({"--delay", "0"});
        EXPECT_TRUE(NewSets().empty());
        EXPECT_EQ(c.list->ItemCount(), 2);
    });
}

TEST_F(BindingTables, Ipv6DeleteSendsTheColumnsAsShown) {
    const std::string row = "32.1.13.184.0.0.0.0.0.0.0.0.0.0.0.32";
    WithForm<TIPMACBindingIPv6Form>("IPv6Table2Click", [&](TIPMACBindingIPv6Form& form) {
        BindingControls c(form);
        c.Entry("20010DB8000000000000000000000020", kBoundMac);
        TickPorts(c.ports, {3});
        Click(c.add);
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{ColumnOid(kIpv6, 2, row) + "=" + kBoundMac,
                         ColumnOid(kIpv6, 3, row) + "=2000000000000000", ColumnOid(kIpv6, 6, row) + "=4"}}));
        MarkSets();
        ASSERT_TRUE(ClickRowOf(c.list, "20010DB8000000000000000000000020"));
        EXPECT_EQ(TickedPorts(c.ports), std::vector<int>{3});
        Click(c.remove);
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{ColumnOid(kIpv6, 2, row) + "=" + kBoundMac,
                         ColumnOid(kIpv6, 3, row) + "=2000000000000000", ColumnOid(kIpv6, 6, row) + "=6"}}));
        EXPECT_EQ(form.Find<QLabel>("StaticText1")->text(), "1");
    });
}

TEST_F(BindingTables, ABlockedEntryIsDeletedByItsStatusAlone) {
    const std::string row = "10.0.224.252.0.0.2";
    WithForm<TIpMacBindBlockedForm>("BindingBlockedTable1Click", [&](TIpMacBindBlockedForm& form) {
        auto* list = form.Find<ReportListView>("lv1");
        auto* remove = form.Find<QPushButton>("btnDelete");
        EXPECT_FALSE(remove->isEnabled());
        ASSERT_TRUE(ClickRowOf(list, "10"));
        EXPECT_TRUE(remove->isEnabled());
        Click(remove);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{ColumnOid(kBlocked, 7, row) + "=6"}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_FALSE(ClickRowOf(list, "10"));
        EXPECT_EQ(form.Find<QLabel>("txt1")->text(), "1");
    });
    switch_.Control({"--set", ColumnOid(kBlocked, 3, row), "string", "vlan10"});
    switch_.Control({"--set", ColumnOid(kBlocked, 4, row), "integer", "5"});
    switch_.Control({"--set", ColumnOid(kBlocked, 7, row), "integer", "1"});
}

TEST_F(BindingTables, ArpGatewaysAlwaysSendTheirPorts) {
    const std::string row = "192.168.1.1." + kMacIndex;
    WithForm<TARPSpoofingPreventMgmtForm>("ARPSpoofingPrevent1Click", [&](TARPSpoofingPreventMgmtForm& form) {
        BindingControls c(form);
        ASSERT_TRUE(WaitIdle(form.BindingRequest));
        EXPECT_EQ(form.findChild<QPushButton*>("btnEdit"), nullptr);
        c.Entry("192.168.1.1", kBoundMac);
        Click(c.add);
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{ColumnOid(kArp, 3, row) + "=" + kNoPorts, ColumnOid(kArp, 4, row) + "=4"}}));
        ASSERT_TRUE(WaitIdle(form.BindingRequest));
        MarkSets();
        ASSERT_TRUE(ClickRowOf(c.list, "192.168.1.1"));
        EXPECT_FALSE(c.add->isEnabled());
        EXPECT_FALSE(c.address->isEnabled());
        Click(c.remove);
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{ColumnOid(kArp, 3, row) + "=" + kNoPorts, ColumnOid(kArp, 4, row) + "=6"}}));
        ASSERT_TRUE(WaitIdle(form.BindingRequest));
        EXPECT_EQ(form.Find<QLabel>("StaticText1")->text(), "1");
    });
}

TEST_F(BindingTables, DhcpPermitsNeedAPortAndDeleteAfterAQuestion) {
    const std::string row = "10.90.90.201." + kMacIndex;
    WithForm<TFilterDHCPPermitForm>("DHCPPermitTable1Click", [&](TFilterDHCPPermitForm& form) {
        BindingControls c(form);
        c.Entry("10.90.90.201", kBoundMac);
        Click(c.add);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Please select at least one port to add."});
        EXPECT_TRUE(NewSets().empty());
        TickPorts(c.ports, {1});
        Click(c.add);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{ColumnOid(kPermit, 3, row) + "=8000000000000000",
                                            ColumnOid(kPermit, 4, row) + "=4"}}));

        // After Refresh the user can add at once.
        Click(c.refresh);
        EXPECT_TRUE(c.add->isEnabled());
        EXPECT_TRUE(c.address->isEnabled());
        EXPECT_TRUE(c.mac->isEnabled());

        // A change writes the ports ticked with the row's status; it too needs a port.
        MarkSets();
        ASSERT_TRUE(ClickRowOf(c.list, "10.90.90.201"));
        EXPECT_FALSE(c.add->isEnabled());
        EXPECT_FALSE(c.mac->isEnabled());
        TickPorts(c.ports, {});
        Click(form.Find<QPushButton>("btnEdit"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Please select at least one port to add."});
        TickPorts(c.ports, {2});
        Click(form.Find<QPushButton>("btnEdit"));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{ColumnOid(kPermit, 3, row) + "=4000000000000000",
                                            ColumnOid(kPermit, 4, row) + "=1"}}));

        // Delete asks; Cancel sends nothing and reads the table again; OK sends the status alone.
        MarkSets();
        ASSERT_TRUE(ClickRowOf(c.list, "10.90.90.201"));
        TestPrompt().answers.push_back(PromptResult::Cancel);
        Click(c.remove);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Are you sure to delete it?"});
        EXPECT_TRUE(NewSets().empty());
        EXPECT_TRUE(c.add->isEnabled());
        ASSERT_TRUE(ClickRowOf(c.list, "10.90.90.201"));
        Click(c.remove);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{ColumnOid(kPermit, 4, row) + "=6"}}));
        EXPECT_EQ(form.Find<QLabel>("StaticText1")->text(), "1");
    });
}

// On the 52-port model each binding table shows every port without scrolling: its tab takes the rows
// its ports need in the columns the dialog's width leaves.
TEST_F(BindingTables, EveryPortOfTheFiftyTwoPortModelShowsWithoutScrolling) {
    UseSwitch(52);
    for (const char* handler :
         {"BindingTable1Click", "IPv6Table2Click", "ARPSpoofingPrevent1Click", "DHCPPermitTable1Click"}) {
        SCOPED_TRACE(handler);
        WithForm<TBindingTableForm>(handler, [&](TBindingTableForm& form) {
            ASSERT_TRUE(WaitIdle(form.BindingRequest));
            auto* ports = form.Find<TStackingPortUitForm>("PortSelector");
            EXPECT_EQ(ShownBoxes(ports), 52);
            EXPECT_EQ(PortsOutOfView(ports), std::vector<int>{});
        });
    }
}

} // namespace
