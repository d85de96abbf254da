// The Cortex-M0 processor of the virtual chip: an ARMv6-M interpreter over pre-decoded
// instructions, with hot straight-line code translated to host code (cpu_translate.cpp, see
// nwsim/core/translation_cache.h) where the host allows.
//
// Speed: code in RAM and in the execute-in-place window is decoded once into per-half-word records
// (nwsim/core/insn.h) and run by threaded dispatch, with a compare or test and the conditional
// branch after it fused into one record; the program counter, cycle count, its limit and the
// flags live in the executor's locals and go back to the core's state only around calls. Data
// accesses to RAM and the window go straight to
// their memory; only peripheral and system-control accesses go through the bus. Time is kept in a
// local cycle count and handed to the chip clock only when an event falls due or a peripheral is
// accessed, so clock events cost nothing per instruction. A store to RAM that holds decoded code
// drops the records it overwrites; writers other than the core (the flash model, loaders) call
// `invalidate_code`.
//
// Cycle costs (Cortex-M0): data processing, moves, compares, shifts, MUL, extends, REV, CPS, NOP,
// SEV 1; loads and stores 2; LDM/STM/PUSH/POP 1 + N registers, POP with PC 3 + N; B and taken
// B<cond> 3, untaken B<cond> 1; BL 4; BX, BLX and ADD/MOV to PC 3; MSR, MRS, DMB, DSB, ISB 4; WFI,
// WFE 2; exception entry 16; exception return 16 on top of the returning instruction.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "nwsim/clock.h"
#include "nwsim/core/insn.h"
#include "nwsim/core/translation_cache.h"
#include "nwsim/scs/exceptions.h"

namespace nwsim {

class Bus;
class Chip;
struct CoreState;
class SystemControl;

namespace core {

enum class StopReason : std::uint8_t {
    Deadline,      // virtual time reached the limit given to run()
    Stopped,       // request_stop() was called (console text seen, reset requested, ...)
    Exited,        // the program exited through semihosting; see exit_status()
    Lockup,        // a fault the core could not take (fault in HardFault or NMI)
    SleepForever,  // asleep with no pending event that could ever wake the core
    Halted,        // a breakpoint or watchpoint was reached, or halt() was called
};

// Kinds of access a watchpoint stops on (bits).
enum WatchKind : std::uint8_t { kWatchWrite = 1, kWatchRead = 2, kWatchAccess = 3 };

struct WatchHit {
    std::uint32_t address;  // start of the watchpoint
    WatchKind kind;         // the watchpoint's kind
    bool write;             // the access that hit it
};

// Answers BKPT 0xAB (ARM semihosting). Without one, BKPT is a HardFault, as with no debugger.
class SemihostingHandler {
  public:
    // Performs the call in R0/R1 and sets R0; may stop the core through Cpu::exit().
    virtual void semihosting_call(class Cpu &cpu) = 0;

  protected:
    ~SemihostingHandler() = default;
};

class Cpu final : private ExceptionListener {
  public:
    Cpu(Chip &chip, SystemControl &scs);
    ~Cpu();
    Cpu(const Cpu &) = delete;
    Cpu &operator=(const Cpu &) = delete;

    // Where exception vectors are read (remap-aware on the nw40xx); asked at each exception entry.
    void set_vector_table(std::function<std::uint32_t()> base) { vector_table_ = std::move(base); }
    void set_semihosting(SemihostingHandler *handler) { semihosting_ = handler; }
    // Hot code is translated to host code (on x86-64 Linux hosts) on the `jumps`-th jump of a
    // branch to it; 0 interprets everything. Counts, cycles and stops are the same either way.
    static constexpr std::uint32_t kDefaultTranslateAfter = 16;
    void set_translate_after(std::uint32_t jumps) {
        translate_after_ = jumps;
        hot_after_ = jumps == 0 ? TranslationTable::kBlock - 1 : jumps - 1;
        clear_translations();
    }
    // Trace of executed instructions and their memory accesses; nullptr turns it off.
    void set_trace(std::ostream *out) {
        trace_ = out;
        update_observing();
    }
    // Names the code at a pc for the trace ("main+16"); empty where nothing is known.
    void set_trace_symbols(std::function<std::string(std::uint32_t)> name_of) {
        trace_symbols_ = std::move(name_of);
    }

