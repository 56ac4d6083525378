// The feature-dialog kit on its own small dialogs against the simulated switch: what a write ends in
// and what follows it (re-read, gate, messages) for every outcome and policy, the gate while a read
// runs, closing during a walk and during a write, a write that has to queue, the per-model array of the
// connected model, and a dialog being built while another window's input waits.

#include "framework/writesequence.h"
#include "mib/oid_multicast.h"
#include "platform/appexception.h"
#include "platform/contentwidth.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "snmp/vkhexform.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/statustext.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"
#include "tests/framework/frameworktest.h"
#include "tests/framework/kittestform.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

namespace Profile = McastFilterDescriptionTable1;

// A local UDP port that receives and never answers: an agent that has gone silent.
class SilentAgent {
public:
    SilentAgent() : socket_(socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (socket_ >= 0 && bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~SilentAgent() {
        if (socket_ >= 0) {
            close(socket_);
        }
    }
    SilentAgent(const SilentAgent&) = delete;
    SilentAgent& operator=(const SilentAgent&) = delete;

    uint16_t Port() const { return port_; }

private:
    int socket_;
    uint16_t port_ = 0;
};

class FeatureKit : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterKitTestDialogs); }

    // The dialog shown (not modally) with its first reads ended.
    static std::unique_ptr<TKitTestForm> Shown(KitTestOptions options = {}) {
        auto form = std::make_unique<TKitTestForm>(nullptr, std::move(options));
        form->show();
        EXPECT_TRUE(WaitUntil([&] { return form->FirstReadsStarted(); }));
        EXPECT_TRUE(WaitIdle(form->Profiles));
        EXPECT_TRUE(WaitIdle(form->Algorithm));
        return form;
    }

    static void RemoveProfile(int row) { RawSet({{ProfileColumn(3, row), VkSyntax::integer, "6"}}); }
};

// What a write ends in, and what follows, for each outcome under each re-read policy, with and
// without a gate.
TEST_F(FeatureKit, WriteOutcomesByPolicyAndGate) {
    enum class Case { Accepted, Refused, TimedOut, Raised };
    struct Row {
        Case what;
        WriteOutcome outcome;
        std::size_t sets;
        std::size_t prompts;
    };
    const Row rows[] = {
        {Case::Accepted, WriteOutcome::Written, 1, 0},
        {Case::Refused, WriteOutcome::Refused, 1, 1}, // the agent's refusal in a message box
        // No answer: the switch may have applied it; that is said, and the table is read whatever the
        // policy.
        {Case::TimedOut, WriteOutcome::Unknown, 0, 1},
        {Case::Raised, WriteOutcome::Raised, 0, 0}, // the exception's text in the status line
    };
    const ReReadAfterWrite policies[] = {ReReadAfterWrite::Never, ReReadAfterWrite::OnSuccess,
                                         ReReadAfterWrite::Always};
    const SilentAgent silent;
    ASSERT_NE(silent.Port(), 0);
    for (const Row& row : rows) {
        for (ReReadAfterWrite policy : policies) {
            for (bool gate : {true, false}) {
                SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(row.what) << " policy "
                                                << static_cast<int>(policy) << " gate " << gate);
                KitTestOptions options{.Gate = gate};
                if (row.what == Case::Raised) {
                    options.BeforeWrite = [](VkSNMPVarList&) {
                        throw AppException("The kit's hook refused");
                    };
                }
                // The description typed differs from the one shown (an earlier write left "kit"), so that
                // the write sends it as the user's, unchecked against the switch.
                RawSet({{ProfileColumn(2, 2), VkSyntax::octetstr, OctetsToHex("Description 2")}});
                std::unique_ptr<TKitTestForm> form = Shown(options);
                FeatureRequest& profiles = *form->Profiles;
                auto* list = form->Find<ReportListView>("ProfileList");
                WriteStep step;
                if (row.what == Case::Refused) {
                    // Row 1 exists: the switch refuses to create it.
                    Type(form->Find<QLineEdit>("IndexEdit"), "1");
                    step = CreateRowStep(profiles);
                } else {
                    ASSERT_TRUE(ClickRowOf(list, "2"));
                    Type(form->Find<QLineEdit>("DescriptionEdit"), "kit");
                    step = ChangeRowStep(profiles);
                }
                if (row.what == Case::TimedOut) {
                    profiles.Device.Port = silent.Port();
                    profiles.Timeout = 10;
                    profiles.Retries = 0;
                }
                MarkSets();
                TestPrompt().shown.clear();
                const int readsBefore = form->Profiles->Reads;

                const WriteOutcome outcome = profiles.Write({.Steps = {step}, .ReRead = policy});

                EXPECT_EQ(outcome, row.outcome);
                const bool reRead = ReReadsAfter(policy, outcome);
                EXPECT_EQ(form->Profiles->Reads, readsBefore + (reRead ? 1 : 0));
                EXPECT_EQ(profiles.DataComplete(), !reRead) << "the gate follows the read";
                ASSERT_TRUE(WaitIdle(&profiles));
                EXPECT_TRUE(profiles.DataComplete());
                const std::vector<SimSet> sets = NewSets();
                ASSERT_EQ(sets.size(), row.sets);
                if (!sets.empty()) {
                    EXPECT_EQ(sets[0].status == "noError", row.what == Case::Accepted);
                }
                const std::vector<std::string> prompts = TakePromptTexts();
                EXPECT_EQ(prompts.size(), row.prompts);
                if (row.what == Case::TimedOut && !prompts.empty()) {
                    EXPECT_EQ(prompts[0], "(SNMPClass) SNMP request timed out! (the switch at 127.0.0.1:" +
                                              std::to_string(silent.Port()) +
                                              ") The switch may have applied the change all the same.");
                }
                if (row.what == Case::Raised) {
                    EXPECT_EQ(form->StatusPanel0->text(), "The kit's hook refused");
                }
            }
        }
    }
    RawSet({{ProfileColumn(2, 2), VkSyntax::octetstr, OctetsToHex("Description 2")}});
}

