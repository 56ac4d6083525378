#include "platform/radiogroup.h"
#include "snmp/vkoptionlist.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include <QComboBox>

namespace {

const OptionPair kEnabled[] = {{1, "disabled"}, {2, "enabled"}, {-1, "minus one"}, {2, "duplicate"}, {}};
const OptionPair kAuth[] = {{0, "none", "1.3.6.1.6.3.10.1.1.1"}, {0, "MD5", "1.3.6.1.6.3.10.1.1.2"}, {}};
const OptionPair kPrefix[] = {{0, "Port", "eth"}, {}};
const OptionPair kEmpty[] = {{}};
const OptionPair kUnordered[] = {{9, "nine"}, {1, "one"}, {}};

} // namespace

TEST(VkOptionList, KindOneConvertsBetweenValuesAndLabels) {
    VkOptionList list(kEnabled, 1, 0);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(CountOptionPairs(kEnabled), 4);
    EXPECT_EQ(CountOptionPairs(nullptr), 0);
    EXPECT_EQ(list.ValueToLabel("2"), "enabled");
    EXPECT_EQ(list.LabelToValue("Enabled"), "2");
    EXPECT_EQ(list.ValueToLabel("7"), "7");
    EXPECT_EQ(list.ValueToLabel("(NULL)"), "(NULL)");
    EXPECT_EQ(list.FindByValue("(NULL)"), -1);
    EXPECT_EQ(list.FindByValue("2x"), -1);
    EXPECT_EQ(list.FindByValue(""), -1);
    EXPECT_EQ(list.FindByValue("-1"), 2);
    EXPECT_EQ(list.LabelToValue("minus one"), "-1");
    EXPECT_EQ(list.LabelToValue("duplicate"), "2");
    EXPECT_EQ(list.FindByLabel("ENABLED"), 1);
    EXPECT_EQ(list.Item(3).label, "duplicate");
    EXPECT_THROW(list.Item(4), std::out_of_range);
    EXPECT_THROW(list.Item(-1), std::out_of_range);
}

TEST(VkOptionList, CaseFlagOneMatchesExactly) {
    VkOptionList list(kEnabled, 1, 1);
    EXPECT_EQ(list.FindByLabel("ENABLED"), -1);
    EXPECT_EQ(list.FindByLabel("enabled"), 1);
}

TEST(VkOptionList, KindTwoMapsOidTextsToNames) {
    VkOptionList list(kAuth, 2, 0);
    EXPECT_EQ(list.ValueToLabel("1.3.6.1.6.3.10.1.1.2"), "MD5");
    EXPECT_EQ(list.LabelToValue("md5"), "1.3.6.1.6.3.10.1.1.2");
    EXPECT_EQ(list.FindByValue("1.3.6.1.6.3.10.1.1.2.0"), -1);
}

TEST(VkOptionList, KindThreeReplacesPrefixes) {
    VkOptionList list(kPrefix, 3, 0);
    EXPECT_EQ(list.ValueToLabel("eth1/3"), "Port1/3");
    EXPECT_EQ(list.LabelToValue("Port1/3"), "eth1/3");
    EXPECT_EQ(list.FindByValue("et"), -1);
    EXPECT_EQ(list.FindByLabel("Por"), -1);
}

TEST(VkOptionList, EmptyListPassesEverythingThrough) {
    VkOptionList list(kEmpty, 1, 0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.FindByLabel("x"), -1);
    EXPECT_EQ(list.ValueToLabel("3"), "3");
    QComboBox combo;
    combo.addItem("stale");
    list.FillComboBox(&combo);
    EXPECT_EQ(combo.count(), 0);
}

// A value the list does not name (a newer firmware's state) shows as itself, in brackets, with no item
// chosen; an item chosen or the box emptied shows it no more.
TEST(VkOptionList, AValueOutOfTheListShowsAsItselfWithoutAChoice) {
    VkOptionList list(kUnordered, 1, 0);
    QComboBox combo;
    list.FillComboBox(&combo);
    const struct {
        const char* value;
        int index;
        const char* shown;
    } cases[] = {
        {"7", -1, "(7)"}, {"(NOTDONE)", -1, "(NOTDONE)"}, {"", -1, ""}, {"9", 0, ""}, {"one", 1, ""}};
    for (const auto& c : cases) {
        list.SelectInComboBox(&combo, c.value);
        EXPECT_EQ(combo.currentIndex(), c.index) << c.value;
        EXPECT_EQ(combo.placeholderText(), c.shown) << c.value;
        EXPECT_EQ(ShowsValueOutOfList(&combo), *c.shown != '\0') << c.value;
    }
    list.SelectInComboBox(&combo, "7");
    ClearComboSelection(&combo);
    EXPECT_FALSE(ShowsValueOutOfList(&combo));
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(VkOptionList, FillsAndSelectsControlsInStoredOrder) {
    VkOptionList list(kUnordered, 1, 0);
    QComboBox combo;
    list.FillComboBox(&combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "nine");
    EXPECT_EQ(combo.currentIndex(), -1);
    list.SelectInComboBox(&combo, "1");
    EXPECT_EQ(combo.currentIndex(), 1);
    list.SelectInComboBox(&combo, "nine");
    EXPECT_EQ(combo.currentIndex(), 0);
    list.SelectInComboBox(&combo, "unknown");
    EXPECT_EQ(combo.currentIndex(), -1);

    RadioGroup group;
    list.FillRadioGroup(&group);
    ASSERT_EQ(group.Count(), 2);
    list.SelectInRadioGroup(&group, "9");
    EXPECT_EQ(group.ItemIndex(), 0);
    list.SelectInRadioGroup(&group, "none");
    EXPECT_EQ(group.ItemIndex(), -1);
}
