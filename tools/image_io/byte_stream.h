// Byte sources and sinks the image transforms read from and write to, so that the same
// transform runs on files and on memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace nw::tools {

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Reads up to into.size() bytes and returns how many were read; fewer only at the end of the
    // data or on an error, 0 once nothing is left.
    virtual std::size_t read(std::span<std::uint8_t> into) = 0;
    // True once a read has failed (as opposed to reaching the end).
    virtual bool failed() const = 0;
};

class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // Writes all of bytes; false on failure.
    virtual bool write(std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace nw::tools
