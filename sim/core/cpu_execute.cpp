// The core's run loop and its executor: threaded dispatch over pre-decoded instructions.
//
// The executor walks the decoded records of one code memory with a pointer: the program counter is
// that pointer's place in the memory, so straight-line code only moves the pointer (the record past
// the end of each memory stops a run off its end). The cycle count is a budget counted down to
// the next clock event or the deadline; the flags are kept as produced (see Cpu::nz_). Every call
// out of the executor first hands the program counter, cycles, flags and instruction count back
// to the core's state, and takes the limit (and whatever else the call changed) back in after.
#include <algorithm>

#include "cpu_internal.h"
#include "nwsim/clock.h"
#include "nwsim/core/cpu.h"

namespace nwsim::core {
namespace {

inline std::uint32_t ror32(std::uint32_t x, unsigned n) {
    n &= 31;
    return n == 0 ? x : (x >> n) | (x << (32 - n));
}

inline std::int64_t sign_extend(std::uint32_t result) {
    return static_cast<std::int32_t>(result);
}

// Condition `cond` (EQ 0 ... LE 13) on flags kept as the executor keeps them.
inline bool condition_holds(unsigned cond, std::int64_t nz, std::uint32_t c, std::uint32_t v) {
    const bool z = static_cast<std::uint32_t>(nz) == 0;
    const bool n = nz < 0;
    const bool vs = (v >> 31) != 0;
    switch (cond) {
        case 0:
            return z;
        case 1:
            return !z;
        case 2:
            return c != 0;
        case 3:
            return c == 0;
        case 4:
            return n;
        case 5:
            return !n;
        case 6:
            return vs;
        case 7:
            return !vs;
        case 8:
            return c != 0 && !z;
        case 9:
            return c == 0 || z;
        case 10:
            return n == vs;
        case 11:
            return n != vs;
        case 12:
            return !z && n == vs;
        default:
            return z || n != vs;
    }
}

}  // namespace

StopReason Cpu::run(Cycles deadline) {
    watch_hit_.reset();
    for (;;) {
        if (exited_) {
            return StopReason::Exited;
        }
        if (locked_up_) {
            return StopReason::Lockup;
        }
        sync_clock();  // may run events that ask to stop (console text seen by --until)
        if (stop_requested_) {
            stop_requested_ = false;
            if (halt_requested_) {
                halt_requested_ = false;
                return StopReason::Halted;
            }
            return StopReason::Stopped;
        }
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
            const Cycles woken = std::max(cycles_, std::min(next, deadline));
            core_state_.slept_cycles += woken - cycles_;
            cycles_ = woken;
            continue;
        }
        limit_ = std::min(clock_.next_event_time(), deadline);
        if (observing_) {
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
            if (observing_) {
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

template <bool kObserve>
void Cpu::execute() {
#define NW_LABEL(name) &&op_##name,
    static const void *const kHandlers[] = {NW_CORE_OPS(NW_LABEL)};
#undef NW_LABEL

    Insn *code = nullptr;
    Insn *in = nullptr;
    std::uint32_t *entries = nullptr;  // the memory's jump counts and translated blocks
    std::uint32_t code_base = 0, code_size = 0;
    std::uint32_t pc = 0;     // only where the record pointer cannot hold it
    std::uint64_t count = 0;  // instructions not yet added to instructions_
    std::int64_t budget = 0;  // cycles left before limit_; cycles_ is end - budget
    Cycles end = 0;
    std::int64_t nz = nz_;
    std::uint32_t cf = c_, vf = v_;
    std::uint32_t value = 0;

#define NW_PC() (code_base + static_cast<std::uint32_t>(in - code) * 2u)
    // Hands the executor's state back to the core, with the program counter at `pc_value`.
#define NW_SAVE(pc_value)       \
    do {                        \
        pc_ = (pc_value);       \
        cycles_ = end - budget; \
        instructions_ += count; \
        count = 0;              \
        nz_ = nz;               \
        c_ = cf;                \
        v_ = vf;                \
    } while (0)
    // After a call that may have changed anything: start again from the core's state.
#define NW_ENTER() goto enter
    // The budget from cycles_ and limit_ (limit_ may be kNever).
#define NW_BUDGET()                                                                     \
    do {                                                                                \
        const Cycles nw_now = cycles_;                                                  \
        const Cycles nw_left = limit_ > nw_now ? limit_ - nw_now : 0;                   \
        budget = static_cast<std::int64_t>(std::min<Cycles>(nw_left, Cycles{1} << 62)); \
        end = nw_now + static_cast<Cycles>(budget);                                     \
    } while (0)
#define NW_DISPATCH_RECORD()                                    \
    do {                                                        \
        if constexpr (kObserve) {                               \
            if (trace_ != nullptr && in->op != Op::Undecoded) { \
                cycles_ = end - budget;                         \
                trace_instruction(NW_PC(), first_of_pair(*in)); \
            }                                                   \
        }                                                       \
        goto *kHandlers[static_cast<unsigned>(in->op)];         \
    } while (0)
#define NW_DISPATCH()         \
    do {                      \
        if (budget <= 0) {    \
            goto out;         \
        }                     \
        ++count;              \
        NW_DISPATCH_RECORD(); \
    } while (0)
    // Next instruction `halfwords` on, this one having taken `cost` cycles.
#define NW_NEXT(halfwords, cost) \
    do {                         \
        in += (halfwords);       \
        budget -= (cost);        \
        NW_DISPATCH();           \
    } while (0)
    // A branch to `target` taking `cost` cycles; another memory is looked up again.
#define NW_JUMP(target, cost)                                      \
    do {                                                           \
        const std::uint32_t nw_target = (target);                  \
        budget -= (cost);                                          \
        const std::uint32_t nw_offset = nw_target - code_base;     \
        if (nw_offset < code_size) {                               \
            in = code + (nw_offset >> 1);                          \
            if constexpr (!kObserve) {                             \
                std::uint32_t &nw_entry = entries[nw_offset >> 1]; \
                if (nw_entry < hot_after_) {                       \
                    ++nw_entry;                                    \
                } else if (nw_entry != TranslationTable::kNever) { \
                    goto hot_target;                               \
                }                                                  \
            }                                                      \
            NW_DISPATCH();                                         \
        }                                                          \
        pc = nw_target;                                            \
        goto far_jump;                                             \
    } while (0)

    // Data accesses: RAM and the readable flash window here, the rest (and every access while
    // observing) through load() and store() with the state handed back around them.
#define NW_SLOW_ACCESS(call)       \
    do {                           \
        NW_SAVE(NW_PC());          \
        const bool nw_ok = (call); \
        nz = nz_;                  \
        cf = c_;                   \
        vf = v_;                   \
        NW_BUDGET();               \
        if (!nw_ok) [[unlikely]] { \
            goto fault;            \
        }                          \
    } while (0)
#define NW_LOAD(addr, size)                                                         \
    do {                                                                            \
        const std::uint32_t nw_addr = (addr);                                       \
        const std::uint32_t nw_ram = nw_addr - kRamBase;                            \
        const std::uint32_t nw_xip = nw_addr - kXipBase;                            \
        if (!kObserve && (nw_addr & ((size)-1)) == 0 && nw_ram < kRamSize) {        \
            value = read_le(ram_memory_ + nw_ram, (size));                          \
        } else if (!kObserve && (nw_addr & ((size)-1)) == 0 && nw_xip < kXipSize && \
                   flash_window_readable_) {                                        \
            value = read_le(xip_.memory + nw_xip, (size));                          \
        } else {                                                                    \
            NW_SLOW_ACCESS(load(nw_addr, (size), value));                           \
        }                                                                           \
    } while (0)
#define NW_STORE(addr, size, v)                                                 \
    do {                                                                        \
        const std::uint32_t nw_addr = (addr);                                   \
        const std::uint32_t nw_value = (v);                                     \
        const std::uint32_t nw_ram = nw_addr - kRamBase;                        \
        if (!kObserve && (nw_addr & ((size)-1)) == 0 && nw_ram < kRamSize) {    \
            write_le(ram_memory_ + nw_ram, (size), nw_value);                   \
            /* a record before it reaching into this page marks the page too */ \
            if (ram_.page_has_code[nw_ram >> kPageShift]) [[unlikely]] {        \
                invalidate_code(nw_addr, (size));                               \
            }                                                                   \
        } else {                                                                \
            NW_SLOW_ACCESS(store(nw_addr, (size), nw_value));                   \
        }                                                                       \
    } while (0)

    // Flag-setting arithmetic.
#define NW_ADD(res, x, y, carry_in)                                      \
    do {                                                                 \
        const std::uint32_t nw_x = (x), nw_y = (y), nw_cin = (carry_in); \
        res = nw_x + nw_y + nw_cin;                                      \
        cf = nw_cin ? res <= nw_x : res < nw_x;                          \
        vf = (nw_x ^ res) & (nw_y ^ res);                                \
        nz = sign_extend(res);                                           \
    } while (0)
#define NW_SUB(res, x, y)                           \
    do {                                            \
        const std::uint32_t nw_x = (x), nw_y = (y); \
        res = nw_x - nw_y;                          \
        cf = nw_x >= nw_y;                          \
        vf = (nw_x ^ nw_y) & (nw_x ^ res);          \
        nz = sign_extend(res);                      \
    } while (0)

enter:
    nz = nz_;
    cf = c_;
    vf = v_;
    NW_BUDGET();
    if (budget <= 0) {
        return;
    }
    pc = pc_;
far_jump:
    if (budget <= 0) {
        goto out_at_pc;
    }
    {
        CodeRegion *const region = code_region_for(pc);
        if (region == nullptr || !thumb_) [[unlikely]] {
            NW_SAVE(pc);
            raise_fault(thumb_ ? Fault::NoExecute : Fault::InvalidState, pc, pc);
            NW_ENTER();
        }
        code_base = region->base;
        code_size = region->size;
        code = region->cache.data();
        entries = region->translations.data();
        in = code + ((pc - code_base) >> 1);
        ++count;
        NW_DISPATCH_RECORD();
    }

out:
    NW_SAVE(NW_PC());
    return;
out_at_pc:
    NW_SAVE(pc);
    return;

    // A branch target jumped to often enough: translated now, or run as its block when the
    // budget covers a pass of it.
hot_target:
    __attribute__((unused));  // only the non-observing executor counts jumps
    if constexpr (!kObserve) {
        const std::uint32_t index = static_cast<std::uint32_t>(in - code);
        std::uint32_t entry = entries[index];
        if (entry < TranslationTable::kBlock) {
            CodeRegion &region = code == ram_.cache.data() ? ram_ : xip_;
            std::uint8_t &waits = region.translations.waits(index);
            if (waits > 1) {  // a short run: another round of jumps before it is translated
                --waits;
                entries[index] = 0;
                NW_DISPATCH();
            }
            entries[index] = TranslationTable::kNever;
            // Code rewritten again and again (a loop patching itself) is not worth translating.
            if (translate_after_ != 0 && region.translations.drops(index) < kMaxRetranslations) {
                translate(region, index * 2);
            }
            entry = entries[index];
        }
        if (entry < TranslationTable::kBlock || entry == TranslationTable::kNever) {
            NW_DISPATCH();
        }
        TranslatedBlock &block = blocks_[entry & ~TranslationTable::kBlock];
        if (budget <= block.pass_cycles) {
            NW_DISPATCH();
        }
        ++block.entries;
        translated_.nz = nz;
        translated_.c = cf;
        translated_.v = vf;
        translated_.budget = budget;
        translated_.count = count;
        translated_.blocks = blocks_.data();
        translated_.end = end;
        block.code(r_, &translated_);
        nz = translated_.nz;
        cf = translated_.c;
        vf = translated_.v;
        budget = translated_.budget;
        count = translated_.count;
        pc = translated_.exit_pc;
        if (translated_.link_site != nullptr) {
            link_exit(translated_.link_site, pc);
            translated_.link_site = nullptr;
        }
        if (translated_.access_exit != TranslatedState::kGoOn) [[unlikely]] {
            // After an access or PRIMASK write that needs the executor: the budget again from
            // the limit, the fault taken as the interpreter takes it.
            const bool faulted = translated_.access_exit == TranslatedState::kFault;
            translated_.access_exit = TranslatedState::kGoOn;
            end = translated_.end;
            NW_SAVE(pc);
            if (faulted) {
                raise_fault(fault_, pc_, fault_detail_);
            }
            NW_ENTER();
        }
        if (translated_.left_early == 0) {
            NW_JUMP(pc, 0);  // a branch target: counted, and run as its block once hot
        }
        // A block that keeps leaving before instructions it cannot run (multiple transfers
        // outside RAM, exception returns) is handed back to the interpreter for good.
        TranslatedBlock &left = blocks_[translated_.left_early - 1];
        if (++left.early_exits >= 8 && left.early_exits * 4 >= left.entries) {
            drop_block(translated_.left_early - 1, TranslationTable::kNever);
        }
        goto far_jump;
    }

fault:
    --count;  // the faulting instruction did not complete
    NW_SAVE(NW_PC());
    raise_fault(fault_, pc_, fault_detail_);
    NW_ENTER();

op_Undecoded:
    decode_into(code == ram_.cache.data() ? ram_ : xip_,
                static_cast<std::uint32_t>(in - code) * 2u);
    NW_DISPATCH_RECORD();

op_RegionEnd:
    --count;  // not an instruction: the fetch past the end faults
    pc = NW_PC();
    goto far_jump;

    // ---- shifts, add/sub, moves with immediates
op_LslImm : {
    const std::uint32_t x = r_[in->b];
    cf = (x >> (32 - in->imm)) & 1;
    const std::uint32_t res = x << in->imm;
    r_[in->a] = res;
    nz = sign_extend(res);
    NW_NEXT(1, 1);
}
op_LsrImm : {
    const std::uint32_t x = r_[in->b];
    cf = (x >> (in->imm - 1)) & 1;
    const std::uint32_t res = in->imm == 32 ? 0 : x >> in->imm;
    r_[in->a] = res;
    nz = sign_extend(res);
    NW_NEXT(1, 1);
}
op_AsrImm : {
    const std::int32_t x = static_cast<std::int32_t>(r_[in->b]);
    cf = (static_cast<std::uint32_t>(x) >> (in->imm - 1)) & 1;
    const std::uint32_t res =
        static_cast<std::uint32_t>(in->imm == 32 ? (x >> 31) : (x >> in->imm));
    r_[in->a] = res;
    nz = sign_extend(res);
    NW_NEXT(1, 1);
}
op_MovsReg : {
    const std::uint32_t res = r_[in->b];
    r_[in->a] = res;
    nz = sign_extend(res);
    NW_NEXT(1, 1);
}
op_AddsReg : {
    std::uint32_t res;
    NW_ADD(res, r_[in->b], r_[in->c], 0u);
    r_[in->a] = res;
    NW_NEXT(1, 1);
}
op_SubsReg : {
    std::uint32_t res;
    NW_SUB(res, r_[in->b], r_[in->c]);
    r_[in->a] = res;
    NW_NEXT(1, 1);
}
op_AddsImm3:
op_AddsImm8 : {
    std::uint32_t res;
    NW_ADD(res, r_[in->b], in->imm, 0u);
    r_[in->a] = res;
    NW_NEXT(1, 1);
}
op_SubsImm3:
op_SubsImm8 : {
    std::uint32_t res;
    NW_SUB(res, r_[in->b], in->imm);
    r_[in->a] = res;
    NW_NEXT(1, 1);
}
op_MovsImm:
    r_[in->a] = in->imm;
    nz = in->imm;  // 0 to 255: N clear
    NW_NEXT(1, 1);
op_CmpImm : {
    std::uint32_t res;
    NW_SUB(res, r_[in->b], in->imm);
    (void)res;
    NW_NEXT(1, 1);
}

// ---- data processing on low registers
#define NW_LOGICAL(expr)                        \
    do {                                        \
        const std::uint32_t nw_result = (expr); \
        r_[in->a] = nw_result;                  \
        nz = sign_extend(nw_result);            \
        NW_NEXT(1, 1);                          \
    } while (0)
op_Ands:
    NW_LOGICAL(r_[in->b] & r_[in->c]);
op_Eors:
    NW_LOGICAL(r_[in->b] ^ r_[in->c]);
op_Orrs:
    NW_LOGICAL(r_[in->b] | r_[in->c]);
op_Bics:
    NW_LOGICAL(r_[in->b] & ~r_[in->c]);
op_Mvns:
    NW_LOGICAL(~r_[in->c]);
op_Muls:
    NW_LOGICAL(r_[in->b] * r_[in->c]);
op_Tst:
    nz = sign_extend(r_[in->b] & r_[in->c]);
    NW_NEXT(1, 1);
op_LslReg : {
    const std::uint32_t x = r_[in->b], n = r_[in->c] & 0xFF;
    std::uint32_t res = x;
    if (n != 0) {
        cf = n <= 32 ? (n == 32 ? x & 1 : (x >> (32 - n)) & 1) : 0;
        res = n < 32 ? x << n : 0;
    }
    NW_LOGICAL(res);
}
op_LsrReg : {
    const std::uint32_t x = r_[in->b], n = r_[in->c] & 0xFF;
    std::uint32_t res = x;
    if (n != 0) {
        cf = n <= 32 ? (x >> (n - 1)) & 1 : 0;
        res = n < 32 ? x >> n : 0;
    }
    NW_LOGICAL(res);
}
op_AsrReg : {
    const std::uint32_t x = r_[in->b], n = r_[in->c] & 0xFF;
    std::uint32_t res = x;
    if (n != 0) {
        const std::int32_t sx = static_cast<std::int32_t>(x);
        cf = n < 32 ? (x >> (n - 1)) & 1 : x >> 31;
        res = static_cast<std::uint32_t>(n < 32 ? sx >> n : sx >> 31);
    }
    NW_LOGICAL(res);
}
op_RorReg : {
    const std::uint32_t x = r_[in->b], n = r_[in->c] & 0xFF;
    std::uint32_t res = x;
    if (n != 0) {
        res = ror32(x, n);
        cf = res >> 31;
    }
    NW_LOGICAL(res);
}
op_Adcs : {
    std::uint32_t res;
    NW_ADD(res, r_[in->b], r_[in->c], cf);
    r_[in->a] = res;
    NW_NEXT(1, 1);
}
op_Sbcs : {
    std::uint32_t res;
    NW_ADD(res, r_[in->b], ~r_[in->c], cf);
    r_[in->a] = res;
    NW_NEXT(1, 1);
}
op_Rsbs : {
    std::uint32_t res;
    NW_SUB(res, 0u, r_[in->c]);
    r_[in->a] = res;
    NW_NEXT(1, 1);
}
op_CmpReg:
op_CmpHi : {
    std::uint32_t res;
    NW_SUB(res, r_[in->b], r_[in->c]);
    (void)res;
    NW_NEXT(1, 1);
}
op_Cmn : {
    std::uint32_t res;
    NW_ADD(res, r_[in->b], r_[in->c], 0u);
    (void)res;
    NW_NEXT(1, 1);
}

// ---- a compare, subtract or test fused with the conditional branch after it. When the
// budget ends between the two, or while observing, only the first runs here and the branch
// runs from its own record.
#define NW_FUSED_BRANCH()                                                      \
    do {                                                                       \
        budget -= 1;                                                           \
        if (kObserve || budget <= 0) {                                         \
            in += 1;                                                           \
            NW_DISPATCH();                                                     \
        }                                                                      \
        ++count;                                                               \
        /* EQ and NE, the usual loop ends, tested directly */                  \
        if (in->a <= 1 ? (static_cast<std::uint32_t>(nz) == 0) != (in->a != 0) \
                       : condition_holds(in->a, nz, cf, vf)) {                 \
            NW_JUMP(in->imm, 3);                                               \
        }                                                                      \
        NW_NEXT(2, 1);                                                         \
    } while (0)
op_CmpImmB : {
    std::uint32_t res;
    NW_SUB(res, r_[in->b], in->c);
    (void)res;
    NW_FUSED_BRANCH();
}
op_SubsImmB : {
    std::uint32_t res;
    NW_SUB(res, r_[in->b], in->c);
    r_[in->b] = res;
    NW_FUSED_BRANCH();
}
op_CmpRegB : {
    std::uint32_t res;
    NW_SUB(res, r_[in->b], r_[in->c]);
    (void)res;
    NW_FUSED_BRANCH();
}
op_TstB:
    nz = sign_extend(r_[in->b] & r_[in->c]);
    NW_FUSED_BRANCH();

    // ---- high registers and branch exchange (PC reads as the instruction address + 4)
op_AddHi : {
    r_[15] = NW_PC() + 4;
    const std::uint32_t res = r_[in->b] + r_[in->c];
    if (in->a == 13) {
        write_sp(res);
    } else {
        r_[in->a] = res;
    }
    NW_NEXT(1, 1);
}
op_MovHi:
    r_[15] = NW_PC() + 4;
    if (in->a == 13) {
        write_sp(r_[in->c]);
    } else {
        r_[in->a] = r_[in->c];
    }
    NW_NEXT(1, 1);
op_AddPc:
    r_[15] = NW_PC() + 4;
    NW_JUMP((NW_PC() + 4 + r_[in->c]) & ~1u, 3);
op_MovPc:
    r_[15] = NW_PC() + 4;
    NW_JUMP(r_[in->c] & ~1u, 3);
op_Bx:
op_Blx : {
    const std::uint32_t here = NW_PC();
    r_[15] = here + 4;
    const std::uint32_t target = r_[in->c];
    const bool link = in->op == Op::Blx;
    if (link) {
        r_[14] = (here + 2) | 1u;
    }
    // No change of state and no exception return: only BX returns from an exception; BLX to an
    // EXC_RETURN value branches there, which faults on the fetch (execute-never).
    if ((target & 1) && (link || (target >> 28) != 0xF)) {
        NW_JUMP(target & ~1u, 3);
    }
    budget -= 3;
    NW_SAVE(here);
    if (link) {
        thumb_ = false;  // the fetch faults
        pc_ = target & ~1u;
    } else {
        branch_exchange(target);
    }
    NW_ENTER();
}

// ---- loads and stores
#define NW_LOAD_OP(addr, size, convert) \
    do {                                \
        NW_LOAD((addr), (size));        \
        r_[in->a] = (convert);          \
        NW_NEXT(1, 2);                  \
    } while (0)
#define NW_STORE_OP(addr, size)              \
    do {                                     \
        NW_STORE((addr), (size), r_[in->a]); \
        NW_NEXT(1, 2);                       \
    } while (0)
op_LdrLit:
    NW_LOAD_OP(in->imm, 4, value);
op_StrReg:
    NW_STORE_OP(r_[in->b] + r_[in->c], 4);
op_StrhReg:
    NW_STORE_OP(r_[in->b] + r_[in->c], 2);
op_StrbReg:
    NW_STORE_OP(r_[in->b] + r_[in->c], 1);
op_LdrReg:
    NW_LOAD_OP(r_[in->b] + r_[in->c], 4, value);
op_LdrhReg:
    NW_LOAD_OP(r_[in->b] + r_[in->c], 2, value);
op_LdrbReg:
    NW_LOAD_OP(r_[in->b] + r_[in->c], 1, value);
op_LdrsbReg:
    NW_LOAD_OP(r_[in->b] + r_[in->c], 1,
               static_cast<std::uint32_t>(static_cast<std::int8_t>(value)));
op_LdrshReg:
    NW_LOAD_OP(r_[in->b] + r_[in->c], 2,
               static_cast<std::uint32_t>(static_cast<std::int16_t>(value)));
op_StrImm:
    NW_STORE_OP(r_[in->b] + in->imm, 4);
op_StrbImm:
    NW_STORE_OP(r_[in->b] + in->imm, 1);
op_StrhImm:
    NW_STORE_OP(r_[in->b] + in->imm, 2);
op_StrSp:
    NW_STORE_OP(r_[13] + in->imm, 4);
op_LdrImm:
    NW_LOAD_OP(r_[in->b] + in->imm, 4, value);
op_LdrbImm:
    NW_LOAD_OP(r_[in->b] + in->imm, 1, value);
op_LdrhImm:
    NW_LOAD_OP(r_[in->b] + in->imm, 2, value);
op_LdrSp:
    NW_LOAD_OP(r_[13] + in->imm, 4, value);
op_Adr:
    r_[in->a] = in->imm;
    NW_NEXT(1, 1);
op_AddSpToReg:
    r_[in->a] = r_[13] + in->imm;
    NW_NEXT(1, 1);
op_AddSp:
    r_[13] += in->imm;
    NW_NEXT(1, 1);
op_SubSp:
    r_[13] -= in->imm;
    NW_NEXT(1, 1);
#define NW_MOVE_OP(expr)                   \
    do {                                   \
        const std::uint32_t x = r_[in->c]; \
        r_[in->a] = (expr);                \
        NW_NEXT(1, 1);                     \
    } while (0)
op_Sxth:
    NW_MOVE_OP(static_cast<std::uint32_t>(static_cast<std::int16_t>(x)));
op_Sxtb:
    NW_MOVE_OP(static_cast<std::uint32_t>(static_cast<std::int8_t>(x)));
op_Uxth:
    NW_MOVE_OP(x & 0xFFFF);
op_Uxtb:
    NW_MOVE_OP(x & 0xFF);
op_Rev:
    NW_MOVE_OP(__builtin_bswap32(x));
op_Rev16:
    NW_MOVE_OP(((x & 0x00FF00FF) << 8) | ((x >> 8) & 0x00FF00FF));
op_Revsh:
    NW_MOVE_OP(static_cast<std::uint32_t>(
        static_cast<std::int16_t>(((x & 0xFF) << 8) | ((x >> 8) & 0xFF))));
op_Push : {
    const std::uint32_t list = in->imm;
    const unsigned n = static_cast<unsigned>(__builtin_popcount(list));
    std::uint32_t address = r_[13] - 4 * n;
    const std::uint32_t new_sp = address;
    for (unsigned i = 0; i < 15; ++i) {
        if (list & (1u << i)) {
            NW_STORE(address, 4, r_[i]);
            address += 4;
        }
    }
    r_[13] = new_sp;
    NW_NEXT(1, 1 + n);
}
op_Pop : {
    const std::uint32_t list = in->imm;
    const unsigned n = static_cast<unsigned>(__builtin_popcount(list));
    std::uint32_t address = r_[13];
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
            r_[i] = loaded[i];
        }
    }
    r_[13] = address;
    if (list & 0x8000) {
        if ((target & 1) && (target >> 28) != 0xF) {  // no change of state, no exception return
            NW_JUMP(target & ~1u, 3 + n);
        }
        budget -= 3 + n;
        NW_SAVE(NW_PC());
        branch_exchange(target);
        NW_ENTER();
    }
    NW_NEXT(1, 1 + n);
}
op_Stm : {
    const std::uint32_t list = in->imm;
    const unsigned n = static_cast<unsigned>(__builtin_popcount(list));
    std::uint32_t address = r_[in->b];
    for (unsigned i = 0; i < 8; ++i) {
        if (list & (1u << i)) {
            NW_STORE(address, 4, r_[i]);
            address += 4;
        }
    }
    r_[in->b] = address;
    NW_NEXT(1, 1 + n);
}
op_Ldm : {
    const std::uint32_t list = in->imm;
    const unsigned n = static_cast<unsigned>(__builtin_popcount(list));
    std::uint32_t address = r_[in->b];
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
            r_[i] = loaded[i];
        }
    }
    if (!(list & (1u << in->b))) {  // no write-back when the base is loaded
        r_[in->b] = address;
    }
    NW_NEXT(1, 1 + n);
}

