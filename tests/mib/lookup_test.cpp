// Finding arrays by the keys the commands use, and picking the per-model array for a switch.

#include "mib/mibdictionary.h"
#include "mib/oid_bridging.h"
#include "mib/oid_permodel.h"
#include "mib/oid_system.h"
#include "snmp/sessioncontext.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr const char* Model28 = "1.3.6.1.4.1.77413.10.114.1.1";
constexpr const char* Model52 = "1.3.6.1.4.1.77413.10.114.1.3";

} // namespace

TEST(MibLookup, FindsArraysByEveryFormOfKey) {
    struct Case {
        const char* key;
        int varCount;
        int indexCount;
        const char* firstLabel;
    };
    const Case cases[] = {
        {"1.3.6.1.2.1.1.2", 1, 0, "sysObjectID"},
        {"1.3.6.1.4.1.77413.12.11.1.9.4.1 [ID, 9 vars]", 9, 1, "ID"},
        {"1.3.6.1.4.1.77413.12.11.1.9.4.1 [Management ID, 14 vars]", 14, 1, "Management ID"},
        {"1.3.6.1.2.1.17 [Port Number, 3 vars, .6.1.2.1.1.2]", 3, 1, "Port Number"},
        {"1.3.6.1.4.1.77413.11.114.1.{1|3}.2.9.3.1", 6, 1, "Index"},
        {"1.3.6.1.4.1.77413.11.114.1.{1|3}.3.2.5.1 [Route Destination, 7 vars]", 7, 3, "Route Destination"},
        {"1.3.111.2.802.1.1.8.1.7.1.1", 41, 3, "MD Index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const MibArray* info = FindMibArray(c.key);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->varCount, c.varCount);
        EXPECT_EQ(info->indexCount, c.indexCount);
        EXPECT_STREQ(info->defs[0].label, c.firstLabel);
    }
    // Keys are matched whole: a shared base without its bracket, a concrete model arc, a key with
    // blanks added or cut short names no array.
    for (const char* key :
         {"1.3.6.1.4.1.77413.12.11.1.9.4.1", "1.3.6.1.4.1.77413.11.114.1.1.2.9.3.1", "1.3.6.1.2.1.1.2 ",
          "1.3.6.1.2.1.1", "", "1.3.6.1.2.1.17 [Port Number, 3 vars]"}) {
        EXPECT_EQ(FindMibArray(key), nullptr) << key;
    }
}

TEST(MibLookup, TheModelArcFollowsTheSysObjectId) {
    const struct {
        const char* sysObjectId;
        int arc;
    } cases[] = {
        {Model28, 1},
        {Model52, 3},
        {"1.3.6.1.4.1.77413.10.114.1.2", 0},
        {"1.3.6.1.4.1.77413.10.114.1.10", 0},
        {"1.3.6.1.4.1.77413.10.114.1.1.0", 0},
        {"1.3.6.1.4.1.77413.10.114.1", 0},
        {"1.3.6.1.4.1.8072.3.2.10", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ModelArcOf(c.sysObjectId), c.arc) << c.sysObjectId;
    }
}

TEST(MibLookup, PicksTheArrayOfTheSwitchModel) {
    const MibArray* trunk = FindMibArray("1.3.6.1.4.1.77413.11.114.1.{1|3}.2.9.3.1");
    ASSERT_NE(trunk, nullptr);
    ASSERT_TRUE(trunk->IsPerModel());
    const MibVarDef* for28 = PickModelArray(*trunk, Model28);
    const MibVarDef* for52 = PickModelArray(*trunk, Model52);
    ASSERT_NE(for28, nullptr);
    ASSERT_NE(for52, nullptr);
    EXPECT_STREQ(for28[1].oid, "1.3.6.1.4.1.77413.11.114.1.1.2.9.3.1.3");
    EXPECT_STREQ(for52[1].oid, "1.3.6.1.4.1.77413.11.114.1.3.2.9.3.1.3");
    EXPECT_EQ(PickModelArray(*trunk, "1.3.6.1.4.1.77413.10.114.1.2"), nullptr);
    EXPECT_EQ(PickModelArray(*trunk, ""), nullptr);

    // The front panels read the LED status array of their own model.
    const MibArray* leds = FindMibArray("1.3.6.1.4.1.77413.11.114.1.{1|3}.2.1.1.4");
    ASSERT_NE(leds, nullptr);
    EXPECT_EQ(PickModelArray(*leds, Model28), DeviceManagementFrontPanelLedStatus::Array.defs);
    EXPECT_EQ(PickModelArray(*leds, Model52), DeviceManagementFrontPanelLedStatus::Array.defs52);

    // An array that exists once serves every device.
    const MibArray* sysObjectId = FindMibArray("1.3.6.1.2.1.1.2");
    ASSERT_NE(sysObjectId, nullptr);
    EXPECT_EQ(PickModelArray(*sysObjectId, "1.3.6.1.4.1.8072.3.2.10"), SystemSysObjectID::Array.defs);
    EXPECT_EQ(PickModelArray(*sysObjectId, Model52), SystemSysObjectID::Array.defs);
}

// Dialogs and generic views read through the session's model: the 52-port switch gets the 52-port
// subtree, another device none of a per-model pair (its dialog opens empty) but every other array.
TEST(MibLookup, ConnectedModelArrayFollowsTheSessionModel) {
    const struct {
        std::string objectId;
        const MibVarDef* trunks;
        const MibVarDef* vlans;
    } cases[] = {
        {Model28, TrunkMasterPortTable::Array.defs, QBridgeVlanNameTable::Array.defs},
        {"1.3.6.1.4.1.77413.10.114.1.3", TrunkMasterPortTable::Array.defs52,
         QBridgeVlanNameTable::Array.defs},
        {"1.3.6.1.4.1.8072.3.2.10", nullptr, QBridgeVlanNameTable::Array.defs},
        {"", nullptr, QBridgeVlanNameTable::Array.defs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objectId);
        ModelObjectId = c.objectId;
        EXPECT_EQ(ConnectedModelArray(TrunkMasterPortTable::Array), c.trunks);
        EXPECT_EQ(ConnectedModelArray(QBridgeVlanNameTable::Array), c.vlans);
    }
    ResetSessionContext();
}

TEST(MibLookup, PlaceholderIndexColumnsKeepTheirText) {
    // An index column with no OID of its own is a single blank, an empty text or two blanks.
    const struct {
        const char* key;
        int position;
        const char* oid;
    } cases[] = {
        {"1.3.6.1.4.1.77413.12.11.1.11.6.1.1.100", 0, " "},
        {"1.3.6.1.2.1.17.7.1.4.3.1", 0, ""},
        {"1.0.8802.1.1.1.1.2.4.1", 0, ""},
        {"1.3.6.1.2.1.10.131.1.1.1.1", 0, "  "},
    };
    for (const auto& c : cases) {
        const MibArray* info = FindMibArray(c.key);
        ASSERT_NE(info, nullptr) << c.key;
        EXPECT_STREQ(info->defs[c.position].oid, c.oid) << c.key;
        EXPECT_EQ(info->defs[c.position].access, VkAccess::notaccess) << c.key;
    }
}