// A write the switch does not answer says the time-out and that the switch may have applied it; only
// the read after it tells more. A switch that refuses the write community (it drops such a request
// without a word) answers that read: its status line keeps the write's doubt and points to the write
// community, once, and the switch received no SET. A stopped switch and a slow one answer that read no more
// than the write: nothing points to the community, and the slow switch applies the write after all.
TEST_F(FeatureKit, AnUnansweredWritePointsToTheWriteCommunityOnlyWhenTheReadAfterItIsAnswered) {
    enum class Switch { RefusesTheWriteCommunity, Stopped, Slow };
    const SilentAgent silent;
    ASSERT_NE(silent.Port(), 0);
    const std::string description = ProfileColumn(2, 2);
    for (Switch what : {Switch::RefusesTheWriteCommunity, Switch::Stopped, Switch::Slow}) {
        SCOPED_TRACE(static_cast<int>(what));
        std::unique_ptr<TKitTestForm> form = Shown();
        CountingRequest& profiles = *form->Profiles;
        ASSERT_TRUE(ClickRowOf(form->Find<ReportListView>("ProfileList"), "2"));
        Type(form->Find<QLineEdit>("DescriptionEdit"), "kit");
        // The SET waits briefly: no answer comes to it in time.
        profiles.Timeout = 10;
        profiles.Retries = 0;
        if (what == Switch::RefusesTheWriteCommunity) {
            profiles.Security.WriteCommunity = "wrong";
            // The read after the write waits as long as any the switch answers.
            TestPrompt().whileShown = [&profiles] { profiles.Timeout = 200; };
        } else if (what == Switch::Stopped) {
            profiles.Device.Port = silent.Port();
        } else {
            switch_.Control({"--delay", "1000"});
        }
        const uint16_t port = profiles.Device.Port;
        MarkSets();
        TestPrompt().shown.clear();

        EXPECT_EQ(profiles.Write({.Steps = {ChangeRowStep(profiles)}}), WriteOutcome::Unknown);
        TestPrompt().whileShown = nullptr;
        ASSERT_TRUE(WaitIdle(&profiles));

        const std::string device = "127.0.0.1:" + std::to_string(port);
        const std::string timedOut = "(SNMPClass) SNMP request timed out! (the switch at " + device + ")";
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{
                                         timedOut + " The switch may have applied the change all the same."});
        const std::string status = form->StatusPanel0->text().toStdString();
        if (what == Switch::RefusesTheWriteCommunity) {
            // The write's doubt stays the status line's first word after the read, the hint after it.
            EXPECT_EQ(status.rfind("Set: " + timedOut +
                                       " The switch may have applied the change all the same." +
                                       UnansweredWriteHint(device),
                                   0),
                      0u)
                << status;
            EXPECT_TRUE(NewSets().empty()) << "the switch took no SET in the wrong community";
            // Said once: the user's next read is a read like any other.
            Click(form->Find<QPushButton>("RefreshBtn"));
            ASSERT_TRUE(WaitIdle(&profiles));
            EXPECT_EQ(form->StatusPanel0->text().toStdString().rfind("Get: Ok! Re", 0), 0u)
                << form->StatusPanel0->text().toStdString();
        } else {
            // The write's doubt stays first; the read's own time-out follows it.
            EXPECT_EQ(WithoutTimes(QString::fromStdString(status)),
                      "Set: " + timedOut +
                          " The switch may have applied the change all the same. Get: " + timedOut);
            EXPECT_EQ(status.find("community"), std::string::npos) << status;
        }
        if (what == Switch::Slow) {
            // The switch applied the write once its delay had passed.
            switch_.Control({"--delay", "0"});
            ASSERT_TRUE(WaitUntil([&] { return NewSets().size() == 1; }, 10000));
            EXPECT_EQ(SetsOf(NewSets()),
                      (std::vector<std::vector<std::string>>{{description + "=" + OctetsToHex("kit")}}));
            RawSet({{description, VkSyntax::octetstr, OctetsToHex("Description 2")}});
        } else {
            EXPECT_TRUE(NewSets().empty());
        }
    }
}

