// A register block whose reads follow a script: the next value queued for an offset is returned
// (the last one sticks once the queue is down to it), other offsets read back what was written.
// Tests install it in place of a block to drive a driver through a sequence of hardware states
// (a status register that turns ready on the third poll, a FIFO that empties).
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>

#include "nwsim/peripheral.h"

namespace nwtest {

class ScriptedBlock : public nwsim::Peripheral {
  public:
    // Queues values for successive reads of `offset`.
    void script(std::uint32_t offset, std::initializer_list<std::uint32_t> values) {
        auto &queue = reads_[offset];
        queue.insert(queue.end(), values.begin(), values.end());
    }

    std::uint32_t read(std::uint32_t offset) override {
        auto it = reads_.find(offset);
        if (it == reads_.end() || it->second.empty()) {
            auto word = words_.find(offset);
            return word == words_.end() ? 0 : word->second;
        }
        const std::uint32_t value = it->second.front();
        if (it->second.size() > 1) {
            it->second.pop_front();
        }
        return value;
    }
    void write(std::uint32_t offset, std::uint32_t value) override { words_[offset] = value; }
    void reset() override {
        reads_.clear();
        words_.clear();
    }

  private:
    std::map<std::uint32_t, std::deque<std::uint32_t>> reads_;
    std::map<std::uint32_t, std::uint32_t> words_;
};

}  // namespace nwtest
