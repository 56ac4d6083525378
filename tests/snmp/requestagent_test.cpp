#include "platform/reportlistview.h"
#include "snmp/vksnmprequest.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/snmp/agenttable.h"
#include "tests/snmp/requestfixture.h"
#include "tests/snmp/scriptedagent.h"
#include "tests/snmp/udprelay.h"

#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QTimer>
#include <QWidget>

// Walks against an agent of the test's own that answers what no honest agent answers. However the reply
// goes wrong, a walk ends (never loops), files no value under a wrong column or row, and a reply that
// does not match its request ends it with an error, never as the end of the table.
namespace {

using agent::Binding;
using agent::Reply;
using agent::Request;

using namespace agenttable;

// Changes the reply to the second walk step only.
Twist AtSecondStep(std::function<void(const Request&, Reply&)> change) {
    return [change = std::move(change)](const Request& request, int sequence, Reply& reply) {
        if (sequence == 1) {
            change(request, reply);
        }
    };
}

class RequestAgent : public RequestSessionTest {};

TEST_F(RequestAgent, BrokenRepliesEndTheWalkWithoutMisfilingValues) {
    const Rows allRows = {{"1", "a", "10"}, {"2", "b", "20"}, {"3", "c", "30"}};
    const Rows firstRow = {{"1", "a", "10"}};
    struct Case {
        const char* name;
        int version;
        Twist twist;
        Rows rows;
        int code;     // of the failure; 0 when the walk ends as a success
        int requests; // the agent received at most
    };
    const std::vector<Case> cases = {
        {"honest agent", 1, nullptr, allRows, 0, 4},
        {"honest v1 agent", 0, nullptr, allRows, 0, 4},
        // A column answered with the OID that was sent has not moved: it counts as done.
        {"one column never moves",
         1,
         [](const Request& request, int, Reply& reply) { reply.bindings[1].oid = request.bindings[1].oid; },
         {{"1", "a", "(NOTDONE)"}, {"2", "b", "(NOTDONE)"}, {"3", "c", "(NOTDONE)"}},
         0,
         4},
        {"no column ever moves",
         1,
         [](const Request& request, int, Reply& reply) {
             for (std::size_t k = 0; k < reply.bindings.size(); ++k) {
                 reply.bindings[k].oid = request.bindings[k].oid;
             }
         },
         {},
         0,
         4},
        {"an OID that goes backwards", 1,
         AtSecondStep([](const Request&, Reply& reply) { reply.bindings[0].oid = Column(2, 0); }), firstRow,
         -411, 4},
        {"a binding missing", 1,
         AtSecondStep([](const Request&, Reply& reply) { reply.bindings.pop_back(); }), firstRow, -411, 4},
        {"a binding too many", 1,
         AtSecondStep([](const Request&, Reply& reply) { reply.bindings.push_back(reply.bindings.back()); }),
         firstRow, -411, 4},
        {"bindings swapped", 1,
         AtSecondStep([](const Request&, Reply& reply) { std::swap(reply.bindings[0], reply.bindings[1]); }),
         firstRow, -411, 4},
        {"a text where a number belongs", 1, AtSecondStep([](const Request&, Reply& reply) {
             reply.bindings[1] = agent::OctetsValue(reply.bindings[1].oid, "20");
         }),
         firstRow, -411, 4},
        {"an exception value from a v1 agent", 0, AtSecondStep([](const Request&, Reply& reply) {
             reply.bindings[1] = agent::ExceptionValue(reply.bindings[1].oid, agent::kNoSuchObject);
         }),
         firstRow, -411, 4},
        {"genErr in the middle of the walk", 1, AtSecondStep([](const Request&, Reply& reply) {
             reply.errorStatus = 5;
             reply.errorIndex = 1;
         }),
         firstRow, -105, 4},
        // noSuchName for a binding of a v1 walk ends that column, whatever bindings the reply holds: the
        // step is sent again without it, and the other column goes on.
        {"noSuchName for the first binding, its values answered back (v1)",
         0,
         AtSecondStep([](const Request&, Reply& reply) {
             reply.errorStatus = 2;
             reply.errorIndex = 1;
         }),
         {{"1", "a", "10"}, {"2", "(NOTDONE)", "20"}, {"3", "(NOTDONE)", "30"}},
         0,
         5},
    };
    for (const Case& c : cases) {
        for (bool blocking : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (blocking ? ", blocking" : ", asynchronous"));
            agent::ScriptedAgent server(agent::HonestAgent(ThreeRows(), c.twist));
            AimDefaults(server.Port(), c.version);
            VkSNMPRequest request;
            request.VarList = VkSNMPVarList(kTable, MVT_UMV, 1);
            const Walk walk = RunWalk(request, blocking);
            EXPECT_EQ(walk.rows, c.rows);
            EXPECT_EQ(walk.ok, c.code == 0);
            EXPECT_EQ(walk.last.Code, c.code) << walk.last.Message;
            if (!c.rows.empty()) {
                // A refused reply leaves the list as the last row left it.
                EXPECT_EQ(Values(request.VarList), c.rows.back());
            }
            EXPECT_LE(server.Requests(), c.requests) << "the walk ends";
            EXPECT_EQ(request.PendingCallbacks, 0);
        }
    }
}

