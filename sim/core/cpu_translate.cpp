// Translation of hot runs of decoded instructions into x86-64 code (see
// nwsim/core/translation_cache.h for what a block does and when it is used).
//
// Translated code keeps the flags in host registers, in the executor's form: r8 = N and Z (the
// result sign-extended), r9d = C (0 or 1), r10d = V (bit 31); up to four Thumb registers in rbx,
// rbp, r14 and r15 (RegisterCache), the others in the core's register array. rdi points at that
// array, rsi at the TranslatedState, r11 at RAM, r12 holds the budget and r13 the instruction
// count; rax, rcx and rdx are scratch. A block's entry saves the callee-saved registers and its
// exits jump into the next block past that entry, with the state where it expects it; calls into
// the core keep the caller-saved state on the stack around them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "cpu_internal.h"
#include "nwsim/core/cpu.h"
#include "x86_64_emitter.h"

namespace nwsim::core {

#if defined(__x86_64__) && defined(__linux__)

namespace {

using namespace x64;

// Records in a block at most. A longer straight run goes on in a block of its own, chained.
constexpr unsigned kMaxInstructions = 128;

Mem guest(unsigned reg) {
    return Mem{rdi, static_cast<std::int32_t>(4 * reg)};
}
Mem field(std::size_t offset) {
    return Mem{rsi, static_cast<std::int32_t>(offset)};
}
#define NW_FIELD(name) field(offsetof(TranslatedState, name))

bool is_conditional_branch(Op op) {
    return op >= Op::Beq && op <= Op::Ble;
}

unsigned registers_in(std::uint32_t list) {
    return static_cast<unsigned>(__builtin_popcount(list));
}

// The flags as liveness tracks them: N and Z are kept together.
constexpr unsigned kFlagNZ = 1, kFlagC = 2, kFlagV = 4, kAllFlags = 7;

// What an instruction does to the flags: reads before it runs and definitely writes. `stop`: the
// block may leave before it (a memory access or a checked branch target) or after it, so every
// flag must hold its value there.
struct FlagUse {
    unsigned reads = 0;
    unsigned writes = 0;
    bool stop = false;
};

FlagUse flag_use(const Insn &in) {
    switch (in.op) {
        case Op::AddsReg:
        case Op::SubsReg:
        case Op::AddsImm3:
        case Op::SubsImm3:
        case Op::AddsImm8:
        case Op::SubsImm8:
        case Op::CmpImm:
        case Op::CmpReg:
        case Op::CmpHi:
        case Op::Cmn:
        case Op::Rsbs:
            return {0, kAllFlags, false};
        case Op::Adcs:
        case Op::Sbcs:
            return {kFlagC, kAllFlags, false};
        case Op::LslImm:
        case Op::LsrImm:
        case Op::AsrImm:
            return {0, kFlagNZ | kFlagC, false};
        case Op::MovsReg:
        case Op::MovsImm:
        case Op::Ands:
        case Op::Eors:
        case Op::Orrs:
        case Op::Bics:
        case Op::Mvns:
        case Op::Muls:
        case Op::Tst:
        case Op::LslReg:  // C only for amounts other than 0
        case Op::LsrReg:
        case Op::AsrReg:
        case Op::RorReg:
            return {0, kFlagNZ, false};
        case Op::MovHi:
        case Op::AddHi:
        case Op::Adr:
        case Op::AddSpToReg:
        case Op::AddSp:
        case Op::SubSp:
        case Op::Sxth:
        case Op::Sxtb:
        case Op::Uxth:
        case Op::Uxtb:
        case Op::Rev:
        case Op::Nop:
        case Op::Cpsid:
        case Op::Mrs:
            return {};
        default:  // accesses, and CPSIE and MSR, which may leave after them
            return {0, 0, true};
    }
}

// A branch: the last instruction of a block.
bool ends_block(const Insn &in) {
    switch (in.op) {
        case Op::B:
        case Op::Bl:
        case Op::Bx:
        case Op::Blx:
        case Op::MovPc:
        case Op::AddPc:
            return true;
        case Op::Pop:
            return (in.imm & 0x8000) != 0;
        default:
            return is_conditional_branch(in.op) || first_of_pair(in).op != in.op;
    }
}

// Instructions a block runs; anything else ends it before that instruction.
bool translatable(const Insn &in) {
    switch (in.op) {
        case Op::LslImm:
        case Op::LsrImm:
        case Op::AsrImm:
        case Op::LslReg:
        case Op::LsrReg:
        case Op::AsrReg:
        case Op::RorReg:
        case Op::MovsReg:
        case Op::AddsReg:
        case Op::SubsReg:
        case Op::AddsImm3:
        case Op::SubsImm3:
        case Op::AddsImm8:
        case Op::SubsImm8:
        case Op::MovsImm:
        case Op::CmpImm:
        case Op::CmpReg:
        case Op::Ands:
        case Op::Eors:
        case Op::Orrs:
        case Op::Bics:
        case Op::Mvns:
        case Op::Muls:
        case Op::Tst:
        case Op::Adcs:
        case Op::Sbcs:
        case Op::Rsbs:
        case Op::Cmn:
        case Op::LdrLit:
        case Op::StrReg:
        case Op::StrhReg:
        case Op::StrbReg:
        case Op::LdrReg:
        case Op::LdrhReg:
        case Op::LdrbReg:
        case Op::LdrsbReg:
        case Op::LdrshReg:
        case Op::StrImm:
        case Op::StrbImm:
        case Op::StrhImm:
        case Op::StrSp:
        case Op::LdrImm:
        case Op::LdrbImm:
        case Op::LdrhImm:
        case Op::LdrSp:
        case Op::Adr:
        case Op::AddSpToReg:
        case Op::AddSp:
        case Op::SubSp:
        case Op::Sxth:
        case Op::Sxtb:
        case Op::Uxth:
        case Op::Uxtb:
        case Op::Rev:
        case Op::Push:
        case Op::Pop:
        case Op::Ldm:
        case Op::Stm:
        case Op::Nop:
        case Op::B:
        case Op::Bl:
        case Op::CmpImmB:
        case Op::SubsImmB:
        case Op::CmpRegB:
        case Op::TstB:
            return true;
        case Op::CmpHi:  // high registers other than the PC (its value is not kept in r_)
            return in.b != 15 && in.c != 15;
        case Op::MovHi:
        case Op::AddHi:
            return in.a != 15 && in.b != 15 && in.c != 15;
        case Op::Bx:
        case Op::Blx:
        case Op::MovPc:
        case Op::AddPc:
            return in.c != 15;
        case Op::Cpsie:
        case Op::Cpsid:
            return true;
        case Op::Mrs:  // of PRIMASK
            return in.imm == 16 && in.a != 13 && in.a != 15;
        case Op::Msr:
            return in.imm == 16 && in.b != 15;
        default:
            return is_conditional_branch(in.op);
    }
}

// Half-words of an instruction record (a fused pair is two instructions).
unsigned halfwords_of(const Insn &in) {
    switch (in.op) {
        case Op::Bl:
        case Op::Mrs:
        case Op::Msr:
        case Op::Barrier:
            return 2;
        default:
            return first_of_pair(in).op != in.op ? 2 : 1;
    }
}

// The code memories exits look their successors up in.
struct Regions {
    std::uint32_t ram_base, ram_size, xip_base, xip_size;
};

// The core a block runs on and its entries translated code calls (Cpu::translated_load, ...).
struct CoreCalls {
    const void *cpu;
    const void *load;
    const void *store;
    const void *primask;
};

// A place the block leaves from to the interpreter, with what it goes on with.
struct Exit {
    std::size_t jump;  // displacement to point at the exit's stub
    std::uint32_t pc;
    std::uint32_t instructions;
    std::uint32_t cycles;
    bool early;
};

// Thumb registers a block keeps in host registers (callee-saved, so calls out keep them): loaded at
// the block's entry, written back at every way out. Chosen per block from a first writing of it
// that counts the uses: the most used, with at least kMinUses.
struct RegisterCache {
    static constexpr Reg kHosts[] = {rbx, rbp, r14, r15};
    static constexpr unsigned kMinUses = 3;
    std::array<std::int8_t, 16> host{-1, -1, -1, -1, -1, -1, -1, -1,
                                     -1, -1, -1, -1, -1, -1, -1, -1};  // -1: in memory
    std::uint32_t written = 0;  // registers written back (those the block writes)
    // Counted while writing the block the first time.
    std::array<unsigned, 16> uses{};
    std::uint32_t writes = 0;

