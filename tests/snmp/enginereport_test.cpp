// An SNMPv3 agent that did not process a request answers with a report, sent without authentication when
// it could not check the request's keys (usmStatsUnknownEngineIDs for an engine ID it does not have,
// usmStatsUnknownUserNames, ...). Such a report is read even when it comes from an engine the program has
// no user for, and is told as what it says, with what it means: never as a time-out, and never as a write
// that may have been applied. A report of an unknown engine makes the program learn the agent's engine
// and send the request once more.

#include "snmp/mibvardef.h"
#include "snmp/netsnmp/replydecoder.h"
#include "snmp/netsnmp/snmpstatus.h"
#include "snmp/snmpsession.h"
#include "snmp/vkhexform.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/statustext.h"
#include "tests/common/uidriver.h"
#include "tests/snmp/requestfixture.h"
#include "tests/snmp/scriptedagent.h"

#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

namespace status = snmpa::status;
using agent::Oid;
using agent::V3Report;

const Oid kUnknownEngineIds = agent::ParseOid("1.3.6.1.6.3.15.1.1.4.0");
const Oid kUnknownUserNames = agent::ParseOid("1.3.6.1.6.3.15.1.1.3.0");

const std::string kEngine("\x80\x00\x1F\x88\x80\x01\x02\x03\x04", 9);
const std::string kOtherEngine("\x80\x00\x1F\x88\x80\x0A\x0B\x0C\x0D", 9);

