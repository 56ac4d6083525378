// The generic configuration dialog against the simulated switch, driven as a user would: typing,
// ticking, clicking buttons and list rows; the switch's SET log and the re-read list tell what was
// written.

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/listviewpanel.h"
#include "framework/msgpanel.h"
#include "framework/snmpeditorpanel.h"
#include "framework/snmplistviewpanel.h"
#include "framework/widgetflags.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "snmp/vkexpression.h"
#include "snmp/vkhexform.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/statustext.h"
#include "tests/common/taborder.h"
#include "tests/common/uidriver.h"
#include "tests/framework/dialogdriver.h"
#include "tests/framework/frameworktest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

constexpr const char* kSubnetEntry = "1.3.6.1.4.1.77413.12.75.3.2.1";

class ConfigFormSwitchTest : public SwitchTest {};

// Fills a profiles list's Add dialog: profile 7, its description "lab" ticked to be written.
void TypeProfileSevenLab(QDialog* dialog) {
    TEditsPanel* editor = EditorOf(dialog);
    ASSERT_NE(editor, nullptr);
    Type(EditOf(editor, 0), "7");
    Type(EditOf(editor, 1), "lab");
    Click(editor->Rows[1].box);
}

} // namespace

TEST_F(ConfigFormSwitchTest, EditorWritesExactlyTheTickedVariable) {
    Dialog d;
    VkSNMPRequest2Edits* request = d.Request(arrays::kTimeServers, SVT_SV);
    TSNMPEditorPanel* panel = d.form->SetEditor(request);
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    TEditsPanel* editor = panel->Editor;
    EXPECT_FALSE(EditOf(editor, 2)->text().isEmpty()) << "the read filled the rows";

    Type(EditOf(editor, 4), "120");
    Type(EditOf(editor, 3), "10.9.8.7"); // changed but not ticked: not written
    EXPECT_FALSE(panel->Buttons->SetCheckedButton->isEnabled());
    Click(editor->Rows[4].box);
    EXPECT_TRUE(panel->Buttons->SetCheckedButton->isEnabled());
    Click(panel->Buttons->SetCheckedButton);

    EXPECT_EQ(Written(NewSets()), std::vector<std::string>{"1.3.6.1.4.1.77413.12.10.11.5.0=120"});
    EXPECT_EQ(request->Asynchronous, 1) << "the write blocks only while it runs";
    for (int i = 0; i < request->VarList.Count(); ++i) {
        EXPECT_EQ(request->VarList.Item(i).access & VkAccess::invalid, 0) << i;
    }
    // Read again, the switch shows the new value.
    EditOf(editor, 4)->clear();
    Click(panel->Buttons->RefreshButton);
    ASSERT_TRUE(WaitRead(panel));
    EXPECT_EQ(EditOf(editor, 4)->text(), "120");
}

// A row the user changed but did not tick is not written, and the write says so after its outcome, naming
// every such row (an edit typed into, a drop-down list picked from); the next write says it again while
// the row still shows the change, and a row typed back to what was read is no change. Ticked, it is
// written and nothing is left to say.
TEST_F(ConfigFormSwitchTest, EditorNamesTheChangedRowsItLeavesUnticked) {
    const std::string group = arrays::kTimeServers;
    Dialog d;
    TSNMPEditorPanel* panel = d.form->SetEditor(d.Request(arrays::kTimeServers, SVT_SV));
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    TEditsPanel* editor = panel->Editor;
    const QString server1 = EditOf(editor, 2)->text();
    const QString server2 = EditOf(editor, 3)->text();
    // Addresses other than those read (other tests leave theirs on the switch).
    const QString typed1 = server1 == "10.9.8.7" ? "10.9.8.5" : "10.9.8.7";
    const QString typed2 = server2 == "10.9.8.6" ? "10.9.8.4" : "10.9.8.6";
    auto* state = qobject_cast<QComboBox*>(editor->Rows[0].control);
    const int stateRead = state->currentIndex();
    Type(EditOf(editor, 4), "120");
    Click(editor->Rows[4].box);
    Type(EditOf(editor, 2), typed1);
    Type(EditOf(editor, 3), typed2);
    state->setFocus();
    QTest::keyClick(state, stateRead == 0 ? Qt::Key_Down : Qt::Key_Up); // the user picks another item
    ASSERT_NE(state->currentIndex(), stateRead);
    Click(panel->Buttons->SetCheckedButton);
    EXPECT_EQ(Written(NewSets()), std::vector<std::string>{group + ".5.0=120"});
    QString status = StatusOf(panel);
    EXPECT_EQ(WithoutTime(status), "Set: Ok!");
    EXPECT_TRUE(status.endsWith(". Not written: Network Time State, Server1 IP Address, Server2 IP Address "
                                "were changed but their boxes are not ticked"))
        << status.toStdString();
    EXPECT_TRUE(TakePromptTexts().empty()) << "the editor stays open: its status line tells";

    MarkSets();
    Type(EditOf(editor, 2), server1);
    state->setFocus();
    QTest::keyClick(state, stateRead == 0 ? Qt::Key_Up : Qt::Key_Down); // back to the item read
    Click(panel->Buttons->SetCheckedButton);
    EXPECT_EQ(Written(NewSets()), std::vector<std::string>{group + ".5.0=120"});
    status = StatusOf(panel);
    EXPECT_TRUE(status.endsWith(". Not written: Server2 IP Address was changed but its box is not ticked"))
        << status.toStdString();

    MarkSets();
    Click(editor->Rows[3].box);
    Click(panel->Buttons->SetCheckedButton);
    EXPECT_EQ(Written(NewSets()),
              (std::vector<std::string>{group + ".4.0=" + typed2.toStdString(), group + ".5.0=120"}));
    status = StatusOf(panel);
    EXPECT_FALSE(status.contains("Not written")) << "[" << status.toStdString() << "]";
    RawSet({{group + ".4.0", VkSyntax::ipaddress, server2.toStdString()},
            {group + ".5.0", VkSyntax::integer, "720"}});
}

