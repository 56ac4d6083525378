#include "mib/mibdictionary.h"
#include "snmp/snmpsession.h"
#include "snmp/vksnmprequest.h"
#include "snmp/vksnmpvarlist.h"
#include "tests/common/simswitch.h"

#include <gtest/gtest.h>
#include <string>

#include <QTemporaryDir>

// Every descriptor array of the dictionary, read through a variable list from the simulated switch of
// each model: a scalar group by GET, a table walked to its end by GET-NEXT. Every array is readable, so
// no read may end in an error (a time-out included).
namespace {

constexpr const char* kModelOids[] = {"1.3.6.1.4.1.77413.10.114.1.1", "1.3.6.1.4.1.77413.10.114.1.3"};
constexpr int kMaxSteps = 5000;

struct ReadResult {
    bool ok = true;
    int rows = 0;
    VkSNMPError failure;
};

ReadResult ReadArray(const MibVarDef* defs, int indexCount) {
    VkSNMPRequest request;
    request.Timeout = 300;
    request.VarList = VkSNMPVarList(defs, indexCount > 0 ? MVT_UMV : SVT_SV, indexCount);
    ReadResult result;
    bool ok = true;
    bool first = true;
    while (result.rows < kMaxSteps && request.Get(ok, first)) {
        first = false;
        ++result.rows;
    }
    result.ok = ok && result.rows < kMaxSteps;
    result.failure = request.LastFailure();
    return result;
}

class ReadEveryArray : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        static QTemporaryDir workDir;
        InitSnmpSession(workDir.path().toStdString());
    }
};

TEST_P(ReadEveryArray, ReadsWithoutError) {
    const int model = GetParam();
    const SimSwitch sim = SimSwitch::Get(model);
    ASSERT_TRUE(sim.Available()) << "no simulated switch of model " << model;
    SnmpDefaults.Device.Address = "127.0.0.1";
    SnmpDefaults.Device.Port = sim.Port();
    SnmpDefaults.Security.Version = 1;
    SnmpDefaults.Security.ReadCommunity = "public";

    const char* modelOid = kModelOids[model == 28 ? 0 : 1];
    int read = 0;
    for (const MibArray* info : MibArrays()) {
        // The 52-port switch is read for the per-model arrays; every other array once, on the 28-port one.
        if (model == 52 && !info->IsPerModel()) {
            continue;
        }
        const MibVarDef* defs = PickModelArray(*info, modelOid);
        ASSERT_NE(defs, nullptr) << info->key;
        const ReadResult result = ReadArray(defs, info->indexCount);
        EXPECT_TRUE(result.ok) << info->key << ": " << result.failure.Code << " " << result.failure.Message
                               << " after " << result.rows << " rows";
        ++read;
    }
    // 664 entries, 56 of them per-model pairs: 720 arrays, every one read on the switch of its model.
    EXPECT_EQ(read, model == 28 ? 664 : 56);
}

INSTANTIATE_TEST_SUITE_P(BothModels, ReadEveryArray, ::testing::Values(28, 52));

} // namespace
