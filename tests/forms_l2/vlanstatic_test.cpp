// The 802.1Q static VLAN table dialog, opened as its menu command opens it, against the simulated switch:
// adding, changing and deleting VLANs and what the switch receives, port lists of other lengths, the
// data-complete gate with its close paths, read failures and the port counts of the models.

#include "forms/l2/vlanstaticform.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "snmp/vkhexform.h"
#include "tests/common/statushistory.h"
#include "tests/forms_l2/l2test.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

namespace {

const std::string kEntry = "1.3.6.1.2.1.17.7.1.4.3.1";
constexpr const char* kStaticHandler = "StaticForm1Click";
constexpr const char* kEightZeros = "0000000000000000";

std::string Column(int column, int vlan) {
    return kEntry + "." + std::to_string(column) + "." + std::to_string(vlan);
}

using Sets = std::vector<std::vector<std::string>>;

// The dialog's controls, by their names.
struct StaticControls {
    explicit StaticControls(TVlanStaticForm& form)
        : list(form.Find<ReportListView>("LV_dot1qVlanStaticEntry")), vid(form.Find<QLineEdit>("ED_VLANID")),
          name(form.Find<QLineEdit>("ED_VLANName")), status(form.Find<QComboBox>("Status")),
          egress(form.Find<TStackingPortUitForm>("EgressSelector")),
          forbidden(form.Find<TStackingPortUitForm>("ForbiddenSelector")),
          untagged(form.Find<TStackingPortUitForm>("UntaggedSelector")),
          set(form.Find<QPushButton>("SetBtn")), add(form.Find<QPushButton>("AddBtn")),
          remove(form.Find<QPushButton>("DeleteBtn")), refresh(form.Find<QPushButton>("RefreshBtn")),
          stop(form.Find<QPushButton>("btnStop")) {}

    ReportListView* list;
    QLineEdit* vid;
    QLineEdit* name;
    QComboBox* status;
    TStackingPortUitForm* egress;
    TStackingPortUitForm* forbidden;
    TStackingPortUitForm* untagged;
    QPushButton* set;
    QPushButton* add;
    QPushButton* remove;
    QPushButton* refresh;
    QPushButton* stop;
};

class VlanStaticDialog : public L2DialogTest {
protected:
    static bool WaitComplete(TVlanStaticForm& form) {
        return WaitUntil([&] { return form.StaticTableRequest->DataComplete(); });
    }

    // Removes a VLAN the test created.
    static void Remove(int vlan) { RawSet({{Column(5, vlan), VkSyntax::integer, "6"}}); }

    // The switch as the program's messages name it.
    std::string Device() const { return "127.0.0.1:" + std::to_string(switch_.Port()); }
};

TEST_F(VlanStaticDialog, AddCreatesTheRowThenWritesItsForbiddenPorts) {
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_TRUE(c.add->isEnabled());
        EXPECT_FALSE(c.set->isEnabled());
        EXPECT_FALSE(c.remove->isEnabled());
        Type(c.vid, "100");
        TickPorts(c.egress, {1, 2, 3, 4});
        Click(c.add);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Column(2, 100) + "=F000000000000000",
                                            Column(4, 100) + "=" + kEightZeros, Column(5, 100) + "=4"},
                                           {Column(3, 100) + "=" + kEightZeros}}));
        EXPECT_TRUE(ClickRowOf(c.list, "100"));
        EXPECT_EQ(TickedPorts(c.egress), (std::vector<int>{1, 2, 3, 4}));
    });
    Remove(100);
}

