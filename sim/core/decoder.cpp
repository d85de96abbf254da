// Thumb decoder of the ARMv6-M instruction set: every 16-bit encoding, and the 32-bit BL, MSR, MRS,
// DMB, DSB, ISB and UDF.W. Encodings the architecture leaves unallocated decode to Op::Undefined.
#include <cstdint>

#include "nwsim/core/insn.h"

namespace nwsim::core {
namespace {

// Turns one instruction, given as its address and two half words, into an Insn record with
// operands already extracted, so nothing downstream has to look at encoding bits again. decode()
// picks a group by the top four bits of the first half word and passes it to a group decoder,
// which builds the record through make(). By convention a is the destination, b the first operand
// or base and c the second operand, while imm holds an immediate, a register list or an absolute
// address. PC-relative operands are resolved here, so a record is valid only for the address it
// was decoded at. fuse_pair() packs a compare or test and its conditional branch into one record,
// and first_of_pair() and second_of_pair() rebuild the halves. The functions keep no state.
constexpr std::int32_t sign_extend(std::uint32_t value, unsigned bits) {
    const std::uint32_t m = 1u << (bits - 1);
    // Flipping the sign bit and subtracting it again carries the sign upwards without a branch.
    // With 8 bits, 0xFE becomes 0x7E - 0x80 = -2 and 0x05 becomes 0x85 - 0x80 = 5. The value must
    // have no bits set above the given width.
    return static_cast<std::int32_t>((value ^ m) - m);
}

// Fields an operation does not use stay 0. The operands are narrowed to eight bits, which is
// enough for register numbers, condition numbers and the 8-bit immediates that fused records keep
// in c.
Insn make(Op op, unsigned a = 0, unsigned b = 0, unsigned c = 0, std::uint32_t imm = 0) {
    return Insn{op, static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                static_cast<std::uint8_t>(c), imm};
}

Insn decode_shift_add_sub_move_compare(std::uint16_t hw) {
    const unsigned rd = hw & 7, rn = (hw >> 3) & 7, imm5 = (hw >> 6) & 31;
    switch (hw >> 11) {
        case 0:
            // A left shift by 0 is the encoding of MOVS between registers, so it gets its own
            // operation and LslImm always has an amount of 1 to 31.
            return imm5 == 0 ? make(Op::MovsReg, rd, rn) : make(Op::LslImm, rd, rn, 0, imm5);
        case 1:
            // Right shifts have no use for an amount of 0, so that field value means 32: 0x0808
            // decodes to LSRS r0, r1, #32.
            return make(Op::LsrImm, rd, rn, 0, imm5 == 0 ? 32 : imm5);
        case 2:
            return make(Op::AsrImm, rd, rn, 0, imm5 == 0 ? 32 : imm5);
        case 3: {
            // The same three bits are a register number or a small immediate. Bit 10 selects the
            // immediate form and bit 9 selects subtraction.
            const unsigned third = (hw >> 6) & 7;
            switch ((hw >> 9) & 3) {
                case 0:
                    return make(Op::AddsReg, rd, rn, third);
                case 1:
                    return make(Op::SubsReg, rd, rn, third);
                case 2:
                    return make(Op::AddsImm3, rd, rn, 0, third);
                default:
                    return make(Op::SubsImm3, rd, rn, 0, third);
            }
        }
        default:
            break;
    }
    // Only the values 4 to 7 of the top five bits get here; masking them with 3 gives the index 0
    // to 3 below.
    const unsigned r = (hw >> 8) & 7, imm8 = hw & 0xFF;
    switch ((hw >> 11) & 3) {
        case 0:
            return make(Op::MovsImm, r, 0, 0, imm8);
        case 1:
            // A compare has no destination, so its register goes into b and a stays 0. The
            // disassembler and fuse_pair() both read it from b.
            return make(Op::CmpImm, 0, r, 0, imm8);
        case 2:
            return make(Op::AddsImm8, r, r, 0, imm8);
        default:
            return make(Op::SubsImm8, r, r, 0, imm8);
    }
}

Insn decode_data_processing(std::uint16_t hw) {
    // Indexed by bits 6 to 9 of the encoding, so the order of the entries must not change.
    static constexpr Op kOps[16] = {
        Op::Ands, Op::Eors, Op::LslReg, Op::LsrReg, Op::AsrReg, Op::Adcs, Op::Sbcs, Op::RorReg,
        Op::Tst,  Op::Rsbs, Op::CmpReg, Op::Cmn,    Op::Orrs,   Op::Muls, Op::Bics, Op::Mvns};
    const unsigned rdn = hw & 7, rm = (hw >> 3) & 7;
    // The first register is both source and destination and therefore fills a and b. Tst, CmpReg
    // and Cmn get it in a as well although they write no register; first_of_pair() reproduces
    // that.
    return make(kOps[(hw >> 6) & 15], rdn, rdn, rm);
}

Insn decode_special_and_branch_exchange(std::uint16_t hw) {
    // The destination number is split: bit 7 of the half word is its top bit. In 0x4685 the low
    // bits give 5 and bit 7 adds 8, so the destination is r13 and the instruction is MOV sp, r0.
    const unsigned rdn = (hw & 7) | ((hw >> 4) & 8), rm = (hw >> 3) & 15;
    switch ((hw >> 8) & 3) {
        case 0:
            if (rdn == 15 && rm == 15) {
                return make(Op::Undefined);
            }
            // Writing to the PC is a branch, so it gets an operation of its own and the ordinary
            // AddHi and MovHi never have r15 as destination.
            return make(rdn == 15 ? Op::AddPc : Op::AddHi, rdn, rdn, rm);
        case 1:
            if (rdn == 15 || rm == 15) {
                return make(Op::Undefined);
            }
            return make(Op::CmpHi, 0, rdn, rm);
        case 2:
            return make(rdn == 15 ? Op::MovPc : Op::MovHi, rdn, 0, rm);
        default:
            // The low three bits must be zero in BX and BLX; bit 7 tells the two apart. A PC
            // operand is rejected for BLX but accepted for BX.
            if (hw & 7) {
                return make(Op::Undefined);
            }
            if (hw & 0x80) {
                return rm == 15 ? make(Op::Undefined) : make(Op::Blx, 0, 0, rm);
            }
            return make(Op::Bx, 0, 0, rm);
    }
}

// Expects a half word whose top four bits are 4 to 9. For 4 the caller must already have checked
// bit 11, since the rest of that group is not a load.
Insn decode_load_store(std::uint32_t address, std::uint16_t hw) {
    const unsigned rt = hw & 7, rn = (hw >> 3) & 7;
    switch (hw >> 12) {
        case 4: {  // 0100 1: load literal
            // The PC reads as the instruction address plus 4 and is rounded down to a word here.
            // 0x4801 at 0x102 gives base 0x104 and loads from 0x108.
            const std::uint32_t base = (address + 4) & ~3u;
            return make(Op::LdrLit, (hw >> 8) & 7, 0, 0, base + (hw & 0xFF) * 4);
        }
        case 5: {
            static constexpr Op kOps[8] = {Op::StrReg, Op::StrhReg, Op::StrbReg, Op::LdrsbReg,
                                           Op::LdrReg, Op::LdrhReg, Op::LdrbReg, Op::LdrshReg};
            return make(kOps[(hw >> 9) & 7], rt, rn, (hw >> 6) & 7);
        }
        case 6: {
            // Offsets are stored in units of the access size and scaled to bytes here: words reach
            // 124, half words 62 and bytes, which need no scaling, 31.
            const unsigned imm5 = (hw >> 6) & 31;
            return (hw & 0x0800) ? make(Op::LdrImm, rt, rn, 0, imm5 * 4)
                                 : make(Op::StrImm, rt, rn, 0, imm5 * 4);
        }
        case 7: {
            const unsigned imm5 = (hw >> 6) & 31;
            return (hw & 0x0800) ? make(Op::LdrbImm, rt, rn, 0, imm5)
                                 : make(Op::StrbImm, rt, rn, 0, imm5);
        }
        case 8: {
            const unsigned imm5 = (hw >> 6) & 31;
            return (hw & 0x0800) ? make(Op::LdrhImm, rt, rn, 0, imm5 * 2)
                                 : make(Op::StrhImm, rt, rn, 0, imm5 * 2);
        }
        default: {  // 1001: SP-relative
            const unsigned r = (hw >> 8) & 7;
            const std::uint32_t imm = (hw & 0xFF) * 4u;
            return (hw & 0x0800) ? make(Op::LdrSp, r, 13, 0, imm) : make(Op::StrSp, r, 13, 0, imm);
        }
    }
}

Insn decode_misc(std::uint16_t hw) {
    const unsigned rd = hw & 7, rm = (hw >> 3) & 7;
    switch ((hw >> 8) & 15) {
        case 0x0:
            return make((hw & 0x80) ? Op::SubSp : Op::AddSp, 13, 13, 0, (hw & 0x7F) * 4u);
        case 0x2: {
            static constexpr Op kOps[4] = {Op::Sxth, Op::Sxtb, Op::Uxth, Op::Uxtb};
            return make(kOps[(hw >> 6) & 3], rd, 0, rm);
        }
        case 0x4:
        case 0x5: {
            // Bit 8 stands for LR and is moved to bit 14, so that bit n of the list is always
            // register n. 0xB510 gives 0x4010, which is r4 and lr. An empty list is undefined.
            const std::uint32_t list = (hw & 0xFF) | ((hw & 0x100) ? 1u << 14 : 0);
            return list == 0 ? make(Op::Undefined) : make(Op::Push, 0, 13, 0, list);
        }
        case 0x6:
            // Compared as whole half words, so that any other change-processor-state encoding ends
            // up as Undefined.
            if (hw == 0xB662) {
                return make(Op::Cpsie);
            }
            if (hw == 0xB672) {
                return make(Op::Cpsid);
            }
            return make(Op::Undefined);
        case 0xA: {
            switch ((hw >> 6) & 3) {
                case 0:
                    return make(Op::Rev, rd, 0, rm);
                case 1:
                    return make(Op::Rev16, rd, 0, rm);
                case 3:
                    return make(Op::Revsh, rd, 0, rm);
                default:
                    return make(Op::Undefined);
            }
        }
        case 0xC:
        case 0xD: {
            // As for PUSH, but bit 8 stands for the PC and moves to bit 15: 0xBD10 gives 0x8010,
            // which is r4 and pc.
            const std::uint32_t list = (hw & 0xFF) | ((hw & 0x100) ? 1u << 15 : 0);
            return list == 0 ? make(Op::Undefined) : make(Op::Pop, 0, 13, 0, list);
        }
        case 0xE:
            return make(Op::Bkpt, 0, 0, 0, hw & 0xFF);
        case 0xF: {
            if (hw & 0xF) {  // IT is not part of ARMv6-M
                return make(Op::Undefined);
            }
            switch ((hw >> 4) & 15) {
                case 0:  // NOP
                case 1:  // YIELD
                    return make(Op::Nop);
                case 2:
                    return make(Op::Wfe);
                case 3:
                    return make(Op::Wfi);
                case 4:
                    return make(Op::Sev);
                default:
                    return make(Op::Nop);  // other hints execute as NOP
            }
        }
        default:
            return make(Op::Undefined);
    }
}

Insn decode_32bit(std::uint32_t address, std::uint16_t hw1, std::uint16_t hw2) {
    if ((hw1 & 0xF800) != 0xF000 || !(hw2 & 0x8000)) {
        return make(Op::Undefined);
    }
    const unsigned op2 = (hw2 >> 12) & 7;
    // Bits 14 and 12 of the second half word must both be set for BL. Bit 13 is left out of the
    // test because it is J1, part of the offset.
    if (op2 & 5) {
        if ((op2 & 5) != 5) {
            return make(Op::Undefined);
        }
        // BL: S:I1:I2:imm10:imm11:0 with I = NOT(J XOR S)
        const std::uint32_t s = (hw1 >> 10) & 1, j1 = (hw2 >> 13) & 1, j2 = (hw2 >> 11) & 1;
        const std::uint32_t i1 = ~(j1 ^ s) & 1, i2 = ~(j2 ^ s) & 1;
        // The offset has 25 bits including the implied zero at the bottom. For 0xF7FF 0xFFFE, S,
        // I1 and I2 are all 1 and imm is 0x1FFFFFC, which is -4, so the target is the BL itself.
        // The sum is unsigned and wraps, which makes backward branches work.
        const std::uint32_t imm =
            (s << 24) | (i1 << 23) | (i2 << 22) | ((hw1 & 0x3FFu) << 12) | ((hw2 & 0x7FFu) << 1);
        return make(Op::Bl, 0, 0, 0,
                    address + 4 + static_cast<std::uint32_t>(sign_extend(imm, 25)));
    }
    // Has to come before the test for op2 != 0, which would turn this encoding into Undefined.
    if (op2 == 2 && (hw1 & 0x07F0) == 0x07F0) {  // UDF.W: 1111 0111 1111 imm4, 1010 imm12
        return make(Op::Udf, 0, 0, 0, ((hw1 & 0xFu) << 12) | (hw2 & 0xFFFu));
    }
    if (op2 != 0) {
        return make(Op::Undefined);
    }
    const unsigned op1 = (hw1 >> 4) & 0x7F;
    const unsigned sysm = hw2 & 0xFF;
    // The mask ignores the lowest bit of op1, so two values match. The source register goes into b
    // and the system register number into imm, without a check that the number is a known one.
    if ((op1 & 0x7E) == 0x38 && (hw2 & 0x0F00) == 0x0800) {  // MSR
        return make(Op::Msr, 0, hw1 & 15, 0, sysm);
    }
    if ((op1 & 0x7E) == 0x3E && (hw1 & 0xF) == 0xF) {  // MRS
        return make(Op::Mrs, (hw2 >> 8) & 15, 0, 0, sysm);
    }
    if (op1 == 0x3B) {  // DSB (4), DMB (5), ISB (6)
        const unsigned option = (hw2 >> 4) & 15;
        if (option >= 4 && option <= 6) {
            return make(Op::Barrier, 0, 0, 0, option);
        }
    }
    return make(Op::Undefined);
}

}  // namespace

// The second half word matters only for 32-bit encodings, which are the ones passed to
// decode_32bit(); for all others it is ignored.
Insn decode(std::uint32_t address, std::uint16_t hw1, std::uint16_t hw2) {
    switch (hw1 >> 12) {
        case 0x0:
        case 0x1:
        case 0x2:
        case 0x3:
            return decode_shift_add_sub_move_compare(hw1);
        case 0x4:
            if ((hw1 & 0x0800) != 0) {
                return decode_load_store(address, hw1);
            }
            return (hw1 & 0x0400) ? decode_special_and_branch_exchange(hw1)
                                  : decode_data_processing(hw1);
        case 0x5:
        case 0x6:
        case 0x7:
        case 0x8:
        case 0x9:
            return decode_load_store(address, hw1);
        case 0xA:
            // ADR rounds the PC down to a word as the literal load does, and its record holds the
            // finished address.
            return (hw1 & 0x0800) ? make(Op::AddSpToReg, (hw1 >> 8) & 7, 13, 0, (hw1 & 0xFF) * 4u)
                                  : make(Op::Adr, (hw1 >> 8) & 7, 0, 0,
                                         ((address + 4) & ~3u) + (hw1 & 0xFF) * 4u);
        case 0xB:
            return decode_misc(hw1);
        case 0xC: {
            const unsigned rn = (hw1 >> 8) & 7;
            const std::uint32_t list = hw1 & 0xFF;
            if (list == 0) {
                return make(Op::Undefined);
            }
            // The record does not say whether the base is written back; for LDM that follows from
            // whether the base is in the list.
            return make((hw1 & 0x0800) ? Op::Ldm : Op::Stm, 0, rn, 0, list);
        }
        case 0xD: {
            const unsigned cond = (hw1 >> 8) & 15;
            if (cond == 14) {
                return make(Op::Udf, 0, 0, 0, hw1 & 0xFF);
            }
            if (cond == 15) {
                return make(Op::Svc, 0, 0, 0, hw1 & 0xFF);
            }
            // The offset counts half words: 0xD0FE at 0x100 gives 0x104 - 4 = 0x100, a branch to
            // itself.
            const std::uint32_t target =
                address + 4 + static_cast<std::uint32_t>(sign_extend(hw1 & 0xFF, 8) * 2);
            // Relies on the operations Beq to Ble being consecutive and in the order of the
            // condition codes 0 to 13. fuse_pair(), second_of_pair() and the disassembler depend
            // on the same order.
            return make(static_cast<Op>(static_cast<unsigned>(Op::Beq) + cond), 0, 0, 0, target);
        }
        case 0xE:
            if ((hw1 & 0x0800) == 0) {
                return make(
                    Op::B, 0, 0, 0,
                    address + 4 + static_cast<std::uint32_t>(sign_extend(hw1 & 0x7FF, 11) * 2));
            }
            // decode_32bit() accepts only first half words that start with 11110, so those
            // arriving from this case come back as Undefined.
            return decode_32bit(address, hw1, hw2);
        default:
            return decode_32bit(address, hw1, hw2);
    }
}

// Returns the first record unchanged when the two cannot be fused. Addresses are not compared, so
// the caller must pass a second instruction that directly follows the first.
Insn fuse_pair(const Insn &first, const Insn &second) {
    // The subtraction is unsigned, so operations before Beq wrap to large values and the one
    // comparison below rejects both sides of the range.
    const auto cond = static_cast<unsigned>(second.op) - static_cast<unsigned>(Op::Beq);
    if (cond > 13) {
        return first;
    }
    switch (first.op) {
        case Op::CmpImm:
            // Fused records hold the condition in a, the register in b, the other operand in c and
            // the branch target in imm. CMP r3, #200 with BNE 0x120 becomes a = 1, b = 3, c = 200,
            // imm = 0x120. The immediate fits in c because CmpImm has only eight bits of it.
            return make(Op::CmpImmB, cond, first.b, first.imm, second.imm);
        case Op::SubsImm8:
            return make(Op::SubsImmB, cond, first.b, first.imm, second.imm);
        case Op::CmpReg:
            return make(Op::CmpRegB, cond, first.b, first.c, second.imm);
        case Op::Tst:
            return make(Op::TstB, cond, first.b, first.c, second.imm);
        default:
            return first;
    }
}

// Gives back the record that decode() made for the first instruction, including the register
// repeated in a where the original had it there. Records that are not fused pass through
// unchanged.
Insn first_of_pair(const Insn &insn) {
    switch (insn.op) {
        case Op::CmpImmB:
            return make(Op::CmpImm, 0, insn.b, 0, insn.c);
        case Op::SubsImmB:
            return make(Op::SubsImm8, insn.b, insn.b, 0, insn.c);
        case Op::CmpRegB:
            return make(Op::CmpReg, insn.b, insn.b, insn.c);
        case Op::TstB:
            return make(Op::Tst, insn.b, insn.b, insn.c);
        default:
            return insn;
    }
}

// The record must be a fused one: the operation is not checked, and a is taken as the condition
// number.
Insn second_of_pair(const Insn &insn) {
    return make(static_cast<Op>(static_cast<unsigned>(Op::Beq) + insn.a), 0, 0, 0, insn.imm);
}

}  // namespace nwsim::core
