/*
 * Starts a program in a child process and gathers its output until the output ends or the time is
 * up. The parent creates the pipes and forks; exec_child wires up the standard streams, changes
 * directory and replaces itself with the program. The parent then polls the output pipe, reaps the
 * child and turns its end into a ProcessResult.
 */
#include "run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace nw::tools::testing {
namespace {

// Covers the whole run, not each wait for output, so a program that keeps printing is stopped as
// well.
constexpr auto kGuardTime = std::chrono::seconds(30);

[[noreturn]] void exec_child(const std::vector<std::string> &argv, const std::string &directory,
                             Stdin in, int out_fd, int stdin_read_end) {
    if (in == Stdin::closed) {
        close(STDIN_FILENO);
    } else if (in == Stdin::open_pipe) {
        dup2(stdin_read_end, STDIN_FILENO);
    } else {
        const int null_fd = open("/dev/null", O_RDONLY);
        dup2(null_fd, STDIN_FILENO);
    }
    dup2(out_fd, STDOUT_FILENO);
    dup2(out_fd, STDERR_FILENO);
    if (chdir(directory.c_str()) != 0) {
        // 126 here and 127 below reach the caller as ordinary exit statuses, so a failed start
        // looks like a program that ended with that number.
        _exit(126);
    }
    std::vector<char *> args;
    for (const auto &a : argv) {
        args.push_back(const_cast<char *>(a.c_str()));
    }
    // execv finds the end of the list by this null pointer.
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
}

}  // namespace

ProcessResult run_process(const std::vector<std::string> &argv, const std::string &directory,
                          Stdin in) {
    int out_pipe[2];
    int in_pipe[2];
    // Close-on-exec removes the original pipe ends from the started program; the copies made by
    // dup2 do not inherit the flag and stay open.
    if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(in_pipe, O_CLOEXEC) != 0) {
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        exec_child(argv, directory, in, out_pipe[1], in_pipe[0]);
    }
    // While the parent held this write end, its read would never report the end of the output.
    close(out_pipe[1]);
    close(in_pipe[0]);

    ProcessResult result;
    const auto deadline = std::chrono::steady_clock::now() + kGuardTime;
    char chunk[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd fd{out_pipe[0], POLLIN, 0};
        // The time left shrinks with each round, and poll returns 0 when it runs out with nothing
        // to read.
        if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) == 0) {
            result.hung = true;
            kill(pid, SIGKILL);
            break;
        }
        const ssize_t n = read(out_pipe[0], chunk, sizeof chunk);
        if (n <= 0) {
            break;
        }
        result.out.append(chunk, static_cast<std::size_t>(n));
    }
    close(out_pipe[0]);
    int wait_status = 0;
    waitpid(pid, &wait_status, 0);
    close(in_pipe[1]);  // held until the program ended: nobody ever writes to it
    // A program ended by a signal keeps the default status of -1.
    if (!result.hung && WIFEXITED(wait_status)) {
        result.status = WEXITSTATUS(wait_status);
    }
    return result;
}

}  // namespace nw::tools::testing
