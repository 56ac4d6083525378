// The shared pieces of the feature-dialog kit, each on its own: the conversion hooks of a request, the
// timed refresh, the progress tied to a SET, the write step that leaves everything out, the sub-dialog
// of a list, and the editing of rows the switch made.

#include "framework/autorefresh.h"
#include "framework/progressform.h"
#include "framework/progressform2.h"
#include "framework/progressformwrite.h"
#include "framework/stackingportuitform.h"
#include "framework/unitportgrid.h"
#include "framework/writesequence.h"
#include "mib/oid_multicast.h"
#include "mib/oid_system.h"
#include "platform/appexception.h"
#include "platform/reportlistview.h"
#include "snmp/vkhexform.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/modalwatch.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"
#include "tests/framework/frameworktest.h"
#include "tests/framework/kittestform.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

const std::string kPortEntry = "1.3.6.1.2.1.17.7.1.4.5.1";

namespace ProfileVar = McastFilterDescriptionTable1;

using Sets = std::vector<std::vector<std::string>>;

class KitPieces : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterKitTestDialogs); }

    template <typename Form, typename... Options>
    static std::unique_ptr<Form> Shown(Options... options) {
        auto form = std::make_unique<Form>(nullptr, options...);
        form->show();
        EXPECT_TRUE(WaitUntil([&] { return form->FirstReadsStarted(); }));
        return form;
    }

    static void RemoveProfile(int row) { RawSet({{ProfileColumn(3, row), VkSyntax::integer, "6"}}); }
};

// The row hook turns a value into what the dialog shows as the rows arrive; the pre-write hook turns
// what the user typed back into what the switch takes, just before the SET.
TEST_F(KitPieces, ConversionHooksRunOnEveryRowAndBeforeEveryWrite) {
    const std::string prefix = "Description ";
    KitTestOptions options{.OnRow =
                               [&](VkSNMPVarList& list) {
                                   std::string& text = list.Item(1).value;
                                   if (text.rfind(prefix, 0) == 0) {
                                       text = "#" + text.substr(prefix.size());
                                   }
                               },
                           .BeforeWrite =
                               [&](VkSNMPVarList& list) {
                                   std::string& text = list.Item(1).value;
                                   if (text.rfind('#', 0) == 0) {
                                       text = prefix + text.substr(1);
                                   }
                               }};
    std::unique_ptr<TKitTestForm> form = Shown<TKitTestForm>(options);
    ASSERT_TRUE(WaitIdle(form->Profiles));
    auto* list = form->Find<ReportListView>("ProfileList");
    ASSERT_TRUE(ClickRowOf(list, "3"));
    EXPECT_EQ(list->ItemText(list->SelectedRow(), 1), "#3");
    EXPECT_EQ(form->Find<QLineEdit>("DescriptionEdit")->text(), "#3");
    Type(form->Find<QLineEdit>("DescriptionEdit"), "#33");
    EXPECT_EQ(form->Profiles->Write({.Steps = {ChangeRowStep(*form->Profiles)}}), WriteOutcome::Written);
    EXPECT_EQ(SetsOf(NewSets()), (Sets{{ProfileColumn(2, 3) + "=" + OctetsToHex("Description 33")}}));
    RawSet({{ProfileColumn(2, 3), VkSyntax::octetstr, OctetsToHex("Description 3")}});
}

// A field's own conversion turns what the user typed into the value text a write takes, before the
// variable's syntax reads it; one that fails stops the write before anything is sent.
TEST_F(KitPieces, AFieldsConversionGivesTheWriteItsValue) {
    KitTestOptions options{.DescriptionTake = [](const std::string& typed) {
        if (typed.rfind('#', 0) != 0) {
            throw AppException("A description starts with #");
        }
        return "Description " + typed.substr(1);
    }};
    std::unique_ptr<TKitTestForm> form = Shown<TKitTestForm>(options);
    ASSERT_TRUE(WaitIdle(form->Profiles));
    ASSERT_TRUE(ClickRowOf(form->Find<ReportListView>("ProfileList"), "3"));
    auto* description = form->Find<QLineEdit>("DescriptionEdit");
    EXPECT_EQ(description->text(), "Description 3"); // shown as the value stands
    Type(description, "#33");
    EXPECT_EQ(form->Profiles->Write({.Steps = {ChangeRowStep(*form->Profiles)}}), WriteOutcome::Written);
    EXPECT_EQ(SetsOf(NewSets()), (Sets{{ProfileColumn(2, 3) + "=" + OctetsToHex("Description 33")}}));
    MarkSets();
    ASSERT_TRUE(ClickRowOf(form->Find<ReportListView>("ProfileList"), "3"));
    Type(description, "33");
    EXPECT_EQ(form->Profiles->Write({.Steps = {ChangeRowStep(*form->Profiles)}}), WriteOutcome::Raised);
    EXPECT_TRUE(NewSets().empty());
    EXPECT_EQ(form->StatusPanel0->text(), "A description starts with #");
    RawSet({{ProfileColumn(2, 3), VkSyntax::octetstr, OctetsToHex("Description 3")}});
}

