// The translator's x86-64 assembler against the system disassembler: every instruction form it
// writes, with low and high registers, byte registers that need a REX prefix, memory operands
// with no, 8-bit and 32-bit displacements, an index register and bases that need a SIB byte or a
// displacement (rsp/r12, rbp/r13), and jumps inside and out of the buffer; objdump must read each
// back as the instruction meant.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "x86_64_emitter.h"

namespace nwsim::core::x64 {
namespace {

// Checks the Emitter by having it write instructions into a buffer and comparing objdump's reading
// of the bytes with the expected text. One test writes the whole table of forms into a single
// buffer and pairs the disassembled lines with the table by position, so each form must write
// exactly one instruction. The other covers jumps and addresses, some of whose targets are filled
// in after they are written. The code is decoded but not executed, so its memory operands need not
// point anywhere valid. Both tests go through disassemble(), which needs objdump and a writable
// /tmp.
struct Form {
    std::function<void(Emitter &)> write;
    const char *text;  // objdump's AT&T text, spaces collapsed
};

// The table is built on the first call and shared afterwards. A new entry needs the text exactly
// as objdump prints it: AT&T order with the source first, and single spaces.
const std::vector<Form> &forms() {
    static const std::vector<Form> kForms = {
        {[](Emitter &e) {
             e.mov_load(rax, Mem{rdi, 8});
         },
         "mov 0x8(%rdi),%eax"},
        {[](Emitter &e) {
             // 0x100 does not fit a signed byte, so this needs the 32-bit displacement; r9 also
             // needs a REX prefix.
             e.mov_load(r9, Mem{rsi, 0x100});
         },
         "mov 0x100(%rsi),%r9d"},
        {[](Emitter &e) {
             e.mov_load(rax, Mem{rdx, 0, rcx, 4});
         },
         "mov (%rdx,%rcx,4),%eax"},
        {[](Emitter &e) {
             // The low three bits of r12 equal those of rsp, a pattern that announces a SIB byte.
             // A base of r12 therefore needs one even without an index.
             e.mov_load(rax, Mem{r12, 0});
         },
         "mov (%r12),%eax"},
        {[](Emitter &e) {
             // With no displacement, the encoding that r13 shares with rbp means something else,
             // so a zero byte has to be written. objdump shows it as 0x0.
             e.mov_load(rcx, Mem{r13, 0});
         },
         "mov 0x0(%r13),%ecx"},
        {[](Emitter &e) {
             // rsp as a base needs a SIB byte like r12, here together with a negative 8-bit
             // displacement.
             e.mov_load(rdx, Mem{rsp, -4});
         },
         "mov -0x4(%rsp),%edx"},
        {[](Emitter &e) {
             e.mov_load(r10, Mem{rbp, 0});
         },
         "mov 0x0(%rbp),%r10d"},
        {[](Emitter &e) {
             // No scale is given for the index, which must come out as 1.
             e.mov_store(Mem{r11, 0, rcx}, rax);
         },
         "mov %eax,(%r11,%rcx,1)"},
        {[](Emitter &e) {
             // 0x7C is 124, which still fits a signed byte, so an index and an 8-bit displacement
             // occur together.
             e.mov_store(Mem{rax, 0x7C, rcx}, rdx);
         },
         "mov %edx,0x7c(%rax,%rcx,1)"},
        {[](Emitter &e) {
             // Storing 16 bits takes the operand-size prefix; without it the instruction would
             // store all of eax.
             e.mov_store16(Mem{rax, 0, rcx}, rax);
         },
         "mov %ax,(%rax,%rcx,1)"},
        {[](Emitter &e) {
             e.mov_store8(Mem{r11, 0, rcx}, rax);
         },
         "mov %al,(%r11,%rcx,1)"},
        {[](Emitter &e) {
             // Without a REX prefix, register number 6 in a byte instruction means dh, not sil.
             // The al form above needs no prefix for its register, though its r11 base does.
             e.mov_store8(Mem{r11, 0, rcx}, rsi);
         },
         "mov %sil,(%r11,%rcx,1)"},
        {[](Emitter &e) {
             e.mov_store_imm(Mem{rdi, 4}, 0x12345678);
         },
         "movl $0x12345678,0x4(%rdi)"},
        {[](Emitter &e) {
             e.movzx8_load(rcx, Mem{rdi, 0x30});
         },
         "movzbl 0x30(%rdi),%ecx"},
        {[](Emitter &e) {
             e.movzx16_load(rax, Mem{r11, 0, rcx});
         },
         "movzwl (%r11,%rcx,1),%eax"},
        {[](Emitter &e) {
             e.movsx8_load(rax, Mem{rax, 0, rcx});
         },
         "movsbl (%rax,%rcx,1),%eax"},
        {[](Emitter &e) {
             e.movsx16_load(rax, Mem{rdi, 12});
         },
         "movswl 0xc(%rdi),%eax"},
        {[](Emitter &e) { e.mov_imm(r8, 0xFFFFFFFF); }, "mov $0xffffffff,%r8d"},
        {[](Emitter &e) { e.mov_imm(rax, 0x11001000); }, "mov $0x11001000,%eax"},
        {[](Emitter &e) { e.mov_rr(r9, rax); }, "mov %eax,%r9d"},
        {[](Emitter &e) {
             // The displacement is signed, so lea can subtract a base address: 0x10000100 in eax
             // gives 0x100 in ecx.
             e.lea(rcx, Mem{rax, -0x10000000});
         },
         "lea -0x10000000(%rax),%ecx"},
        {[](Emitter &e) {
             // An addition written as lea leaves the flags as they were, unlike add.
             e.lea(rax, Mem{rcx, 3});
         },
         "lea 0x3(%rcx),%eax"},
        {[](Emitter &e) {
             // The 64-bit forms need REX.W; without it the same opcode would move 32 bits and name
             // r12d.
             e.mov_load64(r12, Mem{rsi, 0x10});
         },
         "mov 0x10(%rsi),%r12"},
        {[](Emitter &e) {
             e.mov_store64(Mem{rsi, 0x18}, r13);
         },
         "mov %r13,0x18(%rsi)"},
        {[](Emitter &e) { e.movsxd(r8, rax); }, "movslq %eax,%r8"},
        {[](Emitter &e) { e.mov_rr64(rdx, rax); }, "mov %rax,%rdx"},
        {[](Emitter &e) {
             e.add_store64(Mem{rsi, 0x18}, rcx);
         },
         "add %rcx,0x18(%rsi)"},
        {[](Emitter &e) {
             e.add_load64(rdx, Mem{rsi, 0x40});
         },
         "add 0x40(%rsi),%rdx"},
        {[](Emitter &e) {
             e.sub_store64(Mem{rsi, 0x10}, rdx);
         },
         "sub %rdx,0x10(%rsi)"},
        {[](Emitter &e) {
             // AT&T order puts the register first, but the comparison is memory minus register,
             // which decides how a following condition reads.
             e.cmp_mem64_r(Mem{rsi, 0x10}, rcx);
         },
         "cmp %rcx,0x10(%rsi)"},
        {[](Emitter &e) {
             // With an immediate and a memory operand no register shows the width, so objdump adds
             // the suffix q.
             e.alu_mem64_imm(kCmp, Mem{rsi, 0x10}, 5);
         },
         "cmpq $0x5,0x10(%rsi)"},
        {[](Emitter &e) { e.test_rr64(r8, r8); }, "test %r8,%r8"},
        {[](Emitter &e) { e.shr64_imm(rax, 32); }, "shr $0x20,%rax"},
        {[](Emitter &e) { e.alu_ri64(kSub, r12, 7); }, "sub $0x7,%r12"},
        {[](Emitter &e) { e.alu_ri64(kAdd, r13, 64); }, "add $0x40,%r13"},
        {[](Emitter &e) { e.alu_ri64(kCmp, r12, INT32_MIN); }, "cmp $0xffffffff80000000,%r12"},
        {[](Emitter &e) { e.cmp_rr64(r12, rcx); }, "cmp %rcx,%r12"},
        {[](Emitter &e) { e.push(r12); }, "push %r12"},
        {[](Emitter &e) { e.pop(r13); }, "pop %r13"},
        {[](Emitter &e) {
             e.alu_rm(kAdd, rax, Mem{rdi, 0x14});
         },
         "add 0x14(%rdi),%eax"},
        {[](Emitter &e) {
             e.alu_rm(kAdc, rax, Mem{rdi, 0x14});
         },
         "adc 0x14(%rdi),%eax"},
        {[](Emitter &e) {
             // A zero displacement is left out for a base of rdi, in contrast to rbp and r13.
             e.alu_rm(kSbb, rax, Mem{rdi, 0});
         },
         "sbb (%rdi),%eax"},
        {[](Emitter &e) {
             e.alu_rm(kSub, rdx, Mem{rdi, 0x3C});
         },
         "sub 0x3c(%rdi),%edx"},
        {[](Emitter &e) {
             e.alu_rm(kAnd, rax, Mem{rdi, 4});
         },
         "and 0x4(%rdi),%eax"},
        {[](Emitter &e) {
             e.alu_rm(kOr, rax, Mem{rdi, 4});
         },
         "or 0x4(%rdi),%eax"},
        {[](Emitter &e) {
             e.alu_rm(kXor, rax, Mem{rdi, 4});
         },
         "xor 0x4(%rdi),%eax"},
        {[](Emitter &e) { e.alu_rr(kXor, rax, rax); }, "xor %eax,%eax"},
        {[](Emitter &e) { e.alu_rr(kAnd, rax, r9); }, "and %r9d,%eax"},
        {[](Emitter &e) { e.alu_rr(kOr, rax, rcx); }, "or %ecx,%eax"},
        {[](Emitter &e) { e.alu_ri(kCmp, rcx, 0x10000); }, "cmp $0x10000,%ecx"},
        {[](Emitter &e) { e.alu_ri(kAnd, rax, ~1u); }, "and $0xfffffffe,%eax"},
        {[](Emitter &e) { e.alu_ri(kAnd, r9, 1); }, "and $0x1,%r9d"},
        {[](Emitter &e) { e.alu_ri(kSub, rax, 8); }, "sub $0x8,%eax"},
        {[](Emitter &e) {
             e.cmp_mem8_imm(Mem{rdx, 0, rax}, 0);
         },
         "cmpb $0x0,(%rdx,%rax,1)"},
        {[](Emitter &e) { e.test_rr(rcx, rcx); }, "test %ecx,%ecx"},
        {[](Emitter &e) { e.test_ri(rdx, 3); }, "test $0x3,%edx"},
        {[](Emitter &e) { e.imul_rri(rdx, rdx, 48); }, "imul $0x30,%edx,%edx"},
        {[](Emitter &e) {
             e.imul_rm(rax, Mem{rdi, 8});
         },
         "imul 0x8(%rdi),%eax"},
        {[](Emitter &e) { e.not_r(rax); }, "not %eax"},
        {[](Emitter &e) { e.shl_imm(r10, 31); }, "shl $0x1f,%r10d"},
        {[](Emitter &e) { e.shr_imm(rcx, 1); }, "shr $0x1,%ecx"},
        {[](Emitter &e) { e.sar_imm(rax, 7); }, "sar $0x7,%eax"},
        {[](Emitter &e) { e.shl_cl(rax); }, "shl %cl,%eax"},
        {[](Emitter &e) { e.shr_cl(rax); }, "shr %cl,%eax"},
        {[](Emitter &e) { e.sar_cl(rax); }, "sar %cl,%eax"},
        {[](Emitter &e) { e.ror_cl(rax); }, "ror %cl,%eax"},
        {[](Emitter &e) { e.bt_imm(r9, 0); }, "bt $0x0,%r9d"},
        {[](Emitter &e) { e.cmc(); }, "cmc"},
        {[](Emitter &e) { e.setcc(kBelow, rcx); }, "setb %cl"},
        {[](Emitter &e) { e.setcc(kAboveEqual, rcx); }, "setae %cl"},
        {[](Emitter &e) { e.setcc(kOverflow, rdx); }, "seto %dl"},
        {[](Emitter &e) { e.setcc(kNotEqual, rsi); }, "setne %sil"},
        {[](Emitter &e) { e.movzx8_rr(r9, rcx); }, "movzbl %cl,%r9d"},
        {[](Emitter &e) { e.movzx8_rr(rax, rsi); }, "movzbl %sil,%eax"},
        {[](Emitter &e) { e.bswap(rax); }, "bswap %eax"},
        {[](Emitter &e) { e.bswap(r9); }, "bswap %r9d"},
        {[](Emitter &e) {
             // The jump goes to the 64-bit address stored at rdx + 8, not to rdx + 8 itself.
             e.jmp_mem(Mem{rdx, 8});
         },
         "jmp *0x8(%rdx)"},
        {[](Emitter &e) { e.movsx8_rr(rax, rbp); }, "movsbl %bpl,%eax"},
        {[](Emitter &e) { e.movsx16_rr(rax, r14); }, "movswl %r14w,%eax"},
        {[](Emitter &e) { e.movzx16_rr(r15, rax); }, "movzwl %ax,%r15d"},
        {[](Emitter &e) { e.imul_rr(rax, rbx); }, "imul %ebx,%eax"},
        {[](Emitter &e) {
             // Keeps the full 64-bit address, where lea() above writes a 32-bit register and so
             // drops the upper half.
             e.lea64(rdx, Mem{r12, -6});
         },
         "lea -0x6(%r12),%rdx"},
        {[](Emitter &e) { e.mov_imm64(rdi, 0x123456789ABCDEF0); },
         "movabs $0x123456789abcdef0,%rdi"},
        {[](Emitter &e) { e.call_r(rax); }, "call *%rax"},
        {[](Emitter &e) { e.push(r15); }, "push %r15"},
        {[](Emitter &e) { e.ret(); }, "ret"},
    };
    return kForms;
}

// objdump's text of `code`, one instruction a line, spaces collapsed and comments dropped.
std::vector<std::string> disassemble(const std::vector<std::uint8_t> &code) {
    // A writable array, because mkstemp replaces the X's with the name it chose.
    char path[] = "/tmp/nwsim_emitter_XXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, code.data(), code.size()), static_cast<ssize_t>(code.size()));
    close(fd);
    // The file is bare bytes with no header, so the format and the 64-bit mode must be given, and
    // -D decodes data as code. Addresses count from 0, the start of the buffer. Without the raw
    // bytes, the instruction text follows the address directly.
    const std::string command =
        std::string("objdump -D -b binary -m i386:x86-64 --no-show-raw-insn ") + path;
    FILE *pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << "objdump (binutils) is needed";
    std::vector<std::string> lines;
    char buffer[512];
    // If objdump could not be started the loop is skipped, and the caller gets an empty list that
    // fails its comparison.
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        std::string line = buffer;
        const std::size_t colon = line.find(":\t");
        // An instruction line looks like "  1f:" and a tab, with nothing but spaces and hex digits
        // before the colon. This drops the file name, the section heading and blank lines.
        if (colon == std::string::npos || line.find_first_not_of(" 0123456789abcdef") != colon) {
            continue;  // not an instruction line
        }
        line = line.substr(colon + 2);
        // objdump adds the resolved address after '#' on rip-relative operands. When there is no
        // '#', find() returns npos and the whole line is kept.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word, text;
        while (words >> word) {
            text += (text.empty() ? "" : " ") + word;
        }
        lines.push_back(text);
    }
    if (pipe != nullptr) {
        // pclose() waits for objdump and gives its exit status, so the file can be removed only
        // after this.
        EXPECT_EQ(pclose(pipe), 0) << command;
    }
    unlink(path);
    return lines;
}

// Matches objdump's way of writing numbers: lower case, with 0x and no leading zeros.
std::string hex(std::size_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%zx", value);
    return text;
}

TEST(X86EmitterTest, EveryFormReadsBackAsMeant) {
    Emitter e;
    for (const Form &form : forms()) {
        form.write(e);
    }
    const std::vector<std::string> lines = disassemble(e.bytes());
    // Must stop the test on a mismatch: the loop below uses one index for both lists, and a form
    // that decoded as two lines would shift all later pairs.
    ASSERT_EQ(lines.size(), forms().size()) << "some bytes did not decode as one instruction each";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], forms()[i].text) << "form " << i;
    }
}

