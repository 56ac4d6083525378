// What the user sees, and what the agent received, when an agent answers in a way that leaves a read
// incomplete or the outcome of a write in doubt: a walk that fails part-way says how many rows it kept,
// noSuchName ends a walk only as an SNMPv1 agent's end of view, a reply that does not fit its request
// names the device and what was wrong, a write that the switch may have applied says so and is followed
// by a read of what the switch holds, and an object the switch does not have shows as such: a missing
// cell of a table does not end the walk, a read that finds none of its objects and a write that sends
// nothing say so, and a write that gets no answer points to the write community only once a read sent
// after it has been answered by the same switch.

#include "platform/appexception.h"
#include "platform/reportlistview.h"
#include "snmp/snmpsession.h"
#include "snmp/vkexpression.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/statustext.h"
#include "tests/common/uidriver.h"
#include "tests/snmp/agenttable.h"
#include "tests/snmp/requestfixture.h"
#include "tests/snmp/scriptedagent.h"
#include "tests/snmp/udprelay.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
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

// Changes the reply to the given walk step only.
Twist AtStep(int step, std::function<void(const Request&, Reply&)> change) {
    return [step, change = std::move(change)](const Request& request, int sequence, Reply& reply) {
        if (sequence == step) {
            change(request, reply);
        }
    };
}

// A dialog's request whose time-out follows what the agent of a case does: reads and writes each have
// their own, and a walk whose agent stops giving usable answers after some rows has another one for the
// steps from there on. No retransmissions unless a test asks for them.
class TimedRequest : public VkSNMPRequest2Edits {
public:
    explicit TimedRequest(QWidget* owner) : VkSNMPRequest2Edits(owner) { Retries = 0; }

    int32_t ReadTimeout = kAnsweredTimeout;
    int32_t WriteTimeout = kAnsweredTimeout;
    // The rows a walk reads before the agent's answers stop being usable (-1 when they never do), and
    // the time-out of the steps after them.
    int RowsAnswered = -1;
    int32_t RestTimeout = kUnansweredTimeout;

    void BeforeGet() override {
        rows_ = 0;
        Timeout = RowsAnswered == 0 ? RestTimeout : ReadTimeout;
        VkSNMPRequest2Edits::BeforeGet();
    }
    void BeforeSet() override {
        Timeout = WriteTimeout;
        VkSNMPRequest2Edits::BeforeSet();
    }
    void OnRow() override {
        VkSNMPRequest2Edits::OnRow();
        if (++rows_ == RowsAnswered) {
            Timeout = RestTimeout;
        }
    }

private:
    int rows_ = 0;
};

// The dialog's side of a request: its window, a list view or bound controls, and panel 0 of its status
// bar.
class RequestOutcomes : public RequestSessionTest {
protected:
    void SetUp() override {
        RequestSessionTest::SetUp();
        status_ = new QLabel(&window_);
    }

    std::string Status() const { return status_->text().toStdString(); }

    // A read of the tests' table into a list view, bound as a dialog binds it, with the status line,
    // blocking or through completions, run to its end: what the list shows, Get's result and the
    // request's last failure.
    struct ListRead {
        Rows rows;
        bool result = false;
        VkSNMPError failure;
    };
    ListRead ReadIntoList(uint16_t port, int version, bool blocking);