// A walk that fails after its first row keeps the row and says, in the dialog's status line, how many
// rows it read and that the rest could not be read.
TEST_F(FeatureKit, AWalkThatFailsPartWaySaysHowManyRowsItRead) {
    const SilentAgent silent;
    ASSERT_NE(silent.Port(), 0);
    for (bool blocking : {false, true}) {
        SCOPED_TRACE(blocking ? "blocking" : "asynchronous");
        CountingRequest* profiles = nullptr;
        bool cut = false;
        // After the first row of the read below, the switch goes silent: the steps from there on wait
        // briefly, the first one as long as any answered read.
        std::unique_ptr<TKitTestForm> form = Shown({.Blocking = blocking, .OnRow = [&](VkSNMPVarList&) {
                                                        if (cut && profiles != nullptr) {
                                                            cut = false;
                                                            profiles->Device.Port = silent.Port();
                                                            profiles->Timeout = 10;
                                                            profiles->Retries = 0;
                                                        }
                                                    }});
        profiles = form->Profiles;
        cut = true;
        profiles->Read();
        ASSERT_TRUE(WaitIdle(profiles));
        auto* list = form->Find<ReportListView>("ProfileList");
        EXPECT_EQ(list->ItemCount(), 1);
        EXPECT_TRUE(form->StatusPanel0->text().startsWith(
            "Get: 1 row read; the rest could not be read: (SNMPClass) SNMP request timed out!"))
            << form->StatusPanel0->text().toStdString();
    }
}

// While a read runs, a write of a dialog with a gate is refused with its text and nothing is sent; one
// without a gate waits for the read and is sent.
TEST_F(FeatureKit, TheGateRefusesWhileTheReadRunsAndNothingWaitsWithoutIt) {
    for (bool gate : {true, false}) {
        SCOPED_TRACE(gate);
        switch_.Control({"--delay", "100"});
        auto form = std::make_unique<TKitTestForm>(nullptr, KitTestOptions{.Gate = gate});
        form->show();
        ASSERT_TRUE(WaitUntil([&] { return form->FirstReadsStarted(); }));
        ASSERT_EQ(form->Profiles->Busy, 1);
        EXPECT_FALSE(form->Profiles->DataComplete());
        Type(form->Find<QLineEdit>("IndexEdit"), "8");
        MarkSets();
        TestPrompt().shown.clear();
        const WriteOutcome outcome = form->Profiles->Write({.Steps = {CreateRowStep(*form->Profiles)}});
        EXPECT_EQ(outcome, gate ? WriteOutcome::NotReady : WriteOutcome::Written);
        EXPECT_EQ(TakePromptTexts(),
                  gate ? std::vector<std::string>{"Get data not complete"} : std::vector<std::string>{});
        EXPECT_EQ(NewSets().size(), gate ? 0u : 1u);
        ASSERT_TRUE(WaitIdle(form->Profiles));
        switch_.Control({"--delay", "0"});
    }
    RemoveProfile(8);
}

