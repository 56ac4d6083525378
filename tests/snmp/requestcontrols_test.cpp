#include "platform/appexception.h"
#include "platform/blockingwait.h"
#include "snmp/messagetables.h"
#include "snmp/snmpeventprocessor.h"
#include "snmp/vksnmprequest2controls.h"
#include "tests/common/scriptedprompt.h"
#include "tests/snmp/requestfixture.h"
#include "tests/snmp/udprelay.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

namespace {

// A front door that counts its hooks and runs a test's code for each row.
class CountingRequest : public VkSNMPRequest2Controls {
public:
    using VkSNMPRequest2Controls::VkSNMPRequest2Controls;

    void BeforeGet() override { ++beforeGets; }
    void OnRow() override {
        ++rows;
        if (onRow) {
            onRow(*this);
        }
    }
    void AfterGet() override { ++afterGets; }
    void BeforeSet() override { ++beforeSets; }
    void AfterSet() override { ++afterSets; }
    void OnGetError(VkSNMPError& error) override {
        ++getErrors;
        VkSNMPRequest2Controls::OnGetError(error);
    }
    void OnSetDone(VkSNMPError& error) override {
        ++setDones;
        VkSNMPRequest2Controls::OnSetDone(error);
    }

    std::function<void(CountingRequest&)> onRow;
    int beforeGets = 0;
    int rows = 0;
    int afterGets = 0;
    int beforeSets = 0;
    int afterSets = 0;
    int getErrors = 0;
    int setDones = 0;
};

// A request over a list with a status memo, its end handlers recorded.
struct Fixture {
    explicit Fixture(const MibVarDef* defs, uint8_t kind, int indexCount = 1) {
        request = std::make_unique<CountingRequest>(&window);
        request->VarList = VkSNMPVarList(defs, kind, indexCount);
        request->SetStatusMemo(&memo);
    }
    void RecordEnds() {
        request->OnEndGet = [this](VkSNMPRequest2Controls*, VkSNMPError* error) {
            endGets.push_back(*error);
        };
        request->OnEndSet = [this](VkSNMPRequest2Controls*, VkSNMPError* error) {
            endSets.push_back(*error);
        };
    }
    std::string LastLine() const {
        const QStringList lines = memo.toPlainText().split('\n');
        return lines.isEmpty() ? std::string() : lines.last().toStdString();
    }