    // The two scalars bound as a dialog binds them, showing "typed" and 7, with the status line: what a
    // write of them sends once Set(false, true) is called, one try of each copy lasting writeTimeout,
    // sent again once.
    struct BoundScalars {
        BoundScalars(QWidget* window, QLabel* status, int32_t writeTimeout, bool blocking)
            : name(window), count(window), request(window) {
            request.VarList = VkSNMPVarList(kScalars, SVT_SV, 0);
            request.BindLabel(0, &name);
            request.BindLabel(1, &count);
            request.SetStatusPanel(status);
            request.WriteTimeout = writeTimeout;
            request.Retries = 1;
            request.Asynchronous = blocking ? 0 : 1;
            name.setText("typed");
            count.setText("7");
        }
        QLineEdit name;
        QLineEdit count;
        TimedRequest request;
    };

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
        // The time-out of the steps after the rows kept, where they get no usable answer and end by it:
        // short for no answer at all, long enough for a datagram that is no reply to come. 0: every
        // step is answered.
        int32_t restTimeout = 0;
    };
    const auto noSuchName = [](int32_t errorIndex) {
        return AtStep(3, [errorIndex](const Request& request, Reply& reply) {
            reply.errorStatus = 2;
            reply.errorIndex = errorIndex;
            reply.bindings = request.bindings;
        });
    };
    const std::string incomplete1 = "1 row read; the rest could not be read: ";
    const std::string incomplete3 = "3 rows read; the rest could not be read: ";
    const std::string noSuchNameText = "(SNMP) Variable does not exist! (the switch at 127.0.0.1:PORT)";
    const std::string invalid = "(SNMPClass) Invalid Pdu! 127.0.0.1:";
    const std::vector<Case> cases = {
        // An SNMPv1 agent ends a column with noSuchName for its binding: the walk goes on without it.
        {"v1 noSuchName for the first binding", 0, noSuchName(1), 3, ""},
        {"v1 noSuchName for the second binding", 0, noSuchName(2), 3, ""},
        // Anything else is no end of the table.
        {"v1 noSuchName without error index", 0, noSuchName(0), 3, incomplete3 + noSuchNameText},
        {"v1 noSuchName for a binding the request lacks", 0, noSuchName(3), 3, incomplete3 + noSuchNameText},
        {"v2c noSuchName", 1, noSuchName(1), 3, incomplete3 + noSuchNameText},
        {"time-out after a row", 1, FromStep(1, [](const Request&, Reply& reply) { reply.silent = true; }), 1,
         incomplete1 + "(SNMPClass) SNMP request timed out! (the switch at 127.0.0.1:PORT)",
         kUnansweredTimeout},
        {"genErr after a row", 1,
         FromStep(1,
                  [](const Request&, Reply& reply) {
                      reply.errorStatus = 5;
                      reply.errorIndex = 1;
                  }),
         1, incomplete1 + "(SNMP) Cannot perform operation, General Error! (the switch at 127.0.0.1:PORT)"},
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
        {"a datagram that is no reply", 1,
         FromStep(1, [](const Request&,
                        Reply& reply) { reply.datagram = std::string("\x30\x05\x02\x01\x01\x04\xff", 7); }),
         1, incomplete1 + invalid + "PORT: the reply could not be decoded.", kWaitedOutTimeout},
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
            TimedRequest request(&window_);
            request.VarList = VkSNMPVarList(kTable, MVT_UMV, 1);
            request.BindListView(&list, false);
            request.SetStatusPanel(status_);
            request.RowsAnswered = c.restTimeout != 0 ? c.rows : -1;
            request.RestTimeout = c.restTimeout;
            request.Asynchronous = blocking ? 0 : 1;
            status_->clear();

            const bool result = request.Get();
            ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 20000));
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
            // A step whose column ended is sent once more without it.
            EXPECT_LE(server.Requests(), 5) << "the walk ends";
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
    const std::string invalid = "(SNMPClass) Invalid Pdu! 127.0.0.1:PORT: ";
    // The refusal names the field its error index points at, with the value written.
    const std::string named = " The switch refused Name (typed).";
    const auto silent = [](Reply& reply) { reply.silent = true; };
    const auto refused = [](Reply& reply) {
        reply.errorStatus = 12; // inconsistentValue: a row the first copy created already exists
        reply.errorIndex = 1;
    };
    struct Case {
        const char* name;
        WriteAgent::Answer answer;
        std::string box;      // the message box; empty when the write succeeded
        int sets;             // copies the agent received
        bool readAgain;       // a read of the switch follows
        int32_t writeTimeout; // one try of each copy of the SET; one time-out serves both copies
    };
    const std::vector<Case> cases = {
        {"answered at once", [](int, Reply&) {}, "", 1, false, kAnsweredTimeout},
        {"refused at once", [&](int, Reply& reply) { refused(reply); },
         "(SNMP) Cannot create/set variable, Inconsistent Value! (the switch at 127.0.0.1:PORT)" + named, 1,
         false, kAnsweredTimeout},
        {"no answer", [&](int, Reply& reply) { silent(reply); },
         "(SNMPClass) SNMP request timed out! (the switch at 127.0.0.1:PORT)" + mayHave, 2, true,
         kUnansweredTimeout},
        {"sent twice, the second copy refused",
         [&](int n, Reply& reply) { n == 0 ? silent(reply) : refused(reply); },
         "(SNMP) Cannot create/set variable, Inconsistent Value! (the switch at 127.0.0.1:PORT)" + mayHave +
             named,
         2, true, kWaitedOutTimeout},
        // Answered, but either copy may have been applied: said in the box (and the status line) too.
        {"sent twice, the second copy answered",
         [&](int n, Reply& reply) { n == 0 ? silent(reply) : void(); },
         "No answer came from the switch at 127.0.0.1:PORT in time, so the SET was sent again; it was then "
         "answered, and the switch may have applied the change twice.",
         2, false, kWaitedOutTimeout},
        {"an answer that cannot be decoded",
         [](int, Reply& reply) { reply.datagram = std::string("\x30\x03\x02\x01\x01", 5); },
         "(SNMPClass) Invalid Pdu! 127.0.0.1:PORT: the reply could not be decoded." + mayHave, 2, true,
         kWaitedOutTimeout},
        // An answer that does not answer each binding written, in order, tells nothing of what the
        // switch did.
        {"answered with a binding fewer", [](int, Reply& reply) { reply.bindings.pop_back(); },
         invalid + "2 bindings written, 1 answered." + mayHave, 1, true, kAnsweredTimeout},
        {"answered with a binding more",
         [](int, Reply& reply) { reply.bindings.push_back(reply.bindings.back()); },
         invalid + "2 bindings written, 3 answered." + mayHave, 1, true, kAnsweredTimeout},
        {"answered for another object",
         [](int, Reply& reply) { reply.bindings[1].oid = agent::ParseOid("1.3.6.1.4.1.99.7.0"); },
         invalid + "wrote 1.3.6.1.4.1.99.6.0, answered 1.3.6.1.4.1.99.7.0." + mayHave, 1, true,
         kAnsweredTimeout},
        {"answered in another order",
         [](int, Reply& reply) { std::swap(reply.bindings[0], reply.bindings[1]); },
         invalid + "wrote 1.3.6.1.4.1.99.5.0, answered 1.3.6.1.4.1.99.6.0." + mayHave, 1, true,
         kAnsweredTimeout},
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
            BoundScalars scalars(&window_, status_, c.writeTimeout, blocking);
            TimedRequest& request = scalars.request;
            TestPrompt().shown.clear();

            request.Set(false, true);
            ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 20000));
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
            EXPECT_EQ(scalars.name.text(), c.readAgain ? "switch" : "typed")
                << "the screen shows the switch's state";
        }
    }
}

// A SET that creates a row the switch did not hold (SetCreatesRow) cannot be applied twice: the copy sent
// again after a time-out either created the row, or found the row the first copy created and was refused
// (inconsistentValue). Either way the write succeeded, is said once, and nothing is in doubt, so no read
// follows. A create refused at once (the row was there before) stays a refusal.
TEST_F(RequestOutcomes, ACreateSentAgainIsToldOnceAsWhatHappened) {
    const std::string sentAgain = "No answer came from the switch at 127.0.0.1:PORT in time, so the SET that "
                                  "creates the row was sent again; ";
    const auto refused = [](Reply& reply) {
        reply.errorStatus = 12; // inconsistentValue: the row exists
        reply.errorIndex = 1;
    };
    const struct {
        const char* name;
        WriteAgent::Answer answer;
        std::string box;
        bool written;
        int sets;
        int32_t writeTimeout;
    } cases[] = {
        {"the second copy answered", [](int n, Reply& reply) { reply.silent = n == 0; },
         sentAgain +
             "it was then answered: the row was created once, as a copy that finds the row is refused.",
         true, 2, kWaitedOutTimeout},
        {"the second copy refused, as the first created the row",
         [&](int n, Reply& reply) { n == 0 ? void(reply.silent = true) : refused(reply); },
         sentAgain +
             "the switch refused that copy because the row then existed: the first copy had created it.",
         true, 2, kWaitedOutTimeout},
        {"refused at once", [&](int, Reply& reply) { refused(reply); },
         "(SNMP) Cannot create/set variable, Inconsistent Value! (the switch at 127.0.0.1:PORT) The switch "
         "refused Name (typed).",
         false, 1, kAnsweredTimeout},
    };
    for (const auto& c : cases) {
        for (bool blocking : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (blocking ? ", blocking" : ", asynchronous"));
            WriteAgent agent(c.answer);
            AimDefaults(agent.server.Port(), 1);
            const std::string box = WithPort(c.box, agent.server.Port());
            BoundScalars scalars(&window_, status_, c.writeTimeout, blocking);
            TimedRequest& request = scalars.request;
            request.SetCreatesRow = 1;
            TestPrompt().shown.clear();

            request.Set(false, true);
            ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 20000));
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{box});
            EXPECT_EQ(Status().rfind(c.written ? "Set: Ok! " + box : "Set: " + box, 0), 0u) << Status();
            EXPECT_EQ(agent.Received(), std::vector<uint8_t>(static_cast<std::size_t>(c.sets), agent::kSet));
            EXPECT_EQ(scalars.name.text(), "typed") << "nothing in doubt: not read again";
        }
    }
}