// The row actions under each guard while the first read runs: the gate's refusal, nothing but the words
// that the list is still being read, or (no gate) the write waits for the read and is sent; a change or
// delete without a selected row does nothing, whatever the guard; once the read has ended, Add writes under
// each.
TEST_F(FeatureKit, RowActionsAnswerByTheirGuard) {
    struct Case {
        bool gate;
        RowGuard guard;
        std::vector<std::string> prompts;
        std::size_t sets;
    };
    const Case cases[] = {
        {true, RowGuard::Gate, {"Get data not complete"}, 0},
        {false, RowGuard::Gate, {}, 1},
        {true, RowGuard::SilentWhileBusy, {"still being read"}, 0},
        {false, RowGuard::SilentWhileBusy, {"still being read"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gate " << c.gate << " guard " << static_cast<int>(c.guard));
        switch_.Control({"--delay", "100"});
        auto form = std::make_unique<TKitTestForm>(nullptr, KitTestOptions{.Gate = c.gate, .Guard = c.guard});
        form->show();
        ASSERT_TRUE(WaitUntil([&] { return form->FirstReadsStarted(); }));
        ASSERT_EQ(form->Profiles->Busy, 1);
        Type(form->Find<QLineEdit>("IndexEdit"), "8");
        MarkSets();
        TestPrompt().shown.clear();
        Click(form->Find<QPushButton>("AddBtn"));
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), c.prompts.size());
        for (std::size_t k = 0; k < prompts.size(); ++k) {
            EXPECT_NE(prompts[k].find(c.prompts[k]), std::string::npos) << prompts[k];
        }
        EXPECT_EQ(NewSets().size(), c.sets);
        ASSERT_TRUE(WaitIdle(form->Profiles));
        switch_.Control({"--delay", "0"});
        if (c.sets > 0) {
            RemoveProfile(8);
            form->Profiles->StartRead();
            ASSERT_TRUE(WaitIdle(form->Profiles));
        }
        // No row selected: the change and delete do nothing, even with their buttons enabled.
        for (const char* name : {"SetBtn", "DeleteBtn"}) {
            auto* button = form->Find<QPushButton>(name);
            button->setEnabled(true);
            MarkSets();
            Click(button);
            EXPECT_TRUE(TakePromptTexts().empty()) << name;
            EXPECT_TRUE(NewSets().empty()) << name;
        }
        // The read ended: Add writes the new row.
        Type(form->Find<QLineEdit>("IndexEdit"), "9");
        MarkSets();
        Click(form->Find<QPushButton>("AddBtn"));
        ASSERT_TRUE(WaitIdle(form->Profiles));
        EXPECT_EQ(NewSets().size(), 1u);
        RemoveProfile(9);
    }
}

// Closing while the first walk runs: a gate that refuses closing keeps the dialog open with its text;
// without it the walk stops and the dialog closes, and no reply reaches it afterwards.
TEST_F(FeatureKit, CloseDuringAWalk) {
    switch_.Control({"--delay", "150"});
    for (bool gate : {true, false}) {
        SCOPED_TRACE(gate);
        auto form = std::make_unique<TKitTestForm>(nullptr, KitTestOptions{.Gate = gate});
        form->show();
        ASSERT_TRUE(WaitUntil([&] { return form->FirstReadsStarted(); }));
        ASSERT_EQ(form->Profiles->Busy, 1);
        TestPrompt().shown.clear();
        form->close();
        EXPECT_EQ(form->isVisible(), gate);
        EXPECT_EQ(TakePromptTexts(),
                  gate ? std::vector<std::string>{"Get data not complete"} : std::vector<std::string>{});
        if (gate) {
            Click(form->Find<QPushButton>("StopBtn"));
            ASSERT_TRUE(WaitIdle(form->Profiles));
            form->close();
            EXPECT_FALSE(form->isVisible());
        } else {
            EXPECT_EQ(form->Profiles->Busy, 0) << "closing waited for the walk to stop";
        }
        form.reset();
        EXPECT_TRUE(TakePromptTexts().empty());
    }
}