// A change leaves the row status out unless asked to put the row into service: then the SET carries the
// columns with the status active, and a row the switch held out of service is active afterwards. The
// status shown once the table is read again is the switch's.
TEST_F(KitPieces, AChangeWritesTheActiveStatusOnlyWhenAskedTo) {
    std::unique_ptr<TKitTestForm> form = Shown<TKitTestForm>();
    FeatureRequest& profiles = *form->Profiles;
    auto* list = form->Find<ReportListView>("ProfileList");
    const std::string description = ProfileColumn(2, 3) + "=" + OctetsToHex("kit");
    const struct {
        ChangeWrites what;
        Sets sets;
        const char* statusAfter;
    } cases[] = {
        {ChangeWrites::ColumnsAlone, {{description}}, "notInService"},
        {ChangeWrites::ColumnsAndActive, {{description, ProfileColumn(3, 3) + "=1"}}, "active"},
        // Once more on the row now active: the status is written again, as it stands.
        {ChangeWrites::ColumnsAndActive, {{description, ProfileColumn(3, 3) + "=1"}}, "active"},
    };
    RawSet({{ProfileColumn(3, 3), VkSyntax::integer, "2"}}); // out of service
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.what));
        ASSERT_TRUE(WaitIdle(&profiles));
        ASSERT_TRUE(profiles.StartRead()); // the status the switch holds now
        ASSERT_TRUE(WaitIdle(&profiles));
        ASSERT_TRUE(ClickRowOf(list, "3"));
        Type(form->Find<QLineEdit>("DescriptionEdit"), "kit");
        MarkSets();
        EXPECT_EQ(profiles.Write(
                      {.Steps = {ChangeRowStep(profiles, {}, c.what)}, .ReRead = ReReadAfterWrite::Always}),
                  WriteOutcome::Written);
        EXPECT_EQ(SetsOf(NewSets()), c.sets);
        ASSERT_TRUE(WaitIdle(&profiles));
        ASSERT_TRUE(ClickRowOf(list, "3"));
        EXPECT_EQ(list->ItemText(list->SelectedRow(), 2), c.statusAfter);
    }
    RawSet({{ProfileColumn(2, 3), VkSyntax::octetstr, OctetsToHex("Description 3")},
            {ProfileColumn(3, 3), VkSyntax::integer, "1"}});
}

// The dialog's own step after a change of the editor's mode sees the row selected already shown, runs
// again for every other row selected, and once more when the editor returns to Add mode.
TEST_F(KitPieces, TheDialogsStepFollowsTheEditorsMode) {
    std::vector<std::string> seen;
    TKitTestForm* made = nullptr;
    KitTestOptions options{.AfterModeChange = [&](bool edit) {
        seen.push_back((edit ? "edit " : "add ") + made->Profiles->ControlText(1).toStdString());
    }};
    auto form = std::make_unique<TKitTestForm>(nullptr, options);
    made = form.get();
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->FirstReadsStarted(); }));
    ASSERT_TRUE(WaitIdle(form->Profiles));
    seen.clear();
    auto* list = form->Find<ReportListView>("ProfileList");
    ASSERT_TRUE(ClickRowOf(list, "2"));
    ASSERT_TRUE(ClickRowOf(list, "3"));
    ClickEmptyPart(list);
    EXPECT_EQ(seen, (std::vector<std::string>{"edit Description 2", "edit Description 3", "add "}));
}

// Each tick reads the request when it is idle and skips it while a read is still under way; the
// refresh stops with the dialog.
TEST_F(KitPieces, TimedRefreshSkipsBusyTicksAndStopsWithTheDialog) {
    std::unique_ptr<TKitTestForm> form = Shown<TKitTestForm>(KitTestOptions{.Gate = false});
    ASSERT_TRUE(WaitIdle(form->Profiles));
    switch_.Control({"--delay", "40"});
    AutoRefresh* refresh = form->AddAutoRefresh(form->Profiles, 25);
    refresh->Start();
    ASSERT_TRUE(WaitUntil([&] { return refresh->Started() >= 2 && refresh->Skipped() >= 1; }));
    EXPECT_EQ(form->Profiles->Reads, 1 + refresh->Started());
    form->close();
    EXPECT_FALSE(refresh->Running());
}