// An agent that keeps every request it received, in order.
struct RecordingAgent {
    explicit RecordingAgent(agent::ScriptedAgent::Script script)
        : server([this, script = std::move(script)](const Request& request, int sequence) {
              {
                  std::lock_guard<std::mutex> lock(mutex);
                  received.push_back(request);
              }
              arrived.notify_all();
              return script(request, sequence);
          }) {}

    // The requests' types in order ("GET", "GET-NEXT" or "SET"), once `expected` of them have come in or
    // 5 s have passed. The agent reads on a thread of its own: a request it never answers may still be
    // on its way to it when the program's request has ended (a retry sent 20 ms before its time-out).
    std::vector<std::string> Kinds(std::size_t expected) {
        std::unique_lock<std::mutex> lock(mutex);
        arrived.wait_for(lock, std::chrono::seconds(5), [&] { return received.size() >= expected; });
        std::vector<std::string> kinds;
        for (const Request& request : received) {
            kinds.push_back(request.type == agent::kGet       ? "GET"
                            : request.type == agent::kGetNext ? "GET-NEXT"
                                                              : "SET");
        }
        return kinds;
    }

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Request> received;
    agent::ScriptedAgent server;
};

std::vector<std::string> Repeated(const char* kind, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), kind);
}

// Every row of a list view, cell by cell.
Rows ListRows(const ReportListView& list) {
    Rows rows;
    for (int row = 0; row < list.ItemCount(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < 3; ++column) {
            cells.push_back(list.ItemText(row, column).toStdString());
        }
        rows.push_back(cells);
    }
    return rows;
}

RequestOutcomes::ListRead RequestOutcomes::ReadIntoList(uint16_t port, int version, bool blocking) {
    AimDefaults(port, version);
    ReportListView list(&window_);
    VkSNMPRequest2Edits request(&window_);
    request.VarList = VkSNMPVarList(kTable, MVT_UMV, 1);
    request.BindListView(&list, false);
    request.SetStatusPanel(status_);
    request.Asynchronous = blocking ? 0 : 1;
    status_->clear();
    ListRead read;
    read.result = request.Get();
    EXPECT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 20000)) << "the read ends";
    read.rows = ListRows(list);
    read.failure = request.LastFailure();
    EXPECT_EQ(request.PendingCallbacks, 0);
    return read;
}

// Names "a" to "e" and counts 10 to 50, with the given cells answered by `tag` in place of a value.
agent::Values FiveRows(const std::vector<std::pair<int, int>>& lacking = {}, uint8_t tag = 0) {
    agent::Values values;
    const char* names[] = {"a", "b", "c", "d", "e"};
    for (int row = 1; row <= 5; ++row) {
        values[Column(2, row)] = agent::OctetsValue(Column(2, row), names[row - 1]);
        values[Column(3, row)] = agent::IntegerValue(Column(3, row), row * 10);
    }
    for (const auto& [column, row] : lacking) {
        values[Column(column, row)] = agent::ExceptionValue(Column(column, row), tag);
    }
    values[agent::ParseOid("1.3.6.1.4.1.99.2.0")] =
        agent::IntegerValue(agent::ParseOid("1.3.6.1.4.1.99.2.0"), 7);
    return values;
}

constexpr uint8_t kNoSuchInstance = 0x81;

TEST_F(RequestOutcomes, ACellTheSwitchLacksShowsAsSuchAndTheWalkGoesOn) {
    const Rows five = {
        {"1", "a", "10"}, {"2", "b", "20"}, {"3", "c", "30"}, {"4", "d", "40"}, {"5", "e", "50"}};
    const auto with = [&five](int row, int column, const char* text) {
        Rows rows = five;
        rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = text;
        return rows;
    };
    struct Case {
        const char* name;
        agent::Values values;
        Twist twist;
        Rows rows;    // what the list shows
        int getNexts; // what the agent received
    };
    const std::vector<Case> cases = {
        {"noSuchInstance in one cell", FiveRows({{3, 2}}, kNoSuchInstance), nullptr,
         with(2, 3, "(noSuchInstance)"), 6},
        {"noSuchObject in one cell", FiveRows({{2, 4}}, agent::kNoSuchObject), nullptr,
         with(4, 2, "(noSuchObject)"), 6},
        {"a row of which the switch has nothing", FiveRows({{2, 3}, {3, 3}}, kNoSuchInstance), nullptr,
         [&] {
             Rows rows = with(3, 2, "(noSuchInstance)");
             rows[2][2] = "(noSuchInstance)";
             return rows;
         }(),
         6},
        {"the first and the last cell", FiveRows({{2, 1}, {3, 5}}, agent::kNoSuchObject), nullptr,
         [&] {
             Rows rows = with(1, 2, "(noSuchObject)");
             rows[4][2] = "(noSuchObject)";
             return rows;
         }(),
         6},
        // A table without rows is an empty table, with its "Ok!".
        {"a table without rows",
         [] {
             const agent::Oid after = agent::ParseOid("1.3.6.1.4.1.99.2.0");
             return agent::Values{{after, agent::IntegerValue(after, 7)}};
         }(),
         nullptr,
         {},
         1},
        // A column that did not move is done, whatever it holds: an agent that answers every OID it was
        // asked for with noSuchInstance ends the walk.
        {"every column answers the OID sent with noSuchInstance",
         FiveRows(),
         FromStep(2,
                  [](const Request& request, Reply& reply) {
                      reply.bindings.clear();
                      for (const agent::Binding& asked : request.bindings) {
                          reply.bindings.push_back(agent::ExceptionValue(asked.oid, kNoSuchInstance));
                      }
                  }),
         {five[0], five[1]},
         3},
    };
    for (const Case& c : cases) {
        for (bool blocking : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (blocking ? ", blocking" : ", asynchronous"));
            RecordingAgent agent(agent::HonestAgent(c.values, c.twist));
            const ListRead read = ReadIntoList(agent.server.Port(), 1, blocking);
            EXPECT_TRUE(read.result);
            EXPECT_EQ(read.rows, c.rows);
            EXPECT_EQ(WithoutTime(status_->text()), "Get: Ok!");
            EXPECT_EQ(agent.Kinds(static_cast<std::size_t>(c.getNexts)), Repeated("GET-NEXT", c.getNexts));
        }
    }
}