    bool cached(unsigned reg) const { return host[reg] >= 0; }
    Reg at(unsigned reg) const { return static_cast<Reg>(host[reg]); }
    void use(unsigned reg, bool write) {
        ++uses[reg];
        writes |= write ? 1u << reg : 0;
    }
    // The cache for the block whose first writing counted `counted`.
    static RegisterCache chosen(const RegisterCache &counted) {
        RegisterCache cache;
        std::array<unsigned, 16> uses = counted.uses;
        for (Reg host : kHosts) {
            unsigned best = 0;
            for (unsigned r = 1; r < 15; ++r) {
                if (uses[r] > uses[best]) {
                    best = r;
                }
            }
            if (uses[best] < kMinUses) {
                break;
            }
            cache.host[best] = static_cast<std::int8_t>(host);
            cache.written |= counted.writes & (1u << best);
            uses[best] = 0;
        }
        return cache;
    }
};

// The budget (cycles left) and the instructions executed live in host registers while blocks run.
constexpr Reg kBudget = r12;
constexpr Reg kCount = r13;

// Host registers a block's entry saves for its caller (an even count: with the return address and
// the 8 bytes below them, calls out find the stack aligned to 16 bytes).
constexpr Reg kSaved[] = {r12, r13, rbx, rbp, r14, r15};

// The shared exits (SharedExits), written at `origin`.
void write_shared(Emitter &e, const Regions &regions, std::size_t &leave_quietly,
                  std::size_t &leave) {
    // The look-up: into the block at the address in eax when its memory's table has one and the
    // budget covers a pass of it; else out (eax kept).
    std::vector<std::size_t> out;
    e.lea(rcx, Mem{rax, -static_cast<std::int32_t>(regions.ram_base)});
    e.alu_ri(kCmp, rcx, regions.ram_size);
    const std::size_t not_ram = e.jcc(kAboveEqual);
    e.mov_load64(rdx, NW_FIELD(ram_entries));
    const std::size_t look = e.jmp();
    e.bind(not_ram);
    e.lea(rcx, Mem{rax, -static_cast<std::int32_t>(regions.xip_base)});
    e.alu_ri(kCmp, rcx, regions.xip_size);
    out.push_back(e.jcc(kAboveEqual));
    e.mov_load64(rdx, NW_FIELD(xip_readable));  // code runs from the window while readable
    e.cmp_mem8_imm(Mem{rdx, 0}, 0);
    out.push_back(e.jcc(kEqual));
    e.mov_load64(rdx, NW_FIELD(xip_entries));
    e.bind(look);
    e.shr_imm(rcx, 1);
    e.mov_load(rdx, Mem{rdx, 0, rcx, 4});
    e.alu_ri(kCmp, rdx, TranslationTable::kBlock);
    out.push_back(e.jcc(kBelow));
    e.alu_ri(kCmp, rdx, TranslationTable::kNever);
    out.push_back(e.jcc(kEqual));
    e.alu_ri(kAnd, rdx, ~TranslationTable::kBlock);
    e.imul_rri(rdx, rdx, sizeof(TranslatedBlock));
    e.add_load64(rdx, NW_FIELD(blocks));
    e.mov_load64(rcx, Mem{rdx, static_cast<std::int32_t>(offsetof(TranslatedBlock, pass_cycles))});
    e.cmp_rr64(kBudget, rcx);
    out.push_back(e.jcc(kLessEqual));
    e.jmp_mem(Mem{rdx, static_cast<std::int32_t>(offsetof(TranslatedBlock, body))});
    // The way out: the state back, with the address to go on at from eax.
    leave_quietly = e.size();
    for (std::size_t j : out) {
        e.bind(j);
    }
    e.mov_store_imm(NW_FIELD(left_early), 0);
    leave = e.size();
    e.mov_store(NW_FIELD(exit_pc), rax);
    e.mov_store64(NW_FIELD(nz), r8);
    e.mov_store(NW_FIELD(c), r9);
    e.mov_store(NW_FIELD(v), r10);
    e.mov_store64(NW_FIELD(budget), kBudget);
    e.mov_store64(NW_FIELD(count), kCount);
    e.alu_ri64(kAdd, rsp, 8);
    for (std::size_t i = std::size(kSaved); i-- > 0;) {
        e.pop(kSaved[i]);
    }
    e.ret();
}

// The block being written: its state in host registers and its exits.
class BlockWriter {
  public:
    BlockWriter(std::uint32_t start, std::uint32_t number, const SharedExits &shared,
                std::uintptr_t origin, std::uint32_t region_base, std::uint32_t region_size,
                const CoreCalls &core, RegisterCache &cache, bool counting)
        : e_(origin),
          start_(start),
          number_(number),
          shared_(shared),
          region_base_(region_base),
          region_size_(region_size),
          core_(core),
          cache_(cache),
          counting_(counting) {}

    Emitter &emitter() { return e_; }
    const CoreCalls &core() const { return core_; }
    RegisterCache &cache() { return cache_; }
    bool counting() const { return counting_; }

    // The cached registers back to the core's array, before every way out.
    void write_back() {
        for (unsigned r = 0; r < 16; ++r) {
            if (cache_.written & (1u << r)) {
                e_.mov_store(guest(r), cache_.at(r));
            }
        }
    }
    std::size_t top() const { return top_; }

    void prologue() {
        for (Reg r : kSaved) {
            e_.push(r);
        }
        e_.alu_ri64(kSub, rsp, 8);  // calls out find the stack aligned to 16 bytes
        e_.mov_load64(r8, NW_FIELD(nz));
        e_.mov_load(r9, NW_FIELD(c));
        e_.mov_load(r10, NW_FIELD(v));
        e_.mov_load64(r11, NW_FIELD(ram));
        e_.mov_load64(kBudget, NW_FIELD(budget));
        e_.mov_load64(kCount, NW_FIELD(count));
        top_ = e_.size();
        for (unsigned r = 0; r < 16; ++r) {
            if (cache_.cached(r)) {
                e_.mov_load(cache_.at(r), guest(r));
            }
        }
        loop_top_ = e_.size();
    }

    // Leaves before the instruction at `pc` (when the last x86 condition holds), after
    // `instructions` and `cycles` of this pass, for the interpreter to run it.
    void exit_early_if(Cond c, std::uint32_t pc, std::uint32_t instructions, std::uint32_t cycles) {
        exits_.push_back(Exit{e_.jcc(c), pc, instructions, cycles, true});
    }
    // Leaves at `pc` when the last x86 condition holds, after `instructions` and `cycles` of this
    // pass (the exits of an access made through the core: the executor looks at why).
    void exit_if(Cond c, std::uint32_t pc, std::uint32_t instructions, std::uint32_t cycles) {
        exits_.push_back(Exit{e_.jcc(c), pc, instructions, cycles, false});
    }
    // Calls `function` (one of Cpu's translated_ entries) with the core in rdi and the other
    // arguments set by the caller in esi, rdx, ecx and r8d; the block's state is kept around it.
    // The result is in rax.
    template <typename SetArguments>
    void call(const void *function, SetArguments set_arguments) {
        static constexpr Reg kKept[] = {rdi, rsi, r8, r9, r10, r11};  // an even count: aligned
        for (Reg r : kKept) {
            e_.push(r);
        }
        set_arguments();
        e_.mov_imm64(rdi, reinterpret_cast<std::uintptr_t>(core_.cpu));
        e_.mov_imm64(rax, reinterpret_cast<std::uintptr_t>(function));
        e_.call_r(rax);
        for (std::size_t i = std::size(kKept); i-- > 0;) {
            e_.pop(kKept[i]);
        }
    }
    // Leaves to the interpreter at `pc` (an instruction no block starts with).
    void exit_always(std::uint32_t pc, std::uint32_t instructions, std::uint32_t cycles) {
        exits_.push_back(Exit{e_.jmp(), pc, instructions, cycles, false});
    }
    // Goes on at `pc` after `instructions` and `cycles`: straight into its block once linked
    // (LinkSite), else out, asking for the link.
    void chain_to(std::uint32_t pc, std::uint32_t instructions, std::uint32_t cycles) {
        write_back();
        charge(instructions, cycles);
        e_.mov_imm(rax, pc);
        if (pc - region_base_ >= region_size_) {
            // Another memory: looked up each time (its code runs only while it can be read).
            e_.jmp_address(shared_.look_up);
            return;
        }
        const std::size_t site = e_.size();
        e_.alu_ri64(kCmp, kBudget, LinkSite::kUnlinked);
        const std::size_t linked = e_.jcc(kGreater);  // to the stub below until linked
        // The budget does not cover a pass of the successor.
        e_.jmp_address(shared_.leave_quietly);
        e_.bind(linked);
        const std::size_t here = e_.lea_rip(rdx);
        e_.bind_at(here, site);
        e_.mov_store64(NW_FIELD(link_site), rdx);
        e_.jmp_address(shared_.leave_quietly);
        if (linked - site != LinkSite::kJump || e_.size() < site + LinkSite::kEnd) {
            std::abort();  // the emitter's forms changed size: links would patch the wrong bytes
        }
    }
    // The same to the address in eax, computed by the block: its block is looked up.
    void chain_to_rax(std::uint32_t instructions, std::uint32_t cycles) {
        write_back();
        charge(instructions, cycles);
        e_.jmp_address(shared_.look_up);
    }
    // Back to the top for another pass while the budget covers one, else out to the start.
    void loop(std::uint32_t instructions, std::uint32_t cycles, std::int64_t pass_cycles) {
        charge(instructions, cycles);
        e_.alu_ri64(kCmp, kBudget, static_cast<std::int32_t>(pass_cycles));
        e_.jcc_to(kGreater, loop_top_);
        exit_always(start_, 0, 0);
    }

