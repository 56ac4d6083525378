// The generic dialog while reads are under way: Refresh and Stop during a long walk, page changes,
// closing, Edit and Delete beside a walk, and writes that fail on the way.

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/listviewpanel.h"
#include "framework/snmpeditorpanel.h"
#include "framework/snmplistviewpanel.h"
#include "framework/widgetflags.h"
#include "framework/widgettag.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/framework/dialogdriver.h"
#include "tests/framework/frameworktest.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kPorts = 28;

// A prompt service that does something of the test's own when it is asked to confirm, then says OK;
// every other prompt goes to the scripted service.
class ConfirmWith final : public PromptService {
public:
    explicit ConfirmWith(std::function<void()> before) : before_(std::move(before)) {}
    PromptResult Show(PromptKind kind, const QString& caption, const QString& text, PromptButtons buttons,
                      QWidget* parent) override {
        if (kind == PromptKind::Confirmation) {
            ++confirmations;
            before_();
            return PromptResult::Ok;
        }
        return TestPrompt().Show(kind, caption, text, buttons, parent);
    }
    int confirmations = 0;

private:
    std::function<void()> before_;
};

// Runs an action once, with the window messages that follow, when a widget has been disabled.
class OnceDisabled final : public QObject {
public:
    OnceDisabled(QWidget* widget, std::function<void()> action)
        : widget_(widget), action_(std::move(action)) {
        widget_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::EnabledChange && !widget_->isEnabled() &&
            action_) {
            QTimer::singleShot(0, this, std::exchange(action_, nullptr));
        }
        return false;
    }

private:
    QWidget* widget_;
    std::function<void()> action_;
};

// Puts a profile row on the switch without SNMP.
void PutProfile(const SimSwitch& sim, int index, const std::string& description) {
    const std::string i = std::to_string(index);
    ASSERT_EQ(sim.Control({"--set", std::string(kProfileEntry) + ".2." + i, "string", description}), 0);
    ASSERT_EQ(sim.Control({"--set", std::string(kProfileEntry) + ".3." + i, "integer", "1"}), 0);
}

class WalkSwitchTest : public SwitchTest {};

} // namespace

TEST_F(WalkSwitchTest, RefreshDuringAWalkDoesNothingAndStopKeepsTheRowsReadSoFar) {
    Dialog d;
    VkSNMPRequest2Edits* request = d.Request(arrays::kPortVlans, MVT_UMV);
    TSNMPListViewPanel* panel = d.form->SetListView(request, -1, nullptr, -1, nullptr);
    panel->ShowStopButton();
    EXPECT_TRUE(ShownFlag(panel->Buttons->StopButton));
    switch_.Control({"--delay", "60"});
    d.form->show();
    ASSERT_TRUE(WaitUntil([&] { return panel->List->ItemCount() >= 3; }));
    EXPECT_EQ(panel->Buttons->CountText->text().toInt(), panel->List->ShownCount())
        << "the count follows the rows as they appear";

    const int before = panel->List->ItemCount();
    Click(panel->Buttons->RefreshButton);
    EXPECT_TRUE(request->Busy);
    EXPECT_GE(panel->List->ItemCount(), before) << "the walk under way was not started again";

    panel->Buttons->RefreshButton->setEnabled(false);
    Click(panel->Buttons->StopButton);
    ASSERT_TRUE(WaitUntil([&] { return !request->Busy; }));
    const int stopped = panel->List->ItemCount();
    EXPECT_LT(stopped, kPorts);
    EXPECT_GE(stopped, before);
    EXPECT_TRUE(panel->Buttons->RefreshButton->isEnabled());
    EXPECT_TRUE(StatusOf(panel).contains("Stop, SNMP Request is not active."))
        << StatusOf(panel).toStdString();
    QTest::qWait(200);
    EXPECT_EQ(panel->List->ItemCount(), stopped) << "no row after the stop";

    switch_.Control({"--delay", "0"});
    Click(panel->Buttons->RefreshButton);
    ASSERT_TRUE(WaitRead(panel));
    EXPECT_EQ(panel->List->ItemCount(), kPorts);
    EXPECT_TRUE(WaitUntil([&] { return panel->Buttons->CountText->text() == QString::number(kPorts); }));
}

