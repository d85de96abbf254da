// Runs a program to completion and collects what it printed and how it ended.
#pragma once

#include <string>
#include <vector>

namespace nw::tools::testing {

enum class Stdin {
    null,       // /dev/null: the input ends at once
    closed,     // no standard input at all
    open_pipe,  // a pipe nobody writes to and that stays open while the program runs
};

struct ProcessResult {
    int status = -1;    // exit status, 0..255; -1 if it did not exit normally
    std::string out;    // standard output and standard error
    bool hung = false;  // still running after the guard time, and killed
};

// Runs argv[0] with the given arguments in `directory`. A run that takes longer than a generous
// guard time is killed and reported as hung, so a test fails instead of blocking the suite.
ProcessResult run_process(const std::vector<std::string> &argv, const std::string &directory,
                          Stdin in = Stdin::null);

}  // namespace nw::tools::testing
