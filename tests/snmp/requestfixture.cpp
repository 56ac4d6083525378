#include "tests/snmp/requestfixture.h"

#include "snmp/snmpsession.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmprequest.h"
#include "snmp/vksnmpvarlist.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsession.h"
#include "tests/snmp/udprelay.h"

namespace testtables {

using namespace VkSyntax;
using VkAccess::notaccess;
using VkAccess::readonly;
using VkAccess::readwrite;

const MibVarDef kSystem[] = {
    {"1.3.6.1.2.1.1.1", "Description", displaystr, readonly},
    {"1.3.6.1.2.1.1.2", "Object ID", objectid, readonly},
    {"1.3.6.1.2.1.1.4", "Contact", displaystr, readwrite},
    {},
};

const MibVarDef kThree[] = {
    {" ", "Index", integer, notaccess},
    {"1.3.6.1.3.9990.1.1.2", "Name", displaystr, readwrite},
    {"1.3.6.1.3.9990.1.1.3", "Count", integer, readwrite},
    {},
};

const MibVarDef kPrefixFirst[] = {
    {" ", "Index", integer, notaccess},
    {"1.3.6.1.3.9990.2.1.1", "First", integer, readonly},
    {},
};

const MibVarDef kSparse[] = {
    {" ", "Index", integer, notaccess},
    {"1.3.6.1.3.9990.4.1.2", "Name", displaystr, readonly},
    {"1.3.6.1.3.9990.4.1.3", "Count", integer, readonly},
    {},
};

const OptionPair kRowStatusPairs[] = {
    {1, "active"},
    {2, "notInService"},
    {3, "notReady"},
    {4, "createAndGo"},
    {5, "createAndWait"},
    {6, "destroy"},
    {},
};
const VkOptionList kRowStatus(kRowStatusPairs, 1, 0);

const MibVarDef kPorts[] = {
    {" ", "Index", integer, notaccess},
    {"1.3.6.1.3.9990.3.1.2", "Name", displaystr, readwrite},
    {"1.3.6.1.3.9990.3.1.3", "Members", bitlist, readwrite},
    {"1.3.6.1.3.9990.3.1.4", "Status", integer, readwrite, &kRowStatus},
    {},
};

const MibVarDef kLast[] = {
    {" ", "Index", integer, notaccess},
    {"1.3.999.1.1.1", "First", integer, readonly},
    {"1.3.999.1.1.2", "Second", displaystr, readonly},
    {},
};

} // namespace testtables

void RequestSessionTest::SetUpTestSuite() {
    OpenTestSessionOnce();
}

void RequestSessionTest::TearDownTestSuite() {}

void RequestSessionTest::AimDefaults(uint16_t port, int version) {
    SnmpDefaults = StartDefaults();
    SnmpDefaults.Device.Address = "127.0.0.1";
    SnmpDefaults.Device.Port = port;
    SnmpDefaults.Security.Version = static_cast<uint8_t>(version);
    SnmpDefaults.Security.ReadCommunity = "public";
    SnmpDefaults.Security.WriteCommunity = "private";
    SnmpDefaults.Timeout = 200;
}

void RequestSessionTest::SetUp() {
    switch_ = SimSwitch::Get();
    AimDefaults(switch_.Port(), 1);
    TestPrompt().shown.clear();
    TestPrompt().answers.clear();
}

void RequestSessionTest::RestoreThreeTable() const {
    const char* names[] = {"one", "two", "three"};
    for (int row = 1; row <= 3; ++row) {
        const std::string suffix = "." + std::to_string(row);
        EXPECT_EQ(switch_.Control({"--set", "1.3.6.1.3.9990.1.1.2" + suffix, "string", names[row - 1]}), 0);
        EXPECT_EQ(
            switch_.Control({"--set", "1.3.6.1.3.9990.1.1.3" + suffix, "integer", std::to_string(row * 10)}),
            0);
    }
}

std::vector<std::string> Values(const VkSNMPVarList& list) {
    std::vector<std::string> values;
    for (int i = 0; i < list.Count(); ++i) {
        values.push_back(list.Item(i).value);
    }
    return values;
}

namespace {

struct AsyncState {
    VkSNMPRequest* request = nullptr;
    Walk* walk = nullptr;
    bool done = false;
    bool walkKind = true;
    const std::function<void(const Walk&)>* afterRow = nullptr;
};

void OnStep(void* data, VkSNMPError* error, VkSNMPVarList* list) {
    auto* state = static_cast<AsyncState*>(data);
    ++state->walk->steps;
    state->walk->last = *error;
    if (error->Code != 0) {
        state->walk->ok = false;
        state->done = true;
        return;
    }
    if (error->EndOfWalk == 0 || !state->walkKind) {
        state->walk->rows.push_back(Values(*list));
    }
    if (error->EndOfWalk != 0 || !state->walkKind) {
        state->done = true;
        return;
    }
    if (*state->afterRow) {
        (*state->afterRow)(*state->walk);
    }
    bool ok = true;
    state->request->GetAsync(ok, &OnStep, state, false);
    if (!ok) {
        state->walk->ok = false;
        state->done = true;
    }
}

} // namespace

Walk RunWalk(VkSNMPRequest& request, bool blocking, const std::function<void(const Walk&)>& afterRow) {
    Walk walk;
    const bool walkKind = request.VarList.Kind == MVT_FMV || request.VarList.Kind == MVT_UMV;
    if (blocking) {
        bool first = true;
        bool goOn = request.Get(walk.ok, first);
        ++walk.steps;
        if (!walkKind && walk.ok) {
            walk.rows.push_back(Values(request.VarList));
        }
        while (goOn) {
            walk.rows.push_back(Values(request.VarList));
            if (afterRow) {
                afterRow(walk);
            }
            first = false;
            goOn = request.Get(walk.ok, first);
            ++walk.steps;
        }
        if (!walk.ok) {
            walk.last = request.LastFailure();
        }
        return walk;
    }
    AsyncState state{&request, &walk, false, walkKind, &afterRow};
    bool ok = true;
    request.GetAsync(ok, &OnStep, &state, true);
    if (!ok) {
        walk.ok = false;
        return walk;
    }
    EXPECT_TRUE(WaitUntil([&] { return state.done; }, 20000));
    return walk;
}