    // The exits' stubs, one for each place and count.
    void finish() {
        std::vector<std::pair<Exit, std::size_t>> stubs;  // an exit and where its stub is
        for (const Exit &x : exits_) {
            const auto same = std::find_if(stubs.begin(), stubs.end(), [&](const auto &stub) {
                return stub.first.pc == x.pc && stub.first.instructions == x.instructions &&
                       stub.first.cycles == x.cycles && stub.first.early == x.early;
            });
            if (same != stubs.end()) {
                e_.bind_at(x.jump, same->second);
                continue;
            }
            stubs.emplace_back(x, e_.size());
            e_.bind(x.jump);
            write_back();
            e_.mov_imm(rax, x.pc);
            charge(x.instructions, x.cycles);
            if (x.early) {
                e_.mov_store_imm(NW_FIELD(left_early), number_ + 1);
                e_.jmp_address(shared_.leave);
            } else {
                e_.jmp_address(shared_.leave_quietly);
            }
        }
    }

    // --- flags from the x86 flags of the last operation, those of `live` only
    // N, Z from eax; C from the carry (`borrow`: C is its inverse, as after a subtraction) and V
    // from the overflow. r9 only ever holds 0 or 1, so setting its low byte sets C; the shift
    // that moves V to bit 31 drops whatever r10 held above its low byte.
    void arithmetic_flags(bool borrow, unsigned live, Reg result = rax) {
        if (live & kFlagC) {
            e_.setcc(borrow ? kAboveEqual : kBelow, r9);
        }
        if (live & kFlagNZ) {
            e_.movsxd(r8, result);
        }
        if (live & kFlagV) {
            e_.setcc(kOverflow, r10);
            e_.shl_imm(r10, 31);
        }
    }
    void carry_flag(unsigned live) {
        if (live & kFlagC) {
            e_.setcc(kBelow, r9);
        }
    }
    void nz_flags(unsigned live, Reg result = rax) {
        if (live & kFlagNZ) {
            e_.movsxd(r8, result);
        }
    }

    // Jumps (returned for bind()) when the Thumb condition `cond` (EQ 0 ... LE 13) does not hold.
    std::size_t skip_unless(unsigned cond) {
        switch (cond) {
            case 0:  // EQ
            case 1:  // NE
                e_.test_rr(r8, r8);
                return e_.jcc(cond == 0 ? kNotEqual : kEqual);
            case 2:  // CS
            case 3:  // CC
                e_.test_rr(r9, r9);
                return e_.jcc(cond == 2 ? kEqual : kNotEqual);
            case 4:  // MI
            case 5:  // PL
                e_.test_rr64(r8, r8);
                return e_.jcc(cond == 4 ? kNotSign : kSign);
            case 6:  // VS
            case 7:  // VC
                e_.test_rr(r10, r10);
                return e_.jcc(cond == 6 ? kNotSign : kSign);
            case 8:    // HI: C and not Z
            case 9: {  // LS: not C or Z
                // eax = C and not Z (1 or 0)
                e_.test_rr(r8, r8);
                e_.setcc(kNotEqual, rax);
                e_.alu_rr(kAnd, rax, r9);
                e_.movzx8_rr(rax, rax);
                e_.test_rr(rax, rax);
                return e_.jcc(cond == 8 ? kEqual : kNotEqual);
            }
            default: {  // GE, LT, GT, LE from N xor V and Z
                e_.mov_rr64(rax, r8);
                e_.shr64_imm(rax, 32);
                e_.alu_rr(kXor, rax, r10);  // bit 31: N != V
                if (cond == 10 || cond == 11) {
                    e_.test_rr(rax, rax);
                    return e_.jcc(cond == 10 ? kSign : kNotSign);
                }
                // GT: not Z and N == V; LE: Z or N != V
                e_.shr_imm(rax, 31);  // 1: N != V
                e_.test_rr(r8, r8);
                e_.setcc(kEqual, rcx);  // 1: Z
                e_.alu_rr(kOr, rax, rcx);
                e_.movzx8_rr(rax, rax);
                e_.test_rr(rax, rax);
                return e_.jcc(cond == 12 ? kNotEqual : kEqual);
            }
        }
    }

  private:
    void charge(std::uint32_t instructions, std::uint32_t cycles) {
        if (cycles != 0) {
            e_.alu_ri64(kSub, kBudget, static_cast<std::int32_t>(cycles));
        }
        if (instructions != 0) {
            e_.alu_ri64(kAdd, kCount, static_cast<std::int32_t>(instructions));
        }
    }

    Emitter e_;
    std::uint32_t start_;
    std::uint32_t number_;
    SharedExits shared_;
    std::uint32_t region_base_, region_size_;  // the block's own memory
    CoreCalls core_;
    RegisterCache &cache_;
    bool counting_;
    std::size_t top_ = 0;
    std::size_t loop_top_ = 0;
    std::vector<Exit> exits_;
};

// Host code for one instruction at a time, by class of instruction. `done` and `cycles` are the
// instructions and cycles of the pass before the instruction at `pc`.
class InsnTranslator {
  public:
    InsnTranslator(BlockWriter &w, std::uint32_t start)
        : w_(w), e_(w.emitter()), c_(w.cache()), start_(start) {}

    std::uint32_t done = 0;
    std::uint32_t cycles = 0;
    std::int64_t pass_cycles = 0;
    std::uint32_t pc = 0;
    unsigned live = kAllFlags;  // flags read after this instruction before written again
    // A conditional branch comes next: flags may stay in the x86 flags for it to branch on.
    bool branch_next = false;

