// Writing a file the simulator keeps across runs (a flash's contents) so that an interrupted or
// failed write leaves the previous file whole: the bytes go to a temporary file beside it, which
// then takes the file's place.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace nwsim {

// Replaces `path` with `bytes`. On failure returns false, leaves `path` as it was, removes the
// temporary file, and sets `reason` to the system's message when there is one (else empty).
bool replace_file(const std::string &path, std::span<const std::uint8_t> bytes,
                  std::string &reason);

}  // namespace nwsim
