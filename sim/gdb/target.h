// What the GDB server needs of the debugged chip: registers in the order of the target
// description, memory, breakpoints and watchpoints. Running and stopping are the server's
// (MachineTarget); this interface is all the packet handling (Session) touches.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "nwsim/core/cpu.h"

namespace nwsim::gdb {

// GDB's register numbers, as the target description gives them.
enum Register : unsigned {
    kR0 = 0,
    kSp = 13,
    kLr = 14,
    kPc = 15,
    kXpsr = 16,
    kMsp = 17,
    kPsp = 18,
    kPrimask = 19,
    kControl = 20,
    kRegisterCount = 21,
};

class Target {
  public:
    virtual std::uint32_t read_register(unsigned n) = 0;
    virtual void write_register(unsigned n, std::uint32_t value) = 0;
    // False when any byte is not readable or writable (a bus error).
    virtual bool read_memory(std::uint32_t address, std::span<std::uint8_t> bytes) = 0;
    virtual bool write_memory(std::uint32_t address, std::span<const std::uint8_t> bytes) = 0;
    virtual bool insert_breakpoint(std::uint32_t address) = 0;
    virtual bool remove_breakpoint(std::uint32_t address) = 0;
    // False for an address range the target cannot watch.
    virtual bool insert_watchpoint(std::uint32_t address, std::uint32_t size,
                                   core::WatchKind kind) = 0;
    virtual bool remove_watchpoint(std::uint32_t address, std::uint32_t size,
                                   core::WatchKind kind) = 0;
    // What "monitor COMMAND" prints (qRcmd); unknown commands print why.
    virtual std::string monitor(std::string_view command) = 0;
    // The memory-map document (qXfer:memory-map:read).
    virtual std::string memory_map() = 0;
    // Starts the program again from reset; the core stays halted at the reset vector.
    virtual void restart() = 0;

  protected:
    ~Target() = default;
};

}  // namespace nwsim::gdb
