// One press, one write, as users press the generic dialog's buttons: keys pressed twice or held, a click
// made while a slow write is out, and the deletion's question. The switch's SET log tells what was written,
// the dialog what it then shows.

#include "framework/ctrlbtnpanel.h"
#include "framework/guiconfigform.h"
#include "framework/msgpanel.h"
#include "framework/snmpeditorpanel.h"
#include "framework/snmplistviewpanel.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/statustext.h"
#include "tests/framework/dialogdriver.h"
#include "tests/framework/frameworktest.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

// The ARP aging time of the 28-port model: one writable scalar.
constexpr const char* kArpAging = "1.3.6.1.4.1.77413.11.114.1.{1|3}.3.2.4";
const std::string kArpAgingOid = "1.3.6.1.4.1.77413.11.114.1.1.3.2.4.0";
// ARP Clear All State: one action (other, start).
constexpr const char* kArpClearAllState = "1.3.6.1.4.1.77413.12.1.2.12.1";
const std::string kArpClearAllStateOid = std::string(kArpClearAllState) + ".0";
// The trusted hosts: Index (from the row index), IP Address, Row Status (at 2), ...
constexpr const char* kTrustedHosts = "1.3.6.1.4.1.77413.12.1.2.10.1.1";
constexpr int kTrustedHostStatus = 2;

class PressSwitchTest : public SwitchTest {
protected:
    void TearDown() override {
        switch_.Control({"--delay", "0"});
        SwitchTest::TearDown();
    }
};

// The ARP Aging Time editor, read, with a new value typed into its row.
struct AgingEditor {
    Dialog d;
    TSNMPEditorPanel* panel = nullptr;
    QPushButton* set = nullptr;

    AgingEditor() {
        panel = d.form->SetEditor(d.Request(kArpAging, SVT_SV));
        d.form->show();
        set = panel->Buttons->SetCheckedButton;
    }
    void Enter(const char* value) const {
        Type(EditOf(panel->Editor, 0), value);
        if (!panel->Editor->Rows[0].box->isChecked()) {
            Click(panel->Editor->Rows[0].box);
        }
    }
};

