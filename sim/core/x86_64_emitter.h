// A small x86-64 assembler for the block translator: the few instruction forms translated Thumb
// code is made of, written into a byte buffer. Registers are x86-64 numbers (rax 0 ... r15 15);
// memory operands are a base register, an optional index register (scale 1 or 4) and a
// displacement.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace nwsim::core::x64 {

enum Reg : std::uint8_t {
    rax = 0,
    rcx = 1,
    rdx = 2,
    rbx = 3,
    rsp = 4,
    rbp = 5,
    rsi = 6,
    rdi = 7,
    r8 = 8,
    r9 = 9,
    r10 = 10,
    r11 = 11,
    r12 = 12,
    r13 = 13,
    r14 = 14,
    r15 = 15,
};
inline constexpr std::uint8_t kNoIndex = 0xFF;

struct Mem {
    Reg base;
    std::int32_t disp = 0;
    std::uint8_t index = kNoIndex;
    std::uint8_t scale = 1;  // 1 or 4
};

// Condition codes of Jcc/SETcc (the low nibble of their opcodes).
enum Cond : std::uint8_t {
    kOverflow = 0x0,
    kNoOverflow = 0x1,
    kBelow = 0x2,       // carry set
    kAboveEqual = 0x3,  // carry clear
    kEqual = 0x4,
    kNotEqual = 0x5,
    kBelowEqual = 0x6,
    kAbove = 0x7,
    kSign = 0x8,
    kNotSign = 0x9,
    kLess = 0xC,
    kGreaterEqual = 0xD,
    kLessEqual = 0xE,
    kGreater = 0xF,
};

// Group-1 arithmetic (the /digit of 0x81 and the base of the register forms).
enum Alu : std::uint8_t {
    kAdd = 0,
    kOr = 1,
    kAdc = 2,
    kSbb = 3,
    kAnd = 4,
    kSub = 5,
    kXor = 6,
    kCmp = 7
};

class Emitter {
  public:
    // `origin`: the address the first byte will run at, for jumps to code outside the buffer.
    explicit Emitter(std::uintptr_t origin = 0) : origin_(origin) {}

    std::vector<std::uint8_t> &bytes() { return code_; }
    std::size_t size() const { return code_.size(); }

    // --- 32-bit register and memory moves
    void mov_load(Reg dst, const Mem &m) { op_mem(false, {0x8B}, dst, m); }
    void mov_store(const Mem &m, Reg src) { op_mem(false, {0x89}, src, m); }
    void mov_store16(const Mem &m, Reg src) {
        byte(0x66);
        op_mem(false, {0x89}, src, m);
    }
    void mov_store8(const Mem &m, Reg src) { op_mem(false, {0x88}, src, m, src >= 4); }
    void mov_store_imm(const Mem &m, std::uint32_t imm) {
        op_mem(false, {0xC7}, Reg(0), m);
        imm32(imm);
    }
    void movzx8_load(Reg dst, const Mem &m) { op_mem(false, {0x0F, 0xB6}, dst, m); }
    void movzx16_load(Reg dst, const Mem &m) { op_mem(false, {0x0F, 0xB7}, dst, m); }
    void movsx8_load(Reg dst, const Mem &m) { op_mem(false, {0x0F, 0xBE}, dst, m); }
    void movsx16_load(Reg dst, const Mem &m) { op_mem(false, {0x0F, 0xBF}, dst, m); }
    void mov_imm(Reg dst, std::uint32_t imm) {
        rex(false, 0, 0, dst);
        byte(static_cast<std::uint8_t>(0xB8 + (dst & 7)));
        imm32(imm);
    }
    void mov_rr(Reg dst, Reg src) { op_rr(false, {0x89}, src, dst); }
    void movsx8_rr(Reg dst, Reg src8) { op_rr(false, {0x0F, 0xBE}, dst, src8, src8 >= 4); }
    void movsx16_rr(Reg dst, Reg src) { op_rr(false, {0x0F, 0xBF}, dst, src); }
    void movzx16_rr(Reg dst, Reg src) { op_rr(false, {0x0F, 0xB7}, dst, src); }
    void imul_rr(Reg dst, Reg src) { op_rr(false, {0x0F, 0xAF}, dst, src); }
    void lea(Reg dst, const Mem &m) { op_mem(false, {0x8D}, dst, m); }