TEST_F(WalkSwitchTest, APageChangeStopsThePreviousPagesWalkAndReadsTheShownPage) {
    Dialog d;
    VkSNMPRequest2Edits* ports = d.Request(arrays::kPortVlans, MVT_UMV);
    VkSNMPRequest2Edits* profiles = d.Request(arrays::kProfiles, MVT_UMV);
    d.form->SetPages();
    TSNMPListViewPanel* first = d.form->AddListViewPage("Ports", ports, -1, nullptr, -1, nullptr);
    TSNMPListViewPanel* second =
        d.form->AddListViewPage("Profiles", profiles, 2, "createAndGo", 2, "destroy");
    EXPECT_EQ(Tag(d.form->PageControl->widget(0)), 0);
    EXPECT_EQ(Tag(d.form->PageControl->widget(1)), 1);
    EXPECT_GE(d.form->width(), first->sizeHint().width());
    switch_.Control({"--delay", "60"});
    d.form->show();
    ASSERT_TRUE(WaitUntil([&] { return first->List->ItemCount() >= 2; }));
    EXPECT_EQ(second->List->ItemCount(), 0) << "only the shown page is read";

    QTabBar* tabs = d.form->PageControl->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(d.form->CurrentRequest, profiles);
    EXPECT_EQ(ports->Active, 0);
    ASSERT_TRUE(WaitRead(second));
    EXPECT_FALSE(ports->Busy);
    EXPECT_LT(first->List->ItemCount(), kPorts) << "the first page's walk stopped";
    EXPECT_GE(second->List->ItemCount(), 3);

    switch_.Control({"--delay", "0"});
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    ASSERT_TRUE(WaitRead(first));
    EXPECT_EQ(first->List->ItemCount(), kPorts) << "returning to the page reads it from the start";
}

TEST_F(WalkSwitchTest, ClosingDuringAWalkWaitsForItsEndAndASecondCloseDoesNothing) {
    auto d = std::make_unique<Dialog>();
    VkSNMPRequest2Edits* request = d->Request(arrays::kPortVlans, MVT_UMV);
    TSNMPListViewPanel* panel = d->form->SetListView(request, -1, nullptr, -1, nullptr);
    switch_.Control({"--delay", "300"});
    d->form->show();
    ASSERT_TRUE(WaitUntil([&] { return panel->List->ItemCount() >= 1; }));
    ASSERT_TRUE(request->Busy);

    bool closedAgain = false;
    bool disabledWhileWaiting = false;
    bool busyWhileWaiting = false;
    // The close disables the form while it waits for the walk: the window's close button, pressed again
    // then, comes with the next window messages.
    const OnceDisabled pressedAgain(d->form.get(), [&] {
        disabledWhileWaiting = !d->form->isEnabled();
        busyWhileWaiting = request->Busy != 0;
        d->form->close();
        closedAgain = true;
    });
    Click(panel->Buttons->CloseButton);
    EXPECT_TRUE(closedAgain) << "the close disabled the form";
    EXPECT_TRUE(disabledWhileWaiting) << "nothing can be clicked while the close waits";
    EXPECT_TRUE(busyWhileWaiting) << "the second close came while the first waited";
    EXPECT_FALSE(request->Busy) << "the form closed only once its request was idle";
    EXPECT_FALSE(d->form->isVisible());
    EXPECT_TRUE(d->form->Requests.empty());
    d->form->close();
    d->form->FormClose();
    // The dialog goes first, as a menu command frees it; a late reply must find nothing freed.
    d.reset();
    QTest::qWait(400);
}

TEST_F(WalkSwitchTest, EditWaitsForTheWalkToEndBeforeItReadsTheRow) {
    PutProfile(switch_, 41, "first of a walk");
    PutProfile(switch_, 42, "read after it");
    Dialog d;
    VkSNMPRequest2Edits* request = d.Request(arrays::kProfiles, MVT_UMV);
    TSNMPListViewPanel* panel = d.form->SetListView(request, 2, "createAndGo", 2, "destroy");
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    const int row = RowOf(panel, ColumnOf(panel, 0), "41");
    ASSERT_GE(row, 0);

    // The walk stops at the row after the one chosen until the Edit waits for it: the switch holds its
    // answers from the moment the chosen row is shown (the walk asks for no more rows until the test's
    // loop runs again) and answers once the window is disabled for the wait.
    request->Timeout = 6000;
    switch_.Control({"--delay", "150"});
    Click(panel->Buttons->RefreshButton);
    ASSERT_TRUE(WaitUntil([&] { return panel->List->ItemCount() > row; }));
    ASSERT_EQ(switch_.Control({"--delay", "60000"}), 0);
    ASSERT_TRUE(request->Busy);
    panel->List->ListView->SelectRow(row); // chosen from the keyboard: the walk goes on
    EXPECT_TRUE(panel->Buttons->EditButton->isEnabled());
    const OnceDisabled answer(d.form.get(), [this] {
        switch_.Control({"--delay", "0"});
        switch_.Control({"--answer-now"});
    });
    bool opened = false;
    WhenModalShown([&](QDialog* dialog) {
        opened = true;
        EXPECT_FALSE(request->Busy) << "no walk beside the Edit dialog";
        EXPECT_EQ(EditOf(EditorOf(dialog), 0)->text(), "41");
        EXPECT_EQ(EditOf(EditorOf(dialog), 1)->text(), "first of a walk");
    });
    Click(panel->Buttons->EditButton);
    EXPECT_TRUE(opened);
}