// A close that comes while a write waits for a walk: the dialog closes once the call returns; the
// write is not sent and nothing is read after it. The user pressed it, so the main window says, naming
// the dialog and the switch, that nothing was written. A close through the window system is put off
// while the window waits (as under any operation that runs its messages): the write goes on, and the
// main window tells its outcome.
TEST_F(FeatureKit, CloseDuringAWrite) {
    enum class Way { Reject, Escape, WindowSystem };
    struct Case {
        const char* name;
        Way way;
        WriteOutcome outcome;
        // What the switch received, and the reads after the write.
        std::vector<std::vector<std::string>> sets;
        int readsAfter;
        // What the main window tells after "Kit Profiles was closed before its write to the switch at
        // <device> " (its time left out).
        const char* told;
    };
    const std::vector<std::vector<std::string>> createdRow = {
        {ProfileColumn(2, 8) + "=", ProfileColumn(3, 8) + "=4"}};
    const Case cases[] = {
        {"reject (the dialog's close)",
         Way::Reject,
         WriteOutcome::Failed,
         {},
         0,
         "was sent: nothing was written."},
        {"Escape", Way::Escape, WriteOutcome::Failed, {}, 0, "was sent: nothing was written."},
        {"the window system's close", Way::WindowSystem, WriteOutcome::Written, createdRow, 1,
         "ended: Set: Ok!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> told; // in the main window
        MainWindow.TellClosedWrite = [&](const std::string& line) { told.push_back(line); };
        ASSERT_EQ(switch_.Control({"--delay", "150"}), 0);
        auto form = std::make_unique<TKitTestForm>(nullptr, KitTestOptions{.Gate = false});
        form->setWindowTitle(QStringLiteral("Kit Profiles: 127.0.0.1"));
        form->show();
        ASSERT_TRUE(WaitUntil([&] { return form->FirstReadsStarted(); }));
        ASSERT_EQ(form->Profiles->Busy, 1);
        Type(form->Find<QLineEdit>("IndexEdit"), "8");
        MarkSets();
        const int reads = form->Profiles->Reads;
        WriteOutcome outcome = WriteOutcome::NotReady;
        {
            std::optional<KeyLater> escape;
            std::optional<WindowCloseLater> windowClose;
            switch (c.way) {
            case Way::Reject:
                QTimer::singleShot(30, form.get(), [&] { form->reject(); });
                break;
            case Way::Escape:
                escape.emplace(form.get(), Qt::Key_Escape, 30);
                break;
            case Way::WindowSystem:
                windowClose.emplace(form.get(), 30);
                break;
            }
            outcome = form->Profiles->Write(
                {.Steps = {CreateRowStep(*form->Profiles)}, .ReRead = ReReadAfterWrite::Always});
        }
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_TRUE(WaitUntil([&] { return !form->isVisible(); }));
        ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
        EXPECT_TRUE(WaitIdle(form->Profiles));
        EXPECT_EQ(form->Profiles->Reads, reads + c.readsAfter);
        EXPECT_EQ(SetsOf(NewSets()), c.sets);
        EXPECT_TRUE(TakePromptTexts().empty());
        ASSERT_EQ(told.size(), 1u) << "told once in the main window";
        EXPECT_EQ(WithoutTime(QString::fromStdString(told[0])),
                  "Kit Profiles was closed before its write to the switch at 127.0.0.1:" +
                      std::to_string(switch_.Port()) + " " + c.told);
        form.reset();
        MainWindow.TellClosedWrite = nullptr;
        if (!c.sets.empty()) {
            RemoveProfile(8);
        }
    }
}

// A write asked for while a blocking walk of the same request runs cannot wait there: it is reported
// as queued (not refused), sent once the walk has ended, and the table is read after it.
TEST_F(FeatureKit, AQueuedWriteIsReportedAsQueuedAndSentAfterTheWalk) {
    WriteOutcome outcome = WriteOutcome::NotReady;
    TKitTestForm* shown = nullptr;
    bool asked = false;
    auto form = std::make_unique<TKitTestForm>(
        nullptr,
        KitTestOptions{.Gate = false, .Blocking = true, .OnRow = [&](VkSNMPVarList&) {
                           if (asked || shown == nullptr) {
                               return;
                           }
                           asked = true;
                           // A click that the walk's window messages deliver.
                           QTimer::singleShot(0, shown, [&] {
                               Type(shown->Find<QLineEdit>("IndexEdit"), "9");
                               Type(shown->Find<QLineEdit>("DescriptionEdit"), "queued");
                               outcome = shown->Profiles->Write({.Steps = {CreateRowStep(*shown->Profiles)},
                                                                 .ReRead = ReReadAfterWrite::OnSuccess});
                           });
                       }});
    shown = form.get();
    const int reads = form->Profiles->Reads;
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->FirstReadsStarted() && form->Profiles->Busy == 0; }));
    EXPECT_EQ(outcome, WriteOutcome::Queued);
    EXPECT_TRUE(TakePromptTexts().empty()) << "no refusal was shown";
    EXPECT_EQ(SetsOf(NewSets()),
              (std::vector<std::vector<std::string>>{
                  {ProfileColumn(2, 9) + "=" + OctetsToHex("queued"), ProfileColumn(3, 9) + "=4"}}));
    EXPECT_EQ(form->Profiles->Reads, reads + 2) << "the first walk and the read after the write";
    EXPECT_TRUE(ClickRowOf(form->Find<ReportListView>("ProfileList"), "9"));
    form.reset();
    RemoveProfile(9);
}

// A close asked for while a write waits in the queue (behind a blocking walk) is not refused and does not
// drop the write: the dialog says that it waits for the switch, stays open and responsive, and closes once
// the write has been sent and answered.
TEST_F(FeatureKit, ACloseWhileAWriteIsOutClosesOnceTheWriteHasEnded) {
    std::vector<std::string> told; // in the main window
    MainWindow.TellClosedWrite = [&](const std::string& line) { told.push_back(line); };
    TKitTestForm* shown = nullptr;
    bool asked = false;
    bool openAfterClose = false;
    QString waiting;
    auto form = std::make_unique<TKitTestForm>(
        nullptr, KitTestOptions{.Gate = false, .Blocking = true, .OnRow = [&](VkSNMPVarList&) {
                                    if (asked || shown == nullptr) {
                                        return;
                                    }
                                    asked = true;
                                    QTimer::singleShot(0, shown, [&] {
                                        Type(shown->Find<QLineEdit>("IndexEdit"), "9");
                                        Type(shown->Find<QLineEdit>("DescriptionEdit"), "closing");
                                        shown->Profiles->Write({.Steps = {CreateRowStep(*shown->Profiles)},
                                                                .ReRead = ReReadAfterWrite::Always});
                                        shown->reject();
                                        openAfterClose = shown->isVisible();
                                        waiting = shown->StatusPanel0->text();
                                    });
                                }});
    shown = form.get();
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return asked && !form->isVisible(); }));
    EXPECT_TRUE(openAfterClose) << "the close waits for the write";
    EXPECT_EQ(waiting.toStdString(),
              "The dialog closes once the switch at 127.0.0.1:" + std::to_string(switch_.Port()) +
                  " has answered the write under way.");
    EXPECT_TRUE(TakePromptTexts().empty()) << "no refusal";
    EXPECT_EQ(SetsOf(NewSets()),
              (std::vector<std::vector<std::string>>{
                  {ProfileColumn(2, 9) + "=" + OctetsToHex("closing"), ProfileColumn(3, 9) + "=4"}}));
    ASSERT_EQ(told.size(), 1u) << "the outcome the dialog took away with it";
    EXPECT_EQ(WithoutTime(QString::fromStdString(told[0])),
              "KitTestForm was closed before its write to the switch at 127.0.0.1:" +
                  std::to_string(switch_.Port()) + " ended: Set: Ok!");
    form.reset();
    RemoveProfile(9);
}