    // ---- system
op_Cpsie:
    core_state_.primask = false;
    attention_ = true;
    limit_ = 0;
    budget -= 1;
    NW_SAVE(NW_PC() + 2);
    NW_ENTER();
op_Cpsid:
    core_state_.primask = true;
    NW_NEXT(1, 1);
op_Nop:
    NW_NEXT(1, 1);
op_Sev:
    event_register_ = true;
    NW_NEXT(1, 1);
op_Wfi:
op_Wfe : {
    const bool wfe = in->op == Op::Wfe;
    budget -= 2;
    NW_SAVE(NW_PC() + 2);
    wait_for_interrupt(wfe);
    NW_ENTER();
}
op_Bkpt:
    if (in->imm == 0xAB && semihosting_ != nullptr) {
        budget -= 1;
        NW_SAVE(NW_PC());
        semihosting_->semihosting_call(*this);
        pc_ += 2;
        NW_ENTER();
    }
    fault_ = Fault::Escalated;
    fault_detail_ = in->imm;
    goto fault;
op_Msr : {
    const std::uint32_t source = r_[in->b];
    const unsigned sysm = in->imm;
    NW_SAVE(NW_PC());
    do_msr(sysm, source);
    pc_ += 4;
    cycles_ += 4;
    NW_ENTER();
}
op_Mrs:
    nz_ = nz;
    c_ = cf;
    v_ = vf;
    r_[in->a] = do_mrs(in->imm);
    NW_NEXT(2, 4);
op_Barrier:
    NW_NEXT(2, 4);

