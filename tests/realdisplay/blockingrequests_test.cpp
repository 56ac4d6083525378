// Requests that block, on a real display against the simulated switch answering slowly: the user's clicks
// and typing made before a dialog's first showing has shown its values (while a read blocks, between its
// reads) are not applied to values the user never saw (and the dialog says so), and the window stays painted
// and answers the X server (moved, resized) while a request waits, with nothing else of the program run
// meanwhile.

#include "forms/l2/vlanstaticform.h"
#include "forms/ports/portmirrorform.h"
#include "forms/routing/summertimeform.h"
#include "forms/switching/voicevlanglobalform.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/featurerequest.h"
#include "framework/msgpanel.h"
#include "framework/snmpeditorpanel.h"
#include "platform/blockingwait.h"
#include "platform/inputwhilereading.h"
#include "tests/common/statustext.h"
#include "tests/common/waitfor.h"
#include "tests/realdisplay/displaytest.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>

namespace {

const std::string kSummerOffset = "1.3.6.1.4.1.77413.12.10.12.2.0";
constexpr std::size_t kOffsetRow = 1;
const std::string kVoiceVlan = "1.3.6.1.4.1.77413.12.74.1";
const std::string kMirror = "1.3.6.1.4.1.77413.11.114.1.1.2.10";

// Ctrl+A, then the text typed: the field's text replaced.
void TypeOver(ServerHands& hands, const QString& text) {
    hands.KeyDown(Qt::Key_Control);
    hands.Tap(Qt::Key_A);
    hands.KeyUp(Qt::Key_Control);
    hands.Type(text);
}

using Clock = std::chrono::steady_clock;

// Runs `first` on the first paint of a window of class Form, from inside whatever handles that paint (a
// blocking request's wait too), once.
template <typename Form>
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void(Form&)> first) : first_(std::move(first)) {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    FirstPaint(const FirstPaint&) = delete;
    FirstPaint& operator=(const FirstPaint&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (first_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            if (auto* form = dynamic_cast<Form*>(static_cast<QWidget*>(watched)->window())) {
                const std::function<void(Form&)> first = std::exchange(first_, nullptr);
                first(*form);
            }
        }
        return false;
    }

private:
    std::function<void(Form&)> first_;
};

class BlockingRequestsOnARealDisplay : public RealDisplayTest {
protected:
    void TearDown() override {
        switch_.Control({"--delay", "0"});
        RealDisplayTest::TearDown();
    }

    // A click handed on at once: the program relates the server's stamps to its own clock.
    void ClickTheMainWindow() {
        ServerHands hands;
        hands.Click(MiddleOnScreen(MainWindow()));
        EXPECT_TRUE(hands.Finish());
    }
};

