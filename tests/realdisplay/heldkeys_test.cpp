// Write buttons pressed on a real display against the simulated switch: a key held down 1.5 s, a key
// pressed twice 60 ms apart, and clicks made while a write blocks. A held key is repeated as a release and
// a press of one stamp, both as the X server sends them (Qt's X11 plugin marks most of those pairs as
// repeats itself) and unmarked, as a busy program takes them: so the press guard's own rules for such
// pairs are what keeps the key to one press. Each write button writes once, and nothing but the window
// the key went down in takes it: not the list behind an Edit dialog it closed, not the main window.

#include "forms/l2/vlanstaticform.h"
#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/featureform.h"
#include "framework/guiconfigform.h"
#include "framework/msgpanel.h"
#include "framework/snmpeditorpanel.h"
#include "framework/snmplistviewpanel.h"
#include "framework/stackingportuitform.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "platform/reportlistview.h"
#include "snmp/mibvardef.h"
#include "tests/common/modalwatch.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/waitfor.h"
#include "tests/main/commandtest.h"
#include "tests/realdisplay/displaytest.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

const std::string kArpAging = "1.3.6.1.4.1.77413.11.114.1.1.3.2.4.0";
const std::string kReboot = "1.3.6.1.4.1.77413.12.1.2.19.0";
const std::string kClearControlPort2 = "1.3.6.1.4.1.77413.11.114.1.1.2.3.6.1.2.2";
const std::string kVlanEntry = "1.3.6.1.2.1.17.7.1.4.3.1";
constexpr const char* kNoPorts = "0000000000000000";

// The keys a user holds on a focused button: Space, which presses it when let go, and Enter, which
// presses it when it goes down.
const struct HeldKey {
    const char* name;
    int key;
} kHeldKeys[] = {{"Space", Qt::Key_Space}, {"Enter", Qt::Key_Return}};

// How a held key's repeats reach the program.
const struct RepeatWay {
    const char* name;
    ServerHands::Repeats repeats;
} kRepeatWays[] = {{"repeated by the server", ServerHands::Repeats::ByServer},
                   {"repeated unmarked", ServerHands::Repeats::Unmarked}};

// Each held key repeated each way, as a failure names it ("Space held, repeated unmarked").
struct Holding {
    const HeldKey& held;
    const RepeatWay& way;
    std::string name;
};

std::vector<Holding> Holdings() {
    std::vector<Holding> all;
    for (const HeldKey& held : kHeldKeys) {
        for (const RepeatWay& way : kRepeatWays) {
            all.push_back({held, way, std::string(held.name) + " held, " + way.name});
        }
    }
    return all;
}

std::string VlanColumn(int column, int vlan) {
    return kVlanEntry + "." + std::to_string(column) + "." + std::to_string(vlan);
}

// The one Add of a VLAN with no ports: the row created, then its forbidden ports.
std::vector<std::string> VlanAdded(int vlan) {
    return {VlanColumn(2, vlan) + "=" + kNoPorts + ", " + VlanColumn(4, vlan) + "=" + kNoPorts + ", " +
                VlanColumn(5, vlan) + "=4",
            VlanColumn(3, vlan) + "=" + kNoPorts};
}

// A generic editor's row: its value control and the box that ticks it for the write.
struct EditorRow {
    QWidget* control = nullptr;
    QCheckBox* box = nullptr;
};

EditorRow RowOf(TSNMPEditorPanel* panel, int row) {
    const auto& rows = panel->Editor->Rows;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        return {};
    }
    return {rows[static_cast<std::size_t>(row)].control, rows[static_cast<std::size_t>(row)].box};
}

// Picks the item of a combo box and ticks its row, as the user does before Set.
void Choose(const EditorRow& row, const QString& item) {
    auto* combo = qobject_cast<QComboBox*>(row.control);
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    combo->setCurrentIndex(index);
    row.box->setChecked(true);
}

void Enter(const EditorRow& row, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(row.control);
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
    row.box->setChecked(true);
}

class HeldKeysOnARealDisplay : public RealDisplayTest {
protected:
    // Runs a generic command of the menu and `steps` on its dialog once its first read has ended.
    void WithGeneric(const char* handler, const std::function<void(TConfigForm*)>& steps) {
        const CommandRow* row = FindCommand(handler);
        ASSERT_NE(row, nullptr) << handler;
        bool ran = false;
        WatchGenericDialog([&] { RunCommand(*row, CommandHost{.mainWindow = MainWindow()}); },
                           [&](TConfigForm* form) {
                               ran = true;
                               steps(form);
                           });
        EXPECT_TRUE(ran) << handler << ": the dialog was not shown, or its first read did not end";
    }