    QWidget window;
    QPlainTextEdit memo;
    std::unique_ptr<CountingRequest> request;
    std::vector<VkSNMPError> endGets;
    std::vector<VkSNMPError> endSets;
};

// The status line with its time replaced by "T".
std::string WithoutTime(const std::string& line) {
    return std::regex_replace(line, std::regex("[0-9]{2}:[0-9]{2}:[0-9]{2}"), "T");
}

class RequestControls : public RequestSessionTest {
protected:
    void SetUp() override {
        RequestSessionTest::SetUp();
        ASSERT_TRUE(switch_.Available()) << "runs against the simulated switch of its CTest fixture";
    }
    void TearDown() override { StatusTemplates.Reset(); }
};

TEST_F(RequestControls, StatusLinesFollowTheTemplateOfTheLastOperation) {
    struct Case {
        const char* name;
        std::vector<std::string> templates; // empty: the built-in ones
        int messageIndex;
        const char* description;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"read with a description", {}, 0, " LED Status", "Get: Ok! Request: LED Status. Receive at T."},
        {"read without a description", {}, 0, "", "Get: Ok! Receive at T."},
        {"write", {}, 1, " Ports", "Set: Ok! Request: Ports. Receive at T."},
        {"template without [VARLIST]", {"Status [ERROR] done at [TIME]"}, 0, "", "Status Ok! done at T"},
        {"template without a write line", {"Read [ERROR]"}, 1, "", "Set: Ok! Receive at T."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatusTemplates.Reset();
        if (!c.templates.empty()) {
            StatusTemplates.Replace(c.templates);
        }
        Fixture f(testtables::kSystem, SVT_SV, 0);
        f.request->VarList.Description = c.description;
        f.request->MessageIndex = c.messageIndex;
        f.request->ShowStatus("Ok!");
        EXPECT_EQ(WithoutTime(f.memo.toPlainText().toStdString()), c.line);
    }

    StatusTemplates.Reset();
    Fixture f(testtables::kSystem, SVT_SV, 0);
    f.request->ShowStatus("one");
    f.request->ShowStatus("two");
    EXPECT_EQ(f.memo.blockCount(), 2) << "a memo gets a line per call";
    QStatusBar bar;
    f.request->SetStatusBar(&bar);
    f.request->ShowStatus("bar");
    EXPECT_EQ(WithoutTime(bar.currentMessage().toStdString()), "Get: bar Receive at T.");
    QLabel panel;
    f.request->SetStatusPanel(&panel);
    f.request->ShowStatus("panel");
    EXPECT_EQ(WithoutTime(panel.text().toStdString()), "Get: panel Receive at T.");
    {
        QPlainTextEdit gone;
        f.request->SetStatusMemo(&gone);
    }
    f.request->ShowStatus("nowhere");
    EXPECT_FALSE(f.request->HasStatusTarget()) << "a destroyed target is forgotten";
    EXPECT_EQ(f.memo.blockCount(), 2);
}

TEST_F(RequestControls, ReadsEndWithAfterGetAndTheOkLine) {
    // A column with no instance: the first GET-NEXT already leaves its subtree.
    static const MibVarDef kEmpty[] = {
        {" ", "Index", VkSyntax::integer, VkAccess::notaccess},
        {"1.3.6.1.3.9990.1.1.9", "Nothing", VkSyntax::integer, VkAccess::readonly},
        {},
    };
    struct Case {
        const char* name;
        const MibVarDef* defs;
        uint8_t kind;
        int rows;
    };
    const std::vector<Case> cases = {
        {"empty table", kEmpty, MVT_UMV, 0},
        {"three rows", testtables::kThree, MVT_FMV, 3},
        {"scalars", testtables::kSystem, SVT_SV, 1},
    };
    for (const Case& c : cases) {
        for (bool blocking : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (blocking ? ", blocking" : ", asynchronous"));
            Fixture f(c.defs, c.kind, c.kind == SVT_SV ? 0 : 1);
            f.RecordEnds();
            f.request->Asynchronous = blocking ? 0 : 1;
            ASSERT_TRUE(f.request->Get());
            if (!blocking) {
                EXPECT_EQ(f.request->Busy, 1);
                ASSERT_TRUE(WaitUntil([&] { return !f.endGets.empty(); }, 10000));
                EXPECT_EQ(f.endGets.size(), 1u);
                EXPECT_EQ(f.endGets[0].Code, 0);
            } else {
                EXPECT_TRUE(f.endGets.empty()) << "a blocking read reports through its result";
            }
            EXPECT_EQ(f.request->Busy, 0);
            EXPECT_EQ(f.request->RowCount, c.rows);
            EXPECT_EQ(f.request->rows, c.rows);
            EXPECT_EQ(f.request->beforeGets, 1);
            EXPECT_EQ(f.request->afterGets, 1);
            EXPECT_EQ(WithoutTime(f.LastLine()), "Get: Ok! Receive at T.");
        }
    }
}

