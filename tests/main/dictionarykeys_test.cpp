#include "main/commandcatalogue.h"
#include "mib/mibdictionary.h"
#include "snmp/vkoptionlist.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The arrays a panel may read: both of a per-model pair.
std::vector<const MibVarDef*> ArraysOf(const MibArray& info) {
    std::vector<const MibVarDef*> arrays{info.defs};
    if (info.defs52 != nullptr) {
        arrays.push_back(info.defs52);
    }
    return arrays;
}

} // namespace

// Every request of every command reads an array of the dictionary, and every column a command names by
// position is the column it means.
TEST(CommandCatalogueDictionary, EveryArrayKeyAndColumnExists) {
    int panels = 0;
    for (const CommandRow& row : CommandCatalogue()) {
        for (const PanelSpec& panel : row.Panels()) {
            SCOPED_TRACE(std::string(row.handler) + " " + panel.arrayKey);
            ++panels;
            const MibArray* info = FindMibArray(panel.arrayKey);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->IsPerModel(), panel.PerModel());
            EXPECT_LE(panel.indexCount, info->varCount);
            EXPECT_LT(panel.capabilityColumn, info->varCount);
            for (const MibVarDef* defs : ArraysOf(*info)) {
                for (const RowRule& rule : panel.rows) {
                    ASSERT_LT(rule.var, info->varCount) << rule.label;
                    EXPECT_STREQ(defs[rule.var].label, rule.label);
                }
                const AddDelete& ad = panel.addDelete;
                if (!ad.Offered()) {
                    continue;
                }
                ASSERT_LT(ad.addPos, info->varCount);
                const MibVarDef& column = defs[ad.addPos];
                EXPECT_STREQ(column.label, ad.label);
                EXPECT_EQ(column.access & 0x0F, 6) << "the Add/Delete column is written";
                // The list view refuses an Add or Delete value that is not a named value of the column.
                ASSERT_NE(column.options, nullptr);
                EXPECT_GE(column.options->FindByLabel(ad.addValue), 0) << ad.addValue;
                EXPECT_GE(column.options->FindByLabel(ad.deleteValue), 0) << ad.deleteValue;
            }
        }
    }
    EXPECT_EQ(panels, 151 + 342 + 26); // editors, lists and the pages of the page dialogs
}
