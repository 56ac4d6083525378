#pragma once

#include "snmp/mibvardef.h"
#include "snmp/vksnmperror.h"
#include "tests/common/simswitch.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class VkSNMPRequest;
class VkSNMPVarList;

// The tables of tests/snmp/seeds/requests.json (and the system group) as descriptor arrays.
namespace testtables {

// sysDescr, sysObjectID, sysContact.
extern const MibVarDef kSystem[];
// 1.3.6.1.3.9990.1.1: index (from the row index), name and count of three rows.
extern const MibVarDef kThree[];
// 1.3.6.1.3.9990.2.1: the index and column 1 only; the table's other column is column 10.
extern const MibVarDef kPrefixFirst[];
// 1.3.6.1.3.9990.4.1: name in every row, count in rows 1 and 3 only.
extern const MibVarDef kSparse[];
// 1.3.6.1.3.9990.3.1: index, name, port list, RowStatus.
extern const MibVarDef kPorts[];
// 1.3.999.1.1: the last table of the agent's view.
extern const MibVarDef kLast[];

} // namespace testtables

// Time-outs of one try, in units of 10 ms, for tests whose agent answers some requests and leaves
// others without a usable answer: a request the agent answers waits long enough for a machine under
// load, which may answer hundreds of milliseconds late; one it leaves unanswered ends soon, so that the
// test does not wait seconds for a time-out it expects.
inline constexpr int32_t kAnsweredTimeout = 500;
inline constexpr int32_t kUnansweredTimeout = 20;
// A try that ends by its time-out although the test needs what the agent sends in the meantime (a
// datagram that is no reply, or the answer to a copy sent again after an unanswered one): long enough
// for that to come on a loaded machine, short enough for the test to wait it out.
inline constexpr int32_t kWaitedOutTimeout = 100;

// Tests of requests against the simulated switch of the executable's fixture: the program's session is
// opened once, and every test starts with the session defaults aimed at the switch (v2c, one retry, a
// time-out of two seconds) and an empty prompt record.
class RequestSessionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // The session defaults aimed at an agent on 127.0.0.1.
    static void AimDefaults(uint16_t port, int version);
    // Puts the three rows of testtables::kThree back as the seed has them, for tests that write them.
    void RestoreThreeTable() const;

    SimSwitch switch_;
};

// The value texts of a list, one per variable.
std::vector<std::string> Values(const VkSNMPVarList& list);

using Rows = std::vector<std::vector<std::string>>;

// A read run to its end with the engine's steps, blocking or through completions: the values of every
// variable after each step that produced a row (a scalar read's one result), whether every step
// succeeded, the last outcome of a completion and the number of steps. `afterRow`, when given, runs
// after each row is kept and before the next step is sent (where a test shortens the time-out for the
// steps its agent leaves unanswered).
struct Walk {
    Rows rows;
    bool ok = true;
    VkSNMPError last;
    int steps = 0;
};
Walk RunWalk(VkSNMPRequest& request, bool blocking, const std::function<void(const Walk&)>& afterRow = {});
