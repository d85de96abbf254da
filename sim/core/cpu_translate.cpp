// Translation of hot straight-line runs of decoded instructions into x86-64 code (see
// nwsim/core/translation_cache.h for what a block does and when it is used).
//
// Translated code keeps the Thumb registers in the core's register array and the flags in host
// registers, in the executor's form: r8 = N and Z (the result sign-extended), r9d = C (0 or 1),
// r10d = V (bit 31). rdi points at the registers, rsi at the TranslatedState, r11 at RAM; rax, rcx
// and rdx are scratch. Only caller-saved registers are used, so a block needs no frame.
#include <algorithm>
#include <cstddef>

#include "cpu_internal.h"
#include "nwsim/core/cpu.h"
#include "x86_64_emitter.h"

namespace nwsim::core {

#if defined(__x86_64__) && defined(__linux__)

namespace {

using namespace x64;

constexpr unsigned kMaxInstructions = 64;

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

// Instructions a block runs; anything else ends it before that instruction.
bool translatable(const Insn &in) {
    switch (in.op) {
        case Op::LslImm:
        case Op::LsrImm:
        case Op::AsrImm:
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
        default:
            return is_conditional_branch(in.op);
    }
}

// A place the block leaves from, with what the interpreter goes on with.
struct Exit {
    std::size_t jump;  // displacement to point at the exit's stub
    std::uint32_t pc;
    std::uint32_t instructions;
    std::uint32_t cycles;
    bool early;
};

class BlockWriter {
  public:
    BlockWriter(std::uint32_t start) : start_(start) {}

    Emitter &emitter() { return e_; }
    std::size_t top() const { return top_; }

    void prologue() {
        e_.mov_load64(r8, NW_FIELD(nz));
        e_.mov_load(r9, NW_FIELD(c));
        e_.mov_load(r10, NW_FIELD(v));
        e_.mov_load64(r11, NW_FIELD(ram));
        top_ = e_.size();
    }

    // Leaves (when the last x86 condition holds, or always) to `pc` after `instructions` and
    // `cycles` of this pass.
    void exit_if(Cond c, std::uint32_t pc, std::uint32_t instructions, std::uint32_t cycles,
                 bool early) {
        exits_.push_back(Exit{e_.jcc(c), pc, instructions, cycles, early});
    }
    void exit_always(std::uint32_t pc, std::uint32_t instructions, std::uint32_t cycles) {
        exits_.push_back(Exit{e_.jmp(), pc, instructions, cycles, false});
    }
    // Back to the top for another pass while the budget covers one, else out to the start.
    void loop(std::uint32_t instructions, std::uint32_t cycles, std::int64_t pass_cycles) {
        e_.mov_imm(rdx, cycles);
        e_.sub_store64(NW_FIELD(budget), rdx);
        e_.mov_imm(rcx, instructions);
        e_.add_store64(NW_FIELD(count), rcx);
        e_.alu_mem64_imm(kCmp, NW_FIELD(budget), static_cast<std::int32_t>(pass_cycles));
        e_.jcc_to(kGreater, top_);
        exit_always(start_, 0, 0);
    }

    // The exits' stubs and the common way out.
    void finish() {
        std::vector<std::size_t> to_common;
        for (const Exit &x : exits_) {
            e_.bind(x.jump);
            e_.mov_imm(rax, x.pc);
            e_.mov_imm(rcx, x.instructions);
            e_.mov_imm(rdx, x.cycles);
            e_.mov_store_imm(NW_FIELD(left_early), x.early ? 1 : 0);
            to_common.push_back(e_.jmp());
        }
        for (std::size_t j : to_common) {
            e_.bind(j);
        }
        e_.sub_store64(NW_FIELD(budget), rdx);
        e_.add_store64(NW_FIELD(count), rcx);
        e_.mov_store(NW_FIELD(exit_pc), rax);
        e_.mov_store64(NW_FIELD(nz), r8);
        e_.mov_store(NW_FIELD(c), r9);
        e_.mov_store(NW_FIELD(v), r10);
        e_.ret();
    }