// Set pressed on the keyboard, twice or held: the switch receives one SET, the dialog tells the one write
// and shows the value, and nothing else acts (the second press never reaches Refresh or Close).
TEST_F(PressSwitchTest, AKeyPressedTwiceOrHeldOnSetWritesOnce) {
    AgingEditor editor;
    ASSERT_TRUE(WaitRead(editor.panel));
    const struct {
        const char* value;
        std::function<void(QWidget*)> press;
    } ways[] = {
        {"301", [](QWidget* set) { PressKeyTwice(set, Qt::Key_Space); }},
        {"302", [](QWidget* set) { PressKeyTwice(set, Qt::Key_Return); }},
        {"303", [](QWidget* set) { HoldKey(set, Qt::Key_Return); }},
        {"304", [](QWidget* set) { QueueKeyPresses(set, Qt::Key_Space, 2, 300); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.value);
        MarkSets();
        editor.Enter(way.value);
        way.press(editor.set);
        ASSERT_TRUE(WaitUntil([&] { return !NewSets().empty(); }));
        QTest::qWait(100);
        EXPECT_EQ(Written(NewSets()), std::vector<std::string>{kArpAgingOid + "=" + way.value});
        EXPECT_TRUE(StatusOf(editor.panel).startsWith(QStringLiteral("Set: Ok! ")))
            << StatusOf(editor.panel).toStdString();
        EXPECT_EQ(EditOf(editor.panel->Editor, 0)->text(), way.value);
        EXPECT_TRUE(editor.d.form->isVisible());
        EXPECT_TRUE(TakePromptTexts().empty());
    }
    // Two presses far apart, the second after the first write told its outcome, are two writes.
    MarkSets();
    editor.Enter("305");
    PressKey(editor.set, Qt::Key_Space);
    PressKey(editor.set, Qt::Key_Space);
    EXPECT_EQ(Written(NewSets()), (std::vector<std::string>{kArpAgingOid + "=305", kArpAgingOid + "=305"}));
}

// A switch slow to answer: the write holds the window messages, and a second click on Set made while it is
// out is handled after it has told its outcome. Made then, it is no second write; a click made once the
// write has been told is one.
TEST_F(PressSwitchTest, AClickMadeWhileASlowWriteIsOutIsNoSecondWrite) {
    AgingEditor editor;
    ASSERT_TRUE(WaitRead(editor.panel));
    editor.Enter("310");
    MarkSets();
    ASSERT_EQ(switch_.Control({"--delay", "900"}), 0);
    {
        const ClickLater second(editor.set, 600);
        Click(editor.set);
    }
    ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
    QTest::qWait(100);
    EXPECT_EQ(Written(NewSets()), std::vector<std::string>{kArpAgingOid + "=310"});
    EXPECT_TRUE(StatusOf(editor.panel).startsWith(QStringLiteral("Set: Ok! ")))
        << StatusOf(editor.panel).toStdString();
    Click(editor.set);
    EXPECT_EQ(Written(NewSets()), (std::vector<std::string>{kArpAgingOid + "=310", kArpAgingOid + "=310"}));
}

// A write the switch does not answer in time: the key's second press sends nothing more, and the dialog
// tells the one time-out.
TEST_F(PressSwitchTest, AKeyPressedTwiceOnATimedOutWriteSendsItOnce) {
    AgingEditor editor;
    ASSERT_TRUE(WaitRead(editor.panel));
    VkSNMPRequest2Edits* request = editor.d.requests.front().get();
    request->Timeout = 30;
    request->Retries = 0;
    editor.Enter("320");
    MarkSets();
    ASSERT_EQ(switch_.Control({"--delay", "900"}), 0);
    PressKeyTwice(editor.set, Qt::Key_Space);
    const std::vector<std::string> told = TakePromptTexts();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told.front().starts_with("(SNMPClass) SNMP request timed out!")) << told.front();
    // The switch takes the write late, then answers the rest at once.
    ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
    ASSERT_TRUE(WaitUntil([&] { return !NewSets().empty(); }));
    QTest::qWait(200);
    EXPECT_EQ(Written(NewSets()), std::vector<std::string>{kArpAgingOid + "=320"});
    EXPECT_TRUE(TakePromptTexts().empty());
}

// A switch slow to answer the first read: Set pressed twice meanwhile writes what was typed, once, after
// the read.
TEST_F(PressSwitchTest, SetPressedTwiceWhileTheFirstReadIsOutWritesOnce) {
    ASSERT_EQ(switch_.Control({"--delay", "600"}), 0);
    AgingEditor editor;
    editor.Enter("330");
    MarkSets();
    PressKeyTwice(editor.set, Qt::Key_Space);
    ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
    ASSERT_TRUE(WaitUntil([&] { return editor.d.requests.front()->Busy == 0 && !NewSets().empty(); }));
    QTest::qWait(200);
    EXPECT_EQ(Written(NewSets()), std::vector<std::string>{kArpAgingOid + "=330"});
    EXPECT_TRUE(StatusOf(editor.panel).startsWith(QStringLiteral("Set: Ok! ")))
        << StatusOf(editor.panel).toStdString();
    EXPECT_EQ(EditOf(editor.panel->Editor, 0)->text(), "330");
    EXPECT_TRUE(TakePromptTexts().empty());
}