// A close that the gate refuses leaves the dialog as it was: a write the user then makes, and sees told
// before closing the dialog, is not told in the main window; a write whose dialog the user closes (Escape)
// before the switch answered it is, named by the dialog's caption.
TEST_F(FeatureKit, OnlyAWriteWhoseDialogWasClosedBeforeItEndedIsToldInTheMainWindow) {
    std::vector<std::string> told; // in the main window
    MainWindow.TellClosedWrite = [&](const std::string& line) { told.push_back(line); };
    auto form = std::make_unique<TKitTestForm>(nullptr, KitTestOptions{.Gate = true});
    form->setWindowTitle(QStringLiteral("Kit Profiles: 127.0.0.1"));
    switch_.Control({"--delay", "150"});
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->FirstReadsStarted(); }));
    form->close();
    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complete"});
    ASSERT_TRUE(WaitIdle(form->Profiles));
    switch_.Control({"--delay", "0"});
    const auto add = [&](const char* index) {
        Type(form->Find<QLineEdit>("IndexEdit"), index);
        Click(form->Find<QPushButton>("AddBtn"));
    };
    add("8");
    EXPECT_EQ(WithoutTime(form->StatusPanel0->text()), "Set: Ok!");
    form->close();
    ASSERT_FALSE(form->isVisible());
    EXPECT_TRUE(told.empty()) << (told.empty() ? std::string() : told.front());

    form = std::make_unique<TKitTestForm>(nullptr, KitTestOptions{.Gate = true});
    form->setWindowTitle(QStringLiteral("Kit Profiles: 127.0.0.1"));
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->FirstReadsEnded(); }));
    switch_.Control({"--delay", "400"});
    {
        const KeyLater escape(form.get(), Qt::Key_Escape, 150);
        add("9");
    }
    ASSERT_TRUE(WaitUntil([&] { return !form->isVisible(); }));
    switch_.Control({"--delay", "0"});
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(WithoutTime(QString::fromStdString(told[0])),
              "Kit Profiles was closed before its write to the switch at 127.0.0.1:" +
                  std::to_string(switch_.Port()) + " ended: Set: Ok!");
    form.reset();
    RemoveProfile(8);
    RemoveProfile(9);
}