    // Power-on reset of the processor: SP and PC from the words at `boot_table`.
    void reset(std::uint32_t boot_table);

    // Runs until virtual time reaches `deadline` or another stop reason occurs.
    StopReason run(Cycles deadline);
    // Executes exactly one instruction (or takes one pending exception); for tests.
    StopReason step();
    void request_stop() {
        stop_requested_ = true;
        limit_ = 0;
    }
    void exit(int status) {
        exit_status_ = status;
        exited_ = true;
        limit_ = 0;
    }
    int exit_status() const { return exit_status_; }

    // --- Debugging (free while no breakpoint or watchpoint is set)
    // -------------------------------- Ends run() with StopReason::Halted before the next
    // instruction (callable from models and clock events).
    void halt() {
        halt_requested_ = true;
        stop_requested_ = true;
        limit_ = 0;
    }
    // run() halts before the instruction at `address` executes. The decoded record of that
    // address is replaced by a halt, so a breakpoint costs nothing elsewhere.
    void add_breakpoint(std::uint32_t address);
    void remove_breakpoint(std::uint32_t address);
    bool has_breakpoint(std::uint32_t address) const;
    // run() halts when an instruction's data access of `kind` overlaps [address, address + size).
    // The instruction does not complete: PC stays on it (a store's value is already in memory;
    // running it again writes the same). Exception stacking and read_memory/write_memory do not
    // trigger watchpoints.
    void add_watchpoint(std::uint32_t address, std::uint32_t size, WatchKind kind);
    bool remove_watchpoint(std::uint32_t address, std::uint32_t size, WatchKind kind);
    // While false, watchpoints do not trigger (to run the instruction that hit one).
    void set_watchpoints_armed(bool armed) { watch_armed_ = armed; }
    // The watchpoint behind the last Halted stop; cleared when run() starts.
    const std::optional<WatchHit> &watch_hit() const { return watch_hit_; }

    // Drops decoded instructions overlapping [address, address + size).
    void invalidate_code(std::uint32_t address, std::uint32_t size);

    // --- Architectural state ---------------------------------------------------------------------
    std::uint32_t reg(unsigned n) const { return n == 15 ? pc_ : r_[n]; }
    void set_reg(unsigned n, std::uint32_t value);
    std::uint32_t pc() const { return pc_; }
    std::uint32_t apsr() const;
    void set_apsr(std::uint32_t value);
    std::uint32_t xpsr() const { return apsr() | (thumb_ ? 1u << 24 : 0) | ipsr_; }
    std::uint32_t ipsr() const { return ipsr_; }
    std::uint32_t msp() const { return using_psp() ? other_sp_ : r_[13]; }
    std::uint32_t psp() const { return using_psp() ? r_[13] : other_sp_; }
    void set_msp(std::uint32_t value);
    void set_psp(std::uint32_t value);
    std::uint32_t control() const { return spsel_ ? 2u : 0u; }
    bool primask() const;
    void set_primask(bool set);
    // CONTROL.SPSEL; ignored in handler mode, as MSR does.
    void set_control(std::uint32_t value);
    bool handler_mode() const { return ipsr_ != 0; }
    bool sleeping() const { return sleeping_; }
    bool locked_up() const { return locked_up_; }

    Cycles cycles() const { return cycles_; }
    std::uint64_t instructions() const { return instructions_; }

    // Memory as the core sees it, for semihosting and tools; false on a bus error.
    bool read_memory(std::uint32_t address, unsigned size, std::uint32_t &value);
    bool write_memory(std::uint32_t address, unsigned size, std::uint32_t value);