// Of a table, the cell the switch lacks is that of the row written: typed over in its edit, it is left
// out of the SET of its row and named; the same column of a row that has it is written.
TEST_F(RequestOutcomes, ACellTheSwitchLacksIsNeverWrittenToItsRow) {
    const MibVarDef writable[] = {
        {" ", "Index", VkSyntax::integer, VkAccess::notaccess},
        {"1.3.6.1.4.1.99.1.1.2", "Name", VkSyntax::displaystr, VkAccess::readwrite},
        {"1.3.6.1.4.1.99.1.1.3", "Count", VkSyntax::integer, VkAccess::readwrite},
        {},
    };
    RecordingAgent agent(agent::HonestAgent(FiveRows({{3, 2}}, agent::kNoSuchObject)));
    AimDefaults(agent.server.Port(), 1);
    ReportListView list(&window_);
    QLineEdit name(&window_);
    QLineEdit count(&window_);
    VkSNMPRequest2Edits request(&window_);
    request.VarList = VkSNMPVarList(writable, MVT_UMV, 1);
    request.BindListView(&list, false);
    request.BindFormat(1, "%s", &name);
    request.BindFormat(2, "%s", &count);
    request.SetStatusPanel(status_);
    request.Asynchronous = 0;
    ASSERT_TRUE(request.Get());
    ASSERT_EQ(list.ItemCount(), 5);

    const auto writeRow = [&](int row) {
        list.SelectRow(row);
        name.setText("typed");
        count.setText("7");
        TakePromptTexts();
        request.Set(false, true);
        std::lock_guard<std::mutex> lock(agent.mutex);
        std::vector<std::string> oids;
        for (const agent::Binding& binding : agent.received.back().bindings) {
            oids.push_back(agent::OidText(binding.oid));
        }
        return oids;
    };
    EXPECT_EQ(writeRow(1), std::vector<std::string>{"1.3.6.1.4.1.99.1.1.2.2"}) << "row 2 lacks its count";
    const std::string notice =
        WithPort("Not written to the switch at 127.0.0.1:PORT: the switch does not have the object of Count: "
                 "its read answered noSuchObject or noSuchInstance, and an object it does not have is never "
                 "written; check that its firmware has this feature.",
                 agent.server.Port());
    EXPECT_EQ(WithoutTime(status_->text()), "Set: Ok! " + notice);
    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{notice});

    EXPECT_EQ(writeRow(0), (std::vector<std::string>{"1.3.6.1.4.1.99.1.1.2.1", "1.3.6.1.4.1.99.1.1.3.1"}));
    EXPECT_EQ(WithoutTime(status_->text()), "Set: Ok!");
    EXPECT_TRUE(TakePromptTexts().empty());
}

// Names "a" to "e" in rows 1 to 5 and counts 10, 20, ... in rows 1 to `counts`: the last objects of the
// agent's view, with nothing after them.
agent::Values TableEndingTheView(int counts) {
    agent::Values values;
    const char* names[] = {"a", "b", "c", "d", "e"};
    for (int row = 1; row <= 5; ++row) {
        values[Column(2, row)] = agent::OctetsValue(Column(2, row), names[row - 1]);
        if (row <= counts) {
            values[Column(3, row)] = agent::IntegerValue(Column(3, row), row * 10);
        }
    }
    return values;
}

// The OIDs of each request, relative to the table's entry: "2.5 3.5".
std::vector<std::string> AskedCells(RecordingAgent& agent) {
    const std::size_t entry = agent::ParseOid(kEntry).size();
    std::lock_guard<std::mutex> lock(agent.mutex);
    std::vector<std::string> asked;
    for (const Request& request : agent.received) {
        std::string cells;
        for (const agent::Binding& binding : request.bindings) {
            const agent::Oid cell(binding.oid.begin() + static_cast<std::ptrdiff_t>(entry),
                                  binding.oid.end());
            cells += (cells.empty() ? "" : " ") + agent::OidText(cell);
        }
        asked.push_back(cells);
    }
    return asked;
}

