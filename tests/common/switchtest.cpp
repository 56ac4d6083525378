#include "tests/common/switchtest.h"

#include "snmp/snmpsession.h"
#include "snmp/vksnmprequest.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsession.h"

void SwitchTest::SetUpTestSuite() {
    OpenTestSessionOnce();
}

void SwitchTest::SetUp() {
    switch_ = SimSwitch::Get();
    ASSERT_TRUE(switch_.Available()) << "the test needs its simulated switch";
    AimAt(switch_);
    switch_.Control({"--delay", "0"});
    TestPrompt().shown.clear();
    TestPrompt().answers.clear();
    TestPrompt().whileShown = nullptr;
    MarkSets();
}

void SwitchTest::AimAt(const SimSwitch& sim) {
    SnmpDefaults = StartDefaults();
    SnmpDefaults.Device.Address = "127.0.0.1";
    SnmpDefaults.Device.Port = sim.Port();
    SnmpDefaults.Security.Version = 1;
    SnmpDefaults.Security.ReadCommunity = "public";
    SnmpDefaults.Security.WriteCommunity = "private";
    SnmpDefaults.Timeout = 200;
}

void SwitchTest::TearDown() {
    switch_.Control({"--delay", "0"});
}

std::vector<SimSet> SwitchTest::NewSets() const {
    return switch_.SetsSince(setMark_);
}

bool RawSet(const std::vector<RawVarbind>& varbinds) {
    std::vector<MibVarDef> defs;
    for (const RawVarbind& vb : varbinds) {
        defs.push_back({vb.oid.c_str(), "raw", vb.syntax, VkAccess::readwrite});
    }
    defs.push_back({});
    VkSNMPRequest request;
    request.LoadDefaults();
    request.VarList = VkSNMPVarList(defs.data(), MVT_SV, 0);
    for (std::size_t i = 0; i < varbinds.size(); ++i) {
        request.VarList.Item(static_cast<int>(i)).value = varbinds[i].value;
    }
    bool ok = false;
    request.Set(ok, nullptr, false);
    return ok;
}