TEST_F(RequestAgent, AnAgentThatNeverStopsAdvancingInsideOneColumnIsWalkedToTheEndOfItsRows) {
    // Every GET-NEXT of the count column returns the next row; the name column ends after row 2. The
    // walk goes on while the count column advances, and each row holds only the values of its own row.
    agent::ScriptedAgent server([](const Request& request, int) {
        Reply reply;
        for (const Binding& asked : request.bindings) {
            const uint32_t column = asked.oid.size() > 9 ? asked.oid[9] : 2;
            const uint32_t row = asked.oid.size() > 10 ? asked.oid[10] : 0;
            if (column == 2 && row >= 2) {
                reply.bindings.push_back(agent::IntegerValue(Column(3, 1), 0));
            } else if (column == 2) {
                reply.bindings.push_back(agent::OctetsValue(Column(2, static_cast<int>(row + 1)), "n"));
            } else if (row >= 5) {
                reply.bindings.push_back(agent::IntegerValue(agent::ParseOid("1.3.6.1.4.1.99.2.0"), 0));
            } else {
                reply.bindings.push_back(agent::IntegerValue(Column(3, static_cast<int>(row + 1)), 1));
            }
        }
        return reply;
    });
    AimDefaults(server.Port(), 1);
    VkSNMPRequest request;
    request.VarList = VkSNMPVarList(kTable, MVT_UMV, 1);
    const Walk walk = RunWalk(request, false);
    EXPECT_TRUE(walk.ok);
    EXPECT_EQ(walk.rows, (Rows{{"1", "n", "1"},
                               {"2", "n", "1"},
                               {"3", "(NOTDONE)", "1"},
                               {"4", "(NOTDONE)", "1"},
                               {"5", "(NOTDONE)", "1"}}));
}

TEST_F(RequestAgent, ADatagramThatIsNoReplyEndsTheReadAsAFailure) {
    for (bool blocking : {true, false}) {
        SCOPED_TRACE(blocking ? "blocking" : "asynchronous");
        agent::ScriptedAgent server(
            agent::HonestAgent(ThreeRows(), AtSecondStep([](const Request&, Reply& reply) {
                                   reply.datagram = std::string("\x30\x05\x02\x01\x01\x04\xff", 7);
                               })));
        AimDefaults(server.Port(), 1);
        VkSNMPRequest request;
        request.VarList = VkSNMPVarList(kTable, MVT_UMV, 1);
        request.Timeout = kAnsweredTimeout;
        request.Retries = 0;
        // The first step is answered; the datagram that comes for the second is no answer, so that
        // step ends when its time-out has passed.
        const Walk walk =
            RunWalk(request, blocking, [&](const Walk&) { request.Timeout = kWaitedOutTimeout; });
        EXPECT_FALSE(walk.ok);
        EXPECT_EQ(walk.last.Code, -411) << "not a time-out: " << walk.last.Message;
        EXPECT_EQ(walk.rows, (Rows{{"1", "a", "10"}}));
    }
}