// A user's double click on Add, handled at once or queued behind the first, creates the VLAN once and
// tells nothing else: the second click is no second press.
TEST_F(VlanStaticDialog, ADoubleClickOnAddCreatesTheVlanOnceAndRefusesNothing) {
    const struct {
        const char* name;
        void (*press)(QWidget*, int);
    } ways[] = {{"handled one after the other", &DoubleClick}, {"queued", &QueueDoubleClick}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        MarkSets();
        WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
            StaticControls c(form);
            ASSERT_TRUE(WaitComplete(form));
            Type(c.vid, "400");
            Type(c.name, "dbl");
            way.press(c.add, 60);
            ASSERT_TRUE(
                WaitUntil([&] { return !NewSets().empty() && form.StaticTableRequest->DataComplete(); }));
            QTest::qWait(100);
            EXPECT_EQ(SetsOf(NewSets()),
                      (Sets{{Column(1, 400) + "=" + OctetsToHex("dbl"), Column(2, 400) + "=" + kEightZeros,
                             Column(4, 400) + "=" + kEightZeros, Column(5, 400) + "=4"},
                            {Column(3, 400) + "=" + kEightZeros}}));
            EXPECT_TRUE(TakePromptTexts().empty());
            EXPECT_TRUE(ClickRowOf(c.list, "400"));
        });
        Remove(400);
    }
}

// A key pressed twice on a write button, the second press made before the write told its outcome: one
// write, and the second press presses nothing, neither the button again nor the one the write moved the
// focus to (Add after a change, Stop after a deletion): no "Please input VLAN ID.", no "Get data not
// complete", the list read in full.
TEST_F(VlanStaticDialog, AKeyPressedTwiceWritesOnceAndPressesNothingElse) {
    ASSERT_TRUE(RawSet({{Column(5, 78), VkSyntax::integer, "4"}}));
    MarkSets();
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_TRUE(WaitComplete(form));

        ASSERT_TRUE(ClickRowOf(c.list, "20"));
        Type(c.name, "keyed");
        PressKeyTwice(c.set, Qt::Key_Space);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Column(1, 20) + "=" + OctetsToHex("keyed"), Column(2, 20) + "=0F00000000000000",
                         Column(3, 20) + "=00C0000000000000", Column(4, 20) + "=0C00000000000000"}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_TRUE(c.vid->text().isEmpty()) << "the dialog is back to adding";

        for (const auto& [vlan, key] : {std::pair{401, Qt::Key_Space}, std::pair{402, Qt::Key_Return}}) {
            SCOPED_TRACE(vlan);
            MarkSets();
            Type(c.vid, QString::number(vlan));
            Type(c.name, "keys");
            PressKeyTwice(c.add, key);
            ASSERT_TRUE(
                WaitUntil([&] { return !NewSets().empty() && form.StaticTableRequest->DataComplete(); }));
            QTest::qWait(100);
            EXPECT_EQ(SetsOf(NewSets()),
                      (Sets{{Column(1, vlan) + "=" + OctetsToHex("keys"), Column(2, vlan) + "=" + kEightZeros,
                             Column(4, vlan) + "=" + kEightZeros, Column(5, vlan) + "=4"},
                            {Column(3, vlan) + "=" + kEightZeros}}));
            EXPECT_TRUE(TakePromptTexts().empty());
            EXPECT_TRUE(ClickRowOf(c.list, QString::number(vlan)));
            ClickEmptyPart(c.list); // no row selected: the dialog adds again
        }

        MarkSets();
        ASSERT_TRUE(ClickRowOf(c.list, "78"));
        PressKeyTwice(c.remove, Qt::Key_Space);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Column(5, 78) + "=6"}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_FALSE(ClickRowOf(c.list, "78"));
        EXPECT_TRUE(ClickRowOf(c.list, "402")) << "the read after the deletion ran to its end";
    });
    RawSet({{Column(1, 20), VkSyntax::octetstr, OctetsToHex("vlan20")}});
    Remove(401);
    Remove(402);
}

TEST_F(VlanStaticDialog, TheReadAfterAWriteStartsOnceTheSwitchHasAnswered) {
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(c.list, "20"));
        switch_.Control({"--delay", "300"});
        Click(c.set);
        // The SET has been answered; the table's read is under way and holds the gate until it ends.
        EXPECT_EQ(NewSets().size(), 1u);
        EXPECT_EQ(form.StaticTableRequest->Busy, 1);
        EXPECT_FALSE(form.StaticTableRequest->DataComplete());
        Click(c.add);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complete"});
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(NewSets().size(), 1u);
        EXPECT_GE(c.list->ItemCount(), 4);
    });
}

