#include "snmp/netsnmp/snmpstatus.h"
#include "snmp/snmpsession.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmprequest.h"
#include "tests/snmp/raisedcode.h"
#include "tests/snmp/requestfixture.h"
#include "tests/snmp/udprelay.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QElapsedTimer>

namespace {

class RequestEngine : public RequestSessionTest {
protected:
    void SetUp() override {
        RequestSessionTest::SetUp();
        ASSERT_TRUE(switch_.Available()) << "runs against the simulated switch of its CTest fixture";
    }
};

TEST_F(RequestEngine, ScalarGetSendsOnlyReadableVariablesAtInstanceZero) {
    struct Case {
        const char* name;
        int version;
        const char* user;
        int level;
        int auth;
        int priv;
    };
    const std::vector<Case> cases = {
        {"v1", 0, "", 1, 1, 1},
        {"v2c", 1, "", 1, 1, 1},
        {"v3 MD5", 3, "md5user", 2, 2, 1},
        {"v3 SHA and DES", 3, "shadesuser", 3, 3, 2},
    };
    for (const Case& c : cases) {
        for (bool blocking : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (blocking ? ", blocking" : ", asynchronous"));
            AimDefaults(switch_.Port(), c.version);
            SnmpDefaults.Security.SecurityModel = c.version == 3 ? 3 : 1;
            SnmpDefaults.Security.SecurityName = c.user;
            SnmpDefaults.Security.SecurityLevel = c.level;
            SnmpDefaults.Security.AuthProtocol = c.auth;
            SnmpDefaults.Security.PrivProtocol = c.priv;
            SnmpDefaults.Security.AuthPassword = "authpass123";
            SnmpDefaults.Security.PrivPassword = "privpass123";
            VkSNMPRequest request;
            request.VarList = VkSNMPVarList(testtables::kSystem, SVT_SV, 0);
            request.VarList.Item(1).access |= VkAccess::invalid;
            request.VarList.Item(1).value = "kept";

            const snmpa::Pdu pdu = request.BuildPdu(0);
            ASSERT_EQ(pdu.Vbs.size(), 2u);
            EXPECT_EQ(pdu.Vbs[0].GetOid().ToString(), "1.3.6.1.2.1.1.1.0");
            EXPECT_EQ(pdu.Vbs[1].GetOid().ToString(), "1.3.6.1.2.1.1.4.0");
            EXPECT_EQ(pdu.SecurityLevel, c.level);

            const Walk walk = RunWalk(request, blocking);
            EXPECT_TRUE(walk.ok) << walk.last.Message;
            ASSERT_EQ(walk.rows.size(), 1u);
            EXPECT_EQ(walk.rows[0][0], "KMR-6400-28 Managed Gigabit Ethernet Switch");
            EXPECT_EQ(walk.rows[0][1], "kept");
            EXPECT_EQ(request.VarList.Item(0).lastOid, "1.3.6.1.2.1.1.1.0");
        }
    }
}

// A wrong pass phrase or an unknown user is answered at once with a report: the first request ends with
// the message of that report, not after its retries with the time-out's.
TEST_F(RequestEngine, SecurityReportsEndTheFirstRequestWithTheirOwnMessage) {
    struct Case {
        const char* name;
        const char* user;
        int level;
        int auth;
        int priv;
        const char* authPass;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"wrong pass phrase, authNoPriv", "md5user", 2, 2, 1, "wrongpass99",
         "(SNMPv3USM) Authentication failure!"},
        {"wrong pass phrase, authPriv", "shadesuser", 3, 3, 2, "wrongpass99",
         "(SNMPv3USM) Authentication failure!"},
        {"unknown user", "nosuchuser", 3, 3, 2, "authpass123", "(SNMPv3USM) Unknown SecurityName!"},
    };
    for (const Case& c : cases) {
        for (bool blocking : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (blocking ? ", blocking" : ", asynchronous"));
            AimDefaults(switch_.Port(), 3);
            SnmpDefaults.Security.SecurityModel = 3;
            SnmpDefaults.Security.SecurityName = c.user;
            SnmpDefaults.Security.SecurityLevel = c.level;
            SnmpDefaults.Security.AuthProtocol = c.auth;
            SnmpDefaults.Security.PrivProtocol = c.priv;
            SnmpDefaults.Security.AuthPassword = c.authPass;
            SnmpDefaults.Security.PrivPassword = "privpass123";
            SnmpDefaults.Timeout = 1000; // a time-out would take 20 s with the retry
            VkSNMPRequest request;
            request.VarList = VkSNMPVarList(testtables::kSystem, SVT_SV, 0);
            const Walk walk = RunWalk(request, blocking);
            EXPECT_FALSE(walk.ok);
            EXPECT_EQ(walk.steps, 1);
            EXPECT_EQ(walk.last.Message, std::string(c.message) + " (the switch at 127.0.0.1:" +
                                             std::to_string(switch_.Port()) + ")");
        }
    }
}

