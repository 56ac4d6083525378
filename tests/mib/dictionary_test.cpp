// The shape of the whole dictionary: the totals it must hold and the rules every array keeps.

#include "mib/mibdictionary.h"
#include "snmp/vkoptionlist.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One descriptor array as a dialog reads it: a per-model pair counts as two arrays.
struct ArrayView {
    const MibArray* info;
    const MibVarDef* defs;
};

std::vector<ArrayView> AllArrays() {
    std::vector<ArrayView> out;
    for (const MibArray* info : MibArrays()) {
        out.push_back({info, info->defs});
        if (info->IsPerModel()) {
            out.push_back({info, info->defs52});
        }
    }
    return out;
}

bool IsPlaceholder(const char* oid) {
    return std::string_view(oid).find_first_not_of(' ') == std::string_view::npos;
}

// The per-model tables stand below this prefix, followed by the model arc (1 or 3).
constexpr std::string_view ModelTablesPrefix = "1.3.6.1.4.1.77413.11.114.1.";

bool IsIndex(const MibVarDef& d) {
    return (d.access & ~VkAccess::implied) == VkAccess::notaccess;
}

} // namespace

TEST(MibDictionary, HoldsTheStatedTotals) {
    int arrays = 0, descriptors = 0, placeholders = 0, implied41 = 0, implied42 = 0, pairs = 0;
    for (const ArrayView& a : AllArrays()) {
        ++arrays;
        for (const MibVarDef* d = a.defs; d->oid != nullptr; ++d) {
            ++descriptors;
            placeholders += IsPlaceholder(d->oid) ? 1 : 0;
            implied41 += d->access == 0x41 ? 1 : 0;
            implied42 += d->access == 0x42 ? 1 : 0;
        }
    }
    for (const MibArray* info : MibArrays()) {
        pairs += info->IsPerModel() ? 1 : 0;
    }
    EXPECT_EQ(arrays, 720);
    EXPECT_EQ(descriptors, 4190);
    EXPECT_EQ(placeholders, 173);
    EXPECT_EQ(implied41, 11);
    EXPECT_EQ(implied42, 2);
    EXPECT_EQ(pairs, 56);
}

TEST(MibDictionary, EveryArrayKeepsTheRecordRules) {
    const std::set<int> syntaxes = {2, 3, 4, 6, 64, 65, 66, 67, 70, 73, 74, 76, 77, 78, 81};
    const std::set<int> accesses = {1, 2, 6, 0x41, 0x42};
    int smallest = 1000, largest = 0;
    for (const ArrayView& a : AllArrays()) {
        SCOPED_TRACE(a.info->key);
        const int n = CountMibVarDefs(a.defs);
        smallest = std::min(smallest, n);
        largest = std::max(largest, n);
        EXPECT_EQ(n, a.info->varCount);
        int indexes = 0;
        bool columnSeen = false;
        for (int i = 0; i < n; ++i) {
            const MibVarDef& d = a.defs[i];
            EXPECT_NE(d.label, nullptr);
            EXPECT_TRUE(syntaxes.count(d.syntax)) << d.label;
            EXPECT_TRUE(accesses.count(d.access)) << d.label;
            if (IsIndex(d)) {
                ++indexes;
                EXPECT_FALSE(columnSeen) << "index column after other columns: " << d.label;
            } else {
                columnSeen = true;
                EXPECT_FALSE(IsPlaceholder(d.oid)) << "placeholder OID on a column: " << d.label;
            }
            EXPECT_EQ(d.text1, nullptr);
            EXPECT_EQ(d.text2, nullptr);
            EXPECT_EQ(d.text3, nullptr);
            EXPECT_EQ(d.value, nullptr);
            EXPECT_EQ(d.lastOid, nullptr);
        }
        EXPECT_EQ(indexes, a.info->indexCount);
        // The end record is zero in every field, not only in its oid.
        const MibVarDef& end = a.defs[n];
        EXPECT_TRUE(end.label == nullptr && end.syntax == 0 && end.access == 0 && end.options == nullptr);
    }
    EXPECT_EQ(smallest, 1);
    EXPECT_EQ(largest, 41);
}