// Summer Time, whose first showing reads twice (the status, then the offset and the points of its mode),
// the switch answering every request in 600 or 900 ms: while a read blocks, or between the first read
// (the status shown, the offset still empty) and the end of the second, the user clicks Offset, selects
// its text with Ctrl+A, types 30, ticks Offset and clicks Set Checked, all through the X server, so many
// milliseconds after the window first appeared. None of it is taken once the values are shown: the
// switch is told nothing, the edit shows the switch's 60, and the status line says why.
TEST_F(BlockingRequestsOnARealDisplay, InputMadeBeforeSummerTimeShowedItsValuesIsNotTakenAndSaid) {
    const struct {
        const char* delay;
        int at;
    } cases[] = {{"600", 150}, {"900", 700}, {"900", 1000}, {"900", 1300}};
    ASSERT_TRUE(RawSet({{kSummerOffset, VkSyntax::integer, "60"}}));
    ClickTheMainWindow();
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.delay) + " ms, input at " + std::to_string(each.at) + " ms");
        MarkSets();
        ASSERT_EQ(switch_.Control({"--delay", each.delay}), 0);
        ServerHands hands;
        FirstPaint<TSummerTimeForm> painted([&hands, at = each.at](TSummerTimeForm& form) {
            const auto& row = form.Editor->Editor->Rows[kOffsetRow];
            hands.Pause(at);
            hands.Click(MiddleOnScreen(row.control));
            hands.KeyDown(Qt::Key_Control);
            hands.Tap(Qt::Key_A);
            hands.KeyUp(Qt::Key_Control);
            hands.Type(QStringLiteral("30"));
            hands.Click(MiddleOnScreen(row.box));
            hands.Click(MiddleOnScreen(form.Editor->Buttons->SetCheckedButton));
        });
        bool ran = false;
        WithForm<TSummerTimeForm>("SummerTime1Click", [&](TSummerTimeForm& form) {
            ran = true;
            auto* offset = qobject_cast<QLineEdit*>(form.Editor->Editor->Rows[kOffsetRow].control);
            ASSERT_NE(offset, nullptr);
            QCheckBox* box = form.Editor->Editor->Rows[kOffsetRow].box;
            QStatusBar* status = form.Editor->MsgPanel->MsgBar;
            ASSERT_TRUE(hands.Finish());
            ASSERT_TRUE(WaitUntil(
                [&] { return form.Cells[0].Lists[0]->currentIndex() >= 0 && form.SummerRequest->Busy == 0; },
                15000));
            ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
            // The queued input is handed on by now: left out and said, or (wrongly) taken and written.
            WaitUntil(
                [&] {
                    return status->currentMessage().contains(QStringLiteral("Not taken")) ||
                           !NewSets().empty();
                },
                5000);
            SettleAfterSets(500);
            EXPECT_EQ(NewSets().size(), 0u) << "the input made before the values were shown was written";
            EXPECT_EQ(offset->text(), QStringLiteral("60"));
            EXPECT_FALSE(box->isChecked());
            EXPECT_EQ(status->currentMessage().toStdString(), InputNotTakenLine(switch_.Port()));
        });
        EXPECT_TRUE(ran) << "Summer Time was not shown";
        TakePromptTexts();
    }
    RawSet({{kSummerOffset, VkSyntax::integer, "60"}});
}

// Voice VLAN Global Settings over a switch answering every request in 1.5 s: its first showing reads the
// state, the port lists and the settings one after the other, the Voice VLAN ID field holding the focus. A
// click on Aging Time made while the settings are still read is left out; once they are shown (0.2 s
// after) the user selects the field's text with Ctrl+A, types 704 and clicks Set. The keys go to Aging
// Time, where the user clicked, not to Voice VLAN ID: the switch receives the settings with Aging Time
// 704, and no Voice VLAN ID (nor the state it is written between).
TEST_F(BlockingRequestsOnARealDisplay, KeysAfterALeftOutClickGoWhereTheUserClicked) {
    ClickTheMainWindow();
    MarkSets();
    ASSERT_EQ(switch_.Control({"--delay", "1500"}), 0);
    ServerHands hands;
    FirstPaint<TVoiceVLANGlobalForm> painted([&](TVoiceVLANGlobalForm& form) {
        hands.Await([&form] { return form.SettingsRequest->Busy != 0; });
        hands.Click(MiddleOnScreen(form.Find<QLineEdit>("agTimeEdit")));
        hands.Await([&form] { return InputWhileReading::FirstShowingOf(&form).Ended; });
        hands.Then([this] { switch_.Control({"--delay", "0"}); });
        hands.Pause(200);
        TypeOver(hands, QStringLiteral("704"));
        hands.Click(MiddleOnScreen(form.Find<QPushButton>("btnSet")));
    });
    bool ran = false;
    WithForm<TVoiceVLANGlobalForm>("GlobalSettings3Click", [&](TVoiceVLANGlobalForm& form) {
        ran = true;
        ASSERT_TRUE(hands.Finish(30000));
        SettleAfterSets(5000);
        EXPECT_EQ(PerSet(NewSets()), std::vector<std::string>{kVoiceVlan + ".3.0=6, " + kVoiceVlan +
                                                              ".4.0=704, " + kVoiceVlan + ".5.0=2"});
        EXPECT_EQ(form.tepVIDEdit->text(), QStringLiteral("100"));
        EXPECT_EQ(form.Find<QLineEdit>("agTimeEdit")->text(), QStringLiteral("704"));
    });
    EXPECT_TRUE(ran) << "Voice VLAN Global Settings was not shown";
    switch_.Control({"--delay", "0"});
    RawSet({{kVoiceVlan + ".4.0", VkSyntax::integer, "720"}});
    TakePromptTexts();
}