// A walk as a table of cases: the rows it gives and how many steps it takes, blocking and through
// completions, with SNMP v1 and v2c.
TEST_F(RequestEngine, WalksDeliverEveryRowAndEndWhenNoColumnAdvances) {
    struct Case {
        const char* name;
        const MibVarDef* defs;
        int version;
        Rows rows;
        int steps;
    };
    const std::vector<Case> cases = {
        {"three rows, two columns",
         testtables::kThree,
         1,
         {{"1", "one", "10"}, {"2", "two", "20"}, {"3", "three", "30"}},
         4},
        {"three rows, two columns, v1",
         testtables::kThree,
         0,
         {{"1", "one", "10"}, {"2", "two", "20"}, {"3", "three", "30"}},
         4},
        // Column 1 runs out into column 10, whose OIDs start with column 1's text.
        {"column 1 before column 10", testtables::kPrefixFirst, 1, {{"1", "11"}, {"2", "12"}}, 3},
        // Row 2 has no count: the count column returns row 3 and waits for it.
        {"sparse column",
         testtables::kSparse,
         1,
         {{"1", "a", "1"}, {"2", "b", "(NOTDONE)"}, {"3", "c", "3"}},
         4},
        // v2c answers endOfMibView after the last table of the view.
        {"last table of the view, v2c", testtables::kLast, 1, {{"1", "1", "x"}, {"2", "2", "y"}}, 3},
        // v1 answers noSuchName with the OIDs that were sent: the end of the view, not a failure.
        {"last table of the view, v1", testtables::kLast, 0, {{"1", "1", "x"}, {"2", "2", "y"}}, 3},
    };
    for (const Case& c : cases) {
        for (bool blocking : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (blocking ? ", blocking" : ", asynchronous"));
            AimDefaults(switch_.Port(), c.version);
            VkSNMPRequest request;
            request.VarList = VkSNMPVarList(c.defs, MVT_UMV, 1);
            const Walk walk = RunWalk(request, blocking);
            EXPECT_TRUE(walk.ok) << walk.last.Message;
            EXPECT_EQ(walk.last.Code, 0);
            EXPECT_EQ(walk.rows, c.rows);
            EXPECT_EQ(walk.steps, c.steps);
            EXPECT_EQ(request.PendingCallbacks, 0);
        }
    }
}

TEST_F(RequestEngine, FirstStepAsksEveryReadableColumnAndLaterStepsGoOnFromTheLastRow) {
    VkSNMPRequest request;
    request.VarList = VkSNMPVarList(testtables::kThree, MVT_FMV, 1);
    const snmpa::Pdu first = request.BuildPdu(0);
    ASSERT_EQ(first.Vbs.size(), 2u);
    EXPECT_EQ(first.Vbs[0].GetOid().ToString(), "1.3.6.1.3.9990.1.1.2");
    EXPECT_EQ(first.Vbs[1].GetOid().ToString(), "1.3.6.1.3.9990.1.1.3");
    bool ok = false;
    ASSERT_TRUE(request.Get(ok, true));
    const snmpa::Pdu next = request.BuildPdu(1);
    ASSERT_EQ(next.Vbs.size(), 2u);
    EXPECT_EQ(next.Vbs[0].GetOid().ToString(), "1.3.6.1.3.9990.1.1.2.1");
    EXPECT_EQ(next.Vbs[1].GetOid().ToString(), "1.3.6.1.3.9990.1.1.3.1");

    VkSNMPRequest scalars;
    scalars.VarList = VkSNMPVarList(testtables::kSystem, SVT_SV, 0);
    EXPECT_EQ(RaisedCode([&] { scalars.BuildPdu(1); }), -510);

    // Given instances read by GET-NEXT: the OIDs as they are, answered by their successors.
    VkSNMPRequest instances;
    instances.VarList = VkSNMPVarList(testtables::kSystem, MVT_SV, 0);
    instances.UseGetNext = 1;
    const Walk walk = RunWalk(instances, false);
    EXPECT_TRUE(walk.ok);
    EXPECT_EQ(instances.VarList.Item(0).lastOid, "1.3.6.1.2.1.1.1.0");
    EXPECT_EQ(instances.VarList.Item(1).value, "1.3.6.1.4.1.77413.10.114.1.1");
}

