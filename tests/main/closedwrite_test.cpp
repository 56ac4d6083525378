// A write whose dialog the user closed before the switch answered it, on the program's main window: the
// dialog lets the write end (the switch receives it once) and its outcome, which the dialog's status line
// took away with it, is told in the main window's status line, naming the dialog and the switch. The line
// outlasts the LED poll's reads until the user's next press in the main window.

#include "forms/l2/vlanstaticform.h"
#include "forms/ports/portmirrorform.h"
#include "forms/routing/summertimeform.h"
#include "forms/switching/voicevlanglobalform.h"
#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/featurerequest.h"
#include "framework/guiconfigform.h"
#include "framework/msgpanel.h"
#include "framework/snmpeditorpanel.h"
#include "main/commandcatalogue.h"
#include "snmp/snmpsession.h"
#include "snmp/vksnmprequest2leds.h"
#include "tests/common/aftermade.h"
#include "tests/common/modalwatch.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/statustext.h"
#include "tests/common/switchtest.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"
#include "tests/main/mainwindowtest.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>

namespace {

// How the user closes the dialog: through the window system (the window manager's close, Alt+F4),
// Escape, its Close button; all of them made 300 ms after the write was pressed. Or Escape once the
// write has told its outcome in the dialog, where the user has seen it.
enum class Way { WindowSystem, Escape, CloseButton, EscapeAfterOutcome };

// What the switch does with the write.
enum class Answer { Takes, Refuses, TimesOut };

// A dialog's change as the user makes it, once its first read has ended: its write button and its Close
// button.
struct Change {
    QWidget* write = nullptr;
    QWidget* close = nullptr;
};

struct DialogCase {
    const char* handler;
    // Waits for the dialog's first read, makes the change.
    std::function<Change(QDialog*)> make;
    // The SETs the switch receives, once each.
    std::vector<std::vector<std::string>> sets;
    // Puts back on the switch what the write changed.
    std::function<void()> undo;
};

constexpr const char* kArpAgingTime = "1.3.6.1.4.1.77413.11.114.1.1.3.2.4.0";
const std::string kVlanEntry = "1.3.6.1.2.1.17.7.1.4.3.1";
constexpr const char* kSummerOffset = "1.3.6.1.4.1.77413.12.10.12.2.0";
constexpr int kSummerOffsetRow = 1;
constexpr const char* kEightZeros = "0000000000000000";

std::string VlanColumn(int column, int vlan) {
    return kVlanEntry + "." + std::to_string(column) + "." + std::to_string(vlan);
}

// ARP Aging Time, a generic editor of one writable row: 222 typed, Set.
Change ArpChange(QDialog* dialog) {
    auto* panel = dialog->findChild<TSNMPEditorPanel*>();
    EXPECT_NE(panel, nullptr);
    if (panel == nullptr) {
        return {};
    }
    EXPECT_TRUE(WaitUntil(
        [&] { return panel->Request->Busy == 0 && !panel->MsgPanel->MsgBar->currentMessage().isEmpty(); }));
    Type(qobject_cast<QLineEdit*>(panel->Editor->Rows[0].control), "222");
    return {panel->Buttons->SetCheckedButton, panel->Buttons->CloseButton};
}

// The 802.1Q VLAN Static Table: VLAN 330 typed, Add (a SET that creates the row, then one of its forbidden
// ports).
Change VlanAddChange(QDialog* dialog) {
    auto* form = dynamic_cast<TVlanStaticForm*>(dialog);
    EXPECT_NE(form, nullptr);
    if (form == nullptr) {
        return {};
    }
    EXPECT_TRUE(
        WaitUntil([&] { return form->FirstReadsEnded() && form->StaticTableRequest->DataComplete(); }));
    Type(form->Find<QLineEdit>("ED_VLANID"), "330");
    return {form->Find<QPushButton>("AddBtn"), form->Find<QPushButton>("btnClose")};
}

// Summer Time: Offset 90, ticked alone, Set Checked.
Change SummerTimeChange(QDialog* dialog) {
    auto* form = dynamic_cast<TSummerTimeForm*>(dialog);
    EXPECT_NE(form, nullptr);
    if (form == nullptr) {
        return {};
    }
    EXPECT_TRUE(WaitUntil(
        [&] { return form->Cells[0].Lists[0]->currentIndex() >= 0 && form->SummerRequest->Busy == 0; }));
    TEditsPanel* rows = form->Editor->Editor;
    for (std::size_t row = 0; row < rows->Rows.size(); ++row) {
        QCheckBox* box = rows->Rows[row].box;
        if (box->isVisible() && box->isChecked() != (row == kSummerOffsetRow)) {
            Click(box);
        }
    }
    Type(qobject_cast<QLineEdit*>(rows->Rows[kSummerOffsetRow].control), "90");
    return {form->Editor->Buttons->SetCheckedButton, form->Editor->Buttons->CloseButton};
}

// Voice VLAN Global Settings: Aging Time 555, Set (the state read, then the settings written).
Change VoiceVlanChange(QDialog* dialog) {
    auto* form = dynamic_cast<TVoiceVLANGlobalForm*>(dialog);
    EXPECT_NE(form, nullptr);
    if (form == nullptr) {
        return {};
    }
    EXPECT_TRUE(WaitUntil([&] { return form->FirstReadsEnded(); }));
    Type(form->Find<QLineEdit>("agTimeEdit"), "555");
    return {form->Find<QPushButton>("btnSet"), form->Find<QPushButton>("btnClose")};
}

// Port Mirror: the state disabled, Set (three SETs in turn); the dialog has no Close button.
Change PortMirrorChange(QDialog* dialog) {
    auto* form = dynamic_cast<TPortMirrorForm*>(dialog);
    EXPECT_NE(form, nullptr);
    if (form == nullptr) {
        return {};
    }
    EXPECT_TRUE(WaitUntil([&] { return form->FirstReadsEnded(); }));
    auto* state = form->Find<QComboBox>("State_Combox");
    state->setCurrentIndex(state->findText(QStringLiteral("disabled")));
    return {form->Find<QPushButton>("BT_Set"), nullptr};
}

const DialogCase kArp{"ARPAgingTime1Click", ArpChange, {{std::string(kArpAgingTime) + "=222"}}, [] {
                          RawSet({{kArpAgingTime, VkSyntax::integer, "1"}});
                      }};
const DialogCase kVlanAdd{"StaticForm1Click",
                          VlanAddChange,
                          {{VlanColumn(2, 330) + "=" + kEightZeros, VlanColumn(4, 330) + "=" + kEightZeros,
                            VlanColumn(5, 330) + "=4"},
                           {VlanColumn(3, 330) + "=" + kEightZeros}},
                          [] {
                              RawSet({{VlanColumn(5, 330), VkSyntax::integer, "6"}});
                          }};
const DialogCase kSummerTime{
    "SummerTime1Click", SummerTimeChange, {{std::string(kSummerOffset) + "=90"}}, [] {
        RawSet({{kSummerOffset, VkSyntax::integer, "60"}});
    }};
const std::string kVoiceVlanSettings = "1.3.6.1.4.1.77413.12.74.1";
const DialogCase kVoiceVlan{
    "GlobalSettings3Click",
    VoiceVlanChange,
    {{kVoiceVlanSettings + ".3.0=6", kVoiceVlanSettings + ".4.0=555", kVoiceVlanSettings + ".5.0=2"}},
    [] {
        RawSet({{kVoiceVlanSettings + ".4.0", VkSyntax::integer, "720"}});
    }};
const std::string kMirrorGroup = "1.3.6.1.4.1.77413.11.114.1.1.2.10";
const DialogCase kPortMirror{"PortMirrorTable1Click",
                             PortMirrorChange,
                             {{kMirrorGroup + ".1.0=24", kMirrorGroup + ".4.0=2"},
                              {kMirrorGroup + ".2.0=F000000000000000"},
                              {kMirrorGroup + ".3.0=3000000000000000"}},
                             [] {
                                 RawSet({{kMirrorGroup + ".4.0", VkSyntax::integer, "3"}});
                             }};

class ClosedWriteTest : public MainWindowTest {
protected:
    void SetUp() override {
        StartWithDialogs(28);
        delayed_ = true;
    }

