#include "snmp/skipflagsguard.h"
#include "snmp/vknametables.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmpvarlist.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

const OptionPair kStatus[] = {{1, "enabled"}, {2, "disabled"}, {}};
const VkOptionList StatusOptions(kStatus, 1, 0);
const std::string kInitialValue = "7";

const MibVarDef kPortTable[] = {
    {" ", "Port", VkSyntax::integer, VkAccess::notaccess},
    {"1.3.6.1.2.1.2.2.1.7", "Admin Status", VkSyntax::integer, VkAccess::readwrite, &StatusOptions},
    {"1.3.6.1.2.1.2.2.1.10", "In Octets", VkSyntax::counter, VkAccess::readonly, nullptr, "$1*2", nullptr,
     nullptr, &kInitialValue},
    {},
};

const MibVarDef kOneScalar[] = {{"1.3.6.1.2.1.1.5", "Name", VkSyntax::displaystr, VkAccess::readwrite}, {}};

} // namespace

TEST(VkSNMPVarList, CopiesDescriptorsUpToTheEndRecord) {
    EXPECT_EQ(CountMibVarDefs(nullptr), 0);
    EXPECT_EQ(CountMibVarDefs(kOneScalar), 1);

    VkSNMPVarList list(kPortTable, MVT_FMV, 1);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Kind, MVT_FMV);
    EXPECT_EQ(list.IndexCount, 1);
    EXPECT_TRUE(list.InstanceSuffix.empty());
    EXPECT_EQ(list.Item(0).oid, " ");
    EXPECT_EQ(list.Item(1).label, "Admin Status");
    EXPECT_EQ(list.Item(1).options, &StatusOptions);
    EXPECT_FALSE(list.Item(1).text1.has_value());
    EXPECT_EQ(list.Item(2).text1, "$1*2");
    EXPECT_EQ(list.Item(2).value, "7");
    EXPECT_TRUE(list.Item(1).value.empty());
    EXPECT_THROW(list.Item(3), std::out_of_range);
    EXPECT_THROW(list.Item(-1), std::out_of_range);

    list.Append(nullptr);
    EXPECT_EQ(list.Count(), 3);
    list.Append(kOneScalar);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Item(3).label, "Name");
}

TEST(VkSNMPVarList, AssignmentCopiesVariablesButKeepsTheSuffix) {
    VkSNMPVarList source(kPortTable, MVT_UMV, 1);
    source.Description = " Ports";
    source.Item(1).value = "disabled";
    source.Item(1).lastOid = "1.3.6.1.2.1.2.2.1.7.5";
    source.Item(2).access |= VkAccess::invalid;

    VkSNMPVarList target;
    target.InstanceSuffix = "0";
    target = source;
    EXPECT_EQ(target.InstanceSuffix, "0");
    EXPECT_EQ(target.Kind, MVT_UMV);
    EXPECT_EQ(target.IndexCount, 1);
    EXPECT_EQ(target.Description, " Ports");
    ASSERT_EQ(target.Count(), 3);
    EXPECT_EQ(target.Item(1).value, "disabled");
    EXPECT_EQ(target.Item(1).lastOid, "1.3.6.1.2.1.2.2.1.7.5");
    EXPECT_FALSE(target.IsReadable(2));

    // A deep copy: changing one list leaves the other alone.
    target.Item(1).value = "enabled";
    EXPECT_EQ(source.Item(1).value, "disabled");

    VkSNMPVarList copy(source);
    EXPECT_TRUE(copy.InstanceSuffix.empty());
    EXPECT_EQ(copy.Item(1).value, "disabled");

    const VkSNMPVarList empty;
    target = empty;
    EXPECT_EQ(target.Count(), 0);
    EXPECT_EQ(target.Kind, SVT_SV);
    EXPECT_EQ(target.IndexCount, 0);
    EXPECT_EQ(target.InstanceSuffix, "0");
}

