// The nw40xx machine as GDB's target: registers and memory of the core, breakpoints and
// watchpoints in the core, and the two ways of running it (a stretch of virtual time, one
// instruction). Memory goes where the core's accesses go: RAM and the flash window directly,
// peripheral registers through the bus, with their side effects, only when GDB asks. Writes into
// the flash window go into the flash (as a programmer would), so GDB can patch code there.
#pragma once

#include <vector>

#include "nwsim/machine/machine.h"
#include "session.h"
#include "target.h"

namespace nwsim::gdb {

class MachineTarget final : public Target {
  public:
    explicit MachineTarget(Machine &machine) : machine_(machine) {}

    std::uint32_t read_register(unsigned n) override;
    void write_register(unsigned n, std::uint32_t value) override;
    bool read_memory(std::uint32_t address, std::span<std::uint8_t> bytes) override;
    bool write_memory(std::uint32_t address, std::span<const std::uint8_t> bytes) override;
    bool insert_breakpoint(std::uint32_t address) override;
    bool remove_breakpoint(std::uint32_t address) override;
    // RAM and the flash window only: a peripheral register read twice is not the same read.
    bool insert_watchpoint(std::uint32_t address, std::uint32_t size,
                           core::WatchKind kind) override;
    bool remove_watchpoint(std::uint32_t address, std::uint32_t size,
                           core::WatchKind kind) override;
    // help, reset [halt], regs BLOCK[.REG].
    std::string monitor(std::string_view command) override;
    std::string memory_map() override;
    // A power-on reset of the chip (flash and RAM keep their contents); breakpoints stay.
    void restart() override;

    // Runs until `deadline` (absolute cycles) or another outcome. After a stop on a breakpoint or
    // a watchpoint, first executes the instruction at PC past it.
    RunOutcome resume(Cycles deadline);
    // Executes one instruction (or enters a pending exception); a sleeping core is let sleep
    // until an event wakes it.
    RunOutcome step();
    // What to tell GDB about an outcome that stops the core or ends the program.
    StopEvent stop_event(RunOutcome outcome) const;
    // Removes every breakpoint and watchpoint (detach).
    void clear();

    Cycles now() const;

  private:
    enum class StoppedOn : std::uint8_t { Other, Breakpoint, Watchpoint };
    // machine.run(), noting whether it stopped on a breakpoint or a watchpoint.
    RunOutcome run_to(Cycles deadline);
    // One instruction; the breakpoint or watchpoint the core stopped on does not stop it again.
    RunOutcome step_past_stop();

    struct Watch {
        std::uint32_t address;
        std::uint32_t size;
        core::WatchKind kind;
    };
    Machine &machine_;
    std::vector<std::uint32_t> breakpoints_;
    std::vector<Watch> watches_;
    StoppedOn stopped_on_ = StoppedOn::Other;
};

}  // namespace nwsim::gdb
