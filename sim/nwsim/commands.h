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

// Reads a whole file; nullopt (and `error`) when it cannot be read.
std::optional<std::vector<std::uint8_t>> read_file(const std::string &path, std::string &error);

// `nwsim info`: describes any file; returns 0 for a recognised image, 2 otherwise.
int info(std::span<const std::uint8_t> file, const std::string &name, std::ostream &out);

// `nwsim run`.
int run(const Options &options);

}  // namespace nwsim::cli