    std::string Device() const { return "127.0.0.1:" + std::to_string(sim_.Port()); }

    // Runs the dialog's command; once its first read has ended the user makes the change, presses the write
    // and closes the dialog `way`. The switch holds its answers until the user has made the close (the
    // dialog closes once the write has told its outcome, which comes after the close so), and answers
    // then, or where the write is to time out once it has; where the user closes once the outcome is shown
    // it answers in 700 ms. Returns whether the dialog closed by the user's close (within seconds of the
    // write's end).
    bool WriteThenClose(const DialogCase& dialog, Way way, Answer answer) {
        bool closedByUser = false;
        ModalWatch watch(
            [&](QDialog* shown) {
                const Change change = dialog.make(shown);
                ASSERT_NE(change.write, nullptr);
                ASSERT_EQ(sim_.Control({"--delay", way == Way::EscapeAfterOutcome ? "700" : "60000"}), 0);
                QPointer<QDialog> open(shown);
                {
                    std::optional<WindowCloseLater> windowClose;
                    std::optional<KeyLater> escape;
                    std::optional<ClickLater> closeClick;
                    switch (way) {
                    case Way::WindowSystem:
                        windowClose.emplace(shown, 300);
                        break;
                    case Way::Escape:
                        escape.emplace(shown, Qt::Key_Escape, 300);
                        break;
                    case Way::CloseButton:
                        closeClick.emplace(change.close, 300);
                        break;
                    case Way::EscapeAfterOutcome:
                        break;
                    }
                    // Looked at from beside the program, which the write blocks. The answer comes well after
                    // the close was made, as the program relates the close's stamp to its own clock.
                    std::optional<AfterMade> answerOnceClosed;
                    if (way != Way::EscapeAfterOutcome && answer != Answer::TimesOut) {
                        answerOnceClosed.emplace(
                            [&] {
                                return (windowClose && windowClose->Made()) || (escape && escape->Made()) ||
                                       (closeClick && closeClick->Made());
                            },
                            400, [this] { AnswerAtOnce(); });
                    }
                    Click(change.write); // returns once the write has told its outcome
                    answerOnceClosed.reset();
                    AnswerAtOnce();
                    if (way == Way::EscapeAfterOutcome) {
                        ASSERT_TRUE(WaitUntil([&] { return open && open->isEnabled(); }));
                        PressKey(open, Qt::Key_Escape);
                    }
                    closedByUser = WaitUntil([&] { return !open || !open->isVisible(); }, 8000);
                }
            },
            [](QDialog* shown) {
                const auto* form = dynamic_cast<const TFeatureForm*>(shown);
                return form == nullptr || form->FirstReadsStarted();
            });
        form_->RunCommand(dialog.handler);
        EXPECT_TRUE(watch.Shown()) << dialog.handler;
        AnswerAtOnce();
        return closedByUser;
    }