// The Edit dialog of a list closes after its write: the row the user changed but did not tick is named in
// a box before it closes, and the switch receives only the ticked row.
TEST_F(ConfigFormSwitchTest, EditDialogNamesTheChangedRowItLeavesUntickedBeforeItCloses) {
    const std::string row = ".10.0.0.1.10.0.0.1";
    Dialog d;
    TSNMPListViewPanel* panel =
        d.form->SetListView(d.Request(arrays::kSubnetVlans, MVT_UMV), 4, "createAndGo", 4, "destroy");
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    const int listed = RowOf(panel, ColumnOf(panel, 0), "10.0.0.1");
    ASSERT_GE(listed, 0);
    const QString vlanRead = panel->List->ListView->ItemText(listed, ColumnOf(panel, 2));
    const QString priorityRead = panel->List->ListView->ItemText(listed, ColumnOf(panel, 3));
    const std::string priority = priorityRead == "6" ? "5" : "6";
    ClickRow(panel, listed);
    bool openAtBox = false;
    WhenModalShown([&](QDialog* dialog) {
        TEditsPanel* editor = EditorOf(dialog);
        ASSERT_NE(editor, nullptr);
        Type(EditOf(editor, 2), vlanRead == "77" ? "78" : "77"); // the VLAN ID changed, its box unticked
        Click(editor->Rows[3].box);
        Type(EditOf(editor, 3), QString::fromStdString(priority));
        TestPrompt().whileShown = [&] { openAtBox = dialog->isVisible(); };
        Click(ButtonsOf(dialog)->SetCheckedButton);
        TestPrompt().whileShown = nullptr;
        EXPECT_FALSE(dialog->isVisible());
    });
    Click(panel->Buttons->EditButton);
    EXPECT_EQ(Written(NewSets()),
              std::vector<std::string>{kSubnetEntry + std::string(".4") + row + "=" + priority});
    EXPECT_EQ(TakePromptTexts(),
              std::vector<std::string>{"Not written: VLAN ID was changed but its box is not ticked"});
    EXPECT_TRUE(openAtBox) << "told before the dialog goes";
    ASSERT_TRUE(WaitRead(panel));
    const int reread = RowOf(panel, ColumnOf(panel, 0), "10.0.0.1");
    ASSERT_GE(reread, 0);
    EXPECT_EQ(panel->List->ListView->ItemText(reread, ColumnOf(panel, 2)), vlanRead);
    RawSet({{kSubnetEntry + std::string(".4") + row, VkSyntax::integer, priorityRead.toStdString()}});
}

// Enter in an edit of the editor presses no button: nothing reads the values again over what was typed,
// the dialog stays open, and Set then writes the typed value.
TEST_F(ConfigFormSwitchTest, EnterInTheEditorKeepsWhatWasTypedForSet) {
    Dialog d;
    VkSNMPRequest2Edits* request = d.Request(arrays::kTimeZone, SVT_SV);
    TSNMPEditorPanel* panel = d.form->SetEditor(request);
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    QLineEdit* edit = EditOf(panel->Editor, 3);
    Type(edit, "480");
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(request->Busy, 0) << "no read started";
    EXPECT_TRUE(StatusOf(panel).isEmpty());
    EXPECT_EQ(edit->text(), "480");
    EXPECT_TRUE(d.form->isVisible());
    EXPECT_TRUE(NewSets().empty());
    Click(panel->Buttons->SetCheckedButton);
    EXPECT_EQ(Written(NewSets()), std::vector<std::string>{"1.3.6.1.4.1.77413.12.10.10.4.0=480"});
}

// Enter in the Add dialog of a list neither writes nor closes it; what was typed is what Set writes.
TEST_F(ConfigFormSwitchTest, EnterInTheAddDialogKeepsItOpenWithWhatWasTyped) {
    Dialog d;
    TSNMPListViewPanel* panel =
        d.form->SetListView(d.Request(arrays::kProfiles, MVT_UMV), 2, "createAndGo", 2, "destroy");
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    bool typed = false;
    WhenModalShown([&](QDialog* dialog) {
        TEditsPanel* editor = EditorOf(dialog);
        ASSERT_NE(editor, nullptr);
        Type(EditOf(editor, 0), "9");
        Type(EditOf(editor, 1), "enter");
        Click(editor->Rows[1].box);
        for (QWidget* field :
             {static_cast<QWidget*>(EditOf(editor, 1)), static_cast<QWidget*>(editor->Rows[1].box)}) {
            QTest::keyClick(field, Qt::Key_Return);
            QCoreApplication::processEvents();
            EXPECT_TRUE(dialog->isVisible());
        }
        EXPECT_EQ(EditOf(editor, 0)->text(), "9");
        EXPECT_EQ(EditOf(editor, 1)->text(), "enter");
        EXPECT_TRUE(editor->Rows[1].box->isChecked());
        EXPECT_TRUE(NewSets().empty());
        Click(ButtonsOf(dialog)->SetCheckedButton);
        EXPECT_FALSE(dialog->isVisible());
        typed = true;
    });
    Click(panel->Buttons->AddButton);
    EXPECT_TRUE(typed);
    EXPECT_EQ(Written(NewSets()),
              (std::vector<std::string>{kProfileEntry + std::string(".2.9=") + OctetsToHex("enter"),
                                        kProfileEntry + std::string(".3.9=4")}));
    ASSERT_TRUE(WaitRead(panel));
    RawSet({{ProfileColumn(3, 9), VkSyntax::integer, "6"}});
}

TEST_F(ConfigFormSwitchTest, OneWritableVariableIsWrittenBySetWithoutTicking) {
    Dialog d;
    TSNMPEditorPanel* panel = d.form->SetEditor(d.Request(arrays::kTimeZone, SVT_SV));
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    EXPECT_EQ(panel->Buttons->SetCheckedButton->text(), "Set");
    Type(EditOf(panel->Editor, 3), "540");
    Click(panel->Buttons->SetCheckedButton);
    EXPECT_EQ(Written(NewSets()), std::vector<std::string>{"1.3.6.1.4.1.77413.12.10.10.4.0=540"});
}

