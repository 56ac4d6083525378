// Dialogs closed while their write is out, on a real display against the simulated switch: the window
// manager's close (its close button or Alt+F4, which send the window a WM_DELETE_WINDOW message carrying
// the server's time of the user's action), Escape and a click on Close, all through the X server and made
// while the switch holds the answer to the write. The write reaches the switch once, the dialog closes
// once it has ended, and the main window tells its outcome, naming the dialog and the switch. Where the
// outcome comes in a box, the box comes first and the dialog closes once it has been answered.

#include "forms/ports/portmirrorform.h"
#include "forms/routing/summertimeform.h"
#include "forms/switching/voicevlanglobalform.h"
#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/msgpanel.h"
#include "framework/snmpeditorpanel.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "platform/inputwhilereading.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "tests/common/modalwatch.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/waitfor.h"
#include "tests/realdisplay/displaytest.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>

namespace {

const std::string kArpAgingTime = "1.3.6.1.4.1.77413.11.114.1.1.3.2.4.0";
const std::string kJumboFrameState = "1.3.6.1.4.1.77413.11.114.1.1.2.3.3.0";
const std::string kDeleteAllTrustedHosts = "1.3.6.1.4.1.77413.12.1.2.10.2.0";
const std::string kVoiceVlanSettings = "1.3.6.1.4.1.77413.12.74.1";
const std::string kMirrorGroup = "1.3.6.1.4.1.77413.11.114.1.1.2.10";
const std::string kSummerTimeOffset = "1.3.6.1.4.1.77413.12.10.12.2.0";
constexpr std::size_t kRowOfTheOffset = 1;

// How long the switch holds the answer to each SET, and when the user closes the dialog after the press.
constexpr int kSetAnswerMs = 700;
constexpr int kCloseAfterMs = 300;

// How the user closes the dialog.
enum class Way { WindowManager, Escape, CloseButton };

const char* NameOf(Way way) {
    switch (way) {
    case Way::WindowManager:
        return "the window manager's close";
    case Way::Escape:
        return "Escape";
    case Way::CloseButton:
        return "Close";
    }
    return "";
}

// A dialog's change as the user makes it once the dialog shows the switch's values: the button that
// writes it, and the dialog's Close button (none: the dialog has none).
struct Change {
    QWidget* write = nullptr;
    QWidget* close = nullptr;
};

// The generic editor of the dialog, once its read has ended.
TSNMPEditorPanel* EditorRead(QDialog* dialog) {
    auto* panel = dialog->findChild<TSNMPEditorPanel*>();
    EXPECT_NE(panel, nullptr);
    if (panel != nullptr) {
        EXPECT_TRUE(WaitUntil([&] {
            return panel->Request->Busy == 0 && !panel->MsgPanel->MsgBar->currentMessage().isEmpty();
        }));
    }
    return panel;
}

// A generic editor's first row given a new value and ticked; its Set and Close buttons.
Change EditFirstRow(QDialog* dialog, const std::function<void(QWidget*)>& give) {
    TSNMPEditorPanel* panel = EditorRead(dialog);
    if (panel == nullptr) {
        return {};
    }
    give(panel->Editor->Rows[0].control);
    if (!panel->Editor->Rows[0].box->isChecked()) {
        panel->Editor->Rows[0].box->click();
    }
    return {panel->Buttons->SetCheckedButton, panel->Buttons->CloseButton};
}

// The dialog as the feature dialog it is.
template <typename Form>
Form* FormOf(QDialog* dialog) {
    auto* form = dynamic_cast<Form*>(dialog);
    EXPECT_NE(form, nullptr);
    return form;
}

void ChooseItem(QWidget* control, const char* item) {
    auto* combo = qobject_cast<QComboBox*>(control);
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(QString::fromLatin1(item));
    ASSERT_GE(index, 0) << item;
    combo->setCurrentIndex(index);
}

struct DialogCase {
    const char* handler;
    std::function<Change(QDialog*)> make;
    // The SETs the switch receives, once each, and what puts its values back afterwards.
    std::vector<std::string> sets;
    std::vector<RawVarbind> undo;
};

const std::vector<DialogCase>& Dialogs() {
    static const std::vector<DialogCase> dialogs = {
        {"ARPAgingTime1Click",
         [](QDialog* dialog) {
             return EditFirstRow(dialog,
                                 [](QWidget* edit) { qobject_cast<QLineEdit*>(edit)->setText("222"); });
         },
         {kArpAgingTime + "=222"},
         {{kArpAgingTime, VkSyntax::integer, "1"}}},
        {"JumboFrameCtrl1Click",
         [](QDialog* dialog) {
             return EditFirstRow(dialog, [](QWidget* combo) { ChooseItem(combo, "enabled"); });
         },
         {kJumboFrameState + "=3"},
         {{kJumboFrameState, VkSyntax::integer, "2"}}},
        {"TrustHostDeleteAllState1Click",
         [](QDialog* dialog) {
             return EditFirstRow(dialog, [](QWidget* combo) { ChooseItem(combo, "start"); });
         },
         {kDeleteAllTrustedHosts + "=2"},
         {{kDeleteAllTrustedHosts, VkSyntax::integer, "1"}}},
        {"GlobalSettings3Click",
         [](QDialog* dialog) -> Change {
             auto* form = FormOf<TVoiceVLANGlobalForm>(dialog);
             if (form == nullptr) {
                 return {};
             }
             form->Find<QLineEdit>("agTimeEdit")->setText("555");
             return {form->Find<QPushButton>("btnSet"), form->Find<QPushButton>("btnClose")};
         },
         {kVoiceVlanSettings + ".3.0=6, " + kVoiceVlanSettings + ".4.0=555, " + kVoiceVlanSettings +
          ".5.0=2"},
         {{kVoiceVlanSettings + ".4.0", VkSyntax::integer, "720"}}},
        {"PortMirrorTable1Click",
         [](QDialog* dialog) -> Change {
             auto* form = FormOf<TPortMirrorForm>(dialog);
             if (form == nullptr) {
                 return {};
             }
             ChooseItem(form->Find<QComboBox>("State_Combox"), "disabled");
             return {form->Find<QPushButton>("BT_Set"), nullptr};
         },
         {kMirrorGroup + ".1.0=24, " + kMirrorGroup + ".4.0=2", kMirrorGroup + ".2.0=F000000000000000",
          kMirrorGroup + ".3.0=3000000000000000"},
         {{kMirrorGroup + ".4.0", VkSyntax::integer, "3"}}},
        {"SummerTime1Click",
         [](QDialog* dialog) -> Change {
             auto* form = FormOf<TSummerTimeForm>(dialog);
             if (form == nullptr) {
                 return {};
             }
             // Offset alone ticked, as the user's clicks on the boxes tick it (the panel follows them).
             TEditsPanel* rows = form->Editor->Editor;
             for (std::size_t row = 0; row < rows->Rows.size(); ++row) {
                 QCheckBox* box = rows->Rows[row].box;
                 if (box->isVisible() && box->isChecked() != (row == kRowOfTheOffset)) {
                     box->click();
                 }
             }
             qobject_cast<QLineEdit*>(rows->Rows[kRowOfTheOffset].control)->setText("90");
             return {form->Editor->Buttons->SetCheckedButton, form->Editor->Buttons->CloseButton};
         },
         {kSummerTimeOffset + "=90"},
         {{kSummerTimeOffset, VkSyntax::integer, "60"}}},
    };
    return dialogs;
}

class ClosesOnARealDisplay : public RealDisplayTest {
protected:
    void SetUp() override {
        RealDisplayTest::SetUp();
        ::MainWindow.TellClosedWrite = [this](const std::string& line) { told_.push_back(line); };
        // The switch holds each SET's answer 700 ms: on a busy machine that may take longer than the
        // usual time-out, and a copy sent again would be a second SET the switch applies. Ten seconds
        // keep each write to one copy however busy the machine is.
        SnmpDefaults.Timeout = 1000;
    }
    void TearDown() override {
        ::MainWindow.TellClosedWrite = nullptr;
        switch_.Control({"--delay", "0"});
        switch_.Control({"--refuse-sets", "0", "wrongValue"});
        RealDisplayTest::TearDown();
    }