// Port Mirror over a switch answering every request in 1.5 s: the mirror settings are read and shown, then
// the trunk groups are walked for the target check, into a list the window never shows. Input made once
// the settings are shown, while the walk goes on, is made on every value the window shows: the click on
// Target Port, Ctrl+A, 10 and Set Member are taken (the program handles them as the walk ends), and the
// switch receives the three SETs of target port 10. Nothing says that they were not taken.
TEST_F(BlockingRequestsOnARealDisplay, InputMadeOnceEveryShownValueIsOnTheScreenIsTaken) {
    ClickTheMainWindow();
    MarkSets();
    ASSERT_EQ(switch_.Control({"--delay", "1500"}), 0);
    ServerHands hands;
    FirstPaint<TPortMirrorForm> painted([&](TPortMirrorForm& form) {
        hands.Await([&form] { return form.MirrorRequest->Busy == 0 && form.TrunkRequest->Busy != 0; });
        hands.Pause(200);
        hands.Click(MiddleOnScreen(form.Find<QLineEdit>("PortEdit")));
        TypeOver(hands, QStringLiteral("10"));
        hands.Click(MiddleOnScreen(form.Find<QPushButton>("BT_Set")));
        // Made while the walk goes on: the walk that began before the input is still under way when the
        // program runs the question, within a second on a busy machine. No walk can start again that
        // soon after it: the input's three SETs take the switch seconds to answer first.
        hands.Await([&form] { return form.TrunkRequest->Busy != 0; }, 1000);
    });
    bool ran = false;
    WithForm<TPortMirrorForm>("PortMirrorTable1Click", [&](TPortMirrorForm& form) {
        ran = true;
        ASSERT_TRUE(hands.Finish(30000));
        ASSERT_TRUE(WaitUntil([&] { return form.FirstReadsEnded(); }, 20000));
        ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
        SettleAfterSets(5000);
        EXPECT_EQ(PerSet(NewSets()), (std::vector<std::string>{kMirror + ".1.0=10, " + kMirror + ".4.0=3",
                                                               kMirror + ".2.0=F000000000000000",
                                                               kMirror + ".3.0=3000000000000000"}));
        EXPECT_EQ(form.Find<QLineEdit>("PortEdit")->text(), QStringLiteral("10"));
        EXPECT_FALSE(form.StatusLine.Text().contains(QStringLiteral("Not taken")))
            << form.StatusLine.Text().toStdString();
    });
    EXPECT_TRUE(ran) << "Port Mirror was not shown";
    switch_.Control({"--delay", "0"});
    RawSet({{kMirror + ".1.0", VkSyntax::integer, "24"}});
    EXPECT_TRUE(TakePromptTexts().empty());
}