// An SNMPv1 agent answers a GET-NEXT past the last object of its view with noSuchName for the first
// binding that has none. In a walk that column has ended: the step goes on without it, and a walk whose
// every column has ended is complete. noSuchName in any other form stays a failure.
TEST_F(RequestOutcomes, ATableThatEndsTheAgentsViewIsReadWhole) {
    const Rows five = {
        {"1", "a", "10"}, {"2", "b", "20"}, {"3", "c", "30"}, {"4", "d", "40"}, {"5", "e", "50"}};
    const Rows countEndsAtThree = {{"1", "a", "10"},
                                   {"2", "b", "20"},
                                   {"3", "c", "30"},
                                   {"4", "d", "(NOTDONE)"},
                                   {"5", "e", "(NOTDONE)"}};
    const std::vector<std::string> fiveSteps = {"2 3", "2.1 3.1", "2.2 3.2", "2.3 3.3", "2.4 3.4", "2.5 3.5"};
    const auto then = [](std::vector<std::string> asked, std::vector<std::string> more) {
        asked.insert(asked.end(), more.begin(), more.end());
        return asked;
    };
    // Some agents answer noSuchName with the values found for the bindings before the one named, not
    // with the request's bindings.
    const auto valuesBeforeTheNamed = [](const agent::Values& values) -> Twist {
        return [values](const Request& request, int, Reply& reply) {
            for (int32_t k = 0; reply.errorStatus == 2 && k + 1 < reply.errorIndex; ++k) {
                reply.bindings[static_cast<std::size_t>(k)] =
                    values.upper_bound(request.bindings[static_cast<std::size_t>(k)].oid)->second;
            }
        };
    };
    // noSuchName from the step after row 5 on, in the form given.
    const auto noSuchNameAtTheEnd = [](int32_t errorIndex) -> Twist {
        return [errorIndex](const Request& request, int sequence, Reply& reply) {
            if (sequence >= 5) {
                reply.errorStatus = 2;
                reply.errorIndex = errorIndex;
                reply.bindings = request.bindings;
            }
        };
    };
    const std::string incomplete = "5 rows read; the rest could not be read: (SNMP) Variable does not exist! "
                                   "(the switch at 127.0.0.1:PORT)";
    struct Case {
        const char* name;
        int version;
        agent::Values values;
        Twist twist;
        Rows rows;                      // what the list shows
        std::vector<std::string> asked; // the GET-NEXTs the agent received
        std::string failure;            // after "Get: "; empty for "Ok!"
    };
    const std::vector<Case> cases = {
        {"v1, the bindings sent answered back", 0, TableEndingTheView(5), nullptr, five,
         then(fiveSteps, {"2.5"}), ""},
        {"v1, the values found answered back", 0, TableEndingTheView(5),
         valuesBeforeTheNamed(TableEndingTheView(5)), five, then(fiveSteps, {"2.5"}), ""},
        // The count column ends first: the walk goes on with the name column alone, from the row where
        // the count column ended.
        {"v1, one column shorter",
         0,
         TableEndingTheView(3),
         nullptr,
         countEndsAtThree,
         {"2 3", "2.1 3.1", "2.2 3.2", "2.3 3.3", "2.3", "2.4", "2.5"},
         ""},
        {"v1, one column shorter, the values found answered back",
         0,
         TableEndingTheView(3),
         valuesBeforeTheNamed(TableEndingTheView(3)),
         countEndsAtThree,
         {"2 3", "2.1 3.1", "2.2 3.2", "2.3 3.3", "2.3", "2.4", "2.5"},
         ""},
        {"v2c, endOfMibView", 1, TableEndingTheView(5), nullptr, five, fiveSteps, ""},
        {"v1, noSuchName without an error index", 0, TableEndingTheView(5), noSuchNameAtTheEnd(0), five,
         fiveSteps, incomplete},
        {"v1, noSuchName for a binding the request lacks", 0, TableEndingTheView(5), noSuchNameAtTheEnd(3),
         five, fiveSteps, incomplete},
        {"v2c, noSuchName", 1, TableEndingTheView(5), noSuchNameAtTheEnd(2), five, fiveSteps, incomplete},
    };
    for (const Case& c : cases) {
        for (bool blocking : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (blocking ? ", blocking" : ", asynchronous"));
            RecordingAgent agent(agent::HonestAgent(c.values, c.twist));
            const ListRead read = ReadIntoList(agent.server.Port(), c.version, blocking);
            EXPECT_EQ(read.rows, c.rows) << "no row lost or read twice";
            EXPECT_EQ(AskedCells(agent), c.asked);
            EXPECT_EQ(agent.Kinds(c.asked.size()), Repeated("GET-NEXT", static_cast<int>(c.asked.size())));
            const std::string failure = WithPort(c.failure, agent.server.Port());
            if (failure.empty()) {
                EXPECT_TRUE(read.result);
                EXPECT_EQ(WithoutTime(status_->text()), "Get: Ok!");
            } else if (blocking) {
                // A failed blocking read is its caller's to show: the request says what to show.
                EXPECT_FALSE(read.result);
                EXPECT_EQ(read.failure.Message, failure);
            } else {
                EXPECT_EQ(WithoutTime(status_->text()), "Get: " + failure);
            }
        }
    }
}

// Given instances read by GET-NEXT are no walk: noSuchName for them is a failure, which names the switch.
TEST_F(RequestOutcomes, InstancesReadPastTheEndOfTheViewAreAFailure) {
    const MibVarDef lastCount[] = {
        {"1.3.6.1.4.1.99.1.1.3.5", "Count", VkSyntax::integer, VkAccess::readonly},
        {},
    };
    for (bool blocking : {false, true}) {
        SCOPED_TRACE(blocking ? "blocking" : "asynchronous");
        RecordingAgent agent(agent::HonestAgent(TableEndingTheView(5)));
        AimDefaults(agent.server.Port(), 0);
        QLineEdit count(&window_);
        VkSNMPRequest2Edits request(&window_);
        request.VarList = VkSNMPVarList(lastCount, MVT_SV, 0);
        request.UseGetNext = 1;
        request.BindLabel(0, &count);
        request.SetStatusPanel(status_);
        request.Asynchronous = blocking ? 0 : 1;
        status_->clear();

        const bool result = request.Get();
        ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 5000));
        const std::string failure =
            WithPort("(SNMP) Variable does not exist! (the switch at 127.0.0.1:PORT)", agent.server.Port());
        if (blocking) {
            EXPECT_FALSE(result);
            EXPECT_EQ(request.LastFailure().Message, failure);
        } else {
            EXPECT_EQ(WithoutTime(status_->text()), "Get: " + failure);
        }
        EXPECT_EQ(agent.Kinds(1), std::vector<std::string>{"GET-NEXT"});
        EXPECT_EQ(count.text(), "");
    }
}

// A read whose first request cannot be sent (a setting the session refuses) ends with that failure, which
// names the switch, as a later step's would: the dialog says why it shows nothing.
TEST_F(RequestOutcomes, AReadThatCannotBeSentSaysWhy) {
    for (bool endHandler : {false, true}) {
        SCOPED_TRACE(endHandler ? "OnEndGet" : "status line");
        RecordingAgent agent(agent::HonestAgent(TableEndingTheView(5)));
        AimDefaults(agent.server.Port(), 1);
        SnmpDefaults.Security.Version = 9;
        ReportListView list(&window_);
        VkSNMPRequest2Edits request(&window_);
        request.VarList = VkSNMPVarList(kTable, MVT_UMV, 1);
        request.BindListView(&list, false);
        request.SetStatusPanel(status_);
        std::vector<VkSNMPError> ends;
        if (endHandler) {
            request.OnEndGet = [&ends](VkSNMPRequest2Controls*, VkSNMPError* error) {
                ends.push_back(*error);
            };
        }
        status_->clear();

        EXPECT_FALSE(request.Get());
        EXPECT_EQ(request.Busy, 0);
        const std::string failure =
            WithPort("(SNMPClass) Invalid Target! (the switch at 127.0.0.1:PORT)", agent.server.Port());
        if (endHandler) {
            ASSERT_EQ(ends.size(), 1u);
            EXPECT_EQ(ends[0].Code, -412);
            EXPECT_EQ(ends[0].Message, failure);
            EXPECT_EQ(status_->text(), "");
        } else {
            EXPECT_EQ(WithoutTime(status_->text()), "Get: " + failure);
        }
        EXPECT_TRUE(agent.Kinds(0).empty()) << "nothing was sent";
    }
}