TEST_F(WalkSwitchTest, DeleteWritesTheConfirmedRowAlsoWhenTheListChangedMeanwhile) {
    PutProfile(switch_, 51, "to delete");
    PutProfile(switch_, 52, "to keep");
    Dialog d;
    VkSNMPRequest2Edits* request = d.Request(arrays::kProfiles, MVT_UMV);
    TSNMPListViewPanel* panel = d.form->SetListView(request, 2, "createAndGo", 2, "destroy");
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    const int indexColumn = ColumnOf(panel, 0);
    ClickRow(panel, RowOf(panel, indexColumn, "51"));

    // While the confirmation is up the list is read again and another row gets selected.
    auto confirm = std::make_unique<ConfirmWith>([&] {
        panel->RefreshClick(panel->Buttons->RefreshButton);
        WaitRead(panel);
        panel->List->ListView->SelectRow(RowOf(panel, indexColumn, "52"));
    });
    ConfirmWith* confirmation = confirm.get();
    auto scripted = SetPromptService(std::move(confirm));
    Click(panel->Buttons->DeleteButton);
    auto mine = SetPromptService(std::move(scripted));
    EXPECT_EQ(mine.get(), confirmation);
    EXPECT_EQ(confirmation->confirmations, 1);
    EXPECT_EQ(Written(NewSets()), std::vector<std::string>{std::string(kProfileEntry) + ".3.51=6"});
    EXPECT_EQ(RowOf(panel, indexColumn, "51"), -1);
    EXPECT_GE(RowOf(panel, indexColumn, "52"), 0);
}

TEST_F(WalkSwitchTest, AFailedWriteGivesBackSkipFlagsAndTheRequestsMode) {
    Dialog d;
    VkSNMPRequest2Edits* request = d.Request(arrays::kTimeServers, SVT_SV);
    TSNMPEditorPanel* panel = d.form->SetEditor(request);
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    request->VarList.Item(1).access |= VkAccess::invalid; // a caller's own flag survives the write
    EditOf(panel->Editor, 2)->setText("300.1.2.3");       // no address: the write cannot convert it
    Click(panel->Editor->Rows[2].box);
    Click(panel->Editor->Rows[4].box);
    Click(panel->Buttons->SetCheckedButton);

    EXPECT_TRUE(NewSets().empty());
    EXPECT_EQ(request->Asynchronous, 1);
    for (int i = 0; i < request->VarList.Count(); ++i) {
        EXPECT_EQ((request->VarList.Item(i).access & VkAccess::invalid) != 0, i == 1) << i;
    }
    // The text that cannot be converted stops the preparation; the failure is shown to the user.
    ASSERT_FALSE(TestPrompt().shown.empty());
    EXPECT_FALSE(TestPrompt().shown.back().text.isEmpty());
    EXPECT_TRUE(d.form->isVisible());
}

TEST_F(WalkSwitchTest, RowTagsLetARowStayEmptyAndWriteAnActiveStatus) {
    PutProfile(switch_, 61, "tagged");
    Dialog d;
    VkSNMPRequest2Edits* request = d.Request(arrays::kProfiles, MVT_UMV);
    TSNMPListViewPanel* panel = d.form->SetListView(request, 2, "createAndGo", 2, "destroy");
    SetTag(panel->Editor->Rows[1].control, TEditsPanel::kMayStayEmptyTag);
    SetTag(panel->Editor->Rows[2].control, TEditsPanel::kRowStatusTag);
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    ClickRow(panel, RowOf(panel, ColumnOf(panel, 0), "61"));
    WhenModalShown([&](QDialog* dialog) {
        TEditsPanel* editor = EditorOf(dialog);
        const auto& status = editor->Rows[2];
        EXPECT_TRUE(ShownFlag(status.control)) << "Tag 100 shows the status row";
        auto* combo = qobject_cast<QComboBox*>(status.control);
        EXPECT_EQ(combo->findText("createAndGo"), -1);
        EXPECT_EQ(combo->findText("destroy"), -1);
        EXPECT_EQ(combo->currentText(), "active");
        EXPECT_EQ(ButtonsOf(dialog)->SetCheckedButton->text(), "Set Checked");
        EditOf(editor, 1)->clear();
        Click(editor->Rows[1].box);
        Click(status.box);
        Click(ButtonsOf(dialog)->SetCheckedButton);
        EXPECT_FALSE(dialog->isVisible());
    });
    Click(panel->Buttons->EditButton);
    EXPECT_EQ(Written(NewSets()), (std::vector<std::string>{std::string(kProfileEntry) + ".2.61=",
                                                            std::string(kProfileEntry) + ".3.61=1"}));
}
