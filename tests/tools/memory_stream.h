// Byte sources and sinks in memory, with the short reads and failures of real files on demand.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "byte_stream.h"

namespace nw::tools::testing {

class MemorySource final : public ByteSource {
  public:
    // Hands out `data` at most `max_read` bytes per read; fails once `fail_at` bytes were read.
    explicit MemorySource(std::span<const std::uint8_t> data,
                          std::size_t max_read = std::numeric_limits<std::size_t>::max(),
                          std::size_t fail_at = std::numeric_limits<std::size_t>::max())
        : data_(data), max_read_(max_read), fail_at_(fail_at) {}

    std::size_t read(std::span<std::uint8_t> into) override {
        if (position_ >= fail_at_) {
            failed_ = true;
            return 0;
        }
        const std::size_t n =
            std::min({into.size(), max_read_, data_.size() - position_, fail_at_ - position_});
        std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(position_), n, into.begin());
        position_ += n;
        return n;
    }
    bool failed() const override { return failed_; }
    std::size_t consumed() const { return position_; }

  private:
    std::span<const std::uint8_t> data_;
    std::size_t max_read_;
    std::size_t fail_at_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

class MemorySink final : public ByteSink {
  public:
    // Refuses a write that would take the total past `capacity`.
    explicit MemorySink(std::size_t capacity = std::numeric_limits<std::size_t>::max())
        : capacity_(capacity) {}

    bool write(std::span<const std::uint8_t> data) override {
        if (data.size() > capacity_ - bytes.size()) {
            return false;
        }
        bytes.insert(bytes.end(), data.begin(), data.end());
        return true;
    }

    std::vector<std::uint8_t> bytes;

  private:
    std::size_t capacity_;
};

}  // namespace nw::tools::testing