// The box of a refused create says that the forbidden ports, the Add's second SET, were not sent.
TEST_F(VlanStaticDialog, ARefusedCreateSendsNothingMoreAndSaysSo) {
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_TRUE(WaitComplete(form));
        Type(c.vid, "10"); // exists already: the switch refuses createAndGo
        TickPorts(c.forbidden, {9});
        Click(c.add);
        ASSERT_TRUE(WaitComplete(form));
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_NE(sets[0].status, "noError");
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 1u); // the refusal
        EXPECT_TRUE(prompts[0].ends_with(" The rest of the write was not sent to the switch at " + Device() +
                                         ": Forbidden Egress Ports."))
            << prompts[0];
        EXPECT_GT(c.list->ItemCount(), 0); // read again all the same
    });
}

// The answer to the create is lost (the switch applied it): its copy sent again after the time-out is
// refused, as the VLAN exists, and the write stops there. The forbidden ports are never sent, the box says
// so, and the list, read again, shows the VLAN as the switch holds it.
TEST_F(VlanStaticDialog, AnAddWhoseCreateAnswerIsLostSaysWhatWasNotSent) {
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_TRUE(WaitComplete(form));
        form.StaticTableRequest->Timeout = 100; // one second and one retry, as the program's defaults
        form.StaticTableRequest->Retries = 1;
        Type(c.vid, "71");
        Type(c.name, "P71");
        TickPorts(c.egress, {3});
        TickPorts(c.forbidden, {7});
        // The create's answer comes after the program has given up on it (two seconds).
        ASSERT_EQ(switch_.Control({"--hold-sets", "1", "3000"}), 0);
        Click(c.add);
        ASSERT_TRUE(WaitUntil([&] { return form.StaticTableRequest->DataComplete(); }, 20000));
        const std::vector<std::string> create{Column(1, 71) + "=" + OctetsToHex("P71"),
                                              Column(2, 71) + "=2000000000000000",
                                              Column(4, 71) + "=" + kEightZeros, Column(5, 71) + "=4"};
        const std::vector<SimSet> sets = NewSets();
        EXPECT_EQ(SetsOf(sets), (Sets{create, create}));
        ASSERT_EQ(sets.size(), 2u);
        EXPECT_EQ(sets[0].status, "noError");
        EXPECT_EQ(sets[1].status, "inconsistentValue");
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_NE(prompts[0].find("may have applied"), std::string::npos) << prompts[0];
        EXPECT_TRUE(prompts[0].ends_with(" The rest of the write was not sent to the switch at " + Device() +
                                         ": Forbidden Egress Ports."))
            << prompts[0];
        ASSERT_TRUE(ClickRowOf(c.list, "71"));
        EXPECT_EQ(c.name->text(), "P71");
        EXPECT_EQ(TickedPorts(c.egress), (std::vector<int>{3}));
        EXPECT_TRUE(TickedPorts(c.forbidden).empty());
    });
    Remove(71);
}

