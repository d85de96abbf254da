// An output file that is replaced as a whole or not at all: the bytes go to a new file beside the
// target, which is moved over the target only by commit(). An output that is not a regular file
// (a device or a FIFO) is written directly.
#pragma once

#include <cstdio>
#include <string>

#include "byte_stream.h"

namespace nw::tools {

class OutputFile final : public ByteSink {
  public:
    OutputFile() = default;
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;
    // Discards what was written unless commit() succeeded.
    ~OutputFile() override;

    // Prepares to replace `path`; false if nothing can be created there.
    bool open(const char *path);
    bool write(std::span<const std::uint8_t> bytes) override;
    // Makes the written bytes the content of the target; false (and the target untouched) on
    // failure.
    bool commit();

  private:
    void discard();

    std::FILE *file_ = nullptr;
    std::string target_;
    std::string temporary_;  // empty when writing the target directly
    bool failed_ = false;
};

}  // namespace nw::tools
