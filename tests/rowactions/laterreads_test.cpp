// The feature dialogs whose first showing takes several reads, opened on a switch that answers slowly:
// a field the dialog shows typed in and its write button clicked while the first showing is under way,
// the input handed on during or after a later read. The switch receives nothing. Input made before the
// window showed the values is left out and said once every read has ended (not replaced by the line of a
// read that ends after it); input made while the window takes it (between the rows of a walk, beside a
// read that holds none) stays shown as typed, and the write is refused until the read has ended.

#include "forms/routing/summertimeform.h"
#include "forms/switching/voicevlanglobalform.h"
#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/featureform.h"
#include "framework/msgpanel.h"
#include "framework/snmpeditorpanel.h"
#include "main/commandcatalogue.h"
#include "main/dialogregistry.h"
#include "platform/inputwhilereading.h"
#include "tests/common/aftermade.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/statustext.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"
#include "tests/rowactions/rowactions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

// Every answer of the switch this long after its request: each read of a first showing lasts at least
// this, and a walk this long a row.
constexpr int kReplyMs = 800;

constexpr double kAfterARead = -1;

struct LaterReadCase {
    const char* Name;
    const char* Handler;
    // The edit typed in, what it shows once the first showing has ended when the input is left out, and
    // the write button clicked.
    const char* Edit;
    const char* Shown;
    const char* Button;
    // The reads of the first showing.
    int Reads;
    // When the input is made, in answers of the switch from the window's showing; or, with kAfterARead,
    // once every read of the first showing has started and one of them has ended (the clock cannot say
    // when a read ends on a busy machine).
    double At;
    // Null: the input is left out and said. Else the box the click brings while a read is under way; the
    // text typed stays in the edit.
    const char* Refusal;
};

constexpr LaterReadCase kCases[] = {
    {"during the last of four requests read in turn", "ControlTable2Click", "edtPassWord", "macpass",
     "SetBtn", 4, 3.5, nullptr},
    // The mirror settings, then the trunk table walked holding the window, which hands input on between
    // its rows.
    {"during the first read, handed on during a walk", "PortMirrorTable1Click", "PortEdit", "24", "BT_Set", 2,
     0.4, nullptr},
    {"during a walk that follows the first read", "PortMirrorTable1Click", "PortEdit", "", "BT_Set", 2,
     kAfterARead, "Get data not complete"},
    // The next free index read holding the window, beside the VLAN table walked without holding it.
    {"during a read beside one that holds no input", "StaticForm1Click", "ED_VLANID", "", "AddBtn", 2, 0.4,
     nullptr},
    {"during a read that holds no input, after the other", "StaticForm1Click", "ED_VLANID", "", "AddBtn", 2,
     kAfterARead, "Get data not complete"},
};

// The user's input on the dialog, made `at` milliseconds from now: a click on the edit, Ctrl+A, "77" typed,
// and a click on the write button.
struct UsersInput {
    UsersInput(QLineEdit* edit, QPushButton* button, int at)
        : click(edit, at), selectAll(edit, QStringLiteral("a"), at + 30, Qt::ControlModifier),
          type(edit, QStringLiteral("77"), at + 60), write(button, at + 120) {}
    ClickLater click;
    KeysLater selectAll;
    KeysLater type;
    ClickLater write;
};

class LaterReadTest : public RowActionTest {};

TEST_F(LaterReadTest, InputMadeBeforeTheFirstShowingEndedIsNeverWritten) {
    // A click handed on at once first: the program relates the window system's stamps to its clock.
    session_->Window()->show();
    Click(session_->Window());
    for (const LaterReadCase& c : kCases) {
        SCOPED_TRACE(std::string(c.Handler) + ", " + c.Name);
        const CommandRow* row = FindCommand(c.Handler);
        ASSERT_NE(row, nullptr);
        const FeatureDialogFactory factory = FindFeatureDialog(row->dialog.className);
        ASSERT_NE(factory, nullptr);
        const std::unique_ptr<QDialog> dialog(factory(session_->Window(), row->dialog));
        auto* form = dynamic_cast<TFeatureForm*>(dialog.get());
        auto* edit = dialog->findChild<QLineEdit*>(c.Edit);
        auto* button = dialog->findChild<QPushButton*>(c.Button);
        ASSERT_TRUE(form != nullptr && edit != nullptr && button != nullptr);
        MarkSets();
        switch_.Control({"--delay", std::to_string(kReplyMs)});
        {
            std::optional<UsersInput> input;
            QTimer afterARead;
            if (c.At == kAfterARead) {
                // Looked at from the program's own loop, which runs between the rows of a walk as well.
                afterARead.setInterval(1);
                QObject::connect(&afterARead, &QTimer::timeout, [&] {
                    const InputWhileReading::FirstShowing showing =
                        InputWhileReading::FirstShowingOf(dialog.get());
                    if (!showing.Ended && showing.Reads == c.Reads && showing.Open < c.Reads) {
                        afterARead.stop();
                        input.emplace(edit, button, 0);
                    }
                });
                afterARead.start();
            } else {
                input.emplace(edit, button, static_cast<int>(c.At * kReplyMs));
            }
            dialog->show();
            ASSERT_TRUE(WaitUntil(
                [&] {
                    return InputWhileReading::FirstShowingOf(dialog.get()).Ended && form->FirstReadsEnded();
                },
                30000));
            ASSERT_TRUE(input.has_value()) << "no read of the first showing ended while another went on";
        }
        switch_.Control({"--delay", "0"});
        EXPECT_EQ(InputWhileReading::FirstShowingOf(dialog.get()).Reads, c.Reads);
        if (c.Refusal == nullptr) {
            // Left out: said after the line of the read that ended last, or (wrongly) taken and written.
            WaitUntil(
                [&] {
                    return form->StatusLine.Text().contains(QStringLiteral("Not taken")) ||
                           !NewSets().empty();
                },
                3000);
            EXPECT_EQ(edit->text().toStdString(), c.Shown);
            EXPECT_EQ(form->StatusLine.Text().toStdString(), InputNotTakenLine(switch_.Port()));
            EXPECT_TRUE(TakePromptTexts().empty());
        } else {
            EXPECT_EQ(edit->text(), QStringLiteral("77"));
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.Refusal});
            EXPECT_FALSE(form->StatusLine.Text().contains(QStringLiteral("Not taken")));
        }
        EXPECT_TRUE(NewSets().empty());
        dialog->close();
    }
}

} // namespace