// A refused SET closes the progress at once and shows the error; an accepted one keeps it until its
// bar is done and then reads again. The longer time-out holds for the SET and that read, then the
// request's own is back.
TEST_F(KitPieces, AProgressTiedToASet) {
    int32_t timeoutDuringRead = 0;
    FeatureRequest* profiles = nullptr;
    std::unique_ptr<TKitTestForm> form = Shown<TKitTestForm>(KitTestOptions{.OnRow = [&](VkSNMPVarList&) {
        if (profiles != nullptr) {
            timeoutDuringRead = profiles->Timeout;
        }
    }});
    profiles = form->Profiles;
    ASSERT_TRUE(WaitIdle(profiles));
    const int32_t own = profiles->Timeout;
    const ProgressSpec spec{
        .Caption = "Enable Progress", .Prompt = "Enable is processing...", .Timeout = 4500, .TickLimit = 1};

    // Refused: row 1 exists. Its bar would take twenty-one seconds, far longer than any refusal.
    ProgressSpec longBar = spec;
    longBar.TickLimit = 20;
    Type(form->Find<QLineEdit>("IndexEdit"), "1");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(WriteWithProgress(*profiles, CreateRowStep(*profiles), ReReadAfterWrite::OnSuccess, longBar),
              WriteOutcome::Refused);
    EXPECT_LT(clock.elapsed(), 10000) << "the progress closed as the refusal came, not when its bar was done";
    EXPECT_EQ(TakePromptTexts().size(), 1u) << "the refusal";
    EXPECT_EQ(profiles->Timeout, own);
    EXPECT_EQ(ProgressForm2, nullptr);

    // Accepted: the bar runs to its end (quickly here), then the read with the longer time-out.
    ASSERT_TRUE(ClickRowOf(form->Find<ReportListView>("ProfileList"), "2"));
    Type(form->Find<QLineEdit>("DescriptionEdit"), "progress");
    MarkSets();
    timeoutDuringRead = 0;
    bool ran = false;
    ModalWatch watchAccepted([&](QDialog* dialog) {
        ran = true;
        EXPECT_EQ(dialog, ProgressForm2);
        EXPECT_EQ(ProgressForm2->LB_Prompt->text(), "Enable is processing...");
        ProgressForm2->ProgressTimer->setInterval(10);
        WaitUntil([&] { return !dialog->isVisible(); });
    });
    EXPECT_EQ(WriteWithProgress(*profiles, ChangeRowStep(*profiles), ReReadAfterWrite::OnSuccess, spec),
              WriteOutcome::Written);
    EXPECT_TRUE(ran);
    EXPECT_EQ(SetsOf(NewSets()), (Sets{{ProfileColumn(2, 2) + "=" + OctetsToHex("progress")}}));
    EXPECT_EQ(profiles->Timeout, 4500) << "held for the read";
    ASSERT_TRUE(WaitIdle(profiles));
    EXPECT_EQ(timeoutDuringRead, 4500);
    EXPECT_EQ(profiles->Timeout, own);
    EXPECT_TRUE(TakePromptTexts().empty());
    RawSet({{ProfileColumn(2, 2), VkSyntax::octetstr, OctetsToHex("Description 2")}});
}

// A switch slower than the bar: the write waits for the SET's answer before it reads again, so the read
// does not overtake the write and the status line ends with the read's outcome, not the write's.
TEST_F(KitPieces, AProgressWhoseBarEndsFirstAwaitsTheAnswer) {
    std::unique_ptr<TKitTestForm> form = Shown<TKitTestForm>();
    FeatureRequest* profiles = form->Profiles;
    ASSERT_TRUE(WaitIdle(profiles));
    ASSERT_TRUE(ClickRowOf(form->Find<ReportListView>("ProfileList"), "2"));
    Type(form->Find<QLineEdit>("DescriptionEdit"), "slow bar");
    MarkSets();
    ModalWatch fastBar([&](QDialog* dialog) {
        ProgressForm2->ProgressTimer->setInterval(1);
        WaitUntil([&] { return !dialog->isVisible(); });
    });
    switch_.Control({"--delay", "400"});
    const WriteOutcome outcome = WriteWithProgress(
        *profiles, ChangeRowStep(*profiles), ReReadAfterWrite::Always,
        {.Caption = "Enable Progress", .Prompt = "Enable is processing...", .TickLimit = 1});
    switch_.Control({"--delay", "0"});
    EXPECT_EQ(outcome, WriteOutcome::Written);
    EXPECT_EQ(SetsOf(NewSets()), (Sets{{ProfileColumn(2, 2) + "=" + OctetsToHex("slow bar")}}));
    ASSERT_TRUE(WaitIdle(profiles));
    EXPECT_TRUE(form->StatusLine.Text().startsWith(QStringLiteral("Get: Ok!")))
        << form->StatusLine.Text().toStdString();
    EXPECT_TRUE(TakePromptTexts().empty());
    RawSet({{ProfileColumn(2, 2), VkSyntax::octetstr, OctetsToHex("Description 2")}});
}