TEST_F(ConfigFormSwitchTest, ListAddsEditsAndDeletesARowStatusRow) {
    Dialog d;
    VkSNMPRequest2Edits* request = d.Request(arrays::kProfiles, MVT_UMV);
    TSNMPListViewPanel* panel = d.form->SetListView(request, 2, "createAndGo", 2, "destroy");
    d.form->setWindowTitle("Profiles: 127.0.0.1");
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    const int indexColumn = ColumnOf(panel, 0);
    const int descriptionColumn = ColumnOf(panel, 1);
    ASSERT_EQ(RowOf(panel, indexColumn, "7"), -1);
    EXPECT_TRUE(WaitUntil([&] {
        return panel->Buttons->CountText->text().toInt() == panel->List->ItemCount();
    })) << "the count box ends at the number of rows read";

    // Add: the index and the description typed, the status written with createAndGo and not shown.
    WhenModalShown([&](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Profiles: 127.0.0.1 (Add)");
        TEditsPanel* editor = EditorOf(dialog);
        ASSERT_NE(editor, nullptr);
        const auto& index = editor->Rows[0];
        EXPECT_TRUE(ShownFlag(index.box) && index.box->isChecked() && !index.box->isEnabled());
        EXPECT_FALSE(EditOf(editor, 0)->isReadOnly());
        EXPECT_FALSE(ShownFlag(editor->Rows[2].control)) << "the status row is not shown";
        Type(EditOf(editor, 0), "7");
        Type(EditOf(editor, 1), "lab");
        Click(editor->Rows[1].box);
        Click(ButtonsOf(dialog)->SetCheckedButton);
        EXPECT_FALSE(dialog->isVisible()) << "a successful write closes the dialog";
    });
    Click(panel->Buttons->AddButton);
    EXPECT_EQ(Written(NewSets()),
              (std::vector<std::string>{kProfileEntry + std::string(".2.7=") + OctetsToHex("lab"),
                                        kProfileEntry + std::string(".3.7=4")}));
    ASSERT_TRUE(WaitRead(panel));
    int row = RowOf(panel, indexColumn, "7");
    ASSERT_GE(row, 0) << "the list was read again";
    EXPECT_EQ(panel->List->ListView->ItemText(row, descriptionColumn), "lab");
    EXPECT_FALSE(panel->Buttons->EditButton->isEnabled());

    // Edit: the row's values are shown; the status offers neither the add nor the delete value.
    setMark_ = switch_.SetCount();
    ClickRow(panel, row);
    EXPECT_TRUE(panel->Buttons->EditButton->isEnabled());
    EXPECT_TRUE(panel->Buttons->DeleteButton->isEnabled());
    auto* status = qobject_cast<QComboBox*>(panel->Editor->Rows[2].control);
    const int statusItems = status->count();
    WhenModalShown([&](QDialog* dialog) {
        TEditsPanel* editor = EditorOf(dialog);
        EXPECT_EQ(EditOf(editor, 0)->text(), "7");
        EXPECT_TRUE(EditOf(editor, 0)->isReadOnly()) << "the index is not changed by Edit";
        EXPECT_EQ(EditOf(editor, 1)->text(), "lab");
        EXPECT_EQ(status->findText("createAndGo"), -1);
        EXPECT_EQ(status->findText("destroy"), -1);
        // One writable row: "Set" writes it without ticking; the status reads active and is left out.
        EXPECT_EQ(ButtonsOf(dialog)->SetCheckedButton->text(), "Set");
        EXPECT_FALSE(ShownFlag(editor->Rows[1].box));
        Type(EditOf(editor, 1), "lab two");
        Click(ButtonsOf(dialog)->SetCheckedButton);
    });
    Click(panel->Buttons->EditButton);
    EXPECT_EQ(status->count(), statusItems) << "the options are back";
    EXPECT_EQ(status->itemText(3), "createAndGo");
    EXPECT_EQ(Written(NewSets()),
              std::vector<std::string>{kProfileEntry + std::string(".2.7=") + OctetsToHex("lab two")});
    ASSERT_TRUE(WaitRead(panel));
    row = RowOf(panel, indexColumn, "7");
    ASSERT_GE(row, 0);
    EXPECT_EQ(panel->List->ListView->ItemText(row, descriptionColumn), "lab two");

    // Delete, answered Cancel: nothing written, nothing read.
    setMark_ = switch_.SetCount();
    ClickRow(panel, row);
    TestPrompt().answers.push_back(PromptResult::Cancel);
    Click(panel->Buttons->DeleteButton);
    ASSERT_FALSE(TestPrompt().shown.empty());
    EXPECT_EQ(TestPrompt().shown.back().text, "Are you sure to delete it?");
    EXPECT_TRUE(NewSets().empty());
    EXPECT_GE(RowOf(panel, indexColumn, "7"), 0);

    // Delete, answered OK: the status alone is written with destroy, and the list is read again.
    Click(panel->Buttons->DeleteButton);
    EXPECT_EQ(Written(NewSets()), std::vector<std::string>{kProfileEntry + std::string(".3.7=6")});
    EXPECT_EQ(RowOf(panel, indexColumn, "7"), -1);
    EXPECT_EQ(request->Asynchronous, 1);
    for (int i = 0; i < request->VarList.Count(); ++i) {
        EXPECT_EQ(request->VarList.Item(i).access & VkAccess::invalid, 0) << i;
    }
}

