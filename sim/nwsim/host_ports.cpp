#include "host_ports.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "interruption.h"

namespace nwsim::cli {

void HostPorts::watch(std::vector<pollfd> &fds) const {
    for (HostPort *port : ports_) {
        port->watch(fds);
    }
}

void HostPorts::serve(const pollfd *fds) const {
    // Each port's share of the descriptors is what it added, counted again in the same order.
    std::vector<pollfd> counted;
    for (HostPort *port : ports_) {
        const std::size_t before = counted.size();
        port->watch(counted);
        port->serve(fds + before);
    }
}

void HostPorts::poll(int timeout_ms) const {
    std::vector<pollfd> fds;
    watch(fds);
    constexpr int kLookAgainMs = 50;
    if (timeout_ms < 0 && std::any_of(ports_.begin(), ports_.end(),
                                      [](const HostPort *port) { return port->polled_again(); })) {
        timeout_ms = kLookAgainMs;
    }
    if (fds.empty() && timeout_ms < 0) {
        return;
    }
    // After the ports' own descriptors, so serve() counts theirs as watch() added them.
    if (interruption_fd() >= 0) {
        fds.push_back({interruption_fd(), POLLIN, 0});
    }
    // Served also when nothing came: a port looked at again (polled_again) looks then.
    if (::poll(fds.data(), fds.size(), timeout_ms) >= 0) {
        serve(fds.data());
    }
}

bool HostPorts::may_deliver() const {
    return std::any_of(ports_.begin(), ports_.end(),
                       [](const HostPort *port) { return port->may_deliver(); });
}

void StreamInput::watch(std::vector<pollfd> &fds) {
    if (open_) {
        fds.push_back({fd_, POLLIN, 0});
    }
}

void StreamInput::serve(const pollfd *fds) {
    if (!open_ || fds[0].revents == 0) {
        return;
    }
    char buffer[4096];
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n > 0) {
        deliver_(std::string_view(buffer, static_cast<std::size_t>(n)));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        open_ = false;
    }
}

}  // namespace nwsim::cli