// A per-model array is read, and written, in the subtree of the connected switch's model.
TEST_F(FeatureKit, APerModelArrayIsTheConnectedModels) {
    struct Case {
        int model;
        const char* subtree;
    } cases[] = {{28, "1.3.6.1.4.1.77413.11.114.1.1."}, {52, "1.3.6.1.4.1.77413.11.114.1.3."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        UseSwitch(c.model);
        WithDialogClass("TKitTestForm", [&](QDialog* dialog) {
            auto* form = static_cast<TKitTestForm*>(dialog);
            ASSERT_TRUE(WaitIdle(form->Algorithm));
            const std::string oid = form->Algorithm->VarList.Item(0).oid;
            EXPECT_EQ(oid.rfind(c.subtree, 0), 0u) << oid;
            auto* combo = form->Find<QComboBox>("AlgorithmCombo");
            EXPECT_EQ(combo->currentText(), "disabled");
            combo->setCurrentIndex(combo->findText("enabled"));
            EXPECT_EQ(form->Algorithm->Write(OneSet()), WriteOutcome::Written);
            EXPECT_EQ(Written(NewSets()), std::vector<std::string>{std::string(c.subtree) + "2.1.2.1.0=3"});
            combo->setCurrentIndex(combo->findText("disabled"));
            form->Algorithm->Write(OneSet());
            ASSERT_TRUE(WaitIdle(form->Profiles));
        });
    }
}

// A combo box's choice is read back as the SNMP value of its option list, whatever the item's position.
TEST_F(FeatureKit, TheShownOptionIsItsSnmpValue) {
    std::unique_ptr<TKitTestForm> form = Shown();
    auto* combo = form->Find<QComboBox>("AlgorithmCombo");
    EXPECT_EQ(form->Algorithm->ShownOption(0), 2); // disabled
    form->Algorithm->SelectOption(0, 3);
    EXPECT_EQ(combo->currentText(), "enabled");
    EXPECT_EQ(form->Algorithm->ShownOption(0), 3);
    EXPECT_TRUE(form->Algorithm->ShowsOption(0, 3));
    combo->setCurrentIndex(-1);
    EXPECT_EQ(form->Algorithm->ShownOption(0), std::nullopt);
    EXPECT_EQ(form->Algorithm->ShownOption(5), std::nullopt); // no such field
}

// On a device that is neither model a per-model array is none: the dialog says so, reads nothing, and a
// gate over such a request never holds the dialog (it can be closed at once).
TEST_F(FeatureKit, APerModelArrayOnAnotherDeviceIsNoneAndHoldsNothing) {
    const std::string model = ModelObjectId;
    ModelObjectId = "1.3.6.1.4.1.77413.10.114.1.9";
    {
        TKitTestForm form(nullptr);
        EXPECT_EQ(form.Algorithm->VarList.Count(), 0);
        // The request's own actions are off; the kit's Close stays.
        EXPECT_FALSE(form.Find<QPushButton>("AlgorithmSetBtn")->isEnabled());
        EXPECT_EQ(form.StatusLine.Text().toStdString(),
                  "This device is neither a KMR-6400-28 nor a KMR-6400-52: it has no such table.");
    }
    ModelObjectId = model;

    FeatureRequest empty(nullptr, nullptr, MVT_UMV, 1);
    empty.SetGate({.Refusal = "Get data not complete", .RefusesClose = true});
    empty.ExpectFirstRead();
    EXPECT_FALSE(empty.DataComplete());
    EXPECT_FALSE(empty.StartRead());
    EXPECT_TRUE(empty.DataComplete());
    EXPECT_FALSE(empty.RefusesCloseNow());
    EXPECT_TRUE(TakePromptTexts().empty());
}

// A click queued for another window does not run while the dialog is built, even with a blocking
// request: its reads start once it is shown.
TEST_F(FeatureKit, AClickQueuedForTheMainWindowDoesNotRunWhileTheDialogIsBuilt) {
    QPushButton command(QStringLiteral("Command"));
    command.show();
    bool clicked = false;
    QObject::connect(&command, &QPushButton::clicked, [&clicked] { clicked = true; });
    QueueClick(&command);
    auto form = std::make_unique<TKitTestForm>(nullptr, KitTestOptions{.Blocking = true});
    EXPECT_FALSE(clicked);
    EXPECT_EQ(form->Profiles->Reads, 0);
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->FirstReadsStarted(); }));
    EXPECT_TRUE(clicked);
    EXPECT_EQ(form->Profiles->Reads, 1);
}

} // namespace

// The first reads have ended once they have started and none of the dialog's requests is busy: not
// before the dialog is shown, not while a slow switch still answers them.
TEST_F(FeatureKit, FirstReadsEndWhenEveryRequestIsIdle) {
    switch_.Control({"--delay", "100"});
    auto form = std::make_unique<TKitTestForm>(nullptr, KitTestOptions{});
    EXPECT_FALSE(form->FirstReadsEnded());
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->FirstReadsStarted(); }));
    EXPECT_FALSE(form->FirstReadsEnded());
    EXPECT_TRUE(form->Profiles->Busy != 0 || form->Algorithm->Busy != 0);
    EXPECT_TRUE(WaitUntil([&] { return form->FirstReadsEnded(); }));
    EXPECT_EQ(form->Profiles->Busy, 0);
    EXPECT_EQ(form->Algorithm->Busy, 0);
}

// However small the dialog is made, a combo box of its fields stays as wide as its longest item.
TEST_F(FeatureKit, AComboFieldIsNeverNarrowerThanItsLongestItem) {
    std::unique_ptr<TKitTestForm> form = Shown();
    auto* combo = form->Find<QComboBox>("AlgorithmCombo");
    ASSERT_GT(combo->count(), 0);
    form->resize(40, 40);
    // The layout settles once the events the resize posted have run; on a loaded machine that may take
    // more than one pass of the event loop.
    EXPECT_TRUE(WaitUntil([&] { return combo->width() >= ComboContentWidth(combo); }, 3000))
        << combo->width() << " px against " << ComboContentWidth(combo) << " px of content";
}

