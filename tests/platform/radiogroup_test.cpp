#include "platform/radiogroup.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QSignalSpy>

TEST(RadioGroup, KeepsOneSelectedIndexOrNone) {
    RadioGroup group;
    group.SetItems({"disabled", "enabled"});
    EXPECT_EQ(group.ItemIndex(), -1);
    group.SetItemIndex(1);
    EXPECT_EQ(group.ItemIndex(), 1);
    auto buttons = group.findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 2);
    int checked = 0;
    for (auto* b : buttons) {
        checked += b->isChecked() ? 1 : 0;
    }
    EXPECT_EQ(checked, 1);
    group.SetItemIndex(-1);
    for (auto* b : group.findChildren<QRadioButton*>()) {
        EXPECT_FALSE(b->isChecked());
    }
    group.SetItemIndex(7);
    EXPECT_EQ(group.ItemIndex(), -1);
}

TEST(RadioGroup, ClickingAButtonSelectsItsItem) {
    RadioGroup group;
    group.SetItems({"a", "b", "c"});
    QSignalSpy spy(&group, &RadioGroup::ItemIndexChanged);
    group.findChildren<QRadioButton*>().at(2)->click();
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_EQ(spy.count(), 1);
}