TEST_F(ConfigFormSwitchTest, AddOfATwoColumnIndexRefusesEmptyRowsAndKeepsAFailedWriteOpen) {
    Dialog d;
    TSNMPListViewPanel* panel =
        d.form->SetListView(d.Request(arrays::kSubnetVlans, MVT_UMV), 4, "createAndGo", 4, "destroy");
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));

    // A ticked empty row stops the write; a row already there makes the switch refuse it: either way the
    // dialog stays open with what the user typed.
    WhenModalShown([&](QDialog* dialog) {
        TEditsPanel* editor = EditorOf(dialog);
        for (int i : {0, 1}) {
            const auto& index = editor->Rows[static_cast<size_t>(i)];
            EXPECT_TRUE(ShownFlag(index.box) && index.box->isChecked() && !index.box->isEnabled()) << i;
            EXPECT_FALSE(EditOf(editor, i)->isReadOnly()) << i;
        }
        Type(EditOf(editor, 0), "10.0.0.1");
        Type(EditOf(editor, 1), "10.0.0.1");
        Click(editor->Rows[2].box);
        Click(editor->Rows[3].box);
        Type(EditOf(editor, 3), "5");
        TestPrompt().shown.clear();
        Click(ButtonsOf(dialog)->SetCheckedButton);
        ASSERT_EQ(TestPrompt().shown.size(), 1u);
        EXPECT_EQ(TestPrompt().shown[0].text, "Some items are empty!\nFill in or untick: VLAN ID.");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(NewSets().empty());

        Type(EditOf(editor, 2), "9");
        TestPrompt().shown.clear();
        Click(ButtonsOf(dialog)->SetCheckedButton);
        ASSERT_EQ(NewSets().size(), 1u);
        EXPECT_EQ(NewSets()[0].status, "inconsistentValue") << "10.0.0.1/10.0.0.1 exists";
        EXPECT_FALSE(TestPrompt().shown.empty()) << "the failure is shown";
        EXPECT_TRUE(dialog->isVisible()) << "a failed write leaves the dialog open";
        EXPECT_EQ(EditOf(editor, 2)->text(), "9");

        // Another index: the write goes through and the dialog closes.
        setMark_ = switch_.SetCount();
        Type(EditOf(editor, 0), "10.7.7.7");
        Type(EditOf(editor, 1), "255.255.255.255");
        Click(ButtonsOf(dialog)->SetCheckedButton);
        EXPECT_FALSE(dialog->isVisible());
    });
    Click(panel->Buttons->AddButton);
    const std::string row = ".10.7.7.7.255.255.255.255";
    EXPECT_EQ(Written(NewSets()), (std::vector<std::string>{kSubnetEntry + std::string(".3") + row + "=9",
                                                            kSubnetEntry + std::string(".4") + row + "=5",
                                                            kSubnetEntry + std::string(".5") + row + "=4"}));
    ASSERT_TRUE(WaitRead(panel));
    const int created = RowOf(panel, ColumnOf(panel, 0), "10.7.7.7");
    ASSERT_GE(created, 0);
    ClickRow(panel, created);
    Click(panel->Buttons->DeleteButton);
    EXPECT_EQ(RowOf(panel, ColumnOf(panel, 0), "10.7.7.7"), -1);
}

TEST_F(ConfigFormSwitchTest, TheFirstReadRunsInsideTheModalLoopWithTheCallersSettingsInForce) {
    Dialog d;
    VkSNMPRequest2Edits* request = d.Request(arrays::kProfiles, MVT_UMV);
    TSNMPListViewPanel* panel = d.form->SetListView(request, 2, "createAndGo", 2, "destroy");
    // Settings a command applies after making the view.
    panel->Buttons->EditButton->hide();
    panel->Buttons->ArrangeButtons();
    panel->SetVarFormat(1, "%s{l32}");
    QTest::qWait(300);
    EXPECT_EQ(panel->List->ItemCount(), 0) << "nothing is read before the dialog is shown";
    EXPECT_EQ(request->RowCount, 0);

    int rowsInLoop = -1;
    bool editHiddenInLoop = false;
    QTimer::singleShot(0, d.form.get(), [&] {
        WaitRead(panel);
        rowsInLoop = panel->List->ItemCount();
        editHiddenInLoop = panel->Buttons->EditButton->isHidden();
        Click(panel->Buttons->CloseButton);
    });
    d.form->exec();
    EXPECT_GE(rowsInLoop, 3);
    EXPECT_TRUE(editHiddenInLoop);
    EXPECT_TRUE(d.form->Requests.empty()) << "closing released the requests";
}

