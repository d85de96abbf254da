// The host side of the run's serial terminals: what can deliver bytes to the chip while it runs
// (standard input read as it comes, and the like). The run loop polls them between slices of
// virtual time, and waits on them, without spending CPU, when the core can go on only with their
// input.
#pragma once

#include <poll.h>

#include <functional>
#include <string_view>
#include <vector>

namespace nwsim::cli {

class HostPort {
  public:
    virtual ~HostPort() = default;
    // Adds the descriptors to watch for reading (none once the port can deliver nothing more).
    virtual void watch(std::vector<pollfd> &fds) = 0;
    // Handles what a poll found on the descriptors watch() added, in the same order (called
    // also when the poll found nothing; watch() must add the same until serve() has run).
    virtual void serve(const pollfd *fds) = 0;
    // While true, input may still come: a core with nothing else to wake it waits for it.
    virtual bool may_deliver() const = 0;
    // True when the port can come to deliver without an event on a descriptor (a pseudo-terminal
    // nobody has open yet): a wait for input then looks again every few milliseconds.
    virtual bool polled_again() const { return false; }
};

class HostPorts {
  public:
    void add(HostPort &port) { ports_.push_back(&port); }
    // Adds every port's descriptors to `fds`; serve() hands the poll's results back.
    void watch(std::vector<pollfd> &fds) const;
    void serve(const pollfd *fds) const;
    // Polls the ports for up to `timeout_ms` (-1: until input comes, or a signal) and passes on
    // what arrived.
    void poll(int timeout_ms) const;
    bool may_deliver() const;

  private:
    std::vector<HostPort *> ports_;
};

// A stream read as it comes (standard input as a pipe, a socket or a terminal), each read passed
// to `deliver`; it delivers nothing more once the stream ends.
class StreamInput : public HostPort {
  public:
    StreamInput(int fd, std::function<void(std::string_view)> deliver)
        : fd_(fd), deliver_(std::move(deliver)) {}
    void watch(std::vector<pollfd> &fds) override;
    void serve(const pollfd *fds) override;
    bool may_deliver() const override { return open_; }

  private:
    int fd_;
    std::function<void(std::string_view)> deliver_;
    bool open_ = true;
};

}  // namespace nwsim::cli
