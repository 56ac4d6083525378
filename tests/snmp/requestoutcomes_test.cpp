// What the user sees, and what the agent received, when an agent answers in a way that leaves a read
// incomplete or the outcome of a write in doubt: a walk that fails part-way says how many rows it kept,
// noSuchName ends a walk only as an SNMPv1 agent's end of view, a reply that does not fit its request
// names the device and what was wrong, a write that the switch may have applied says so and is followed
// by a read of what the switch holds, and an object the switch does not have shows as such.

#include "platform/reportlistview.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/snmp/agenttable.h"
#include "tests/snmp/requestfixture.h"
#include "tests/snmp/scriptedagent.h"
#include "tests/snmp/udprelay.h"

#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

using agent::Reply;
using agent::Request;

using namespace agenttable;

const char* const kName = "1.3.6.1.4.1.99.5.0";
const char* const kCount = "1.3.6.1.4.1.99.6.0";

const MibVarDef kScalars[] = {
    {"1.3.6.1.4.1.99.5", "Name", VkSyntax::displaystr, VkAccess::readwrite},
    {"1.3.6.1.4.1.99.6", "Count", VkSyntax::integer, VkAccess::readwrite},
    {},
};

// Changes the replies from the given walk step on (0 is the first).
Twist FromStep(int step, std::function<void(const Request&, Reply&)> change) {
    return [step, change = std::move(change)](const Request& request, int sequence, Reply& reply) {
        if (sequence >= step) {
            change(request, reply);
        }
    };
}

// The dialog's side of a request: its window, a list view or bound controls, and panel 0 of its status
// bar.
class RequestOutcomes : public RequestSessionTest {
protected:
    void SetUp() override {
        RequestSessionTest::SetUp();
        status_ = new QLabel(&window_);
    }

    std::string Status() const { return status_->text().toStdString(); }

    QWidget window_;
    QLabel* status_ = nullptr;
};

TEST_F(RequestOutcomes, AWalkThatFailsPartWaySaysHowManyRowsItKeptAndWhy) {
    const std::string device = "127.0.0.1:";
    struct Case {
        const char* name;
        int version;
        Twist twist;
        int rows;             // kept and shown
        std::string expected; // the failure, after "Get: "; empty for success
    };
    const auto noSuchName = [](int32_t errorIndex) {
        return FromStep(3, [errorIndex](const Request& request, Reply& reply) {
            reply.errorStatus = 2;
            reply.errorIndex = errorIndex;
            reply.bindings = request.bindings;
        });
    };
    const std::string incomplete1 = "1 row read; the rest could not be read: ";
    const std::string incomplete3 = "3 rows read; the rest could not be read: ";
    const std::string noSuchNameText = "(SNMP) Variable does not exist!";
    const std::string invalid = "(SNMPClass) Invalid Pdu! 127.0.0.1:";
    const std::vector<Case> cases = {
        // An SNMPv1 agent ends its view with noSuchName for a binding of the request: the table is whole.
        {"v1 end of view", 0, noSuchName(1), 3, ""},
        {"v1 end of view at the second binding", 0, noSuchName(2), 3, ""},
        // Anything else is no end of the table.
        {"v1 noSuchName without error index", 0, noSuchName(0), 3, incomplete3 + noSuchNameText},
        {"v1 noSuchName for a binding the request lacks", 0, noSuchName(3), 3, incomplete3 + noSuchNameText},
        {"v2c noSuchName", 1, noSuchName(1), 3, incomplete3 + noSuchNameText},
        {"time-out after a row", 1, FromStep(1, [](const Request&, Reply& reply) { reply.silent = true; }), 1,
         incomplete1 + "(SNMPClass) SNMP request timed out!"},
        {"genErr after a row", 1,
         FromStep(1,
                  [](const Request&, Reply& reply) {
                      reply.errorStatus = 5;
                      reply.errorIndex = 1;
                  }),
         1, incomplete1 + "(SNMP) Cannot perform operation, General Error!"},
        {"an OID that goes backwards", 1,
         FromStep(1, [](const Request&, Reply& reply) { reply.bindings[0].oid = Column(2, 0); }), 1,
         incomplete1 + invalid + "PORT: OID did not increase after 1.3.6.1.4.1.99.1.1.2.1."},
        {"a binding missing", 1, FromStep(1, [](const Request&, Reply& reply) { reply.bindings.pop_back(); }),
         1, incomplete1 + invalid + "PORT: 2 bindings asked, 1 answered."},
        {"a text where a number belongs", 1,
         FromStep(1,
                  [](const Request&, Reply& reply) {
                      reply.bindings[1] = agent::OctetsValue(reply.bindings[1].oid, "20");
                  }),
         1, incomplete1 + invalid + "PORT: 1.3.6.1.4.1.99.1.1.3.2: OCTET STRING for syntax integer."},
        {"an exception where a value belongs", 1,
         FromStep(1,
                  [](const Request&, Reply& reply) {
                      reply.bindings[1] = agent::ExceptionValue(reply.bindings[1].oid, agent::kNoSuchObject);
                  }),
         1, incomplete1 + invalid + "PORT: noSuchObject in place of the value of 1.3.6.1.4.1.99.1.1.3.2."},
        {"a datagram that is no reply", 1,
         FromStep(1, [](const Request&,
                        Reply& reply) { reply.datagram = std::string("\x30\x05\x02\x01\x01\x04\xff", 7); }),
         1, incomplete1 + invalid + "PORT: the reply could not be decoded."},
    };
    for (const Case& c : cases) {
        for (bool blocking : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (blocking ? ", blocking" : ", asynchronous"));
            agent::ScriptedAgent server(agent::HonestAgent(ThreeRows(), c.twist));
            AimDefaults(server.Port(), c.version);
            std::string expected = c.expected;
            if (const auto at = expected.find("PORT"); at != std::string::npos) {
                expected.replace(at, 4, std::to_string(server.Port()));
            }
            ReportListView list(&window_);
            VkSNMPRequest2Edits request(&window_);
            request.VarList = VkSNMPVarList(kTable, MVT_UMV, 1);
            request.BindListView(&list, false);
            request.SetStatusPanel(status_);
            request.Timeout = 20;
            request.Retries = 0;
            request.Asynchronous = blocking ? 0 : 1;
            status_->clear();

            const bool result = request.Get();
            ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 5000));
            EXPECT_EQ(list.ItemCount(), c.rows) << "the rows read are kept";
            const VkSNMPError& failure = request.LastFailure();
            if (expected.empty()) {
                EXPECT_TRUE(result);
                EXPECT_EQ(Status().substr(0, 9), "Get: Ok! ") << Status();
            } else if (blocking) {
                // A failed blocking read is its caller's to show: the request says what to show.
                EXPECT_FALSE(result);
                EXPECT_EQ(failure.Message, expected);
                EXPECT_EQ(failure.RowsKept, c.rows);
                EXPECT_EQ(Status(), "");
            } else {
                EXPECT_EQ(Status().substr(0, expected.size() + 5), "Get: " + expected) << Status();
            }
            EXPECT_LE(server.Requests(), 4) << "the walk ends";
        }
    }
}