// A step whose every writable variable is left out sends nothing; the steps around it are sent.
TEST_F(KitPieces, AStepThatLeavesEverythingOutIsNotSent) {
    std::unique_ptr<TKitTestForm> form = Shown<TKitTestForm>();
    ASSERT_TRUE(WaitIdle(form->Profiles));
    ASSERT_TRUE(ClickRowOf(form->Find<ReportListView>("ProfileList"), "3"));
    Type(form->Find<QLineEdit>("DescriptionEdit"), "steps");
    const WriteOutcome outcome = form->Profiles->Write(
        {.Steps = {{.LeaveOut = {1, 2}}, ChangeRowStep(*form->Profiles), {.LeaveOut = {1, 2}}}});
    EXPECT_EQ(outcome, WriteOutcome::Written);
    EXPECT_EQ(SetsOf(NewSets()), (Sets{{ProfileColumn(2, 3) + "=" + OctetsToHex("steps")}}));
    RawSet({{ProfileColumn(2, 3), VkSyntax::octetstr, OctetsToHex("Description 3")}});
}

// The sub-dialog writes through its list dialog's request: a refused write leaves it open with what
// the user typed; an accepted one closes it and the list shows the new row; Edit shows the selected row
// with its index locked.
TEST_F(KitPieces, ASubDialogStaysOpenOnFailureWithWhatWasTyped) {
    WithDialogClass("TKitListForm", [&](QDialog* dialog) {
        auto* form = static_cast<TKitListForm*>(dialog);
        ASSERT_TRUE(WaitIdle(form->Profiles));
        bool tried = false;
        ModalWatch watch([&](QDialog* editor) {
            ASSERT_EQ(editor, form->Editor);
            auto* index = editor->findChild<QLineEdit*>("IndexEdit");
            auto* description = editor->findChild<QLineEdit*>("DescriptionEdit");
            EXPECT_EQ(editor->windowTitle(), "Profile (Add)");
            EXPECT_EQ(form->Editor->CancelButton->text(), "Close");
            // The row status is the dialog's to set: its row is not shown, yet the create value is written.
            EXPECT_FALSE(editor->findChild<QWidget*>("StatusCombo")->isVisible());
            Type(index, "1"); // exists: the switch refuses to create it
            Type(description, "kept");
            Click(form->Editor->SetButton);
            EXPECT_EQ(form->Editor->LastOutcome(), WriteOutcome::Refused);
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(index->text(), "1");
            EXPECT_EQ(description->text(), "kept");
            Type(index, "8");
            Click(form->Editor->SetButton);
            EXPECT_EQ(form->Editor->LastOutcome(), WriteOutcome::Written);
            EXPECT_FALSE(editor->isVisible());
            EXPECT_EQ(Written(NewSets()).back(), ProfileColumn(3, 8) + "=4");
            tried = true;
        });
        Click(form->Find<QPushButton>("AddBtn"));
        EXPECT_TRUE(tried);
        ASSERT_TRUE(WaitIdle(form->Profiles));
        auto* list = form->Find<ReportListView>("ProfileList");
        ASSERT_TRUE(ClickRowOf(list, "8"));
        EXPECT_EQ(TakePromptTexts().size(), 1u);

        ModalWatch edit([&](QDialog* editor) {
            auto* index = editor->findChild<QLineEdit*>("IndexEdit");
            EXPECT_EQ(editor->windowTitle(), "Profile (Edit)");
            EXPECT_EQ(index->text(), "8");
            EXPECT_TRUE(index->isReadOnly());
            EXPECT_EQ(editor->findChild<QLineEdit*>("DescriptionEdit")->text(), "kept");
            // A read that dropped the list's selection: the locked index field still names the row.
            form->Profiles->ListView->SelectRow(-1);
            MarkSets();
            Type(editor->findChild<QLineEdit*>("DescriptionEdit"), "again");
            Click(form->Editor->SetButton);
            EXPECT_EQ(form->Editor->LastOutcome(), WriteOutcome::Written);
            EXPECT_EQ(Written(NewSets()).front(), ProfileColumn(2, 8) + "=" + OctetsToHex("again"));
        });
        Click(form->Find<QPushButton>("EditBtn"));
        EXPECT_TRUE(edit.Shown());
    });
    RemoveProfile(8);
}

