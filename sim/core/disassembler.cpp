// Assembler text of decoded instructions, for the instruction trace.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "nwsim/core/insn.h"

namespace nwsim::core {
namespace {

// Produces one line of assembler text from a decoded record. disassemble() looks up the names of
// the three register fields, then chooses by operation which of them to print and in what syntax,
// mostly through the printf-style format(). Register lists and system registers have their own
// helpers, because their imm is a bit mask or a number to be named. Branch targets and literal
// addresses print as they are, since decoding has already made them absolute. A fused record is
// split into its two halves, and each goes through disassemble() again.
const char *reg_name(unsigned r) {
    static const char *const kNames[16] = {"r0", "r1", "r2",  "r3",  "r4",  "r5", "r6", "r7",
                                           "r8", "r9", "r10", "r11", "r12", "sp", "lr", "pc"};
    // The mask keeps the index inside the table for values that are not registers. disassemble()
    // looks up all three fields before it knows the operation, and c of a fused compare may be an
    // immediate such as 200, which simply yields a name nobody prints.
    return kNames[r & 15];
}

// Bit n of the list is register n, printed in ascending order: 0x4010 gives "{r4, lr}". An empty
// list gives "{}".
std::string reg_list(std::uint32_t list) {
    std::string text = "{";
    for (unsigned i = 0; i < 16; ++i) {
        if (list & (1u << i)) {
            // Anything beyond the opening brace means a register has been written already, so a
            // separator is due.
            if (text.size() > 1) {
                text += ", ";
            }
            text += reg_name(i);
        }
    }
    return text + "}";
}

// Decoding accepts any 8-bit system register number, so numbers without a name here can occur and
// print as "?".
const char *sysreg_name(unsigned sysm) {
    switch (sysm) {
        case 0:
            return "apsr";
        case 1:
            return "iapsr";
        case 2:
            return "eapsr";
        case 3:
            return "xpsr";
        case 5:
            return "ipsr";
        case 6:
            return "epsr";
        case 7:
            return "iepsr";
        case 8:
            return "msp";
        case 9:
            return "psp";
        case 16:
            return "primask";
        case 20:
            return "control";
        default:
            return "?";
    }
}

// Declared separately to carry the attribute, which lets the compiler check the arguments of each
// call against its pattern.
std::string format(const char *pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char *pattern, ...) {
    // vsnprintf() cuts longer text off at this size and still terminates it, so an overlong line
    // loses its end instead of overrunning the buffer. The return copies the text into a string
    // before the buffer goes away.
    char text[96];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

}  // namespace

std::string disassemble(const Insn &i) {
    const char *a = reg_name(i.a), *b = reg_name(i.b), *c = reg_name(i.c);
    // A plain unsigned to match the %u and %x conversions in the patterns.
    const unsigned imm = i.imm;
    switch (i.op) {
        case Op::Undecoded:
            return "(not decoded)";
        case Op::LslImm:
            return format("lsls %s, %s, #%u", a, b, imm);
        case Op::LsrImm:
            return format("lsrs %s, %s, #%u", a, b, imm);
        case Op::AsrImm:
            return format("asrs %s, %s, #%u", a, b, imm);
        case Op::MovsReg:
            return format("movs %s, %s", a, b);
        case Op::AddsReg:
            return format("adds %s, %s, %s", a, b, c);
        case Op::SubsReg:
            return format("subs %s, %s, %s", a, b, c);
        case Op::AddsImm3:
            return format("adds %s, %s, #%u", a, b, imm);
        case Op::SubsImm3:
            return format("subs %s, %s, #%u", a, b, imm);
        case Op::MovsImm:
            return format("movs %s, #%u", a, imm);
        case Op::CmpImm:
            // The register is in b, because a compare has no destination and leaves a at 0.
            return format("cmp %s, #%u", b, imm);
        case Op::AddsImm8:
            // The 8-bit forms use one register as both source and destination, so it is printed
            // once.
            return format("adds %s, #%u", a, imm);
        case Op::SubsImm8:
            return format("subs %s, #%u", a, imm);
        case Op::Ands:
            // In the two-register data processing group b repeats a, so the operands to print are
            // a and c.
            return format("ands %s, %s", a, c);
        case Op::Eors:
            return format("eors %s, %s", a, c);
        case Op::LslReg:
            return format("lsls %s, %s", a, c);
        case Op::LsrReg:
            return format("lsrs %s, %s", a, c);
        case Op::AsrReg:
            return format("asrs %s, %s", a, c);
        case Op::Adcs:
            return format("adcs %s, %s", a, c);
        case Op::Sbcs:
            return format("sbcs %s, %s", a, c);
        case Op::RorReg:
            return format("rors %s, %s", a, c);
        case Op::Tst:
            // Tests and compares print b and c, as they write no register. CmpHi shares the
            // pattern of CmpReg and depends on this, since its a is always 0.
            return format("tst %s, %s", b, c);
        case Op::Rsbs:
            // The zero is part of the syntax; the record holds no immediate for it.
            return format("rsbs %s, %s, #0", a, c);
        case Op::CmpReg:
        case Op::CmpHi:
            return format("cmp %s, %s", b, c);
        case Op::Cmn:
            return format("cmn %s, %s", b, c);
        case Op::Orrs:
            return format("orrs %s, %s", a, c);
        case Op::Muls:
            return format("muls %s, %s", a, c);
        case Op::Bics:
            return format("bics %s, %s", a, c);
        case Op::Mvns:
            return format("mvns %s, %s", a, c);
        case Op::AddHi:
        case Op::AddPc:
            return format("add %s, %s", a, c);
        case Op::MovHi:
        case Op::MovPc:
            return format("mov %s, %s", a, c);
        case Op::Bx:
            return format("bx %s", c);
        case Op::Blx:
            return format("blx %s", c);
        case Op::LdrLit:
            // Shows the address the literal is loaded from, not an offset from the PC.
            return format("ldr %s, [0x%08x]", a, imm);
        case Op::StrReg:
            return format("str %s, [%s, %s]", a, b, c);
        case Op::StrhReg:
            return format("strh %s, [%s, %s]", a, b, c);
        case Op::StrbReg:
            return format("strb %s, [%s, %s]", a, b, c);
        case Op::LdrsbReg:
            return format("ldrsb %s, [%s, %s]", a, b, c);
        case Op::LdrReg:
            return format("ldr %s, [%s, %s]", a, b, c);
        case Op::LdrhReg:
            return format("ldrh %s, [%s, %s]", a, b, c);
        case Op::LdrbReg:
            return format("ldrb %s, [%s, %s]", a, b, c);
        case Op::LdrshReg:
            return format("ldrsh %s, [%s, %s]", a, b, c);
        case Op::StrImm:
        // The SP-relative forms carry 13 in b, so the common pattern prints "sp" as the base
        // without a case of its own.
        case Op::StrSp:
            return format("str %s, [%s, #%u]", a, b, imm);
        case Op::LdrImm:
        case Op::LdrSp:
            return format("ldr %s, [%s, #%u]", a, b, imm);
        case Op::StrbImm:
            return format("strb %s, [%s, #%u]", a, b, imm);
        case Op::LdrbImm:
            return format("ldrb %s, [%s, #%u]", a, b, imm);
        case Op::StrhImm:
            return format("strh %s, [%s, #%u]", a, b, imm);
        case Op::LdrhImm:
            return format("ldrh %s, [%s, #%u]", a, b, imm);
        case Op::Adr:
            return format("adr %s, 0x%08x", a, imm);
        case Op::AddSpToReg:
            return format("add %s, sp, #%u", a, imm);
        case Op::AddSp:
            return format("add sp, #%u", imm);
        case Op::SubSp:
            return format("sub sp, #%u", imm);
        case Op::Sxth:
            return format("sxth %s, %s", a, c);
        case Op::Sxtb:
            return format("sxtb %s, %s", a, c);
        case Op::Uxth:
            return format("uxth %s, %s", a, c);
        case Op::Uxtb:
            return format("uxtb %s, %s", a, c);
        case Op::Rev:
            return format("rev %s, %s", a, c);
        case Op::Rev16:
            return format("rev16 %s, %s", a, c);
        case Op::Revsh:
            return format("revsh %s, %s", a, c);
        case Op::Push:
            return "push " + reg_list(imm);
        case Op::Pop:
            return "pop " + reg_list(imm);
        case Op::Stm:
            // The list is appended outside format(), so it does not count towards the size of its
            // buffer.
            return format("stmia %s!, ", b) + reg_list(imm);
        case Op::Ldm:
            // LDM writes the base back only when the base is not among the loaded registers, and
            // the "!" shows that. With base r1, list 0x06 prints "ldmia r1, {r1, r2}" and list
            // 0x0C prints "ldmia r1!, {r2, r3}".
            return format("ldmia %s%s, ", b, (imm >> i.b) & 1 ? "" : "!") + reg_list(imm);
        case Op::Cpsie:
            return "cpsie i";
        case Op::Cpsid:
            return "cpsid i";
        case Op::Bkpt:
            return format("bkpt 0x%02x", imm);
        case Op::Nop:
            return "nop";
        case Op::Wfe:
            return "wfe";
        case Op::Wfi:
            return "wfi";
        case Op::Sev:
            return "sev";
        case Op::Beq:
        case Op::Bne:
        case Op::Bcs:
        case Op::Bcc:
        case Op::Bmi:
        case Op::Bpl:
        case Op::Bvs:
        case Op::Bvc:
        case Op::Bhi:
        case Op::Bls:
        case Op::Bge:
        case Op::Blt:
        case Op::Bgt:
        case Op::Ble: {
            static const char *const kConditions[14] = {"eq", "ne", "cs", "cc", "mi", "pl", "vs",
                                                        "vc", "hi", "ls", "ge", "lt", "gt", "le"};
            // The distance from Beq is the condition number, so the table must follow the order of
            // the operations: Bne is 1 and prints "bne".
            const unsigned cond = static_cast<unsigned>(i.op) - static_cast<unsigned>(Op::Beq);
            return format("b%s 0x%08x", kConditions[cond], imm);
        }
        case Op::B:
            return format("b 0x%08x", imm);
        case Op::Bl:
            return format("bl 0x%08x", imm);
        case Op::Svc:
            return format("svc %u", imm);
        case Op::Msr:
            // The operands are mirrored between the two: MSR reads its source from b, MRS writes
            // its destination from a.
            return format("msr %s, %s", sysreg_name(imm), b);
        case Op::Mrs:
            return format("mrs %s, %s", a, sysreg_name(imm));
        case Op::Barrier:
            // imm is the barrier option. decode() lets only 4, 5 and 6 through, so the last branch
            // stands for 6.
            return imm == 4 ? "dsb sy" : imm == 5 ? "dmb sy" : "isb sy";
        case Op::Udf:
            return format("udf #%u", imm);
        case Op::Undefined:
            return "(undefined)";
        // This record and the end marker below do not come from decode(), so their text describes
        // the state of the code memory instead of an instruction.
        case Op::DebugHalt:
            return "(breakpoint)";
        case Op::RegionEnd:
            return "(end of code memory)";
        case Op::CmpImmB:
        case Op::SubsImmB:
        case Op::CmpRegB:
        case Op::TstB:
            // The recursion is one level deep, because both halves are ordinary operations. The
            // result reads like "cmp r3, #200; bne 0x00000120".
            return disassemble(first_of_pair(i)) + "; " + disassemble(second_of_pair(i));
    }
    // Reached only for a value that matches none of the cases. The switch has no default, so a
    // compiler can warn when an operation is added without its text.
    return "?";
}

}  // namespace nwsim::core
