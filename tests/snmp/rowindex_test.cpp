#include "snmp/vkoptionlist.h"
#include "snmp/vkrowindex.h"
#include "snmp/vksnmpvarlist.h"
#include "tests/snmp/raisedcode.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct IndexColumn {
    int32_t syntax;
    int32_t access = VkAccess::notaccess;
    const VkOptionList* options = nullptr;
};

// A table list whose index columns are the given ones, followed by one readable column.
VkSNMPVarList TableOf(const std::vector<IndexColumn>& columns) {
    std::vector<MibVarDef> defs;
    for (const IndexColumn& c : columns) {
        defs.push_back({" ", "index", c.syntax, c.access, c.options});
    }
    defs.push_back({"1.3.6.1.4.1.77413.1.1.2", "column", VkSyntax::integer, VkAccess::readonly});
    defs.push_back({});
    return VkSNMPVarList(defs.data(), MVT_FMV, static_cast<int32_t>(columns.size()));
}

// The row index written back from the values, as for the OID of a SET.
std::string RowIndexText(const VkSNMPVarList& list) {
    std::string text;
    for (int i = 0; i < list.IndexCount; ++i) {
        const std::string part = IndexPartToOid(list, i);
        if (!text.empty() && !part.empty()) {
            text += '.';
        }
        text += part;
    }
    return text;
}

// One table: its index columns, a row index, the values read from it and the index written back from
// them (the same index when empty).
struct IndexCase {
    const char* name;
    std::vector<IndexColumn> columns;
    std::string index;
    std::vector<std::string> values;
    std::string written;
};

// Splits each index into the values of every index column, as a walk step does, and writes it back.
void CheckReadAndWrite(const std::vector<IndexCase>& cases) {
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.name);
        VkSNMPVarList list = TableOf(c.columns);
        std::string rest = c.index;
        std::vector<std::string> values;
        for (int i = 0; i < list.IndexCount; ++i) {
            rest = ParseIndexPart(list, i, rest);
            values.push_back(list.Item(i).value);
        }
        EXPECT_EQ(rest, "") << "sub-identifiers left over";
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(RowIndexText(list), c.written.empty() ? c.index : c.written);
    }
}

const std::string kIPv6Ids = "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1";
const std::string kIPv6Hex = "FE800000000000000000000000000001";

const OptionPair kPorts[] = {{5, "Port 5"}, {6, "Port 6"}, {}};
const VkOptionList PortOptions(kPorts, 1, 0);

} // namespace

TEST(RowIndex, EveryKindReadsAndWritesBack) {
    const int32_t implied = VkAccess::notaccess | VkAccess::implied;
    CheckReadAndWrite({
        {"port and VLAN", {{VkSyntax::integer}, {VkSyntax::integer}}, "5.100", {"5", "100"}},
        {"negative integer", {{VkSyntax::integer}}, "4294967295", {"-1"}},
        {"address then integer",
         {{VkSyntax::ipaddress}, {VkSyntax::integer}},
         "10.0.0.1.7",
         {"10.0.0.1", "7"}},
        {"boolean", {{VkSyntax::boolean}, {VkSyntax::integer}}, "0.3", {"false", "3"}},
        {"unsigned", {{VkSyntax::guage}, {VkSyntax::counter}}, "4294967295.0", {"4294967295", "0"}},
        {"time ticks", {{VkSyntax::timeticks}, {VkSyntax::integer}}, "8640000.1", {"1 day 0:00:00.00", "1"}},
        {"counter64", {{VkSyntax::counter64}}, "1.2", {"4294967298"}},
        {"double", {{VkSyntax::double_}}, "0.1073217536", {"1.5"}},
        {"date-time serial", {{VkSyntax::bcdatetime}}, "0.1073217536", {"1899/12/31 12:00:00"}},
        {"MAC then integer",
         {{VkSyntax::macaddress}, {VkSyntax::integer}},
         "0.17.34.170.187.204.9",
         {"001122AABBCC", "9"}},
        {"date and time",
         {{VkSyntax::datetime}},
         "7.220.3.8.10.20.30.5.43.8.0",
         {"2012-3-8,10:20:30.5,+8:0"}},
        {"null", {{VkSyntax::null}, {VkSyntax::integer}}, "4", {"(NULL)", "4"}},
        {"last text with length", {{VkSyntax::displaystr}}, "3.97.98.99", {"abc"}},
        {"last text implied", {{VkSyntax::displaystr, implied}}, "97.98.99", {"abc"}},
        {"text then integer", {{VkSyntax::displaystr}, {VkSyntax::integer}}, "2.104.105.7", {"hi", "7"}},
        {"empty text then integer", {{VkSyntax::displaystr}, {VkSyntax::integer}}, "0.7", {"", "7"}},
        {"last octets with length",
         {{VkSyntax::integer}, {VkSyntax::octetstr}},
         "1.3.0.255.16",
         {"1", "00FF10"}},
        {"last octets implied",
         {{VkSyntax::integer}, {VkSyntax::octetstr, implied}},
         "1.0.255.16",
         {"1", "00FF10"}},
        {"octets then integer", {{VkSyntax::octetstr}, {VkSyntax::integer}}, "2.10.11.7", {"0A0B", "7"}},
        {"bit string then integer", {{VkSyntax::bitstr}, {VkSyntax::integer}}, "1.128.7", {"80", "7"}},
        {"eight octets without length",
         {{VkSyntax::integer}, {VkSyntax::octetstr}, {VkSyntax::integer}},
         "7.1.2.3.4.5.6.7.8.9",
         {"7", "0102030405060708", "9"},
         "7.8.1.2.3.4.5.6.7.8.9"},
        {"OID with length", {{VkSyntax::objectid}, {VkSyntax::integer}}, "3.1.3.6.5", {"1.3.6", "5"}},
        {"last OID implied",
         {{VkSyntax::displaystr}, {VkSyntax::objectid, implied}},
         "1.97.1.3.6.1",
         {"a", "1.3.6.1"}},
        {"IPv6 then integer",
         {{VkSyntax::ipv6address}, {VkSyntax::integer}},
         kIPv6Ids + ".7",
         {kIPv6Hex, "7"}},
        {"last IPv6 implied", {{VkSyntax::ipv6address, implied}}, kIPv6Ids, {kIPv6Hex}},
        {"option list",
         {{VkSyntax::integer, VkAccess::notaccess, &PortOptions}, {VkSyntax::integer}},
         "5.7",
         {"Port 5", "7"}},
    });
}

