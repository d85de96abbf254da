// A pre-decoded Thumb instruction: what the executor needs to run it without looking at the
// encoding again. One record per half-word of code memory; branch targets and literal addresses are
// resolved at decode time, since a record belongs to one address.
#pragma once

#include <cstdint>
#include <string>

namespace nwsim::core {

enum class Op : std::uint8_t {
    Undecoded = 0,  // not decoded yet, or its memory was written since
    // Shifts and moves with immediates
    LslImm,
    LsrImm,
    AsrImm,
    MovsReg,
    AddsReg,
    SubsReg,
    AddsImm3,
    SubsImm3,
    MovsImm,
    CmpImm,
    AddsImm8,
    SubsImm8,
    // Data processing, two low registers
    Ands,
    Eors,
    LslReg,
    LsrReg,
    AsrReg,
    Adcs,
    Sbcs,
    RorReg,
    Tst,
    Rsbs,
    CmpReg,
    Cmn,
    Orrs,
    Muls,
    Bics,
    Mvns,
    // High registers
    AddHi,
    AddPc,
    CmpHi,
    MovHi,
    MovPc,
    Bx,
    Blx,
    // Loads and stores
    LdrLit,
    StrReg,
    StrhReg,
    StrbReg,
    LdrsbReg,
    LdrReg,
    LdrhReg,
    LdrbReg,
    LdrshReg,
    StrImm,
    LdrImm,
    StrbImm,
    LdrbImm,
    StrhImm,
    LdrhImm,
    StrSp,
    LdrSp,
    Adr,
    AddSpToReg,
    AddSp,
    SubSp,
    Sxth,
    Sxtb,
    Uxth,
    Uxtb,
    Rev,
    Rev16,
    Revsh,
    Push,
    Pop,
    Stm,
    Ldm,
    Cpsie,
    Cpsid,
    Bkpt,
    Nop,
    Wfe,
    Wfi,
    Sev,
    // Branches (conditions in the order of their encodings)
    Beq,
    Bne,
    Bcs,
    Bcc,
    Bmi,
    Bpl,
    Bvs,
    Bvc,
    Bhi,
    Bls,
    Bge,
    Blt,
    Bgt,
    Ble,
    B,
    Bl,
    Svc,
    // 32-bit system instructions
    Msr,
    Mrs,
    Barrier,
    Udf,        // permanently undefined (UDF, UDF.W)
    Undefined,  // no ARMv6-M instruction
    DebugHalt,  // a debugger's breakpoint in place of the instruction: halts before it
};

struct Insn {
    Op op = Op::Undecoded;
    std::uint8_t a = 0;     // usually the destination or transferred register
    std::uint8_t b = 0;     // usually the base or first operand register
    std::uint8_t c = 0;     // usually the second operand register
    std::uint32_t imm = 0;  // immediate, register list, resolved target or literal address
};

// Decodes the instruction at `address` whose first half-word is `hw1` and next half-word `hw2`.
Insn decode(std::uint32_t address, std::uint16_t hw1, std::uint16_t hw2);

// Size in bytes of an instruction whose first half-word is `hw1`.
inline unsigned insn_size(std::uint16_t hw1) {
    return (hw1 >> 11) >= 0x1D ? 4 : 2;
}

// Assembler text of a decoded instruction, e.g. "adds r0, r1, #3" or "bl 0x11001234".
std::string disassemble(const Insn &insn);

}  // namespace nwsim::core
