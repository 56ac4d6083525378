// An SNMPv3 agent that did not process a request answers with a report, sent without authentication when
// it could not check the request's keys (usmStatsUnknownEngineIDs for an engine ID it does not have,
// usmStatsUnknownUserNames, ...). Such a report is read even when it comes from an engine the program has
// no user for, and is told as what it says, with what it means: never as a time-out, and never as a write
// that may have been applied. A report of an unknown engine makes the program learn the agent's engine
// and send the request once more.

#include "snmp/mibvardef.h"
#include "snmp/netsnmp/replydecoder.h"
#include "snmp/netsnmp/snmpstatus.h"
#include "snmp/netsnmp/snmptarget.h"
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

#include <QByteArray>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QWidget>

namespace {

namespace status = snmpa::status;
using agent::Oid;
using agent::V3Report;

const Oid kUnknownEngineIds = agent::ParseOid("1.3.6.1.6.3.15.1.1.4.0");
const Oid kUnknownUserNames = agent::ParseOid("1.3.6.1.6.3.15.1.1.3.0");
const Oid kNotInTimeWindows = agent::ParseOid("1.3.6.1.6.3.15.1.1.2.0");

const std::string kEngine("\x80\x00\x1F\x88\x80\x01\x02\x03\x04", 9);
const std::string kOtherEngine("\x80\x00\x1F\x88\x80\x0A\x0B\x0C\x0D", 9);

// A report of usmStatsNotInTimeWindows as an agent of boot count 2 sends it, authenticated.
const V3Report kTimeWindowReport{.messageId = 4711,
                                 .engineId = kEngine,
                                 .userName = "md5user",
                                 .counter = kNotInTimeWindows,
                                 .flags = 0x01,
                                 .boots = 2,
                                 .time = 37};

// The report encoded with a change made to it.
template <typename Change>
std::string EncodedWith(V3Report report, Change change) {
    change(report);
    return agent::EncodeV3Report(report);
}

// A report that an agent sends about a request it did not process, with its PDU in the clear, is decoded as
// what it is: one sent without keys (usmStatsUnknownEngineIDs, ...) with its message ID, engine and counter;
// an authenticated one (usmStatsNotInTimeWindows) also with the agent's boots and time and the place of its
// digest. One sent with privacy, or a message that is no such report, is neither.
TEST(PlainReport, IsDecodedAsSentWithoutKeysOrAsAuthenticated) {
    const std::string digest = "0123456789AB";
    V3Report report = kTimeWindowReport;
    report.counter = kUnknownEngineIds;
    report.flags = 0x00;
    report.digest = digest;
    const auto with = [&report](auto change) { return EncodedWith(report, change); };
    const std::string encoded = agent::EncodeV3Report(report);
    enum class Sent { Neither, WithoutKeys, Authenticated };
    const struct {
        const char* what;
        std::string message;
        Sent sent;
        int status;
    } cases[] = {
        {"unknown engine ID", encoded, Sent::WithoutKeys, status::UsmUnknownEngineId},
        {"unknown user name", with([](V3Report& r) { r.counter = kUnknownUserNames; }), Sent::WithoutKeys,
         status::UsmUnknownSecurityName},
        {"a counter of no known meaning",
         with([](V3Report& r) { r.counter = agent::ParseOid("1.3.6.1.2.1.1.3.0"); }), Sent::WithoutKeys,
         status::UsmError},
        {"sent with authentication", with([](V3Report& r) { r.flags = 0x01; }), Sent::Authenticated,
         status::UsmUnknownEngineId},
        {"not in time window, authenticated and reportable", with([](V3Report& r) {
             r.counter = kNotInTimeWindows;
             r.flags = 0x05;
         }),
         Sent::Authenticated, status::UsmNotInTimeWindow},
        {"sent with privacy", with([](V3Report& r) { r.flags = 0x03; }), Sent::Neither, 0},
        {"a response, no report", with([](V3Report& r) { r.pduType = 0xA2; }), Sent::Neither, 0},
        {"cut short", encoded.substr(0, encoded.size() - 3), Sent::Neither, 0},
        {"an SNMPv2c message", std::string("\x30\x05\x02\x01\x01\x04\x00", 7), Sent::Neither, 0},
        {"nothing", "", Sent::Neither, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        snmpa::PlainReport plain;
        ASSERT_EQ(snmpa::DecodePlainReport(c.message, plain), c.sent == Sent::WithoutKeys);
        snmpa::AuthenticatedReport authenticated;
        ASSERT_EQ(snmpa::DecodeAuthenticatedReport(c.message, authenticated), c.sent == Sent::Authenticated);
        if (c.sent == Sent::WithoutKeys) {
            EXPECT_EQ(plain.MessageId, 4711);
            EXPECT_EQ(plain.EngineId, kEngine);
            EXPECT_EQ(plain.Status, c.status);
        } else if (c.sent == Sent::Authenticated) {
            EXPECT_EQ(authenticated.MessageId, 4711);
            EXPECT_EQ(authenticated.EngineId, kEngine);
            EXPECT_EQ(authenticated.EngineBoots, 2);
            EXPECT_EQ(authenticated.EngineTime, 37);
            EXPECT_EQ(authenticated.UserName, "md5user");
            EXPECT_EQ(authenticated.Status, c.status);
            EXPECT_EQ(c.message.substr(authenticated.DigestOffset, authenticated.DigestLength), digest);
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

// A message with the digest the user's localized key gives, as an agent signs it: the 12 first octets of
// the HMAC of the message whose digest octets are zeros.
std::string Signed(const V3Report& unsigned_, QCryptographicHash::Algorithm hash, const QByteArray& key,
                   snmpa::AuthenticatedReport& decoded) {
    V3Report report = unsigned_;
    report.digest = std::string(12, '\0');
    std::string message = agent::EncodeV3Report(report);
    EXPECT_TRUE(snmpa::DecodeAuthenticatedReport(message, decoded));
    const QByteArray mac = QMessageAuthenticationCode::hash(QByteArray::fromStdString(message), key, hash);
    message.replace(decoded.DigestOffset, decoded.DigestLength, mac.left(12).toStdString());
    return message;
}

// Only a report whose digest the user's key gives is the agent's: a report altered on the way, signed
// with another key or by another hash, or whose digest was changed, is not.
TEST(AuthenticatedReport, ItsDigestIsTheUsersKeyedHashOfTheWholeMessage) {
    const V3Report& report = kTimeWindowReport;
    const struct {
        const char* what;
        QCryptographicHash::Algorithm hash;
        int protocol;
        QByteArray key; // localized to the engine: 16 octets for MD5, 20 for SHA
    } users[] = {
        {"MD5", QCryptographicHash::Md5, snmpa::kAuthMd5, QByteArray("0123456789abcdef")},
        {"SHA", QCryptographicHash::Sha1, snmpa::kAuthSha, QByteArray("0123456789abcdefghij")},
    };
    for (const auto& user : users) {
        SCOPED_TRACE(user.what);
        snmpa::AuthenticatedReport decoded;
        const std::string message = Signed(report, user.hash, user.key, decoded);
        const auto matches = [&](const std::string& text, int protocol, const QByteArray& key) {
            return snmpa::DigestMatches(text, decoded.DigestOffset, decoded.DigestLength, protocol,
                                        key.toStdString());
        };
        EXPECT_TRUE(matches(message, user.protocol, user.key));
        std::string boots = message; // the boots lie after the engine ID in the security parameters
        boots[message.find(kEngine) + kEngine.size() + 2] ^= 0x04;
        std::string digest = message;
        digest[decoded.DigestOffset] ^= 0x01;
        const struct {
            const char* what;
            std::string message;
            int protocol;
            QByteArray key;
        } forgeries[] = {
            {"the boots altered", boots, user.protocol, user.key},
            {"the digest altered", digest, user.protocol, user.key},
            {"another key", message, user.protocol, QByteArray(user.key).replace(0, 1, "x")},
            {"another hash", message, user.protocol == snmpa::kAuthMd5 ? snmpa::kAuthSha : snmpa::kAuthMd5,
             user.key},
            {"no authentication", message, snmpa::kAuthNone, user.key},
        };
        for (const auto& forgery : forgeries) {
            SCOPED_TRACE(forgery.what);
            EXPECT_FALSE(matches(forgery.message, forgery.protocol, forgery.key));
        }
    }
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