// The switch's Name and Count, each a value ("switch", 5) or the exception given; an SNMPv1 agent
// answers a GET of one it does not have noSuchName, naming the first such binding.
agent::ScriptedAgent::Script Scalars(uint8_t name, uint8_t count) {
    return [name, count](const Request& request, int) {
        Reply reply;
        if (request.type == agent::kSet) {
            reply.bindings = request.bindings;
            return reply;
        }
        for (std::size_t k = 0; k < request.bindings.size(); ++k) {
            const agent::Binding& asked = request.bindings[k];
            const bool isName = agent::OidText(asked.oid) == kName;
            const uint8_t exception = isName ? name : count;
            if (exception != 0 && request.version == 0) {
                reply.errorStatus = 2;
                reply.errorIndex = static_cast<int32_t>(k) + 1;
                reply.bindings = request.bindings;
                return reply;
            }
            reply.bindings.push_back(exception != 0 ? agent::ExceptionValue(asked.oid, exception)
                                     : isName       ? agent::OctetsValue(asked.oid, "switch")
                                                    : agent::IntegerValue(asked.oid, 5));
        }
        return reply;
    };
}

TEST_F(RequestOutcomes, AnObjectTheSwitchLacksShowsAsSuchAndIsNeverWritten) {
    // What the read found is kept for the variable: a value typed over the missing object's text is
    // left out all the same, and the write names the field it left out in the status line and a box.
    const std::string notice = "Not written to the switch at 127.0.0.1:PORT: the switch does not have the "
                               "object of Count: its read answered ANSWER, and an object it does not have "
                               "is never written; check that its firmware has this feature.";
    struct Case {
        const char* name;
        int version;
        uint8_t exception; // the Count's; an SNMPv1 agent answers noSuchName
        QString shown;
        std::string answer;
        std::vector<std::string> reads; // what the read sent
    };
    const std::vector<Case> cases = {
        {"noSuchObject",
         1,
         agent::kNoSuchObject,
         "(noSuchObject)",
         "noSuchObject or noSuchInstance",
         {"GET"}},
        {"noSuchInstance", 1, kNoSuchInstance, "(noSuchInstance)", "noSuchObject or noSuchInstance", {"GET"}},
        // The GET is asked again without the variable the agent named.
        {"SNMPv1 noSuchName", 0, agent::kNoSuchObject, "(noSuchName)", "noSuchName", {"GET", "GET"}},
    };
    for (const Case& c : cases) {
        for (bool typedOver : {false, true}) {
            for (bool blocking : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (typedOver ? ", typed over" : ", untouched") +
                             (blocking ? ", blocking" : ", asynchronous"));
                RecordingAgent agent(Scalars(0, c.exception));
                AimDefaults(agent.server.Port(), c.version);
                QLabel name(&window_);
                QLineEdit count(&window_);
                VkSNMPRequest2Edits request(&window_);
                request.VarList = VkSNMPVarList(kScalars, SVT_SV, 0);
                request.BindLabel(0, &name);
                request.BindLabel(1, &count);
                request.SetStatusPanel(status_);
                request.Asynchronous = blocking ? 0 : 1;
                ASSERT_TRUE(request.Get());
                ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 5000));
                EXPECT_EQ(count.text(), c.shown) << "not taken for an empty value";
                EXPECT_EQ(name.text(), "switch");
                EXPECT_EQ(WithoutTime(status_->text()), "Get: Ok!");
                if (typedOver) {
                    count.setText("7");
                }

                // The dialog writes what its controls hold: the missing object is left out.
                TakePromptTexts();
                request.Set(false, true);
                ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 5000));
                std::vector<std::string> received = c.reads;
                received.push_back("SET");
                EXPECT_EQ(agent.Kinds(received.size()), received);
                {
                    std::lock_guard<std::mutex> lock(agent.mutex);
                    const Request& set = agent.received.back();
                    ASSERT_EQ(set.bindings.size(), 1u);
                    EXPECT_EQ(agent::OidText(set.bindings[0].oid), kName);
                }
                std::string said = ReplaceAllText(notice, "ANSWER", c.answer);
                said = WithPort(said, agent.server.Port());
                EXPECT_EQ(WithoutTime(status_->text()), "Set: Ok! " + said);
                EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{said});
            }
        }
    }
}

TEST_F(RequestOutcomes, AReadThatFindsNoneOfItsObjectsSaysSoAndNamesTheSwitch) {
    const std::string none = "Get: The switch at 127.0.0.1:PORT does not have these objects (it answered "
                             "noSuchObject or noSuchInstance for each). Check the address and the port, and "
                             "that the switch's firmware has this feature.";
    // An SNMPv1 agent names one variable it lacks per answer: the GET is asked again without it.
    const std::string noneV1 = ReplaceAllText(none, "noSuchObject or noSuchInstance", "noSuchName");
    struct Case {
        const char* name;
        int version;
        uint8_t nameException;
        uint8_t countException;
        std::string status;
        QString count; // what the Count field shows
        std::vector<std::string> sent;
    };
    const std::vector<std::string> get = {"GET"};
    const std::vector<std::string> twoGets = {"GET", "GET"};
    const std::vector<Case> cases = {
        {"neither object", 1, agent::kNoSuchObject, agent::kNoSuchObject, none, "(noSuchObject)", get},
        {"neither instance", 1, kNoSuchInstance, agent::kNoSuchObject, none, "(noSuchObject)", get},
        {"one of the two", 1, 0, kNoSuchInstance, "Get: Ok!", "(noSuchInstance)", get},
        {"both", 1, 0, 0, "Get: Ok!", "5", get},
        {"neither, SNMPv1", 0, agent::kNoSuchObject, agent::kNoSuchObject, noneV1, "(noSuchName)", twoGets},
        {"one of the two, SNMPv1", 0, 0, agent::kNoSuchObject, "Get: Ok!", "(noSuchName)", twoGets},
        {"both, SNMPv1", 0, 0, 0, "Get: Ok!", "5", get},
    };
    for (const Case& c : cases) {
        for (bool blocking : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (blocking ? ", blocking" : ", asynchronous"));
            RecordingAgent agent(Scalars(c.nameException, c.countException));
            AimDefaults(agent.server.Port(), c.version);
            QLineEdit name(&window_);
            QLineEdit count(&window_);
            VkSNMPRequest2Edits request(&window_);
            request.VarList = VkSNMPVarList(kScalars, SVT_SV, 0);
            request.BindLabel(0, &name);
            request.BindLabel(1, &count);
            request.SetStatusPanel(status_);
            request.Asynchronous = blocking ? 0 : 1;
            VkSNMPError end;
            request.OnEndGet = [&end](VkSNMPRequest2Controls*, VkSNMPError* error) { end = *error; };
            status_->clear();

            EXPECT_TRUE(request.Get());
            ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 5000));
            EXPECT_EQ(WithoutTime(status_->text()), WithPort(c.status, agent.server.Port()));
            EXPECT_EQ(count.text(), c.count);
            if (!blocking) {
                EXPECT_EQ(end.Code, 0) << "the values read are shown";
                EXPECT_EQ("Get: " + end.Message, WithPort(c.status, agent.server.Port()));
            }
            EXPECT_EQ(agent.Kinds(c.sent.size()), c.sent);
        }
    }
}