    // One held key's outcome on a button of `window`: the SETs the switch received, and no key elsewhere.
    void ExpectWrittenOnce(const std::vector<std::string>& once, const QWidget* window,
                           const std::string& what) {
        const std::vector<std::string> written = PerSet(NewSets());
        EXPECT_EQ(written, once) << what << ": " << written.size() << " SETs";
        EXPECT_EQ(keys_.ElsewhereThan(window), std::vector<std::string>{}) << what;
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{}) << what;
    }

    // The button took the held key as one press (Space: and one release, made when the key was let go at
    // `letGoAt`): none of its repeats' presses, and no repeat's release, which would click it while the key
    // is still held.
    void ExpectPressedOnce(const QWidget* button, const HeldKey& held, quint64 letGoAt,
                           const std::string& what) {
        EXPECT_EQ(keys_.UnmarkedAt(button, held.key, true).size(), 1u)
            << what << ": presses that reached the button";
        if (held.key == Qt::Key_Space) {
            const std::vector<quint64> releases = keys_.UnmarkedAt(button, held.key, false);
            EXPECT_EQ(releases.size(), 1u) << what << ": releases that reached the button";
            EXPECT_TRUE(std::all_of(releases.begin(), releases.end(),
                                    [letGoAt](quint64 stamp) { return stamp >= letGoAt; }))
                << what << ": a release made while the key was held reached the button";
        }
    }
};

// A generic editor's Set (ARP Aging Time), the key held 1.5 s or pressed twice 60 ms apart: one SET of
// the value, the editor still open.
TEST_F(HeldKeysOnARealDisplay, AGenericEditorsSetWritesOnce) {
    WithGeneric("ARPAgingTime1Click", [&](TConfigForm* form) {
        auto* panel = form->findChild<TSNMPEditorPanel*>();
        ASSERT_NE(panel, nullptr);
        QWidget* set = panel->Buttons->SetCheckedButton;
        int value = 321;
        const auto writeOnce = [&](const std::string& what, const std::function<void()>& press) {
            SCOPED_TRACE(what);
            Enter(RowOf(panel, 0), QString::number(++value));
            MarkSets();
            keys_.Clear();
            press();
            SettleAfterSets();
            ExpectWrittenOnce({kArpAging + "=" + std::to_string(value)}, form, what);
            EXPECT_TRUE(form->isVisible());
        };
        for (const Holding& hold : Holdings()) {
            quint64 letGoAt = 0;
            writeOnce(hold.name, [&] { letGoAt = HoldOn(set, hold.held.key, hold.way.repeats); });
            ExpectPressedOnce(set, hold.held, letGoAt, hold.name);
        }
        for (const HeldKey& held : kHeldKeys) {
            writeOnce(std::string(held.name) + " pressed twice", [&] { PressTwice(set, held.key); });
        }
    });
}

// An action command (System Reboot "start"), the key held 1.5 s on Set: the switch is told once.
TEST_F(HeldKeysOnARealDisplay, AnActionCommandIsSentOnce) {
    WithGeneric("SystemReboot1Click", [&](TConfigForm* form) {
        auto* panel = form->findChild<TSNMPEditorPanel*>();
        ASSERT_NE(panel, nullptr);
        for (const Holding& hold : Holdings()) {
            SCOPED_TRACE(hold.name);
            Choose(RowOf(panel, 0), QStringLiteral("start"));
            MarkSets();
            keys_.Clear();
            const quint64 letGoAt = HoldOn(panel->Buttons->SetCheckedButton, hold.held.key, hold.way.repeats);
            SettleAfterSets();
            ExpectWrittenOnce({kReboot + "=2"}, form, hold.name);
            ExpectPressedOnce(panel->Buttons->SetCheckedButton, hold.held, letGoAt, hold.name);
        }
    });
}

