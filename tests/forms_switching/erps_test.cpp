// The ERPS ring table against the simulated switch: the block lists as the rows show them, Add within the
// four rings the switch holds, Edit of the ticked columns with the block bitmaps, the block checks that
// stop an Edit, a refusal shown, and Delete.

#include "forms/switching/erpsvlanunitform.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "tests/forms_switching/switchingtest.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kRingEntry = "1.3.6.1.4.1.77413.12.78.3.1.1";
const std::string kZeroBlock(128, '0');

std::string Ring(int column, int vid) {
    return Instance(kRingEntry, column, std::to_string(vid));
}

class ErpsDialog : public SwitchingDialogTest {
protected:
    static bool WaitComplete(TERPSVLANUnitForm& form) {
        return WaitUntil([&] { return form.Request->DataComplete(); });
    }
    static ReportListView* List(TERPSVLANUnitForm& form) { return form.Find<ReportListView>("ListView1"); }
    static void Tick(TERPSVLANUnitForm& form, const char* box) {
        auto* check = form.Find<QCheckBox>(box);
        if (!check->isChecked()) {
            Click(check);
        }
    }
    static void RemoveRing(int vid) { RawSet({{Ring(100, vid), VkSyntax::integer, "6"}}); }
};

TEST_F(ErpsDialog, RowsShowTheProtectedVlansAsLists) {
    WithForm<TERPSVLANUnitForm>("VLANTable5Click", [&](TERPSVLANUnitForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ReportListView* list = List(form);
        ASSERT_EQ(list->ItemCount(), 3);
        EXPECT_EQ(list->ItemText(1, 0), "100");
        EXPECT_EQ(list->ItemText(1, 13), "1-5,7");
        EXPECT_EQ(list->ItemText(1, 14), "600-605");
        EXPECT_EQ(list->ItemText(1, 15), "0");
        EXPECT_EQ(list->ItemText(2, 20), "3585,3587,4094");
        // No ring selected: only the VLAN ID takes input.
        EXPECT_TRUE(form.Find<QLineEdit>("VIDEdit")->isEnabled());
        EXPECT_FALSE(form.Find<QLineEdit>("RingMELEdit")->isEnabled());
        EXPECT_FALSE(form.Find<QCheckBox>("CheckBoxRingMEL")->isEnabled());
        ASSERT_TRUE(ClickRowOf(list, "100"));
        EXPECT_EQ(form.Find<QLineEdit>("VLANRangeEdit1")->text(), "1-5,7");
        EXPECT_FALSE(form.Find<QLineEdit>("VIDEdit")->isEnabled());
        EXPECT_TRUE(form.Find<QLineEdit>("RingMELEdit")->isEnabled());
        EXPECT_FALSE(form.Find<QComboBox>("ComboBoxRingState")->isEnabled());
        EXPECT_FALSE(form.Find<QCheckBox>("CbxOwner")->isEnabled());
        // Check All ticks what can be written, never a read-only column's box.
        Click(form.Find<QPushButton>("CheckButton"));
        EXPECT_TRUE(form.Find<QCheckBox>("CheckBoxRingMEL")->isChecked());
        EXPECT_TRUE(form.Find<QCheckBox>("cbxVlanRange8")->isChecked());
        EXPECT_FALSE(form.Find<QCheckBox>("CheckBoxRingState")->isChecked());
        EXPECT_FALSE(form.Find<QCheckBox>("WestportCheckBox")->isChecked());
        Click(form.Find<QPushButton>("UncheckButton"));
        EXPECT_FALSE(form.Find<QCheckBox>("CheckBoxRingMEL")->isChecked());
    });
}