TEST_F(RequestControls, RowsPassBothRowConditions) {
    struct Case {
        const char* name;
        std::string rowFilter;
        std::string filterText;
        std::string sourceValue; // variable 0 of the filter source
        std::vector<std::string> indexes;
    };
    const std::vector<Case> cases = {
        {"no condition", "", "", "", {"1", "2", "3"}},
        {"the request's own condition", "$2 > 15", "", "", {"2", "3"}},
        {"a condition on another request's value", "", "$0 = #0", "2", {"2"}},
        {"both", "$2 > 15", "$0 <> #0", "2", {"3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VkSNMPRequest source;
        source.VarList = VkSNMPVarList(testtables::kSystem, SVT_SV, 0);
        source.VarList.Item(0).value = c.sourceValue;
        Fixture f(testtables::kThree, MVT_UMV);
        f.RecordEnds();
        f.request->RowFilter = c.rowFilter;
        f.request->FilterText = c.filterText;
        f.request->FilterSource = &source;
        std::vector<std::string> indexes;
        f.request->onRow = [&](CountingRequest& r) { indexes.push_back(r.VarList.Item(0).value); };
        ASSERT_TRUE(f.request->Get());
        ASSERT_TRUE(WaitUntil([&] { return !f.endGets.empty(); }, 10000));
        EXPECT_EQ(indexes, c.indexes);
        EXPECT_EQ(f.request->RowCount, static_cast<int>(c.indexes.size()));
    }
}

TEST_F(RequestControls, StopDuringAWalkEndsItWithTheStopLine) {
    Fixture f(testtables::kThree, MVT_UMV);
    f.RecordEnds();
    f.request->onRow = [](CountingRequest& r) {
        if (r.rows == 2) {
            r.Active = 0;
        }
    };
    ASSERT_TRUE(f.request->Get());
    ASSERT_TRUE(WaitUntil([&] { return !f.endGets.empty(); }, 10000));
    EXPECT_EQ(f.request->rows, 2);
    EXPECT_EQ(f.request->afterGets, 1);
    EXPECT_EQ(f.endGets.size(), 1u);
    EXPECT_EQ(f.endGets[0].Code, 0);
    EXPECT_EQ(f.endGets[0].EndOfWalk, 0);
    EXPECT_EQ(WithoutTime(f.LastLine()), "Get: Stop, SNMP Request is not active. Receive at T.");

    // With Active cleared nothing is sent at all.
    const int rows = f.request->rows;
    EXPECT_TRUE(f.request->Get());
    EXPECT_EQ(f.request->Busy, 0);
    SpinFor(100);
    EXPECT_EQ(f.request->rows, rows);
    EXPECT_EQ(f.endGets.size(), 1u);
}

TEST_F(RequestControls, ATimeOutIsReportedOnceAndALateReplyIsDropped) {
    for (bool withEndHandler : {true, false}) {
        SCOPED_TRACE(withEndHandler ? "OnEndGet" : "OnGetError");
        UdpRelay relay(switch_.Port(), 700);
        Fixture f(testtables::kThree, MVT_UMV);
        if (withEndHandler) {
            f.RecordEnds();
        }
        f.request->Device.Port = relay.Port();
        f.request->Timeout = 20;
        f.request->Retries = 0;
        ASSERT_TRUE(f.request->Get());
        ASSERT_TRUE(WaitUntil([&] { return f.request->Busy == 0; }, 5000));
        ASSERT_TRUE(WaitUntil([&] { return relay.Answered() > 0; }, 5000));
        SpinFor(200);
        EXPECT_EQ(f.request->afterGets, 0);
        EXPECT_EQ(f.request->rows, 0);
        if (withEndHandler) {
            ASSERT_EQ(f.endGets.size(), 1u);
            EXPECT_EQ(f.endGets[0].Code, -405);
            EXPECT_EQ(f.request->getErrors, 0);
        } else {
            EXPECT_EQ(f.request->getErrors, 1);
            EXPECT_EQ(WithoutTime(f.LastLine()),
                      "Get: (SNMPClass) SNMP request timed out! (the switch at 127.0.0.1:" +
                          std::to_string(relay.Port()) + ") Receive at T.");
        }
        EXPECT_EQ(f.request->PendingCallbacks, 0);
    }
}

TEST_F(RequestControls, ATableIsReadAgainAfterABlockingSetAndAfterASuccessfulAsynchronousOne) {
    struct Case {
        const char* name;
        bool blocking;
        bool reRead;
        bool fails;
        int reads; // reads after the SET
    };
    const std::vector<Case> cases = {
        {"blocking, re-read", true, true, false, 1},
        {"blocking, re-read, failed", true, true, true, 1},
        {"blocking, no re-read", true, false, false, 0},
        {"asynchronous, re-read", false, true, false, 1},
        {"asynchronous, re-read, failed", false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(testtables::kThree, MVT_UMV);
        f.RecordEnds();
        f.request->Asynchronous = c.blocking ? 0 : 1;
        f.request->VarList.Item(0).value = "3";
        f.request->VarList.Item(1).value = "three";
        // The agent refuses a text where a number belongs.
        f.request->VarList.Item(2).value = "30";
        if (c.fails) {
            f.request->VarList.Item(2).syntax = VkSyntax::displaystr;
        }
        const bool result = f.request->Set(c.reRead, false);
        EXPECT_EQ(result, !(c.blocking && c.fails));
        if (!c.blocking) {
            ASSERT_TRUE(WaitUntil([&] { return f.endSets.size() == 1 && f.request->Busy == 0; }, 10000));
            EXPECT_EQ(f.endSets[0].Code != 0, c.fails);
        }
        EXPECT_EQ(f.request->beforeSets, 1);
        EXPECT_EQ(f.request->afterSets, c.blocking || !c.fails ? 1 : 0);
        EXPECT_EQ(f.request->beforeGets, c.reads);
        if (c.blocking && c.fails) {
            ASSERT_FALSE(TestPrompt().shown.empty()) << "a failed blocking SET shows a message box";
            EXPECT_EQ(TestPrompt().shown.back().text.toStdString(),
                      "(SNMP) Cannot create/modify variable, Wrong Type! (the switch at 127.0.0.1:" +
                          std::to_string(switch_.Port()) + ") The switch refused Count (30).");
        }
        TestPrompt().shown.clear();
    }
    RestoreThreeTable();
}

TEST_F(RequestControls, AnAsynchronousSetWithoutEndHandlerReportsItself) {
    Fixture f(testtables::kSystem, SVT_SV, 0);
    f.request->VarList.Item(2).value = "front door";
    ASSERT_TRUE(f.request->Set(false, false));
    ASSERT_TRUE(WaitUntil([&] { return f.request->Busy == 0; }, 10000));
    EXPECT_EQ(f.request->setDones, 1);
    EXPECT_EQ(WithoutTime(f.LastLine()), "Set: Ok! Receive at T.");

    // Without a status target a success goes to a message box as well.
    f.request->SetStatusMemo(nullptr);
    ASSERT_TRUE(f.request->Set(false, false));
    ASSERT_TRUE(WaitUntil([&] { return f.request->Busy == 0; }, 10000));
    ASSERT_EQ(TestPrompt().shown.size(), 1u);
    EXPECT_EQ(TestPrompt().shown[0].text.toStdString(), "Ok!");
}

// Operations on one object never interleave: a Get or Set asked for while another runs waits its turn.
TEST_F(RequestControls, OperationsAskedForWhileBusyRunOneAfterAnother) {
    for (bool blockingSet : {false, true}) {
        SCOPED_TRACE(blockingSet ? "blocking SET during a walk" : "asynchronous SET during a walk");
        // Every answer of the switch comes late, so that the walk is still running when the SET is asked for.
        ASSERT_EQ(switch_.Control({"--delay", "30"}), 0);
        Fixture f(testtables::kThree, MVT_UMV);
        f.RecordEnds();
        std::vector<std::string> events;
        std::vector<std::string> indexes;
        f.request->onRow = [&](CountingRequest& r) { indexes.push_back(r.VarList.Item(0).value); };
        const std::size_t mark = switch_.SetCount();
        f.request->OnEndGet = [&](VkSNMPRequest2Controls*, VkSNMPError* error) {
            events.push_back("end of read, SETs logged: " + std::to_string(switch_.SetCount() - mark));
            f.endGets.push_back(*error);
        };
        f.request->OnEndSet = [&](VkSNMPRequest2Controls*, VkSNMPError* error) {
            events.push_back("end of SET");
            f.endSets.push_back(*error);
        };
        ASSERT_TRUE(f.request->Get());
        ASSERT_EQ(f.request->Busy, 1);
        // The values of the write are those at the time it was asked for.
        f.request->VarList.Item(0).value = "1";
        f.request->VarList.Item(1).value = blockingSet ? "one-b" : "one-a";
        f.request->VarList.Item(2).value = "11";
        f.request->Asynchronous = blockingSet ? 0 : 1;
        ASSERT_TRUE(f.request->Set(false, false));
        f.request->Asynchronous = 1;
        if (blockingSet) {
            events.push_back("blocking SET returned");
        }
        ASSERT_TRUE(
            WaitUntil([&] { return f.request->Busy == 0 && (blockingSet || !f.endSets.empty()); }, 10000));
        ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
        const std::vector<std::string> expected =
            blockingSet ? std::vector<std::string>{"end of read, SETs logged: 0", "blocking SET returned"}
                        : std::vector<std::string>{"end of read, SETs logged: 0", "end of SET"};
        EXPECT_EQ(events, expected);
        // The read that ran first was not disturbed by the values the SET took, and the SET wrote them.
        EXPECT_EQ(indexes, (std::vector<std::string>{"1", "2", "3"}));
        const auto sets = switch_.SetsSince(mark);
        ASSERT_EQ(sets.size(), 1u);
        ASSERT_EQ(sets[0].varbinds.size(), 2u);
        EXPECT_EQ(sets[0].varbinds[0].oid, "1.3.6.1.3.9990.1.1.2.1");
        EXPECT_EQ(sets[0].varbinds[1].value, "11");
    }
    RestoreThreeTable();
}

// A blocking SET asked for from inside another request's completion, where the event pump cannot tick
// again until that completion returns: it waits there for the walk under way on its object, the wait
// handling the session's replies itself, and then writes once.
TEST_F(RequestControls, ABlockingSetAskedForInsideACompletionWaitsForTheWalkThenWrites) {
    ASSERT_EQ(switch_.Control({"--delay", "30"}), 0);
    Fixture walker(testtables::kThree, MVT_UMV);
    Fixture asker(testtables::kSystem, SVT_SV, 0);
    std::vector<std::string> indexes;
    walker.request->onRow = [&](CountingRequest& r) { indexes.push_back(r.VarList.Item(0).value); };
    const std::size_t mark = switch_.SetCount();
    std::vector<std::size_t> setsAtWalkEnd;
    walker.request->OnEndGet = [&](VkSNMPRequest2Controls*, VkSNMPError*) {
        setsAtWalkEnd.push_back(switch_.SetCount() - mark);
    };
    bool askedDuringWalk = false;
    bool written = false;
    asker.request->OnEndGet = [&](VkSNMPRequest2Controls*, VkSNMPError*) {
        askedDuringWalk = walker.request->Busy != 0;
        VkSNMPVarList& values = walker.request->VarList;
        values.Item(0).value = "1";
        values.Item(1).value = "one-c";
        values.Item(2).value = "11";
        walker.request->Asynchronous = 0;
        written = walker.request->Set(false, false);
        walker.request->Asynchronous = 1;
    };
    ASSERT_TRUE(walker.request->Get());
    ASSERT_TRUE(asker.request->Get());
    ASSERT_TRUE(WaitUntil([&] { return written && walker.request->Busy == 0; }, 10000));
    ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
    EXPECT_TRUE(askedDuringWalk);
    EXPECT_EQ(setsAtWalkEnd, std::vector<std::size_t>{0});
    EXPECT_EQ(indexes, (std::vector<std::string>{"1", "2", "3"}));
    const auto sets = switch_.SetsSince(mark);
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].varbinds.size(), 2u);
    EXPECT_EQ(sets[0].varbinds[1].value, "11");
    RestoreThreeTable();
}

TEST_F(RequestControls, AFailureInsideACompletionEndsTheReadAndLeavesNothingRaised) {
    Fixture f(testtables::kThree, MVT_UMV);
    f.RecordEnds();
    f.request->onRow = [](CountingRequest& r) {
        if (r.rows == 2) {
            throw AppException("row hook failed", -521);
        }
    };
    ASSERT_TRUE(f.request->Get());
    ASSERT_TRUE(WaitUntil([&] { return f.request->Busy == 0; }, 10000));
    SpinFor(100);
    EXPECT_EQ(f.request->rows, 2);
    EXPECT_EQ(f.request->PendingCallbacks, 0);
    EXPECT_TRUE(f.endGets.empty());
    EXPECT_EQ(f.request->afterGets, 0);
    EXPECT_EQ(WithoutTime(f.LastLine()), "Get: row hook failed Receive at T.");
    EXPECT_TRUE(SnmpEventProcessor::Instance().IsRunning());
    // The object is usable again.
    f.request->onRow = nullptr;
    ASSERT_TRUE(f.request->Get());
    ASSERT_TRUE(WaitUntil([&] { return f.endGets.size() == 1; }, 10000));
    EXPECT_EQ(f.request->RowCount, 3);
}

TEST_F(RequestControls, AWalkStepThatCannotBeSentEndsTheReadThroughOnEndGet) {
    Fixture f(testtables::kThree, MVT_UMV);
    f.RecordEnds();
    f.request->onRow = [](CountingRequest& r) {
        // IDEA privacy is refused before anything is sent.
        r.Security.Version = 3;
        r.Security.SecurityName = "shadesuser";
        r.Security.SecurityLevel = 3;
        r.Security.AuthProtocol = 3;
        r.Security.PrivProtocol = 9;
    };
    ASSERT_TRUE(f.request->Get());
    ASSERT_TRUE(WaitUntil([&] { return f.request->Busy == 0; }, 10000));
    EXPECT_EQ(f.request->rows, 1);
    ASSERT_EQ(f.endGets.size(), 1u);
    EXPECT_NE(f.endGets[0].Code, 0);
    EXPECT_EQ(f.request->PendingCallbacks, 0);
}

TEST_F(RequestControls, GetAndSetAreRefusedOnceDestructionHasBegun) {
    UdpRelay silent;
    auto f = std::make_unique<Fixture>(testtables::kSystem, SVT_SV, 0);
    f->request->Device.Port = silent.Port();
    f->request->Timeout = 100;
    f->request->Retries = 0;
    ASSERT_TRUE(f->request->Get());
    std::string refused;
    CountingRequest* request = f->request.get();
    // Runs at the first window messages the destructor processes while it waits for the outstanding
    // reply (and never after the test).
    QObject timerContext;
    QTimer::singleShot(0, &timerContext, [&] {
        try {
            request->Get();
        } catch (const AppException& e) {
            refused = e.Message;
        }
    });
    f->request.reset();
    EXPECT_EQ(refused, VkSNMPRequest2Controls::kClosingMessage);
}

TEST_F(RequestControls, TheEventLoopTurnsDuringAnAsynchronousWalk) {
    UdpRelay relay(switch_.Port(), 40);
    Fixture f(testtables::kThree, MVT_UMV);
    f.RecordEnds();
    f.request->Device.Port = relay.Port();
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ticks += f.request->Busy; });
    timer.start(5);
    ASSERT_TRUE(f.request->Get());
    ASSERT_TRUE(WaitUntil([&] { return !f.endGets.empty(); }, 10000));
    EXPECT_GE(ticks, 3) << "timers run between the replies of a walk";
}

