// nwsim: runs and describes firmware images of the nw40xx kit on the virtual chip. Every failure
// to start ends with one line on standard error and status 2.
#include <cstdio>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "commands.h"
#include "options.h"

namespace {

int nwsim_main(const std::vector<std::string> &args) {
    using namespace nwsim::cli;
    std::string error;
    const auto options = parse_options(args, error);
    if (!options) {
        std::fprintf(stderr, "nwsim: %s (nwsim --help shows the usage)\n", error.c_str());
        return kExitBadInput;
    }
    switch (options->command) {
        case Options::Command::Help:
            std::fputs(usage(), stdout);
            return kExitOk;
        case Options::Command::Version:
            std::printf("nwsim %s\n", NW_VERSION);
            return kExitOk;
        case Options::Command::Info: {
            const auto file = read_file(options->image, error);
            if (!file) {
                std::fprintf(stderr, "nwsim: %s\n", error.c_str());
                return kExitBadInput;
            }
            return info(*file, options->image, std::cout);
        }
        case Options::Command::Run:
            return run(*options);
    }
    return kExitBadInput;
}

}  // namespace

int main(int argc, char **argv) {
    try {
        return nwsim_main(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc &) {
        std::fputs("nwsim: out of memory\n", stderr);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "nwsim: %s\n", e.what());
    }
    return nwsim::cli::kExitBadInput;
}
