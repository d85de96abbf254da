// A file read from start to end as a byte source, with its length known up front.
#pragma once

#include <cstdint>
#include <cstdio>

#include "byte_stream.h"

namespace nw::tools {

class InputFile final : public ByteSource {
  public:
    InputFile() = default;
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;
    ~InputFile() override;

    // Opens `path` for binary reading and takes its length; false if it cannot be opened,
    // is a directory or cannot be positioned.
    bool open(const char *path);
    std::uint64_t length() const { return length_; }

    std::size_t read(std::span<std::uint8_t> into) override;
    bool failed() const override { return failed_; }

  private:
    std::FILE *file_ = nullptr;
    std::uint64_t length_ = 0;
    bool failed_ = false;
};

}  // namespace nw::tools