// Fields a rule of the dialog leaves out of its writes only show, an edit read-only and a combo box
// disabled, also once a row is selected; nothing of them is written. Given back, they take input and are
// written again. What a plan never writes is what every one of its steps leaves out.
TEST_F(KitPieces, FieldsARuleLeavesOutOfTheWritesOnlyShow) {
    EXPECT_EQ(LeftOutOfEveryStep({.Steps = {{.LeaveOut = {3, 1, 2}}, {.LeaveOut = {2, 3, 4}}}}),
              (std::vector<int>{2, 3}));
    EXPECT_TRUE(LeftOutOfEveryStep(OneSet()).empty());
    EXPECT_TRUE(LeftOutOfEveryStep({.Steps = {{.LeaveOut = {1}}, {}}}).empty());
    EXPECT_TRUE(LeftOutOfEveryStep({}).empty());

    std::unique_ptr<TKitTestForm> form = Shown<TKitTestForm>();
    FeatureRequest& profiles = *form->Profiles;
    ASSERT_TRUE(WaitIdle(&profiles));
    auto* description = form->Find<QLineEdit>("DescriptionEdit");
    auto* status = form->Find<QComboBox>("StatusCombo");
    profiles.SetLeftOutOfWrites({ProfileVar::Description, ProfileVar::RowStatus});
    ASSERT_TRUE(ClickRowOf(form->Find<ReportListView>("ProfileList"), "3"));
    EXPECT_TRUE(description->isReadOnly());
    EXPECT_FALSE(status->isEnabled());
    const QString shown = description->text();
    Type(description, "ruled");
    EXPECT_EQ(description->text(), shown);
    ASSERT_TRUE(form->Find<QPushButton>("SetBtn")->isEnabled());
    Click(form->Find<QPushButton>("SetBtn"));
    ASSERT_TRUE(WaitIdle(&profiles));
    EXPECT_TRUE(NewSets().empty());

    profiles.SetLeftOutOfWrites({});
    // The write put the editor back in Add mode: the row is chosen again.
    ClickEmptyPart(form->Find<ReportListView>("ProfileList"));
    ASSERT_TRUE(ClickRowOf(form->Find<ReportListView>("ProfileList"), "3"));
    EXPECT_FALSE(description->isReadOnly());
    EXPECT_TRUE(status->isEnabled());
    Type(description, "given back");
    Click(form->Find<QPushButton>("SetBtn"));
    ASSERT_TRUE(WaitIdle(&profiles));
    EXPECT_EQ(SetsOf(NewSets()), (Sets{{ProfileColumn(2, 3) + "=" + OctetsToHex("given back")}}));
    RawSet({{ProfileColumn(2, 3), VkSyntax::octetstr, OctetsToHex("Description 3")}});
}

// Enter presses no button of a feature dialog, from an edit, a combo box or the list, nor of its Add
// dialog: nothing is read or written, the dialogs stay open with what was typed, and Set writes it.
TEST_F(KitPieces, EnterPressesNoButtonOfAFeatureDialogOrItsSubDialog) {
    std::unique_ptr<TKitTestForm> form = Shown<TKitTestForm>();
    ASSERT_TRUE(WaitIdle(form->Profiles));
    const int reads = form->Profiles->Reads;
    auto* description = form->Find<QLineEdit>("DescriptionEdit");
    Type(description, "typed");
    for (QWidget* field : std::initializer_list<QWidget*>{description, form->Find<QComboBox>("StatusCombo"),
                                                          form->Find<ReportListView>("ProfileList")}) {
        SCOPED_TRACE(field->objectName().toStdString());
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(form->Profiles->Reads, reads);
        EXPECT_EQ(form->Profiles->Busy, 0);
        EXPECT_EQ(description->text(), "typed");
        EXPECT_TRUE(form->isVisible());
    }
    form.reset();

    WithDialogClass("TKitListForm", [&](QDialog* dialog) {
        auto* list = static_cast<TKitListForm*>(dialog);
        ASSERT_TRUE(WaitIdle(list->Profiles));
        ModalWatch watch([&](QDialog* editor) {
            auto* index = editor->findChild<QLineEdit*>("IndexEdit");
            auto* text = editor->findChild<QLineEdit*>("DescriptionEdit");
            Type(index, "6");
            Type(text, "entered");
            for (QWidget* field :
                 std::initializer_list<QWidget*>{index, text, editor->findChild<QCheckBox*>("IndexBox")}) {
                QTest::keyClick(field, Qt::Key_Return);
                QCoreApplication::processEvents();
                EXPECT_TRUE(editor->isVisible()) << field->objectName().toStdString();
            }
            EXPECT_EQ(index->text(), "6");
            EXPECT_EQ(text->text(), "entered");
            EXPECT_TRUE(NewSets().empty());
            Click(list->Editor->SetButton);
            EXPECT_EQ(list->Editor->LastOutcome(), WriteOutcome::Written);
        });
        Click(list->Find<QPushButton>("AddBtn"));
        EXPECT_TRUE(watch.Shown());
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{ProfileColumn(2, 6) + "=" + OctetsToHex("entered"), ProfileColumn(3, 6) + "=4"}}));
    });
    RemoveProfile(6);
}