// A field the user changed that a write does not send as it shows is named after the write's outcome, and
// again once the table has been read: a change leaves the row status out; a change that puts the row
// back into service writes the active status whatever the user picked. A write that sends what was
// changed names nothing, nor does a delete, whose row goes with every field of it.
TEST_F(FeatureKit, AChangedFieldTheWriteDoesNotSendIsNamed) {
    const std::string named = "Not written: Row Status was changed but this write does not send that value";
    const struct {
        const char* what;
        bool pickStatus;
        RowAction action;
        ChangeWrites change;
        std::vector<std::string> sent;
        bool saysNotWritten;
    } cases[] = {
        {"change", true, RowAction::Change, ChangeWrites::ColumnsAlone, {"2=" + OctetsToHex("kit")}, true},
        {"change into service",
         true,
         RowAction::Change,
         ChangeWrites::ColumnsAndActive,
         {"2=" + OctetsToHex("kit"), "3=1"},
         true},
        {"change of what was typed",
         false,
         RowAction::Change,
         ChangeWrites::ColumnsAlone,
         {"2=" + OctetsToHex("kit")},
         false},
        {"delete", true, RowAction::Delete, ChangeWrites::ColumnsAlone, {"3=6"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TKitTestForm> form = Shown();
        FeatureRequest& profiles = *form->Profiles;
        ASSERT_TRUE(ClickRowOf(form->Find<ReportListView>("ProfileList"), "2"));
        Type(form->Find<QLineEdit>("DescriptionEdit"), "kit");
        if (c.pickStatus) {
            auto* status = form->Find<QComboBox>("StatusCombo");
            ASSERT_EQ(status->currentText(), "active");
            QTest::keyClick(status, Qt::Key_Down); // a user's pick: the combo's "activated" follows
            ASSERT_EQ(status->currentText(), "notInService");
        }
        MarkSets();
        const WritePlan plan =
            RowActionPlan(profiles, c.action, {.Change = c.change, .ReRead = ReReadAfterWrite::Always});
        EXPECT_EQ(profiles.Write(plan), WriteOutcome::Written);
        const std::string afterWrite = form->StatusPanel0->text().toStdString();
        ASSERT_TRUE(WaitIdle(&profiles));
        const std::string afterRead = form->StatusPanel0->text().toStdString();
        std::vector<std::string> sent;
        for (const std::string& binding : c.sent) {
            sent.push_back(ProfileColumn(std::stoi(binding.substr(0, 1)), 2) + binding.substr(1));
        }
        EXPECT_EQ(SetsOf(NewSets()), std::vector<std::vector<std::string>>{sent});
        EXPECT_EQ(afterWrite.rfind("Set: Ok!", 0), 0u) << afterWrite;
        EXPECT_EQ(afterRead.rfind("Get: Ok!", 0), 0u) << afterRead;
        for (const std::string& line : {afterWrite, afterRead}) {
            EXPECT_EQ(line.ends_with(named), c.saysNotWritten) << line;
            EXPECT_EQ(line.find("Not written"), c.saysNotWritten ? line.find(named) : std::string::npos)
                << line;
        }
        RawSet({{ProfileColumn(3, 2), VkSyntax::integer, "4"},
                {ProfileColumn(2, 2), VkSyntax::octetstr, OctetsToHex("Description 2")}});
    }
}

// A write that told more than "Ok!" (a refusal, a doubt) keeps its words in the status line after the read
// that follows it, with that read's own notice after them; a read after a plain "Ok!" tells its own.
TEST_F(FeatureKit, TheReadAfterAFailedWriteKeepsTheWritesWords) {
    std::unique_ptr<TKitTestForm> form = Shown();
    FeatureRequest& profiles = *form->Profiles;
    Type(form->Find<QLineEdit>("IndexEdit"), "1"); // row 1 exists: the switch refuses to create it
    TestPrompt().shown.clear();
    std::string whileBoxShown;
    TestPrompt().whileShown = [&] { whileBoxShown = form->StatusPanel0->text().toStdString(); };
    EXPECT_EQ(profiles.Write({.Steps = {CreateRowStep(profiles)}, .ReRead = ReReadAfterWrite::Always}),
              WriteOutcome::Refused);
    TestPrompt().whileShown = nullptr;
    ASSERT_TRUE(WaitIdle(&profiles));
    const std::vector<std::string> prompts = TakePromptTexts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(whileBoxShown.rfind("Set: " + prompts[0], 0), 0u) << whileBoxShown;
    const std::string afterRead = form->StatusPanel0->text().toStdString();
    EXPECT_EQ(afterRead.rfind("Set: " + prompts[0], 0), 0u) << afterRead;
    // The next read, the user's, tells its own.
    Click(form->Find<QPushButton>("RefreshBtn"));
    ASSERT_TRUE(WaitIdle(&profiles));
    EXPECT_EQ(form->StatusPanel0->text().toStdString().rfind("Get: Ok!", 0), 0u);
}