// A switch answering every request in 1.5 s and the program's own time-out (1 s, one copy sent again):
// ARP Clear All State with Space pressed twice 60 ms apart. The first press writes (both copies reach the
// switch and are applied), the box says that the switch may have applied the change, and after its OK the
// status line keeps saying so: neither the read that follows (which the busy switch does not answer in
// time either) nor the second press (which writes nothing, and is no input made before the values were
// shown) replaces it. The user's next press ends it.
TEST_F(PressSwitchTest, AWriteInDoubtStaysToldInTheStatusLineAfterItsBoxAndASecondPress) {
    Dialog d;
    VkSNMPRequest2Edits* request = d.Request(kArpClearAllState, SVT_SV);
    TSNMPEditorPanel* panel = d.form->SetEditor(request);
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    request->Timeout = 100;
    request->Retries = 1;
    auto* state = qobject_cast<QComboBox*>(panel->Editor->Rows[0].control);
    ASSERT_NE(state, nullptr);
    state->setFocus();
    QTest::keyClick(state, Qt::Key_Down); // other -> start, which ticks the row
    ASSERT_EQ(state->currentText(), QStringLiteral("start"));
    QStatusBar* status = panel->MsgPanel->MsgBar;
    std::vector<QString> lines;
    QObject::connect(status, &QStatusBar::messageChanged, status, [&lines](const QString& line) {
        if (!line.isEmpty()) {
            lines.push_back(line);
        }
    });
    MarkSets();
    ASSERT_EQ(switch_.Control({"--delay", "1500"}), 0);
    PressKeyTwice(panel->Buttons->SetCheckedButton, Qt::Key_Space);
    ASSERT_TRUE(WaitUntil([&] { return NewSets().size() >= 2 && request->Busy == 0; }, 10000));
    ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
    EXPECT_EQ(Written(NewSets()),
              (std::vector<std::string>{kArpClearAllStateOid + "=2", kArpClearAllStateOid + "=2"}))
        << "one write, sent twice";
    const std::vector<std::string> told = TakePromptTexts();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("may have applied the change"), std::string::npos) << told[0];
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(QStringLiteral("Not taken"))) << line.toStdString();
    }
    EXPECT_TRUE(StatusOf(panel).startsWith(QString::fromStdString("Set: " + told[0])))
        << StatusOf(panel).toStdString();
    // The next press is the user's: what it brings replaces the line.
    Click(panel->Buttons->RefreshButton);
    ASSERT_TRUE(WaitUntil([&] { return request->Busy == 0 && StatusOf(panel).startsWith("Get: Ok!"); }));
}

// The deletion asks first. The key's second press, made before the question was read, lands on its OK and
// does not answer it: nothing is deleted until a fresh press answers it, and then the row once.
TEST_F(PressSwitchTest, TheDeleteQuestionIsNotAnsweredByTheSecondKeyPress) {
    Dialog d;
    VkSNMPRequest2Edits* request = d.Request(kTrustedHosts, MVT_UMV);
    TSNMPListViewPanel* panel =
        d.form->SetListView(request, kTrustedHostStatus, "createAndGo", kTrustedHostStatus, "destroy");
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    const int row = RowOf(panel, 0, QStringLiteral("3"));
    ASSERT_GE(row, 0);
    ClickRow(panel, row);
    const RealMessageBoxes boxes;
    for (const int key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        MarkSets();
        // Cancelled the first time, answered the second.
        const auto seen = AnswerBoxByKey(key == Qt::Key_Space ? QMessageBox::Cancel : QMessageBox::Ok, key,
                                         [&] { EXPECT_TRUE(NewSets().empty()); });
        PressKeyTwice(panel->Buttons->DeleteButton, key);
        EXPECT_TRUE(seen->FocusOnDefault) << "the second press lands on OK";
        EXPECT_TRUE(seen->StayedOpen) << "the second press answered the question";
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Are you sure to delete it?"});
    }
    ASSERT_TRUE(WaitUntil([&] { return request->Busy == 0 && RowOf(panel, 0, QStringLiteral("3")) < 0; }));
    EXPECT_EQ(Written(NewSets()), std::vector<std::string>{std::string(kTrustedHosts) + ".3.3=6"});
    EXPECT_TRUE(d.form->isVisible());
}

} // namespace