TEST_F(ConfigFormSwitchTest, AnEmptyFormAndAPageFormWithoutPagesReadNothing) {
    for (bool pages : {false, true}) {
        TConfigForm form;
        if (pages) {
            form.SetPages();
        }
        form.show();
        QTest::qWait(100);
        EXPECT_EQ(form.CurrentRequest, nullptr);
        EXPECT_TRUE(NewSets().empty());
        form.close();
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(ConfigFormSwitchTest, RowsOfAnFmvTableStayEnabledForAddAfterARead) {
    Dialog d;
    TSNMPListViewPanel* panel =
        d.form->SetListView(d.Request(arrays::kProfiles, MVT_FMV), 2, "createAndGo", 2, "destroy");
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    bool opened = false;
    WhenModalShown([&](QDialog* dialog) {
        opened = true;
        TEditsPanel* editor = EditorOf(dialog);
        EXPECT_TRUE(EditOf(editor, 0)->isEnabled());
        EXPECT_TRUE(EditOf(editor, 1)->isEnabled());
    });
    Click(panel->Buttons->AddButton);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(NewSets().empty()) << "closing the dialog writes nothing";
}

TEST_F(ConfigFormSwitchTest, RowDialogsOfAPageAreCaptionedWithThePageAndTheSwitchAddress) {
    const std::string savedAddress = DeviceAddress;
    DeviceAddress = "192.0.2.14";
    Dialog d;
    d.form->setWindowTitle("Access Profiles: 192.0.2.14");
    d.form->SetPages();
    d.form->AddEditorPage("Time", d.Request(arrays::kTimeServers, SVT_SV));
    TSNMPListViewPanel* panel = d.form->AddListViewPage("Profiles", d.Request(arrays::kProfiles, MVT_UMV), 2,
                                                        "createAndGo", 2, "destroy");
    d.form->PageControl->setCurrentIndex(1);
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    QString caption;
    WhenModalShown([&](QDialog* dialog) { caption = dialog->windowTitle(); });
    Click(panel->Buttons->AddButton);
    DeviceAddress = savedAddress;
    EXPECT_EQ(caption, "Profiles: 192.0.2.14 (Add)");
}

// Set Checked tells what became of the write, and refuses a ticked edit that breaks its input rule
// before anything is sent, also when the user never left the edit.
TEST_F(ConfigFormSwitchTest, SetCheckedReportsItsOutcomeAndAppliesTheRulesFirst) {
    Dialog d;
    VkSNMPRequest2Edits* request = d.Request(arrays::kTimeServers, SVT_SV);
    TSNMPEditorPanel* panel = d.form->SetEditor(request);
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    TEditsPanel* editor = panel->Editor;
    panel->SetVarFormat(4, "%i{n30x99999}");
    const std::string pollInterval = "1.3.6.1.4.1.77413.12.10.11.5.0";
    const struct {
        const char* what;
        int ticked;        // the row ticked, -1 for none
        const char* typed; // the poll interval's text, set as the program would (no focus change)
        SetCheckedOutcome outcome;
        const char* prompt; // a part of the one message shown, "" for none
        std::vector<std::string> written;
    } cases[] = {
        {"nothing ticked", -1, "45", SetCheckedOutcome::NothingChecked, "", {}},
        {"a number below the rule's range",
         4,
         "5",
         SetCheckedOutcome::RuleBroken,
         "between 30 and 99999",
         {}},
        {"an empty ticked row", 4, "", SetCheckedOutcome::ItemsEmpty, "Some items are empty!", {}},
        {"a number the rule takes", 4, "45", SetCheckedOutcome::Written, "", {pollInterval + "=45"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setMark_ = switch_.SetCount();
        TakePromptTexts();
        for (const auto& row : editor->Rows) {
            row.box->setChecked(false);
        }
        if (c.ticked >= 0) {
            editor->Rows[static_cast<size_t>(c.ticked)].box->setChecked(true);
        }
        EditOf(editor, 4)->setText(c.typed);
        EXPECT_EQ(panel->SetCheckedClick(panel->Buttons->SetCheckedButton), c.outcome);
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), *c.prompt ? 1u : 0u);
        if (*c.prompt) {
            EXPECT_NE(prompts[0].find(c.prompt), std::string::npos) << prompts[0];
        }
        EXPECT_EQ(Written(NewSets()), c.written);
    }
}

// A ticked value beyond the range its label states, or a VLAN ID outside 1-4094, is refused before
// anything is sent, with the row named: the time zone of System Time, and a static FDB entry added on
// VLAN 0 or 5000.
TEST_F(ConfigFormSwitchTest, SetCheckedRefusesAValueOutOfItsRangeWithTheRowNamed) {
    {
        Dialog d;
        TSNMPEditorPanel* panel = d.form->SetEditor(d.Request(arrays::kTimeZone, SVT_SV));
        d.form->show();
        ASSERT_TRUE(WaitRead(panel));
        TakePromptTexts();
        Type(EditOf(panel->Editor, 3), "5000");
        EXPECT_EQ(panel->SetCheckedClick(panel->Buttons->SetCheckedButton), SetCheckedOutcome::RuleBroken);
        EXPECT_EQ(
            TakePromptTexts(),
            std::vector<std::string>{"Time Zone (-779-839): Please enter a number between -779 and 839!"});
    }
    Dialog d;
    TSNMPListViewPanel* panel = d.form->SetListView(d.Request("1.3.6.1.4.1.77413.12.70.1.1.1", MVT_UMV), 5,
                                                    "createAndGo", 5, "destroy");
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    for (const char* vlan : {"0", "5000"}) {
        SCOPED_TRACE(vlan);
        TakePromptTexts();
        WhenModalShown([&](QDialog* dialog) {
            TEditsPanel* editor = EditorOf(dialog);
            Type(EditOf(editor, 0), vlan);
            Type(EditOf(editor, 1), "001122334455");
            Click(editor->Rows[4].box);
            Type(EditOf(editor, 4), "1");
            Click(ButtonsOf(dialog)->SetCheckedButton);
            EXPECT_EQ(TakePromptTexts(),
                      std::vector<std::string>{"VLAN ID: Please enter a number between 1 and 4094!"});
            EXPECT_TRUE(dialog->isVisible());
            dialog->reject();
        });
        Click(panel->Buttons->AddButton);
    }
    EXPECT_TRUE(NewSets().empty());
}

// A write that times out on a slow switch is followed by a read of what the switch holds, which times
// out too: the status line says so after the write's own line (which stays until the user's next press),
// never leaving the rows that read emptied under the line of an older read. The switch takes the write
// late; the next read shows it.
TEST_F(ConfigFormSwitchTest, AReadAfterATimedOutWriteShowsItsOwnOutcome) {
    const auto timedOut = [this] {
        const std::string outcome =
            "(SNMPClass) SNMP request timed out! (the switch at 127.0.0.1:" + std::to_string(switch_.Port()) +
            ")";
        return "Set: " + outcome + " The switch may have applied the change all the same. Get: " + outcome;
    };
    // The switch answers every request two seconds late; a request waits half a second, once.
    const auto slowDown = [this](VkSNMPRequest2Edits* request) {
        ASSERT_EQ(switch_.Control({"--delay", "2000"}), 0);
        request->Timeout = 50;
        request->Retries = 0;
    };
    const auto speedUp = [this](VkSNMPRequest2Edits* request) {
        ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
        request->Timeout = 200;
    };
    const auto startsWithTimeOut = [](const std::vector<std::string>& prompts) {
        return prompts.size() == 1 && prompts[0].starts_with("(SNMPClass) SNMP request timed out!");
    };

    {
        SCOPED_TRACE("a list's Delete");
        for (const char* row : {"81", "82"}) {
            ASSERT_EQ(switch_.Control({"--set", kProfileEntry + ".2." + row, "string", "slow"}), 0);
            ASSERT_EQ(switch_.Control({"--set", kProfileEntry + ".3." + row, "integer", "1"}), 0);
        }
        Dialog d;
        VkSNMPRequest2Edits* request = d.Request(arrays::kProfiles, MVT_UMV);
        TSNMPListViewPanel* panel = d.form->SetListView(request, 2, "createAndGo", 2, "destroy");
        d.form->show();
        ASSERT_TRUE(WaitUntil([&] { return StatusOf(panel).startsWith("Get: Ok!") && request->Busy == 0; }));
        const int indexColumn = ColumnOf(panel, 0);
        ASSERT_GE(RowOf(panel, indexColumn, "82"), 0);

        slowDown(request);
        ClickRow(panel, RowOf(panel, indexColumn, "81"));
        TestPrompt().answers.push_back(PromptResult::Ok);
        Click(panel->Buttons->DeleteButton);
        std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_FALSE(prompts.empty());
        EXPECT_EQ(prompts.front(), "Are you sure to delete it?");
        prompts.erase(prompts.begin());
        EXPECT_TRUE(startsWithTimeOut(prompts)) << "the write's time-out, once";
        EXPECT_EQ(WithoutTimes(StatusOf(panel)), timedOut()) << "the write's, then the read's own outcome";
        EXPECT_EQ(panel->Buttons->CountText->text().toInt(), panel->List->ItemCount());

        speedUp(request);
        ASSERT_TRUE(WaitUntil([&] { return Written(NewSets()).size() == 1; }, 10000));
        EXPECT_EQ(Written(NewSets()), std::vector<std::string>{kProfileEntry + ".3.81=6"});
        Click(panel->Buttons->RefreshButton);
        ASSERT_TRUE(WaitUntil([&] { return StatusOf(panel).startsWith("Get: Ok!") && request->Busy == 0; }));
        EXPECT_EQ(RowOf(panel, indexColumn, "81"), -1) << "the switch took the delete late";
        EXPECT_GE(RowOf(panel, indexColumn, "82"), 0);
        EXPECT_EQ(panel->Buttons->CountText->text().toInt(), panel->List->ItemCount());
        ASSERT_EQ(switch_.Control({"--unset", kProfileEntry + ".2.82", "--unset", kProfileEntry + ".3.82"}),
                  0);
    }
    {
        SCOPED_TRACE("an editor's Set");
        MarkSets();
        Dialog d;
        VkSNMPRequest2Edits* request = d.Request(arrays::kTimeServers, SVT_SV);
        TSNMPEditorPanel* panel = d.form->SetEditor(request);
        d.form->show();
        ASSERT_TRUE(WaitUntil([&] { return StatusOf(panel).startsWith("Get: Ok!") && request->Busy == 0; }));

        slowDown(request);
        TEditsPanel* editor = panel->Editor;
        Type(EditOf(editor, 4), "240");
        Click(editor->Rows[4].box);
        Click(panel->Buttons->SetCheckedButton);
        EXPECT_TRUE(startsWithTimeOut(TakePromptTexts()));
        EXPECT_EQ(WithoutTimes(StatusOf(panel)), timedOut()) << "the write's, then the read's own outcome";

        speedUp(request);
        ASSERT_TRUE(WaitUntil([&] { return Written(NewSets()).size() == 1; }, 10000));
        EXPECT_EQ(Written(NewSets()), std::vector<std::string>{"1.3.6.1.4.1.77413.12.10.11.5.0=240"});
    }
}

// An editor closed while its write waits for the read under way (a slow switch): the write goes on and
// is sent, its outcome is told (a refusal in its box) while the dialog is still there, and then the
// dialog closes, whichever way the user closed it.
TEST_F(ConfigFormSwitchTest, AnEditorClosedWhileItsWriteWaitsClosesOnceTheWriteHasToldItsOutcome) {
    enum class Way { CloseButton, Escape };
    struct Case {
        const char* name;
        Way way;
        int32_t timeout; // of the request, while the switch answers two seconds late
        bool fails;      // the write times out and says so in a box
    };
    const std::vector<Case> cases = {
        {"Close, the write taken", Way::CloseButton, 500, false},
        {"Escape, the write taken", Way::Escape, 500, false},
        // Nothing waits for the late answers: the read and the write end by their time-outs.
        {"Close, the write timed out", Way::CloseButton, 50, true},
        {"Escape, the write timed out", Way::Escape, 50, true},
    };
    int value = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarkSets();
        Dialog d;
        VkSNMPRequest2Edits* request = d.Request(arrays::kTimeServers, SVT_SV);
        TSNMPEditorPanel* panel = d.form->SetEditor(request);
        d.form->show();
        ASSERT_TRUE(WaitRead(panel));
        TEditsPanel* editor = panel->Editor;
        const std::string typed = std::to_string(++value);
        Type(EditOf(editor, 4), QString::fromStdString(typed));
        Click(editor->Rows[4].box);

        ASSERT_EQ(switch_.Control({"--delay", "2000"}), 0);
        request->Timeout = c.timeout;
        request->Retries = 0;
        Click(panel->Buttons->RefreshButton); // the write waits for this read
        bool openAfterClose = false;
        QTimer::singleShot(0, d.form.get(), [&] {
            if (c.way == Way::CloseButton) {
                Click(panel->Buttons->CloseButton);
            } else {
                QTest::keyClick(d.form.get(), Qt::Key_Escape);
            }
            openAfterClose = d.form->isVisible();
        });
        bool openAtBox = false;
        TestPrompt().whileShown = [&] {
            // As under a real box, the window's messages run meanwhile: the close asked for among them.
            QCoreApplication::processEvents();
            openAtBox = d.form->isVisible();
        };
        TakePromptTexts();
        Click(panel->Buttons->SetCheckedButton);
        TestPrompt().whileShown = nullptr;

        EXPECT_TRUE(openAfterClose) << "the close waits for the write";
        const std::vector<std::string> prompts = TakePromptTexts();
        if (c.fails) {
            ASSERT_EQ(prompts.size(), 1u);
            EXPECT_TRUE(prompts[0].starts_with("(SNMPClass) SNMP request timed out!")) << prompts[0];
            EXPECT_TRUE(openAtBox) << "the refusal is told before the dialog goes";
        } else {
            EXPECT_TRUE(prompts.empty());
            EXPECT_EQ(WithoutTime(StatusOf(panel)), "Set: Ok!");
        }
        EXPECT_TRUE(WaitUntil([&] { return !d.form->isVisible(); })) << "closed once the write has ended";
        ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
        // The switch received the write (a timed-out one late).
        EXPECT_TRUE(WaitUntil([&] { return !NewSets().empty(); }, 10000));
        EXPECT_EQ(Written(NewSets()), std::vector<std::string>{"1.3.6.1.4.1.77413.12.10.11.5.0=" + typed});
    }
}

// A field whose object the switch does not have (as its read found) is never written, typed over or
// not, in SNMPv2c and SNMPv1: the write names the field in the status line and a box alike, sends
// nothing when nothing else is left, and otherwise sends the rest.
TEST_F(ConfigFormSwitchTest, AFieldTheSwitchLacksIsNeverWrittenAndTheWriteNamesIt) {
    constexpr int kServer1 = 2;
    constexpr int kPollInterval = 4;
    const std::string pollInterval = std::string(arrays::kTimeServers) + ".5.0";
    const std::string lacking =
        "the switch does not have the object of Poll Interval (30-99999 sec): its read "
        "answered ANSWER, and an object it does not have is never written; check that "
        "its firmware has this feature.";
    const auto answer = [](int version) {
        return version == 0 ? std::string("noSuchName") : std::string("noSuchObject or noSuchInstance");
    };
    // Opens the editor, types the values into their rows and ticks them, and presses Set Checked; the
    // status line after the read, then after Set, and the boxes Set showed.
    struct Outcome {
        std::string read;
        QString shown; // what Poll Interval showed after the read
        std::string set;
        std::vector<std::string> boxes;
    };
    const auto write = [](const std::vector<std::pair<int, QString>>& typed) {
        Outcome outcome;
        Dialog d;
        VkSNMPRequest2Edits* request = d.Request(arrays::kTimeServers, SVT_SV);
        TSNMPEditorPanel* panel = d.form->SetEditor(request);
        d.form->show();
        EXPECT_TRUE(WaitUntil([&] { return StatusOf(panel).startsWith("Get:") && request->Busy == 0; }));
        outcome.read = WithoutTime(StatusOf(panel));
        outcome.shown = EditOf(panel->Editor, kPollInterval)->text();
        for (const auto& [row, text] : typed) {
            Type(EditOf(panel->Editor, row), text);
            Click(panel->Editor->Rows[static_cast<std::size_t>(row)].box);
        }
        TakePromptTexts();
        Click(panel->Buttons->SetCheckedButton);
        outcome.set = WithoutTime(StatusOf(panel));
        outcome.boxes = TakePromptTexts();
        return outcome;
    };

    for (int version : {1, 0}) {
        SCOPED_TRACE(version == 0 ? "SNMPv1" : "SNMPv2c");
        {
            SCOPED_TRACE("a switch without the maker's objects");
            const SimSwitch standard = SimSwitch::Other();
            ASSERT_TRUE(standard.Available());
            AimAt(standard);
            SnmpDefaults.Security.Version = static_cast<uint8_t>(version);
            const std::size_t mark = standard.SetCount();
            const Outcome outcome = write({{kPollInterval, "60"}});
            EXPECT_EQ(outcome.read, "Get: The switch at 127.0.0.1:" + std::to_string(standard.Port()) +
                                        " does not have these objects (it answered " + answer(version) +
                                        " for each). Check the address and the port, and that the switch's "
                                        "firmware has this feature.");
            EXPECT_EQ(outcome.shown, version == 0 ? "(noSuchName)" : "(noSuchObject)");
            const std::string said =
                "Nothing was written to the switch at 127.0.0.1:" + std::to_string(standard.Port()) + ": " +
                ReplaceAllText(lacking, "ANSWER", answer(version));
            EXPECT_EQ(outcome.set, "Set: " + said);
            EXPECT_EQ(outcome.boxes, std::vector<std::string>{said});
            EXPECT_TRUE(standard.SetsSince(mark).empty());
        }
        {
            SCOPED_TRACE("a switch without one object of the group");
            AimAt(switch_);
            SnmpDefaults.Security.Version = static_cast<uint8_t>(version);
            MarkSets();
            ASSERT_EQ(switch_.Control({"--unset", pollInterval}), 0);
            const Outcome outcome = write({{kPollInterval, "60"}, {kServer1, "10.9.8.7"}});
            ASSERT_EQ(switch_.Control({"--set", pollInterval, "integer", "720"}), 0);
            EXPECT_EQ(outcome.read, "Get: Ok!");
            EXPECT_TRUE(outcome.shown.startsWith("(noSuch")) << outcome.shown.toStdString();
            EXPECT_EQ(Written(NewSets()),
                      std::vector<std::string>{std::string(arrays::kTimeServers) + ".3.0=10.9.8.7"});
            const std::string said =
                "Not written to the switch at 127.0.0.1:" + std::to_string(switch_.Port()) + ": " +
                ReplaceAllText(lacking, "ANSWER", answer(version));
            EXPECT_EQ(outcome.set, "Set: Ok! " + said);
            EXPECT_EQ(outcome.boxes, std::vector<std::string>{said});
        }
    }
}
// A user's double click on Set, handled at once or queued behind the first press, writes once; two
// clicks far apart are two writes.
TEST_F(ConfigFormSwitchTest, ADoubleClickOnSetWritesOnce) {
    Dialog d;
    TSNMPEditorPanel* panel = d.form->SetEditor(d.Request(arrays::kTimeZone, SVT_SV));
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    const std::string offset = "1.3.6.1.4.1.77413.12.10.10.4.0=";
    const struct {
        const char* typed;
        void (*press)(QWidget*, int);
    } ways[] = {{"540", &DoubleClick}, {"541", &QueueDoubleClick}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.typed);
        MarkSets();
        Type(EditOf(panel->Editor, 3), way.typed);
        way.press(panel->Buttons->SetCheckedButton, 60);
        ASSERT_TRUE(WaitUntil([&] { return !NewSets().empty(); }));
        QTest::qWait(100);
        EXPECT_EQ(Written(NewSets()), std::vector<std::string>{offset + way.typed});
        EXPECT_TRUE(TakePromptTexts().empty());
    }
    MarkSets();
    Type(EditOf(panel->Editor, 3), "542");
    Click(panel->Buttons->SetCheckedButton);
    Click(panel->Buttons->SetCheckedButton);
    EXPECT_EQ(Written(NewSets()), (std::vector<std::string>{offset + "542", offset + "542"}));
}

