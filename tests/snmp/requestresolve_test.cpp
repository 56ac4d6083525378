// A switch given by host name: a walk looks the name up once, at its first step, and every row after it
// goes to the address found then; the next read looks the name up again.

#include "snmp/snmpsession.h"
#include "snmp/vksnmprequest.h"
#include "tests/snmp/agenttable.h"
#include "tests/snmp/requestfixture.h"
#include "tests/snmp/scriptedagent.h"

#include <atomic>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <string_view>

namespace {

const char* const kSwitchName = "localhost";

// The resolver's lookups of kSwitchName in this test program (the definition below stands in for the C
// library's and hands each lookup on to it).
std::atomic<int> lookups{0};

} // namespace

extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
    if (node != nullptr && std::string_view(node) == kSwitchName) {
        ++lookups;
    }
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto library = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return library != nullptr ? library(node, service, hints, result) : EAI_FAIL;
}

namespace {

using namespace agenttable;

class RequestByHostName : public RequestSessionTest {};

TEST_F(RequestByHostName, AWalkLooksTheNameUpOncePerRead) {
    for (bool blocking : {true, false}) {
        SCOPED_TRACE(blocking ? "blocking" : "asynchronous");
        agent::ScriptedAgent server(agent::HonestAgent(ThreeRows()));
        AimDefaults(server.Port(), 1);
        SnmpDefaults.Device.Address = kSwitchName;
        VkSNMPRequest request;
        request.VarList = VkSNMPVarList(kTable, MVT_UMV, 1);
        for (int read = 1; read <= 2; ++read) {
            lookups = 0;
            const Walk walk = RunWalk(request, blocking);
            ASSERT_TRUE(walk.ok) << walk.last.Message;
            EXPECT_EQ(walk.rows, (Rows{{"1", "a", "10"}, {"2", "b", "20"}, {"3", "c", "30"}}));
            EXPECT_EQ(walk.steps, 4);
            EXPECT_EQ(lookups, 1) << "read " << read;
        }
    }
}

} // namespace