namespace {

// A dialog as the notice test uses it: the field typed in before its values were shown, the write pressed
// once they are, its Refresh, and its status line.
struct NoticeDialog {
    QLineEdit* Edit = nullptr;
    QWidget* Write = nullptr;
    QWidget* Refresh = nullptr;
    std::function<QString()> Status;
    // The box that ticks the field for the write, where the write sends the ticked fields alone.
    QCheckBox* Tick = nullptr;
};

NoticeDialog FeatureNoticeDialog(QDialog* dialog, const char* edit, const char* write, const char* refresh) {
    auto* form = dynamic_cast<TFeatureForm*>(dialog);
    if (form == nullptr) {
        return {};
    }
    return {form->Find<QLineEdit>(edit), form->Find<QPushButton>(write), form->Find<QPushButton>(refresh),
            [form] { return form->StatusLine.Text(); }};
}

NoticeDialog SummerTimeNoticeDialog(QDialog* dialog) {
    auto* form = dynamic_cast<TSummerTimeForm*>(dialog);
    if (form == nullptr) {
        return {};
    }
    TSNMPEditorPanel* editor = form->Editor;
    return {qobject_cast<QLineEdit*>(editor->Editor->Rows[1].control), editor->Buttons->SetCheckedButton,
            editor->Buttons->RefreshButton, [editor] { return editor->MsgPanel->MsgBar->currentMessage(); },
            editor->Editor->Rows[1].box};
}

struct NoticeCase {
    const char* Handler;
    std::function<NoticeDialog(QDialog*)> Parts;
    // Whether the first showing has ended: its reads are over, their values shown.
    std::function<bool(QDialog*)> Shown;
};

bool FeatureFormShown(QDialog* dialog) {
    const auto* form = dynamic_cast<const TFeatureForm*>(dialog);
    return form != nullptr && InputWhileReading::FirstShowingOf(dialog).Ended && form->FirstReadsEnded();
}

} // namespace

// Summer Time, MSTP Information Settings and MAC Global Settings on a switch slow to answer: a field typed
// in while the first showing reads is left out, and the dialog says so. The write the user presses once
// the values are shown carries what the switch showed, never what was typed, and its line comes after the
// notice, which stays until the user's next press after that line: a press then (Refresh) leaves its line
// alone.
TEST_F(LaterReadTest, TheNotTakenNoticeStaysBeforeTheLineOfTheWritePressedAfterIt) {
    session_->Window()->show();
    Click(session_->Window());
    const NoticeCase cases[] = {
        {"SummerTime1Click", SummerTimeNoticeDialog,
         [](QDialog* dialog) {
             auto* form = dynamic_cast<TSummerTimeForm*>(dialog);
             return form != nullptr && InputWhileReading::FirstShowingOf(dialog).Ended &&
                    form->SummerRequest->Busy == 0;
         }},
        {"Information2Click",
         [](QDialog* dialog) { return FeatureNoticeDialog(dialog, "ET_AgingTime", "BT_Set", "BT_Get"); },
         FeatureFormShown},
        {"ControlTable2Click",
         [](QDialog* dialog) { return FeatureNoticeDialog(dialog, "edtPassWord", "SetBtn", "BT_Get"); },
         FeatureFormShown},
    };
    const std::string notice = InputNotTakenLine(switch_.Port());
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.Handler);
        const CommandRow* row = FindCommand(c.Handler);
        ASSERT_NE(row, nullptr);
        const std::unique_ptr<QDialog> dialog(
            FindFeatureDialog(row->dialog.className)(session_->Window(), row->dialog));
        const NoticeDialog parts = c.Parts(dialog.get());
        ASSERT_TRUE(parts.Edit != nullptr && parts.Write != nullptr && parts.Refresh != nullptr);
        switch_.Control({"--delay", std::to_string(kReplyMs)});
        {
            const ClickLater click(parts.Edit, kReplyMs / 2);
            const KeysLater type(parts.Edit, QStringLiteral("777"), kReplyMs / 2 + 30);
            dialog->show();
            ASSERT_TRUE(WaitUntil([&] { return c.Shown(dialog.get()); }, 30000));
        }
        switch_.Control({"--delay", "0"});
        ASSERT_TRUE(WaitUntil([&] { return parts.Status().toStdString() == notice; }, 3000))
            << parts.Status().toStdString();
        EXPECT_FALSE(parts.Edit->text().contains(QStringLiteral("777")));
        if (parts.Tick != nullptr && !parts.Tick->isChecked()) {
            Click(parts.Tick);
        }
        MarkSets();
        Click(parts.Write);
        ASSERT_TRUE(WaitUntil([&] { return !NewSets().empty() && c.Shown(dialog.get()); }, 10000));
        for (const std::vector<std::string>& set : SetsOf(NewSets())) {
            for (const std::string& varbind : set) {
                EXPECT_EQ(varbind.find("777"), std::string::npos) << varbind;
            }
        }
        const std::string written = WithoutTimes(parts.Status());
        EXPECT_EQ(written.rfind(notice + " Set: Ok!", 0), 0u) << written;
        Click(parts.Refresh);
        ASSERT_TRUE(
            WaitUntil([&] { return c.Shown(dialog.get()) && parts.Status().startsWith("Get: Ok!"); }, 10000))
            << parts.Status().toStdString();
        EXPECT_TRUE(TakePromptTexts().empty());
        dialog->close();
    }
}