    // Registers, flags, mode and stack pointers, one per line.
    std::string dump() const;
    // Why the core locked up, e.g. "HardFault in HardFault: bus error reading 0x20000000".
    const std::string &lockup_reason() const { return lockup_reason_; }

  private:
    struct CodeRegion {
        std::uint32_t base = 0;
        std::uint32_t size = 0;
        const std::uint8_t *memory = nullptr;
        std::vector<Insn> cache;
        std::vector<std::uint8_t> page_has_code;  // per 256 bytes
        TranslationTable translations;
    };
    enum class Fault : std::uint8_t {
        None,
        Undefined,
        Unaligned,
        BusError,
        NoExecute,
        InvalidState,
        Escalated,
        DebugHalt  // a watchpoint: halt instead of taking a fault
    };
    struct Watchpoint {
        std::uint32_t address;
        std::uint32_t size;
        WatchKind kind;
    };

    void exception_state_changed() override {
        attention_ = true;
        limit_ = 0;
    }

    // Runs instructions until cycles_ reaches limit_; kObserve: with trace or watchpoints.
    template <bool kObserve>
    void execute();
    void decode_into(CodeRegion &region, std::uint32_t offset);
    CodeRegion *code_region_for(std::uint32_t address);
    // Translates the run of instructions at `offset` into a block; false when there is none.
    bool translate(CodeRegion &region, std::uint32_t offset);
    // Writes the shared exits into the emptied code memory; false when there is none.
    bool write_shared_exits();
    // Drops blocks overlapping [from, to) (byte offsets) and their jump counts.
    void drop_translations(CodeRegion &region, std::uint32_t from, std::uint32_t to);
    void clear_translations();
    // Drops block `number`, unlinking the exits linked to it; its entry becomes `entry`.
    void drop_block(std::uint32_t number, std::uint32_t entry);
    // Links the exit at `site` (which left to `target`) to the block there, when there is one.
    void link_exit(std::uint8_t *site, std::uint32_t target);
    // Called by translated code: a load or store through load() and store() at the virtual time
    // `budget` cycles before the end of the budget, and a write of PRIMASK. They return the
    // loaded value in the low word and a TranslatedState::AccessExit in the high word.
    static std::uint64_t translated_load(Cpu *cpu, std::uint32_t address, std::int64_t budget,
                                         unsigned size);
    static std::uint64_t translated_store(Cpu *cpu, std::uint32_t address, std::int64_t budget,
                                          unsigned size, std::uint32_t value);
    static std::uint64_t translated_primask(Cpu *cpu, std::uint32_t value);
    std::uint64_t after_translated_access(bool ok, std::int64_t budget, Cycles before,
                                          std::size_t free_before);

    bool using_psp() const { return spsel_ && ipsr_ == 0; }
    void write_sp(std::uint32_t value) { r_[13] = value & ~3u; }
    void set_mode_and_stack(unsigned ipsr, bool spsel);

    // Memory paths: RAM and the flash window directly, everything else through the bus.
    bool load(std::uint32_t address, unsigned size, std::uint32_t &value);
    bool store(std::uint32_t address, unsigned size, std::uint32_t value);
    bool bus_read(std::uint32_t address, unsigned size, std::uint32_t &value);
    bool bus_write(std::uint32_t address, unsigned size, std::uint32_t value);
    void sync_clock();
    void note_access_events();

    // Exceptions
    void check_exceptions();
    void take_exception(unsigned exception, std::uint32_t return_address);
    // Handler mode from LR onwards: the frame, if any, is on the stack already.
    void enter_handler(unsigned exception, std::uint32_t exc_return, std::uint32_t return_address);
    // HardFault (or lockup) for a fault of the instruction at `address_of_instruction`, which is
    // also the return address unless one is given.
    void raise_fault(Fault fault, std::uint32_t address_of_instruction, std::uint32_t detail) {
        raise_fault(fault, address_of_instruction, detail, address_of_instruction);
    }
    void raise_fault(Fault fault, std::uint32_t address_of_instruction, std::uint32_t detail,
                     std::uint32_t return_address);
    void lockup(const std::string &reason);
    void exception_return(std::uint32_t exc_return);
    void unstacking_failed(std::uint32_t exc_return, std::uint32_t address);
    // BX and POP {pc}: an EXC_RETURN value in handler mode returns from the exception.
    void branch_exchange(std::uint32_t target);
    void do_svc();
    void do_msr(unsigned sysm, std::uint32_t value);
    std::uint32_t do_mrs(unsigned sysm) const;
    void wait_for_interrupt(bool wfe);
    bool wake_condition() const;

