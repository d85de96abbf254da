// nwsim: runs and describes firmware images of the nw40xx kit on the virtual chip.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "options.h"

int main(int argc, char **argv) {
    using namespace nwsim::cli;
    std::string error;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto options = parse_options(args, error);
    if (!options) {
        std::fprintf(stderr, "nwsim: %s\n%s", error.c_str(), usage());
        return kExitBadInput;
    }
    switch (options->command) {
        case Options::Command::Help:
            std::fputs(usage(), stdout);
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
