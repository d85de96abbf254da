// Virtual time and the event queue peripheral models schedule on.
#include <gtest/gtest.h>

#include <string>

#include "nwsim/clock.h"

namespace {

// Virtual time starts at 0 and moves only when a test advances it; callbacks record what they see,
// and the record is compared afterwards. The post calls are used with no handle kept, while
// schedule_at gives an Event that can cancel its callback. An advance runs the due callbacks with
// now() at each one's scheduled time, then ends at the requested time.
TEST(Clock, EventsRunInTimeOrderThenSchedulingOrderAtTheirOwnTime) {
    nwsim::Clock clock;
    std::string log;
    // The inner lambda copies c because the parameter is gone by the time the event runs; log and
    // clock outlive it and are held by reference.
    auto note = [&](char c) { return [&, c] { log += c + std::to_string(clock.now()) + " "; }; };
    clock.post_at(30, note('c'));
    clock.post_at(10, note('a'));
    clock.post_at(30, note('d'));
    clock.post_at(20, note('b'));
    // Stopping at 25 leaves both events for time 30 queued. They later run as c then d, the order
    // in which they were posted.
    clock.advance(25);
    EXPECT_EQ(log, "a10 b20 ");
    EXPECT_EQ(clock.now(), 25u);
    clock.advance_to(100);
    EXPECT_EQ(log, "a10 b20 c30 d30 ");
    EXPECT_EQ(clock.now(), 100u);
}

TEST(Clock, CancelledEventsNeverRunAndLeaveNoTrace) {
    nwsim::Clock clock;
    int runs = 0;
    nwsim::Event first = clock.schedule_at(5, [&] { ++runs; });
    nwsim::Event second = clock.schedule_at(9, [&] { runs += 10; });
    first.cancel();
    EXPECT_FALSE(first.pending());
    EXPECT_EQ(clock.next_event_time(), 9u);
    clock.advance(20);
    EXPECT_EQ(runs, 10);
    EXPECT_FALSE(second.pending()) << "an event that ran is no longer pending";
    first.cancel();  // already gone: harmless
    second.cancel();
    EXPECT_EQ(clock.next_event_time(), nwsim::kNever);
    EXPECT_EQ(clock.pending_events(), 0u);
}

// The handle owns its event: a new assignment replaces it, destruction and moves behave as for
// any owner, so a model holding one cannot leave a callback to itself behind.
TEST(Clock, EventHandleCancelsOnReassignmentAndDestruction) {
    nwsim::Clock clock;
    std::string log;
    nwsim::Event held = clock.schedule_at(5, [&] { log += "old "; });
    held = clock.schedule_at(6, [&] { log += "new "; });
    EXPECT_EQ(clock.pending_events(), 1u) << "reassignment cancelled the event held";
    {
        // The handle dies at the closing brace, before time 7 is reached, so "scoped " must not
        // appear in the log.
        nwsim::Event scoped = clock.schedule_at(7, [&] { log += "scoped "; });
        EXPECT_TRUE(scoped.pending());
    }
    nwsim::Event moved = std::move(held);
    EXPECT_FALSE(held.pending());
    EXPECT_TRUE(moved.pending());
    held = nwsim::Event{};  // assigning over a moved-from handle cancels nothing
    nwsim::Event self = clock.schedule_at(8, [&] {
        log += "self ";
        EXPECT_FALSE(self.pending()) << "not pending inside its own callback";
        self = clock.schedule_at(9, [&] { log += "again "; });  // rescheduling from inside
    });
    clock.advance(20);
    EXPECT_EQ(log, "new self again ");
    EXPECT_EQ(clock.pending_events(), 0u);
}

TEST(Clock, EventsMayScheduleFurtherEventsWithinTheSameAdvance) {
    nwsim::Clock clock;
    std::vector<nwsim::Cycles> ticks;
    // A named std::function lets the callback post itself again by reference. The guard ends the
    // chain after four runs, although the advance to 1000 leaves room for more.
    std::function<void()> tick = [&] {
        ticks.push_back(clock.now());
        if (ticks.size() < 4) {
            clock.post_in(100, tick);
        }
    };
    clock.post_in(100, tick);
    clock.advance(1000);
    EXPECT_EQ(ticks, (std::vector<nwsim::Cycles>{100, 200, 300, 400}));
}

TEST(Clock, EventInThePastRunsOnTheNextAdvanceWithoutMovingTimeBack) {
    nwsim::Clock clock;
    clock.advance(50);
    nwsim::Cycles seen = 0;
    clock.post_at(10, [&] { seen = clock.now(); });
    // Time is already 50 when the event for 10 is posted, so it runs late and sees 50.
    clock.run_due();
    EXPECT_EQ(seen, 50u);
}

}  // namespace