TEST(RowIndex, InetAddressPartsByLengthAndPlace) {
    const int32_t implied = VkAccess::notaccess | VkAccess::implied;
    CheckReadAndWrite({
        {"last IPv4 with length", {{VkSyntax::inetaddress}}, "4.10.1.2.3", {"10.1.2.3"}},
        {"last IPv4 without length", {{VkSyntax::inetaddress}}, "10.1.2.3", {"10.1.2.3"}, "4.10.1.2.3"},
        {"last IPv6 with length", {{VkSyntax::inetaddress}}, "16." + kIPv6Ids, {kIPv6Hex}},
        {"last IPv6 implied", {{VkSyntax::inetaddress, implied}}, kIPv6Ids, {kIPv6Hex}},
        {"last IPv6 with zone", {{VkSyntax::inetaddress}}, "17." + kIPv6Ids + ".5", {kIPv6Hex + "%0005"}},
        {"last IPv6 with four-digit zone",
         {{VkSyntax::inetaddress}},
         "17." + kIPv6Ids + ".1234",
         {kIPv6Hex + "%1234"}},
        {"IPv4 then integer",
         {{VkSyntax::inetaddress}, {VkSyntax::integer}},
         "4.10.1.2.3.9",
         {"10.1.2.3", "9"}},
        {"IPv6 then integer",
         {{VkSyntax::inetaddress}, {VkSyntax::integer}},
         "16." + kIPv6Ids + ".9",
         {kIPv6Hex, "9"}},
        {"two IPv4 of a six-column table",
         {{VkSyntax::integer},
          {VkSyntax::inetaddress},
          {VkSyntax::inetaddress},
          {VkSyntax::integer},
          {VkSyntax::integer},
          {VkSyntax::integer}},
         "1.4.10.0.0.1.4.10.0.0.2.5.6.7",
         {"1", "10.0.0.1", "10.0.0.2", "5", "6", "7"}},
    });
}

