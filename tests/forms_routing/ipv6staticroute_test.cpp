// The IPv6 static route dialog against the simulated switch: adding the default route (what the switch
// receives), the checks of the add dialog, and Delete writing the status alone.

#include "forms/routing/ipv6staticrouteform.h"
#include "platform/reportlistview.h"
#include "tests/forms_routing/routingtest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr const char* kIpv6RouteHandler = "IPv6StaticRoute1Click";
constexpr const char* kZeros = "00000000000000000000000000000000";

std::string Ipv6RouteColumn(int column, const std::string& index) {
    return "1.3.6.1.4.1.77413.12.26.3.1.1." + std::to_string(column) + "." + index;
}

struct Ipv6RouteFields {
    explicit Ipv6RouteFields(QDialog* editor)
        : destination(editor->findChild<QLineEdit*>("edtDst")),
          prefix(editor->findChild<QLineEdit*>("edtPrefix")),
          interfaceName(editor->findChild<QLineEdit*>("edtInterface")),
          nextHop(editor->findChild<QLineEdit*>("edtNextHop")),
          metric(editor->findChild<QLineEdit*>("edtMetric")),
          status(editor->findChild<QComboBox*>("cbxStatus")),
          backup(editor->findChild<QComboBox*>("cbxBackup")) {}

    QLineEdit* destination;
    QLineEdit* prefix;
    QLineEdit* interfaceName;
    QLineEdit* nextHop;
    QLineEdit* metric;
    QComboBox* status;
    QComboBox* backup;
};

class Ipv6StaticRouteDialog : public RoutingDialogTest {
protected:
    static void InEditForm(TIpv6StaticRouteForm& form, const char* button,
                           const std::function<void(QDialog*)>& steps) {
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        InSubDialog(form.Find<QPushButton>(button), form.EditForm, steps);
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
    }
};

TEST_F(Ipv6StaticRouteDialog, AddDefaultWritesTheUnspecifiedDestinationWithPrefixZero) {
    const std::string nextHop = "FE800000000000000000000000000009";
    const std::string index = HexIndex(kZeros) + ".0." + TextIndex("ip10") + "." + HexIndex(nextHop);
    WithForm<TIpv6StaticRouteForm>(kIpv6RouteHandler, [&](TIpv6StaticRouteForm& form) {
        InEditForm(form, "btnAddDefault", [&](QDialog* editor) {
            Ipv6RouteFields f(editor);
            EXPECT_EQ(editor->windowTitle(), form.windowTitle() + " (Add default)");
            EXPECT_EQ(f.destination->text(), kZeros);
            EXPECT_FALSE(f.destination->isEnabled());
            EXPECT_EQ(f.prefix->text(), "0");
            EXPECT_FALSE(f.prefix->isEnabled());
            EXPECT_EQ(f.status->currentText(), "createAndGo");
            EXPECT_EQ(f.backup->currentText(), "none");
            Type(f.interfaceName, "ip10");
            // The destination's own address is no next hop.
            Type(f.nextHop, kZeros);
            Click(form.EditForm->SetButton);
            EXPECT_EQ(TakePromptTexts(),
                      std::vector<std::string>{"Duplicate IP address, Please input a valid Next Hop"});
            Type(f.nextHop, QString::fromStdString(nextHop));
            Click(form.EditForm->SetButton);
            EXPECT_FALSE(editor->isVisible());
        });
        // The metric was empty: left out.
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Ipv6RouteColumn(8, index) + "=4", Ipv6RouteColumn(9, index) + "=3"}}));
        EXPECT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), kZeros));
    });
    RawSet({{Ipv6RouteColumn(8, index), VkSyntax::integer, "6"}});
}

TEST_F(Ipv6StaticRouteDialog, TheAddChecksRefuseBeforeAnythingIsSent) {
    struct Case {
        const char* destination;
        const char* prefix;
        const char* nextHop;
        const char* metric;
        const char* message;
    } cases[] = {
        {"", "64", kZeros, "", "Please Set Destination Address"},
        {"20010DB800000000000000000000000", "64", kZeros, "",
         "Destination: Please input a valid IPv6 address"},
        {"2001:DB8000000000000000000000000", "64", kZeros, "",
         "Destination: Please input a valid IPv6 address"},
        {"20010DB8000000000000000000000000", "", kZeros, "", "Please Set Prefix length"},
        {"20010DB8000000000000000000000000", "129", kZeros, "", "Prefix should between 0-128"},
        {"20010DB8000000000000000000000000", "64", "", "", "Please Set Next Hop Address"},
        {"20010DB8000000000000000000000000", "64", "FE80", "", "Next Hop: Please input a valid IPv6 address"},
        {"20010DB8000000000000000000000000", "64", kZeros, "0", "Metric should between 1-65535"},
    };
    WithForm<TIpv6StaticRouteForm>(kIpv6RouteHandler, [&](TIpv6StaticRouteForm& form) {
        InEditForm(form, "btnAdd", [&](QDialog* editor) {
            Ipv6RouteFields f(editor);
            EXPECT_EQ(editor->windowTitle(), form.windowTitle() + " (Add)");
            for (const Case& c : cases) {
                SCOPED_TRACE(c.message);
                // Pasted: the edits' own rules have not judged the texts yet.
                f.destination->setText(c.destination);
                f.prefix->setText(c.prefix);
                f.nextHop->setText(c.nextHop);
                f.metric->setText(c.metric);
                TakePromptTexts();
                Click(form.EditForm->SetButton);
                EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.message});
                EXPECT_TRUE(editor->isVisible());
            }
        });
        EXPECT_TRUE(NewSets().empty());
    });
}

TEST_F(Ipv6StaticRouteDialog, DeleteWritesStatusDestroyAlone) {
    const std::string index = HexIndex("20010DB8000000000000000000000000") + ".32." + TextIndex("ip10") +
                              "." + HexIndex("FE800000000000000000000000000002");
    WithForm<TIpv6StaticRouteForm>(kIpv6RouteHandler, [&](TIpv6StaticRouteForm& form) {
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "20010DB8000000000000000000000000"));
        Click(form.Find<QPushButton>("btnDelete"));
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Ipv6RouteColumn(8, index) + "=6"}}));
    });
    RawSet({{Ipv6RouteColumn(5, index), VkSyntax::integer, "2"},
            {Ipv6RouteColumn(7, index), VkSyntax::displaystr, "static"},
            {Ipv6RouteColumn(8, index), VkSyntax::integer, "4"},
            {Ipv6RouteColumn(9, index), VkSyntax::integer, "3"}});
}

} // namespace
