// Virtual time of the chip, counted in core clock cycles, with the event queue that peripheral
// models schedule on (a timer expiry, a character leaving a UART shifter). Models never tick every
// cycle: they schedule the next moment something happens and the clock runs the event when time
// passes it.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <unordered_map>
#include <vector>

namespace nwsim {

using Cycles = std::uint64_t;
inline constexpr Cycles kNever = std::numeric_limits<Cycles>::max();

class Clock {
  public:
    using Callback = std::function<void()>;
    using EventId = std::uint64_t;

    Cycles now() const { return now_; }

    // Schedules `callback` to run when time reaches `when` (at once on the next advance if `when`
    // is not in the future). Events due at the same cycle run in the order they were scheduled.
    EventId schedule_at(Cycles when, Callback callback);
    EventId schedule_in(Cycles delay, Callback callback) {
        return schedule_at(now_ + delay, std::move(callback));
    }

    // Cancels a scheduled event; cancelling one that already ran or was cancelled does nothing.
    void cancel(EventId id);

    // Time of the earliest pending event, or kNever.
    Cycles next_event_time();

    // Moves time forward by `cycles`, running every event that falls due on the way, each with
    // now() equal to its own due time.
    void advance(Cycles cycles) { advance_to(now_ + cycles); }
    void advance_to(Cycles when);

    // Runs events due at or before now() (used after a model schedules something immediate).
    void run_due() { advance_to(now_); }

    std::size_t pending_events();

  private:
    struct Event {
        Cycles when;
        EventId id;
        bool operator>(const Event &other) const {
            return when != other.when ? when > other.when : id > other.id;
        }
    };
    void drop_cancelled_head();

    Cycles now_ = 0;
    EventId next_id_ = 1;
    std::priority_queue<Event, std::vector<Event>, std::greater<>> queue_;
    std::unordered_map<EventId, Callback> callbacks_;  // erased when run or cancelled
};

}  // namespace nwsim
