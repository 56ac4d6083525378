// The option-list catalogue as the dialogs see it, and the routines that build and free it.

#include "mib/centraldictionary.h"
#include "mib/mibdictionary.h"
#include "mib/optionlists.h"
#include "mib/summertime.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

TEST(MibOptionLists, CatalogueHoldsEveryListOnceWithItsKind) {
    int pairs = 0;
    std::set<std::string> names;
    std::set<std::string> kindTwo;
    for (const MibOptionListInfo& info : MibOptionLists()) {
        SCOPED_TRACE(info.name);
        EXPECT_TRUE(names.insert(info.name).second) << "listed twice";
        EXPECT_TRUE(std::string(info.name).ends_with("Options"));
        ASSERT_NE(info.list, nullptr);
        EXPECT_GT(info.list->Count(), 0);
        EXPECT_EQ(info.list->CaseFlag(), 0);
        EXPECT_EQ(FindMibOptionList(info.name), info.list);
        EXPECT_STREQ(MibOptionListName(info.list), info.name);
        if (info.list->Kind() == 2) {
            kindTwo.insert(info.name);
        } else {
            EXPECT_EQ(info.list->Kind(), 1);
        }
        pairs += info.list->Count();
    }
    EXPECT_EQ(names.size(), 375u);
    EXPECT_EQ(pairs, 1507);
    EXPECT_EQ(kindTwo, (std::set<std::string>{"AuthProtocolOidOptions", "PrivProtocolOidOptions"}));
    EXPECT_EQ(FindMibOptionList("NoSuchOptions"), nullptr);
}

TEST(MibOptionLists, ConvertValuesAsTheCatalogueStates) {
    const struct {
        const VkOptionList& list;
        const char* value;
        const char* label; // the label shown for value
        const char* back;  // the value written for label
    } cases[] = {
        {AuthProtocolOidOptions, "1.3.6.1.6.3.10.1.1.2", "MD5", "1.3.6.1.6.3.10.1.1.2"},
        {AuthProtocolOidOptions, "1.3.6.1.6.3.10.1.1.1", "None", "1.3.6.1.6.3.10.1.1.1"},
        {PrivProtocolOidOptions, "1.3.6.1.6.3.10.1.2.2", "DES", "1.3.6.1.6.3.10.1.2.2"},
        // Two values share a label; the label converts back to the first.
        {ErrDisabledReasonOptions, "6", "bpdu_protection", "5"},
        {NoProtocolIdOptions, "-1", "-", "-1"},
        {WeekOfMonthOptions, "255", "last", "255"},
        {SessionKeyRekeyingOptions, "30", "thirty-min", "30"},
        {RowStatusCapitalOptions, "4", "CreateAndGo", "4"},
        // Labels keep their spelling.
        {RipReceiveOptions, "4", "doNotRecieve", "4"},
        {BindingHardwareTypeOptions, "2", "iee802", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.list.ValueToLabel(c.value), c.label);
        EXPECT_EQ(c.list.LabelToValue(c.label), c.back);
    }
    // Case flag 0: a label typed in another letter case selects the pair.
    EXPECT_EQ(EnabledDisabledOptions.LabelToValue("Enabled"), "1");
    EXPECT_EQ(AuthProtocolOidOptions.LabelToValue("md5"), "1.3.6.1.6.3.10.1.1.2");
}

TEST(MibOptionLists, KeepTheStoredOrderOfTheirPairs) {
    // The order is the order of a combo box's items, also where values are not ascending.
    const struct {
        const VkOptionList& list;
        int first;
        const char* firstLabel;
        int count;
    } cases[] = {
        {LoginMethodTypeOptions, 9, "other", 8},
        {EnableMethodTypeOptions, 9, "other", 8},
        {AuthProtocolOrNoneOptions, 6, "other", 6},
        {CfmCcmIntervalOptions, 0, "intervalInvalid", 8},
        {MonthOptions, 1, "Jan", 12},
        {WeekDayOptions, 1, "Sun", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstLabel);
        ASSERT_EQ(c.list.Count(), c.count);
        EXPECT_EQ(c.list.Item(0).value, c.first);
        EXPECT_EQ(c.list.Item(0).label, c.firstLabel);
    }
}

TEST(MibOptionLists, ConstructionRoutinesBuildOnceAndFreeEverything) {
    ASSERT_EQ(MonthOptions.Count(), 12);
    InitSummerTimeOptionLists(); // a second build leaves each list holding its pairs once
    EXPECT_EQ(MonthOptions.Count(), 12);
    EXPECT_EQ(WeekOfMonthOptions.Count(), 5);

    FreeSummerTimeOptionLists();
    EXPECT_EQ(MonthOptions.Count(), 0);
    EXPECT_EQ(WeekDayOptions.Count(), 0);
    EXPECT_EQ(WeekOfMonthOptions.Count(), 0);
    InitSummerTimeOptionLists();
    EXPECT_EQ(WeekDayOptions.ValueToLabel("7"), "Sat");

    const int rowStatus = RowStatusOptions.Count();
    FreeCentralDictionary();
    EXPECT_EQ(RowStatusOptions.Count(), 0);
    EXPECT_EQ(PortLedColorMap.Count(), 0);
    InitCentralDictionary();
    InitCentralDictionary();
    EXPECT_EQ(RowStatusOptions.Count(), rowStatus);
    EXPECT_EQ(PortLedColorMap.Count(), 6);
}