    // --- flags from the x86 flags of the last operation
    // N, Z from eax; C from the carry (`borrow`: C is its inverse, as after a subtraction) and V
    // from the overflow.
    void arithmetic_flags(bool borrow) {
        e_.setcc(borrow ? kAboveEqual : kBelow, rcx);
        e_.setcc(kOverflow, rdx);
        e_.movsxd(r8, rax);
        e_.movzx8_rr(r9, rcx);
        e_.movzx8_rr(r10, rdx);
        e_.shl_imm(r10, 31);
    }
    void carry_flag() {
        e_.setcc(kBelow, rcx);
        e_.movzx8_rr(r9, rcx);
    }
    void nz_flags() { e_.movsxd(r8, rax); }

    // Jumps to `target` when the Thumb condition `cond` (EQ 0 ... LE 13) does not hold.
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
    Emitter e_;
    std::uint32_t start_;
    std::size_t top_ = 0;
    std::vector<Exit> exits_;
};

}  // namespace

bool Cpu::translate(CodeRegion &region, std::uint32_t offset) {
    if (!code_memory_.usable()) {
        return false;
    }
    const std::uint32_t start = region.base + offset;
    BlockWriter w(start);
    Emitter &e = w.emitter();
    w.prologue();

    std::uint32_t at = offset;  // byte offset of the instruction being translated
    std::uint32_t done = 0;     // instructions of the pass before it
    std::uint32_t cycles = 0;   // their cycles
    std::int64_t pass_cycles = 0;
    bool ended = false;  // by a branch (its exits written)

    auto here = [&] { return region.base + at; };
    // A data access of `size` bytes at the address in edx: leaves early unless aligned in RAM
    // (or, for loads, in the readable flash window). Then rcx holds the RAM or window offset and
    // the access is made by `access` with the memory's host base in the given register.
    auto memory_access = [&](unsigned size, bool store, auto access) {
        if (size > 1) {
            e.mov_rr(rax, rdx);
            e.alu_ri(kAnd, rax, size - 1);
            w.exit_if(kNotEqual, here(), done, cycles, true);
        }
        e.lea(rcx, Mem{rdx, -static_cast<std::int32_t>(kRamBase)});
        e.alu_ri(kCmp, rcx, kRamSize);
        if (store) {
            w.exit_if(kAboveEqual, here(), done, cycles, true);
            // A store into a page holding decoded code is the interpreter's (it drops the code).
            e.mov_rr(rax, rcx);
            e.shr_imm(rax, kPageShift);
            e.mov_load64(rdx, NW_FIELD(ram_code_pages));
            e.cmp_mem8_imm(Mem{rdx, 0, rax}, 0);
            w.exit_if(kNotEqual, here(), done, cycles, true);
            access(r11);
            return;
        }
        const std::size_t not_ram = e.jcc(kAboveEqual);
        access(r11);
        const std::size_t done_ram = e.jmp();
        e.bind(not_ram);
        e.lea(rcx, Mem{rdx, -static_cast<std::int32_t>(kXipBase)});
        e.alu_ri(kCmp, rcx, kXipSize);
        w.exit_if(kAboveEqual, here(), done, cycles, true);
        e.mov_load64(rax, NW_FIELD(xip_readable));
        e.cmp_mem8_imm(Mem{rax, 0}, 0);
        w.exit_if(kEqual, here(), done, cycles, true);
        e.mov_load64(rax, NW_FIELD(xip));
        access(rax);
        e.bind(done_ram);
    };
    auto load = [&](const Insn &in, unsigned size, bool sign) {
        memory_access(size, false, [&](Reg base) {
            const Mem m{base, 0, rcx};
            if (size == 4) {
                e.mov_load(rax, m);
            } else if (size == 2) {
                sign ? e.movsx16_load(rax, m) : e.movzx16_load(rax, m);
            } else {
                sign ? e.movsx8_load(rax, m) : e.movzx8_load(rax, m);
            }
        });
        e.mov_store(guest(in.a), rax);
    };
    auto store = [&](const Insn &in, unsigned size) {
        memory_access(size, true, [&](Reg base) {
            e.mov_load(rax, guest(in.a));
            const Mem m{base, 0, rcx};
            if (size == 4) {
                e.mov_store(m, rax);
            } else if (size == 2) {
                e.mov_store16(m, rax);
            } else {
                e.mov_store8(m, rax);
            }
        });
    };
    auto address_reg_reg = [&](const Insn &in) {
        e.mov_load(rdx, guest(in.b));
        e.alu_rm(kAdd, rdx, guest(in.c));
    };
    auto address_reg_imm = [&](unsigned base, std::uint32_t imm) {
        e.mov_load(rdx, guest(base));
        if (imm != 0) {
            e.alu_ri(kAdd, rdx, imm);
        }
    };
    auto store_result = [&](unsigned reg) { e.mov_store(guest(reg), rax); };
    // A conditional branch at `at` (taken: `target`, 3 cycles; not taken: on, 1 cycle).
    auto conditional_branch = [&](unsigned cond, std::uint32_t target, std::uint32_t size) {
        const std::size_t not_taken = w.skip_unless(cond);
        const std::uint32_t taken_instructions = done + 1;
        const std::uint32_t taken_cycles = cycles + 3;
        pass_cycles = taken_cycles;
        if (target == start) {
            w.loop(taken_instructions, taken_cycles, pass_cycles);
        } else {
            w.exit_always(target, taken_instructions, taken_cycles);
        }
        e.bind(not_taken);
        w.exit_always(here() + size, done + 1, cycles + 1);
        ended = true;
    };

    while (!ended && done < kMaxInstructions && at < region.size) {
        if (region.cache[at >> 1].op == Op::Undecoded) {
            decode_into(region, at);
        }
        const Insn in = region.cache[at >> 1];
        if (!translatable(in)) {
            break;
        }
        const Insn first = first_of_pair(in);
        const bool fused = first.op != in.op;
        std::uint32_t cost = 1;
        switch (first.op) {
            case Op::LslImm:
                e.mov_load(rax, guest(first.b));
                e.shl_imm(rax, static_cast<std::uint8_t>(first.imm));
                w.carry_flag();
                store_result(first.a);
                w.nz_flags();
                break;
            case Op::LsrImm:
            case Op::AsrImm:
                e.mov_load(rax, guest(first.b));
                if (first.imm == 32) {
                    e.mov_rr(r9, rax);
                    e.shr_imm(r9, 31);
                    if (first.op == Op::LsrImm) {
                        e.alu_rr(kXor, rax, rax);
                    } else {
                        e.sar_imm(rax, 31);
                    }
                } else {
                    if (first.op == Op::LsrImm) {
                        e.shr_imm(rax, static_cast<std::uint8_t>(first.imm));
                    } else {
                        e.sar_imm(rax, static_cast<std::uint8_t>(first.imm));
                    }
                    w.carry_flag();
                }
                store_result(first.a);
                w.nz_flags();
                break;
            case Op::MovsReg:
                e.mov_load(rax, guest(first.b));
                store_result(first.a);
                w.nz_flags();
                break;
            case Op::AddsReg:
            case Op::Cmn:
                e.mov_load(rax, guest(first.b));
                e.alu_rm(kAdd, rax, guest(first.c));
                w.arithmetic_flags(false);
                if (first.op == Op::AddsReg) {
                    store_result(first.a);
                }
                break;
            case Op::SubsReg:
            case Op::CmpReg:
            case Op::CmpHi:
                e.mov_load(rax, guest(first.b));
                e.alu_rm(kSub, rax, guest(first.c));
                w.arithmetic_flags(true);
                if (first.op == Op::SubsReg) {
                    store_result(first.a);
                }
                break;
            case Op::AddsImm3:
            case Op::AddsImm8:
                e.mov_load(rax, guest(first.b));
                e.alu_ri(kAdd, rax, first.imm);
                w.arithmetic_flags(false);
                store_result(first.a);
                break;
            case Op::SubsImm3:
            case Op::SubsImm8:
            case Op::CmpImm:
                e.mov_load(rax, guest(first.b));
                e.alu_ri(kSub, rax, first.imm);
                w.arithmetic_flags(true);
                if (first.op != Op::CmpImm) {
                    store_result(first.a);
                }
                break;
            case Op::Adcs:
            case Op::Sbcs:
                e.mov_load(rax, guest(first.b));
                e.bt_imm(r9, 0);
                if (first.op == Op::Adcs) {
                    e.alu_rm(kAdc, rax, guest(first.c));
                } else {
                    e.cmc();  // x86 borrows what Thumb's carry does not
                    e.alu_rm(kSbb, rax, guest(first.c));
                }
                w.arithmetic_flags(first.op == Op::Sbcs);
                store_result(first.a);
                break;
            case Op::Rsbs:
                e.alu_rr(kXor, rax, rax);
                e.alu_rm(kSub, rax, guest(first.c));
                w.arithmetic_flags(true);
                store_result(first.a);
                break;
            case Op::MovsImm:
                e.mov_store_imm(guest(first.a), first.imm);
                e.mov_imm(r8, first.imm);
                break;
            case Op::Ands:
            case Op::Eors:
            case Op::Orrs:
            case Op::Tst: {
                const Alu op = first.op == Op::Eors ? kXor : first.op == Op::Orrs ? kOr : kAnd;
                e.mov_load(rax, guest(first.b));
                e.alu_rm(op, rax, guest(first.c));
                if (first.op != Op::Tst) {
                    store_result(first.a);
                }
                w.nz_flags();
                break;
            }
            case Op::Bics:
            case Op::Mvns:
                e.mov_load(rax, guest(first.c));
                e.not_r(rax);
                if (first.op == Op::Bics) {
                    e.alu_rm(kAnd, rax, guest(first.b));
                }
                store_result(first.a);
                w.nz_flags();
                break;
            case Op::Muls:
                e.mov_load(rax, guest(first.b));
                e.imul_rm(rax, guest(first.c));
                store_result(first.a);
                w.nz_flags();
                break;
            case Op::AddHi:
            case Op::MovHi:
                e.mov_load(rax, guest(first.c));
                if (first.op == Op::AddHi) {
                    e.alu_rm(kAdd, rax, guest(first.b));
                }
                if (first.a == 13) {
                    e.alu_ri(kAnd, rax, ~3u);
                }
                store_result(first.a);
                break;
            case Op::Adr:
                e.mov_store_imm(guest(first.a), first.imm);
                break;
            case Op::AddSpToReg:
            case Op::AddSp:
            case Op::SubSp:
                e.mov_load(rax, guest(13));
                e.alu_ri(first.op == Op::SubSp ? kSub : kAdd, rax, first.imm);
                store_result(first.a);
                break;
            case Op::Sxth:
                e.movsx16_load(rax, guest(first.c));
                store_result(first.a);
                break;
            case Op::Sxtb:
                e.movsx8_load(rax, guest(first.c));
                store_result(first.a);
                break;
            case Op::Uxth:
                e.movzx16_load(rax, guest(first.c));
                store_result(first.a);
                break;
            case Op::Uxtb:
                e.movzx8_load(rax, guest(first.c));
                store_result(first.a);
                break;
            case Op::Rev:
                e.mov_load(rax, guest(first.c));
                e.bswap(rax);
                store_result(first.a);
                break;
            case Op::Nop:
                break;
            case Op::LdrLit:
                e.mov_imm(rdx, first.imm);
                load(first, 4, false);
                cost = 2;
                break;
            case Op::LdrReg:
            case Op::LdrhReg:
            case Op::LdrbReg:
            case Op::LdrsbReg:
            case Op::LdrshReg: {
                address_reg_reg(first);
                const unsigned size =
                    first.op == Op::LdrReg
                        ? 4
                        : (first.op == Op::LdrhReg || first.op == Op::LdrshReg ? 2 : 1);
                load(first, size, first.op == Op::LdrsbReg || first.op == Op::LdrshReg);
                cost = 2;
                break;
            }
            case Op::StrReg:
            case Op::StrhReg:
            case Op::StrbReg:
                address_reg_reg(first);
                store(first, first.op == Op::StrReg ? 4 : first.op == Op::StrhReg ? 2 : 1);
                cost = 2;
                break;
            case Op::LdrImm:
            case Op::LdrhImm:
            case Op::LdrbImm:
            case Op::LdrSp:
                address_reg_imm(first.op == Op::LdrSp ? 13 : first.b, first.imm);
                load(first, first.op == Op::LdrhImm ? 2 : first.op == Op::LdrbImm ? 1 : 4, false);
                cost = 2;
                break;
            case Op::StrImm:
            case Op::StrhImm:
            case Op::StrbImm:
            case Op::StrSp:
                address_reg_imm(first.op == Op::StrSp ? 13 : first.b, first.imm);
                store(first, first.op == Op::StrhImm ? 2 : first.op == Op::StrbImm ? 1 : 4);
                cost = 2;
                break;
            case Op::B:
                pass_cycles = cycles + 3;
                if (first.imm == start) {
                    w.loop(done + 1, cycles + 3, pass_cycles);
                } else {
                    w.exit_always(first.imm, done + 1, cycles + 3);
                }
                ended = true;
                break;
            case Op::Bl:
                e.mov_store_imm(guest(14), (here() + 4) | 1u);
                pass_cycles = cycles + 4;
                w.exit_always(first.imm, done + 1, cycles + 4);
                ended = true;
                break;
            default:  // a conditional branch
                conditional_branch(static_cast<unsigned>(first.op) - static_cast<unsigned>(Op::Beq),
                                   first.imm, 2);
                break;
        }
        if (ended) {
            break;
        }
        done += 1;
        cycles += cost;
        if (fused) {
            at += 2;  // the branch of the pair is the next instruction
            const Insn branch = second_of_pair(in);
            conditional_branch(static_cast<unsigned>(branch.op) - static_cast<unsigned>(Op::Beq),
                               branch.imm, 2);
            break;
        }
        at += 2;
    }
    if (done == 0 && !ended) {
        return false;  // nothing here to translate
    }
    if (!ended) {
        pass_cycles = cycles;
        w.exit_always(here(), done, cycles);
    }
    w.finish();

    void *code = code_memory_.add(e.bytes());
    if (code == nullptr) {
        clear_translations();
        code = code_memory_.add(e.bytes());
        if (code == nullptr) {
            return false;
        }
    }
    TranslatedBlock block;
    block.code = reinterpret_cast<TranslatedCode>(code);
    block.pass_cycles = pass_cycles;
    block.table = &region.translations;
    block.begin = offset;
    block.end = std::min<std::uint32_t>(at + 4, region.size);
    // Slots of dropped blocks are taken again, so that the list stays as long as the most blocks
    // alive at once.
    auto slot = std::find_if(blocks_.begin(), blocks_.end(),
                             [](const TranslatedBlock &b) { return b.code == nullptr; });
    if (slot == blocks_.end()) {
        slot = blocks_.insert(blocks_.end(), block);
    } else {
        *slot = block;
    }
    region.translations[offset >> 1] =
        TranslationTable::kBlock | static_cast<std::uint32_t>(slot - blocks_.begin());
    return true;
}

#undef NW_FIELD

#else

bool Cpu::translate(CodeRegion &, std::uint32_t) {
    return false;  // no translator for this host: the interpreter runs everything
}

#endif

void Cpu::drop_translations(CodeRegion &region, std::uint32_t from, std::uint32_t to) {
    for (TranslatedBlock &block : blocks_) {
        if (block.code != nullptr && block.table == &region.translations && block.begin < to &&
            from < block.end) {
            block.code = nullptr;
            region.translations[block.begin >> 1] = 0;
        }
    }
    region.translations.reset(from >> 1, (to + 1) >> 1);
}

void Cpu::clear_translations() {
    blocks_.clear();
    code_memory_.clear();
    ram_.translations.reset(0, ram_.size / 2);
    xip_.translations.reset(0, xip_.size / 2);
}

}  // namespace nwsim::core
