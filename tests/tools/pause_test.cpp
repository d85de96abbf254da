// The console pause of norvelle_xip_tool: a key on a terminal ends it; without a terminal it never
// blocks.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "run_process.h"
#include "temp_dir.h"

namespace nw::tools::testing {
namespace {

TEST(ToolPause, NeverBlocksWithoutATerminal) {
    TempDir dir;
    // Three kinds of standard input times two failures, too few arguments and files that do not
    // exist. A blocked tool is killed by run_process after its guard time and reported as hung.
    for (const Stdin in : {Stdin::null, Stdin::closed, Stdin::open_pipe}) {
        for (const auto &args : {std::vector<std::string>{NW_XIP_TOOL, "too", "few"},
                                 std::vector<std::string>{NW_XIP_TOOL, "no", "such", "files"}}) {
            const ProcessResult run = run_process(args, dir.path().string(), in);
            EXPECT_FALSE(run.hung) << "stdin mode " << static_cast<int>(in);
            EXPECT_EQ(run.status, 255);
        }
    }
}

// Reads from the pty master until `text` was seen or the guard time ran out.
bool wait_for_text(int master, const std::string &text, std::string &seen) {
    char chunk[256];
    // At most 600 rounds of 100 ms, about a minute without output. The text can arrive split over
    // several reads, so the search covers everything collected so far.
    for (int rounds = 0; rounds < 600 && seen.find(text) == std::string::npos; ++rounds) {
        pollfd fd{master, POLLIN, 0};
        if (poll(&fd, 1, 100) > 0) {
            const ssize_t n = read(master, chunk, sizeof chunk);
            // A pty master reports an error or end of input once the other side is closed, so no
            // more text can come.
            if (n <= 0) {
                return false;
            }
            seen.append(chunk, static_cast<std::size_t>(n));
        }
    }
    return seen.find(text) != std::string::npos;
}

TEST(ToolPause, WaitsForAKeyOnATerminal) {
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test program
    // itself.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
        GTEST_SKIP() << "no pseudo-terminals here";
    }
    // Access must be granted and the lock removed before the child can open the slave side.
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const std::string slave = ptsname(master);

    const pid_t pid = fork();
    if (pid == 0) {
        // In a new session the child has no controlling terminal, and the one it opens next can
        // take that role.
        setsid();
        const int fd = open(slave.c_str(), O_RDWR);
        dup2(fd, STDIN_FILENO);
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        execl(NW_XIP_TOOL, NW_XIP_TOOL, "one", static_cast<char *>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and buffered output that the
        // child inherited from the test program.
        _exit(127);
    }
    std::string seen;
    const bool usage_shown = wait_for_text(master, "download", seen);
    EXPECT_TRUE(usage_shown) << seen;

    // It has printed everything and is now waiting; it must still be running a while later.
    int status = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // With WNOHANG the result is 0 while the child runs and its pid once it has ended. In the
    // second case the child is already reaped, so it must not be waited for again.
    const pid_t early = waitpid(pid, &status, WNOHANG);
    EXPECT_EQ(early, 0) << "the tool did not wait for a key";

    bool exited = early == pid;
    if (early == 0) {
        // A newline completes a line, so the input is delivered even when the terminal passes on
        // whole lines only.
        ASSERT_EQ(write(master, "\n", 1), 1);
        for (int rounds = 0; rounds < 600 && !exited; ++rounds) {
            exited = waitpid(pid, &status, WNOHANG) == pid;
            if (!exited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    }
    if (!exited) {
        // The child is killed and reaped before FAIL leaves the test, so no waiting process
        // outlives it.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        close(master);
        FAIL() << "the tool still waits after a key";
    }
    close(master);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 255);
}

}  // namespace
}  // namespace nw::tools::testing
