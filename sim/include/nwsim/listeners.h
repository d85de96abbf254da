// A list of callbacks that stay subscribed while their subscription is kept: add() hands back the
// subscription, and dropping it unsubscribes. call() may be reached from inside a callback that
// subscribes or drops others; it calls the ones subscribed when it started that are still kept.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace nwsim {

template <typename F>
class Listeners {
  public:
    [[nodiscard]] std::shared_ptr<void> add(F f) {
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