TEST(VkSNMPVarList, AccessPredicatesFollowFlagsAndKind) {
    struct Case {
        int32_t access;
        uint8_t kind;
        int position; // position 0 is an index column of a list with IndexCount 2
        bool readable, writable, visible, hidden;
    } cases[] = {
        {VkAccess::notaccess, MVT_FMV, 0, false, true, true, false},
        {VkAccess::notaccess, MVT_SV, 0, false, false, true, false},
        {VkAccess::readonly, MVT_FMV, 2, true, false, true, false},
        {VkAccess::readwrite, SVT_SV, 2, true, true, true, false},
        {VkAccess::readwrite | VkAccess::invalid, SVT_SV, 2, false, false, false, true},
        {VkAccess::readwrite | VkAccess::hidden, SVT_SV, 2, true, true, false, true},
        {VkAccess::writeonly, SVT_SV, 2, false, true, false, true},
        {VkAccess::writeonly | VkAccess::implied, SVT_SV, 2, false, true, false, false},
        {VkAccess::derived, SVT_SV, 2, false, false, true, false},
        {0, SVT_SV, 2, false, false, false, false},
        {VkAccess::notaccess | VkAccess::implied, MVT_UMV, 0, false, true, true, false},
    };
    for (const Case& c : cases) {
        MibVarDef defs[] = {{" ", "a", 2, VkAccess::notaccess},
                            {" ", "b", 2, VkAccess::notaccess},
                            {"1.3.6.1.4.1.77413.1", "c", 2, VkAccess::readonly},
                            {}};
        defs[c.position].access = c.access;
        VkSNMPVarList list(defs, c.kind, 2);
        SCOPED_TRACE(::testing::Message() << "access " << c.access << " kind " << int(c.kind));
        EXPECT_EQ(list.IsReadable(c.position), c.readable);
        EXPECT_EQ(list.IsWritable(c.position), c.writable);
        EXPECT_EQ(list.IsVisibleColumn(c.position), c.visible);
        EXPECT_EQ(list.IsHiddenColumn(c.position), c.hidden);
        EXPECT_EQ(list.IsImplied(c.position), (c.access & VkAccess::implied) != 0);
    }
}

TEST(VkSNMPVarList, InvalidFlagTakesAVariableOutUntilCleared) {
    VkSNMPVarList list(kPortTable, MVT_FMV, 1);
    EXPECT_EQ(list.VisibleColumnCount(), 3);
    EXPECT_EQ(list.HiddenColumnCount(), 0);
    list.Item(1).access |= VkAccess::invalid;
    EXPECT_FALSE(list.IsReadable(1));
    EXPECT_FALSE(list.IsWritable(1));
    EXPECT_EQ(list.VisibleColumnCount(), 2);
    EXPECT_EQ(list.HiddenColumnCount(), 1);
    list.Item(1).access &= ~VkAccess::invalid;
    EXPECT_TRUE(list.IsReadable(1));
    EXPECT_TRUE(list.IsWritable(1));
}

TEST(VkSNMPVarList, InstancesAndSuffixFormBaseOids) {
    VkSNMPVarList list(kPortTable, MVT_SV, 0);
    list.AppendInstance("5");
    EXPECT_EQ(list.Item(2).oid, "1.3.6.1.2.1.2.2.1.10.5");
    EXPECT_EQ(list.BaseOid(2), "1.3.6.1.2.1.2.2.1.10.5");
    list.AppendInstance("5");
    EXPECT_EQ(list.Item(2).oid, "1.3.6.1.2.1.2.2.1.10.5.5");

    VkSNMPVarList scalars(kOneScalar, MVT_SV, 0);
    scalars.InstanceSuffix = "0";
    EXPECT_EQ(scalars.BaseOid(0), "1.3.6.1.2.1.1.5.0");
    EXPECT_EQ(scalars.Item(0).oid, "1.3.6.1.2.1.1.5");
}

TEST(VkNameTables, HoldTheLibraryVocabulary) {
    EXPECT_EQ(VarListKindNames.Count(), 4);
    EXPECT_EQ(VarListKindNames.ValueToLabel("2"), "MVT_FMV");
    EXPECT_EQ(SyntaxNames.Count(), 28);
    EXPECT_EQ(SyntaxNames.Item(0).label, "integer");
    EXPECT_EQ(SyntaxNames.Item(27).label, "inetaddress");
    EXPECT_EQ(SyntaxNames.ValueToLabel("72"), "double");
    EXPECT_EQ(SyntaxNames.LabelToValue("guage"), "66");
    EXPECT_EQ(AccessNames.Count(), 7);
    EXPECT_EQ(AccessNames.ValueToLabel("32"), "invalid");
}

// The one guard of every write that leaves variables out: whatever the write did to the skip flags,
// they are as before once the guard ends or is restored early; flags set after an early restore stay.
TEST(SkipFlagsGuard, PutsEverySkipFlagBack) {
    VkSNMPVarList list(kPortTable, MVT_FMV, 1);
    list.Item(2).access |= VkAccess::invalid; // a flag of the caller's own
    const auto skipped = [&list] {
        std::vector<bool> flags;
        for (int i = 0; i < list.Count(); ++i) {
            flags.push_back((list.Item(i).access & VkAccess::invalid) != 0);
        }
        return flags;
    };
    {
        SkipFlagsGuard guard(list, {1, 7, -1}); // positions outside the list are passed over
        EXPECT_EQ(skipped(), (std::vector<bool>{false, true, true}));
        list.Item(2).access &= ~VkAccess::invalid;
        guard.Skip(0);
        EXPECT_THROW(guard.Skip(3), std::out_of_range);
    }
    EXPECT_EQ(skipped(), (std::vector<bool>{false, false, true}));
    {
        SkipFlagsGuard guard(list, {0});
        guard.Restore();
        list.Item(1).access |= VkAccess::invalid;
    }
    EXPECT_EQ(skipped(), (std::vector<bool>{false, true, true})) << "a flag set after the restore stays";
}