TEST_F(ErpsDialog, AddCreatesARingWithItsIdAloneUpToFourRings) {
    WithForm<TERPSVLANUnitForm>("VLANTable5Click", [&](TERPSVLANUnitForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        Type(form.Find<QLineEdit>("VIDEdit"), "300");
        Click(form.Find<QPushButton>("AddButton"));
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Ring(100, 300) + "=4"}}));
        EXPECT_EQ(List(form)->ItemCount(), 4);
        // The four rings show at once, however long the editor below them.
        EXPECT_GE(List(form)->viewport()->height(), 4 * List(form)->RowHeight());
        EXPECT_TRUE(form.Find<QLineEdit>("VIDEdit")->text().isEmpty());
        MarkSets();
        Type(form.Find<QLineEdit>("VIDEdit"), "400");
        Click(form.Find<QPushButton>("AddButton"));
        EXPECT_EQ(TakePromptTexts(),
                  std::vector<std::string>{"Cannot create the R-APS VLAN as the maximum number "
                                           "of rings supported has been exceeded."});
        EXPECT_TRUE(NewSets().empty());
    });
    RemoveRing(300);
}

// The ring table binds no port boxes; its reset paths (Refresh, a click beside the rings) untick every
// governing box and empty the editor, so the Add after them sends the new ring's ID alone.
TEST_F(ErpsDialog, ResetsUntickEveryBoxAndTheAddAfterThemSendsTheIdAlone) {
    WithForm<TERPSVLANUnitForm>("VLANTable5Click", [&](TERPSVLANUnitForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_TRUE(form.findChildren<TStackingPortUitForm*>().isEmpty());
        const auto showRing = [&] {
            ASSERT_TRUE(ClickRowOf(List(form), "100"));
            Tick(form, "CheckBoxRingMEL");
        };
        const auto expectEmptied = [&](const char* path) {
            for (QWidget* box : form.GoverningBoxes) {
                auto* check = qobject_cast<QCheckBox*>(box);
                EXPECT_TRUE(check == nullptr || !check->isChecked())
                    << path << " " << box->objectName().toStdString();
            }
            EXPECT_TRUE(form.Find<QLineEdit>("RingMELEdit")->text().isEmpty()) << path;
        };
        showRing();
        Click(form.Find<QPushButton>("GetButton"));
        ASSERT_TRUE(WaitComplete(form));
        expectEmptied("Refresh");
        showRing();
        ClickEmptyPart(List(form));
        expectEmptied("click beside the rings");
        Type(form.Find<QLineEdit>("VIDEdit"), "300");
        Click(form.Find<QPushButton>("AddButton"));
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Ring(100, 300) + "=4"}}));
        expectEmptied("Add");
    });
    RemoveRing(300);
}

TEST_F(ErpsDialog, AddRefusesAnIdOutsideItsRule) {
    WithForm<TERPSVLANUnitForm>("VLANTable5Click", [&](TERPSVLANUnitForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        Type(form.Find<QLineEdit>("VIDEdit"), "5000");
        form.AddButtonClick();
        EXPECT_EQ(TakePromptTexts().size(), 1u);
    });
    EXPECT_TRUE(NewSets().empty());
}

// A number beyond an edit's rule is refused as the user leaves the edit, with the field named.
TEST_F(ErpsDialog, RefusalsNameTheirField) {
    const struct {
        const char* box;
        const char* edit;
        const char* typed;
        const char* prompt;
    } cases[] = {
        {"CheckBoxRingMEL", "RingMELEdit", "9", "Ring MEL: Please enter a number between 0 and 7!"},
        {"CheckBoxguardtime", "guardTimeEdit", "5", "Guard Time: Please enter a number between 10 and 2000!"},
    };
    WithForm<TERPSVLANUnitForm>("VLANTable5Click", [&](TERPSVLANUnitForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_GT(List(form)->ItemCount(), 0);
        List(form)->SelectRow(0);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.edit);
            Tick(form, c.box);
            TakePromptTexts();
            Type(form.Find<QLineEdit>(c.edit), c.typed);
            form.Find<QPushButton>("EditButton")->setFocus(); // leaves the edit
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.prompt});
        }
    });
    EXPECT_TRUE(NewSets().empty());
}

