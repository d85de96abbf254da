// Virtual time and the event queue peripheral models schedule on.
#include <gtest/gtest.h>

#include <string>

#include "nwsim/clock.h"

namespace {

TEST(Clock, EventsRunInTimeOrderThenSchedulingOrderAtTheirOwnTime) {
    nwsim::Clock clock;
    std::string log;
    auto note = [&](char c) { return [&, c] { log += c + std::to_string(clock.now()) + " "; }; };
    clock.schedule_at(30, note('c'));
    clock.schedule_at(10, note('a'));
    clock.schedule_at(30, note('d'));
    clock.schedule_at(20, note('b'));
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
    const auto id = clock.schedule_at(5, [&] { ++runs; });
    clock.schedule_at(9, [&] { runs += 10; });
    clock.cancel(id);
    EXPECT_EQ(clock.next_event_time(), 9u);
    clock.advance(20);
    EXPECT_EQ(runs, 10);
    clock.cancel(id);  // already gone: harmless
    EXPECT_EQ(clock.next_event_time(), nwsim::kNever);
    EXPECT_EQ(clock.pending_events(), 0u);
}

TEST(Clock, EventsMayScheduleFurtherEventsWithinTheSameAdvance) {
    nwsim::Clock clock;
    std::vector<nwsim::Cycles> ticks;
    std::function<void()> tick = [&] {
        ticks.push_back(clock.now());
        if (ticks.size() < 4) {
            clock.schedule_in(100, tick);
        }
    };
    clock.schedule_in(100, tick);
    clock.advance(1000);
    EXPECT_EQ(ticks, (std::vector<nwsim::Cycles>{100, 200, 300, 400}));
}

TEST(Clock, EventInThePastRunsOnTheNextAdvanceWithoutMovingTimeBack) {
    nwsim::Clock clock;
    clock.advance(50);
    nwsim::Cycles seen = 0;
    clock.schedule_at(10, [&] { seen = clock.now(); });
    clock.run_due();
    EXPECT_EQ(seen, 50u);
}

}  // namespace