// A feature dialog's Add (802.1Q VLAN Static Table), the key held 1.5 s: the VLAN is created once, and no
// second Add finds the VLAN ID gone ("Please input VLAN ID.").
TEST_F(HeldKeysOnARealDisplay, AFeatureDialogsAddCreatesOnce) {
    int vlan = 430;
    WithForm<TVlanStaticForm>("StaticForm1Click", [&](TVlanStaticForm& form) {
        auto* id = form.Find<QLineEdit>("ED_VLANID");
        auto* add = form.Find<QPushButton>("AddBtn");
        ASSERT_TRUE(WaitUntil([&] { return form.StaticTableRequest->DataComplete(); }));
        for (const Holding& hold : Holdings()) {
            SCOPED_TRACE(hold.name);
            id->setText(QString::number(++vlan));
            MarkSets();
            keys_.Clear();
            const quint64 letGoAt = HoldOn(add, hold.held.key, hold.way.repeats);
            SettleAfterSets();
            ASSERT_TRUE(WaitUntil([&] { return form.StaticTableRequest->DataComplete(); }));
            ExpectWrittenOnce(VlanAdded(vlan), &form, hold.name);
            ExpectPressedOnce(add, hold.held, letGoAt, hold.name);
        }
    });
    for (int added = 431; added <= vlan; ++added) {
        RawSet({{VlanColumn(5, added), VkSyntax::integer, "6"}});
    }
}

// A list's Edit dialog that closes after its write (Port Counter Control Table, port 2, Clear Control
// "start"), the key held 1.5 s on Set: one SET, the list stays open, and neither it nor the main window
// takes the key that went down in the Edit dialog.
TEST_F(HeldKeysOnARealDisplay, ARowEditThatClosesWritesOnceAndTheListStaysOpen) {
    WithGeneric("PortCounterControlTable1Click", [&](TConfigForm* form) {
        auto* panel = form->findChild<TSNMPListViewPanel*>();
        ASSERT_NE(panel, nullptr);
        auto* list = form->findChild<ReportListView*>();
        ASSERT_NE(list, nullptr);
        QPointer<TConfigForm> listWindow(form);
        for (const Holding& hold : Holdings()) {
            SCOPED_TRACE(hold.name);
            ASSERT_TRUE(listWindow && listWindow->isVisible()) << "the list window was closed";
            // The list is read again after an Edit; a row clicked meanwhile is gone when the read ends.
            ASSERT_TRUE(WaitUntil([&] { return panel->Request->Busy == 0; }, 20000))
                << "the list's read did not end";
            {
                ServerHands hands;
                hands.Click(RowOnScreen(list, QStringLiteral("2")));
                ASSERT_TRUE(hands.Finish());
            }
            ASSERT_TRUE(WaitUntil(
                [&] { return list->SelectedRow() >= 0 && panel->Buttons->EditButton->isEnabled(); }));
            ASSERT_EQ(list->ItemText(list->SelectedRow(), 0), QStringLiteral("2"));
            MarkSets();
            const QWidget* editWindow = nullptr;
            ModalWatch edit(
                [&](QDialog* dialog) {
                    editWindow = dialog;
                    auto* buttons = dialog->findChild<TCtrlBtnPanel*>();
                    ASSERT_NE(buttons, nullptr);
                    Choose(RowOf(panel, 1), QStringLiteral("start"));
                    keys_.Clear();
                    const quint64 letGoAt =
                        HoldOn(buttons->SetCheckedButton, hold.held.key, hold.way.repeats);
                    SettleAfterSets();
                    // The button is gone with the dialog, once this returns.
                    ExpectPressedOnce(buttons->SetCheckedButton, hold.held, letGoAt, hold.name);
                },
                [listWindow](QDialog* dialog) { return dialog != listWindow.data(); });
            ServerHands hands;
            hands.Click(MiddleOnScreen(panel->Buttons->EditButton));
            ASSERT_TRUE(hands.Finish(30000));
            ASSERT_TRUE(WaitUntil([&] { return edit.Done(); }, 30000)) << "no Edit dialog";
            QTest::qWait(200);
            ExpectWrittenOnce({kClearControlPort2 + "=2"}, editWindow, hold.name);
            EXPECT_TRUE(listWindow && listWindow->isVisible()) << hold.name << ": the list window was closed";
        }
    });
}