TEST(PlainReport, IsDecodedOnlyFromAReportSentWithoutKeys) {
    const V3Report report{
        .messageId = 617, .engineId = kOtherEngine, .userName = "md5user", .counter = kUnknownEngineIds};
    const auto with = [&report](auto change) {
        V3Report changed = report;
        change(changed);
        return agent::EncodeV3Report(changed);
    };
    const std::string encoded = agent::EncodeV3Report(report);
    const struct {
        const char* what;
        std::string message;
        bool decoded;
        int status;
    } cases[] = {
        {"unknown engine ID", encoded, true, status::UsmUnknownEngineId},
        {"unknown user name", with([](V3Report& r) { r.counter = kUnknownUserNames; }), true,
         status::UsmUnknownSecurityName},
        {"a counter of no known meaning",
         with([](V3Report& r) { r.counter = agent::ParseOid("1.3.6.1.2.1.1.3.0"); }), true, status::UsmError},
        {"sent with authentication", with([](V3Report& r) { r.flags = 0x01; }), false, 0},
        {"sent with privacy", with([](V3Report& r) { r.flags = 0x03; }), false, 0},
        {"a response, no report", with([](V3Report& r) { r.pduType = 0xA2; }), false, 0},
        {"cut short", encoded.substr(0, encoded.size() - 3), false, 0},
        {"an SNMPv2c message", std::string("\x30\x05\x02\x01\x01\x04\x00", 7), false, 0},
        {"nothing", "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        snmpa::PlainReport decoded;
        ASSERT_EQ(snmpa::DecodePlainReport(c.message, decoded), c.decoded);
        if (c.decoded) {
            EXPECT_EQ(decoded.MessageId, 617);
            EXPECT_EQ(decoded.EngineId, kOtherEngine);
            EXPECT_EQ(decoded.Status, c.status);
        }
    }
}

// As snmpd sends it about a request to an engine ID it does not have: message ID 0x258C25F7, the user
// the request named, its own engine ID.
TEST(PlainReport, IsDecodedAsAnAgentSendsIt) {
    const std::string engine = "80001F8880157D7A4B59FB206B00000000";
    const std::optional<std::string> fromAgent = HexToOctets(
        "3078 020103 3011 0204258C25F7 020300FFE3 040100 020103" // version, global data
        "042B 3029 0411" +
        engine +
        " 020101 020101 040A73686164657375736572 0400 0400" // USM
        "3033 0411" +
        engine +
        " 0400"                                                                 // scoped PDU: context
        "A81C 020100 020100 020100 3011 300F 060A2B060106030F0101040041 0101"); // usmStatsUnknownEngineIDs.0
    ASSERT_TRUE(fromAgent.has_value());
    snmpa::PlainReport decoded;
    ASSERT_TRUE(snmpa::DecodePlainReport(*fromAgent, decoded));
    EXPECT_EQ(decoded.MessageId, 0x258C25F7);
    EXPECT_EQ(OctetsToHex(decoded.EngineId), engine);
    EXPECT_EQ(decoded.Status, status::UsmUnknownEngineId);
}

const MibVarDef kReportedName[] = {
    {"1.3.6.1.4.1.99.5", "Name", VkSyntax::displaystr, VkAccess::readwrite},
    {},
};

// An SNMPv3 agent of the test's own: a discovery probe (a request without a user name) learns its engine
// `engine`; every request of a user gets a report of `counter`, sent without keys from `reportEngine`.
struct ReportingAgent {
    ReportingAgent(std::string engine, std::string reportEngine, Oid counter)
        : server(
              [this, engine = std::move(engine), reportEngine = std::move(reportEngine),
               counter = std::move(counter)](const std::string& datagram, int) -> std::optional<std::string> {
                  const std::optional<agent::V3Message> message = agent::DecodeV3(datagram);
                  if (!message) {
                      return std::nullopt;
                  }
                  V3Report report{.messageId = message->messageId, .userName = message->userName};
                  if (message->userName.empty()) {
                      ++probes;
                      report.engineId = engine;
                      report.counter = kUnknownEngineIds;
                  } else {
                      ++requests;
                      report.engineId = reportEngine;
                      report.counter = counter;
                  }
                  return agent::EncodeV3Report(report);
              }) {}

    std::atomic<int> probes{0};
    std::atomic<int> requests{0};
    agent::ScriptedAgent server;
};

class V3Reports : public RequestSessionTest {
protected:
    // The session defaults aimed at the agent as a v3 user with MD5 (authNoPriv).
    static void AimV3(uint16_t port) {
        AimDefaults(port, 3);
        VkSNMPSecurity& security = SnmpDefaults.Security;
        security.SecurityModel = 3;
        security.SecurityLevel = 2;
        security.SecurityName = "md5user";
        security.AuthProtocol = 2;
        security.AuthPassword = "authpass123";
        SnmpDefaults.Timeout = kAnsweredTimeout;
    }

    QWidget window_;
    QLabel status_{&window_};
};

TEST_F(V3Reports, AReportIsToldAsWhatItSaysAndAnUnknownEngineIsLearntOnce) {
    const std::string engineHint =
        " The switch does not have the SNMPv3 engine ID the request was sent to: its engine ID has changed "
        "(a "
        "switch replaced, or reset to its factory settings). The next request learns the new one.";
    // A write refused so says that none of its copies can have been applied.
    const std::string notApplied =
        " Nothing was applied: every copy of the SET went to an engine ID the switch "
        "does not have, and it cannot authenticate such a request.";
    const struct {
        const char* what;
        std::string reportEngine;
        Oid counter;
        std::string text; // after "Get: " or "Set: "
        std::string writeNote;
        int requests; // that reached the agent (probes aside)
    } cases[] = {
        // A report from an engine the program has no user for: only the adapter reads it.
        {"unknown engine ID, from a new engine", kOtherEngine, kUnknownEngineIds,
         "(SNMPv3USM) Unknown EngineID! (the switch at 127.0.0.1:PORT)" + engineHint, notApplied, 2},
        // From the engine the program knows: net-snmp reads it.
        {"unknown engine ID, from the known engine", kEngine, kUnknownEngineIds,
         "(SNMPv3USM) Unknown EngineID! (the switch at 127.0.0.1:PORT)" + engineHint, notApplied, 2},
        {"unknown user, from a new engine", kOtherEngine, kUnknownUserNames,
         "(SNMPv3USM) Unknown SecurityName! (the switch at 127.0.0.1:PORT)", "", 1},
    };
    // A read tells it in its status line, a write in its message box.
    const struct {
        bool write;
        bool blocking;
    } ways[] = {{false, false}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(c.what) + (way.write ? ", a write" : ", a read") +
                         (way.blocking ? ", blocking" : ", asynchronous"));
            // The user's press in the window: a failed write of the case before is told no longer.
            Click(&status_);
            ReportingAgent agent(kEngine, c.reportEngine, c.counter);
            AimV3(agent.server.Port());
            QLineEdit name(&window_);
            VkSNMPRequest2Edits request(&window_);
            request.VarList = VkSNMPVarList(kReportedName, SVT_SV, 0);
            request.BindLabel(0, &name);
            request.SetStatusPanel(&status_);
            request.Asynchronous = way.blocking ? 0 : 1;
            request.Retries = 0;
            name.setText("typed");
            TestPrompt().shown.clear();
            if (way.write) {
                request.Set(false, true);
            } else {
                request.Get();
            }
            ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 20000));
            const std::string said = WithPort(c.text, agent.server.Port());
            if (way.write) {
                EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{said + c.writeNote})
                    << "not processed, so no change the switch may have applied";
            } else {
                EXPECT_EQ(WithoutTime(status_.text()), "Get: " + said);
            }
            EXPECT_EQ(agent.requests, c.requests) << "sent once more only to a new engine";
            EXPECT_EQ(agent.probes, c.requests) << "its engine learnt before each";
        }
    }
}

} // namespace