// Add pressed while a slow switch is still walking the list: the write waits for the walk and writes the
// whole row, its status with the create value, once.
TEST_F(ConfigFormSwitchTest, AnAddWrittenDuringAWalkWaitsForItAndWritesTheWholeRow) {
    Dialog d;
    VkSNMPRequest2Edits* request = d.Request(arrays::kProfiles, MVT_UMV);
    TSNMPListViewPanel* panel = d.form->SetListView(request, 2, "createAndGo", 2, "destroy");
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    ASSERT_EQ(switch_.Control({"--delay", "200"}), 0);
    Click(panel->Buttons->RefreshButton);
    ASSERT_EQ(request->Busy, 1);
    bool pressedDuringWalk = false;
    WhenModalShown([&](QDialog* dialog) {
        ASSERT_NO_FATAL_FAILURE(TypeProfileSevenLab(dialog));
        pressedDuringWalk = request->Busy != 0;
        Click(ButtonsOf(dialog)->SetCheckedButton);
        EXPECT_FALSE(dialog->isVisible()) << "the write was taken";
    });
    Click(panel->Buttons->AddButton);
    ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
    ASSERT_TRUE(WaitRead(panel));
    EXPECT_TRUE(pressedDuringWalk);
    EXPECT_EQ(SetsOf(NewSets()), (std::vector<std::vector<std::string>>{
                                     {kProfileEntry + std::string(".2.7=") + OctetsToHex("lab"),
                                      kProfileEntry + std::string(".3.7=4")}}));
    EXPECT_TRUE(TakePromptTexts().empty());
    EXPECT_GE(RowOf(panel, ColumnOf(panel, 0), "7"), 0);
    RawSet({{ProfileColumn(3, 7), VkSyntax::integer, "6"}});
}

