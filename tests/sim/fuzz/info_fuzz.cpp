// libFuzzer target: `nwsim info` on arbitrary files.
#include <cstdint>
#include <sstream>
#include <span>

#include "commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::ostringstream out;
    const int status = nwsim::cli::info(std::span(data, size), "fuzz", out);
    if (status != 0 && status != 2) {
        __builtin_trap();
    }
    return 0;
}
