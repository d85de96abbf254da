#include "nwsim/machine/console.h"

namespace nwsim {

void Console::watch_for(std::string text, std::function<void()> seen) {
    watched_ = std::move(text);
    on_seen_ = std::move(seen);
    tail_.clear();
    seen_ = watched_.empty();
}

void Console::write(std::string_view text) {
    if (output_) {
        output_(text);
    }
    search(text);
}

void Console::write_semihosting(std::string_view text) {
    if (const Sink &sink = semihosting_output_ ? semihosting_output_ : output_; sink) {
        sink(text);
    }
    search(text);
}

void Console::search(std::string_view text) {
    if (seen_ || watched_.empty()) {
        return;
    }
    tail_.append(text);
    if (tail_.find(watched_) != std::string::npos) {
        seen_ = true;
        tail_.clear();
        if (on_seen_) {
            on_seen_();
        }
        return;
    }
    if (tail_.size() >= watched_.size()) {
        tail_.erase(0, tail_.size() - (watched_.size() - 1));
    }
}

void Console::write_error(std::string_view text) {
    if (error_output_) {
        error_output_(text);
    }
}

}  // namespace nwsim
