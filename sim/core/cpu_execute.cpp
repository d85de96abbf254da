// The core's run loop and its executor: one switch over pre-decoded instructions.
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
            case Op::DebugHalt:
                --count;  // not executed
                NW_SAVE();
                halt();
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

}  // namespace nwsim::core
