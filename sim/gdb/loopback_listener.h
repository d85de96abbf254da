// A TCP listener on 127.0.0.1, as the GDB server and nwsim's tcp serial ports open it.
#pragma once

#include <cstdint>
#include <string>

namespace nwsim::gdb {

// Listens on 127.0.0.1:port (0: a free port the system picks) for one client at a time. Returns
// the socket, or -1 with `error` set to "cannot listen on 127.0.0.1:PORT: <system's reason>".
int listen_on_loopback(std::uint16_t port, std::string &error);

}  // namespace nwsim::gdb
