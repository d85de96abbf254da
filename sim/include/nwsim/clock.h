// Virtual time of the chip, counted in core clock cycles, with the event queue that peripheral
// models schedule on (a timer expiry, a character leaving a UART shifter). Models never tick every
// cycle: they schedule the next moment something happens and the clock runs the event when time
// passes it.
//
// Scheduling hands back an Event, which owns the scheduled callback: assigning another event to it
// or destroying it cancels the one it held, so a model's events end with the model and
// rescheduling is a plain assignment. post_at()/post_in() schedule events nobody cancels (a test's
// stimulus at a fixed time).
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nwsim {

using Cycles = std::uint64_t;
inline constexpr Cycles kNever = std::numeric_limits<Cycles>::max();

class Clock;

// An owning handle of one scheduled event (move-only). Empty when default-constructed, moved from,
// cancelled, or once its event ran.
class Event {
  public:
    Event() = default;
    ~Event() { cancel(); }
    Event(Event &&other) noexcept
        : clock_(std::exchange(other.clock_, nullptr)), id_(std::exchange(other.id_, 0)) {}
    // Cancels the event held, then takes over `other`'s.
    Event &operator=(Event &&other) noexcept;
    Event(const Event &) = delete;
    Event &operator=(const Event &) = delete;

    // Cancels the event if it has not run yet; harmless on an empty handle.
    void cancel();
    // Whether the event is scheduled and has not run: false inside its own callback.
    bool pending() const;

  private:
    friend class Clock;
    Event(Clock &clock, std::uint64_t id) : clock_(&clock), id_(id) {}

    Clock *clock_ = nullptr;
    std::uint64_t id_ = 0;
};

class Clock {
  public:
    using Callback = std::function<void()>;

    Cycles now() const { return now_; }

    // Schedules `callback` to run when time reaches `when` (at once on the next advance if `when`
    // is not in the future). Events due at the same cycle run in the order they were scheduled.
    // The event stays scheduled while the returned handle holds it.
    [[nodiscard]] Event schedule_at(Cycles when, Callback callback) {
        return Event(*this, add(when, std::move(callback)));
    }
    [[nodiscard]] Event schedule_in(Cycles delay, Callback callback) {
        return schedule_at(now_ + delay, std::move(callback));
    }
    // The same for an event that is never cancelled.
    void post_at(Cycles when, Callback callback) { add(when, std::move(callback)); }
    void post_in(Cycles delay, Callback callback) { add(now_ + delay, std::move(callback)); }

    // Time of the earliest pending event, or kNever.
    Cycles next_event_time() {
        if (queue_.empty() || queue_.top().id == live_head_) {  // no look-up for a known head
            return queue_.empty() ? kNever : queue_.top().when;
        }
        return next_event_time_slow();
    }

    // Moves time forward by `cycles`, running every event that falls due on the way, each with
    // now() equal to its own due time.
    void advance(Cycles cycles) { advance_to(now_ + cycles); }
    void advance_to(Cycles when) {
        if (queue_.empty() || queue_.top().when > when) {  // nothing due: only time moves
            now_ = when > now_ ? when : now_;
            return;
        }
        advance_to_slow(when);
    }

    // Runs events due at or before now() (used after a model schedules something immediate).
    void run_due() { advance_to(now_); }

    std::size_t pending_events();

  private:
    friend class Event;
    using EventId = std::uint64_t;
    struct Due {
        Cycles when;
        EventId id;
        bool operator>(const Due &other) const {
            return when != other.when ? when > other.when : id > other.id;
        }
    };
    EventId add(Cycles when, Callback callback);
    void cancel(EventId id) {
        if (id == live_head_) {
            live_head_ = 0;
        }
        callbacks_.erase(id);
    }
    bool scheduled(EventId id) const { return callbacks_.contains(id); }
    void drop_cancelled_head();
    Cycles next_event_time_slow();
    void advance_to_slow(Cycles when);

    Cycles now_ = 0;
    EventId next_id_ = 1;
    std::priority_queue<Due, std::vector<Due>, std::greater<>> queue_;
    std::unordered_map<EventId, Callback> callbacks_;  // erased when run or cancelled
    // The queue's head as last found not cancelled (0: none), so that looking at the next event
    // again (the core does at every peripheral access) costs no look-up in callbacks_.
    EventId live_head_ = 0;
};

inline Event &Event::operator=(Event &&other) noexcept {
    if (this != &other) {
        cancel();
        clock_ = std::exchange(other.clock_, nullptr);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

inline void Event::cancel() {
    if (clock_ != nullptr) {
        clock_->cancel(id_);
        clock_ = nullptr;
        id_ = 0;
    }
}

inline bool Event::pending() const {
    return clock_ != nullptr && clock_->scheduled(id_);
}

}  // namespace nwsim