    // --- 64-bit forms for the state block
    void mov_load64(Reg dst, const Mem &m) { op_mem(true, {0x8B}, dst, m); }
    void mov_store64(const Mem &m, Reg src) { op_mem(true, {0x89}, src, m); }
    void movsxd(Reg dst, Reg src) { op_rr(true, {0x63}, dst, src); }
    void mov_rr64(Reg dst, Reg src) { op_rr(true, {0x89}, src, dst); }
    void add_store64(const Mem &m, Reg src) { op_mem(true, {0x01}, src, m); }
    void add_load64(Reg dst, const Mem &m) { op_mem(true, {0x03}, dst, m); }
    void cmp_mem64_r(const Mem &m, Reg r) { op_mem(true, {0x39}, r, m); }
    void sub_store64(const Mem &m, Reg src) { op_mem(true, {0x29}, src, m); }
    void alu_mem64_imm(Alu op, const Mem &m, std::int32_t imm) {
        op_mem(true, {0x81}, Reg(op), m);
        imm32(static_cast<std::uint32_t>(imm));
    }
    void test_rr64(Reg a, Reg b) { op_rr(true, {0x85}, b, a); }
    void alu_ri64(Alu op, Reg dst, std::int32_t imm) {
        op_rr(true, {0x81}, Reg(op), dst);
        imm32(static_cast<std::uint32_t>(imm));
    }
    void cmp_rr64(Reg a, Reg b) { op_rr(true, {0x39}, b, a); }
    void lea64(Reg dst, const Mem &m) { op_mem(true, {0x8D}, dst, m); }
    void mov_imm64(Reg dst, std::uint64_t imm) {
        rex(true, 0, 0, dst);
        byte(static_cast<std::uint8_t>(0xB8 + (dst & 7)));
        imm32(static_cast<std::uint32_t>(imm));
        imm32(static_cast<std::uint32_t>(imm >> 32));
    }
    // Call through a register (the stack aligned to 16 bytes before it).
    void call_r(Reg r) { op_rr(false, {0xFF}, Reg(2), r); }
    void push(Reg r) {
        rex(false, 0, 0, r);
        byte(static_cast<std::uint8_t>(0x50 + (r & 7)));
    }
    void pop(Reg r) {
        rex(false, 0, 0, r);
        byte(static_cast<std::uint8_t>(0x58 + (r & 7)));
    }
    // lea dst, [rip + disp32]: returns the place of the displacement for bind_at().
    std::size_t lea_rip(Reg dst) {
        rex(true, dst, 0, 0);
        byte(0x8D);
        byte(static_cast<std::uint8_t>(((dst & 7) << 3) | 5));
        return placeholder();
    }
    void shr64_imm(Reg r, std::uint8_t n) {
        op_rr(true, {0xC1}, Reg(5), r);
        byte(n);
    }

    // --- 32-bit arithmetic
    void alu_rm(Alu op, Reg dst, const Mem &m) {
        op_mem(false, {static_cast<std::uint8_t>(op * 8 + 3)}, dst, m);
    }
    void alu_rr(Alu op, Reg dst, Reg src) {
        op_rr(false, {static_cast<std::uint8_t>(op * 8 + 1)}, src, dst);
    }
    void alu_ri(Alu op, Reg dst, std::uint32_t imm) {
        op_rr(false, {0x81}, Reg(op), dst);
        imm32(imm);
    }
    void cmp_mem8_imm(const Mem &m, std::uint8_t imm) {
        op_mem(false, {0x80}, Reg(7), m);
        byte(imm);
    }
    void test_rr(Reg a, Reg b) { op_rr(false, {0x85}, b, a); }
    void test_ri(Reg r, std::uint32_t imm) {
        op_rr(false, {0xF7}, Reg(0), r);
        imm32(imm);
    }
    void imul_rri(Reg dst, Reg src, std::uint32_t imm) {
        op_rr(false, {0x69}, dst, src);
        imm32(imm);
    }
    void imul_rm(Reg dst, const Mem &m) { op_mem(false, {0x0F, 0xAF}, dst, m); }
    void not_r(Reg r) { op_rr(false, {0xF7}, Reg(2), r); }
    // Shifts by an immediate: /4 SHL, /5 SHR, /7 SAR.
    void shl_imm(Reg r, std::uint8_t n) { shift(4, r, n); }
    void shr_imm(Reg r, std::uint8_t n) { shift(5, r, n); }
    void sar_imm(Reg r, std::uint8_t n) { shift(7, r, n); }
    // Shifts and rotation by cl.
    void shl_cl(Reg r) { op_rr(false, {0xD3}, Reg(4), r); }
    void shr_cl(Reg r) { op_rr(false, {0xD3}, Reg(5), r); }
    void sar_cl(Reg r) { op_rr(false, {0xD3}, Reg(7), r); }
    void ror_cl(Reg r) { op_rr(false, {0xD3}, Reg(1), r); }
    void bt_imm(Reg r, std::uint8_t bit) {
        op_rr(false, {0x0F, 0xBA}, Reg(4), r);
        byte(bit);
    }
    void cmc() { byte(0xF5); }
    void setcc(Cond c, Reg r8bit) {
        op_rr(false, {0x0F, static_cast<std::uint8_t>(0x90 | c)}, Reg(0), r8bit, r8bit >= 4);
    }
    void movzx8_rr(Reg dst, Reg src8) { op_rr(false, {0x0F, 0xB6}, dst, src8, src8 >= 4); }
    void bswap(Reg r) {
        rex(false, 0, 0, r);
        byte(0x0F);
        byte(static_cast<std::uint8_t>(0xC8 + (r & 7)));
    }

