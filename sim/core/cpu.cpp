#include "nwsim/core/cpu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "nwsim/bus.h"
#include "nwsim/chip.h"
#include "nwsim/register_table.h"
#include "nwsim/scs/system_control.h"

namespace nwsim::core {
namespace {

constexpr unsigned kPageShift = 8;
constexpr std::uint32_t kExcReturnHandler = 0xFFFFFFF1;
constexpr std::uint32_t kExcReturnThreadMsp = 0xFFFFFFF9;
constexpr std::uint32_t kExcReturnThreadPsp = 0xFFFFFFFD;
constexpr Cycles kExceptionCycles = 16;

inline std::uint32_t read_le(const std::uint8_t *p, unsigned size) {
    if (size == 4) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    if (size == 2) {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    return *p;
}

inline void write_le(std::uint8_t *p, unsigned size, std::uint32_t value) {
    if (size == 4) {
        std::memcpy(p, &value, 4);
    } else if (size == 2) {
        const std::uint16_t v = static_cast<std::uint16_t>(value);
        std::memcpy(p, &v, 2);
    } else {
        *p = static_cast<std::uint8_t>(value);
    }
}

inline std::uint32_t ror32(std::uint32_t x, unsigned n) {
    n &= 31;
    return n == 0 ? x : (x >> n) | (x << (32 - n));
}

const char *fault_text(int fault) {
    switch (fault) {
        case 1:
            return "undefined instruction";
        case 2:
            return "unaligned access";
        case 3:
            return "bus error";
        case 4:
            return "execution from a non-executable address";
        case 5:
            return "execution with the Thumb bit clear";
        case 6:
            return "exception that could not be taken";
        default:
            return "fault";
    }
}

std::string hex32(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", value);
    return text;
}

}  // namespace

Cpu::Cpu(Chip &chip, SystemControl &scs)
    : bus_(chip.bus()),
      clock_(chip.clock()),
      core_state_(chip.core()),
      scs_(scs),
      exceptions_(scs.exceptions()),
      ram_memory_(chip.ram()) {
    ram_.base = kRamBase;
    ram_.size = kRamSize;
    ram_.memory = chip.ram();
    xip_.base = kXipBase;
    xip_.size = kXipSize;
    xip_.memory = chip.xip();
    for (CodeRegion *region : {&ram_, &xip_}) {
        region->cache.assign(region->size / 2, Insn{});
        region->page_has_code.assign(region->size >> kPageShift, 0);
    }
    exceptions_.set_listener(this);
    vector_table_ = [] { return kXipBase + 0x1000; };
}

Cpu::~Cpu() {
    exceptions_.set_listener(nullptr);
}

// --- State ---------------------------------------------------------------------------------------

void Cpu::reset(std::uint32_t boot_table) {
    std::fill(std::begin(r_), std::end(r_), 0u);
    r_[14] = 0xFFFFFFFF;
    n_ = z_ = c_ = v_ = false;
    spsel_ = false;
    ipsr_ = 0;
    exceptions_.set_current(0);
    event_register_ = false;
    sleeping_ = false;
    exited_ = false;
    locked_up_ = false;
    stop_requested_ = false;
    lockup_reason_.clear();
    fault_ = Fault::None;
    invalidate_code(ram_.base, ram_.size);
    invalidate_code(xip_.base, xip_.size);
    core_state_.primask = false;
    attention_ = true;

    std::uint32_t sp = 0, entry = 0;
    const bool ok = read_memory(boot_table, 4, sp) && read_memory(boot_table + 4, 4, entry);
    other_sp_ = 0;
    write_sp(sp);
    thumb_ = (entry & 1) != 0;
    pc_ = entry & ~1u;
    if (!ok) {
        lockup("reset: cannot read the vector table at " + hex32(boot_table));
    }
}

void Cpu::set_reg(unsigned n, std::uint32_t value) {
    if (n == 15) {
        pc_ = value & ~1u;
    } else if (n == 13) {
        write_sp(value);
    } else {
        r_[n] = value;
    }
}

std::uint32_t Cpu::apsr() const {
    return (n_ ? 1u << 31 : 0) | (z_ ? 1u << 30 : 0) | (c_ ? 1u << 29 : 0) | (v_ ? 1u << 28 : 0);
}

void Cpu::set_apsr(std::uint32_t value) {
    n_ = (value >> 31) & 1;
    z_ = (value >> 30) & 1;
    c_ = (value >> 29) & 1;
    v_ = (value >> 28) & 1;
}

void Cpu::set_msp(std::uint32_t value) {
    if (using_psp()) {
        other_sp_ = value & ~3u;
    } else {
        write_sp(value);
    }
}

void Cpu::set_psp(std::uint32_t value) {
    if (using_psp()) {
        write_sp(value);
    } else {
        other_sp_ = value & ~3u;
    }
}

bool Cpu::primask() const {
    return core_state_.primask;
}

void Cpu::set_mode_and_stack(unsigned ipsr, bool spsel) {
    const bool was_psp = using_psp();
    ipsr_ = ipsr;
    spsel_ = spsel;
    exceptions_.set_current(ipsr);
    if (was_psp != using_psp()) {
        std::swap(r_[13], other_sp_);
    }
}

std::string Cpu::dump() const {
    std::string out;
    char line[96];
    for (unsigned i = 0; i < 13; ++i) {
        std::snprintf(line, sizeof line, "r%-2u = 0x%08x\n", i, r_[i]);
        out += line;
    }
    std::snprintf(line, sizeof line, "sp  = 0x%08x (%s)\nlr  = 0x%08x\npc  = 0x%08x\n", r_[13],
                  using_psp() ? "psp" : "msp", r_[14], pc_);
    out += line;
    std::snprintf(line, sizeof line, "xpsr = 0x%08x  [%c%c%c%c]  %s mode, exception %u\n", xpsr(),
                  n_ ? 'N' : '-', z_ ? 'Z' : '-', c_ ? 'C' : '-', v_ ? 'V' : '-',
                  ipsr_ ? "handler" : "thread", ipsr_);
    out += line;
    std::snprintf(line, sizeof line, "msp = 0x%08x  psp = 0x%08x  primask = %u  control = 0x%x\n",
                  msp(), psp(), primask() ? 1u : 0u, control());
    out += line;
    std::snprintf(line, sizeof line, "cycles = %llu  instructions = %llu\n",
                  static_cast<unsigned long long>(cycles_),
                  static_cast<unsigned long long>(instructions_));
    out += line;
    return out;
}

// --- Code cache ----------------------------------------------------------------------------------

Cpu::CodeRegion *Cpu::code_region_for(std::uint32_t address) {
    if (address - ram_.base < ram_.size) {
        return &ram_;
    }
    if (address - xip_.base < xip_.size && flash_window_readable_) {
        return &xip_;
    }
    return nullptr;
}

void Cpu::decode_into(CodeRegion &region, std::uint32_t offset) {
    const std::uint16_t hw1 = static_cast<std::uint16_t>(read_le(region.memory + offset, 2));
    std::uint16_t hw2 = 0;
    if (offset + 2 < region.size) {
        hw2 = static_cast<std::uint16_t>(read_le(region.memory + offset + 2, 2));
    }
    region.cache[offset >> 1] = decode(region.base + offset, hw1, hw2);
    region.page_has_code[offset >> kPageShift] = 1;
    if (offset + 2 < region.size) {
        region.page_has_code[(offset + 2) >> kPageShift] = 1;
    }
}

void Cpu::invalidate_code(std::uint32_t address, std::uint32_t size) {
    for (CodeRegion *region : {&ram_, &xip_}) {
        const std::uint64_t begin = std::max<std::uint64_t>(address, region->base);
        const std::uint64_t end = std::min<std::uint64_t>(
            std::uint64_t{address} + size, std::uint64_t{region->base} + region->size);
        if (begin >= end) {
            continue;
        }
        // A 32-bit instruction starting two bytes before the range overlaps it too.
        std::uint64_t first = (begin - region->base) & ~1ull;
        first = first >= 2 ? first - 2 : 0;
        for (std::uint64_t off = first; off < end - region->base; off += 2) {
            region->cache[off >> 1].op = Op::Undecoded;
        }
    }
}

// --- Memory --------------------------------------------------------------------------------------

void Cpu::sync_clock() {
    if (cycles_ < clock_.now()) {
        cycles_ = clock_.now();
    }
    clock_.advance_to(cycles_);
}

bool Cpu::bus_read(std::uint32_t address, unsigned size, std::uint32_t &value) {
    sync_clock();
    const BusStatus status = bus_.read(address, size, value);
    limit_ = 0;  // the access may have scheduled an event: look at the clock again
    if (status != BusStatus::Ok) {
        fault_ = Fault::BusError;
        fault_detail_ = address;
        return false;
    }
    return true;
}

bool Cpu::bus_write(std::uint32_t address, unsigned size, std::uint32_t value) {
    sync_clock();
    const BusStatus status =
        address - kXipBase < kXipSize ? BusStatus::ReadOnly : bus_.write(address, size, value);
    limit_ = 0;
    if (status != BusStatus::Ok) {
        fault_ = Fault::BusError;
        fault_detail_ = address;
        return false;
    }
    return true;
}

inline bool Cpu::load(std::uint32_t address, unsigned size, std::uint32_t &value) {
    if (address & (size - 1)) [[unlikely]] {
        fault_ = Fault::Unaligned;
        fault_detail_ = address;
        return false;
    }
    bool ok = true;
    if (address - kRamBase < kRamSize) {
        value = read_le(ram_memory_ + (address - kRamBase), size);
    } else if (address - kXipBase < kXipSize && flash_window_readable_) {
        value = read_le(xip_.memory + (address - kXipBase), size);
    } else if (address - kXipBase < kXipSize) {
        fault_ = Fault::BusError;
        fault_detail_ = address;
        ok = false;
    } else {
        ok = bus_read(address, size, value);
    }
    if (trace_ != nullptr && ok) [[unlikely]] {
        trace_access(false, address, size, value);
    }
    return ok;
}

inline bool Cpu::store(std::uint32_t address, unsigned size, std::uint32_t value) {
    if (address & (size - 1)) [[unlikely]] {
        fault_ = Fault::Unaligned;
        fault_detail_ = address;
        return false;
    }
    bool ok = true;
    const std::uint32_t offset = address - kRamBase;
    if (offset < kRamSize) {
        write_le(ram_memory_ + offset, size, value);
        const std::uint32_t before = offset >= 2 ? offset - 2 : 0;
        if (ram_.page_has_code[before >> kPageShift] | ram_.page_has_code[offset >> kPageShift])
            [[unlikely]] {
            for (std::uint32_t off = before & ~1u; off < offset + size; off += 2) {
                ram_.cache[off >> 1].op = Op::Undecoded;
            }
        }
    } else {
        ok = bus_write(address, size, value);
    }
    if (trace_ != nullptr && ok) [[unlikely]] {
        trace_access(true, address, size, value);
    }
    return ok;
}

bool Cpu::read_memory(std::uint32_t address, unsigned size, std::uint32_t &value) {
    const Fault saved = fault_;
    const bool ok = load(address, size, value);
    fault_ = saved;
    return ok;
}

bool Cpu::write_memory(std::uint32_t address, unsigned size, std::uint32_t value) {
    const Fault saved = fault_;
    const bool ok = store(address, size, value);
    fault_ = saved;
    return ok;
}

// --- Exceptions ----------------------------------------------------------------------------------

void Cpu::lockup(const std::string &reason) {
    locked_up_ = true;
    lockup_reason_ = reason;
    limit_ = 0;
}

void Cpu::check_exceptions() {
    const unsigned exception = exceptions_.exception_to_take(primask());
    if (exception != 0) {
        sleeping_ = false;
        take_exception(exception, pc_);
    }
}

void Cpu::take_exception(unsigned exception, std::uint32_t return_address) {
    // Frame of eight words on the stack in use, aligned to 8 bytes; bit 9 of the stacked xPSR
    // records the alignment word.
    const std::uint32_t sp = r_[13];
    const std::uint32_t align = sp & 4;
    const std::uint32_t frame = (sp - 0x20) & ~4u;
    const std::uint32_t frame_words[8] = {r_[0],  r_[1],  r_[2],          r_[3],
                                          r_[12], r_[14], return_address, xpsr() | (align << 7)};
    for (unsigned i = 0; i < 8; ++i) {
        if (!write_memory(frame + 4 * i, 4, frame_words[i])) {
            if (exception == kHardFault || exceptions_.execution_priority(primask()) < 0) {
                lockup("stacking for exception " + std::to_string(exception) + " failed at " +
                       hex32(frame + 4 * i));
                return;
            }
            r_[13] = frame;
            raise_fault(Fault::BusError, return_address, frame + 4 * i);
            return;
        }
    }
    r_[13] = frame;
    r_[14] = ipsr_ != 0 ? kExcReturnHandler : (spsel_ ? kExcReturnThreadPsp : kExcReturnThreadMsp);
    set_mode_and_stack(exception, false);
    exceptions_.activate(exception);
    cycles_ += kExceptionCycles;

    const std::uint32_t table = vector_table_();
    std::uint32_t vector = 0;
    if (!read_memory(table + 4 * exception, 4, vector)) {
        if (exception == kHardFault) {
            lockup("cannot read the HardFault vector at " + hex32(table + 4 * exception));
            return;
        }
        raise_fault(Fault::BusError, return_address, table + 4 * exception);
        return;
    }
    thumb_ = (vector & 1) != 0;
    pc_ = vector & ~1u;
}

void Cpu::raise_fault(Fault fault, std::uint32_t address_of_instruction, std::uint32_t detail) {
    fault_ = Fault::None;
    std::string what = fault_text(static_cast<int>(fault));
    if (fault == Fault::BusError || fault == Fault::Unaligned || fault == Fault::NoExecute) {
        what += " at " + hex32(detail);
    }
    if (exceptions_.execution_priority(primask()) <= exceptions_.priority(kHardFault)) {
        lockup(what + " in " + (ipsr_ == kNmi ? "NMI" : "HardFault") + " handler, pc " +
               hex32(address_of_instruction));
        return;
    }
    lockup_reason_ = what;  // kept for a lockup that may follow
    exceptions_.set_pending(kHardFault);
    take_exception(kHardFault, address_of_instruction);
}

void Cpu::exception_return(std::uint32_t exc_return) {
    const unsigned returning = ipsr_;
    bool to_thread = false, use_psp = false;
    switch (exc_return & 0xF) {
        case 0x1:
            break;
        case 0x9:
            to_thread = true;
            break;
        case 0xD:
            to_thread = true;
            use_psp = true;
            break;
        default:
            raise_fault(Fault::InvalidState, pc_, exc_return);
            return;
    }
    if ((exc_return & 0x0FFFFFF0) != 0x0FFFFFF0) {
        raise_fault(Fault::InvalidState, pc_, exc_return);
        return;
    }
    exceptions_.deactivate(returning);
    // Switch mode first so that r_[13] is the stack holding the frame.
    set_mode_and_stack(to_thread ? 0 : returning, use_psp);
    const std::uint32_t frame = r_[13];
    std::uint32_t words[8];
    for (unsigned i = 0; i < 8; ++i) {
        if (!read_memory(frame + 4 * i, 4, words[i])) {
            raise_fault(Fault::BusError, pc_, frame + 4 * i);
            return;
        }
    }
    r_[0] = words[0];
    r_[1] = words[1];
    r_[2] = words[2];
    r_[3] = words[3];
    r_[12] = words[4];
    r_[14] = words[5];
    const std::uint32_t psr = words[7];
    write_sp((frame + 0x20) | ((psr >> 7) & 4));
    set_apsr(psr);
    thumb_ = (psr >> 24) & 1;
    pc_ = words[6] & ~1u;
    const unsigned stacked_ipsr = psr & 0x3F;
    set_mode_and_stack(to_thread ? 0 : stacked_ipsr, use_psp);
    cycles_ += kExceptionCycles;
    event_register_ = true;
    attention_ = true;
    limit_ = 0;
    if (to_thread && (scs_.scr() & SystemControl::kSleepOnExit)) {
        sleeping_ = true;
    }
}

void Cpu::branch_exchange(std::uint32_t target) {
    if (ipsr_ != 0 && (target >> 28) == 0xF) {
        exception_return(target);
        return;
    }
    thumb_ = (target & 1) != 0;
    pc_ = target & ~1u;
}

void Cpu::do_svc() {
    exceptions_.set_pending(kSvCall);
    if (exceptions_.priority(kSvCall) < exceptions_.execution_priority(primask())) {
        take_exception(kSvCall, pc_ + 2);
    } else {
        exceptions_.clear_pending(kSvCall);
        raise_fault(Fault::Escalated, pc_, 0);
    }
}

bool Cpu::wake_condition() const {
    if (exceptions_.wake_up_pending()) {
        return true;
    }
    return false;
}

void Cpu::wait_for_interrupt(bool wfe) {
    ++core_state_.sleeps;
    if (wfe && event_register_) {
        event_register_ = false;
        return;
    }
    if (!wake_condition()) {
        sleeping_ = true;
        limit_ = 0;
    }
}

void Cpu::do_msr(unsigned sysm, std::uint32_t value) {
    switch (sysm) {
        case 0:
        case 1:
        case 2:
        case 3:
            set_apsr(value);
            break;
        case 8:
            set_msp(value);
            break;
        case 9:
            set_psp(value);
            break;
        case 16:
            core_state_.primask = value & 1;
            attention_ = true;
            limit_ = 0;
            break;
        case 20:
            if (ipsr_ == 0) {
                set_mode_and_stack(0, (value >> 1) & 1);
            }
            break;
        default:
            break;
    }
}

std::uint32_t Cpu::do_mrs(unsigned sysm) const {
    switch (sysm) {
        case 0:
            return apsr();
        case 1:
        case 3:
            return apsr() | ipsr_;
        case 2:
            return apsr();
        case 5:
        case 7:
            return ipsr_;
        case 6:
            return 0;
        case 8:
            return msp();
        case 9:
            return psp();
        case 16:
            return primask() ? 1 : 0;
        case 20:
            return control();
        default:
            return 0;
    }
}

// --- Run loop ------------------------------------------------------------------------------------

StopReason Cpu::run(Cycles deadline) {
    for (;;) {
        if (exited_) {
            return StopReason::Exited;
        }
        if (locked_up_) {
            return StopReason::Lockup;
        }
        if (stop_requested_) {
            stop_requested_ = false;
            return StopReason::Stopped;
        }
        sync_clock();
        if (attention_) {
            attention_ = false;
            check_exceptions();
            continue;
        }
        if (cycles_ >= deadline) {
            return StopReason::Deadline;
        }
        if (sleeping_) {
            if (wake_condition()) {
                sleeping_ = false;
                continue;
            }
            const Cycles next = clock_.next_event_time();
            if (next == kNever) {
                return StopReason::SleepForever;
            }
            cycles_ = std::max(cycles_, std::min(next, deadline));
            continue;
        }
        limit_ = std::min(clock_.next_event_time(), deadline);
        if (trace_ != nullptr) {
            execute<true>();
        } else {
            execute<false>();
        }
    }
}

StopReason Cpu::step() {
    sync_clock();
    if (!exited_ && !locked_up_) {
        if (attention_) {
            attention_ = false;
            check_exceptions();
        }
        if (sleeping_ && wake_condition()) {
            sleeping_ = false;
        }
        if (!sleeping_ && !locked_up_) {
            limit_ = cycles_ + 1;
            if (trace_ != nullptr) {
                execute<true>();
            } else {
                execute<false>();
            }
        }
    }
    if (exited_) {
        return StopReason::Exited;
    }
    if (locked_up_) {
        return StopReason::Lockup;
    }
    return sleeping_ ? StopReason::SleepForever : StopReason::Deadline;
}

template <bool kTrace>
void Cpu::execute() {
    std::uint32_t *const r = r_;
    std::uint32_t pc = pc_;
    std::uint64_t count = 0;
    CodeRegion *region = nullptr;
    std::uint32_t code_base = 0, code_size = 0;
    Insn *code = nullptr;
    std::uint32_t value = 0;

#define NW_SAVE()               \
    do {                        \
        pc_ = pc;               \
        instructions_ += count; \
        count = 0;              \
    } while (0)
#define NW_RELOAD()    \
    do {               \
        pc = pc_;      \
        code_size = 0; \
    } while (0)
#define NW_FAULT() goto fault
#define NW_LOAD(addr, size)                        \
    if (!load((addr), (size), value)) [[unlikely]] \
    NW_FAULT()
#define NW_STORE(addr, size, v)                   \
    if (!store((addr), (size), (v))) [[unlikely]] \
    NW_FAULT()

    while (cycles_ < limit_) {
        std::uint32_t offset = pc - code_base;
        if (offset >= code_size) [[unlikely]] {
            region = code_region_for(pc);
            if (region == nullptr || !thumb_) {
                NW_SAVE();
                raise_fault(thumb_ ? Fault::NoExecute : Fault::InvalidState, pc, pc);
                NW_RELOAD();
                continue;
            }
            code_base = region->base;
            code_size = region->size;
            code = region->cache.data();
            offset = pc - code_base;
        }
        Insn &in = code[offset >> 1];
        if (in.op == Op::Undecoded) [[unlikely]] {
            decode_into(*region, offset);
        }
        if constexpr (kTrace) {
            trace_instruction(pc, in);
        }
        ++count;
        switch (in.op) {
            case Op::Undecoded:
                break;  // decoded above
            // ---- shifts, add/sub, moves with immediates
            case Op::LslImm: {
                const std::uint32_t x = r[in.b];
                c_ = (x >> (32 - in.imm)) & 1;
                const std::uint32_t res = x << in.imm;
                r[in.a] = res;
                n_ = res >> 31;
                z_ = res == 0;
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::LsrImm: {
                const std::uint32_t x = r[in.b];
                c_ = (x >> (in.imm - 1)) & 1;
                const std::uint32_t res = in.imm == 32 ? 0 : x >> in.imm;
                r[in.a] = res;
                n_ = res >> 31;
                z_ = res == 0;
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::AsrImm: {
                const std::int32_t x = static_cast<std::int32_t>(r[in.b]);
                c_ = (static_cast<std::uint32_t>(x) >> (in.imm - 1)) & 1;
                const std::uint32_t res =
                    static_cast<std::uint32_t>(in.imm == 32 ? (x >> 31) : (x >> in.imm));
                r[in.a] = res;
                n_ = res >> 31;
                z_ = res == 0;
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::MovsReg: {
                const std::uint32_t res = r[in.b];
                r[in.a] = res;
                n_ = res >> 31;
                z_ = res == 0;
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::AddsReg: {
                const std::uint32_t res = add_with_carry(r[in.b], r[in.c], 0u);
                r[in.a] = res;
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::SubsReg: {
                const std::uint32_t res = subtract(r[in.b], r[in.c]);
                r[in.a] = res;
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::AddsImm3:
            case Op::AddsImm8: {
                const std::uint32_t res = add_with_carry(r[in.b], in.imm, 0u);
                r[in.a] = res;
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::SubsImm3:
            case Op::SubsImm8: {
                const std::uint32_t res = subtract(r[in.b], in.imm);
                r[in.a] = res;
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::MovsImm: {
                r[in.a] = in.imm;
                n_ = false;
                z_ = in.imm == 0;
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::CmpImm: {
                (void)subtract(r[in.b], in.imm);
                pc += 2;
                cycles_ += 1;
                break;
            }
            // ---- data processing on low registers
#define NW_LOGICAL(expr)                        \
    {                                           \
        const std::uint32_t nw_result = (expr); \
        r[in.a] = nw_result;                    \
        n_ = nw_result >> 31;                   \
        z_ = nw_result == 0;                    \
        pc += 2;                                \
        cycles_ += 1;                           \
        break;                                  \
    }
            case Op::Ands:
                NW_LOGICAL(r[in.b] & r[in.c])
            case Op::Eors:
                NW_LOGICAL(r[in.b] ^ r[in.c])
            case Op::Orrs:
                NW_LOGICAL(r[in.b] | r[in.c])
            case Op::Bics:
                NW_LOGICAL(r[in.b] & ~r[in.c])
            case Op::Mvns:
                NW_LOGICAL(~r[in.c])
            case Op::Muls:
                NW_LOGICAL(r[in.b] * r[in.c])
            case Op::Tst: {
                const std::uint32_t res = r[in.b] & r[in.c];
                n_ = res >> 31;
                z_ = res == 0;
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::LslReg: {
                const std::uint32_t x = r[in.b], n = r[in.c] & 0xFF;
                std::uint32_t res = x;
                if (n != 0) {
                    c_ = n <= 32 ? (n == 32 ? x & 1 : (x >> (32 - n)) & 1) : 0;
                    res = n < 32 ? x << n : 0;
                }
                NW_LOGICAL(res)
            }
            case Op::LsrReg: {
                const std::uint32_t x = r[in.b], n = r[in.c] & 0xFF;
                std::uint32_t res = x;
                if (n != 0) {
                    c_ = n <= 32 ? (x >> (n - 1)) & 1 : 0;
                    res = n < 32 ? x >> n : 0;
                }
                NW_LOGICAL(res)
            }
            case Op::AsrReg: {
                const std::uint32_t x = r[in.b], n = r[in.c] & 0xFF;
                std::uint32_t res = x;
                if (n != 0) {
                    const std::int32_t sx = static_cast<std::int32_t>(x);
                    c_ = n < 32 ? (x >> (n - 1)) & 1 : x >> 31;
                    res = static_cast<std::uint32_t>(n < 32 ? sx >> n : sx >> 31);
                }
                NW_LOGICAL(res)
            }
            case Op::RorReg: {
                const std::uint32_t x = r[in.b], n = r[in.c] & 0xFF;
                std::uint32_t res = x;
                if (n != 0) {
                    res = ror32(x, n);
                    c_ = res >> 31;
                }
                NW_LOGICAL(res)
            }
            case Op::Adcs: {
                const std::uint32_t res = add_with_carry(r[in.b], r[in.c], c_ ? 1u : 0u);
                r[in.a] = res;
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::Sbcs: {
                const std::uint32_t res = add_with_carry(r[in.b], ~r[in.c], c_ ? 1u : 0u);
                r[in.a] = res;
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::Rsbs: {
                const std::uint32_t res = subtract(0u, r[in.c]);
                r[in.a] = res;
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::CmpReg:
            case Op::CmpHi: {
                (void)subtract(r[in.b], r[in.c]);
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::Cmn: {
                (void)add_with_carry(r[in.b], r[in.c], 0u);
                pc += 2;
                cycles_ += 1;
                break;
            }
            // ---- high registers and branch exchange (PC reads as the instruction address + 4)
            case Op::AddHi: {
                r[15] = pc + 4;
                const std::uint32_t res = r[in.b] + r[in.c];
                if (in.a == 13) {
                    write_sp(res);
                } else {
                    r[in.a] = res;
                }
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::MovHi: {
                r[15] = pc + 4;
                if (in.a == 13) {
                    write_sp(r[in.c]);
                } else {
                    r[in.a] = r[in.c];
                }
                pc += 2;
                cycles_ += 1;
                break;
            }
            case Op::AddPc:
                r[15] = pc + 4;
                pc = (pc + 4 + r[in.c]) & ~1u;
                cycles_ += 3;
                break;
            case Op::MovPc:
                r[15] = pc + 4;
                pc = r[in.c] & ~1u;
                cycles_ += 3;
                break;
            case Op::Bx:
            case Op::Blx: {
                r[15] = pc + 4;
                const std::uint32_t target = r[in.c];
                if (in.op == Op::Blx) {
                    r[14] = (pc + 2) | 1u;
                }
                cycles_ += 3;
                NW_SAVE();
                branch_exchange(target);
                NW_RELOAD();
                break;
            }
            // ---- loads and stores
            case Op::LdrLit: {
                NW_LOAD(in.imm, 4);
                r[in.a] = value;
                pc += 2;
                cycles_ += 2;
                break;
            }
#define NW_LOAD_OP(addr, size, convert) \
    {                                   \
        NW_LOAD((addr), (size));        \
        r[in.a] = (convert);            \
        pc += 2;                        \
        cycles_ += 2;                   \
        break;                          \
    }
#define NW_STORE_OP(addr, size)            \
    {                                      \
        NW_STORE((addr), (size), r[in.a]); \
        pc += 2;                           \
        cycles_ += 2;                      \
        break;                             \
    }
            case Op::StrReg:
                NW_STORE_OP(r[in.b] + r[in.c], 4)
            case Op::StrhReg:
                NW_STORE_OP(r[in.b] + r[in.c], 2)
            case Op::StrbReg:
                NW_STORE_OP(r[in.b] + r[in.c], 1)
            case Op::LdrReg:
                NW_LOAD_OP(r[in.b] + r[in.c], 4, value)
            case Op::LdrhReg:
                NW_LOAD_OP(r[in.b] + r[in.c], 2, value)
            case Op::LdrbReg:
                NW_LOAD_OP(r[in.b] + r[in.c], 1, value)
            case Op::LdrsbReg:
                NW_LOAD_OP(r[in.b] + r[in.c], 1,
                           static_cast<std::uint32_t>(static_cast<std::int8_t>(value)))
            case Op::LdrshReg:
                NW_LOAD_OP(r[in.b] + r[in.c], 2,
                           static_cast<std::uint32_t>(static_cast<std::int16_t>(value)))
            case Op::StrImm:
                NW_STORE_OP(r[in.b] + in.imm, 4)
            case Op::StrbImm:
                NW_STORE_OP(r[in.b] + in.imm, 1)
            case Op::StrhImm:
                NW_STORE_OP(r[in.b] + in.imm, 2)
            case Op::StrSp:
                NW_STORE_OP(r[13] + in.imm, 4)
            case Op::LdrImm:
                NW_LOAD_OP(r[in.b] + in.imm, 4, value)
            case Op::LdrbImm:
                NW_LOAD_OP(r[in.b] + in.imm, 1, value)
            case Op::LdrhImm:
                NW_LOAD_OP(r[in.b] + in.imm, 2, value)
            case Op::LdrSp:
                NW_LOAD_OP(r[13] + in.imm, 4, value)
            case Op::Adr:
                r[in.a] = in.imm;
                pc += 2;
                cycles_ += 1;
                break;
            case Op::AddSpToReg:
                r[in.a] = r[13] + in.imm;
                pc += 2;
                cycles_ += 1;
                break;
            case Op::AddSp:
                r[13] += in.imm;
                pc += 2;
                cycles_ += 1;
                break;
            case Op::SubSp:
                r[13] -= in.imm;
                pc += 2;
                cycles_ += 1;
                break;
#define NW_MOVE_OP(expr)                 \
    {                                    \
        const std::uint32_t x = r[in.c]; \
        r[in.a] = (expr);                \
        pc += 2;                         \
        cycles_ += 1;                    \
        break;                           \
    }
            case Op::Sxth:
                NW_MOVE_OP(static_cast<std::uint32_t>(static_cast<std::int16_t>(x)))
            case Op::Sxtb:
                NW_MOVE_OP(static_cast<std::uint32_t>(static_cast<std::int8_t>(x)))
            case Op::Uxth:
                NW_MOVE_OP(x & 0xFFFF)
            case Op::Uxtb:
                NW_MOVE_OP(x & 0xFF)
            case Op::Rev:
                NW_MOVE_OP(__builtin_bswap32(x))
            case Op::Rev16:
                NW_MOVE_OP(((x & 0x00FF00FF) << 8) | ((x >> 8) & 0x00FF00FF))
            case Op::Revsh:
                NW_MOVE_OP(static_cast<std::uint32_t>(
                    static_cast<std::int16_t>(((x & 0xFF) << 8) | ((x >> 8) & 0xFF))))
            case Op::Push: {
                const std::uint32_t list = in.imm;
                const unsigned n = static_cast<unsigned>(__builtin_popcount(list));
                std::uint32_t address = r[13] - 4 * n;
                const std::uint32_t new_sp = address;
                for (unsigned i = 0; i < 15; ++i) {
                    if (list & (1u << i)) {
                        NW_STORE(address, 4, r[i]);
                        address += 4;
                    }
                }
                r[13] = new_sp;
                pc += 2;
                cycles_ += 1 + n;
                break;
            }
            case Op::Pop: {
                const std::uint32_t list = in.imm;
                const unsigned n = static_cast<unsigned>(__builtin_popcount(list));
                std::uint32_t address = r[13];
                std::uint32_t loaded[8];
                for (unsigned i = 0; i < 8; ++i) {
                    if (list & (1u << i)) {
                        NW_LOAD(address, 4);
                        loaded[i] = value;
                        address += 4;
                    }
                }
                std::uint32_t target = 0;
                if (list & 0x8000) {
                    NW_LOAD(address, 4);
                    target = value;
                    address += 4;
                }
                for (unsigned i = 0; i < 8; ++i) {
                    if (list & (1u << i)) {
                        r[i] = loaded[i];
                    }
                }
                r[13] = address;
                if (list & 0x8000) {
                    cycles_ += 3 + n;
                    NW_SAVE();
                    branch_exchange(target);
                    NW_RELOAD();
                } else {
                    pc += 2;
                    cycles_ += 1 + n;
                }
                break;
            }
            case Op::Stm: {
                const std::uint32_t list = in.imm;
                const unsigned n = static_cast<unsigned>(__builtin_popcount(list));
                std::uint32_t address = r[in.b];
                for (unsigned i = 0; i < 8; ++i) {
                    if (list & (1u << i)) {
                        NW_STORE(address, 4, r[i]);
                        address += 4;
                    }
                }
                r[in.b] = address;
                pc += 2;
                cycles_ += 1 + n;
                break;
            }
            case Op::Ldm: {
                const std::uint32_t list = in.imm;
                const unsigned n = static_cast<unsigned>(__builtin_popcount(list));
                std::uint32_t address = r[in.b];
                std::uint32_t loaded[8];
                for (unsigned i = 0; i < 8; ++i) {
                    if (list & (1u << i)) {
                        NW_LOAD(address, 4);
                        loaded[i] = value;
                        address += 4;
                    }
                }
                for (unsigned i = 0; i < 8; ++i) {
                    if (list & (1u << i)) {
                        r[i] = loaded[i];
                    }
                }
                if (!(list & (1u << in.b))) {  // no write-back when the base is loaded
                    r[in.b] = address;
                }
                pc += 2;
                cycles_ += 1 + n;
                break;
            }
            // ---- system
            case Op::Cpsie:
                core_state_.primask = false;
                attention_ = true;
                limit_ = 0;
                pc += 2;
                cycles_ += 1;
                break;
            case Op::Cpsid:
                core_state_.primask = true;
                pc += 2;
                cycles_ += 1;
                break;
            case Op::Nop:
                pc += 2;
                cycles_ += 1;
                break;
            case Op::Sev:
                event_register_ = true;
                pc += 2;
                cycles_ += 1;
                break;
            case Op::Wfi:
            case Op::Wfe:
                pc += 2;
                cycles_ += 2;
                NW_SAVE();
                wait_for_interrupt(in.op == Op::Wfe);
                NW_RELOAD();
                break;
            case Op::Bkpt:
                if (in.imm == 0xAB && semihosting_ != nullptr) {
                    cycles_ += 1;
                    NW_SAVE();
                    semihosting_->semihosting_call(*this);
                    pc_ += 2;
                    NW_RELOAD();
                    break;
                }
                fault_ = Fault::Escalated;
                fault_detail_ = in.imm;
                NW_FAULT();
            case Op::Msr:
                NW_SAVE();
                do_msr(in.imm, r[in.b]);
                pc_ += 4;
                cycles_ += 4;
                NW_RELOAD();
                break;
            case Op::Mrs:
                r[in.a] = do_mrs(in.imm);
                pc += 4;
                cycles_ += 4;
                break;
            case Op::Barrier:
                pc += 4;
                cycles_ += 4;
                break;
                // ---- branches
#define NW_BCOND(cond) \
    if (cond) {        \
        pc = in.imm;   \
        cycles_ += 3;  \
    } else {           \
        pc += 2;       \
        cycles_ += 1;  \
    }                  \
    break;
            case Op::Beq:
                NW_BCOND(z_)
            case Op::Bne:
                NW_BCOND(!z_)
            case Op::Bcs:
                NW_BCOND(c_)
            case Op::Bcc:
                NW_BCOND(!c_)
            case Op::Bmi:
                NW_BCOND(n_)
            case Op::Bpl:
                NW_BCOND(!n_)
            case Op::Bvs:
                NW_BCOND(v_)
            case Op::Bvc:
                NW_BCOND(!v_)
            case Op::Bhi:
                NW_BCOND(c_ && !z_)
            case Op::Bls:
                NW_BCOND(!c_ || z_)
            case Op::Bge:
                NW_BCOND(n_ == v_)
            case Op::Blt:
                NW_BCOND(n_ != v_)
            case Op::Bgt:
                NW_BCOND(!z_ && n_ == v_)
            case Op::Ble:
                NW_BCOND(z_ || n_ != v_)
            case Op::B:
                pc = in.imm;
                cycles_ += 3;
                break;
            case Op::Bl:
                r[14] = (pc + 4) | 1u;
                pc = in.imm;
                cycles_ += 4;
                break;
            case Op::Svc:
                NW_SAVE();
                do_svc();
                NW_RELOAD();
                break;
            case Op::Udf:
            case Op::Undefined:
                fault_ = Fault::Undefined;
                fault_detail_ = 0;
                NW_FAULT();
        }
        continue;
    fault:
        --count;  // the faulting instruction did not complete
        NW_SAVE();
        raise_fault(fault_, pc, fault_detail_);
        NW_RELOAD();
    }
    NW_SAVE();
#undef NW_SAVE
#undef NW_RELOAD
#undef NW_FAULT
#undef NW_LOAD
#undef NW_STORE
#undef NW_LOGICAL
#undef NW_LOAD_OP
#undef NW_STORE_OP
#undef NW_MOVE_OP
#undef NW_BCOND
}

template void Cpu::execute<true>();
template void Cpu::execute<false>();

// --- Trace ---------------------------------------------------------------------------------------

void Cpu::trace_instruction(std::uint32_t pc, const Insn &insn) {
    char head[48];
    std::snprintf(head, sizeof head, "%10llu  %08x  ", static_cast<unsigned long long>(cycles_),
                  pc);
    *trace_ << head << disassemble(insn) << '\n';
}

void Cpu::trace_access(bool write, std::uint32_t address, unsigned size, std::uint32_t value) {
    char line[128];
    const std::string name = register_name(address, write);
    std::snprintf(line, sizeof line, "%24s%c%u %s%s0x%08x = 0x%0*x\n", "", write ? 'W' : 'R',
                  size * 8, name.c_str(), name.empty() ? "" : " ", address,
                  static_cast<int>(size * 2), value);
    *trace_ << line;
}

}  // namespace nwsim::core
