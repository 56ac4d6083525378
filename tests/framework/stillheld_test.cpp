// The check before a write that the switch still holds what the write sends as the dialog showed it, on
// the kit's own dialogs against the simulated switch: a row's columns the editor does not show (taken
// from the list), a check read that fails, a column the switch no longer has, a second press made while
// the check reads, and a write the switch took counting as what it holds.

#include "framework/writesequence.h"
#include "platform/reportlistview.h"
#include "snmp/mibvardef.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/statustext.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"
#include "tests/framework/kittestform.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const std::string kPorts = "1.3.6.1.2.1.17.7.1.4.5.1.";
const std::string kAlgorithm = "1.3.6.1.4.1.77413.11.114.1.1.2.1.2.1.0";

using Sets = std::vector<std::vector<std::string>>;

class StillHeld : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterKitTestDialogs); }

    void TearDown() override {
        // Port 4 and the algorithm as the seeds have them.
        switch_.Control({"--delay", "0"});
        RawSet({{kPorts + "1.4", VkSyntax::guage, "1"}, {kPorts + "3.4", VkSyntax::integer, "2"}});
        RawSet({{kAlgorithm, VkSyntax::integer, "2"}});
        DialogTest::TearDown();
    }

    // The ports' form, its first read ended, port 4 selected and its PVID typed as 30: the write sends the
    // PVID as typed and the row's other columns as the list shows them.
    struct PortForm {
        std::unique_ptr<TKitPortForm> form = std::make_unique<TKitPortForm>(nullptr);
        QLineEdit* pvid = nullptr;
        QPushButton* set = nullptr;
        ReportListView* list = nullptr;
    };
    static void OpenOnPortFour(PortForm& ports) {
        ports.form->show();
        ASSERT_TRUE(WaitUntil([&] { return ports.form->FirstReadsEnded(); }));
        ports.pvid = ports.form->Find<QLineEdit>("PvidEdit");
        ports.set = ports.form->Find<QPushButton>("SetBtn");
        ports.list = ports.form->Find<ReportListView>("PortList");
        ASSERT_TRUE(ClickRowOf(ports.list, "4"));
        Type(ports.pvid, "30");
    }
    std::string Told(const std::string& text) const { return WithPort(text, switch_.Port()); }
};

// Another manager enabled the ingress filtering of port 4, a column the editor does not show: the press
// writes nothing and the list's row shows the switch's value; the next press writes it with the PVID.
TEST_F(StillHeld, AColumnNoFieldShowsIsCheckedAndShownAgainInTheList) {
    PortForm ports;
    OpenOnPortFour(ports);
    ASSERT_TRUE(RawSet({{kPorts + "3.4", VkSyntax::integer, "1"}}));
    MarkSets();
    TakePromptTexts();
    Click(ports.set);
    const std::string told = Told(
        "Nothing was written to the switch at 127.0.0.1:PORT: Ingress Filtering (now true) changed there "
        "since this window showed it. The window now shows the switch's value and keeps what you changed: "
        "press again to write.");
    EXPECT_TRUE(NewSets().empty());
    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{told});
    EXPECT_EQ(ports.form->StatusLine.Text().toStdString(), told);
    EXPECT_EQ(ports.pvid->text(), "30");
    const int row = ports.list->SelectedRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(ports.list->ItemText(row, 0), QStringLiteral("4"));
    QStringList cells;
    for (int column = 0; column < ports.list->ColumnCount(); ++column) {
        cells.push_back(ports.list->ItemText(row, column));
    }
    EXPECT_TRUE(cells.contains(QStringLiteral("true"))) << cells.join(u'|').toStdString();

    Click(ports.set);
    ASSERT_TRUE(WaitIdle(ports.form->Ports));
    EXPECT_EQ(SetsOf(NewSets()),
              (Sets{{kPorts + "1.4=30", kPorts + "2.4=1", kPorts + "3.4=1", kPorts + "4.4=2"}}));
}