// The Add dialog closed (Escape, or the window system's close) while its write waits for the list's walk
// on a slow switch: the write is never sent, and the list's window says so, naming the dialog and the
// switch, through the read that ends after it.
TEST_F(ConfigFormSwitchTest, AnAddDialogClosedWhileItsWriteWaitsForTheWalkWritesNothingAndSaysSo) {
    const struct {
        const char* how;
        bool escape;
    } cases[] = {{"Escape", true}, {"the window system's close", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Dialog d;
        VkSNMPRequest2Edits* request = d.Request(arrays::kProfiles, MVT_UMV);
        TSNMPListViewPanel* panel = d.form->SetListView(request, 2, "createAndGo", 2, "destroy");
        d.form->show();
        ASSERT_TRUE(WaitRead(panel));
        MarkSets();
        ASSERT_EQ(switch_.Control({"--delay", "300"}), 0);
        Click(panel->Buttons->RefreshButton);
        ASSERT_EQ(request->Busy, 1);
        bool closedDuringWalk = false;
        WhenModalShown([&](QDialog* dialog) {
            ASSERT_NO_FATAL_FAILURE(TypeProfileSevenLab(dialog));
            std::unique_ptr<WindowCloseLater> close;
            if (c.escape) {
                QTimer::singleShot(100, dialog, [&, dialog] {
                    closedDuringWalk = request->Busy != 0 && request->WriteAwaitingTurn();
                    PressKey(dialog, Qt::Key_Escape);
                });
            } else {
                closedDuringWalk = true; // judged below: nothing reached the switch before the walk ended
                close = std::make_unique<WindowCloseLater>(dialog, 100);
            }
            Click(ButtonsOf(dialog)->SetCheckedButton);
            EXPECT_FALSE(dialog->isVisible());
        });
        Click(panel->Buttons->AddButton);
        ASSERT_TRUE(WaitUntil([&] { return request->Busy == 0; }, 20000));
        ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
        EXPECT_TRUE(closedDuringWalk);
        EXPECT_TRUE(NewSets().empty()) << "the write the closed dialog held was sent";
        EXPECT_TRUE(TakePromptTexts().empty());
        const std::string told = "ConfigForm (Add) was closed before its write to the switch at " +
                                 WithPort("127.0.0.1:PORT", switch_.Port()) +
                                 " was sent: nothing was written.";
        EXPECT_NE(WithoutTimes(StatusOf(panel)).find(told), std::string::npos)
            << StatusOf(panel).toStdString();
        EXPECT_LT(RowOf(panel, ColumnOf(panel, 0), "7"), 0);
    }
}

// A generic editor and a list's Add dialog, whose panels make their buttons before the editor: the window
// gives the focus first to the first row, Tab goes through the rows and then the buttons, and comes back
// round.
TEST_F(ConfigFormSwitchTest, TabReadsTheRowsBeforeTheButtons) {
    Dialog d;
    TSNMPEditorPanel* panel = d.form->SetEditor(d.Request(arrays::kTimeServers, SVT_SV));
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    const TabOrderCheck editor = CheckTabOrder(d.form.get());
    EXPECT_TRUE(editor.Passed()) << testing::PrintToString(editor.Findings());
    EXPECT_EQ(editor.startsElsewhere.data(), nullptr);
    ASSERT_FALSE(editor.forward.reached.empty());
    EXPECT_EQ(editor.forward.reached.front().data(), panel->Editor->Rows[0].box);

    Dialog list;
    TSNMPListViewPanel* profiles =
        list.form->SetListView(list.Request(arrays::kProfiles, MVT_UMV), 2, "createAndGo", 2, "destroy");
    list.form->show();
    ASSERT_TRUE(WaitRead(profiles));
    std::vector<std::string> findings{"not shown"};
    QWidget* first = nullptr;
    WhenModalShown([&](QDialog* dialog) {
        const TabOrderCheck check = CheckTabOrder(dialog);
        findings = check.Findings();
        first = check.startsElsewhere.data();
        dialog->reject();
    });
    Click(profiles->Buttons->AddButton);
    EXPECT_EQ(findings, std::vector<std::string>{});
    EXPECT_EQ(first, nullptr);
}