// A box beside an index field never leaves the index out of a write that leaves out what is unticked: the
// row written is the one typed, whether the box is ticked and disabled (it only shows) or unticked.
TEST_F(KitPieces, ABoxBesideAnIndexNeverLeavesTheIndexOut) {
    WithDialogClass("TKitListForm", [&](QDialog* dialog) {
        auto* form = static_cast<TKitListForm*>(dialog);
        FeatureRequest& profiles = *form->Profiles;
        ASSERT_TRUE(WaitIdle(&profiles));
        auto* box = form->Editor->findChild<QCheckBox*>("IndexBox");
        ASSERT_NE(box, nullptr);
        const struct {
            bool ticked;
            bool enabled;
            const char* index;
        } cases[] = {{true, false, "7"}, {false, true, "9"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.index);
            MarkSets();
            ModalWatch watch([&](QDialog*) {
                box->setChecked(c.ticked);
                box->setEnabled(c.enabled);
                Type(form->Editor->findChild<QLineEdit*>("IndexEdit"), c.index);
                Type(form->Editor->findChild<QLineEdit*>("DescriptionEdit"), "boxed");
                WriteStep step = CreateRowStep(profiles);
                step.LeaveOutUnchecked = true;
                EXPECT_EQ(profiles.Write({.Steps = {step}}), WriteOutcome::Written);
                form->Editor->reject();
            });
            Click(form->Find<QPushButton>("AddBtn"));
            const int row = std::stoi(c.index);
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{ProfileColumn(2, row) + "=" + OctetsToHex("boxed"),
                                                ProfileColumn(3, row) + "=4"}}));
            RemoveProfile(row);
        }
    });
}

// A sub-dialog whose write is its own (a SET with a progress): it closes when that write succeeded and
// stays open otherwise, as with a plan.
TEST_F(KitPieces, ASubDialogRunsAWriteOfItsOwn) {
    WithDialogClass("TKitListForm", [&](QDialog* dialog) {
        auto* form = static_cast<TKitListForm*>(dialog);
        ASSERT_TRUE(WaitIdle(form->Profiles));
        WriteOutcome next = WriteOutcome::Refused;
        int runs = 0;
        TFeatureSubDialog own(form, *form->Profiles, {.Name = "OwnWrite", .Run = [&](bool adding) {
                                                          EXPECT_TRUE(adding);
                                                          ++runs;
                                                          return next;
                                                      }});
        ModalWatch watch([&](QDialog* editor) {
            Click(own.SetButton);
            EXPECT_TRUE(editor->isVisible());
            next = WriteOutcome::Written;
            Click(own.SetButton);
            EXPECT_FALSE(editor->isVisible());
        });
        EXPECT_TRUE(own.Open(true));
        EXPECT_EQ(runs, 2);
        EXPECT_TRUE(NewSets().empty());
    });
}

// Rows the switch made: Set writes the selected row, sends nothing without one, and the row is
// selected again once the table has been read again.
TEST_F(KitPieces, FixedRowsWriteTheSelectedRowAndKeepItSelected) {
    std::unique_ptr<TKitPortForm> form = Shown<TKitPortForm>();
    ASSERT_TRUE(WaitIdle(form->Ports));
    auto* list = form->Find<ReportListView>("PortList");
    auto* pvid = form->Find<QLineEdit>("PvidEdit");
    pvid->setText("9");
    EXPECT_EQ(form->Ports->Write(OneSet()), WriteOutcome::NoRow);
    EXPECT_TRUE(pvid->text().isEmpty());
    ASSERT_TRUE(ClickRowOf(list, "3"));
    Type(pvid, "30");
    EXPECT_EQ(form->Ports->Write(OneSet(ReReadAfterWrite::OnSuccess)), WriteOutcome::Written);
    ASSERT_TRUE(WaitIdle(form->Ports));
    EXPECT_EQ(Written(NewSets()).front(), kPortEntry + ".1.3=30");
    ASSERT_GE(list->SelectedRow(), 0);
    EXPECT_EQ(list->ItemText(list->SelectedRow(), 0), "3");
    EXPECT_EQ(pvid->text(), "30");
    RawSet({{kPortEntry + ".1.3", VkSyntax::guage, "1"}});
}