TEST_F(RequestOutcomes, AWriteThatSendsNothingSaysSoAndWhy) {
    const std::string lacks =
        "Nothing was written to the switch at 127.0.0.1:PORT: the switch does not have the objects of Name, "
        "Count: its read answered noSuchObject or noSuchInstance, and an object it does not have is never "
        "written; check that its firmware has this feature.";
    const std::string noValue =
        "Nothing was written to the switch at 127.0.0.1:PORT: no variable of the list was given a value to "
        "write.";
    enum class Way { Blocking, Asynchronous, Queued };
    struct Case {
        const char* name;
        uint8_t nameException;
        uint8_t countException;
        bool bound; // the fields are bound to the variables
        std::string said;
        // A write left with nothing because the switch lacks its fields says so in a box as well, where
        // nobody waits for it (queued); the others raise it to their caller.
        bool boxWhenQueued;
    };
    const std::vector<Case> cases = {
        {"the switch has neither object", agent::kNoSuchObject, kNoSuchInstance, true, lacks, true},
        {"no field gives a value", 0, 0, false, noValue, false},
    };
    for (const Case& c : cases) {
        for (Way way : {Way::Blocking, Way::Asynchronous, Way::Queued}) {
            SCOPED_TRACE(std::string(c.name) + (way == Way::Blocking       ? ", blocking"
                                                : way == Way::Asynchronous ? ", asynchronous"
                                                                           : ", queued behind a read"));
            RecordingAgent agent(Scalars(c.nameException, c.countException));
            AimDefaults(agent.server.Port(), 1);
            QLineEdit name(&window_);
            QLineEdit count(&window_);
            VkSNMPRequest2Edits request(&window_);
            request.VarList = VkSNMPVarList(kScalars, SVT_SV, 0);
            if (c.bound) {
                request.BindLabel(0, &name);
                request.BindLabel(1, &count);
            }
            request.SetStatusPanel(status_);
            request.Asynchronous = way == Way::Blocking ? 0 : 1;
            ASSERT_TRUE(request.Get());
            ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 5000));
            std::vector<std::string> received = {"GET"};
            if (way == Way::Queued) {
                // The write is asked for while the switch is read again.
                ASSERT_TRUE(request.Get());
                received.push_back("GET");
            }
            status_->clear();

            const std::string said = WithPort(c.said, agent.server.Port());
            if (way == Way::Queued) {
                // Nobody waits for the result of a queued write: the status line says it.
                EXPECT_TRUE(request.Set(false, true));
                ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0 && !status_->text().isEmpty(); }, 5000));
                EXPECT_EQ(WithoutTime(status_->text()), "Set: " + said);
            } else {
                try {
                    request.Set(false, true);
                    ADD_FAILURE() << "the write went through";
                } catch (const AppException& e) {
                    EXPECT_EQ(e.Message, said);
                }
                EXPECT_EQ(request.Busy, 0);
            }
            EXPECT_EQ(agent.Kinds(received.size()), received) << "no SET was sent";
            EXPECT_EQ(TakePromptTexts(), way == Way::Queued && c.boxWhenQueued
                                             ? std::vector<std::string>{said}
                                             : std::vector<std::string>{});
        }
    }
}

