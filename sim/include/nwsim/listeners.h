// Subscriptions of the simulator: how a part tells others that something changed.
//
// Naming rule, throughout the simulator:
//   - watch_*() / on_*(): any number of listeners. Each call adds one and hands back a
//     [[nodiscard]] Subscription; the listener is called while the Subscription is kept and
//     dropping it unsubscribes. A listener that captures `this` is kept as a member of `this`, so
//     it cannot outlive what it calls.
//   - set_*(): exactly one slot (the interrupt controller's hook, a device's data path): setting
//     it replaces what was there, and an empty function clears it.
//
// Listeners<F> is the list behind every watch_*/on_*: call() may be reached from inside a
// callback that subscribes or drops others; it calls the ones subscribed when it started that are
// still kept.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace nwsim {

// Keeps a subscription alive; dropping it ends the subscription.
using Subscription = std::shared_ptr<void>;

template <typename F>
class Listeners {
  public:
    [[nodiscard]] Subscription add(F f) {
        auto shared = std::make_shared<F>(std::move(f));
        list_.push_back(shared);
        return shared;
    }

    template <typename... A>
    void call(const A &...args) {
        if (list_.empty()) {
            return;
        }
        std::erase_if(list_, [](const std::weak_ptr<F> &l) { return l.expired(); });
        const auto current = list_;
        for (const auto &weak : current) {
            if (auto listener = weak.lock()) {
                (*listener)(args...);
            }
        }
    }

  private:
    std::vector<std::weak_ptr<F>> list_;
};

}  // namespace nwsim