// Rows of two index columns: the row written is the one selected again, not the first row that shares
// its first index; a table that does not reselect empties its editor once the write was sent.
TEST_F(KitPieces, FixedRowsOfTwoIndexColumnsReselectTheRowWrittenOrNone) {
    const std::string state = "1.3.6.1.4.1.77413.12.9.3.8.1.3.2.7";
    for (const bool reselect : {true, false}) {
        SCOPED_TRACE(reselect ? "reselect" : "no reselect");
        MarkSets();
        std::unique_ptr<TKitCounterForm> form = Shown<TKitCounterForm>(reselect);
        ASSERT_TRUE(WaitIdle(form->Counters));
        auto* list = form->Find<ReportListView>("CounterList");
        int row = -1;
        for (int each = 0; each < list->ItemCount(); ++each) {
            if (list->ItemText(each, 0) == "2" && list->ItemText(each, 1) == "7") {
                row = each;
            }
        }
        ASSERT_GT(row, 0);
        ASSERT_EQ(list->ItemText(row - 1, 0), "2"); // rule 2.2 comes first
        list->SelectRow(row);
        auto* combo = form->Find<QComboBox>("StateCombo");
        combo->setCurrentIndex(combo->findText("disabled"));
        EXPECT_EQ(form->Counters->Write(OneSet(ReReadAfterWrite::Always)), WriteOutcome::Written);
        EXPECT_EQ(combo->currentIndex(), reselect ? 1 : -1);
        ASSERT_TRUE(WaitIdle(form->Counters));
        EXPECT_EQ(Written(NewSets()), std::vector<std::string>{state + "=2"});
        if (reselect) {
            ASSERT_GE(list->SelectedRow(), 0);
            EXPECT_EQ(list->ItemText(list->SelectedRow(), 1), "7");
            EXPECT_EQ(combo->currentText(), "disabled");
        } else {
            EXPECT_EQ(list->SelectedRow(), -1);
            EXPECT_EQ(combo->currentIndex(), -1);
        }
        RawSet({{state, VkSyntax::integer, "1"}});
    }
}

// A description builds the "No Limit" box beside its edit and the stack's port grid on a tab, and binds
// them: the box stands for its sentinel, the grid shows a row's port list.
TEST_F(KitPieces, NoLimitBoxAndPortGridFromTheDescription) {
    const std::string interval = "1.3.6.1.4.1.77413.12.10.11.5.0";
    std::unique_ptr<TKitBoxesForm> form = Shown<TKitBoxesForm>();
    ASSERT_TRUE(WaitIdle(form->Interval));
    ASSERT_TRUE(WaitIdle(form->Vlans));
    auto* edit = form->Find<QLineEdit>("IntervalEdit");
    auto* box = form->Find<QCheckBox>("IntervalNoLimit");
    EXPECT_EQ(edit->text(), "1");
    EXPECT_FALSE(box->isChecked());
    Click(box);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(form->Interval->Write(OneSet()), WriteOutcome::Written);
    EXPECT_EQ(Written(NewSets()), std::vector<std::string>{interval + "=0"});
    RawSet({{interval, VkSyntax::integer, "1"}});

    ASSERT_TRUE(ClickRowOf(form->Find<ReportListView>("VlanList"), "20"));
    auto* grid = form->Find<UnitPortGrid>("EgressGrid");
    for (int port = 1; port <= 10; ++port) {
        EXPECT_EQ(grid->PortBox(1, port)->isChecked(), port >= 5 && port <= 8) << port;
    }
}

// A write checks the edits whose variables its steps send, and no others: an emptied number is refused
// with the field named (never written as 0), a number its rule refuses too (the edit of a "No Limit" box
// is named by its field as any other), and neither stops a step
// that leaves the field out.
TEST_F(KitPieces, AWriteChecksWhatItsStepsSendAndNeverWritesAnEmptiedNumber) {
    std::unique_ptr<TKitBoxesForm> form = Shown<TKitBoxesForm>();
    ASSERT_TRUE(WaitIdle(form->Interval));
    auto* edit = form->Find<QLineEdit>("IntervalEdit");
    ASSERT_FALSE(form->Find<QCheckBox>("IntervalNoLimit")->isChecked());
    const WritePlan leftOut{.Steps = {WriteStep{.LeaveOut = {ClockNetworkTimeState::PollInterval}}}};
    const struct {
        const char* typed;
        WritePlan plan;
        WriteOutcome outcome;
        std::vector<std::string> prompts;
    } cases[] = {
        {"", OneSet(), WriteOutcome::RuleBroken, {"Poll Interval: Empty value is not allowed!"}},
        {"5",
         OneSet(),
         WriteOutcome::RuleBroken,
         {"Poll Interval: Please enter a number between 30 and 99999!"}},
        {"", leftOut, WriteOutcome::Written, {}},
        {"5", leftOut, WriteOutcome::Written, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"" +
                     (c.plan.Steps[0].LeaveOut.empty() ? "" : ", left out"));
        edit->setText(c.typed);
        EXPECT_EQ(form->Interval->Write(c.plan), c.outcome);
        EXPECT_EQ(TakePromptTexts(), c.prompts);
        EXPECT_EQ(edit->text(), c.typed);
    }
    EXPECT_TRUE(NewSets().empty());
}

