/*
 * Accepts the command line once argc reaches 4, program name included.
 */
#include "xip_args.h"

namespace nw::xip {

std::optional<Args> parse_args(int argc, const char *const *argv) {
    if (argc < 4) {
        return std::nullopt;
    }
    return Args{argv[1], argv[2], argv[3]};
}

}  // namespace nw::xip