TEST(X86EmitterTest, JumpsLandWhereBound) {
    // origin 0x1000: the buffer as if it ran there, so objdump's addresses are the offsets
    Emitter e(0x1000);
    // The target is not known yet. The returned offset marks the place that bind() fills in later
    // with the position reached by then.
    const std::size_t forward = e.jcc(kGreater);
    const std::size_t back_to = e.size();
    const std::size_t out = e.jmp();
    // A backward jump needs no binding, since its target offset is already known.
    e.jcc_to(kLessEqual, back_to);
    // Returns the offset of the 4-byte displacement inside the lea. bind_at() then points it at a
    // given offset, where bind() uses the current end of the buffer.
    const std::size_t rip = e.lea_rip(rdx);
    e.bind_at(rip, back_to);
    // Targets given as addresses are made relative to the origin: 0x1400 - 0x1000 shows as 0x400,
    // beyond the buffer, and 0x1010 as 0x10, inside it.
    e.jmp_address(reinterpret_cast<const void *>(0x1000 + 0x400));
    e.jcc_address(kNotSign, reinterpret_cast<const void *>(0x1000 + 0x10));
    // Both forward jumps are bound at the same point, so they must land on the ret that follows.
    e.bind(forward);
    e.bind(out);
    e.ret();
    // ret is a single byte, so it starts one before the end of the buffer.
    const std::size_t end = e.size() - 1;
    // Listed in the order written. The lea's distance counts from the end of its displacement:
    // with rip at 20 and back_to at 6, it would be 20 + 4 - 6 = 18, printed as -0x12.
    const std::vector<std::string> expected = {
        "jg " + hex(end),
        "jmp " + hex(end),
        "jle " + hex(back_to),
        "lea -" + hex(rip + 4 - back_to) + "(%rip),%rdx",  // back from the end of the lea
        "jmp 0x400",
        "jns 0x10",
        "ret",
    };
    EXPECT_EQ(disassemble(e.bytes()), expected);
}

}  // namespace
}  // namespace nwsim::core::x64
