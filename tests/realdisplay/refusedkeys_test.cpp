// Keys a number field refuses, typed on a real display through the X server (ARP Aging Time, a whole
// number of at most five characters): each refused key is told, naming the field and the character, the
// field keeps the rest as typed (a refused key held down leaves it as it was), and Set writes what the
// field shows (nothing when it is empty). "1.5" never becomes 15 unsaid.

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/msgpanel.h"
#include "framework/snmpeditorpanel.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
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
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

namespace {

const std::string kAgingTimeOid = "1.3.6.1.4.1.77413.11.114.1.1.3.2.4.0";

std::string AgingTimeRefused(const char* character) {
    return std::string("Aging Time: The character \"") + character +
           "\" was not taken: the field takes a whole number of at most 5 characters, and it keeps what it "
           "held.";
}

QString StatusLineOf(const TSNMPPanel* panel) {
    return panel->MsgPanel->MsgBar->currentMessage();
}

class RefusedKeysOnARealDisplay : public RealDisplayTest {
protected:
    // Opens ARP Aging Time from its menu command and runs the steps on its editor and the field, the row
    // ticked; what the switch held is put back after.
    void OnAgingTimeField(const std::function<void(TSNMPEditorPanel*, QLineEdit*)>& steps) {
        const CommandRow* command = FindCommand("ARPAgingTime1Click");
        ASSERT_NE(command, nullptr);
        bool inspected = false;
        std::string first;
        WatchGenericDialog([&] { RunCommand(*command, CommandHost{.mainWindow = MainWindow()}); },
                           [&](TConfigForm* form) {
                               inspected = true;
                               auto* panel = form->findChild<TSNMPEditorPanel*>();
                               ASSERT_NE(panel, nullptr);
                               auto* edit = qobject_cast<QLineEdit*>(panel->Editor->Rows[0].control);
                               ASSERT_NE(edit, nullptr);
                               first = edit->text().toStdString();
                               panel->Editor->Rows[0].box->setChecked(true);
                               steps(panel, edit);
                           });
        EXPECT_TRUE(inspected);
        if (!first.empty()) {
            RawSet({{kAgingTimeOid, VkSyntax::integer, first}});
        }
    }

    // Clicks Set through the X server.
    void ClickSet(TSNMPEditorPanel* panel) {
        MarkSets();
        panel->MsgPanel->MsgBar->clearMessage();
        ServerHands hands;
        hands.Click(MiddleOnScreen(panel->Buttons->SetCheckedButton));
        ASSERT_TRUE(hands.Finish());
    }
};

} // namespace

TEST_F(RefusedKeysOnARealDisplay, ARefusedKeyIsToldAndSetWritesWhatTheFieldShows) {
    const struct {
        const char* typed;
        const char* shows;
        std::vector<std::string> told;
        // What Set writes; nullptr: nothing (the write asks for the emptied field).
        const char* written;
    } cases[] = {
        {"1.5", "15", {AgingTimeRefused(".")}, "15"}, {"1,5", "15", {AgingTimeRefused(",")}, "15"},
        {"1 5", "15", {AgingTimeRefused(" ")}, "15"}, {"2.", "2", {AgingTimeRefused(".")}, "2"},
        {".", "", {AgingTimeRefused(".")}, nullptr},
    };
    OnAgingTimeField([&](TSNMPEditorPanel* panel, QLineEdit* edit) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            edit->clear();
            FocusOn(edit);
            TakePromptTexts();
            {
                ServerHands hands;
                hands.Type(QString::fromLatin1(c.typed));
                ASSERT_TRUE(hands.Finish());
            }
            // Every key handled, and the refusal told.
            EXPECT_TRUE(WaitUntil([&] {
                return edit->text() == QString::fromLatin1(c.shows) && !TestPrompt().shown.empty();
            })) << edit->text().toStdString();
            EXPECT_EQ(TakePromptTexts(), c.told);

            ASSERT_NO_FATAL_FAILURE(ClickSet(panel));
            if (c.written != nullptr) {
                ASSERT_TRUE(WaitUntil([&] { return StatusLineOf(panel).startsWith("Set: "); }));
                SettleAfterSets();
                EXPECT_EQ(Written(NewSets()), std::vector<std::string>{kAgingTimeOid + "=" + c.written});
                EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{});
            } else {
                ASSERT_TRUE(WaitUntil([&] { return !TestPrompt().shown.empty(); }))
                    << "the write said nothing";
                EXPECT_EQ(TakePromptTexts(),
                          std::vector<std::string>{"Aging Time: Empty value is not allowed!"});
                EXPECT_EQ(Written(NewSets()), std::vector<std::string>{});
            }
            EXPECT_EQ(edit->text(), QString::fromLatin1(c.written != nullptr ? c.written : c.shows));
        }
    });
}

// "." held down in the field, repeated as the X server repeats a key: every press of it is refused and
// told, the field keeps what it held, and Set writes that.
TEST_F(RefusedKeysOnARealDisplay, AHeldRefusedKeyLeavesTheFieldAsItWas) {
    OnAgingTimeField([&](TSNMPEditorPanel* panel, QLineEdit* edit) {
        edit->setText(QStringLiteral("42"));
        TakePromptTexts();
        HoldOn(edit, Qt::Key_Period, ServerHands::Repeats::ByServer, 600);
        ASSERT_TRUE(WaitUntil([&] { return !TestPrompt().shown.empty(); })) << "nothing was told";
        EXPECT_EQ(edit->text(), QStringLiteral("42"));
        const std::vector<std::string> told = TakePromptTexts();
        EXPECT_TRUE(std::all_of(told.begin(), told.end(), [](const std::string& text) {
            return text == AgingTimeRefused(".");
        })) << told.front();

        ASSERT_NO_FATAL_FAILURE(ClickSet(panel));
        ASSERT_TRUE(WaitUntil([&] { return StatusLineOf(panel).startsWith("Set: "); }));
        SettleAfterSets();
        EXPECT_EQ(Written(NewSets()), std::vector<std::string>{kAgingTimeOid + "=42"});
        EXPECT_EQ(edit->text(), QStringLiteral("42"));
    });
}
