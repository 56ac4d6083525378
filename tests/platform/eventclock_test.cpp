// Relating the window system's event stamps to the program's clock: the offset is learned from the events
// delivered at once, survives a clock that jumps or wraps, and forgets a stray stamp after a while.

#include "platform/eventclock.h"

#include <gtest/gtest.h>

namespace {

// The program's clock starts at 50 s in these cases; the window system's at 1 s.
constexpr qint64 kStart = 50000;
constexpr quint64 kStampStart = 1000;

TEST(EventClock, AnEventWaitingInTheQueueWasMadeWhenItsStampSays) {
    EventClock clock;
    EXPECT_EQ(clock.MadeAt(kStampStart, kStart), kStart) << "delivered at once";
    // Stamped 100 ms later but delivered 700 ms later: it waited 600 ms behind a blocking write.
    EXPECT_EQ(clock.MadeAt(kStampStart + 100, kStart + 700), kStart + 100);
    EXPECT_EQ(clock.MadeAt(0, kStart + 800), kStart + 800) << "unstamped: made when delivered";
    EXPECT_EQ(clock.MadeAt(kStampStart + 900, kStart + 900), kStart + 900);
}

TEST(EventClock, AFirstLateEventIsCorrectedByTheNextPromptOne) {
    EventClock clock;
    EXPECT_EQ(clock.MadeAt(kStampStart, kStart + 300), kStart + 300) << "nothing to go by yet";
    EXPECT_EQ(clock.MadeAt(kStampStart + 500, kStart + 500), kStart + 500);
    EXPECT_EQ(clock.MadeAt(kStampStart + 600, kStart + 900), kStart + 600);
}

TEST(EventClock, AClockThatJumpsOrWrapsIsLearnedAfresh) {
    // Two events delivered at once, one second apart on the program's clock.
    const struct {
        const char* name;
        quint64 first;
        quint64 second;
    } cases[] = {
        {"forward by an hour", 10000000, 10000000 + 1000 + 3600000},
        {"back by an hour", 10000000, 10000000 + 1000 - 3600000},
        {"a 32-bit stamp that wrapped around", 0xFFFFFF00u, 744},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventClock clock;
        EXPECT_EQ(clock.MadeAt(c.first, kStart), kStart);
        EXPECT_EQ(clock.MadeAt(c.second, kStart + 1000), kStart + 1000);
        EXPECT_EQ(clock.MadeAt(c.second + 200, kStart + 1500), kStart + 1200) << "the new clock is kept";
    }
}

TEST(EventClock, AStrayStampIsForgottenAfterAWhile) {
    EventClock clock;
    clock.MadeAt(kStampStart, kStart);
    // One event stamped a minute ahead of the others: the events after it look a minute old.
    clock.MadeAt(kStampStart + 60000 + 100, kStart + 100);
    EXPECT_EQ(clock.MadeAt(kStampStart + 200, kStart + 200), kStart + 200 - 60000);
    // Two memory spans later, prompt events tell the offset again.
    const qint64 later = kStart + 2 * EventClock::kMemoryMs + 1000;
    const quint64 stamp = kStampStart + static_cast<quint64>(later - kStart);
    clock.MadeAt(stamp, later);
    EXPECT_EQ(clock.MadeAt(stamp + 100, later + 400), later + 100);
}

} // namespace
