#include "server.h"

#include "loopback_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "loopback_listener.h"
#include "machine_target.h"
#include "packet.h"
#include "session.h"

namespace nwsim::gdb {
namespace {

class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = fd;
    }

  private:
    int fd_;
};

// Waits up to `timeout_ms` (-1: for ever) until `fd` is readable; also passes host input on.
bool wait_readable(int fd, int timeout_ms, const ServerOptions &options) {
    std::vector<pollfd> fds;
    for (;;) {
        fds.assign(1, pollfd{fd, POLLIN, 0});
        if (options.watch_host) {
            options.watch_host(fds);
        }
        const int n = poll(fds.data(), fds.size(), timeout_ms);
        if (n < 0 && errno == EINTR) {
            if (options.stop_requested && options.stop_requested()) {
                return false;
            }
            continue;
        }
        if (n <= 0) {
            return false;
        }
        if (fds.size() > 1 && options.serve_host) {
            options.serve_host(fds.data() + 1);
        }
        if (fds[0].revents != 0) {
            return true;
        }
        if (timeout_ms >= 0) {
            return false;
        }
    }
}

// One debugger connection: reads packets, answers them, and runs the machine as they ask.
class Connection {
  public:
    Connection(int fd, MachineTarget &target, const ServerOptions &options, Machine &machine)
        : fd_(fd), target_(target), options_(options), machine_(machine), session_(target) {
        const int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }

    // Serves until the program ends, the debugger detaches (nullopt), kills or goes away.
    std::optional<ServerResult> serve() {
        for (;;) {
            if (stop_requested()) {
                return ServerResult{ServerResult::End::Stopped, RunOutcome::Halted, {}};
            }
            if (halted_) {
                if (!wait_readable(fd_.get(), -1, options_) || !receive()) {
                    return ended_ ? ended_ : lost();
                }
            } else {
                const Cycles now = target_.now();
                const Cycles deadline =
                    options_.limit - now > options_.slice ? now + options_.slice : options_.limit;
                const RunOutcome outcome = target_.resume(deadline);
                if (outcome == RunOutcome::TimeLimit && deadline < options_.limit) {
                    if (options_.pace) {
                        options_.pace(deadline);
                    }
                    if (wait_readable(fd_.get(), 0, options_) && !receive()) {
                        return lost();
                    }
                } else if (outcome == RunOutcome::SleepForever) {
                    // Nothing can wake the core: wait for the debugger (Ctrl-C) or input.
                    if (!wait_readable(fd_.get(), -1, options_) || !receive()) {
                        return lost();
                    }
                } else if (auto end = stopped(outcome)) {
                    return end;
                }
            }
            if (result_) {
                return result_;
            }
            if (detached_) {
                return ended_;  // a program that ended in extended mode ends the run now
            }
        }
    }

  private:
    // Reads what arrived and handles it; false when the connection is gone.
    bool receive() {
        char buffer[4096];
        ssize_t n;
        do {
            n = recv(fd_.get(), buffer, sizeof buffer, 0);
        } while (n < 0 && errno == EINTR);
        if (n <= 0) {
            return false;
        }
        events_.clear();
        reader_.feed(std::string_view(buffer, static_cast<std::size_t>(n)), events_);
        for (const PacketEvent &event : events_) {
            if (result_ || detached_) {
                break;
            }
            handle(event);
        }
        return true;
    }

    void handle(const PacketEvent &event) {
        switch (event.kind) {
            case PacketEvent::Kind::Ack:
                break;
            case PacketEvent::Kind::Nack:
                send_raw(last_sent_);
                break;
            case PacketEvent::Kind::Corrupt:
                if (!session_.no_ack_mode()) {
                    send_raw("-");
                }
                break;
            case PacketEvent::Kind::Interrupt:
                if (!halted_) {
                    halted_ = true;
                    StopEvent stop;
                    stop.value = kSigInt;
                    send(session_.stop_reply(stop));
                }
                break;
            case PacketEvent::Kind::Packet:
                if (!session_.no_ack_mode()) {
                    send_raw("+");
                }
                if (halted_) {
                    command(event.payload);
                }
                // While running, GDB sends only Ctrl-C; anything else waits for no one.
                break;
        }
    }