// A window that notes the paints it gets while its request is busy.
class BusyCanvas : public QWidget {
public:
    BusyCanvas(QWidget* parent, const VkSNMPRequest2Controls& request) : QWidget(parent), request_(request) {
        resize(80, 40);
    }
    int paintsWhileBusy = 0;

protected:
    void paintEvent(QPaintEvent*) override { paintsWhileBusy += request_.Busy != 0 ? 1 : 0; }

private:
    const VkSNMPRequest2Controls& request_;
};

// A blocking read or write that waits for an agent that does not answer: the window shown meanwhile is
// painted while it waits, and nothing else runs: a timer and the program's deferred work, each of which
// starts another request, run once it has ended, so that the agent got no other request while it waited.
TEST_F(RequestControls, WhileABlockingRequestWaitsTheWindowIsPaintedAndNoOtherRequestStarts) {
    for (const bool write : {false, true}) {
        SCOPED_TRACE(write ? "write" : "read");
        UdpRelay silent;
        Fixture f(testtables::kSystem, SVT_SV);
        Fixture other(testtables::kSystem, SVT_SV);
        for (Fixture* each : {&f, &other}) {
            each->request->Device.Port = silent.Port();
            each->request->Timeout = 30;
            each->request->Retries = 0;
        }
        f.request->Asynchronous = 0;
        f.request->VarList.Item(2).value = "x";
        auto* canvas = new BusyCanvas(&f.window, *f.request);
        std::vector<int> busyWhenStarted;
        const auto startOther = [&] {
            busyWhenStarted.push_back(f.request->Busy);
            other.request->Get();
        };
        QTimer::singleShot(1, startOther);
        BlockingWait::PostWork(&f.window, startOther);
        f.window.show(); // exposed and painted while the request waits
        if (write) {
            EXPECT_FALSE(f.request->Set(false, false));
        } else {
            EXPECT_FALSE(f.request->Get());
        }
        EXPECT_GT(canvas->paintsWhileBusy, 0) << "the window was not painted while the request waited";
        EXPECT_TRUE(busyWhenStarted.empty()) << "another request started in the middle of it";
        ASSERT_TRUE(WaitUntil([&] { return busyWhenStarted.size() == 2; }, 5000));
        EXPECT_EQ(busyWhenStarted, (std::vector<int>{0, 0}));
        TakePromptTexts();
    }
}

} // namespace