TEST(MibDictionary, KeysAreUniqueAndNameTheirArrays) {
    std::set<std::string> keys;
    for (const MibArray* info : MibArrays()) {
        SCOPED_TRACE(info->key);
        EXPECT_TRUE(keys.insert(info->key).second) << "duplicate key";
        const std::string key = info->key;
        const std::string base = key.substr(0, key.find(' '));
        // The base is the longest common prefix of the columns' OIDs, placeholders left out.
        const MibVarDef* defs = info->defs;
        std::vector<std::string> oids;
        for (const MibVarDef* d = defs; d->oid != nullptr; ++d) {
            if (!IsPlaceholder(d->oid)) {
                std::string oid = d->oid;
                if (info->IsPerModel()) {
                    oid.replace(ModelTablesPrefix.size(), 1, "{1|3}");
                }
                oids.push_back(oid);
            }
        }
        ASSERT_FALSE(oids.empty());
        for (const std::string& oid : oids) {
            EXPECT_TRUE(oid == base || oid.starts_with(base + ".")) << oid;
        }
        // A bracket key names the first column's label and the number of variables.
        if (key.find(" [") != std::string::npos) {
            const std::string bracket =
                " [" + std::string(defs[0].label) + ", " + std::to_string(info->varCount) + " vars";
            EXPECT_EQ(key.substr(base.size(), bracket.size()), bracket);
            const char next =
                key.size() > base.size() + bracket.size() ? key[base.size() + bracket.size()] : 0;
            EXPECT_TRUE(next == ']' || next == ',') << "bracket does not end after the count";
        }
        EXPECT_EQ(key.find("{1|3}") != std::string::npos, info->IsPerModel());
    }
    EXPECT_EQ(keys.size(), MibArrays().size());
}

TEST(MibDictionary, PerModelPairsDifferOnlyInTheModelArc) {
    for (const MibArray* info : MibArrays()) {
        if (!info->IsPerModel()) {
            continue;
        }
        SCOPED_TRACE(info->key);
        ASSERT_EQ(CountMibVarDefs(info->defs), CountMibVarDefs(info->defs52));
        for (int i = 0; info->defs[i].oid != nullptr; ++i) {
            const MibVarDef& d28 = info->defs[i];
            const MibVarDef& d52 = info->defs52[i];
            std::string oid28 = d28.oid, oid52 = d52.oid;
            if (!IsPlaceholder(d28.oid)) {
                ASSERT_TRUE(oid28.starts_with(std::string(ModelTablesPrefix) + "1.")) << oid28;
                ASSERT_TRUE(oid52.starts_with(std::string(ModelTablesPrefix) + "3.")) << oid52;
                oid52[ModelTablesPrefix.size()] = '1';
            }
            EXPECT_EQ(oid28, oid52);
            EXPECT_STREQ(d28.label, d52.label);
            EXPECT_EQ(d28.syntax, d52.syntax);
            EXPECT_EQ(d28.access, d52.access);
            EXPECT_EQ(d28.options, d52.options);
        }
    }
}

TEST(MibDictionary, DescriptorsUseCatalogueListsAsOftenAsStated) {
    std::map<std::string, int> uses;
    for (const ArrayView& a : AllArrays()) {
        for (const MibVarDef* d = a.defs; d->oid != nullptr; ++d) {
            if (d->options != nullptr) {
                const char* name = MibOptionListName(d->options);
                ASSERT_NE(name, nullptr)
                    << a.info->key << ": " << d->label << " uses a list outside the catalogue";
                ++uses[name];
            }
        }
    }
    const std::map<std::string, int> stated = {
        {"EnabledDisabledOptions", 266},     {"RowStatusOptions", 149},
        {"TruthValueOptions", 75},           {"DisabledEnabledFrom2Options", 55},
        {"OtherDisabledEnabledOptions", 39}, {"ActiveCreateAndGoDestroyOptions", 26},
        {"OtherStartOptions", 24},           {"StorageTypeOptions", 23},
    };
    for (const auto& [name, count] : stated) {
        EXPECT_EQ(uses[name], count) << name;
    }
    // Only the summer-time dialog's lists are named by no descriptor.
    std::set<std::string> unused;
    for (const MibOptionListInfo& info : MibOptionLists()) {
        if (!uses.count(info.name)) {
            unused.insert(info.name);
        }
    }
    EXPECT_EQ(unused, (std::set<std::string>{"MonthOptions", "WeekDayOptions", "WeekOfMonthOptions"}));
}