TEST(RowIndex, InetAddressValuesOfEveryLengthWrite) {
    VkSNMPVarList list = TableOf({{VkSyntax::inetaddress}});
    struct Case {
        std::string value;
        std::string written;
    } cases[] = {
        {"10.1.2.3", "4.10.1.2.3"},
        {"0A01020304050607", "8.10.1.2.3.4.5.6.7"},
        {kIPv6Hex, "16." + kIPv6Ids},
        {kIPv6Hex + "%", "17." + kIPv6Ids},
        {kIPv6Hex + "%5", "17." + kIPv6Ids + ".5"},
        {kIPv6Hex + "%0001", "17." + kIPv6Ids + ".1"},
        {kIPv6Hex + "0001", "17." + kIPv6Ids + ".1"},
        {kIPv6Hex + "%4294967295", "17." + kIPv6Ids + ".4294967295"},
        {std::string(70, 'A'), "35." +
                                   [] {
                                       std::string ids = "170";
                                       for (int k = 1; k < 35; ++k) {
                                           ids += ".170";
                                       }
                                       return ids;
                                   }()},
    };
    for (const Case& c : cases) {
        list.Item(0).value = c.value;
        EXPECT_EQ(IndexPartToOid(list, 0), c.written) << c.value;
    }
    for (const std::string& bad :
         {std::string(), std::string("10.1.2"), std::string("10.1.2.3.4"), kIPv6Hex.substr(0, 31) + "X",
          kIPv6Hex + "%x", kIPv6Hex + "%4294967296", kIPv6Hex + "%%1"}) {
        list.Item(0).value = bad;
        EXPECT_EQ(RaisedCode([&] { IndexPartToOid(list, 0); }), -518) << bad;
    }
}

TEST(RowIndex, ShortOrMalformedIndexesAreErrors) {
    struct Case {
        const char* name;
        std::vector<IndexColumn> columns;
        const char* index;
    } cases[] = {
        {"integer of nothing", {{VkSyntax::integer}}, ""},
        {"address of three", {{VkSyntax::ipaddress}, {VkSyntax::integer}}, "10.0.0"},
        {"MAC of three", {{VkSyntax::macaddress}, {VkSyntax::integer}}, "1.2.3"},
        {"length past the end", {{VkSyntax::octetstr}, {VkSyntax::integer}}, "5.1.2"},
        {"text length past the end", {{VkSyntax::displaystr}, {VkSyntax::integer}}, "4294967295.1"},
        {"OID length past the end", {{VkSyntax::objectid}, {VkSyntax::integer}}, "9.1"},
        {"counter64 of one", {{VkSyntax::counter64}}, "1"},
        {"date of ten", {{VkSyntax::datetime}}, "1.2.3.4.5.6.7.8.9.10"},
        {"IPv6 of fifteen",
         {{VkSyntax::ipv6address}, {VkSyntax::integer}},
         "1.2.3.4.5.6.7.8.9.10.11.12.13.14.15"},
        {"last inet of three", {{VkSyntax::inetaddress}}, "1.2.3"},
        {"not an index", {{VkSyntax::integer}}, "1..2"},
        {"letters", {{VkSyntax::integer}}, "a.b"},
    };
    for (const Case& c : cases) {
        VkSNMPVarList list = TableOf(c.columns);
        EXPECT_EQ(RaisedCode([&] { ParseIndexPart(list, 0, c.index); }), -514) << c.name;
    }
    VkSNMPVarList unknown = TableOf({{99}});
    EXPECT_EQ(RaisedCode([&] { ParseIndexPart(unknown, 0, "1"); }), -511);
    unknown.Item(0).value = "1";
    EXPECT_EQ(RaisedCode([&] { IndexPartToOid(unknown, 0); }), -511);
}

TEST(RowIndex, ValuesThatCannotNameARowAreRefused) {
    struct Case {
        int32_t syntax;
        const char* value;
    } cases[] = {
        {VkSyntax::integer, "(NOTDONE)"},
        {VkSyntax::displaystr, "(NOTDONE)"},
        {VkSyntax::integer, "x"},
        {VkSyntax::guage, "-1"},
        {VkSyntax::boolean, "yes"},
        {VkSyntax::ipaddress, "10.0.0"},
        {VkSyntax::macaddress, "0011223344"},     // five octets would name another row
        {VkSyntax::macaddress, "00112233445566"}, // and so would seven
        {VkSyntax::macaddress, "00AABBCCDDE"},    // a digit short is not padded into 000AABBCCDDE
        {VkSyntax::macaddress, "00AABBCCDDEEF"},
        {VkSyntax::ipv6address, "FE80"},
        {VkSyntax::ipv6address, "20010DB800000000000000000000001"}, // 31 digits
        {VkSyntax::inetaddress, "20010DB800000000000000000000001"},
        {VkSyntax::inetaddress, "0A01020304050607080"}, // an odd digit is one missing, not an octet
        {VkSyntax::octetstr, "XY"},
        {VkSyntax::objectid, "1.x"},
        {VkSyntax::timeticks, "12"},
        {VkSyntax::counter64, "-1"},
        {VkSyntax::datetime, "today"},
    };
    for (const Case& c : cases) {
        VkSNMPVarList list = TableOf({{c.syntax}});
        list.Item(0).value = c.value;
        EXPECT_EQ(RaisedCode([&] { IndexPartToOid(list, 0); }), -518) << c.syntax << " " << c.value;
    }
}
