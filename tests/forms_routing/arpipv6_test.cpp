// The IPv6 neighbour cache dialog against the simulated switch: adding a static neighbour (what the
// switch receives), the checks of the add dialog, and Delete writing the status alone.

#include "forms/routing/arpipv6controlform.h"
#include "platform/reportlistview.h"
#include "tests/forms_routing/routingtest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QLineEdit>

namespace {

constexpr const char* kNeighborCacheHandler = "IPv6NeighborCache1Click";
constexpr const char* kAddress = "20010DB8000000000000000000000042";

std::string NeighborColumn(int column, const std::string& index) {
    return "1.3.6.1.4.1.77413.12.26.4.1.1." + std::to_string(column) + "." + index;
}

class NeighborDialog : public RoutingDialogTest {};

TEST_F(NeighborDialog, AddWritesCreateAndGoAtAddressMacAndInterface) {
    const std::string index = HexIndex(kAddress) + "." + HexIndex("0011223344AA") + "." + TextIndex("ip10");
    struct Case {
        const char* address;
        const char* mac;
        const char* interfaceName;
        const char* message;
    } cases[] = {
        {"", "0011223344AA", "ip10", "Please Set IPv6 address."},
        {"2001", "0011223344AA", "ip10", "IPV6 Address: Please input a valid IPv6 address"},
        {kAddress, "", "ip10", "Please Set MAC Address"},
        {kAddress, "00-11-22-33-4", "ip10", "MAC Address: Invalid MAC address"},
        {kAddress, "0011223344AA", "", "Please input an Index first"},
    };
    WithForm<TARPIPV6ControlForm>(kNeighborCacheHandler, [&](TARPIPV6ControlForm& form) {
        ASSERT_TRUE(WaitIdle(form.NeighborRequest));
        InSubDialog(form.Find<QPushButton>("btnAdd"), form.EditForm, [&](QDialog* editor) {
            EXPECT_EQ(editor->windowTitle(), "IPv6 Neighbor Cache: 127.0.0.1 (Add)");
            auto* address = editor->findChild<QLineEdit*>("edtAddress");
            auto* mac = editor->findChild<QLineEdit*>("edtMac");
            auto* interfaceName = editor->findChild<QLineEdit*>("edtInterface");
            for (const Case& c : cases) {
                SCOPED_TRACE(c.message);
                Type(address, c.address);
                Type(mac, c.mac);
                Type(interfaceName, c.interfaceName);
                TakePromptTexts();
                Click(form.EditForm->SetButton);
                EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.message});
            }
            Type(interfaceName, "ip10");
            Click(form.EditForm->SetButton);
            EXPECT_FALSE(editor->isVisible());
        });
        ASSERT_TRUE(WaitIdle(form.NeighborRequest));
        // The reach state is never written.
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{NeighborColumn(5, index) + "=4"}}));
        EXPECT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), kAddress));
        MarkSets();
        Click(form.Find<QPushButton>("btnDelete"));
        ASSERT_TRUE(WaitIdle(form.NeighborRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{NeighborColumn(5, index) + "=6"}}));
    });
}

} // namespace
