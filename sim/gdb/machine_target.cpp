#include "machine_target.h"

#include <algorithm>

#include "monitor.h"

namespace nwsim::gdb {
namespace {

constexpr std::string_view kMonitorHelp =
    "monitor reset [halt]     reset the chip; the core waits at the reset vector until you "
    "continue\n"
    "monitor regs BLOCK       the registers of a block (UART0, TIMER1, CPR, ...) and their values\n"
    "monitor regs BLOCK.REG   one register and its fields (UART0.UART_TCR)\n"
    "monitor help             this list\n";

// The command's words, split at spaces.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        out.push_back(text.substr(start, end - start));
        at = end;
    }
    return out;
}

bool in_ram_or_window(std::uint32_t address, std::uint32_t size) {
    const std::uint64_t end = std::uint64_t{address} + (size == 0 ? 1 : size);
    return (address >= kRamBase && end <= std::uint64_t{kRamBase} + kRamSize) ||
           (address >= kXipBase && end <= std::uint64_t{kXipBase} + kXipSize);
}

}  // namespace

std::uint32_t MachineTarget::read_register(unsigned n) {
    core::Cpu &cpu = machine_.cpu();
    switch (n) {
        case kXpsr:
            return cpu.xpsr();
        case kMsp:
            return cpu.msp();
        case kPsp:
            return cpu.psp();
        case kPrimask:
            return cpu.primask() ? 1 : 0;
        case kControl:
            return cpu.control();
        default:
            return n < 16 ? cpu.reg(n) : 0;
    }
}

void MachineTarget::write_register(unsigned n, std::uint32_t value) {
    core::Cpu &cpu = machine_.cpu();
    switch (n) {
        case kXpsr:
            cpu.set_apsr(value);  // the flags; the exception number and T bit are the core's
            break;
        case kMsp:
            cpu.set_msp(value);
            break;
        case kPsp:
            cpu.set_psp(value);
            break;
        case kPrimask:
            cpu.set_primask(value & 1);
            break;
        case kControl:
            cpu.set_control(value);
            break;
        default:
            if (n < 16) {
                cpu.set_reg(n, value);
            }
            break;
    }
}

bool MachineTarget::read_memory(std::uint32_t address, std::span<std::uint8_t> bytes) {
    // Whole aligned words, as peripheral registers only answer word reads.
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint32_t at = address + static_cast<std::uint32_t>(i);
        const std::uint32_t word_address = at & ~3u;
        std::uint32_t word = 0;
        if (!machine_.cpu().read_memory(word_address, 4, word)) {
            return false;
        }
        for (std::uint32_t b = at & 3; b < 4 && i < bytes.size(); ++b, ++i) {
            bytes[i] = static_cast<std::uint8_t>(word >> (8 * b));
        }
        if (word_address == 0xFFFFFFFC && i < bytes.size()) {
            return false;  // past the end of the address space
        }
    }
    return true;
}

bool MachineTarget::write_memory(std::uint32_t address, std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint32_t at = address + static_cast<std::uint32_t>(i);
        if (at - kXipBase < kXipSize) {
            // The window shows flash byte a ^ 3 at offset a.
            const std::uint8_t byte = bytes[i];
            if (!machine_.flash().write((at - kXipBase) ^ 3, std::span(&byte, 1))) {
                return false;
            }
            ++i;
            continue;
        }
        if ((at & 3) == 0 && bytes.size() - i >= 4) {
            const std::uint32_t word = bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 |
                                       static_cast<std::uint32_t>(bytes[i + 3]) << 24;
            if (!machine_.cpu().write_memory(at, 4, word)) {
                return false;
            }
            i += 4;
        } else {
            if (!machine_.cpu().write_memory(at, 1, bytes[i])) {
                return false;
            }
            ++i;
        }
    }
    return true;
}

bool MachineTarget::insert_breakpoint(std::uint32_t address) {
    machine_.cpu().add_breakpoint(address);
    if (std::find(breakpoints_.begin(), breakpoints_.end(), address) == breakpoints_.end()) {
        breakpoints_.push_back(address);
    }
    return true;
}

bool MachineTarget::remove_breakpoint(std::uint32_t address) {
    machine_.cpu().remove_breakpoint(address);
    std::erase(breakpoints_, address);
    return true;
}

bool MachineTarget::insert_watchpoint(std::uint32_t address, std::uint32_t size,
                                      core::WatchKind kind) {
    if (!in_ram_or_window(address, size)) {
        return false;
    }
    machine_.cpu().add_watchpoint(address, size, kind);
    watches_.push_back({address, size, kind});
    return true;
}