    // ---- branches
#define NW_BCOND(cond)           \
    do {                         \
        if (cond) {              \
            NW_JUMP(in->imm, 3); \
        }                        \
        NW_NEXT(1, 1);           \
    } while (0)
#define NW_Z (static_cast<std::uint32_t>(nz) == 0)
#define NW_N (nz < 0)
#define NW_C (cf != 0)
#define NW_V ((vf >> 31) != 0)
op_Beq:
    NW_BCOND(NW_Z);
op_Bne:
    NW_BCOND(!NW_Z);
op_Bcs:
    NW_BCOND(NW_C);
op_Bcc:
    NW_BCOND(!NW_C);
op_Bmi:
    NW_BCOND(NW_N);
op_Bpl:
    NW_BCOND(!NW_N);
op_Bvs:
    NW_BCOND(NW_V);
op_Bvc:
    NW_BCOND(!NW_V);
op_Bhi:
    NW_BCOND(NW_C && !NW_Z);
op_Bls:
    NW_BCOND(!NW_C || NW_Z);
op_Bge:
    NW_BCOND(NW_N == NW_V);
op_Blt:
    NW_BCOND(NW_N != NW_V);
op_Bgt:
    NW_BCOND(!NW_Z && NW_N == NW_V);
op_Ble:
    NW_BCOND(NW_Z || NW_N != NW_V);
#undef NW_Z
#undef NW_N
#undef NW_C
#undef NW_V
op_B:
    NW_JUMP(in->imm, 3);
op_Bl:
    r_[14] = (NW_PC() + 4) | 1u;
    NW_JUMP(in->imm, 4);
op_Svc:
    NW_SAVE(NW_PC());
    do_svc();
    NW_ENTER();
op_DebugHalt:
    --count;  // not executed
    NW_SAVE(NW_PC());
    halt();
    NW_ENTER();
op_Udf:
op_Undefined:
    fault_ = Fault::Undefined;
    fault_detail_ = 0;
    goto fault;

#undef NW_PC
#undef NW_SAVE
#undef NW_ENTER
#undef NW_BUDGET
#undef NW_DISPATCH_RECORD
#undef NW_DISPATCH
#undef NW_NEXT
#undef NW_JUMP
#undef NW_SLOW_ACCESS
#undef NW_LOAD
#undef NW_STORE
#undef NW_ADD
#undef NW_SUB
#undef NW_LOGICAL
#undef NW_FUSED_BRANCH
#undef NW_LOAD_OP
#undef NW_STORE_OP
#undef NW_MOVE_OP
#undef NW_BCOND
}

template void Cpu::execute<true>();
template void Cpu::execute<false>();

}  // namespace nwsim::core