// The agent of the write tests: the switch's Name is "switch", Count 5; `answer` decides what each
// copy of a SET gets (by the number of SETs before it). It records every request it received.
struct WriteAgent {
    using Answer = std::function<void(int setNumber, Reply& reply)>;

    explicit WriteAgent(Answer answer)
        : server([this, answer = std::move(answer)](const Request& request, int) {
              std::lock_guard<std::mutex> lock(mutex);
              received.push_back(request.type);
              Reply reply;
              if (request.type == agent::kSet) {
                  reply.bindings = request.bindings;
                  answer(sets++, reply);
                  return reply;
              }
              for (const agent::Binding& asked : request.bindings) {
                  const std::string oid = agent::OidText(asked.oid);
                  reply.bindings.push_back(oid == kName ? agent::OctetsValue(asked.oid, "switch")
                                                        : agent::IntegerValue(asked.oid, 5));
              }
              return reply;
          }) {}

    std::vector<uint8_t> Received() {
        std::lock_guard<std::mutex> lock(mutex);
        return received;
    }

    std::mutex mutex;
    std::vector<uint8_t> received;
    int sets = 0;
    agent::ScriptedAgent server;
};

TEST_F(RequestOutcomes, AWriteThatMayHaveBeenAppliedSaysSoAndReadsTheSwitchAgain) {
    const std::string mayHave = " The switch may have applied the change all the same.";
    const auto silent = [](Reply& reply) { reply.silent = true; };
    const auto refused = [](Reply& reply) {
        reply.errorStatus = 12; // inconsistentValue: a row the first copy created already exists
        reply.errorIndex = 1;
    };
    struct Case {
        const char* name;
        WriteAgent::Answer answer;
        std::string box; // the message box; empty when the write succeeded
        int sets;        // copies the agent received
        bool readAgain;  // a read of the switch follows
    };
    const std::vector<Case> cases = {
        {"answered at once", [](int, Reply&) {}, "", 1, false},
        {"refused at once", [&](int, Reply& reply) { refused(reply); },
         "(SNMP) Cannot create/set variable, Inconsistent Value!", 1, false},
        {"no answer", [&](int, Reply& reply) { silent(reply); },
         "(SNMPClass) SNMP request timed out!" + mayHave, 2, true},
        {"sent twice, the second copy refused",
         [&](int n, Reply& reply) { n == 0 ? silent(reply) : refused(reply); },
         "(SNMP) Cannot create/set variable, Inconsistent Value!" + mayHave, 2, true},
        {"sent twice, the second copy answered",
         [&](int n, Reply& reply) { n == 0 ? silent(reply) : void(); }, "", 2, false},
        {"an answer that cannot be decoded",
         [](int, Reply& reply) { reply.datagram = std::string("\x30\x03\x02\x01\x01", 5); },
         "(SNMPClass) Invalid Pdu! 127.0.0.1:PORT: the reply could not be decoded." + mayHave, 2, true},
    };
    for (const Case& c : cases) {
        for (bool blocking : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (blocking ? ", blocking" : ", asynchronous"));
            WriteAgent agent(c.answer);
            AimDefaults(agent.server.Port(), 1);
            std::string box = c.box;
            if (const auto at = box.find("PORT"); at != std::string::npos) {
                box.replace(at, 4, std::to_string(agent.server.Port()));
            }
            QLineEdit name(&window_);
            QLineEdit count(&window_);
            VkSNMPRequest2Edits request(&window_);
            request.VarList = VkSNMPVarList(kScalars, SVT_SV, 0);
            request.BindLabel(0, &name);
            request.BindLabel(1, &count);
            request.SetStatusPanel(status_);
            request.Timeout = 20;
            request.Retries = 1;
            request.Asynchronous = blocking ? 0 : 1;
            name.setText("typed");
            count.setText("7");
            TestPrompt().shown.clear();

            request.Set(false, true);
            ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 5000));
            const std::vector<std::string> boxes = TakePromptTexts();
            if (box.empty()) {
                EXPECT_TRUE(boxes.empty());
                EXPECT_EQ(Status().substr(0, 9), "Set: Ok! ") << Status();
            } else {
                EXPECT_EQ(boxes, std::vector<std::string>{box});
            }
            const std::vector<uint8_t> received = agent.Received();
            std::vector<uint8_t> expected(static_cast<std::size_t>(c.sets), agent::kSet);
            if (c.readAgain) {
                expected.push_back(agent::kGet);
            }
            EXPECT_EQ(received, expected);
            EXPECT_EQ(name.text(), c.readAgain ? "switch" : "typed") << "the screen shows the switch's state";
        }
    }
}