// Summer Time over a switch answering in 900 ms: a click on Offset made while its values are read is left
// out, and said. Once they are shown (0.2 s after) the user types 30 over the offset, ticks it and clicks
// Set Checked, all made before the program handed the click on and said so: the write's line comes after
// the notice, which stays until the user's next press; that press and the read it asks for leave the
// notice behind.
TEST_F(BlockingRequestsOnARealDisplay, TheNotTakenNoticeStaysUntilTheNextPressAfterIt) {
    ASSERT_TRUE(RawSet({{kSummerOffset, VkSyntax::integer, "60"}}));
    ClickTheMainWindow();
    MarkSets();
    ASSERT_EQ(switch_.Control({"--delay", "900"}), 0);
    ServerHands hands;
    FirstPaint<TSummerTimeForm> painted([&](TSummerTimeForm& form) {
        const auto& row = form.Editor->Editor->Rows[kOffsetRow];
        hands.Await([&form] { return form.SummerRequest->Busy != 0; });
        hands.Click(MiddleOnScreen(row.control));
        hands.Await([&form] { return InputWhileReading::FirstShowingOf(&form).Ended; });
        hands.Then([this] { switch_.Control({"--delay", "0"}); });
        // Offset alone is written: every box unticked, as the user's clicks untick them.
        hands.Await([&form] {
            for (const auto& each : form.Editor->Editor->Rows) {
                if (each.box->isVisible() && each.box->isChecked()) {
                    each.box->click();
                }
            }
            return true;
        });
        hands.Pause(200);
        TypeOver(hands, QStringLiteral("30"));
        hands.Click(MiddleOnScreen(row.box));
        hands.Click(MiddleOnScreen(form.Editor->Buttons->SetCheckedButton));
    });
    bool ran = false;
    WithForm<TSummerTimeForm>("SummerTime1Click", [&](TSummerTimeForm& form) {
        ran = true;
        QStatusBar* status = form.Editor->MsgPanel->MsgBar;
        ASSERT_TRUE(hands.Finish(30000));
        SettleAfterSets(5000);
        EXPECT_EQ(PerSet(NewSets()), std::vector<std::string>{kSummerOffset + "=30"});
        ASSERT_TRUE(WaitUntil([&] { return form.SummerRequest->Busy == 0; }));
        const std::string notice = InputNotTakenLine(switch_.Port());
        const std::string told = WithoutTimes(status->currentMessage());
        EXPECT_EQ(told.rfind(notice + " Set: Ok!", 0), 0u) << told;
        // The user's next press: Refresh, whose line stands alone.
        ServerHands next;
        next.Click(MiddleOnScreen(form.Editor->Buttons->RefreshButton));
        ASSERT_TRUE(next.Finish());
        ASSERT_TRUE(WaitUntil([&] {
            return form.SummerRequest->Busy == 0 && status->currentMessage().startsWith("Get: Ok!");
        })) << status->currentMessage().toStdString();
    });
    EXPECT_TRUE(ran) << "Summer Time was not shown";
    switch_.Control({"--delay", "0"});
    RawSet({{kSummerOffset, VkSyntax::integer, "60"}});
    TakePromptTexts();
}

