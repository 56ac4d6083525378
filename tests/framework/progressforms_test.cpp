#include "framework/guiwaitingform.h"
#include "framework/progressform.h"
#include "framework/progressform2.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

namespace {

// Ticks a shown dialog by hand until it closes; returns the number of ticks, or -1 after `limit`.
int TicksUntilClosed(QDialog& dialog, const std::function<void()>& tick, int limit) {
    dialog.show();
    for (int n = 1; n <= limit; ++n) {
        tick();
        if (!dialog.isVisible()) {
            return n;
        }
    }
    return -1;
}

} // namespace

TEST(ProgressForms, LayoutsAsDesigned) {
    TProgressForm one(nullptr);
    TProgressForm2 two(nullptr);
    TGUIWaitingForm waiting;
    EXPECT_EQ(one.windowTitle(), "Progress");
    EXPECT_EQ(one.size(), QSize(358, 66));
    EXPECT_EQ(one.LB_Prompt->pos(), QPoint(16, 7));
    EXPECT_TRUE(one.LB_Prompt->font().bold());
    EXPECT_EQ(one.ProgressBar->geometry(), QRect(16, 32, 299, 16));
    EXPECT_EQ(one.ProgressBar->maximum(), 45);
    EXPECT_TRUE(one.ProgressTimer->isActive()); // started when the dialog is made
    EXPECT_EQ(one.ProgressTimer->interval(), 1000);
    EXPECT_EQ(two.ProgressBar->geometry(), QRect(16, 32, 329, 16));
    EXPECT_EQ(two.ProgressBar->maximum(), 76);
    EXPECT_EQ(two.TickLimit, 30);
    EXPECT_EQ(waiting.windowTitle(), "Please Wait...");
    EXPECT_EQ(waiting.size(), QSize(396, 24));
    EXPECT_FALSE(waiting.Timer1->isActive()); // starts when the dialog is shown
    EXPECT_EQ(waiting.WaitTime, 2000);
}

TEST(ProgressForms, ProgressFormClosesAtTheTickAfterItsBarIsFull) {
    TProgressForm form(nullptr);
    EXPECT_EQ(TicksUntilClosed(
                  form, [&] { form.ProgressTimerTimer(); }, 100),
              46);
    EXPECT_EQ(form.ProgressBar->value(), 45);
    EXPECT_FALSE(form.ProgressTimer->isActive());
}

TEST(ProgressForms, ProgressForm2ClosesAfterItsTickLimitAndNeverWaitsForAnUnreachableOne) {
    struct Case {
        int limit;
        int ticks;
    };
    // 200 would never be met by the bar that wraps at 76: it counts as 75.
    const std::vector<Case> cases = {{0, 1}, {15, 16}, {30, 31}, {75, 76}, {200, 76}, {-5, 1}};
    for (const Case& c : cases) {
        TProgressForm2 form(nullptr);
        form.TickLimit = c.limit;
        EXPECT_EQ(TicksUntilClosed(
                      form, [&] { form.ProgressTimerTimer(); }, 1000),
                  c.ticks)
            << "limit " << c.limit;
        EXPECT_FALSE(form.ProgressTimer->isActive());
    }
}

TEST(ProgressForms, ProgressForm2BarWrapsToZeroAtItsMaximum) {
    TProgressForm2 form(nullptr);
    form.TickLimit = 75;
    form.show();
    for (int n = 0; n < 75; ++n) {
        form.ProgressTimerTimer();
    }
    EXPECT_EQ(form.ProgressBar->value(), 75);
    form.ProgressBar->setValue(74);
    form.TickLimit = 200; // changed while running: still reachable
    form.ProgressTimerTimer();
    EXPECT_EQ(form.ProgressBar->value(), 75);
    form.TickLimit = 80;
    form.ProgressTimerTimer();
    EXPECT_FALSE(form.isVisible());
}

TEST(ProgressForms, WaitingFormCyclesForItsWaitTimeAndNeverForAnUnusableOne) {
    struct Case {
        int waitTime;
        int maximum;
        int interval;
        int ticks;
    };
    const std::vector<Case> cases = {
        {2000, 200, 50, 40},
        {400, 40, 10, 40},
        {399, 40, 10, 40}, // would give an interval of 0 and never tick
        {0, 40, 10, 40},
        {-100, 40, 10, 40},
        {2'000'000'000, 360'000, 90'000, 40}, // an hour at most
    };
    for (const Case& c : cases) {
        TGUIWaitingForm form;
        form.WaitTime = c.waitTime;
        form.show(); // activation takes the time
        EXPECT_EQ(form.ProgressBar1->maximum(), c.maximum) << c.waitTime;
        EXPECT_EQ(form.Timer1->interval(), c.interval) << c.waitTime;
        EXPECT_TRUE(form.Timer1->isActive());
        std::vector<int> positions;
        int ticks = 0;
        while (form.isVisible() && ticks < 100) {
            form.Timer1Timer();
            positions.push_back(form.ProgressBar1->value());
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks) << c.waitTime;
        EXPECT_FALSE(form.Timer1->isActive());
        if (c.waitTime == 2000) {
            // 20 per tick, back to 0 when full.
            EXPECT_EQ(positions[0], 20);
            EXPECT_EQ(positions[8], 180);
            EXPECT_EQ(positions[9], 0);
        }
    }
}

TEST(ProgressForms, OnlyTheirTimerOrTheirRequestsEndClosesThem) {
    TProgressForm form(nullptr);
    form.show();
    form.reject();
    form.close();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    form.Finish(); // the caller's request ended early
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.ProgressTimer->isActive());
}

TEST(ProgressForms, ARequestThatEndsBeforeTheDialogIsShownClosesItAsSoonAsItAppears) {
    for (int variant = 0; variant < 3; ++variant) {
        QElapsedTimer clock;
        clock.start();
        int result = -1;
        if (variant == 0) {
            TProgressForm form(nullptr);
            form.Finish();
            result = form.exec();
        } else if (variant == 1) {
            TProgressForm2 form(nullptr);
            form.Finish();
            result = form.exec();
        } else {
            TGUIWaitingForm form;
            form.WaitTime = 60'000;
            form.Finish();
            result = form.exec();
        }
        EXPECT_EQ(result, QDialog::Accepted) << variant;
        // Left to their own timers they would close after thirty seconds at the earliest.
        EXPECT_LT(clock.elapsed(), 10000) << variant;
    }
}

TEST(ProgressForms, ModalWaitingFormEndsByItsOwnTimer) {
    TGUIWaitingForm form;
    form.WaitTime = 400;
    bool stillOpen = false;
    // A guard that only reports: the dialog must have closed long before.
    QTimer::singleShot(20'000, &form, [&] {
        stillOpen = form.isVisible();
        form.Finish();
    });
    form.exec();
    EXPECT_FALSE(stillOpen);
}
