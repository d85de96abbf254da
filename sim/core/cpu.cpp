// The core's state, code cache, memory paths and trace.
#include "nwsim/core/cpu.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "cpu_internal.h"
#include "nwsim/bus.h"
#include "nwsim/chip.h"
#include "nwsim/register_table.h"
#include "nwsim/scs/system_control.h"

namespace nwsim::core {

std::string hex32(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", value);
    return text;
}

Cpu::Cpu(Chip &chip, SystemControl &scs)
    : bus_(chip.bus()),
      clock_(chip.time()),
      core_state_(chip.core()),
      scs_(scs),
      exceptions_(scs.exceptions()),
      flash_window_readable_(*chip.flash_window_readable_flag()),
      ram_memory_(chip.ram()) {
    ram_.base = kRamBase;
    ram_.size = kRamSize;
    ram_.memory = chip.ram();
    xip_.base = kXipBase;
    xip_.size = kXipSize;
    xip_.memory = chip.xip();
    for (CodeRegion *region : {&ram_, &xip_}) {
        // One record per half-word and one past the end, where running off the memory stops.
        region->cache.assign(region->size / 2 + 1, Insn{});
        region->cache.back().op = Op::RegionEnd;
        region->page_has_code.assign(region->size >> kPageShift, 0);
        region->translations.resize(region->size / 2 + 1);
    }
    translated_.ram = chip.ram();
    translated_.ram_code_pages = ram_.page_has_code.data();
    translated_.xip = chip.xip();
    translated_.xip_readable = &flash_window_readable_;
    translated_.ram_entries = ram_.translations.data();
    translated_.xip_entries = xip_.translations.data();
    translated_.primask = &core_state_.primask;
    exceptions_.set_listener(this);
    vector_table_ = [] { return kXipBase + 0x1000; };
    // Memory the core did not write itself (the flash programmed, RAM loaded, the window made
    // unreadable): decoded instructions there are stale.
    memory_subscription_ = chip.on_memory_change([this](std::uint32_t address, std::uint32_t size) {
        invalidate_code(address, size);
        limit_ = 0;
    });
}

Cpu::~Cpu() {
    exceptions_.set_listener(nullptr);
}

// --- State ---------------------------------------------------------------------------------------

void Cpu::reset(std::uint32_t boot_table) {
    std::fill(std::begin(r_), std::end(r_), 0u);
    r_[14] = 0xFFFFFFFF;
    set_apsr(0);
    spsel_ = false;
    ipsr_ = 0;
    exceptions_.set_current(0);
    event_register_ = false;
    sleeping_ = false;
    exited_ = false;
    locked_up_ = false;
    stop_requested_ = false;
    halt_requested_ = false;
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
    const bool n = nz_ < 0, z = static_cast<std::uint32_t>(nz_) == 0;
    return (n ? 1u << 31 : 0) | (z ? 1u << 30 : 0) | (c_ << 29) | ((v_ >> 31) << 28);
}

void Cpu::set_apsr(std::uint32_t value) {
    const bool n = (value >> 31) & 1, z = (value >> 30) & 1;
    nz_ = n ? (z ? static_cast<std::int64_t>(0xFFFFFFFF00000000u) : -1) : (z ? 0 : 1);
    c_ = (value >> 29) & 1;
    v_ = ((value >> 28) & 1) << 31;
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

void Cpu::set_primask(bool set) {
    core_state_.primask = set;
    attention_ = true;  // an exception may be taken now
    limit_ = 0;
}

void Cpu::set_control(std::uint32_t value) {
    if (ipsr_ == 0) {
        set_mode_and_stack(0, (value >> 1) & 1);
    }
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
                  apsr() >> 31 ? 'N' : '-', (apsr() >> 30) & 1 ? 'Z' : '-',
                  (apsr() >> 29) & 1 ? 'C' : '-', (apsr() >> 28) & 1 ? 'V' : '-',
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
    Insn insn = decode(region.base + offset, hw1, hw2);
    // A compare or test followed by a conditional branch becomes one record, unless a breakpoint
    // sits on the branch. A store over the branch drops this record too (as for a 32-bit
    // instruction), and so does setting a breakpoint there.
    if (offset + 4 <= region.size && insn_size(hw1) == 2) {
        const std::uint16_t next =
            static_cast<std::uint16_t>(read_le(region.memory + offset + 2, 2));
        if ((next >> 12) == 0xD && !has_breakpoint(region.base + offset + 2)) {
            insn = fuse_pair(insn, decode(region.base + offset + 2, next, 0));
        }
    }
    if (!breakpoints_.empty() && has_breakpoint(region.base + offset)) [[unlikely]] {
        insn.op = Op::DebugHalt;
    }
    region.cache[offset >> 1] = insn;
    region.page_has_code[offset >> kPageShift] = 1;
    if (offset + 2 < region.size) {
        region.page_has_code[(offset + 2) >> kPageShift] = 1;
    }
}

void Cpu::invalidate_code(std::uint32_t address, std::uint32_t size) {
    constexpr std::uint32_t kPage = 1u << kPageShift;
    for (CodeRegion *region : {&ram_, &xip_}) {
        const std::uint64_t begin = std::max<std::uint64_t>(address, region->base);
        const std::uint64_t end_address = std::min<std::uint64_t>(
            std::uint64_t{address} + size, std::uint64_t{region->base} + region->size);
        if (begin >= end_address) {
            continue;
        }
        // A 32-bit instruction starting two bytes before the range overlaps it too.
        std::uint32_t first = static_cast<std::uint32_t>(begin - region->base) & ~1u;
        first = first >= 2 ? first - 2 : 0;
        const std::uint32_t end = static_cast<std::uint32_t>(end_address - region->base);
        // Only pages that hold decoded code have records to drop.
        for (std::uint32_t page = first >> kPageShift; page <= (end - 1) >> kPageShift; ++page) {
            if (!region->page_has_code[page]) {
                continue;
            }
            const std::uint32_t page_begin = page << kPageShift;
            const std::uint32_t from = std::max(first, page_begin);
            const std::uint32_t to = std::min(end, page_begin + kPage);
            for (std::uint32_t off = from; off < to; off += 2) {
                region->cache[off >> 1].op = Op::Undecoded;
            }
            if (from == page_begin && to == page_begin + kPage) {
                region->page_has_code[page] = 0;
            }
        }
        drop_translations(*region, first, end);
    }
}

// --- Memory --------------------------------------------------------------------------------------

void Cpu::sync_clock() {
    if (cycles_ < clock_.now()) {
        if (sleeping_) {  // time passed by the board while the core slept
            core_state_.slept_cycles += clock_.now() - cycles_;
        }
        cycles_ = clock_.now();
    }
    clock_.advance_to(cycles_);
}

// A peripheral access may schedule an event earlier than the one execute() runs up to: bring the
// limit forward to it. Whatever asks for attention during the access (an interrupt pended, a stop,
// memory changed) has already set the limit to 0, and that stays.
void Cpu::note_access_events() {
    limit_ = std::min(limit_, clock_.next_event_time());
}

bool Cpu::bus_read(std::uint32_t address, unsigned size, std::uint32_t &value) {
    sync_clock();
    const BusStatus status = bus_.read(address, size, value);
    note_access_events();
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
    note_access_events();
    if (status != BusStatus::Ok) {
        fault_ = Fault::BusError;
        fault_detail_ = address;
        return false;
    }
    return true;
}

bool Cpu::read_memory(std::uint32_t address, unsigned size, std::uint32_t &value) {
    const Fault saved = fault_;
    const bool armed = watch_armed_;
    watch_armed_ = false;
    const bool ok = load(address, size, value);
    watch_armed_ = armed;
    fault_ = saved;
    return ok;
}

bool Cpu::write_memory(std::uint32_t address, unsigned size, std::uint32_t value) {
    const Fault saved = fault_;
    const bool armed = watch_armed_;
    watch_armed_ = false;
    const bool ok = store(address, size, value);
    watch_armed_ = armed;
    fault_ = saved;
    return ok;
}

// --- Debugging -----------------------------------------------------------------------------------

void Cpu::add_breakpoint(std::uint32_t address) {
    address &= ~1u;
    if (!has_breakpoint(address)) {
        breakpoints_.push_back(address);
        invalidate_code(address, 2);  // decoded again, as a halt
    }
}

void Cpu::remove_breakpoint(std::uint32_t address) {
    address &= ~1u;
    const auto it = std::find(breakpoints_.begin(), breakpoints_.end(), address);
    if (it != breakpoints_.end()) {
        breakpoints_.erase(it);
        invalidate_code(address, 2);
    }
}

bool Cpu::has_breakpoint(std::uint32_t address) const {
    return std::find(breakpoints_.begin(), breakpoints_.end(), address) != breakpoints_.end();
}

void Cpu::add_watchpoint(std::uint32_t address, std::uint32_t size, WatchKind kind) {
    watchpoints_.push_back({address, size == 0 ? 1 : size, kind});
    update_observing();
}

bool Cpu::remove_watchpoint(std::uint32_t address, std::uint32_t size, WatchKind kind) {
    const auto it = std::find_if(watchpoints_.begin(), watchpoints_.end(), [&](const auto &w) {
        return w.address == address && w.size == (size == 0 ? 1 : size) && w.kind == kind;
    });
    if (it == watchpoints_.end()) {
        return false;
    }
    watchpoints_.erase(it);
    update_observing();
    return true;
}

bool Cpu::observe_access(bool write, std::uint32_t address, unsigned size, std::uint32_t value) {
    if (trace_ != nullptr) {
        trace_access(write, address, size, value);
    }
    if (!watch_armed_) {
        return true;
    }
    for (const Watchpoint &w : watchpoints_) {
        const bool kind_matches = (w.kind & (write ? kWatchWrite : kWatchRead)) != 0;
        const bool overlaps =
            address < std::uint64_t{w.address} + w.size && w.address < address + size;
        if (kind_matches && overlaps) {
            watch_hit_ = WatchHit{w.address, w.kind, write};
            fault_ = Fault::DebugHalt;
            return false;
        }
    }
    return true;
}

// --- Trace ---------------------------------------------------------------------------------------

void Cpu::trace_instruction(std::uint32_t pc, const Insn &insn) {
    char head[48];
    std::snprintf(head, sizeof head, "%10llu  %08x  ", static_cast<unsigned long long>(cycles_),
                  pc);
    *trace_ << head;
    if (trace_symbols_) {
        const std::string name = trace_symbols_(pc);
        if (!name.empty()) {
            *trace_ << '<' << name << ">  ";
        }
    }
    *trace_ << disassemble(insn) << '\n';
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