// A read of scalars is judged against what it sent: a write prepared while it is out (a variable marked
// to be left out of the next request) neither makes its reply look short nor leaves that variable
// without the value read for it. The step an SNMPv1 agent's noSuchName sends again asks what the first
// asked, less the variable the agent lacks.
TEST_F(RequestAgent, AScalarReadIsMatchedToWhatItAskedNotToTheListWhenItsReplyComes) {
    static const MibVarDef kTexts[] = {
        {"1.3.6.1.3.9991.1", "First", VkSyntax::displaystr, VkAccess::readwrite},
        {"1.3.6.1.3.9991.2", "Second", VkSyntax::displaystr, VkAccess::readwrite},
        {"1.3.6.1.3.9991.3", "Third", VkSyntax::displaystr, VkAccess::readwrite},
        {},
    };
    struct Case {
        int version;
        std::vector<std::string> values;
        std::vector<std::size_t> asked; // bindings of each request the agent received
    };
    const Case cases[] = {
        {1, {"v1", "v2", "v3"}, {3}},
        {0, {"v1", "v2", "(noSuchName)"}, {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        std::mutex mutex;
        std::vector<std::size_t> asked;
        agent::ScriptedAgent server([&](const Request& request, int sequence) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                asked.push_back(request.bindings.size());
            }
            Reply reply;
            if (c.version == 0 && sequence == 0) {
                // An SNMPv1 agent without the third object.
                reply.errorStatus = 2;
                reply.errorIndex = 3;
                reply.bindings = request.bindings;
                return reply;
            }
            for (const Binding& binding : request.bindings) {
                const uint32_t arc = binding.oid[binding.oid.size() - 2];
                reply.bindings.push_back(agent::OctetsValue(binding.oid, "v" + std::to_string(arc)));
            }
            return reply;
        });
        AimDefaults(server.Port(), c.version);
        VkSNMPRequest request;
        request.VarList = VkSNMPVarList(kTexts, SVT_SV, 0);
        request.Timeout = kAnsweredTimeout;
        std::optional<VkSNMPError> outcome;
        bool ok = false;
        request.GetAsync(
            ok,
            [](void* data, VkSNMPError* error, VkSNMPVarList*) {
                *static_cast<std::optional<VkSNMPError>*>(data) = *error;
            },
            &outcome, true);
        ASSERT_TRUE(ok);
        // Meanwhile a write leaves the first variable out of its SET.
        request.VarList.Item(0).access |= VkAccess::invalid;
        ASSERT_TRUE(WaitUntil([&] { return outcome.has_value(); }, 10000));
        EXPECT_EQ(outcome->Code, 0) << outcome->Message;
        EXPECT_EQ(Values(request.VarList), c.values);
        EXPECT_EQ(request.VariablesRead(), (std::vector<int>{0, 1, 2}));
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(asked, c.asked);
    }
}

} // namespace

namespace {

// While a blocking walk lets window messages run between its rows, the dialog's own handlers run: they
// may ask for another read (it waits its turn) and try to close the window (it stays open), and no other
// request's completion runs until the walk is over.
TEST_F(RequestAgent, ABlockingWalkKeepsItsDialogOpenAndOtherCompletionsWaiting) {
    agent::ScriptedAgent slow(agent::HonestAgent(ThreeRows(), [](const Request&, int, Reply&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }));
    agent::ScriptedAgent fast(agent::HonestAgent(ThreeRows()));
    AimDefaults(slow.Port(), 1);

    QWidget window;
    window.show();
    ReportListView list(&window);
    VkSNMPRequest2Edits walker(&window);
    walker.VarList = VkSNMPVarList(kTable, MVT_UMV, 1);
    walker.BindListView(&list, false);
    walker.Asynchronous = 0;

    VkSNMPRequest2Controls other(&window);
    other.VarList = VkSNMPVarList(kTable, MVT_UMV, 1);
    other.Device.Port = fast.Port();
    std::vector<int> walkerBusyAtOtherEnd;
    other.OnEndGet = [&](VkSNMPRequest2Controls*, VkSNMPError*) {
        walkerBusyAtOtherEnd.push_back(walker.Busy);
    };

    int handlersRun = 0;
    std::optional<bool> queuedRead;
    QTimer handlers;
    QObject::connect(&handlers, &QTimer::timeout, [&] {
        if (walker.Busy == 0) {
            return;
        }
        ++handlersRun;
        window.close();
        if (!queuedRead) {
            queuedRead = walker.Get();
        }
    });
    handlers.start(20);
    ASSERT_TRUE(other.Get());
    ASSERT_TRUE(walker.Get());
    handlers.stop();

    EXPECT_GT(handlersRun, 0) << "window messages run between the rows";
    EXPECT_TRUE(window.isVisible()) << "the window stays open under the walk";
    EXPECT_EQ(queuedRead, std::optional<bool>(false))
        << "a read asked for inside the walk cannot wait; it is queued";
    EXPECT_EQ(list.ItemCount(), 3);
    ASSERT_TRUE(WaitUntil([&] { return !walkerBusyAtOtherEnd.empty(); }, 5000));
    EXPECT_EQ(walkerBusyAtOtherEnd, std::vector<int>{0});
    // The queued reads ran after the walk, one after another.
    EXPECT_GE(slow.Requests(), 8);
    EXPECT_EQ(walker.Busy, 0);
}

} // namespace