    // Writes `in` (not a fused pair); its cycles, or 0 when it ended the block.
    std::uint32_t translate(const Insn &in) {
        switch (in.op) {
            case Op::LslImm:
            case Op::LsrImm:
            case Op::AsrImm:
                shift_by_immediate(in);
                return 1;
            case Op::LslReg:
            case Op::LsrReg:
            case Op::AsrReg:
            case Op::RorReg:
                shift_by_register(in);
                return 1;
            case Op::AddsReg:
            case Op::Cmn:
            case Op::SubsReg:
            case Op::CmpReg:
            case Op::CmpHi:
            case Op::AddsImm3:
            case Op::AddsImm8:
            case Op::SubsImm3:
            case Op::SubsImm8:
            case Op::CmpImm:
            case Op::Adcs:
            case Op::Sbcs:
            case Op::Rsbs:
                arithmetic(in);
                return 1;
            case Op::LdrLit:
            case Op::LdrReg:
            case Op::LdrhReg:
            case Op::LdrbReg:
            case Op::LdrsbReg:
            case Op::LdrshReg:
            case Op::LdrImm:
            case Op::LdrhImm:
            case Op::LdrbImm:
            case Op::LdrSp:
            case Op::StrReg:
            case Op::StrhReg:
            case Op::StrbReg:
            case Op::StrImm:
            case Op::StrhImm:
            case Op::StrbImm:
            case Op::StrSp:
                load_store(in);
                return 2;
            case Op::Push:
            case Op::Stm:
                store_multiple(in);
                return 1 + registers_in(in.imm);
            case Op::Pop:
            case Op::Ldm:
                return load_multiple(in);
            case Op::B:
            case Op::Bl:
            case Op::Bx:
            case Op::Blx:
            case Op::MovPc:
            case Op::AddPc:
                branch(in);
                return 0;
            case Op::Cpsid:
            case Op::Cpsie:
            case Op::Mrs:
            case Op::Msr:
                return primask(in);
            default:
                if (is_conditional_branch(in.op)) {
                    conditional_branch(
                        static_cast<unsigned>(in.op) - static_cast<unsigned>(Op::Beq), in.imm);
                    return 0;
                }
                logical_or_move(in);
                return 1;
        }
    }

    // A conditional branch at `pc` (taken: `target`, 3 cycles; not taken: on, 1 cycle). Right
    // after the instruction that set the flags it branches on the x86 flags, where they say the
    // same, and the Thumb flags are written on each way.
    void conditional_branch(unsigned cond, std::uint32_t target) {
        pass_cycles = cycles + 3;
        const FlagSource source = pending_;
        pending_ = FlagSource::None;
        Cond taken_when;
        if (source != FlagSource::None && x86_condition(source, cond, taken_when)) {
            const std::size_t taken = e_.jcc(taken_when);
            materialize(source);
            w_.chain_to(pc + 2, done + 1, cycles + 1);
            e_.bind(taken);
            materialize(source);
            taken_branch(target);
            return;
        }
        materialize(source);
        const std::size_t not_taken = w_.skip_unless(cond);
        taken_branch(target);
        e_.bind(not_taken);
        w_.chain_to(pc + 2, done + 1, cycles + 1);
    }

  private:
    // Where the x86 flags of the last instruction came from, while its Thumb flags are not yet
    // written (a conditional branch comes next).
    enum class FlagSource { None, Addition, Subtraction, Logical };

    static bool x86_condition(FlagSource source, unsigned cond, Cond &out) {
        // EQ NE CS CC MI PL VS VC HI LS GE LT GT LE after a subtraction (x86 borrows where Thumb
        // clears C)
        static constexpr Cond kAfterSubtraction[14] = {
            kEqual,      kNotEqual, kAboveEqual, kBelow,        kSign, kNotSign, kOverflow,
            kNoOverflow, kAbove,    kBelowEqual, kGreaterEqual, kLess, kGreater, kLessEqual};
        if (source == FlagSource::Subtraction) {
            out = kAfterSubtraction[cond];
            return true;
        }
        if (cond == 2 || cond == 3) {  // CS, CC: the carry of an addition is Thumb's
            out = cond == 2 ? kBelow : kAboveEqual;
            return source == FlagSource::Addition;
        }
        if (cond == 8 || cond == 9) {  // HI, LS: C and Z together have no x86 condition
            return false;
        }
        // A logical operation leaves C and V: only the conditions on N and Z.
        out = kAfterSubtraction[cond];
        return source == FlagSource::Addition || cond <= 1 || cond == 4 || cond == 5;
    }

    void materialize(FlagSource source) {
        if (source == FlagSource::Logical) {
            w_.nz_flags(kAllFlags, pending_result_);
        } else if (source != FlagSource::None) {
            w_.arithmetic_flags(source == FlagSource::Subtraction, kAllFlags, pending_result_);
        }
    }

    void taken_branch(std::uint32_t target) {
        if (target == start_) {
            w_.loop(done + 1, cycles + 3, pass_cycles);
        } else {
            w_.chain_to(target, done + 1, cycles + 3);
        }
    }

    void arithmetic_flags(FlagSource source) {
        if (branch_next) {
            pending_ = source;
            pending_result_ = result_;
        } else {
            w_.arithmetic_flags(source == FlagSource::Subtraction, live, result_);
        }
    }
    void logical_flags() {
        if (branch_next) {
            pending_ = FlagSource::Logical;
            pending_result_ = result_;
        } else {
            w_.nz_flags(live, result_);
        }
    }

    FlagSource pending_ = FlagSource::None;
    Reg pending_result_ = rax;

    // A result computed in place in the destination's host register when it is cached and also
    // the first operand (ADDS r1, r1, r0; EORS r2, r1), else in eax from the first operand and
    // stored after.
    Reg result_ = rax;
    Reg begin(unsigned destination, unsigned first) {
        if (destination == first && c_.cached(destination)) {
            use(first, false);
            result_ = c_.at(destination);
        } else {
            load(rax, first);
            result_ = rax;
        }
        return result_;
    }
    void end(unsigned destination) {
        if (result_ == rax) {  // always while counting: nothing is cached then
            store_result(destination);
        }
        result_ = rax;
    }

    // Thumb registers, from the cache or the core's array (counted while counting).
    void load(Reg dst, unsigned reg) {
        use(reg, false);
        c_.cached(reg) ? e_.mov_rr(dst, c_.at(reg)) : e_.mov_load(dst, guest(reg));
    }
    void alu(Alu op, Reg dst, unsigned reg) {
        use(reg, false);
        c_.cached(reg) ? e_.alu_rr(op, dst, c_.at(reg)) : e_.alu_rm(op, dst, guest(reg));
    }
    void store(unsigned reg, Reg src) {
        use(reg, true);
        c_.cached(reg) ? e_.mov_rr(c_.at(reg), src) : e_.mov_store(guest(reg), src);
    }
    void store_imm(unsigned reg, std::uint32_t imm) {
        use(reg, true);
        c_.cached(reg) ? e_.mov_imm(c_.at(reg), imm) : e_.mov_store_imm(guest(reg), imm);
    }
    // Zero or sign extension of the low `bits` of a register.
    void extend(bool sign, unsigned bits, Reg dst, unsigned reg) {
        use(reg, false);
        if (c_.cached(reg)) {
            const Reg r = c_.at(reg);
            if (bits == 8) {
                sign ? e_.movsx8_rr(dst, r) : e_.movzx8_rr(dst, r);
            } else {
                sign ? e_.movsx16_rr(dst, r) : e_.movzx16_rr(dst, r);
            }
            return;
        }
        const Mem m = guest(reg);
        if (bits == 8) {
            sign ? e_.movsx8_load(dst, m) : e_.movzx8_load(dst, m);
        } else {
            sign ? e_.movsx16_load(dst, m) : e_.movzx16_load(dst, m);
        }
    }
    void imul(Reg dst, unsigned reg) {
        use(reg, false);
        c_.cached(reg) ? e_.imul_rr(dst, c_.at(reg)) : e_.imul_rm(dst, guest(reg));
    }
    void use(unsigned reg, bool write) {
        if (w_.counting()) {
            c_.use(reg, write);
        }
    }

    void store_result(unsigned reg) { store(reg, rax); }

    void shift_by_immediate(const Insn &in) {
        load(rax, in.b);
        if (in.op == Op::LslImm) {
            e_.shl_imm(rax, static_cast<std::uint8_t>(in.imm));
            w_.carry_flag(live);
        } else if (in.imm == 32) {
            e_.mov_rr(r9, rax);
            e_.shr_imm(r9, 31);
            if (in.op == Op::LsrImm) {
                e_.alu_rr(kXor, rax, rax);
            } else {
                e_.sar_imm(rax, 31);
            }
        } else {
            if (in.op == Op::LsrImm) {
                e_.shr_imm(rax, static_cast<std::uint8_t>(in.imm));
            } else {
                e_.sar_imm(rax, static_cast<std::uint8_t>(in.imm));
            }
            w_.carry_flag(live);
        }
        store_result(in.a);
        w_.nz_flags(live);
    }