    std::string Device() const { return "127.0.0.1:" + std::to_string(switch_.Port()); }

    // Runs the command of the menu and `steps` on its dialog once it has shown its values, from inside the
    // dialog's loop.
    void OnDialog(const char* handler, const std::function<void(QDialog*)>& steps) {
        const CommandRow* row = FindCommand(handler);
        ASSERT_NE(row, nullptr) << handler;
        bool ran = false;
        ModalWatch watch(
            [&](QDialog* dialog) {
                ran = true;
                // Input made before the dialog showed its values would be left out.
                ASSERT_TRUE(
                    WaitUntil([&] { return InputWhileReading::FirstShowingOf(dialog).Ended; }, 20000));
                steps(dialog);
            },
            [](QDialog* dialog) {
                const auto* form = dynamic_cast<const TFeatureForm*>(dialog);
                return qobject_cast<QMessageBox*>(dialog) == nullptr &&
                       (form == nullptr || form->FirstReadsStarted());
            });
        RunCommand(*row, CommandHost{.mainWindow = MainWindow(),
                                     .readStpVersion = [this] { session_->ReadStpVersion(); }});
        EXPECT_TRUE(ran) << handler << ": the dialog was not shown";
    }

    // The user presses the write and, kCloseAfterMs later, closes the dialog `way`, all through the X server;
    // the switch holds the answer to each of the write's SETs. Returns whether the dialog closed.
    bool WriteThenClose(QDialog* dialog, const Change& change, Way way, std::size_t sets) {
        EXPECT_EQ(switch_.Control({"--hold-sets", std::to_string(sets), std::to_string(kSetAnswerMs)}), 0);
        FocusOn(change.write);
        QPointer<QDialog> open(dialog);
        ServerHands hands;
        hands.Click(MiddleOnScreen(change.write));
        hands.Pause(kCloseAfterMs);
        CloseWith(hands, dialog, change, way);
        EXPECT_TRUE(hands.Finish(20000));
        return WaitUntil([&] { return open.isNull() || !open->isVisible(); }, 20000);
    }