// 802.1Q VLAN Static Table opened on a switch slow to answer (each answer 1.5 s late): while a request of
// its first reads blocks, the window is moved and resized three times through the X server, each move
// sent once the program took the one before; each time the program takes the new geometry and paints
// inside the request's wait, and work of the program's own posted meanwhile (as a dialog's next read is)
// runs only once the request has ended. The delay from a move to its paint is printed, not judged: it is
// the machine's (blocking_wait_bench measures it).
TEST_F(BlockingRequestsOnARealDisplay, WhileARequestWaitsTheWindowIsMovedResizedAndPaintedAtOnce) {
    struct Move {
        QRect to;
        std::atomic<long long> sentUs{0};
        std::atomic<long long> takenUs{0};
        long long paintedUs = 0;
        bool waiting = false;
        bool paintedWaiting = false;
    };
    static const QRect kPlaces[] = {{40, 30, 820, 640}, {60, 50, 860, 680}, {30, 40, 800, 620}};
    std::vector<std::unique_ptr<Move>> moves;
    for (const QRect& place : kPlaces) {
        moves.push_back(std::make_unique<Move>());
        moves.back()->to = place;
    }
    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
    };
    // What the program does with the window's moves, and whether its posted work waited for the request.
    class Witness : public QObject {
    public:
        Witness(std::vector<std::unique_ptr<Move>>& moves, std::function<long long()> now)
            : moves_(moves), now_(std::move(now)) {}
        QPointer<QWidget> window;
        bool workRanWhileWaiting = false;
        int workPosted = 0;
        int workRan = 0;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (watched != window.data()) {
                return false;
            }
            for (auto& move : moves_) {
                if (move->sentUs == 0) {
                    continue;
                }
                if (move->takenUs == 0 && event->type() == QEvent::Resize &&
                    window->geometry().size() == move->to.size()) {
                    move->takenUs = now_();
                    move->waiting = BlockingWait::IsWaiting();
                    if (move->waiting) {
                        ++workPosted;
                        BlockingWait::PostWork(window, [this] {
                            ++workRan;
                            workRanWhileWaiting = workRanWhileWaiting || BlockingWait::IsWaiting();
                        });
                    }
                } else if (move->takenUs != 0 && move->paintedUs == 0 && event->type() == QEvent::Paint) {
                    move->paintedUs = now_();
                    move->paintedWaiting = BlockingWait::IsWaiting();
                }
            }
            return false;
        }

    private:
        std::vector<std::unique_ptr<Move>>& moves_;
        std::function<long long()> now_;
    } witness(moves, now);
    qApp->installEventFilter(&witness);
    ClickTheMainWindow();
    ASSERT_EQ(switch_.Control({"--delay", "1500"}), 0);
    ServerHands hands;
    FirstPaint<TVlanStaticForm> painted([&](TVlanStaticForm& form) {
        witness.window = &form;
        for (auto& move : moves) {
            hands.Pause(120);
            // Stamped as it goes out, not once the server has done it: the program may take the new
            // geometry before the hands' thread runs again, and a resize before the stamp counts for none.
            hands.Then([&move, now] { move->sentUs = now(); });
            hands.MoveWindow(form.winId(), move->to);
            // The next move waits for this one to be taken: two moves the program reads at once would
            // be one resize.
            hands.Then([&move] {
                for (int waited = 0; move->takenUs == 0 && waited < 3000; waited += 5) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            });
        }
    });
    bool ran = false;
    WithForm<TVlanStaticForm>("StaticForm1Click", [&](TVlanStaticForm& form) {
        ran = true;
        EXPECT_TRUE(hands.Finish(15000));
        ASSERT_TRUE(WaitUntil([&] { return form.StaticTableRequest->DataComplete(); }, 20000));
        ASSERT_EQ(switch_.Control({"--delay", "0"}), 0);
        ASSERT_TRUE(WaitUntil([&] { return witness.workRan == witness.workPosted; }, 5000));
    });
    qApp->removeEventFilter(&witness);
    EXPECT_TRUE(ran) << "802.1Q VLAN Static Table was not shown";
    long long longest = 0;
    for (const auto& move : moves) {
        SCOPED_TRACE(move->to.width());
        ASSERT_NE(move->sentUs, 0) << "the window was not moved";
        ASSERT_NE(move->takenUs, 0) << "the program never took the window's new geometry";
        EXPECT_TRUE(move->waiting) << "the move was not taken while a request waited";
        ASSERT_NE(move->paintedUs, 0) << "the window was not painted after the move";
        EXPECT_TRUE(move->paintedWaiting) << "the window was painted only after the request";
        longest = std::max(longest, (move->paintedUs - move->sentUs) / 1000);
    }
    std::printf("[ FIGURE   ] longest from a move at the X server to the program's paint while a request "
                "waits: %lld ms\n",
                longest);
    EXPECT_GT(witness.workPosted, 0);
    EXPECT_FALSE(witness.workRanWhileWaiting) << "work of the program's own ran while the request waited";
    TakePromptTexts();
}

} // namespace
