// A pre-decoded Thumb instruction: what the executor needs to run it without looking at the
// encoding again. One record per half-word of code memory; branch targets and literal addresses are
// resolved at decode time, since a record belongs to one address.
#pragma once

#include <cstdint>
#include <string>

namespace nwsim::core {

// The operations, listed once so that the executor's table of handlers follows the enumeration.
// Undecoded (0): not decoded yet, or its memory was written since. Branches with conditions come in
// the order of their encodings. Udf: permanently undefined (UDF, UDF.W); Undefined: no ARMv6-M
// instruction; DebugHalt: a debugger's breakpoint in place of the instruction, halting before it;
// RegionEnd: the record past the end of a code memory, reached only by running off its end.
// The *B operations are a flag-setting instruction and the conditional branch after it in one
// record (see fuse_pair).
// Laid out by hand: the formatter reflows this list differently on each run.
// clang-format off
#define NW_CORE_OPS(X)                                                                           \
    X(Undecoded)                                                                                 \
    X(LslImm) X(LsrImm) X(AsrImm) X(MovsReg) X(AddsReg) X(SubsReg) X(AddsImm3) X(SubsImm3)       \
    X(MovsImm) X(CmpImm) X(AddsImm8) X(SubsImm8)                                                 \
    X(Ands) X(Eors) X(LslReg) X(LsrReg) X(AsrReg) X(Adcs) X(Sbcs) X(RorReg) X(Tst) X(Rsbs)       \
    X(CmpReg) X(Cmn) X(Orrs) X(Muls) X(Bics) X(Mvns)                                             \
    X(AddHi) X(AddPc) X(CmpHi) X(MovHi) X(MovPc) X(Bx) X(Blx)                                    \
    X(LdrLit) X(StrReg) X(StrhReg) X(StrbReg) X(LdrsbReg) X(LdrReg) X(LdrhReg) X(LdrbReg)        \
    X(LdrshReg) X(StrImm) X(LdrImm) X(StrbImm) X(LdrbImm) X(StrhImm) X(LdrhImm) X(StrSp)         \
    X(LdrSp) X(Adr) X(AddSpToReg) X(AddSp) X(SubSp)                                              \
    X(Sxth) X(Sxtb) X(Uxth) X(Uxtb) X(Rev) X(Rev16) X(Revsh)                                     \
    X(Push) X(Pop) X(Stm) X(Ldm)                                                                 \
    X(Cpsie) X(Cpsid) X(Bkpt) X(Nop) X(Wfe) X(Wfi) X(Sev)                                        \
    X(Beq) X(Bne) X(Bcs) X(Bcc) X(Bmi) X(Bpl) X(Bvs) X(Bvc) X(Bhi) X(Bls) X(Bge) X(Blt) X(Bgt)   \
    X(Ble) X(B) X(Bl)                                                                            \
    X(Svc) X(Msr) X(Mrs) X(Barrier) X(Udf) X(Undefined) X(DebugHalt) X(RegionEnd)                \
    X(CmpImmB) X(SubsImmB) X(CmpRegB) X(TstB)
// clang-format on

#define NW_CORE_OP_ENUMERATOR(name) name,
enum class Op : std::uint8_t { NW_CORE_OPS(NW_CORE_OP_ENUMERATOR) };
#undef NW_CORE_OP_ENUMERATOR

struct Insn {
    Op op = Op::Undecoded;
    std::uint8_t a = 0;     // usually the destination or transferred register
    std::uint8_t b = 0;     // usually the base or first operand register
    std::uint8_t c = 0;     // usually the second operand register
    std::uint32_t imm = 0;  // immediate, register list, resolved target or literal address
};

// Decodes the instruction at `address` whose first half-word is `hw1` and next half-word `hw2`.
Insn decode(std::uint32_t address, std::uint16_t hw1, std::uint16_t hw2);

// A flag-setting compare, subtract or test (`first`) and the conditional branch right after it
// (`second`) as one record, run by the executor as the two instructions; `first` unchanged when
// the pair has no combined form. Fused records: a = condition (0 EQ ... 13 LE), imm = branch
// target; CmpImmB and SubsImmB: b = register, c = 8-bit immediate; CmpRegB and TstB: b, c =
// registers.
Insn fuse_pair(const Insn &first, const Insn &second);
// The first instruction of a fused record; any other record unchanged.
Insn first_of_pair(const Insn &insn);
// The conditional branch of a fused record.
Insn second_of_pair(const Insn &insn);

// Size in bytes of an instruction whose first half-word is `hw1`.
inline unsigned insn_size(std::uint16_t hw1) {
    return (hw1 >> 11) >= 0x1D ? 4 : 2;
}

// Assembler text of a decoded instruction, e.g. "adds r0, r1, #3" or "bl 0x11001234".
std::string disassemble(const Insn &insn);

}  // namespace nwsim::core