// Fields that only show keep their controls from taking input whatever row is selected; a hidden status
// combo box is bound and written but never seen; the dialog's own step follows every change of mode.
TEST_F(KitPieces, DisplayOnlyAndHiddenFieldsAndTheStepAfterAModeChange) {
    const std::string entry = "1.3.6.1.2.1.17.7.1.4.3.1";
    std::unique_ptr<TKitShowForm> form = Shown<TKitShowForm>();
    ASSERT_TRUE(WaitIdle(form->Vlans));
    EXPECT_TRUE(form->Modes.empty()) << "not for the Add mode the table starts in";
    auto* name = form->Find<QLineEdit>("NameEdit");
    auto* status = form->Find<QComboBox>("StatusCombo");
    auto* egress = form->Find<TStackingPortUitForm>("EgressSelector");
    auto* untagged = form->Find<TStackingPortUitForm>("UntaggedSelector");
    auto* grid = form->Find<UnitPortGrid>("ForbiddenGrid");
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_FALSE(status->isVisibleTo(form.get()));
    // Two columns: the name stands right of the VLAN ID, in the same row.
    auto* vid = form->Find<QLineEdit>("VidEdit");
    EXPECT_GT(name->mapTo(form.get(), QPoint(0, 0)).x(),
              vid->mapTo(form.get(), QPoint(0, 0)).x() + vid->width() / 2);
    EXPECT_EQ(name->mapTo(form.get(), QPoint(0, 0)).y(), vid->mapTo(form.get(), QPoint(0, 0)).y());
    EXPECT_FALSE(egress->PortBoxes[4]->isEnabled());

    auto* list = form->Find<ReportListView>("VlanList");
    ASSERT_TRUE(ClickRowOf(list, "20"));
    EXPECT_TRUE(form->Modes.back());
    EXPECT_EQ(name->text(), "vlan20");
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_TRUE(egress->PortBoxes[4]->isChecked());
    EXPECT_FALSE(egress->PortBoxes[4]->isEnabled());
    EXPECT_TRUE(untagged->PortBoxes[4]->isChecked());
    EXPECT_TRUE(untagged->PortBoxes[4]->isEnabled());
    EXPECT_TRUE(grid->PortBox(1, 9)->isChecked());
    EXPECT_FALSE(grid->PortBox(1, 9)->isEnabled());
    EXPECT_TRUE(grid->UnitTabs()->isEnabled()) << "the unit tabs of a display-only grid still switch";

    list->SelectRow(-1);
    EXPECT_FALSE(form->Modes.back());
    Type(form->Find<QLineEdit>("VidEdit"), "300");
    Click(form->Find<QPushButton>("AddBtn"));
    ASSERT_TRUE(WaitIdle(form->Vlans));
    EXPECT_EQ(SetsOf(NewSets()), (Sets{{entry + ".5.300=4"}}));
    MarkSets();

    // The kit's row buttons: Set writes the selected row but its status, Delete the status alone; each
    // reads the table again once the switch has answered.
    ASSERT_TRUE(ClickRowOf(list, "300"));
    Click(form->Find<QPushButton>("DeleteBtn"));
    ASSERT_TRUE(WaitIdle(form->Vlans));
    EXPECT_EQ(SetsOf(NewSets()), (Sets{{entry + ".5.300=6"}}));
    EXPECT_FALSE(ClickRowOf(list, "300"));
    MarkSets();
    ASSERT_TRUE(ClickRowOf(list, "20"));
    TickPorts(untagged, {5, 6, 7});
    Click(form->Find<QPushButton>("SetBtn"));
    ASSERT_TRUE(WaitIdle(form->Vlans));
    const std::vector<std::string> written = Written(NewSets());
    EXPECT_NE(std::find(written.begin(), written.end(), entry + ".4.20=0E00000000000000"), written.end());
    EXPECT_EQ(std::find_if(written.begin(), written.end(),
                           [&](const std::string& varbind) { return varbind.rfind(entry + ".5.", 0) == 0; }),
              written.end());
    RawSet({{entry + ".4.20", VkSyntax::octetstr, "0C00000000000000"}});

    // A display-only index field is not locked with the index fields: it shows the selected row's value.
    ASSERT_TRUE(WaitIdle(form->Current));
    auto* currentList = form->Find<ReportListView>("CurrentList");
    ASSERT_GT(currentList->ItemCount(), 0);
    currentList->SelectRow(0);
    auto* currentVlan = form->Find<QLineEdit>("CurrentVlanEdit");
    EXPECT_TRUE(currentVlan->isEnabled());
    EXPECT_TRUE(currentVlan->isReadOnly());
    EXPECT_FALSE(currentVlan->text().isEmpty());
}

} // namespace