// Clicks made while a write blocks (the switch slow to answer): a second click on Set is no second write;
// a click on Close is the user's choice, and closes the dialog once the write has told its outcome.
TEST_F(HeldKeysOnARealDisplay, ClicksDuringABlockingWrite) {
    WithGeneric("ARPAgingTime1Click", [&](TConfigForm* form) {
        auto* panel = form->findChild<TSNMPEditorPanel*>();
        ASSERT_NE(panel, nullptr);
        Enter(RowOf(panel, 0), QStringLiteral("361"));
        MarkSets();
        ASSERT_EQ(switch_.Control({"--delay", "700"}), 0);
        ServerHands hands;
        hands.Click(MiddleOnScreen(panel->Buttons->SetCheckedButton));
        hands.Pause(250);
        hands.Click(MiddleOnScreen(panel->Buttons->SetCheckedButton));
        hands.Pause(150);
        hands.Click(MiddleOnScreen(panel->Buttons->CloseButton));
        QPointer<TConfigForm> dialog(form);
        EXPECT_TRUE(hands.Finish());
        EXPECT_TRUE(WaitUntil([&] { return dialog.isNull() || !dialog->isVisible(); }))
            << "Close did not act";
        ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
        SettleAfterSets();
        EXPECT_EQ(PerSet(NewSets()), std::vector<std::string>{kArpAging + "=361"});
    });
}

// Another manager changed what a feature dialog shows, the user changed another field, and Set is clicked
// twice while the check of what the switch holds reads (the switch slow to answer): the first click writes
// nothing and says why, the second is no press of its own; a click made afterwards writes once. On a
// dialog whose requests do not block (802.1Q VLAN Port Information, port 3's row) and on one whose
// requests block the window, the second click held until the check has ended (Voice VLAN Global
// Settings).
struct CheckedClickCase {
    const char* Name;
    const char* Handler;
    const char* List = nullptr;
    const char* Row = nullptr;
    std::vector<RawVarbind> Behind;
    const char* Edit;
    const char* Typed;
    const char* Button;
    // The field the other manager changed, and what it shows once the first click wrote nothing.
    const char* ChangedEdit = nullptr;
    const char* ChangedShows = nullptr;
    std::string Sent;
    std::vector<RawVarbind> Restore;
};

TEST_F(HeldKeysOnARealDisplay, ASecondClickWhileAWriteChecksTheSwitchIsNoSecondWrite) {
    const std::string portVlan = "1.3.6.1.2.1.17.7.1.4.5.1.";
    const std::string voice = "1.3.6.1.4.1.77413.12.74.1.";
    const CheckedClickCase cases[] = {
        {.Name = "a table row, requests that do not block",
         .Handler = "PortsInfo1Click",
         .List = "LV_dot1qPortVlanEntry",
         .Row = "3",
         .Behind = {{portVlan + "3.3", VkSyntax::integer, "1"}},
         .Edit = "PortVLanID",
         .Typed = "20",
         .Button = "SetBtn",
         .Sent = portVlan + "1.3=20, " + portVlan + "2.3=1, " + portVlan + "3.3=1, " + portVlan + "4.3=2",
         .Restore = {{portVlan + "1.3", VkSyntax::guage, "1"}, {portVlan + "3.3", VkSyntax::integer, "2"}}},
        {.Name = "scalars, requests that block",
         .Handler = "GlobalSettings3Click",
         .Behind = {{voice + "4.0", VkSyntax::integer, "300"}},
         .Edit = "PriorityEdit",
         .Typed = "3",
         .Button = "btnSet",
         .ChangedEdit = "agTimeEdit",
         .ChangedShows = "300",
         .Sent = voice + "3.0=3, " + voice + "4.0=300, " + voice + "5.0=2",
         .Restore = {{voice + "3.0", VkSyntax::integer, "6"}, {voice + "4.0", VkSyntax::integer, "720"}}},
    };
    for (const CheckedClickCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WithDialog(c.Handler, [&](QDialog* dialog) {
            auto* form = dynamic_cast<TFeatureForm*>(dialog);
            ASSERT_NE(form, nullptr);
            auto* set = form->Find<QPushButton>(c.Button);
            ASSERT_TRUE(WaitUntil([&] { return form->FirstReadsEnded(); }));
            if (c.List != nullptr) {
                auto* list = form->Find<ReportListView>(c.List);
                {
                    ServerHands hands;
                    hands.Click(RowOnScreen(list, QString::fromLatin1(c.Row)));
                    ASSERT_TRUE(hands.Finish());
                }
                ASSERT_TRUE(WaitUntil([&] { return list->SelectedRow() >= 0; }));
            }
            form->Find<QLineEdit>(c.Edit)->setText(QString::fromLatin1(c.Typed));
            ASSERT_TRUE(RawSet(c.Behind));
            MarkSets();
            TakePromptTexts();
            ASSERT_EQ(switch_.Control({"--delay", "700"}), 0);
            {
                ServerHands hands;
                hands.Click(MiddleOnScreen(set));
                hands.Pause(250);
                hands.Click(MiddleOnScreen(set));
                EXPECT_TRUE(hands.Finish());
            }
            ASSERT_TRUE(WaitUntil([&] { return !TestPrompt().shown.empty() && form->FirstReadsEnded(); }));
            ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
            QTest::qWait(300);
            EXPECT_TRUE(NewSets().empty());
            EXPECT_EQ(TakePromptTexts().size(), 1u) << "the one click's refusal";
            EXPECT_EQ(form->Find<QLineEdit>(c.Edit)->text(), QString::fromLatin1(c.Typed));
            if (c.ChangedEdit != nullptr) {
                EXPECT_EQ(form->Find<QLineEdit>(c.ChangedEdit)->text(), QString::fromLatin1(c.ChangedShows));
            }
            {
                ServerHands hands;
                hands.Click(MiddleOnScreen(set));
                EXPECT_TRUE(hands.Finish());
            }
            SettleAfterSets();
            ExpectWrittenOnce({c.Sent}, form, "a click after the refusal");
        });
        RawSet(c.Restore);
    }
}