// A switch slow to answer the create: the copy sent again after the time-out is refused (inconsistentValue),
// as the VLAN the first copy created exists, and the first copy's answer comes then. The box and the
// status line say once what happened, never that the switch may have applied it twice; the Add goes on
// with the forbidden ports, and the list shows the VLAN as asked.
TEST_F(VlanStaticDialog, ACreateAnsweredOnlyAfterItsCopyIsToldOnceAsWhatHappened) {
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_TRUE(WaitComplete(form));
        form.StaticTableRequest->Timeout = 200; // the copy is sent while the switch still holds the first
        form.StaticTableRequest->Retries = 1;
        Type(c.vid, "73");
        TickPorts(c.egress, {3});
        TickPorts(c.forbidden, {7});
        ASSERT_EQ(switch_.Control({"--hold-sets", "1", "3000"}), 0);
        std::string whileShown;
        TestPrompt().whileShown = [&] { whileShown = form.StatusPanel0->text().toStdString(); };
        Click(c.add);
        TestPrompt().whileShown = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return form.StaticTableRequest->DataComplete(); }, 20000));
        const std::vector<std::string> create{Column(2, 73) + "=2000000000000000",
                                              Column(4, 73) + "=" + kEightZeros, Column(5, 73) + "=4"};
        const std::vector<SimSet> sets = NewSets();
        EXPECT_EQ(SetsOf(sets), (Sets{create, create, {Column(3, 73) + "=0200000000000000"}}));
        ASSERT_EQ(sets.size(), 3u);
        EXPECT_EQ(sets[1].status, "inconsistentValue");
        const std::string told =
            "No answer came from the switch at " + Device() +
            " in time, so the SET that creates the row was sent again; it was then answered: the row "
            "was created once, as a copy that finds the row is refused.";
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{told});
        EXPECT_EQ(whileShown.rfind("Set: Ok! " + told, 0), 0u) << whileShown;
        ASSERT_TRUE(ClickRowOf(c.list, "73"));
        EXPECT_EQ(TickedPorts(c.egress), (std::vector<int>{3}));
        EXPECT_EQ(TickedPorts(c.forbidden), (std::vector<int>{7}));
    });
    Remove(73);
}

// The answer to the Add's second SET (the forbidden ports) is lost: the box says the switch may have
// applied it, and the status line says so too, while the box is shown and after the read that follows,
// never an "Ok!" of the create before it.
TEST_F(VlanStaticDialog, AnAddWhoseSecondAnswerIsLostSaysSoInTheStatusLine) {
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_TRUE(WaitComplete(form));
        FeatureRequest& table = *form.StaticTableRequest;
        table.Timeout = 100; // one second and one retry, as the program's defaults
        table.Retries = 1;
        Type(c.vid, "430");
        TickPorts(c.egress, {3});
        TickPorts(c.forbidden, {7});
        // Just before the second SET, the switch is told to answer it after the program has given up.
        int sets = 0;
        table.WriteHook = [&](VkSNMPVarList&) {
            if (++sets == 2) {
                ASSERT_EQ(switch_.Control({"--hold-sets", "1", "2500"}), 0);
            }
        };
        std::string whileBoxShown;
        TestPrompt().whileShown = [&] { whileBoxShown = form.StatusPanel0->text().toStdString(); };
        const StatusHistory history(form.StatusPanel0);
        Click(c.add);
        TestPrompt().whileShown = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return table.DataComplete() && !NewSets().empty(); }, 20000));
        const std::vector<SimSet> sent = NewSets();
        ASSERT_GE(sent.size(), 2u);
        EXPECT_EQ(SetsOf({sent[0], sent[1]}),
                  (Sets{{Column(2, 430) + "=2000000000000000", Column(4, 430) + "=" + kEightZeros,
                         Column(5, 430) + "=4"},
                        {Column(3, 430) + "=0200000000000000"}}));
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_NE(prompts[0].find("may have applied"), std::string::npos) << prompts[0];
        EXPECT_EQ(whileBoxShown.rfind("Set: " + prompts[0], 0), 0u) << whileBoxShown;
        const std::string status = form.StatusPanel0->text().toStdString();
        EXPECT_EQ(status.rfind("Set: " + prompts[0], 0), 0u) << status;
        // Once the second SET was sent, no line says "Ok!" alone.
        const std::vector<std::string>& lines = history.Lines();
        const auto doubt = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("may have") != line.npos;
        });
        ASSERT_NE(doubt, lines.end());
        for (auto line = doubt; line != lines.end(); ++line) {
            EXPECT_NE(line->find("may have applied"), std::string::npos) << *line;
            // The switch answered the create, sent with the same write community: only a slow switch fits.
            EXPECT_EQ(line->find("may not take the write community"), std::string::npos) << *line;
        }
        ASSERT_TRUE(ClickRowOf(c.list, "430"));
        EXPECT_EQ(TickedPorts(c.forbidden), (std::vector<int>{7})); // the switch took it
    });
    Remove(430);
}