    // Amounts from the low byte of the register: 0 keeps the value and the carry; 1-31 shift with
    // the carry from the last bit out; 32 and more as the architecture gives them.
    void shift_by_register(const Insn &in) {
        load(rax, in.b);
        extend(false, 8, rcx, in.c);
        e_.test_rr(rcx, rcx);
        const std::size_t unchanged = e_.jcc(kEqual);
        if (in.op == Op::RorReg) {
            e_.ror_cl(rax);  // by the amount modulo 32; C is bit 31 of the result
            e_.mov_rr(r9, rax);
            e_.shr_imm(r9, 31);
            e_.bind(unchanged);
            store_result(in.a);
            w_.nz_flags(live);
            return;
        }
        e_.alu_ri(kCmp, rcx, 32);
        const std::size_t large = e_.jcc(kAboveEqual);
        if (in.op == Op::LslReg) {
            e_.shl_cl(rax);
        } else if (in.op == Op::LsrReg) {
            e_.shr_cl(rax);
        } else {
            e_.sar_cl(rax);
        }
        w_.carry_flag(live);
        const std::size_t shifted = e_.jmp();
        e_.bind(large);
        if (in.op == Op::AsrReg) {
            e_.sar_imm(rax, 31);  // every bit and the carry are the sign
            e_.mov_rr(r9, rax);
            e_.alu_ri(kAnd, r9, 1);
        } else {
            // 32: C is the last bit out (bit 0 for LSL, bit 31 for LSR); more: C is 0
            e_.mov_rr(r9, rax);
            if (in.op == Op::LsrReg) {
                e_.shr_imm(r9, 31);
            } else {
                e_.alu_ri(kAnd, r9, 1);
            }
            e_.alu_ri(kCmp, rcx, 32);
            const std::size_t exactly_32 = e_.jcc(kEqual);
            e_.alu_rr(kXor, r9, r9);
            e_.bind(exactly_32);
            e_.alu_rr(kXor, rax, rax);
        }
        e_.bind(shifted);
        e_.bind(unchanged);
        store_result(in.a);
        w_.nz_flags(live);
    }

    void arithmetic(const Insn &in) {
        switch (in.op) {
            case Op::AddsReg: {
                const Reg r = begin(in.a, in.b);
                alu(kAdd, r, in.c);
                arithmetic_flags(FlagSource::Addition);
                end(in.a);
                break;
            }
            case Op::Cmn:
                load(rax, in.b);
                alu(kAdd, rax, in.c);
                arithmetic_flags(FlagSource::Addition);
                break;
            case Op::SubsReg: {
                const Reg r = begin(in.a, in.b);
                alu(kSub, r, in.c);
                arithmetic_flags(FlagSource::Subtraction);
                end(in.a);
                break;
            }
            case Op::CmpReg:
            case Op::CmpHi:
                load(rax, in.b);
                alu(kSub, rax, in.c);
                arithmetic_flags(FlagSource::Subtraction);
                break;
            case Op::AddsImm3:
            case Op::AddsImm8: {
                const Reg r = begin(in.a, in.b);
                e_.alu_ri(kAdd, r, in.imm);
                arithmetic_flags(FlagSource::Addition);
                end(in.a);
                break;
            }
            case Op::SubsImm3:
            case Op::SubsImm8: {
                const Reg r = begin(in.a, in.b);
                e_.alu_ri(kSub, r, in.imm);
                arithmetic_flags(FlagSource::Subtraction);
                end(in.a);
                break;
            }
            case Op::CmpImm:
                load(rax, in.b);
                e_.alu_ri(kSub, rax, in.imm);
                arithmetic_flags(FlagSource::Subtraction);
                break;
            case Op::Adcs:
            case Op::Sbcs: {
                const Reg r = begin(in.a, in.b);
                e_.bt_imm(r9, 0);
                if (in.op == Op::Adcs) {
                    alu(kAdc, r, in.c);
                } else {
                    e_.cmc();  // x86 borrows what Thumb's carry does not
                    alu(kSbb, r, in.c);
                }
                arithmetic_flags(in.op == Op::Sbcs ? FlagSource::Subtraction
                                                   : FlagSource::Addition);
                end(in.a);
                break;
            }
            default:  // RSBS
                e_.alu_rr(kXor, rax, rax);
                alu(kSub, rax, in.c);
                arithmetic_flags(FlagSource::Subtraction);
                store_result(in.a);
                break;
        }
    }

    void logical_or_move(const Insn &in) {
        switch (in.op) {
            case Op::MovsReg:
                load(rax, in.b);
                store_result(in.a);
                w_.nz_flags(live);
                break;
            case Op::MovsImm:
                store_imm(in.a, in.imm);
                if (live & kFlagNZ) {
                    e_.mov_imm(r8, in.imm);
                }
                break;
            case Op::Ands:
            case Op::Eors:
            case Op::Orrs:
            case Op::Tst: {
                const Alu op = in.op == Op::Eors ? kXor : in.op == Op::Orrs ? kOr : kAnd;
                if (in.op == Op::Tst) {
                    load(rax, in.b);
                    alu(op, rax, in.c);
                    logical_flags();
                    break;
                }
                const Reg r = begin(in.a, in.b);
                alu(op, r, in.c);
                logical_flags();
                end(in.a);
                break;
            }
            case Op::Bics:
            case Op::Mvns:
                load(rax, in.c);
                e_.not_r(rax);
                if (in.op == Op::Bics) {
                    alu(kAnd, rax, in.b);
                    store_result(in.a);
                    logical_flags();
                    break;
                }
                store_result(in.a);
                w_.nz_flags(live);
                break;
            case Op::Muls:
                load(rax, in.b);
                imul(rax, in.c);
                store_result(in.a);
                w_.nz_flags(live);
                break;
            case Op::AddHi:
            case Op::MovHi:
                load(rax, in.c);
                if (in.op == Op::AddHi) {
                    alu(kAdd, rax, in.b);
                }
                if (in.a == 13) {
                    e_.alu_ri(kAnd, rax, ~3u);
                }
                store_result(in.a);
                break;
            case Op::Adr:
                store_imm(in.a, in.imm);
                break;
            case Op::AddSpToReg:
            case Op::AddSp:
            case Op::SubSp:
                load(rax, 13);
                e_.alu_ri(in.op == Op::SubSp ? kSub : kAdd, rax, in.imm);
                store_result(in.a);
                break;
            case Op::Sxth:
                extend(true, 16, rax, in.c);
                store_result(in.a);
                break;
            case Op::Sxtb:
                extend(true, 8, rax, in.c);
                store_result(in.a);
                break;
            case Op::Uxth:
                extend(false, 16, rax, in.c);
                store_result(in.a);
                break;
            case Op::Uxtb:
                extend(false, 8, rax, in.c);
                store_result(in.a);
                break;
            case Op::Rev:
                load(rax, in.c);
                e_.bswap(rax);
                store_result(in.a);
                break;
            default:  // NOP
                break;
        }
    }

    // PRIMASK: set (CPSID) and read (MRS) here; cleared (CPSIE, MSR) through the core, which
    // says whether an interrupt is taken now: then the block leaves after the instruction.
    std::uint32_t primask(const Insn &in) {
        if (in.op == Op::Cpsid || in.op == Op::Mrs) {
            e_.mov_load64(rcx, NW_FIELD(primask));
            if (in.op == Op::Mrs) {
                e_.movzx8_load(rax, Mem{rcx, 0});
                store_result(in.a);
                return 4;
            }
            e_.mov_imm(rax, 1);
            e_.mov_store8(Mem{rcx, 0}, rax);
            return 1;
        }
        const bool msr = in.op == Op::Msr;
        w_.call(w_.core().primask, [&] {
            if (msr) {
                load(rsi, in.b);
            } else {
                e_.mov_imm(rsi, 0);
            }
        });
        const std::uint32_t cost = msr ? 4 : 1;
        e_.test_rr(rax, rax);
        w_.exit_if(kNotEqual, pc + (msr ? 4 : 2), done + 1, cycles + cost);
        return cost;
    }