    void update_observing() {
        observing_ = trace_ != nullptr || !watchpoints_.empty();
        limit_ = 0;  // run() picks the executor again
    }
    // Trace and watchpoints on a data access; false when a watchpoint halts the instruction.
    bool observe_access(bool write, std::uint32_t address, unsigned size, std::uint32_t value);
    void trace_instruction(std::uint32_t pc, const Insn &insn);
    void trace_access(bool write, std::uint32_t address, unsigned size, std::uint32_t value);

    Bus &bus_;
    Clock &clock_;
    CoreState &core_state_;
    SystemControl &scs_;
    ExceptionState &exceptions_;

    // Registers: r_[13] is the stack pointer in use, other_sp_ the banked one.
    std::uint32_t r_[16] = {};
    std::uint32_t pc_ = 0;
    std::uint32_t other_sp_ = 0;
    // Flags, kept the way the executor produces them: N and Z from nz_ (the result sign-extended:
    // N is its sign, Z is its low word being 0; N and Z both set is 0xFFFFFFFF00000000), C is c_
    // (0 or 1), V is bit 31 of v_.
    std::int64_t nz_ = 1;
    std::uint32_t c_ = 0;
    std::uint32_t v_ = 0;
    bool thumb_ = true;
    bool spsel_ = false;
    unsigned ipsr_ = 0;
    bool event_register_ = false;

    Cycles cycles_ = 0;
    Cycles limit_ = 0;  // execute() returns once cycles_ reaches it; zeroed to get attention
    std::uint64_t instructions_ = 0;
    bool attention_ = true;
    bool sleeping_ = false;
    bool stop_requested_ = false;
    bool halt_requested_ = false;
    bool exited_ = false;
    bool locked_up_ = false;
    const bool &flash_window_readable_;  // the chip's: false while the flash cannot be read
    int exit_status_ = 0;
    std::string lockup_reason_;

    Fault fault_ = Fault::None;  // set by the memory paths and instructions, taken after it
    std::uint32_t fault_detail_ = 0;

    CodeRegion ram_;
    CodeRegion xip_;
    std::uint8_t *ram_memory_;
    std::function<std::uint32_t()> vector_table_;
    SemihostingHandler *semihosting_ = nullptr;
    std::ostream *trace_ = nullptr;
    std::function<std::string(std::uint32_t)> trace_symbols_;
    std::shared_ptr<void> memory_subscription_;
    bool observing_ = false;  // trace or watchpoints: data accesses take observe_access()
    bool watch_armed_ = true;
    std::vector<std::uint32_t> breakpoints_;
    std::vector<Watchpoint> watchpoints_;
    std::optional<WatchHit> watch_hit_;

    CodeMemory code_memory_;
    std::vector<TranslatedBlock> blocks_;
    std::vector<std::vector<LinkSite>> links_in_;  // per block: the exits linked to it
    std::vector<std::uint32_t> free_blocks_;       // slots of dropped blocks
    SharedExits shared_exits_;
    // Times a block may be dropped for changed code before its start is left to the interpreter.
    static constexpr std::uint8_t kMaxRetranslations = 3;
    std::uint32_t translate_after_ = kDefaultTranslateAfter;
    std::uint32_t hot_after_ = kDefaultTranslateAfter - 1;  // jumps counted before hot_target
    TranslatedState translated_;
};

}  // namespace core
}  // namespace nwsim
