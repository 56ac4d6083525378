// The named variable positions the generator writes beside the dictionary: each name stands for the
// descriptor whose label it was made from, in both arrays of a per-model pair, and no array is left
// without names.

#include "mib/mibdictionary.h"
#include "mib/oid_bridging.h"
#include "mib/oid_permodel.h"
#include "tests/mib/varpositions.h"

#include <gtest/gtest.h>
#include <set>

TEST(MibVarPositions, EveryNameStandsForTheDescriptorOfItsLabel) {
    std::set<const MibArray*> named;
    for (const ArrayPositions& entry : AllArrayPositions()) {
        const MibArray& array = *entry.array;
        SCOPED_TRACE(array.key);
        EXPECT_TRUE(named.insert(&array).second) << "named twice";
        ASSERT_EQ(static_cast<int>(entry.positions.size()), array.varCount);
        for (int i = 0; i < array.varCount; ++i) {
            const VarPosition& var = entry.positions[i];
            ASSERT_EQ(var.position, i) << var.label;
            EXPECT_STREQ(array.defs[i].label, var.label);
            if (array.IsPerModel()) {
                EXPECT_STREQ(array.defs52[i].label, var.label);
            }
        }
    }
    std::set<const MibArray*> catalogued(MibArrays().begin(), MibArrays().end());
    EXPECT_EQ(named, catalogued);
}

// A dialog names the array and its variables; the symbols carry what the request needs.
TEST(MibVarPositions, ArraySymbolsCarryTheirCounts) {
    const MibArray& vlans = QBridgeVlanNameTable::Array;
    EXPECT_STREQ(vlans.key, "1.3.6.1.2.1.17.7.1.4.3.1");
    EXPECT_EQ(vlans.varCount, 6);
    EXPECT_EQ(vlans.indexCount, 1);
    EXPECT_FALSE(vlans.IsPerModel());
    EXPECT_STREQ(vlans.defs[QBridgeVlanNameTable::UntaggedPorts].label, "Untagged Ports");
    EXPECT_EQ(FindMibArray(vlans.key), &vlans);

    // A per-model pair is one symbol with one set of names for both models.
    const MibArray& trunks = TrunkMasterPortTable::Array;
    EXPECT_TRUE(trunks.IsPerModel());
    EXPECT_EQ(FindMibArray("1.3.6.1.4.1.77413.11.114.1.{1|3}.2.9.3.1"), &trunks);
    EXPECT_STREQ(trunks.defs[TrunkMasterPortTable::MasterPort].oid, "1.3.6.1.4.1.77413.11.114.1.1.2.9.3.1.3");
    EXPECT_STREQ(trunks.defs52[TrunkMasterPortTable::MasterPort].oid,
                 "1.3.6.1.4.1.77413.11.114.1.3.2.9.3.1.3");
}