    // --- control flow. Jumps take 32-bit displacements; jcc()/jmp() return the place of the
    // displacement for bind().
    std::size_t jcc(Cond c) {
        byte(0x0F);
        byte(static_cast<std::uint8_t>(0x80 | c));
        return placeholder();
    }
    std::size_t jmp() {
        byte(0xE9);
        return placeholder();
    }
    void jcc_to(Cond c, std::size_t target) { bind_to(jcc(c), target); }
    void jmp_to(std::size_t target) { bind_to(jmp(), target); }
    // Jumps to code outside the buffer, at a run-time address.
    void jmp_address(const void *target) { to_address(jmp(), target); }
    void jcc_address(Cond c, const void *target) { to_address(jcc(c), target); }
    // Indirect jump through a code address in memory.
    void jmp_mem(const Mem &m) { op_mem(false, {0xFF}, Reg(4), m); }
    // Points the jump whose displacement is at `at` to the current end of the code.
    void bind(std::size_t at) { bind_to(at, code_.size()); }
    // Points the jump or rip-relative displacement at `at` to `target`.
    void bind_at(std::size_t at, std::size_t target) { bind_to(at, target); }
    void ret() { byte(0xC3); }

  private:
    void byte(std::uint8_t b) { code_.push_back(b); }
    void imm32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            byte(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    }
    std::size_t placeholder() {
        imm32(0);
        return code_.size() - 4;
    }
    void to_address(std::size_t at, const void *target) {
        const std::int64_t rel =
            reinterpret_cast<std::intptr_t>(target) - static_cast<std::intptr_t>(origin_ + at + 4);
        const std::int32_t rel32 = static_cast<std::int32_t>(rel);
        std::memcpy(&code_[at], &rel32, 4);
    }
    void bind_to(std::size_t at, std::size_t target) {
        const std::int32_t rel = static_cast<std::int32_t>(target - (at + 4));
        std::memcpy(&code_[at], &rel, 4);
    }
    // REX for W, ModRM.reg, SIB.index and ModRM.rm/SIB.base; `force` for the byte registers
    // spl/bpl/sil/dil.
    void rex(bool w, unsigned reg, unsigned index, unsigned base, bool force = false) {
        const std::uint8_t value = static_cast<std::uint8_t>(
            0x40 | (w ? 8 : 0) | ((reg >> 3) << 2) | ((index >> 3) << 1) | (base >> 3));
        if (value != 0x40 || force) {
            byte(value);
        }
    }
    void opcode(std::initializer_list<std::uint8_t> op) {
        for (std::uint8_t b : op) {
            byte(b);
        }
    }
    // reg, rm both registers (ModRM mod 3); `force` asks for REX when a byte operand is
    // spl..dil.
    void op_rr(bool w, std::initializer_list<std::uint8_t> op, Reg reg, Reg rm,
               bool force = false) {
        rex(w, reg, 0, rm, force);
        opcode(op);
        byte(static_cast<std::uint8_t>(0xC0 | ((reg & 7) << 3) | (rm & 7)));
    }
    void shift(unsigned ext, Reg r, std::uint8_t n) {
        op_rr(false, {0xC1}, Reg(ext), r);
        byte(n);
    }
    void op_mem(bool w, std::initializer_list<std::uint8_t> op, Reg reg, const Mem &m,
                bool force = false) {
        const unsigned index = m.index == kNoIndex ? 0 : m.index;
        rex(w, reg, index, m.base, force);
        opcode(op);
        const bool need_sib = m.index != kNoIndex || (m.base & 7) == 4;
        unsigned mod;
        if (m.disp == 0 && (m.base & 7) != 5) {
            mod = 0;
        } else if (m.disp >= -128 && m.disp <= 127) {
            mod = 1;
        } else {
            mod = 2;
        }
        byte(static_cast<std::uint8_t>((mod << 6) | ((reg & 7) << 3) |
                                       (need_sib ? 4 : (m.base & 7))));
        if (need_sib) {
            const unsigned scale_bits = m.scale == 4 ? 2 : 0;
            const unsigned index_bits = m.index == kNoIndex ? 4 : (m.index & 7);
            byte(static_cast<std::uint8_t>((scale_bits << 6) | (index_bits << 3) | (m.base & 7)));
        }
        if (mod == 1) {
            byte(static_cast<std::uint8_t>(m.disp));
        } else if (mod == 2) {
            imm32(static_cast<std::uint32_t>(m.disp));
        }
    }

    std::uintptr_t origin_;
    std::vector<std::uint8_t> code_;
};

}  // namespace nwsim::core::x64