TEST_F(RequestOutcomes, AnObjectTheSwitchLacksShowsAsSuchAndIsNotWrittenBack) {
    for (uint8_t exception : {agent::kNoSuchObject, uint8_t{0x81}}) {
        for (bool blocking : {false, true}) {
            SCOPED_TRACE(std::to_string(exception) + (blocking ? " blocking" : " asynchronous"));
            std::mutex mutex;
            std::vector<Request> sets;
            agent::ScriptedAgent server([&](const Request& request, int) {
                Reply reply;
                if (request.type == agent::kSet) {
                    std::lock_guard<std::mutex> lock(mutex);
                    sets.push_back(request);
                    reply.bindings = request.bindings;
                    return reply;
                }
                reply.bindings = {agent::OctetsValue(agent::ParseOid(kName), "switch"),
                                  agent::ExceptionValue(agent::ParseOid(kCount), exception)};
                return reply;
            });
            AimDefaults(server.Port(), 1);
            QLabel name(&window_);
            QLineEdit count(&window_);
            VkSNMPRequest2Edits request(&window_);
            request.VarList = VkSNMPVarList(kScalars, SVT_SV, 0);
            request.BindLabel(0, &name);
            request.BindLabel(1, &count);
            request.Asynchronous = blocking ? 0 : 1;
            ASSERT_TRUE(request.Get());
            ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 5000));
            const QString missing = exception == agent::kNoSuchObject ? "(noSuchObject)" : "(noSuchInstance)";
            EXPECT_EQ(count.text(), missing) << "not taken for an empty value";
            EXPECT_EQ(name.text(), "switch");

            // The dialog writes what its controls hold: the missing object is left out.
            request.Set(false, true);
            ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 5000));
            std::lock_guard<std::mutex> lock(mutex);
            ASSERT_EQ(sets.size(), 1u);
            ASSERT_EQ(sets[0].bindings.size(), 1u);
            EXPECT_EQ(agent::OidText(sets[0].bindings[0].oid), kName);
        }
    }
}

} // namespace