// A check read that gets no answer: nothing is written, the field keeps what was typed, and the next
// press, answered, writes.
TEST_F(StillHeld, ACheckReadThatFailsWritesNothing) {
    PortForm ports;
    OpenOnPortFour(ports);
    FeatureRequest& request = *ports.form->Ports;
    const int32_t timeout = request.Timeout;
    const int32_t retries = request.Retries;
    request.Timeout = 20;
    request.Retries = 0;
    MarkSets();
    TakePromptTexts();
    ASSERT_EQ(switch_.Control({"--delay", "3000"}), 0);
    Click(ports.set);
    ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
    ASSERT_EQ(switch_.Control({"--answer-now"}), 0);
    EXPECT_TRUE(NewSets().empty());
    const std::string status = ports.form->StatusLine.Text().toStdString();
    EXPECT_TRUE(
        status.starts_with(Told("Nothing was written to the switch at 127.0.0.1:PORT: it could not be "
                                "read to check that it still holds what this window shows (")))
        << status;
    EXPECT_TRUE(status.ends_with("). Press again to try once more.")) << status;
    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{status});
    EXPECT_EQ(ports.pvid->text(), "30");

    request.Timeout = timeout;
    request.Retries = retries;
    Click(ports.set);
    ASSERT_TRUE(WaitIdle(ports.form->Ports));
    EXPECT_EQ(SetsOf(NewSets()),
              (Sets{{kPorts + "1.4=30", kPorts + "2.4=1", kPorts + "3.4=2", kPorts + "4.4=2"}}));
}

// A column the switch no longer has (another manager's change took it away) is never written back.
TEST_F(StillHeld, AColumnTheSwitchNoLongerHasIsNotWrittenBack) {
    PortForm ports;
    OpenOnPortFour(ports);
    ASSERT_EQ(switch_.Control({"--unset", kPorts + "3.4"}), 0);
    MarkSets();
    TakePromptTexts();
    Click(ports.set);
    const std::string told = Told(
        "Nothing was written to the switch at 127.0.0.1:PORT: it no longer has Ingress Filtering as this "
        "window shows them (the row was deleted there, or the objects are gone). Refresh shows what it "
        "holds.");
    EXPECT_TRUE(NewSets().empty());
    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{told});
    EXPECT_EQ(ports.pvid->text(), "30");
    ASSERT_EQ(switch_.Control({"--set", kPorts + "3.4", "integer", "2"}), 0);
}

// The check is the press's: a click on Set made while it reads is handled after it and writes nothing,
// however the check ended; a click made afterwards writes.
TEST_F(StillHeld, AClickMadeWhileTheCheckReadsIsNoSecondWrite) {
    PortForm ports;
    OpenOnPortFour(ports);
    ASSERT_TRUE(RawSet({{kPorts + "3.4", VkSyntax::integer, "1"}}));
    MarkSets();
    TakePromptTexts();
    ASSERT_EQ(switch_.Control({"--delay", "900"}), 0);
    {
        const ClickLater second(ports.set, 600);
        Click(ports.set);
    }
    ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
    QTest::qWait(100);
    EXPECT_TRUE(NewSets().empty());
    EXPECT_EQ(TakePromptTexts().size(), 1u) << "one refusal";
    Click(ports.set);
    ASSERT_TRUE(WaitIdle(ports.form->Ports));
    EXPECT_EQ(SetsOf(NewSets()),
              (Sets{{kPorts + "1.4=30", kPorts + "2.4=1", kPorts + "3.4=1", kPorts + "4.4=2"}}));
}

// What a write the switch took is what the switch holds: a value picked back to the one first read
// afterwards is the user's, and is written.
TEST_F(StillHeld, AWriteTheSwitchTookIsWhatItHolds) {
    auto form = std::make_unique<TKitTestForm>(nullptr);
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->FirstReadsEnded(); }));
    auto* algorithm = form->Find<QComboBox>("AlgorithmCombo");
    auto* set = form->Find<QPushButton>("AlgorithmSetBtn");
    ASSERT_EQ(algorithm->currentText(), "disabled");
    MarkSets();
    TakePromptTexts();
    for (const QString& picked : {QStringLiteral("enabled"), QStringLiteral("disabled")}) {
        algorithm->setFocus();
        QTest::keyClick(algorithm, picked == "enabled" ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(algorithm->currentText(), picked);
        Click(set);
    }
    EXPECT_EQ(SetsOf(NewSets()), (Sets{{kAlgorithm + "=3"}, {kAlgorithm + "=2"}}));
    EXPECT_TRUE(TakePromptTexts().empty());
}

} // namespace