bool MachineTarget::remove_watchpoint(std::uint32_t address, std::uint32_t size,
                                      core::WatchKind kind) {
    const auto it = std::find_if(watches_.begin(), watches_.end(), [&](const Watch &w) {
        return w.address == address && w.size == size && w.kind == kind;
    });
    if (it == watches_.end()) {
        return false;
    }
    watches_.erase(it);
    return machine_.cpu().remove_watchpoint(address, size, kind);
}

std::string MachineTarget::monitor(std::string_view command) {
    const auto args = words(command);
    if (args.empty() || args[0] == "help") {
        return std::string(kMonitorHelp);
    }
    if (args[0] == "reset" && (args.size() == 1 || (args.size() == 2 && args[1] == "halt"))) {
        restart();
        return "the chip was reset; the core is halted at the reset vector\n";
    }
    if (args[0] == "regs" && args.size() == 2) {
        return show_registers(machine_, args[1]);
    }
    return "unknown monitor command '" + std::string(command) + "'; 'monitor help' lists them\n";
}

std::string MachineTarget::memory_map() {
    return memory_map_xml(machine_);
}

void MachineTarget::restart() {
    machine_.reset();
    stopped_on_ = StoppedOn::Other;
}

void MachineTarget::clear() {
    for (const std::uint32_t address : breakpoints_) {
        machine_.cpu().remove_breakpoint(address);
    }
    for (const Watch &w : watches_) {
        machine_.cpu().remove_watchpoint(w.address, w.size, w.kind);
    }
    breakpoints_.clear();
    watches_.clear();
}

Cycles MachineTarget::now() const {
    return std::max(machine_.cpu().cycles(), machine_.chip().time().now());
}

RunOutcome MachineTarget::run_to(Cycles deadline) {
    const RunOutcome outcome = machine_.run(deadline);
    const core::Cpu &cpu = machine_.cpu();
    stopped_on_ = StoppedOn::Other;
    if (outcome == RunOutcome::Halted && cpu.watch_hit()) {
        stopped_on_ = StoppedOn::Watchpoint;
    } else if (outcome == RunOutcome::Halted && cpu.has_breakpoint(cpu.pc())) {
        stopped_on_ = StoppedOn::Breakpoint;
    }
    return outcome;
}

RunOutcome MachineTarget::step_past_stop() {
    core::Cpu &cpu = machine_.cpu();
    const std::uint32_t pc = cpu.pc();
    const bool lift = stopped_on_ == StoppedOn::Breakpoint && cpu.has_breakpoint(pc);
    const bool disarm = stopped_on_ == StoppedOn::Watchpoint;
    if (lift) {
        cpu.remove_breakpoint(pc);
    }
    cpu.set_watchpoints_armed(!disarm);
    const RunOutcome outcome = run_to(now() + 1);
    cpu.set_watchpoints_armed(true);
    if (lift) {
        cpu.add_breakpoint(pc);
    }
    return outcome;
}

RunOutcome MachineTarget::resume(Cycles deadline) {
    if (stopped_on_ != StoppedOn::Other) {
        const RunOutcome outcome = step_past_stop();
        if (outcome != RunOutcome::TimeLimit || now() >= deadline) {
            return outcome;
        }
    }
    return run_to(deadline);
}

RunOutcome MachineTarget::step() {
    core::Cpu &cpu = machine_.cpu();
    const std::uint32_t pc = cpu.pc();
    const std::uint64_t instructions = cpu.instructions();
    RunOutcome outcome = step_past_stop();
    // Asleep: nothing executed. Time passes to each next event until one wakes the core.
    while (outcome == RunOutcome::TimeLimit && cpu.sleeping() && cpu.pc() == pc &&
           cpu.instructions() == instructions) {
        const Cycles next = machine_.chip().time().next_event_time();
        if (next == kNever) {
            return RunOutcome::SleepForever;
        }
        outcome = run_to(std::max(next, now() + 1));
    }
    return outcome == RunOutcome::TimeLimit ? RunOutcome::Halted : outcome;
}

StopEvent MachineTarget::stop_event(RunOutcome outcome) const {
    StopEvent event;
    switch (outcome) {
        case RunOutcome::Halted:
        case RunOutcome::SleepForever:
            event.value = kSigTrap;
            event.watch = machine_.cpu().watch_hit();
            break;
        case RunOutcome::TimeLimit:  // the run's time limit: nwsim ends with status 124
            event.kind = StopEvent::Kind::Exited;
            event.value = 124;
            break;
        case RunOutcome::Lockup:
            event.value = kSigSegv;
            break;
        case RunOutcome::Exited:
            event.kind = StopEvent::Kind::Exited;
            event.value = machine_.exit_status();
            break;
        case RunOutcome::TextSeen:
            event.kind = StopEvent::Kind::Exited;
            event.value = 0;
            break;
    }
    return event;
}

}  // namespace nwsim::gdb
