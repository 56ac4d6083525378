// A number pasted into a generic editor's row as the menu command shows it (ARP Aging Time: a whole number
// of at most five characters) is written whole or refused naming the field, never cut to its length into
// another number. The switch's SET log tells what was written, the dialog what it then shows.

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/snmpeditorpanel.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "tests/common/dialogtest.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/waitfor.h"
#include "tests/framework/dialogdriver.h"
#include "tests/framework/kittestform.h"
#include "tests/main/commandtest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

namespace {

const std::string kArpAging = "1.3.6.1.4.1.77413.11.114.1.1.3.2.4.0";

class PastedNumber : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterKitTestDialogs); }
};

// Pastes the text over everything the edit holds, as Ctrl+A and Ctrl+V do.
void PasteOver(QLineEdit* edit, const char* text) {
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

} // namespace

TEST_F(PastedNumber, AnEditorRowWritesAPastedNumberWholeOrRefusesItNeverCut) {
    const CommandRow* command = FindCommand("ARPAgingTime1Click");
    ASSERT_NE(command, nullptr);
    const struct {
        const char* pasted;
        const char* written; // nullptr: refused, the edit keeps what it held and Set writes that
        const char* cut;     // what cutting the paste to five characters would have written
    } cases[] = {
        {"10 000", "10000", "1000"},
        {"12 345", "12345", "1234"},
        {"4,001", "4001", "400"},
        {"100 000", nullptr, "1000"},
    };
    bool inspected = false;
    std::string first; // what the switch held, put back at the end
    WatchGenericDialog(
        [&] { RunCommand(*command, CommandHost{.mainWindow = session_->Window()}); },
        [&](TConfigForm* form) {
            inspected = true;
            auto* panel = form->findChild<TSNMPEditorPanel*>();
            ASSERT_NE(panel, nullptr);
            QLineEdit* edit = EditOf(panel->Editor, 0);
            ASSERT_NE(edit, nullptr);
            first = edit->text().toStdString();
            for (const auto& c : cases) {
                SCOPED_TRACE(c.pasted);
                const QString held = edit->text();
                TakePromptTexts();
                PasteOver(edit, c.pasted);
                const std::string shown = edit->text().toStdString();
                if (c.written != nullptr) {
                    EXPECT_EQ(shown, c.written);
                    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{});
                } else {
                    EXPECT_EQ(edit->text(), held);
                    EXPECT_EQ(
                        TakePromptTexts(),
                        std::vector<std::string>{"Aging Time: The text \"100000\" was not taken: the field "
                                                 "takes at most 5 characters, and it keeps what it held."});
                }
                // Set writes what the edit shows.
                MarkSets();
                panel->Editor->Rows[0].box->setChecked(true);
                Click(panel->Buttons->SetCheckedButton);
                ASSERT_TRUE(WaitUntil([&] { return StatusOf(panel).startsWith("Set: "); }));
                EXPECT_TRUE(StatusOf(panel).startsWith("Set: Ok! ")) << StatusOf(panel).toStdString();
                EXPECT_EQ(Written(NewSets()), std::vector<std::string>{kArpAging + "=" + shown});
                EXPECT_NE(shown, c.cut);
                EXPECT_EQ(edit->text().toStdString(), shown);
                EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{});
            }
        });
    EXPECT_TRUE(inspected);
    if (!first.empty()) {
        RawSet({{kArpAging, VkSyntax::integer, first}});
    }
}