TEST_F(ErpsDialog, EditWritesTheTickedColumnsTheBlockBitmapsAndTheRowStatus) {
    WithForm<TERPSVLANUnitForm>("VLANTable5Click", [&](TERPSVLANUnitForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(List(form), "200"));
        Tick(form, "CheckBoxRingMEL");
        Type(form.Find<QLineEdit>("RingMELEdit"), "5");
        Tick(form, "cbxVlanRange1");
        Type(form.Find<QLineEdit>("VLANRangeEdit1"), "1-5,7");
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Ring(9, 200) + "=5", Ring(16, 200) + "=FA" + std::string(126, '0'),
                         Ring(100, 200) + "=1"}}));
        ASSERT_TRUE(ClickRowOf(List(form), "200"));
        EXPECT_EQ(form.Find<QLineEdit>("VLANRangeEdit1")->text(), "1-5,7");
    });
    RawSet({{Ring(9, 200), VkSyntax::integer, "3"}, {Ring(16, 200), VkSyntax::octetstr, kZeroBlock}});
}

TEST_F(ErpsDialog, AFailedBlockCheckPutsTheListBackAndStopsTheEdit) {
    struct Case {
        const char* box;
        const char* edit;
        const char* text;
        const char* message;
    } cases[] = {
        {"cbxVlanRange2", "VLANRangeEdit2", "100", "The data should be 513-1024."},
        {"cbxVlanRange2", "VLANRangeEdit2", "600-513", "The data should be 513-1024."},
        {"cbxVlanRange1", "VLANRangeEdit1", "0-5", "The data should be 1-512."},
        {"cbxVlanRange1", "VLANRangeEdit1", "abc", "The data should be 1-512."},
        {"cbxVlanRange8", "VLANRangeEdit8", "3584", "The data should be 3585-4094."},
    };
    WithForm<TERPSVLANUnitForm>("VLANTable5Click", [&](TERPSVLANUnitForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            ASSERT_TRUE(ClickRowOf(List(form), "100"));
            auto* edit = form.Find<QLineEdit>(c.edit);
            const QString before = edit->text();
            Tick(form, "CheckBoxRingMEL");
            Tick(form, c.box);
            Type(edit, c.text);
            Click(form.Find<QPushButton>("EditButton"));
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.message});
            EXPECT_EQ(edit->text(), before);
            EXPECT_TRUE(NewSets().empty());
        }
        // The check also runs when the box is ticked; an empty edit or a good list passes silently.
        ASSERT_TRUE(ClickRowOf(List(form), "100"));
        Type(form.Find<QLineEdit>("VLANRangeEdit8"), "4094");
        Click(form.Find<QCheckBox>("cbxVlanRange8"));
        Type(form.Find<QLineEdit>("VLANRangeEdit2"), "");
        Click(form.Find<QCheckBox>("cbxVlanRange2"));
        Type(form.Find<QLineEdit>("VLANRangeEdit3"), "1");
        Click(form.Find<QCheckBox>("cbxVlanRange3"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"The data should be 1025-1536."});
    });
}

TEST_F(ErpsDialog, ARefusedEditIsShownAndTheTableReadAgain) {
    WithForm<TERPSVLANUnitForm>("VLANTable5Click", [&](TERPSVLANUnitForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(List(form), "100"));
        Tick(form, "cbxWestPort");
        Type(form.Find<QLineEdit>("WestPortEdit"), "60000"); // within the rule, beyond the switch's ports
        Click(form.Find<QPushButton>("EditButton"));
        EXPECT_FALSE(form.Request->DataComplete()); // the read after the write
        ASSERT_TRUE(WaitComplete(form));
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].status, "wrongValue");
        EXPECT_EQ(TakePromptTexts().size(), 1u);
        EXPECT_EQ(List(form)->ItemCount(), 3);
    });
}

TEST_F(ErpsDialog, DeleteAsksThenRemovesTheRing) {
    RawSet({{Ring(100, 500), VkSyntax::integer, "4"}});
    MarkSets();
    WithForm<TERPSVLANUnitForm>("VLANTable5Click", [&](TERPSVLANUnitForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(List(form), "500"));
        Click(form.Find<QPushButton>("DeleteButton"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Are you sure to delete it?"});
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Ring(100, 500) + "=6"}}));
        EXPECT_FALSE(ClickRowOf(List(form), "500"));
        EXPECT_TRUE(form.Find<QLineEdit>("VIDEdit")->isEnabled());
    });
}

} // namespace