// Voice VLAN Global Settings on a switch slow to answer, the Voice VLAN ID field holding the focus as the
// window opens: a click on Aging Time made while the first showing reads is left out, and said, but the
// focus goes where the user clicked. The keys typed once the values are shown go to Aging Time: the switch
// receives the settings with Aging Time 704, and no Voice VLAN ID (nor the state it is written between);
// the dialog shows the switch's Voice VLAN ID and the notice before the write's line.
TEST_F(LaterReadTest, KeysTypedAfterALeftOutClickGoWhereTheUserClicked) {
    session_->Window()->show();
    Click(session_->Window());
    const CommandRow* row = FindCommand("GlobalSettings3Click");
    ASSERT_NE(row, nullptr);
    const std::unique_ptr<QDialog> dialog(
        FindFeatureDialog(row->dialog.className)(session_->Window(), row->dialog));
    auto* form = dynamic_cast<TVoiceVLANGlobalForm*>(dialog.get());
    ASSERT_NE(form, nullptr);
    auto* aging = form->Find<QLineEdit>("agTimeEdit");
    MarkSets();
    // The switch holds its answers until the click has been made, so that the click falls in the first
    // read however long the machine takes to show the dialog and start the read; the rest of the first
    // showing is answered at once.
    switch_.Control({"--delay", "60000"});
    dialog->show();
    {
        const ClickLater click(aging, kReplyMs * 3 / 4);
        // From beside the program, which the read blocks.
        AfterMade answerOnceClicked([&click] { return click.Made(); }, kReplyMs / 4,
                                    [this] {
                                        switch_.Control({"--delay", "0"});
                                        switch_.Control({"--answer-now"});
                                    });
        const bool ended = WaitUntil(
            [&] { return InputWhileReading::FirstShowingOf(dialog.get()).Ended && form->FirstReadsEnded(); },
            30000);
        answerOnceClicked.Join();
        ASSERT_TRUE(ended);
    }
    const std::string notice = InputNotTakenLine(switch_.Port());
    ASSERT_TRUE(WaitUntil([&] { return form->StatusLine.Text().toStdString() == notice; }, 3000))
        << form->StatusLine.Text().toStdString();
    EXPECT_EQ(form->tepVIDEdit->text(), QStringLiteral("100")) << "the switch's Voice VLAN ID is shown";
    // The user's keys go to the field that has the focus, whichever it is.
    auto* focused = qobject_cast<QLineEdit*>(dialog->focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused, aging);
    Type(focused, QStringLiteral("704"));
    Click(form->Find<QPushButton>("btnSet"));
    ASSERT_TRUE(WaitUntil([&] { return !NewSets().empty() && form->FirstReadsEnded(); }, 10000));
    const std::string settings = "1.3.6.1.4.1.77413.12.74.1";
    EXPECT_EQ(SetsOf(NewSets()), (std::vector<std::vector<std::string>>{
                                     {settings + ".3.0=6", settings + ".4.0=704", settings + ".5.0=2"}}));
    EXPECT_EQ(form->tepVIDEdit->text(), QStringLiteral("100"));
    EXPECT_EQ(aging->text(), QStringLiteral("704"));
    EXPECT_EQ(WithoutTimes(form->StatusLine.Text()).rfind(notice, 0), 0u)
        << form->StatusLine.Text().toStdString();
    EXPECT_TRUE(TakePromptTexts().empty());
    dialog->close();
    RawSet({{settings + ".4.0", VkSyntax::integer, "720"}});
}
