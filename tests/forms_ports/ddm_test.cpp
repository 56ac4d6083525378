// The DDM dialogs: the four lists 450 pixels high times the scale they are handed, the settings editor at
// the size the generic dialog gives it, and an Edit of an action row written at the port and action type.

#include "forms/ports/ddmdialogs.h"
#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/listviewpanel.h"
#include "framework/snmplistviewpanel.h"
#include "snmp/mibvardef.h"
#include "tests/common/modalwatch.h"
#include "tests/forms_ports/portstest.h"
#include "tests/framework/dialogdriver.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>

namespace {

constexpr const char* kAddress = "127.0.0.1";

using DdmFunction = void (*)(const std::string&, double);

// Opens the dialog of the function at the scale and runs the steps on it.
void WithDdm(DdmFunction function, double scale, const std::function<void(QDialog*)>& steps) {
    ModalWatch watch(steps);
    function(kAddress, scale);
    EXPECT_TRUE(watch.Done());
}

class DdmDialogs : public PortDialogTest {};

TEST_F(DdmDialogs, ListsAre450HighTimesTheScaleAndTheEditorKeepsItsSize) {
    const struct {
        DdmFunction function;
        const char* caption;
    } lists[] = {{&ShowDdmStatusTable, "DDM Status Table: 127.0.0.1"},
                 {&ShowDdmThresholdTable, "DDM Threshold Management Table: 127.0.0.1"},
                 {&ShowDdmActionTable, "DDM Action Management Table: 127.0.0.1"},
                 {&ShowDdmPortTable, "DDM Port Management Table: 127.0.0.1"}};
    for (const auto& list : lists) {
        for (const auto& [scale, listHeight] : {std::pair{1.0, 450}, std::pair{1.25, 562}}) {
            const int height = listHeight; // clang 14 lambdas cannot capture a structured binding
            SCOPED_TRACE(std::string(list.caption) + " at " + std::to_string(scale));
            WithDdm(list.function, scale, [&](QDialog* dialog) {
                EXPECT_EQ(dialog->windowTitle(), list.caption);
                EXPECT_EQ(dialog->height(), height);
                auto* panel = dialog->findChild<TSNMPListViewPanel*>();
                ASSERT_NE(panel, nullptr);
                EXPECT_FALSE(panel->Buttons->AddButton->isVisible());
                EXPECT_FALSE(panel->Buttons->DeleteButton->isVisible());
                ASSERT_TRUE(WaitRead(panel));
                EXPECT_GT(panel->List->ItemCount(), 0);
            });
        }
    }
    QSize sizes[2];
    for (int i = 0; i < 2; ++i) {
        WithDdm(&ShowDdmSettingsDialog, i == 0 ? 1.0 : 1.25, [&](QDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "DDM Settings: 127.0.0.1");
            sizes[i] = dialog->size();
        });
    }
    EXPECT_EQ(sizes[0], sizes[1]);
}

TEST_F(DdmDialogs, AnActionEditWritesShutdownAndTrapAndLogAtThePortAndActionType) {
    WithDdm(&ShowDdmActionTable, 1.0, [&](QDialog* dialog) {
        auto* panel = dialog->findChild<TSNMPListViewPanel*>();
        ASSERT_TRUE(WaitRead(panel));
        const int row = RowOf(panel, ColumnOf(panel, 0), "26");
        ASSERT_GE(row, 0);
        ClickRow(panel, row + 1); // port 26, warning
        ModalWatch edit(
            [&](QDialog* editDialog) {
                TEditsPanel* editor = EditorOf(editDialog);
                ASSERT_NE(editor, nullptr);
                for (int r : {2, 3}) {
                    auto* combo = qobject_cast<QComboBox*>(editor->Rows[static_cast<std::size_t>(r)].control);
                    ASSERT_NE(combo, nullptr);
                    combo->setCurrentIndex(combo->findText(r == 2 ? "enabled" : "other"));
                    Click(editor->Rows[static_cast<std::size_t>(r)].box);
                }
                Click(ButtonsOf(editDialog)->SetCheckedButton);
            },
            [dialog](QDialog* shown) { return shown != dialog; });
        Click(panel->Buttons->EditButton);
        EXPECT_TRUE(edit.Done());
    });
    const std::string entry = "1.3.6.1.4.1.77413.12.72.3.2.1.1";
    EXPECT_EQ(SetsOf(NewSets()), (Sets{{entry + ".2.26.2=1", entry + ".3.26.2=3"}}));
    RawSet({{entry + ".2.26.2", VkSyntax::integer, "2"}, {entry + ".3.26.2", VkSyntax::integer, "2"}});
}

// The settings are two scalars read as a walk's one row: Set Checked writes them at their instance 0,
// the row the read delivered, and a second write goes there too.
TEST_F(DdmDialogs, TheSettingsAreWrittenAtTheScalarsInstance) {
    const std::string settings = "1.3.6.1.4.1.77413.12.72.1";
    for (const char* trap : {"disabled", "enabled"}) {
        SCOPED_TRACE(trap);
        MarkSets();
        WithDdm(&ShowDdmSettingsDialog, 1.0, [&](QDialog* dialog) {
            auto* editor = dialog->findChild<TEditsPanel*>();
            ASSERT_NE(editor, nullptr);
            auto* panel = dialog->findChild<TSNMPPanel*>();
            ASSERT_TRUE(WaitRead(panel));
            auto* combo = qobject_cast<QComboBox*>(editor->Rows[0].control);
            ASSERT_NE(combo, nullptr);
            combo->setCurrentIndex(combo->findText(trap));
            Click(editor->Rows[0].box);
            Click(ButtonsOf(dialog)->SetCheckedButton);
        });
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{settings + ".1.0=" + (trap[0] == 'd' ? "2" : "1")}}));
    }
}

} // namespace
