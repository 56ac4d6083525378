// The DNS relay static table against the simulated switches: Add and Delete write State valid and
// invalid at name and address on both models; Add pressed while the table is read stops the read and
// writes.

#include "forms/routing/dnsctrlform.h"
#include "platform/reportlistview.h"
#include "tests/forms_routing/routingtest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr const char* kDnsHandler = "DNSControlTable1Click";

std::string StateOf(int model, const std::string& name, const std::string& address) {
    return std::string("1.3.6.1.4.1.77413.11.114.1.") + (model == 28 ? "1" : "3") + ".3.3.3.6.1.3." +
           TextIndex(name) + "." + address;
}

class DnsRelayDialog : public RoutingDialogTest {
protected:
    static void AddEntry(TDNSCtrlForm& form, const char* name, const char* address,
                         const std::function<void()>& first = {}) {
        InSubDialog(form.Find<QPushButton>("btnAdd"), form.AddForm, [&](QDialog* editor) {
            if (first) {
                first();
            }
            EXPECT_EQ(editor->windowTitle(), form.windowTitle() + " (Add)");
            auto* state = editor->findChild<QComboBox*>("cbxState");
            EXPECT_EQ(state->currentText(), "valid");
            EXPECT_FALSE(state->isEnabled());
            Type(editor->findChild<QLineEdit*>("edtName"), name);
            Type(editor->findChild<QLineEdit*>("edtIP"), address);
            Click(form.AddForm->SetButton);
            EXPECT_FALSE(editor->isVisible());
        });
        ASSERT_TRUE(WaitIdle(form.DnsRequest));
    }
};

TEST_F(DnsRelayDialog, AddWritesStateValidAndDeleteStateInvalid) {
    for (int model : {28, 52}) {
        SCOPED_TRACE(model);
        UseSwitch(model);
        WithForm<TDNSCtrlForm>(kDnsHandler, [&](TDNSCtrlForm& form) {
            ASSERT_TRUE(WaitIdle(form.DnsRequest));
            AddEntry(form, "ftp.example.com", "10.90.90.21");
            const std::string state = StateOf(model, "ftp.example.com", "10.90.90.21");
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{state + "=3"}}));
            MarkSets();
            ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "ftp.example.com"));
            Click(form.Find<QPushButton>("btnDelete"));
            ASSERT_TRUE(WaitIdle(form.DnsRequest));
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{state + "=2"}}));
            EXPECT_FALSE(ClickRowOf(form.Find<ReportListView>("ListView1"), "ftp.example.com"));
        });
    }
}

// The user's Add during a read is neither dropped nor left waiting for a Refresh: the read stops, the
// entry is written, and the table is read again whole.
TEST_F(DnsRelayDialog, AddDuringAReadStopsTheReadAndWrites) {
    WithForm<TDNSCtrlForm>(kDnsHandler, [&](TDNSCtrlForm& form) {
        ASSERT_TRUE(WaitIdle(form.DnsRequest));
        switch_.Control({"--delay", "200"});
        Click(form.Find<QPushButton>("btnGet"));
        ASSERT_EQ(form.DnsRequest->Busy, 1);
        // The read has stopped once the add dialog is shown.
        AddEntry(form, "ntp.example.com", "10.90.90.22", [&] {
            EXPECT_EQ(form.DnsRequest->Busy, 0);
            switch_.Control({"--delay", "0"});
        });
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{StateOf(28, "ntp.example.com", "10.90.90.22") + "=3"}}));
        auto* list = form.Find<ReportListView>("ListView1");
        EXPECT_TRUE(ClickRowOf(list, "www.example.com"));
        EXPECT_TRUE(ClickRowOf(list, "ntp.example.com"));
    });
    RawSet({{StateOf(28, "ntp.example.com", "10.90.90.22"), VkSyntax::integer, "2"}});
}

// A malformed address is refused before any SET with the field named; the dialog stays open with it.
TEST_F(DnsRelayDialog, AMalformedAddressIsRefusedBeforeAnySetWithTheFieldNamed) {
    WithForm<TDNSCtrlForm>(kDnsHandler, [&](TDNSCtrlForm& form) {
        ASSERT_TRUE(WaitIdle(form.DnsRequest));
        InSubDialog(form.Find<QPushButton>("btnAdd"), form.AddForm, [&](QDialog* editor) {
            Type(editor->findChild<QLineEdit*>("edtName"), "ftp.example.com");
            Type(editor->findChild<QLineEdit*>("edtIP"), "10.90.90");
            Click(form.AddForm->SetButton);
            EXPECT_EQ(TakePromptTexts(),
                      std::vector<std::string>{
                          "IP Address: Please enter an IPv4 address: four numbers from 0 to 255 joined "
                          "by dots, such as 10.90.90.90!"});
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(editor->findChild<QLineEdit*>("edtIP")->text(), "10.90.90");
        });
    });
    EXPECT_TRUE(NewSets().empty());
}

} // namespace