    // A data access of `bytes` bytes (`size`-aligned) at the address in edx: leaves early unless
    // aligned and wholly in RAM (or, for loads, in the readable flash window). Then rcx holds the
    // RAM or window offset and the access is made by `access` with the memory's host base in the
    // given register.
    template <typename Access>
    void memory_access(unsigned size, unsigned bytes, bool store, Access access) {
        if (size > 1) {
            e_.test_ri(rdx, size - 1);
            w_.exit_early_if(kNotEqual, pc, done, cycles);
        }
        e_.lea(rcx, Mem{rdx, -static_cast<std::int32_t>(kRamBase)});
        e_.alu_ri(kCmp, rcx, kRamSize - bytes);
        if (store) {
            w_.exit_early_if(kAbove, pc, done, cycles);
            // A store into a page holding decoded code is the interpreter's (it drops the code).
            e_.mov_load64(rdx, NW_FIELD(ram_code_pages));
            e_.mov_rr(rax, rcx);
            e_.shr_imm(rax, kPageShift);
            e_.cmp_mem8_imm(Mem{rdx, 0, rax}, 0);
            w_.exit_early_if(kNotEqual, pc, done, cycles);
            if (bytes > 4) {  // and the page of its last word
                e_.lea(rax, Mem{rcx, static_cast<std::int32_t>(bytes - 1)});
                e_.shr_imm(rax, kPageShift);
                e_.cmp_mem8_imm(Mem{rdx, 0, rax}, 0);
                w_.exit_early_if(kNotEqual, pc, done, cycles);
            }
            access(r11);
            return;
        }
        const std::size_t not_ram = e_.jcc(kAbove);
        access(r11);
        const std::size_t done_ram = e_.jmp();
        e_.bind(not_ram);
        e_.lea(rcx, Mem{rdx, -static_cast<std::int32_t>(kXipBase)});
        e_.alu_ri(kCmp, rcx, kXipSize - bytes);
        w_.exit_early_if(kAbove, pc, done, cycles);
        e_.mov_load64(rax, NW_FIELD(xip_readable));
        e_.cmp_mem8_imm(Mem{rax, 0}, 0);
        w_.exit_early_if(kEqual, pc, done, cycles);
        e_.mov_load64(rax, NW_FIELD(xip));
        access(rax);
        e_.bind(done_ram);
    }

    void load_store(const Insn &in) {
        unsigned size = 4;
        bool sign = false;
        switch (in.op) {
            case Op::LdrhReg:
            case Op::LdrhImm:
            case Op::StrhReg:
            case Op::StrhImm:
                size = 2;
                break;
            case Op::LdrshReg:
                size = 2;
                sign = true;
                break;
            case Op::LdrbReg:
            case Op::LdrbImm:
            case Op::StrbReg:
            case Op::StrbImm:
                size = 1;
                break;
            case Op::LdrsbReg:
                size = 1;
                sign = true;
                break;
            default:
                break;
        }
        // The address into edx.
        switch (in.op) {
            case Op::LdrLit:
                e_.mov_imm(rdx, in.imm);
                break;
            case Op::LdrReg:
            case Op::LdrhReg:
            case Op::LdrbReg:
            case Op::LdrsbReg:
            case Op::LdrshReg:
            case Op::StrReg:
            case Op::StrhReg:
            case Op::StrbReg:
                load(rdx, in.b);
                alu(kAdd, rdx, in.c);
                break;
            default: {
                const bool sp = in.op == Op::LdrSp || in.op == Op::StrSp;
                load(rdx, sp ? 13 : in.b);
                if (in.imm != 0) {
                    e_.alu_ri(kAdd, rdx, in.imm);
                }
                break;
            }
        }
        const bool store = in.op == Op::StrReg || in.op == Op::StrhReg || in.op == Op::StrbReg ||
                           in.op == Op::StrImm || in.op == Op::StrhImm || in.op == Op::StrbImm ||
                           in.op == Op::StrSp;
        single_access(size, sign, store, in.a);
    }

    // A load or store of `size` bytes between the address in edx and register `reg`: aligned
    // RAM (and for loads the readable flash window) directly; a store into a page holding decoded
    // code and every other address through the core's memory paths, called at the access's
    // virtual time. After such a call the block leaves before the instruction when it faulted,
    // and after it when the access needs the executor (TranslatedState::AccessExit).
    void single_access(unsigned size, bool sign, bool store, unsigned reg) {
        std::vector<std::size_t> slow;
        if (size > 1) {
            e_.test_ri(rdx, size - 1);
            slow.push_back(e_.jcc(kNotEqual));
        }
        e_.lea(rcx, Mem{rdx, -static_cast<std::int32_t>(kRamBase)});
        e_.alu_ri(kCmp, rcx, kRamSize - size);
        slow.push_back(e_.jcc(kAbove));
        const Mem ram{r11, 0, rcx};
        std::size_t join = 0;
        if (store) {
            e_.mov_rr(rax, rcx);
            e_.shr_imm(rax, kPageShift);
            e_.add_load64(rax, NW_FIELD(ram_code_pages));
            e_.cmp_mem8_imm(Mem{rax, 0}, 0);
            slow.push_back(e_.jcc(kNotEqual));
            load(rax, reg);
            if (size == 4) {
                e_.mov_store(ram, rax);
            } else if (size == 2) {
                e_.mov_store16(ram, rax);
            } else {
                e_.mov_store8(ram, rax);
            }
            join = e_.jmp();
        } else {
            std::vector<std::size_t> loaded;
            load_into_rax(size, sign, ram);
            loaded.push_back(e_.jmp());
            e_.bind(slow.back());  // not RAM: the flash window while it can be read
            slow.pop_back();
            e_.lea(rcx, Mem{rdx, -static_cast<std::int32_t>(kXipBase)});
            e_.alu_ri(kCmp, rcx, kXipSize - size);
            slow.push_back(e_.jcc(kAbove));
            e_.mov_load64(rax, NW_FIELD(xip_readable));
            e_.cmp_mem8_imm(Mem{rax, 0}, 0);
            slow.push_back(e_.jcc(kEqual));
            e_.mov_load64(rax, NW_FIELD(xip));
            load_into_rax(size, sign, Mem{rax, 0, rcx});
            loaded.push_back(e_.jmp());
            // Both ways join at the write of the register after the call.
            slow_access(slow, size, sign, store, reg, loaded[0], loaded[1]);
            return;
        }
        slow_access(slow, size, sign, store, reg, join);
    }

    void load_into_rax(unsigned size, bool sign, const Mem &m) {
        if (size == 4) {
            e_.mov_load(rax, m);
        } else if (size == 2) {
            sign ? e_.movsx16_load(rax, m) : e_.movzx16_load(rax, m);
        } else {
            sign ? e_.movsx8_load(rax, m) : e_.movzx8_load(rax, m);
        }
    }

    // The access through the core (from the `slow` jumps), then the join of the direct ways
    // (`direct`, and `also` for a load's second one).
    void slow_access(const std::vector<std::size_t> &slow, unsigned size, bool sign, bool store,
                     unsigned reg, std::size_t direct, std::size_t also = SIZE_MAX) {
        for (std::size_t j : slow) {
            e_.bind(j);
        }
        const std::int32_t elapsed = -static_cast<std::int32_t>(cycles);
        if (store) {
            w_.call(w_.core().store, [&] {
                load(r8, reg);
                e_.mov_rr(rsi, rdx);
                e_.lea64(rdx, Mem{kBudget, elapsed});
                e_.mov_imm(rcx, size);
            });
        } else {
            w_.call(w_.core().load, [&] {
                e_.mov_rr(rsi, rdx);
                e_.lea64(rdx, Mem{kBudget, elapsed});
                e_.mov_imm(rcx, size);
            });
        }
        e_.mov_rr64(rcx, rax);
        e_.shr64_imm(rcx, 32);
        e_.alu_ri(kCmp, rcx, TranslatedState::kFault);
        w_.exit_if(kEqual, pc, done, cycles);
        if (!store) {
            if (size == 2) {
                sign ? e_.movsx16_rr(rax, rax) : e_.movzx16_rr(rax, rax);
            } else if (size == 1) {
                sign ? e_.movsx8_rr(rax, rax) : e_.movzx8_rr(rax, rax);
            }
            store_result(reg);
        }
        e_.test_rr(rcx, rcx);
        w_.exit_if(kNotEqual, pc + 2, done + 1, cycles + 2);
        const std::size_t after = store ? SIZE_MAX : e_.jmp();
        e_.bind(direct);
        if (also != SIZE_MAX) {
            e_.bind(also);
        }
        if (!store) {
            store_result(reg);
            e_.bind(after);
        }
    }

