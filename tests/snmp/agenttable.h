#pragma once

#include "snmp/mibvardef.h"
#include "tests/snmp/scriptedagent.h"

#include <functional>

// The table that the tests' own agent serves to the request tests: an index and two columns (a name and
// a count) of three rows under 1.3.6.1.4.1.99.1.1, and an object after the table, so that a walk leaves
// the table by its OIDs.
namespace agenttable {

inline const char* const kEntry = "1.3.6.1.4.1.99.1.1";

inline const MibVarDef kTable[] = {
    {" ", "Index", VkSyntax::integer, VkAccess::notaccess},
    {"1.3.6.1.4.1.99.1.1.2", "Name", VkSyntax::displaystr, VkAccess::readonly},
    {"1.3.6.1.4.1.99.1.1.3", "Count", VkSyntax::integer, VkAccess::readonly},
    {},
};

inline agent::Oid Column(int column, int row) {
    agent::Oid oid = agent::ParseOid(kEntry);
    oid.push_back(static_cast<uint32_t>(column));
    oid.push_back(static_cast<uint32_t>(row));
    return oid;
}

// Names "a", "b", "c" and counts 10, 20, 30.
inline agent::Values ThreeRows() {
    agent::Values values;
    const char* names[] = {"a", "b", "c"};
    for (int row = 1; row <= 3; ++row) {
        values[Column(2, row)] = agent::OctetsValue(Column(2, row), names[row - 1]);
        values[Column(3, row)] = agent::IntegerValue(Column(3, row), row * 10);
    }
    values[agent::ParseOid("1.3.6.1.4.1.99.2.0")] =
        agent::IntegerValue(agent::ParseOid("1.3.6.1.4.1.99.2.0"), 7);
    return values;
}

// Changes a reply of the honest agent before it goes out.
using Twist = std::function<void(const agent::Request&, int sequence, agent::Reply&)>;

} // namespace agenttable