// A change never writes the row's status (a VLAN out of service forwards nothing): a status the user picks
// on a row, by a key or a turn of the wheel over the focused list, is named as not written after the write's
// outcome, and again once the table has been read; the row shows the switch's status.
TEST_F(VlanStaticDialog, AStatusPickedOnARowIsNamedAsNotWritten) {
    const struct {
        const char* way;
        void (*pick)(QComboBox*);
    } ways[] = {{"key", [](QComboBox* status) { QTest::keyClick(status, Qt::Key_Down); }},
                {"wheel", [](QComboBox* status) {
                     // The wheel turns a combo box the user has put the focus in, as a click does.
                     status->setFocus(Qt::MouseFocusReason);
                     const QPointF middle = QRectF(status->rect()).center();
                     QWheelEvent turn(middle, status->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                     QApplication::sendEvent(status, &turn);
                 }}};
    const std::string notWritten = "Not written: Status was changed but this write does not send that value";
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
            StaticControls c(form);
            ASSERT_TRUE(WaitComplete(form));
            ASSERT_TRUE(ClickRowOf(c.list, "30"));
            ASSERT_EQ(c.status->currentText(), "Active");
            way.pick(c.status);
            ASSERT_EQ(c.status->currentText(), "NotInService");
            MarkSets();
            const StatusHistory history(form.StatusPanel0);
            Click(c.set);
            ASSERT_TRUE(WaitComplete(form));
            const std::vector<std::vector<std::string>> sent = SetsOf(NewSets());
            ASSERT_EQ(sent.size(), 1u);
            for (const std::string& binding : sent[0]) {
                EXPECT_EQ(binding.rfind(Column(5, 30), 0), std::string::npos) << binding;
            }
            // After the write's outcome, and after the read's.
            const std::vector<std::string>& lines = history.Lines();
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                return line.starts_with("Set: Ok!") && line.ends_with(notWritten);
            })) << testing::PrintToString(lines);
            const std::string status = form.StatusPanel0->text().toStdString();
            EXPECT_EQ(status.rfind("Get: Ok!", 0), 0u) << status;
            EXPECT_TRUE(status.ends_with(notWritten)) << status;
            ASSERT_TRUE(ClickRowOf(c.list, "30"));
            EXPECT_EQ(c.status->currentText(), "Active");
        });
    }
}

TEST_F(VlanStaticDialog, InputRulesApplyBeforeAnySet) {
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_TRUE(WaitComplete(form));
        Type(c.vid, "5000");
        form.AddBtnClick(); // the text never left its edit
        EXPECT_TRUE(NewSets().empty());
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_NE(prompts[0].find("4094"), std::string::npos) << prompts[0];
        EXPECT_TRUE(form.StaticTableRequest->DataComplete());

        c.vid->clear();
        form.AddBtnClick();
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Please input VLAN ID."});
        EXPECT_TRUE(NewSets().empty());
    });
}

TEST_F(VlanStaticDialog, SetWritesTheSelectedRowAndNeverItsRowStatus) {
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(c.list, "10"));
        EXPECT_FALSE(c.vid->isEnabled());
        // A selection by keyboard locks the ID as well, and the write goes to the selected row whatever
        // the edit holds.
        c.list->setFocus();
        QTest::keyClick(c.list, Qt::Key_Down);
        ASSERT_EQ(c.vid->text(), "20");
        EXPECT_FALSE(c.vid->isEnabled());
        EXPECT_TRUE(c.set->isEnabled());
        EXPECT_FALSE(c.add->isEnabled());
        c.vid->setText("10");
        EXPECT_EQ(TickedPorts(c.forbidden), (std::vector<int>{9, 10}));
        Type(c.name, "renamed");
        c.status->setCurrentIndex(5); // Destroy, shown but never written by a change
        Click(c.set);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Column(1, 20) + "=" + OctetsToHex("renamed"), Column(2, 20) + "=0F00000000000000",
                         Column(3, 20) + "=00C0000000000000", Column(4, 20) + "=0C00000000000000"}}));
        EXPECT_FALSE(c.set->isEnabled());
        EXPECT_TRUE(c.vid->text().isEmpty());
    });
    RawSet({{Column(1, 20), VkSyntax::octetstr, OctetsToHex("vlan20")}});
}