    // PUSH (full descending from SP) and STMIA with write-back; lowest register at the lowest
    // address.
    void store_multiple(const Insn &in) {
        const unsigned n = registers_in(in.imm);
        const bool push = in.op == Op::Push;
        load(rdx, push ? 13 : in.b);
        if (push) {
            e_.alu_ri(kSub, rdx, 4 * n);
        }
        memory_access(4, 4 * n, true, [&](Reg base) {
            unsigned k = 0;
            for (unsigned i = 0; i < 15; ++i) {
                if (in.imm & (1u << i)) {
                    load(rax, i);
                    e_.mov_store(Mem{base, static_cast<std::int32_t>(4 * k), rcx}, rax);
                    ++k;
                }
            }
        });
        // The new SP or base from the RAM offset.
        e_.lea(rax, Mem{rcx, static_cast<std::int32_t>(kRamBase + (push ? 0 : 4 * n))});
        store_result(push ? 13 : in.b);
    }

    // POP (with PC: a return) and LDMIA, write-back unless the base is loaded. The return target
    // is checked before anything is written: one that changes state or returns from an exception
    // is the interpreter's. Returns the cycles, or 0 when it ended the block.
    std::uint32_t load_multiple(const Insn &in) {
        const unsigned n = registers_in(in.imm);
        const bool pop = in.op == Op::Pop;
        const bool returns = pop && (in.imm & 0x8000);
        load(rdx, pop ? 13 : in.b);
        memory_access(4, 4 * n, false, [&](Reg base) {
            if (base == rax) {  // the window's base: rax carries the values
                e_.mov_rr64(rdx, rax);
                base = rdx;
            }
            if (returns) {
                e_.mov_load(rax, Mem{base, static_cast<std::int32_t>(4 * (n - 1)), rcx});
                e_.test_ri(rax, 1);
                w_.exit_early_if(kEqual, pc, done, cycles);
                e_.shr_imm(rax, 28);
                e_.alu_ri(kCmp, rax, 0xF);
                w_.exit_early_if(kEqual, pc, done, cycles);
            }
            unsigned k = 0;
            for (unsigned i = 0; i < 8; ++i) {
                if (in.imm & (1u << i)) {
                    e_.mov_load(rax, Mem{base, static_cast<std::int32_t>(4 * k), rcx});
                    store_result(i);
                    ++k;
                }
            }
            if (returns) {
                e_.mov_load(rax, Mem{base, static_cast<std::int32_t>(4 * k), rcx});
            }
        });
        // Write-back: rcx is the offset in RAM or the window, so the new base is the old plus the
        // bytes (rdx was overwritten; the old value is still in the register unless loaded).
        if (pop || !(in.imm & (1u << in.b))) {
            const unsigned base_reg = pop ? 13 : in.b;
            if (returns) {
                e_.mov_rr(rdx, rax);  // keep the target
            }
            load(rcx, base_reg);
            e_.alu_ri(kAdd, rcx, 4 * n);
            store(base_reg, rcx);
            if (returns) {
                e_.mov_rr(rax, rdx);
            }
        }
        if (returns) {
            e_.alu_ri(kAnd, rax, ~1u);
            pass_cycles = cycles + 3 + n;
            w_.chain_to_rax(done + 1, cycles + 3 + n);
            return 0;
        }
        return 1 + n;
    }

    void branch(const Insn &in) {
        switch (in.op) {
            case Op::B:
                pass_cycles = cycles + 3;
                if (in.imm == start_) {
                    w_.loop(done + 1, cycles + 3, pass_cycles);
                } else {
                    w_.chain_to(in.imm, done + 1, cycles + 3);
                }
                break;
            case Op::Bl:
                store_imm(14, (pc + 4) | 1u);
                pass_cycles = cycles + 4;
                w_.chain_to(in.imm, done + 1, cycles + 4);
                break;
            case Op::MovPc:
            case Op::AddPc:  // a computed jump (switch tables): no change of state
                load(rax, in.c);
                if (in.op == Op::AddPc) {
                    e_.alu_ri(kAdd, rax, pc + 4);
                }
                e_.alu_ri(kAnd, rax, ~1u);
                pass_cycles = cycles + 3;
                w_.chain_to_rax(done + 1, cycles + 3);
                break;
            default: {  // BX, BLX: Thumb targets; BX to an EXC_RETURN value is the interpreter's
                load(rax, in.c);
                e_.test_ri(rax, 1);
                w_.exit_early_if(kEqual, pc, done, cycles);
                if (in.op == Op::Bx) {
                    e_.mov_rr(rdx, rax);
                    e_.shr_imm(rdx, 28);
                    e_.alu_ri(kCmp, rdx, 0xF);
                    w_.exit_early_if(kEqual, pc, done, cycles);
                } else {
                    store_imm(14, (pc + 2) | 1u);
                }
                e_.alu_ri(kAnd, rax, ~1u);
                pass_cycles = cycles + 3;
                w_.chain_to_rax(done + 1, cycles + 3);
                break;
            }
        }
    }

