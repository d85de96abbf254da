#include "nwsim/clock.h"

namespace nwsim {

Clock::EventId Clock::add(Cycles when, Callback callback) {
    const EventId id = next_id_++;
    queue_.push(Due{when, id});
    callbacks_.emplace(id, std::move(callback));
    return id;
}

void Clock::drop_cancelled_head() {
    while (!queue_.empty() && !callbacks_.contains(queue_.top().id)) {
        queue_.pop();
    }
}

Cycles Clock::next_event_time() {
    drop_cancelled_head();
    return queue_.empty() ? kNever : queue_.top().when;
}

void Clock::advance_to(Cycles when) {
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