// A list's Add dialog on a slow switch whose list is still being read: Set waits for the read, and Escape
// pressed meanwhile closes the dialog; the write it held is never sent, and the list's window says so.
// The switch holds the walk's answers until the Add dialog has closed, so that the walk is under way
// whatever time the dialog and the keys take.
TEST_F(HeldKeysOnARealDisplay, EscapeOnAnAddDialogWhoseWriteWaitsForTheListSendsNothing) {
    WithGeneric("TrustHostTable1Click", [&](TConfigForm* form) {
        auto* panel = form->findChild<TSNMPListViewPanel*>();
        ASSERT_NE(panel, nullptr);
        MarkSets();
        panel->Request->Timeout = 6000;
        ASSERT_EQ(switch_.Control({"--delay", "60000"}), 0);
        {
            ServerHands hands;
            hands.Click(MiddleOnScreen(panel->Buttons->RefreshButton));
            ASSERT_TRUE(hands.Finish());
        }
        ASSERT_TRUE(WaitUntil([&] { return panel->Request->Busy != 0; }));
        bool waited = false;
        ModalWatch add(
            [&](QDialog* dialog) {
                auto* buttons = dialog->findChild<TCtrlBtnPanel*>();
                ASSERT_NE(buttons, nullptr);
                Enter(RowOf(panel, 0), QStringLiteral("9"));
                Enter(RowOf(panel, 1), QStringLiteral("10.90.90.9"));
                FocusOn(buttons->SetCheckedButton);
                ServerHands hands;
                hands.Click(MiddleOnScreen(buttons->SetCheckedButton));
                hands.Pause(150);
                hands.Tap(Qt::Key_Escape);
                EXPECT_TRUE(hands.Finish(30000));
                EXPECT_TRUE(WaitUntil([dialog] { return !dialog->isVisible(); }, 30000))
                    << "Escape left the Add dialog open";
                waited = panel->Request->Busy != 0;
            },
            [form](QDialog* dialog) { return dialog != form; });
        {
            ServerHands hands;
            hands.Click(MiddleOnScreen(panel->Buttons->AddButton));
            ASSERT_TRUE(hands.Finish(30000));
        }
        ASSERT_TRUE(WaitUntil([&] { return add.Done(); }, 30000)) << "no Add dialog";
        ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
        ASSERT_EQ(switch_.Control({"--answer-now"}), 0);
        ASSERT_TRUE(WaitUntil([&] { return panel->Request->Busy == 0; }, 30000));
        SettleAfterSets();
        EXPECT_TRUE(waited) << "the walk had ended before the Add dialog closed";
        EXPECT_TRUE(NewSets().empty()) << PerSet(NewSets()).front();
        const std::string status = panel->MsgPanel->MsgBar->currentMessage().toStdString();
        EXPECT_NE(status.find("was sent: nothing was written."), std::string::npos) << status;
    });
}

} // namespace
