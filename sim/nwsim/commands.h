// The commands of the nwsim program.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "options.h"

namespace nwsim::cli {

// Reads a whole image file; nullopt and a one-line `error` when it cannot be read or is no image
// file (a directory, FIFO or device, an empty file, one larger than 64 MiB).
std::optional<std::vector<std::uint8_t>> read_file(const std::string &path, std::string &error);

// `nwsim info`: describes any file; returns 0 for a recognised image, 2 otherwise.
int info(std::span<const std::uint8_t> file, const std::string &name, std::ostream &out);

// `nwsim run`.
int run(const Options &options);

}  // namespace nwsim::cli