// A name pasted with a character the edit does not show as what it is (a line break or a tab shown as a
// blank, a C1 control, a soft hyphen shown as nothing, a no-break space shown as a space) is refused
// naming the field and the character before anything is sent; the name typed next is written as it
// stands.
TEST_F(VlanStaticDialog, ANamePastedWithALineBreakIsRefused) {
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_TRUE(WaitComplete(form));
        const std::string unseen = ", which the field does not show; please remove it!";
        const struct {
            QString pasted;
            std::string said;
        } cases[] = {
            {"pasted\n", "control character U+000A (line break)" + unseen},
            {"past\ted", "control character U+0009 (tab)" + unseen},
            {"pasted\r\n", "control character U+000D (carriage return)" + unseen},
            {QStringLiteral(u"v\u0085n"), "control character U+0085 (next line)" + unseen},
            {QStringLiteral(u"\u009B2J"), "control character U+009B (control sequence introducer)" + unseen},
            {QStringLiteral(u"sw\u00ADitch"), "character U+00AD (soft hyphen)" + unseen},
            {QStringLiteral(u"sw\u00A0itch"), "character U+00A0 (no-break space), which looks like a space "
                                              "but is not one; please type a plain "
                                              "space!"},
        };
        for (const auto& each : cases) {
            SCOPED_TRACE(each.said);
            ASSERT_TRUE(ClickRowOf(c.list, "10"));
            Paste(c.name, each.pasted);
            ASSERT_EQ(c.name->text(), each.pasted) << "the edit holds what was pasted";
            Click(c.set);
            EXPECT_EQ(TakePromptTexts(),
                      std::vector<std::string>{"VLAN Name: The text holds the " + each.said});
            EXPECT_TRUE(NewSets().empty());
        }
        Type(c.name, "pasted");
        Click(c.set);
        ASSERT_TRUE(WaitComplete(form));
        const std::vector<std::string> written = Written(NewSets());
        EXPECT_NE(std::find(written.begin(), written.end(), Column(1, 10) + "=" + OctetsToHex("pasted")),
                  written.end());
        EXPECT_TRUE(TakePromptTexts().empty());
    });
    RawSet({{Column(1, 10), VkSyntax::octetstr, OctetsToHex("vlan10")}});
}

// A name the switch holds goes back as it was read when Set writes the row unchanged, whatever form it
// shows in: UTF-8 text as its characters (not one character per octet, whose C1 controls a write would
// refuse), a value that is no UTF-8 text one character per octet, a NUL; a name the user changes goes
// out as UTF-8.
TEST_F(VlanStaticDialog, ANameIsWrittenBackAsTheSwitchHoldsIt) {
    const struct {
        std::string held;
        QString shown;
        QString listed;
    } cases[] = {
        {"caf\xc3\xa9 \xe2\x82\xac", QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac"),
         QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac")},
        {"caf\xe9\x82", QString::fromLatin1("caf\xe9\x82"), QString::fromLatin1("caf\xe9\\x82")},
        {std::string("v\0x", 3), QString::fromLatin1("v\0x", 3), QStringLiteral("v\\x00x")},
    };
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        for (const auto& each : cases) {
            SCOPED_TRACE(OctetsToHex(each.held));
            ASSERT_TRUE(RawSet({{Column(1, 20), VkSyntax::octetstr, OctetsToHex(each.held)}}));
            ASSERT_TRUE(WaitComplete(form));
            Click(c.refresh);
            ASSERT_TRUE(WaitComplete(form));
            MarkSets();
            ASSERT_TRUE(ClickRowOf(c.list, "20"));
            const int row = c.list->SelectedRow();
            EXPECT_EQ(c.list->model()->data(c.list->model()->index(row, 1)).toString(), each.listed);
            EXPECT_EQ(c.name->text(), each.shown);
            Click(c.set);
            ASSERT_TRUE(WaitComplete(form));
            EXPECT_TRUE(TakePromptTexts().empty());
            const std::vector<std::string> written = Written(NewSets());
            EXPECT_NE(std::find(written.begin(), written.end(), Column(1, 20) + "=" + OctetsToHex(each.held)),
                      written.end());
        }
        MarkSets();
        ASSERT_TRUE(ClickRowOf(c.list, "20"));
        c.name->setText(QString::fromUtf8("caf\xc3\xa9")); // as an input method puts it in
        Click(c.set);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_TRUE(TakePromptTexts().empty());
        const std::vector<std::string> written = Written(NewSets());
        EXPECT_NE(std::find(written.begin(), written.end(), Column(1, 20) + "=636166C3A9"), written.end());
    });
    RawSet({{Column(1, 20), VkSyntax::octetstr, OctetsToHex("vlan20")}});
}