TEST_F(RequestEngine, SetOfARowWritesItsWritableColumnsAndLeavesTheListAsItWas) {
    for (bool blocking : {true, false}) {
        SCOPED_TRACE(blocking ? "blocking" : "asynchronous");
        VkSNMPRequest request;
        request.VarList = VkSNMPVarList(testtables::kThree, MVT_UMV, 1);
        request.VarList.Item(0).value = "2";
        request.VarList.Item(1).value = blocking ? "deux" : "zwei";
        request.VarList.Item(2).value = "22";
        request.VarList.Item(2).lastOid = "1.3.6.1.3.9990.1.1.3.1";
        const VkSNMPVarList before(request.VarList);

        const std::size_t mark = switch_.SetCount();
        bool ok = false;
        if (blocking) {
            VkSNMPError record;
            request.Set(ok, &record, false);
            EXPECT_TRUE(ok) << record.Message;
        } else {
            struct Done {
                bool done = false;
                VkSNMPError error;
            } done;
            request.SetAsync(
                ok,
                [](void* data, VkSNMPError* error, VkSNMPVarList*) {
                    static_cast<Done*>(data)->done = true;
                    static_cast<Done*>(data)->error = *error;
                },
                &done, false);
            ASSERT_TRUE(ok);
            ASSERT_TRUE(WaitUntil([&] { return done.done; }, 10000));
            EXPECT_EQ(done.error.Code, 0) << done.error.Message;
        }
        const auto sets = switch_.SetsSince(mark);
        ASSERT_EQ(sets.size(), 1u);
        ASSERT_EQ(sets[0].varbinds.size(), 2u);
        EXPECT_EQ(sets[0].varbinds[0].oid, "1.3.6.1.3.9990.1.1.2.2");
        EXPECT_EQ(sets[0].varbinds[1].oid, "1.3.6.1.3.9990.1.1.3.2");
        EXPECT_EQ(sets[0].varbinds[1].value, "22");
        for (int i = 0; i < before.Count(); ++i) {
            EXPECT_EQ(request.VarList.Item(i).value, before.Item(i).value);
            EXPECT_EQ(request.VarList.Item(i).access, before.Item(i).access);
            EXPECT_EQ(request.VarList.Item(i).lastOid, before.Item(i).lastOid);
        }
    }
    RestoreThreeTable();
}

TEST_F(RequestEngine, ASetLimitedToPositionsWritesOnlyThoseWithTheValuesGiven) {
    VkSNMPRequest request;
    request.VarList = VkSNMPVarList(testtables::kThree, MVT_UMV, 1);
    request.VarList.Item(0).value = "3";
    request.VarList.Item(1).value = "not written";
    request.VarList.Item(2).value = "30";
    const std::vector<std::string> source = {"33"};
    const std::size_t mark = switch_.SetCount();
    bool ok = false;
    VkSNMPError record;
    request.Set(ok, &record, false, "2", &source);
    EXPECT_TRUE(ok) << record.Message;
    const auto sets = switch_.SetsSince(mark);
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].varbinds.size(), 1u);
    EXPECT_EQ(sets[0].varbinds[0].oid, "1.3.6.1.3.9990.1.1.3.3");
    EXPECT_EQ(sets[0].varbinds[0].value, "33");
    EXPECT_EQ(request.VarList.Item(2).value, "30");
    EXPECT_EQ(request.VarList.Item(1).access, VkAccess::readwrite);
    request.VarList.Item(2).value = "30";
    request.Set(ok, &record, false, "2");
    EXPECT_TRUE(ok) << record.Message;
    RestoreThreeTable();
}

