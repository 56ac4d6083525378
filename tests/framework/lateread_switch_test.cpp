// The generic editor against a switch slow to answer its first read: what the user types, or writes,
// while the read is out stays on the screen and is what the next write sends; the read's end names the
// fields it left as typed; a write pressed during the read neither breaks that read nor leaves the other
// fields empty. And a write the slow switch answers too late: the read after it names both causes that
// fit, not the write community alone.

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/msgpanel.h"
#include "framework/snmpeditorpanel.h"
#include "snmp/snmpsession.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/statustext.h"
#include "tests/framework/dialogdriver.h"
#include "tests/framework/frameworktest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLineEdit>
#include <QStatusBar>

namespace {

// ARP Aging Time: one writable number.
constexpr const char* kAgingTime = "1.3.6.1.4.1.77413.11.114.1.{1|3}.3.2.4";
const std::string kAgingTimeOid = "1.3.6.1.4.1.77413.11.114.1.1.3.2.4.0";
// LLDP Basic Configuration: five writable numbers.
constexpr const char* kLldpBasic = "1.0.8802.1.1.2.1.1";
const std::string kTxIntervalOid = "1.0.8802.1.1.2.1.1.1.0";

// How long the slowed switch takes to answer: the first read is out while the user acts.
constexpr int kSlowMs = 900;

// Every status line an editor showed, in order.
class StatusLog {
public:
    explicit StatusLog(const TSNMPEditorPanel* panel) {
        QObject::connect(panel->MsgPanel->MsgBar, &QStatusBar::messageChanged, panel->MsgPanel->MsgBar,
                         [this](const QString& line) {
                             if (!line.isEmpty()) {
                                 lines_.push_back(WithoutTime(line));
                             }
                         });
    }
    bool Any(const std::string& part) const {
        for (const std::string& line : lines_) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

class LateReadTest : public SwitchTest {
protected:
    void SetUp() override {
        SwitchTest::SetUp();
        // The slowed switch answers 900 ms late: on a busy machine that may pass the usual time-out of 2 s,
        // and a SET sent again is a second SET the switch applies. Ten seconds keep each request to one
        // copy; the case that wants a time-out sets its own.
        SnmpDefaults.Timeout = 1000;
    }
    void Slow(int ms) { ASSERT_EQ(switch_.Control({"--delay", std::to_string(ms)}), 0); }
    void TearDown() override {
        switch_.Control({"--delay", "0"});
        SwitchTest::TearDown();
    }

    // The value the switch holds for the first variable of the array, read at once.
    static std::string Holds(const char* key) {
        std::unique_ptr<VkSNMPRequest2Edits> probe = MakeRequest(nullptr, key, SVT_SV);
        probe->Asynchronous = 0;
        EXPECT_TRUE(probe->Get());
        return probe->VarList.Item(0).value;
    }

    // The editor shown with its first read out on the slowed switch.
    TSNMPEditorPanel* ShowReading(Dialog& d, const char* key) {
        VkSNMPRequest2Edits* request = d.Request(key, SVT_SV);
        TSNMPEditorPanel* panel = d.form->SetEditor(request);
        Slow(kSlowMs);
        d.form->show();
        EXPECT_TRUE(WaitUntil([&] { return request->Busy != 0; }));
        return panel;
    }

    static bool WaitIdle(const TSNMPEditorPanel* panel) {
        return WaitUntil([&] { return panel->Request->Busy == 0 && !panel->Request->WriteUnderWay(); },
                         20000);
    }

    static void Tick(const TEditsPanel* editor, int row) {
        if (!editor->Rows[static_cast<std::size_t>(row)].box->isChecked()) {
            Click(editor->Rows[static_cast<std::size_t>(row)].box);
        }
    }
};

} // namespace

// Typed before the first read answers: the edit keeps it, the read's end says so with the switch's
// value and what shows it, and the next Set writes what was typed. A Refresh shows the switch's values.
TEST_F(LateReadTest, TypingBeforeTheReadAnswersIsKeptAndSaid) {
    const std::string before = Holds(kAgingTime);
    ASSERT_TRUE(RawSet({{kAgingTimeOid, VkSyntax::integer, "1"}}));
    {
        Dialog d;
        TSNMPEditorPanel* panel = ShowReading(d, kAgingTime);
        QLineEdit* aging = EditOf(panel->Editor, 0);
        Type(aging, "33");
        ASSERT_TRUE(
            WaitUntil([&] { return StatusOf(panel).startsWith("Get:") && panel->Request->Busy == 0; }));
        Slow(0);
        EXPECT_EQ(aging->text(), "33");
        EXPECT_EQ(
            WithoutTime(StatusOf(panel)),
            WithPort("Get: Ok! Kept as typed while the switch at 127.0.0.1:PORT was read: Aging Time (the "
                     "switch holds 1). Refresh shows the switch's values.",
                     switch_.Port()));

        MarkSets();
        Click(panel->Buttons->SetCheckedButton);
        ASSERT_TRUE(WaitIdle(panel));
        EXPECT_EQ(SetsOf(NewSets()), (std::vector<std::vector<std::string>>{{kAgingTimeOid + "=33"}}));
        EXPECT_EQ(aging->text(), "33");
        EXPECT_EQ(WithoutTime(StatusOf(panel)), "Set: Ok!");

        // Nothing typed since this read was sent: it shows the switch's value, and says nothing more.
        Type(aging, "44");
        Click(panel->Buttons->RefreshButton);
        ASSERT_TRUE(WaitRead(panel));
        EXPECT_EQ(aging->text(), "33");
        EXPECT_TRUE(NewSets().size() == 1);
    }
    RawSet({{kAgingTimeOid, VkSyntax::integer, before}});
}

// A first read that blocks: the window is on the screen and painted while the read waits, but shows none
// of the switch's values yet. A click on the edit, typing, a tick and Set Checked made then are not taken
// once the values are shown: the switch is told nothing, the edit shows the switch's value, and the status
// line says why, naming the switch and what to do.
TEST_F(LateReadTest, InputMadeWhileABlockingFirstReadWaitsIsNotTakenAndSaid) {
    const std::string before = Holds(kAgingTime);
    {
        Dialog d;
        VkSNMPRequest2Edits* request = d.Request(kAgingTime, SVT_SV);
        request->Asynchronous = 0;
        TSNMPEditorPanel* panel = d.form->SetEditor(request);
        QLineEdit* aging = EditOf(panel->Editor, 0);
        QCheckBox* box = panel->Editor->Rows[0].box;
        const bool ticked = box->isChecked();
        // A click handed on at once first: the program relates the window system's stamps to its clock.
        QWidget elsewhere;
        elsewhere.show();
        Click(&elsewhere);
        MarkSets();
        Slow(kSlowMs);
        {
            const ClickLater click(aging, 150);
            const KeysLater selectAll(aging, QStringLiteral("a"), 200, Qt::ControlModifier);
            const KeysLater keys(aging, QStringLiteral("33"), 250);
            const ClickLater tick(box, 300);
            const ClickLater set(panel->Buttons->SetCheckedButton, 350);
            d.form->show();
            // The read's line, or the notice that follows it once the queued input is handed on.
            ASSERT_TRUE(WaitUntil([&] {
                return request->Busy == 0 && (StatusOf(panel).startsWith("Get:") ||
                                              StatusOf(panel).contains(QStringLiteral("Not taken")));
            }));
        }
        Slow(0);
        // The queued input is handed on now: left out and said, or (wrongly) taken and written.
        WaitUntil([&] { return StatusOf(panel).contains(QStringLiteral("Not taken")) || !NewSets().empty(); },
                  3000);
        ASSERT_TRUE(WaitIdle(panel));
        EXPECT_TRUE(NewSets().empty());
        EXPECT_EQ(aging->text().toStdString(), before);
        EXPECT_EQ(box->isChecked(), ticked);
        EXPECT_EQ(StatusOf(panel).toStdString(),
                  WithPort("Not taken while the switch at 127.0.0.1:PORT was read: keys and clicks "
                           "made before its values were shown. Make the change again on the values shown.",
                           switch_.Port()));
    }
}

// Set pressed before the first read answers: the SET carries what was typed, the read is not broken
// by it, the edit shows what the switch was told once everything has settled, and the next Set, nothing
// retyped, writes the same again.
TEST_F(LateReadTest, SetPressedDuringTheReadShowsWhatWasWritten) {
    const std::string before = Holds(kAgingTime);
    ASSERT_TRUE(RawSet({{kAgingTimeOid, VkSyntax::integer, "1"}}));
    {
        Dialog d;
        TSNMPEditorPanel* panel = ShowReading(d, kAgingTime);
        const StatusLog statuses(panel);
        QLineEdit* aging = EditOf(panel->Editor, 0);
        Type(aging, "33");
        MarkSets();
        Click(panel->Buttons->SetCheckedButton);
        ASSERT_TRUE(WaitIdle(panel));
        Slow(0);
        EXPECT_EQ(SetsOf(NewSets()), (std::vector<std::vector<std::string>>{{kAgingTimeOid + "=33"}}));
        EXPECT_EQ(aging->text(), "33");
        EXPECT_EQ(WithoutTime(StatusOf(panel)), "Set: Ok!");
        EXPECT_TRUE(statuses.Any("Get: Ok!")) << "the read ended well before the write";
        EXPECT_FALSE(statuses.Any("Invalid Pdu"));

        MarkSets();
        Click(panel->Buttons->SetCheckedButton);
        ASSERT_TRUE(WaitIdle(panel));
        EXPECT_EQ(SetsOf(NewSets()), (std::vector<std::vector<std::string>>{{kAgingTimeOid + "=33"}}));
        EXPECT_EQ(aging->text(), "33");
    }
    RawSet({{kAgingTimeOid, VkSyntax::integer, before}});
}

// In an editor of several rows, Set of one ticked row pressed during the read: the read ends well and
// its values fill the rows the write leaves out, which show what the switch holds (a Refresh shows the
// same); the written row shows what was written; the SET carries that row alone.
TEST_F(LateReadTest, SetDuringTheReadOfSeveralRowsFillsTheOthersWithTheRead) {
    const std::string before = Holds(kLldpBasic);
    {
        Dialog d;
        TSNMPEditorPanel* panel = ShowReading(d, kLldpBasic);
        const StatusLog statuses(panel);
        TEditsPanel* editor = panel->Editor;
        Type(EditOf(editor, 0), "31");
        Tick(editor, 0);
        MarkSets();
        Click(panel->Buttons->SetCheckedButton);
        ASSERT_TRUE(WaitIdle(panel));
        Slow(0);
        EXPECT_EQ(SetsOf(NewSets()), (std::vector<std::vector<std::string>>{{kTxIntervalOid + "=31"}}));
        EXPECT_EQ(WithoutTime(StatusOf(panel)), "Set: Ok!");
        EXPECT_TRUE(statuses.Any("Get: Ok!")) << testing::PrintToString(statuses.Lines());
        EXPECT_FALSE(statuses.Any("Invalid Pdu")) << testing::PrintToString(statuses.Lines());
        EXPECT_EQ(EditOf(editor, 0)->text(), "31");
        std::vector<QString> others;
        for (int row = 1; row < 5; ++row) {
            others.push_back(EditOf(editor, row)->text());
            EXPECT_FALSE(others.back().isEmpty()) << "row " << row;
        }

        Click(panel->Buttons->RefreshButton);
        ASSERT_TRUE(WaitRead(panel));
        EXPECT_EQ(EditOf(editor, 0)->text(), "31");
        for (int row = 1; row < 5; ++row) {
            EXPECT_EQ(EditOf(editor, row)->text(), others[static_cast<std::size_t>(row - 1)])
                << "row " << row;
        }
    }
    RawSet({{kTxIntervalOid, VkSyntax::integer, before}});
}

// A switch slow to answer writes: the SET gets no answer in time, the read after it is answered. The
// read's end says what is known, the two causes that fit, and the switch applied the write after all.
TEST_F(LateReadTest, AWriteAnsweredTooLateNamesBothCauses) {
    const std::string before = Holds(kAgingTime);
    {
        Dialog d;
        VkSNMPRequest2Edits* request = d.Request(kAgingTime, SVT_SV);
        TSNMPEditorPanel* panel = d.form->SetEditor(request);
        d.form->show();
        ASSERT_TRUE(WaitRead(panel));
        Type(EditOf(panel->Editor, 0), "55");
        // The write waits briefly; the read after it (once the time-out's box is shown) as long as any.
        request->Timeout = 20;
        request->Retries = 0;
        TestPrompt().whileShown = [request] { request->Timeout = 500; };
        TakePromptTexts();
        Slow(300);
        MarkSets();
        Click(panel->Buttons->SetCheckedButton);
        TestPrompt().whileShown = nullptr;
        ASSERT_TRUE(WaitIdle(panel));
        Slow(0);
        const std::vector<std::string> boxes = TakePromptTexts();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("timed out"), std::string::npos) << boxes[0];
        // The read after the write keeps the write's words and adds what its answer tells.
        EXPECT_EQ(WithoutTime(StatusOf(panel)),
                  "Set: " + boxes[0] + UnansweredWriteHint("127.0.0.1:" + std::to_string(switch_.Port())));
        EXPECT_EQ(SetsOf(NewSets()), (std::vector<std::vector<std::string>>{{kAgingTimeOid + "=55"}}));
        EXPECT_EQ(EditOf(panel->Editor, 0)->text(), "55");
    }
    RawSet({{kAgingTimeOid, VkSyntax::integer, before}});
}