TEST_F(VlanStaticDialog, DeleteWritesRowStatusDestroyAlone) {
    ASSERT_TRUE(RawSet({{Column(5, 77), VkSyntax::integer, "4"}}));
    setMark_ = switch_.SetCount();
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(c.list, "77"));
        Click(c.remove);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Column(5, 77) + "=6"}}));
        EXPECT_TRUE(TakePromptTexts().empty()); // no confirmation
        EXPECT_FALSE(ClickRowOf(c.list, "77"));
        EXPECT_TRUE(c.add->isEnabled());
        EXPECT_TRUE(c.vid->isEnabled());
    });
}

// Port lists the switch holds in four octets are shown and written back at that length: unchanged as
// read, and with a port ticked, still four octets.
TEST_F(VlanStaticDialog, AShortPortListIsWrittenBackAtItsLength) {
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(c.list, "30")); // four octets: F0000001
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(TickedPorts(c.egress), (std::vector<int>{1, 2, 3, 4, 32}));
        EXPECT_EQ(TickedPorts(c.untagged), (std::vector<int>{1}));
        Click(c.set);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Column(1, 30) + "=" + OctetsToHex("short"), Column(2, 30) + "=F0000001",
                         Column(3, 30) + "=00000000", Column(4, 30) + "=80000000"}}));
        EXPECT_TRUE(TakePromptTexts().empty());

        MarkSets();
        ASSERT_TRUE(ClickRowOf(c.list, "30"));
        TickPorts(c.egress, {1, 2, 3, 4, 5, 32});
        Click(c.set);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Column(1, 30) + "=" + OctetsToHex("short"), Column(2, 30) + "=F8000001",
                         Column(3, 30) + "=00000000", Column(4, 30) + "=80000000"}}));
        ASSERT_TRUE(ClickRowOf(c.list, "30"));
        EXPECT_EQ(TickedPorts(c.egress), (std::vector<int>{1, 2, 3, 4, 5, 32}));
    });
    RawSet({{Column(2, 30), VkSyntax::octetstr, "F0000001"},
            {Column(3, 30), VkSyntax::octetstr, "00000000"},
            {Column(4, 30), VkSyntax::octetstr, "80000000"}});
}