    BlockWriter &w_;
    Emitter &e_;
    RegisterCache &c_;
    std::uint32_t start_;
};

}  // namespace

bool Cpu::write_shared_exits() {
    Emitter e(code_memory_.next());
    std::size_t leave_quietly = 0, leave = 0;
    write_shared(e, Regions{ram_.base, ram_.size, xip_.base, xip_.size}, leave_quietly, leave);
    const auto *code = static_cast<const std::uint8_t *>(code_memory_.add(e.bytes()));
    if (code == nullptr) {
        return false;
    }
    shared_exits_ = SharedExits{code, code + leave_quietly, code + leave};
    return true;
}

bool Cpu::translate(CodeRegion &region, std::uint32_t offset) {
    if (!code_memory_.usable()) {
        return false;
    }
    const std::uint32_t start = region.base + offset;

    // The run: up to the first instruction not translated or the first branch.
    // Its records by index in region.cache (not copied: most runs looked at are found too short).
    std::array<std::uint32_t, kMaxInstructions> places;
    const auto run = [&](std::size_t i) -> const Insn & { return region.cache[places[i]]; };
    std::size_t length = 0;
    std::uint32_t instructions = 0;
    std::uint32_t at = offset;  // byte offset of the instruction after the run
    bool ended = false;         // by a branch
    while (!ended && length < kMaxInstructions && at < region.size) {
        if (region.cache[at >> 1].op == Op::Undecoded) {
            decode_into(region, at);
        }
        const Insn in = region.cache[at >> 1];
        if (!translatable(in)) {
            break;
        }
        places[length++] = at >> 1;
        const bool fused = first_of_pair(in).op != in.op;
        at += 2 * halfwords_of(in);
        instructions += fused ? 2 : 1;
        ended = ends_block(in);
    }
    if (length == 0) {
        return false;  // nothing here to translate
    }
    // A short run is translated only once it has been jumped to more often: a run of n
    // instructions after about translate_after * translate_after / n jumps, so that the work of
    // translating it pays off. The executor counts the rounds of translate_after jumps left in
    // waits (1: none left).
    std::uint8_t &waits = region.translations.waits(offset >> 1);
    if (waits == 0 && instructions < translate_after_) {
        const std::uint32_t rounds = (translate_after_ + instructions - 1) / instructions - 1;
        waits = static_cast<std::uint8_t>(std::min<std::uint32_t>(rounds, 254) + 1);
        region.translations[offset >> 1] = 0;  // counted again
        return false;
    }

    // Slots of dropped blocks are taken again, so that the list stays as long as the most blocks
    // alive at once.
    const std::uint32_t number =
        free_blocks_.empty() ? static_cast<std::uint32_t>(blocks_.size()) : free_blocks_.back();
    if (shared_exits_.look_up == nullptr && !write_shared_exits()) {
        return false;
    }
    // Flags live after each instruction: all where the block may leave.
    std::array<unsigned, kMaxInstructions> live;
    unsigned needed = kAllFlags;
    for (std::size_t i = length; i-- > 0;) {
        const Insn first = first_of_pair(run(i));
        const FlagUse use = flag_use(first);
        live[i] = first.op != run(i).op ? kAllFlags : needed;
        needed = use.stop ? kAllFlags : ((live[i] & ~use.writes) | use.reads);
    }
    const CoreCalls core{this, reinterpret_cast<const void *>(&translated_load),
                         reinterpret_cast<const void *>(&translated_store),
                         reinterpret_cast<const void *>(&translated_primask)};
    // Written twice: first counting the uses of each register, then with the most used cached
    // (once for a short run, which caches nothing).
    const auto write_block = [&](BlockWriter &w, InsnTranslator &t) {
        w.prologue();
        std::uint32_t pc = start;
        for (std::size_t i = 0; i < length; ++i) {
            const Insn first = first_of_pair(run(i));
            const bool fused = first.op != run(i).op;
            t.pc = pc;
            t.live = live[i];
            t.branch_next = fused || (i + 1 < length && is_conditional_branch(run(i + 1).op));
            const std::uint32_t cost = t.translate(first);
            if (cost == 0) {
                break;
            }
            t.done += 1;
            t.cycles += cost;
            pc += fused ? 2 : 2 * halfwords_of(first);
            if (fused) {  // the branch of the pair is the next instruction
                t.pc = pc;
                const Insn branch = second_of_pair(run(i));
                t.conditional_branch(
                    static_cast<unsigned>(branch.op) - static_cast<unsigned>(Op::Beq), branch.imm);
            }
        }
        if (!ended) {
            t.pass_cycles = t.cycles;
            if (length == kMaxInstructions) {
                w.chain_to(region.base + at, t.done, t.cycles);
            } else {
                w.exit_always(region.base + at, t.done, t.cycles);
            }
        }
        w.finish();
    };
    RegisterCache counted;
    if (instructions >= 4) {  // a shorter run has too few uses to pay for a cache's loads
        BlockWriter w(start, number, shared_exits_, code_memory_.next(), region.base, region.size,
                      core, counted, true);
        InsnTranslator t(w, start);
        write_block(w, t);
    }
    RegisterCache cache = RegisterCache::chosen(counted);
    BlockWriter w(start, number, shared_exits_, code_memory_.next(), region.base, region.size, core,
                  cache, false);
    Emitter &e = w.emitter();
    InsnTranslator t(w, start);
    write_block(w, t);

    void *code = code_memory_.add(e.bytes());
    if (code == nullptr) {
        // Full: start again with no blocks (this one is numbered for the emptied list).
        clear_translations();
        return translate(region, offset);
    }
    TranslatedBlock block;
    block.code = reinterpret_cast<TranslatedCode>(code);
    block.body = static_cast<const std::uint8_t *>(code) + w.top();
    block.pass_cycles = t.pass_cycles;
    block.table = &region.translations;
    block.begin = offset;
    block.end = std::min<std::uint32_t>(at + 4, region.size);
    if (number == blocks_.size()) {
        blocks_.push_back(block);
    } else {
        free_blocks_.pop_back();
        blocks_[number] = block;
    }
    region.translations[offset >> 1] = TranslationTable::kBlock | number;
    return true;
}

#undef NW_FIELD

#else

bool Cpu::translate(CodeRegion &, std::uint32_t) {
    return false;  // no translator for this host: the interpreter runs everything
}

#endif

// The executor's state at an access from a block: cycles_ is end - budget, the instructions are
// counted when the block leaves (nothing on the bus reads them). The block goes on as the
// interpreter would unless the access moved the time, brought the end of the budget forward (an
// event scheduled, an interrupt pending, a stop asked for) or dropped translated code; then it
// leaves after the instruction and the executor takes the budget again from the limit.
std::uint64_t Cpu::translated_load(Cpu *cpu, std::uint32_t address, std::int64_t budget,
                                   unsigned size) {
    const Cycles before = cpu->translated_.end - static_cast<Cycles>(budget);
    const std::size_t free_before = cpu->free_blocks_.size();
    cpu->cycles_ = before;
    std::uint32_t value = 0;
    // No block runs while accesses are observed: an aligned access outside RAM and the flash
    // window is the bus's, as load() would find.
    const bool peripheral = (address & (size - 1)) == 0 && address - kRamBase >= kRamSize &&
                            address - kXipBase >= kXipSize;
    const bool ok =
        peripheral ? cpu->bus_read(address, size, value) : cpu->load(address, size, value);
    return value | (cpu->after_translated_access(ok, budget, before, free_before) << 32);
}

std::uint64_t Cpu::translated_store(Cpu *cpu, std::uint32_t address, std::int64_t budget,
                                    unsigned size, std::uint32_t value) {
    const Cycles before = cpu->translated_.end - static_cast<Cycles>(budget);
    const std::size_t free_before = cpu->free_blocks_.size();
    cpu->cycles_ = before;
    const bool ok = cpu->store(address, size, value);
    return cpu->after_translated_access(ok, budget, before, free_before) << 32;
}

std::uint64_t Cpu::after_translated_access(bool ok, std::int64_t budget, Cycles before,
                                           std::size_t free_before) {
    if (ok && cycles_ == before && limit_ >= translated_.end && free_blocks_.size() == free_before)
        [[likely]] {
        return TranslatedState::kGoOn;
    }
    translated_.end = cycles_ + static_cast<Cycles>(budget);  // the block's budget counts from now
    translated_.access_exit = ok ? TranslatedState::kLeaveAfter : TranslatedState::kFault;
    return translated_.access_exit;
}

// MSR PRIMASK and CPSIE/CPSID from a block: masking goes on; unmasking leaves after the
// instruction only when an interrupt is now taken, as the executor would take it there.
std::uint64_t Cpu::translated_primask(Cpu *cpu, std::uint32_t value) {
    cpu->core_state_.primask = (value & 1) != 0;
    if ((value & 1) || cpu->exceptions_.exception_to_take(false) == 0) {
        return TranslatedState::kGoOn;
    }
    cpu->attention_ = true;
    cpu->limit_ = 0;
    cpu->translated_.access_exit = TranslatedState::kLeaveAfter;
    return TranslatedState::kLeaveAfter;
}

void Cpu::drop_block(std::uint32_t number, std::uint32_t entry) {
    TranslatedBlock &block = blocks_[number];
    block.code = nullptr;
    free_blocks_.push_back(number);
    (*block.table)[block.begin >> 1] = entry;
    if (number < links_in_.size()) {
        for (const LinkSite &link : links_in_[number]) {
            code_memory_.patch(link.site, LinkSite::kUnlinked, link.request);
        }
        links_in_[number].clear();
    }
}

void Cpu::link_exit(std::uint8_t *site, std::uint32_t target) {
    CodeRegion *const region = code_region_for(target);
    if (region == nullptr) {
        return;
    }
    const std::uint32_t entry = region->translations[(target - region->base) >> 1];
    if (entry < TranslationTable::kBlock || entry == TranslationTable::kNever) {
        return;  // asked again on a later pass, once the target has its block
    }
    const std::uint32_t number = entry & ~TranslationTable::kBlock;
    const TranslatedBlock &block = blocks_[number];
    std::int32_t request;
    std::memcpy(&request, site + LinkSite::kJump, 4);
    const auto end = reinterpret_cast<std::intptr_t>(site + LinkSite::kEnd);
    code_memory_.patch(
        site, static_cast<std::int32_t>(block.pass_cycles),
        static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(block.body) - end));
    if (links_in_.size() <= number) {
        links_in_.resize(number + 1);
    }
    links_in_[number].push_back(LinkSite{site, request});
}

void Cpu::drop_translations(CodeRegion &region, std::uint32_t from, std::uint32_t to) {
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const TranslatedBlock &block = blocks_[i];
        if (block.code != nullptr && block.table == &region.translations && block.begin < to &&
            from < block.end) {
            std::uint8_t &drops = region.translations.drops(block.begin >> 1);
            drops = static_cast<std::uint8_t>(std::min(drops + 1, 255));
            drop_block(static_cast<std::uint32_t>(i), 0);
        }
    }
    region.translations.reset(from >> 1, (to + 1) >> 1);
}

void Cpu::clear_translations() {
    blocks_.clear();
    free_blocks_.clear();
    links_in_.clear();
    code_memory_.clear();
    shared_exits_ = SharedExits{};
    ram_.translations.reset(0, ram_.size / 2);
    xip_.translations.reset(0, xip_.size / 2);
}

}  // namespace nwsim::core