    static void CloseWith(ServerHands& hands, QDialog* dialog, const Change& change, Way way) {
        switch (way) {
        case Way::WindowManager:
            hands.CloseWindow(dialog->winId());
            break;
        case Way::Escape:
            hands.Tap(Qt::Key_Escape);
            break;
        case Way::CloseButton:
            hands.Click(MiddleOnScreen(change.close));
            break;
        }
    }

    // What the main window told once, as "<dialog> was closed before its write to the switch at <device>
    // ended: ..." starts.
    std::string ToldBeginning(const char* handler) const {
        return std::string(FindCommand(handler)->title) + " was closed before its write to the switch at " +
               Device() + " ended: ";
    }

    void ExpectDialogWaitsAndTells(const DialogCase& c, Way way);

    std::vector<std::string> told_;
};

// The dialog closed `way` 300 ms after its write was pressed while the switch holds each SET's answer
// 700 ms: the switch receives the write once, the dialog closes, and the main window tells that the
// write was taken.
void ClosesOnARealDisplay::ExpectDialogWaitsAndTells(const DialogCase& c, Way way) {
    told_.clear();
    OnDialog(c.handler, [&](QDialog* dialog) {
        const Change change = c.make(dialog);
        ASSERT_NE(change.write, nullptr);
        MarkSets();
        EXPECT_TRUE(WriteThenClose(dialog, change, way, c.sets.size())) << "the dialog stayed open";
        SettleAfterSets();
        EXPECT_EQ(PerSet(NewSets()), c.sets);
    });
    ASSERT_EQ(told_.size(), 1u) << "the main window told nothing of the write";
    EXPECT_EQ(told_[0].rfind(ToldBeginning(c.handler), 0), 0u) << told_[0];
    EXPECT_NE(told_[0].find("Set: Ok!"), std::string::npos) << told_[0];
    EXPECT_TRUE(TakePromptTexts().empty());
    RawSet(c.undo);
}

// Each dialog and each way a case of its own, within its own time limit.
class ClosesOfEachDialog : public ClosesOnARealDisplay,
                           public ::testing::WithParamInterface<std::tuple<std::size_t, Way>> {};

TEST_P(ClosesOfEachDialog, ACloseDuringAWriteWaitsForItAndTheMainWindowTellsIt) {
    const auto [dialog, way] = GetParam();
    SCOPED_TRACE(std::string(Dialogs()[dialog].handler) + ", " + NameOf(way));
    ExpectDialogWaitsAndTells(Dialogs()[dialog], way);
}

INSTANTIATE_TEST_SUITE_P(WindowManagerAndEscape, ClosesOfEachDialog,
                         ::testing::Combine(::testing::Range<std::size_t>(0, 6),
                                            ::testing::Values(Way::WindowManager, Way::Escape)));

// ARP Aging Time with real message boxes, the switch holding the answer to Set 2.5 s: refused (a box
// with the switch's error) or not answered within the program's time-out of 1 s (a box that says so). A
// close asked 300 ms after Set, by the window manager, Escape or Close, is kept: the box comes, and once
// the user has answered it the dialog closes and the main window tells the outcome.
TEST_F(ClosesOnARealDisplay, ACloseDuringAWriteWhoseOutcomeComesInABoxClosesTheDialogAfterTheBox) {
    struct Case {
        Way way;
        bool refused;
    };
    const Case cases[] = {
        {Way::Escape, true}, {Way::WindowManager, true}, {Way::CloseButton, true}, {Way::Escape, false}};
    const DialogCase& arp = Dialogs().front();
    const int32_t timeout = SnmpDefaults.Timeout;
    const int32_t retries = SnmpDefaults.Retries;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.way)) + (c.refused ? ", refused" : ", timed out"));
        told_.clear();
        TakePromptTexts();
        SnmpDefaults.Timeout = c.refused ? 500 : 100;
        SnmpDefaults.Retries = 0;
        OnDialog(arp.handler, [&](QDialog* dialog) {
            const Change change = arp.make(dialog);
            ASSERT_NE(change.write, nullptr);
            MarkSets();
            const RealMessageBoxes boxes;
            bool answered = false;
            ModalWatch box(
                [&](QDialog* shown) {
                    ServerHands hands;
                    hands.Click(MiddleOnScreen(static_cast<QMessageBox*>(shown)->button(QMessageBox::Ok)));
                    answered = hands.Finish();
                },
                [](QDialog* shown) { return qobject_cast<QMessageBox*>(shown) != nullptr; });
            ASSERT_EQ(switch_.Control({"--delay", "2500"}), 0);
            if (c.refused) {
                ASSERT_EQ(switch_.Control({"--refuse-sets", "1", "wrongValue"}), 0);
            }
            FocusOn(change.write);
            QPointer<QDialog> open(dialog);
            ServerHands hands;
            hands.Click(MiddleOnScreen(change.write));
            hands.Pause(kCloseAfterMs);
            ClosesOnARealDisplay::CloseWith(hands, dialog, change, c.way);
            EXPECT_TRUE(hands.Finish(20000));
            EXPECT_TRUE(WaitUntil([&] { return open.isNull() || !open->isVisible(); }, 20000))
                << "the dialog stayed open";
            EXPECT_TRUE(answered) << "no box";
            ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
            EXPECT_TRUE(WaitUntil([&] { return !NewSets().empty(); }, 10000));
            SettleAfterSets();
            EXPECT_EQ(PerSet(NewSets()), arp.sets);
        });
        SnmpDefaults.Timeout = timeout;
        SnmpDefaults.Retries = retries;
        EXPECT_EQ(TakePromptTexts().size(), 1u) << "one box";
        ASSERT_EQ(told_.size(), 1u) << "the main window told nothing of the write";
        EXPECT_EQ(told_[0].rfind(ToldBeginning(arp.handler), 0), 0u) << told_[0];
        EXPECT_NE(told_[0].find(c.refused ? "Wrong Value" : "timed out"), std::string::npos) << told_[0];
        RawSet(arp.undo);
    }
}

} // namespace