// A Close pressed while a write is out (200 ms after Add, the switch answering in 300 ms) is not refused
// with "Get data not complete": the write goes on to its end, both SETs reach the switch, and the dialog
// closes once the write has told its outcome, stopping the read after it.
TEST_F(VlanStaticDialog, ACloseWhileAnAddIsOutClosesOnceTheWriteHasEnded) {
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_TRUE(WaitComplete(form));
        Type(c.vid, "410");
        switch_.Control({"--delay", "300"});
        auto* close = form.Find<QPushButton>("btnClose");
        // The user's click, delivered by the window system 200 ms after Add while the write runs.
        std::thread user([close] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            QMetaObject::invokeMethod(
                close, [close] { QueueClick(close); }, Qt::QueuedConnection);
        });
        Click(c.add);
        user.join();
        EXPECT_EQ(NewSets().size(), 2u) << "the write was not stopped";
        EXPECT_TRUE(WaitUntil([&] { return !form.isVisible(); }, 5000)) << "closed once the write has ended";
        EXPECT_TRUE(TakePromptTexts().empty()) << "no refusal";
    });
    EXPECT_EQ(SetsOf(NewSets()), (Sets{{Column(2, 410) + "=" + kEightZeros,
                                        Column(4, 410) + "=" + kEightZeros, Column(5, 410) + "=4"},
                                       {Column(3, 410) + "=" + kEightZeros}}));
    Remove(410);
}

TEST_F(VlanStaticDialog, NothingActsAndNothingClosesUntilTheReadEnds) {
    switch_.Control({"--delay", "700"});
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_FALSE(form.StaticTableRequest->DataComplete());
        Click(c.add);
        Click(c.set); // no row selected: nothing at all
        Click(c.remove);
        form.close();
        EXPECT_TRUE(form.isVisible());
        Click(c.refresh); // ignored silently
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Get data not complete", "Get data not complete"}));
        Click(c.stop);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_NE(form.StatusPanel0->text().indexOf("Stop, SNMP Request is not active."), -1);
        form.close();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_TRUE(NewSets().empty());
}

TEST_F(VlanStaticDialog, ClosesCleanlyWhileItsFirstWalkRuns) {
    switch_.Control({"--delay", "400"});
    // Deleted without a close, as when the program ends under it: the walk's replies find no dialog.
    auto* form = new TVlanStaticForm(nullptr);
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->FirstReadsStarted(); }));
    ASSERT_EQ(form->StaticTableRequest->Busy, 1);
    delete form;
    QTest::qWait(900);
    EXPECT_TRUE(TakePromptTexts().empty());
}

TEST_F(VlanStaticDialog, AFailedFirstReadIsShownAndLetsTheDialogClose) {
    SnmpDefaults.Timeout = 20; // one try of 200 ms
    SnmpDefaults.Retries = 0;
    switch_.Control({"--delay", "1500"});
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_FALSE(form.StatusPanel0->text().isEmpty());
        EXPECT_EQ(form.StatusPanel0->text().indexOf("Stop"), -1);
        form.close();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_TRUE(TakePromptTexts().empty());
}

TEST_F(VlanStaticDialog, PortTabsShowTheModelsPorts) {
    struct Case {
        std::string model;
        const char* stacking;
        int boxes;
    } cases[] = {{std::string(kModel28Name), "disabled", 28},
                 {std::string(kModel28Name), "enabled", 26},
                 {std::string(kModel52Name), "disabled", 52},
                 {"", "disabled", 0}};
    for (const Case& c : cases) {
        ModelName = c.model;
        SetStacking(c.stacking);
        WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
            StaticControls shown(form);
            for (const TStackingPortUitForm* selector : {shown.egress, shown.forbidden, shown.untagged}) {
                EXPECT_EQ(ShownBoxes(selector), c.boxes) << c.model << " " << c.stacking;
                EXPECT_EQ(selector->PortBoxes.size(), 64u);
            }
            ASSERT_TRUE(WaitComplete(form));
        });
    }
}

TEST_F(VlanStaticDialog, TheFiftyTwoPortSwitchShowsItsDefaultVlan) {
    UseSwitch(52);
    ASSERT_EQ(ModelName, std::string(kModel52Name));
    WithForm<TVlanStaticForm>(kStaticHandler, [&](TVlanStaticForm& form) {
        StaticControls c(form);
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(c.list, "1"));
        std::vector<int> all;
        for (int port = 1; port <= 52; ++port) {
            all.push_back(port);
        }
        EXPECT_EQ(TickedPorts(c.egress), all);
        EXPECT_EQ(ShownBoxes(c.egress), 52);
    });
}

} // namespace
