// The backends of --serial ports: where a port's output goes and its input comes from (a
// pseudo-terminal, a TCP server, a file, nowhere). Those that take input are host ports the run
// loop polls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host_ports.h"
#include "serial_option.h"

namespace nwsim::cli {

// Where a port's output goes and its input comes from (stdio is run.cpp's own: standard input
// has its own rules).
class SerialBackend : public HostPort {
  public:
    // The chip's output, as it comes.
    virtual void write(std::string_view bytes) = 0;
    // Where a host program finds the port (a path, an address); empty when it needs no finding.
    virtual std::string address() const { return {}; }
    // Blocks until a host program is there (a connection, the pty opened); false on a Ctrl-C or
    // SIGTERM (caught: catch_interruptions()).
    virtual bool wait_for_host() { return true; }
    // False and `error` when output could not all be written (a file on a full disk).
    virtual bool finish(std::string &error) {
        (void)error;
        return true;
    }
    void watch(std::vector<pollfd> &) override {}
    void serve(const pollfd *) override {}
    bool may_deliver() const override { return false; }
};

// The backend of `spec`, its input passed to `deliver`; nullptr for stdio (standard input and
// output are run.cpp's own). False and `error` (with the system's reason) when it cannot be
// opened.
bool open_serial_backend(const SerialSpec &spec, std::function<void(std::string_view)> deliver,
                         std::unique_ptr<SerialBackend> &backend, std::string &error);

}  // namespace nwsim::cli