TEST_F(RequestEngine, AFailedSetIsAFailureEvenOnATableList) {
    // SNMP v1 reports a write to a row that does not exist as noSuchName, the status that also ends a
    // v1 walk; for a SET it stays a failure.
    AimDefaults(switch_.Port(), 0);
    for (bool blocking : {true, false}) {
        SCOPED_TRACE(blocking ? "blocking" : "asynchronous");
        VkSNMPRequest request;
        request.VarList = VkSNMPVarList(testtables::kThree, MVT_UMV, 1);
        request.VarList.Item(0).value = "77";
        request.VarList.Item(1).value = "nobody";
        request.VarList.Item(2).value = "7";
        bool ok = true;
        VkSNMPError error;
        if (blocking) {
            request.Set(ok, &error, false);
            EXPECT_FALSE(ok);
        } else {
            bool done = false;
            struct Done {
                bool* done;
                VkSNMPError* error;
            } result{&done, &error};
            request.SetAsync(
                ok,
                [](void* data, VkSNMPError* e, VkSNMPVarList*) {
                    *static_cast<Done*>(data)->done = true;
                    *static_cast<Done*>(data)->error = *e;
                },
                &result, true);
            ASSERT_TRUE(ok);
            ASSERT_TRUE(WaitUntil([&] { return done; }, 10000));
        }
        EXPECT_EQ(error.Code, -102) << error.Message;
    }
}

TEST_F(RequestEngine, StopRefusesEverySendAndABadAddressIsRaisedBeforeSending) {
    VkSNMPRequest request;
    request.VarList = VkSNMPVarList(testtables::kThree, MVT_UMV, 1);
    request.Active = 0;
    bool ok = true;
    EXPECT_FALSE(request.Get(ok, true));
    EXPECT_FALSE(ok);
    request.GetAsync(ok, nullptr, nullptr, true);
    EXPECT_FALSE(ok);
    EXPECT_EQ(request.PendingCallbacks, 0);

    VkSNMPRequest bad;
    bad.VarList = VkSNMPVarList(testtables::kThree, MVT_UMV, 1);
    bad.Device.Address = "no address";
    EXPECT_EQ(RaisedCode([&] { bad.Get(ok, true); }), -509);
    EXPECT_EQ(bad.PendingCallbacks, 0);
}

// A request destroyed right after an asynchronous send: the destructor waits for the completion, at
// most six seconds, and a reply that comes later is dropped (under ASan: never reaches freed memory).
TEST_F(RequestEngine, DestructorWaitsForOutstandingCompletionsThenDropsThem) {
    struct Case {
        const char* name;
        int timeout;         // hundredths of a second per try
        int relayDelay;      // milliseconds until the agent's answer comes back; -1 never
        bool completionRuns; // before the destructor returns
    };
    const std::vector<Case> cases = {
        {"time-out completion within the wait", 150, -1, true},
        {"no answer within the wait", 500, -1, false},
        {"answer after the wait ran out", 500, 6500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UdpRelay relay(c.relayDelay < 0 ? 0 : switch_.Port(), std::max(c.relayDelay, 0));
        bool called = false;
        QElapsedTimer clock;
        {
            auto request = std::make_unique<VkSNMPRequest>();
            request->VarList = VkSNMPVarList(testtables::kSystem, SVT_SV, 0);
            request->Device.Port = relay.Port();
            request->Timeout = c.timeout;
            request->Retries = 1;
            bool ok = false;
            request->GetAsync(
                ok, [](void* data, VkSNMPError*, VkSNMPVarList*) { *static_cast<bool*>(data) = true; },
                &called, true);
            ASSERT_TRUE(ok);
            clock.start();
            request.reset();
        }
        const qint64 waited = clock.elapsed();
        EXPECT_EQ(called, false) << "the destructor drops completions";
        if (c.completionRuns) {
            EXPECT_LT(waited, VkSNMPRequest::kDestructorWaitMilliseconds - 500);
        } else {
            EXPECT_GE(waited, VkSNMPRequest::kDestructorWaitMilliseconds - 100);
        }
        if (c.relayDelay > 0) {
            // The late answer arrives and is dropped.
            EXPECT_TRUE(WaitUntil([&] { return relay.Answered() > 0; }, 5000));
            SpinFor(300);
        }
    }
}

} // namespace