// A write that gets no answer may have been applied (the switch is slow) or dropped (the switch is
// down, or refuses the write community): its message says the time-out and that it may have applied.
// Only a read sent after it and answered by the same switch tells that the switch answers reads but
// gave no answer to the write in time; that read's end then names both causes that fit: a write
// community the switch does not take, or a switch slow to answer writes.
TEST_F(RequestOutcomes, AWriteThatGetsNoAnswerPointsToTheWriteCommunityOnlyOnceAReadAfterItIsAnswered) {
    // PORT is the port the write went to.
    const std::string timedOut = "(SNMPClass) SNMP request timed out! (the switch at 127.0.0.1:PORT)";
    const std::string box = timedOut + " The switch may have applied the change all the same.";
    // The read after the write keeps the write's words, then tells the causes.
    const std::string hint = "Set: " + box + UnansweredWriteHint("127.0.0.1:PORT");
    enum class Agent { AnswersReads, StopsAfterTheFirstRead, AnswersNothing };
    struct Case {
        const char* name;
        int version;
        Agent agent;
        bool readFirst;
        bool writeElsewhere; // the write (and the read after it) goes to another agent than the read
        bool hinted;         // the read after the write points to the write community
        std::vector<std::string> received;
    };
    const std::vector<Case> cases = {
        {"v2c, read first", 1, Agent::AnswersReads, true, false, true, {"GET", "SET", "SET", "GET"}},
        {"v1, read first", 0, Agent::AnswersReads, true, false, true, {"GET", "SET", "SET", "GET"}},
        // The read after the write is what tells; one before it is not needed.
        {"no read before the write", 1, Agent::AnswersReads, false, false, true, {"SET", "SET", "GET"}},
        // A switch that was answering and then stopped: the read after the write times out too, and
        // nothing tells that the write was dropped rather than delayed.
        {"the switch stops after the first read",
         1,
         Agent::StopsAfterTheFirstRead,
         true,
         false,
         false,
         {"GET", "SET", "SET", "GET", "GET"}},
        {"a switch that answers nothing",
         1,
         Agent::AnswersNothing,
         true,
         false,
         false,
         {"GET", "GET", "SET", "SET", "GET", "GET"}},
        {"the write goes to another switch", 1, Agent::AnswersReads, true, true, false, {"GET"}},
    };
    const UdpRelay elsewhere; // an agent that never answers
    for (const Case& c : cases) {
        for (bool blocking : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (blocking ? ", blocking" : ", asynchronous"));
            // The agent takes the community "public" for reads; it drops a request in any other
            // community without a word, as an agent does.
            auto stopped = std::make_shared<std::atomic<bool>>(c.agent == Agent::AnswersNothing);
            RecordingAgent agent([stopped](const Request& request, int sequence) {
                Reply reply = Scalars(0, 0)(request, sequence);
                reply.silent = request.community != "public" || *stopped;
                return reply;
            });
            AimDefaults(agent.server.Port(), c.version);
            SnmpDefaults.Security.WriteCommunity = "wrong";
            QLineEdit name(&window_);
            QLineEdit count(&window_);
            TimedRequest request(&window_);
            request.VarList = VkSNMPVarList(kScalars, SVT_SV, 0);
            request.BindLabel(0, &name);
            request.BindLabel(1, &count);
            request.SetStatusPanel(status_);
            // No write is answered; reads are where the agent answers them.
            request.ReadTimeout = c.agent == Agent::AnswersNothing ? kUnansweredTimeout : kAnsweredTimeout;
            request.WriteTimeout = kUnansweredTimeout;
            request.Retries = 1;
            request.Asynchronous = blocking ? 0 : 1;
            if (c.readFirst) {
                request.Get();
                ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 20000));
            }
            if (c.agent == Agent::StopsAfterTheFirstRead) {
                *stopped = true;
                request.ReadTimeout = kUnansweredTimeout;
            }
            name.setText("typed");
            count.setText("7");
            if (c.writeElsewhere) {
                request.Device.Port = elsewhere.Port();
                request.ReadTimeout = kUnansweredTimeout; // the read after the write goes there too
            }
            TestPrompt().shown.clear();
            status_->clear();

            request.Set(false, true);
            ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 20000));
            // The write's own message, shown before the read after it.
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{WithPort(box, request.Device.Port)});
            // The read after it: answered, with the hint where the switch dropped the write; timed out,
            // which it says after the write's own line (which stays until the user's next press),
            // blocking or not.
            const std::string status = c.hinted ? hint : "Set: " + box + " Get: " + timedOut;
            EXPECT_EQ(WithoutTimes(status_->text()), WithPort(status, request.Device.Port));
            EXPECT_EQ(agent.Kinds(c.received.size()), c.received);

            // Said once: the user's next read is a read like any other.
            if (c.hinted) {
                Click(status_); // the user's press in the window ends what the write's line told
                request.Get();
                ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 20000));
                EXPECT_EQ(WithoutTime(status_->text()), "Get: Ok!");
            }
        }
    }
}

} // namespace

namespace {

const std::string kNothingAnswers =
    "Nothing answers at this address and port! (the switch at 127.0.0.1:PORT) Its host reports that nothing "
    "listens at that port: check that the switch is on and its SNMP agent enabled, and that the address and "
    "port are the switch's.";

// Waits for the first datagram that reaches an agent's socket, takes it and closes the socket: the agent
// stops after it took that one, and its port is closed from then on.
bool StopAfterFirstDatagram(int agent) {
    char datagram[4096];
    const bool taken = WaitUntil([&] { return recv(agent, datagram, sizeof datagram, 0) > 0; }, 20000);
    close(agent);
    return taken;
}

// Nothing listens at the switch's port (the switch is off, or its agent is): its host answers each
// request with ICMP port unreachable, and the request is told at once and as what it is, naming the
// switch and what to check. A write refused so was applied by nothing; one whose first copy reached an
// agent that then stopped, before it answered, stays in doubt, and the read that follows it is refused so
// too.
TEST_F(RequestOutcomes, ASwitchAtWhosePortNothingListensIsToldAtOnce) {
    const struct {
        const char* name;
        bool write;
        bool firstCopyTaken; // the first copy reaches an agent, which stops before it answers
        std::string box;     // the write's message box
        std::string status;  // the status line after the request
    } cases[] = {
        {"a read", false, false, "", "Get: " + kNothingAnswers},
        {"a write", true, false, kNothingAnswers + " Nothing was applied: the SET reached no SNMP agent.",
         "Set: " + kNothingAnswers + " Nothing was applied: the SET reached no SNMP agent."},
        {"a write whose first copy an agent took", true, true,
         kNothingAnswers + " The switch may have applied the change all the same.",
         "Set: " + kNothingAnswers +
             " The switch may have applied the change all the same. Get: " + kNothingAnswers},
    };
    for (const auto& c : cases) {
        for (const bool blocking : {false, true}) {
            if (blocking && c.firstCopyTaken) {
                continue; // the agent stops while the program waits: only completions let it run meanwhile
            }
            SCOPED_TRACE(std::string(c.name) + (blocking ? ", blocking" : ", asynchronous"));
            uint16_t port = 0;
            const int agent = BoundUdpSocket(port);
            if (!c.firstCopyTaken) {
                close(agent);
            }
            AimDefaults(port, 1);
            // Each try would last a minute: only the refusal ends the request in the time the test waits.
            // Where the first copy is taken, its try lasts while the agent stops.
            BoundScalars scalars(&window_, status_, c.firstCopyTaken ? 300 : 6000, blocking);
            TimedRequest& request = scalars.request;
            request.ReadTimeout = 6000;
            Click(status_);
            TestPrompt().shown.clear();
            if (c.write) {
                request.Set(false, true);
            } else {
                request.Get();
            }
            if (c.firstCopyTaken) {
                EXPECT_TRUE(StopAfterFirstDatagram(agent));
            }
            ASSERT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 30000));
            EXPECT_EQ(TakePromptTexts(), c.box.empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{WithPort(c.box, port)});
            if (blocking && !c.write) {
                // A blocking read's failure is its caller's to show.
                EXPECT_EQ("Get: " + request.LastFailure().Message, WithPort(c.status, port));
            } else {
                EXPECT_EQ(WithoutTimes(status_->text()), WithPort(c.status, port));
            }
            EXPECT_EQ(scalars.name.text(), "typed") << "nothing was read";
        }
    }
}

} // namespace