    void command(const std::string &packet) {
        const Response response = session_.handle(packet);
        if (response.reply) {
            send(*response.reply);
        }
        switch (response.action) {
            case Action::None:
                break;
            case Action::Continue:
                halted_ = false;
                break;
            case Action::Step: {
                const RunOutcome outcome = target_.step();
                if (auto end = stopped(outcome == RunOutcome::SleepForever ? RunOutcome::Halted
                                                                           : outcome)) {
                    result_ = end;
                }
                break;
            }
            case Action::Detach:
                target_.clear();
                detached_ = true;
                break;
            case Action::Kill:
                if (session_.extended()) {
                    // The program ends; the debugger may run it again ('vRun').
                    ended_ = ServerResult{ServerResult::End::Killed, RunOutcome::Exited, {}};
                    halted_ = true;
                } else {
                    result_ = ServerResult{ServerResult::End::Killed, RunOutcome::Exited, {}};
                }
                break;
            case Action::Restart:
                ended_.reset();
                halted_ = true;
                break;
        }
    }

    // Tells GDB why the core stopped; a result when the program ended.
    std::optional<ServerResult> stopped(RunOutcome outcome) {
        const StopEvent event = target_.stop_event(outcome);
        send(session_.stop_reply(event));
        if (event.kind == StopEvent::Kind::Exited) {
            const ServerResult end{ServerResult::End::Program, outcome, {}};
            if (!session_.extended()) {
                return end;
            }
            ended_ =
                end;  // the run ends when the debugger leaves, unless it runs the program again
        }
        halted_ = true;
        return std::nullopt;
    }

    bool stop_requested() const { return options_.stop_requested && options_.stop_requested(); }

    // The connection is gone (or a stop was asked for during a wait).
    std::optional<ServerResult> lost() {
        if (stop_requested()) {
            return ServerResult{ServerResult::End::Stopped, RunOutcome::Halted, {}};
        }
        return ServerResult{ServerResult::End::Lost, RunOutcome::Exited, {}};
    }

    void send(const std::string &payload) {
        last_sent_ = frame(payload);
        send_raw(last_sent_);
    }

    void send_raw(const std::string &bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n =
                ::send(fd_.get(), bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return;  // the connection is gone; the next read reports it
            }
            done += static_cast<std::size_t>(n);
        }
    }

    Fd fd_;
    MachineTarget &target_;
    const ServerOptions &options_;
    Machine &machine_;
    Session session_;
    PacketReader reader_;
    std::vector<PacketEvent> events_;
    std::string last_sent_;
    bool halted_ = true;  // a debugger that connects finds the core halted
    bool detached_ = false;
    std::optional<ServerResult> result_;
    std::optional<ServerResult> ended_;  // extended mode: how the program ended, until 'vRun'
};

}  // namespace

ServerResult serve(Machine &machine, const ServerOptions &options) {
    ServerResult result;
    Fd listener(listen_on_loopback(options.port, result.error));
    if (listener.get() < 0) {
        result.end = ServerResult::End::Error;
        return result;
    }
    std::fprintf(stderr, "nwsim: GDB server on 127.0.0.1:%u%s\n", options.port,
                 options.wait_for_debugger ? ", waiting for the debugger" : "");
    MachineTarget target(machine);
    bool wait = options.wait_for_debugger;
    // Set when a debugger detached from a program that could not go on by itself: if it still
    // cannot, the run ends instead of waiting for the next debugger.
    bool looked_at = false;
    for (;;) {
        if (options.stop_requested && options.stop_requested()) {
            result.end = ServerResult::End::Stopped;
            return result;
        }
        if (wait || wait_readable(listener.get(), 0, options)) {
            const int fd = accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                Connection connection(fd, target, options, machine);
                if (auto end = connection.serve()) {
                    return *end;
                }
                std::fprintf(stderr, "nwsim: the debugger detached\n");
                looked_at = true;
            }
            wait = false;
            continue;
        }
        // No debugger: run a slice, then look for one.
        const Cycles now = target.now();
        const Cycles deadline =
            options.limit - now > options.slice ? now + options.slice : options.limit;
        const RunOutcome outcome = machine.run(deadline);
        if (outcome == RunOutcome::TimeLimit && deadline < options.limit) {
            if (options.pace) {
                options.pace(deadline);
            }
            looked_at = false;
            continue;
        }
        if (outcome == RunOutcome::Halted) {
            continue;  // halted from outside with no debugger: nothing to report to
        }
        if ((outcome == RunOutcome::SleepForever || outcome == RunOutcome::Lockup) && !looked_at) {
            // The program cannot go on by itself: keep it as it is for a debugger to look at.
            std::fprintf(stderr,
                         "nwsim: %s; waiting for a debugger on 127.0.0.1:%u (Ctrl-C ends the "
                         "run)\n",
                         outcome == RunOutcome::Lockup ? "the core is locked up"
                                                       : "the core sleeps and nothing can wake it",
                         options.port);
            // Typed input still goes to the console meanwhile, for when the debugger resumes.
            wait_readable(listener.get(), -1, options);
            wait = true;
            continue;
        }
        result.outcome = outcome;
        return result;
    }
}

}  // namespace nwsim::gdb
