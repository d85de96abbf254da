#include "nwsim/clock.h"

namespace nwsim {

Clock::EventId Clock::add(Cycles when, Callback callback) {
    const EventId id = next_id_++;
    queue_.push(Due{when, id});
    callbacks_.emplace(id, std::move(callback));
    return id;
}

void Clock::drop_cancelled_head() {
    if (queue_.empty() || queue_.top().id == live_head_) {
        return;
    }
    while (!queue_.empty() && !callbacks_.contains(queue_.top().id)) {
        queue_.pop();
    }
    live_head_ = queue_.empty() ? 0 : queue_.top().id;
}

Cycles Clock::next_event_time_slow() {
    drop_cancelled_head();
    return queue_.empty() ? kNever : queue_.top().when;
}

void Clock::advance_to_slow(Cycles when) {
    for (;;) {
        drop_cancelled_head();
        if (queue_.empty() || queue_.top().when > when) {
            break;
        }
        const Due event = queue_.top();
        queue_.pop();
        auto it = callbacks_.find(event.id);
        Callback callback = std::move(it->second);
        callbacks_.erase(it);
        if (event.when > now_) {
            now_ = event.when;
        }
        callback();  // may schedule or cancel events
    }
    if (when > now_) {
        now_ = when;
    }
}

std::size_t Clock::pending_events() {
    return callbacks_.size();
}

}  // namespace nwsim