    // The switch answers at once from now on, also the requests it holds.
    void AnswerAtOnce() {
        EXPECT_EQ(sim_.Control({"--delay", "0"}), 0);
        EXPECT_EQ(sim_.Control({"--answer-now"}), 0);
    }

    QString MainStatus() const { return form_->StatusPanel->text(); }

    // One LED read of the front panel, ended.
    void PollLeds() {
        VkSNMPRequest2Leds* leds = form_->CurrentPanel->LedRequest.get();
        leds->PollNow();
        ASSERT_TRUE(WaitUntil([leds] { return leds->Busy == 0; }, 8000));
    }
};

} // namespace

TEST_F(ClosedWriteTest, AWriteWhoseDialogClosedIsToldInTheMainWindowUntilTheNextPress) {
    struct Case {
        const char* name;
        const DialogCase& dialog;
        Way way;
        Answer answer;
        // What the main window tells after "<dialog> was closed before its write to the switch at
        // <device> ended: " (its time left out), or nothing (it keeps the LED poll's line).
        const char* told;
    };
    const Case cases[] = {
        {"ARP Aging Time, the window system's close", kArp, Way::WindowSystem, Answer::Takes, "Set: Ok!"},
        {"ARP Aging Time, Escape", kArp, Way::Escape, Answer::Takes, "Set: Ok!"},
        {"ARP Aging Time, Close", kArp, Way::CloseButton, Answer::Takes, "Set: Ok!"},
        {"ARP Aging Time, refused", kArp, Way::Escape, Answer::Refuses,
         "Set: (SNMP) Cannot create/set variable, Wrong Value!"},
        {"ARP Aging Time, timed out", kArp, Way::WindowSystem, Answer::TimesOut,
         "Set: (SNMPClass) SNMP request timed out! The switch may have applied the change all the same."},
        {"ARP Aging Time, closed once the outcome was shown", kArp, Way::EscapeAfterOutcome, Answer::Takes,
         nullptr},
        {"VLAN Add, Escape", kVlanAdd, Way::Escape, Answer::Takes, "Set: Ok!"},
        {"VLAN Add, the window system's close", kVlanAdd, Way::WindowSystem, Answer::Takes, "Set: Ok!"},
        {"Summer Time, Close", kSummerTime, Way::CloseButton, Answer::Takes, "Set: Ok!"},
        {"Summer Time, the window system's close", kSummerTime, Way::WindowSystem, Answer::Takes, "Set: Ok!"},
        {"Voice VLAN, the window system's close", kVoiceVlan, Way::WindowSystem, Answer::Takes, "Set: Ok!"},
        {"Voice VLAN, Escape", kVoiceVlan, Way::Escape, Answer::Takes, "Set: Ok!"},
        {"Port Mirror, the window system's close", kPortMirror, Way::WindowSystem, Answer::Takes, "Set: Ok!"},
    };
    const int32_t timeout = SnmpDefaults.Timeout;
    const int32_t retries = SnmpDefaults.Retries;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The LED poll's line, which the press below leaves for the next poll to replace.
        Click(form_->StatusBar);
        PollLeds();
        ASSERT_TRUE(MainStatus().startsWith("Get: Ok! Request: LED Status.")) << MainStatus().toStdString();
        const std::size_t mark = sim_.SetCount();
        TakePromptTexts();
        // A time-out of 3 s, which the answer made after the user's close keeps; 2 s without retries, which
        // the held answer does not, and which falls well after the user's close.
        SnmpDefaults.Timeout = c.answer == Answer::TimesOut ? 200 : 300;
        SnmpDefaults.Retries = 0;
        if (c.answer == Answer::Refuses) {
            ASSERT_EQ(sim_.Control({"--refuse-sets", "1", "wrongValue"}), 0);
        }
        EXPECT_TRUE(WriteThenClose(c.dialog, c.way, c.answer)) << "the user's close closes the dialog";
        SnmpDefaults.Timeout = timeout;
        SnmpDefaults.Retries = retries;
        if (c.answer == Answer::TimesOut) {
            EXPECT_TRUE(WaitUntil([&] { return !sim_.SetsSince(mark).empty(); }));
        }
        // The switch received the write, once; refused, it logged it so.
        const std::vector<SimSet> sets = sim_.SetsSince(mark);
        EXPECT_EQ(SetsOf(sets), c.dialog.sets);
        const std::vector<std::string> prompts = TakePromptTexts();
        EXPECT_EQ(prompts.size(), c.answer == Answer::Takes ? 0u : 1u) << "a failure keeps its box";

        const std::string line = MainStatus().toStdString();
        if (c.told == nullptr) {
            EXPECT_TRUE(MainStatus().startsWith("Get: Ok! Request: LED Status.")) << line;
        } else {
            const std::string dialogName = FindCommand(c.dialog.handler)->title;
            const std::string expected = dialogName + " was closed before its write to the switch at " +
                                         Device() + " ended: " + c.told;
            EXPECT_EQ(WithoutTime(MainStatus()).rfind(expected, 0), 0u) << line;
            EXPECT_EQ(line.find("(the switch at"), std::string::npos) << "the switch is named once: " << line;
            PollLeds();
            EXPECT_EQ(MainStatus().toStdString(), line) << "the LED poll's \"Ok!\" does not replace it";
            // The user's next press in the main window: the next poll tells its own line again.
            Click(form_->StatusBar);
            PollLeds();
            EXPECT_TRUE(MainStatus().startsWith("Get: Ok! Request: LED Status."))
                << MainStatus().toStdString();
        }
        if (c.answer != Answer::Refuses) {
            c.dialog.undo();
        }
    }
}
