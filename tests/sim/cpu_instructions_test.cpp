// ARMv6-M instructions, one table row per behaviour worth pinning down: flags at their edges,
// shifts by 0, 32 and more, sign extension, PC-relative addressing, register lists, branch targets.
// Code runs from RAM; encodings are those arm-none-eabi-as produces for the text in each row.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "nwsim/machine/machine.h"

namespace nwsim {
namespace {

constexpr std::uint32_t kCode = 0x10001000;
constexpr std::uint32_t kData = 0x10000010;
constexpr std::uint32_t kStack = 0x10002000;
constexpr unsigned PC = 15;
constexpr unsigned SP = 13;
constexpr unsigned LR = 14;
// Flags as NZCV nibbles.
constexpr std::uint32_t N = 8, Z = 4, C = 2, V = 1;

struct Value {
    unsigned reg;
    std::uint32_t value;
};
struct Word {
    std::uint32_t address;
    std::uint32_t value;
};

struct InstructionCase {
    const char *text;
    std::vector<std::uint16_t> code;
    std::vector<Value> before;
    std::uint32_t flags_before;
    std::vector<Value> after;  // PC defaults to the address after the code
    std::uint32_t flags_after;
    std::vector<Word> memory_before = {};
    std::vector<Word> memory_after = {};
    unsigned steps = 1;
};

std::ostream &operator<<(std::ostream &out, const InstructionCase &c) {
    return out << c.text;
}

class InstructionTest : public ::testing::TestWithParam<InstructionCase> {
  protected:
    Machine machine;
};

TEST_P(InstructionTest, Executes) {
    const InstructionCase &c = GetParam();
    core::Cpu &cpu = machine.cpu();
    for (std::size_t i = 0; i < c.code.size(); ++i) {
        ASSERT_TRUE(cpu.write_memory(kCode + 2 * static_cast<std::uint32_t>(i), 2, c.code[i]));
    }
    for (const Word &w : c.memory_before) {
        ASSERT_TRUE(cpu.write_memory(w.address, 4, w.value));
    }
    cpu.set_reg(SP, kStack);
    for (const Value &v : c.before) {
        cpu.set_reg(v.reg, v.value);
    }
    cpu.set_reg(PC, kCode);
    cpu.set_apsr(c.flags_before << 28);

    for (unsigned i = 0; i < c.steps; ++i) {
        ASSERT_EQ(cpu.step(), core::StopReason::Deadline) << cpu.lockup_reason();
    }

    bool pc_checked = false;
    for (const Value &v : c.after) {
        EXPECT_EQ(cpu.reg(v.reg), v.value) << "r" << v.reg;
        pc_checked |= v.reg == PC;
    }
    if (!pc_checked) {
        EXPECT_EQ(cpu.pc(), kCode + 2 * c.code.size());
    }
    EXPECT_EQ(cpu.apsr() >> 28, c.flags_after) << "flags NZCV";
    for (const Word &w : c.memory_after) {
        std::uint32_t value = 0;
        ASSERT_TRUE(cpu.read_memory(w.address, 4, value));
        EXPECT_EQ(value, w.value) << "word at " << std::hex << w.address;
    }
    EXPECT_EQ(cpu.ipsr(), 0u) << "no exception taken";
}

const InstructionCase kArithmetic[] = {
    {"adds r0, r1, r2 (signed overflow)",
     {0x1888},
     {{1, 0x7FFFFFFF}, {2, 1}},
     0,
     {{0, 0x80000000}},
     N | V},
    {"adds r0, r1, r2 (carry out, zero)", {0x1888}, {{1, 0xFFFFFFFF}, {2, 1}}, 0, {{0, 0}}, Z | C},
    {"subs r0, r1, r2 (borrow)", {0x1A88}, {{1, 0}, {2, 1}}, C, {{0, 0xFFFFFFFF}}, N},
    {"subs r0, r1, r2 (overflow, no borrow)",
     {0x1A88},
     {{1, 0x80000000}, {2, 1}},
     0,
     {{0, 0x7FFFFFFF}},
     C | V},
    {"adcs r0, r1 (carry in)", {0x4148}, {{0, 0xFFFFFFFF}, {1, 0}}, C, {{0, 0}}, Z | C},
    {"sbcs r0, r1 (carry clear borrows one)", {0x4188}, {{0, 5}, {1, 5}}, 0, {{0, 0xFFFFFFFF}}, N},
    {"sbcs r0, r1 (carry set)", {0x4188}, {{0, 5}, {1, 5}}, C, {{0, 0}}, Z | C},
    {"rsbs r0, r1, #0 of 0x80000000", {0x4248}, {{1, 0x80000000}}, 0, {{0, 0x80000000}}, N | V},
    {"rsbs r0, r1, #0 of 0", {0x4248}, {{1, 0}}, 0, {{0, 0}}, Z | C},
    {"cmp r0, r1 (1 - 2)", {0x4288}, {{0, 1}, {1, 2}}, 0, {{0, 1}}, N},
    {"cmn r0, r1", {0x42C8}, {{0, 0xFFFFFFFF}, {1, 1}}, 0, {{0, 0xFFFFFFFF}}, Z | C},
    {"adds r0, #255 wraps", {0x30FF}, {{0, 0xFFFFFF01}}, 0, {{0, 0}}, Z | C},
    {"subs r0, #1", {0x3801}, {{0, 0}}, 0, {{0, 0xFFFFFFFF}}, N},
    {"cmp r0, #5 (equal)", {0x2805}, {{0, 5}}, N, {{0, 5}}, Z | C},
    {"movs r0, #0 keeps C and V", {0x2000}, {{0, 7}}, C | V, {{0, 0}}, Z | C | V},
    {"muls r0, r1, r0 keeps C and V",
     {0x4348},
     {{0, 0x10000}, {1, 0x10000}},
     C | V,
     {{0, 0}},
     Z | C | V},
    {"mvns r0, r1 keeps C", {0x43C8}, {{1, 0}}, C, {{0, 0xFFFFFFFF}}, N | C},
    {"bics r0, r1", {0x4388}, {{0, 0xFF}, {1, 0x0F}}, 0, {{0, 0xF0}}, 0},
    {"add r8, r0 sets no flags", {0x4480}, {{8, 0xFFFFFFFF}, {0, 1}}, 0, {{8, 0}}, 0},
    {"cmp r8, r1 (high register)", {0x4588}, {{8, 5}, {1, 5}}, 0, {}, Z | C},
    {"mov r9, r1", {0x4689}, {{1, 0x12345678}}, 0, {{9, 0x12345678}}, 0},
};

const InstructionCase kShifts[] = {
    {"lsls r0, r1, #1 carries bit 31", {0x0048}, {{1, 0x80000001}}, 0, {{0, 2}}, C},
    {"lsrs r0, r1, #32", {0x0808}, {{1, 0x80000000}}, 0, {{0, 0}}, Z | C},
    {"asrs r0, r1, #32", {0x1008}, {{1, 0x80000000}}, 0, {{0, 0xFFFFFFFF}}, N | C},
    {"lsls r0, r1 by 32", {0x4088}, {{0, 1}, {1, 32}}, 0, {{0, 0}}, Z | C},
    {"lsls r0, r1 by 33", {0x4088}, {{0, 1}, {1, 33}}, C, {{0, 0}}, Z},
    {"lsls r0, r1 by 0 keeps C", {0x4088}, {{0, 0x80000000}, {1, 0}}, C, {{0, 0x80000000}}, N | C},
    {"lsls r0, r1 uses only the low byte", {0x4088}, {{0, 1}, {1, 0x101}}, 0, {{0, 2}}, 0},
    {"lsrs r0, r1 by 32", {0x40C8}, {{0, 0x80000000}, {1, 32}}, 0, {{0, 0}}, Z | C},
    {"asrs r0, r1 by 40", {0x4108}, {{0, 0x80000000}, {1, 40}}, 0, {{0, 0xFFFFFFFF}}, N | C},
    {"rors r0, r1 by 1", {0x41C8}, {{0, 0x80000001}, {1, 1}}, 0, {{0, 0xC0000000}}, N | C},
    {"rors r0, r1 by 32 sets C from bit 31",
     {0x41C8},
     {{0, 0x80000001}, {1, 32}},
     0,
     {{0, 0x80000001}},
     N | C},
};

const InstructionCase kMoves[] = {
    {"rev r0, r1", {0xBA08}, {{1, 0x11228384}}, 0, {{0, 0x84832211}}, 0},
    {"rev16 r0, r1", {0xBA48}, {{1, 0x11228384}}, 0, {{0, 0x22118483}}, 0},
    {"revsh r0, r1", {0xBAC8}, {{1, 0x11228384}}, 0, {{0, 0xFFFF8483}}, 0},
    {"sxtb r0, r1", {0xB248}, {{1, 0x1280}}, 0, {{0, 0xFFFFFF80}}, 0},
    {"sxth r0, r1", {0xB208}, {{1, 0x18000}}, 0, {{0, 0xFFFF8000}}, 0},
    {"uxtb r0, r1", {0xB2C8}, {{1, 0x1234}}, 0, {{0, 0x34}}, 0},
    {"uxth r0, r1", {0xB288}, {{1, 0x12345678}}, 0, {{0, 0x5678}}, 0},
    {"mov r0, pc reads the address + 4", {0x4678}, {}, 0, {{0, kCode + 4}}, 0},
    {"add r0, pc", {0x4478}, {{0, 0x10}}, 0, {{0, kCode + 4 + 0x10}}, 0},
    {"adr r0 aligns the PC down to a word",
     {0x46C0, 0xA001},
     {},
     0,
     {{0, kCode + 8}},
     0,
     {},
     {},
     2},
    {"add r0, sp, #16", {0xA804}, {}, 0, {{0, kStack + 16}}, 0},
    {"add sp, #8", {0xB002}, {}, 0, {{SP, kStack + 8}}, 0},
    {"sub sp, #8", {0xB082}, {}, 0, {{SP, kStack - 8}}, 0},
    {"mrs r0, apsr", {0xF3EF, 0x8000}, {}, N | Z | C | V, {{0, 0xF0000000}}, N | Z | C | V},
    {"msr apsr, r0", {0xF380, 0x8800}, {{0, 0x50000000}}, 0, {}, Z | V},
};

const InstructionCase kLoadsAndStores[] = {
    {"ldrsb r0, [r1, r2]",
     {0x5688},
     {{1, kData}, {2, 1}},
     0,
     {{0, 0xFFFFFF80}},
     0,
     {{kData, 0x00008000}}},
    {"ldrsh r0, [r1, r2]",
     {0x5E88},
     {{1, kData}, {2, 2}},
     0,
     {{0, 0xFFFF8001}},
     0,
     {{kData, 0x80010000}}},
    {"ldrb r0, [r1, #31]", {0x7FC8}, {{1, kData - 28}}, 0, {{0, 0xAB}}, 0, {{kData, 0xAB000000}}},
    {"ldrh r0, [r1, #62]", {0x8FC8}, {{1, kData - 62}}, 0, {{0, 0xBEEF}}, 0, {{kData, 0xBEEF}}},
    {"str r0, [r1, #124]",
     {0x67C8},
     {{0, 0xCAFEF00D}, {1, kData - 124}},
     0,
     {},
     0,
     {},
     {{kData, 0xCAFEF00D}}},
    {"ldr r0, [sp, #1020]", {0x98FF}, {}, 0, {{0, 0x600D}}, 0, {{kStack + 1020, 0x600D}}},
    {"ldr r0, [pc, #4] from a word-aligned base",
     {0x46C0, 0x4801, 0x46C0, 0x46C0, 0x5678, 0x1234},
     {},
     0,
     {{0, 0x12345678}, {PC, kCode + 4}},
     0,
     {},
     {},
     2},
    {"push {r0, r1, lr}",
     {0xB503},
     {{0, 1}, {1, 2}, {LR, 3}},
     0,
     {{SP, kStack - 12}},
     0,
     {},
     {{kStack - 12, 1}, {kStack - 8, 2}, {kStack - 4, 3}}},
    {"pop {r2, r3}",
     {0xBC0C},
     {},
     0,
     {{2, 7}, {3, 8}, {SP, kStack + 8}},
     0,
     {{kStack, 7}, {kStack + 4, 8}}},
    {"ldmia r0, {r0, r1} (base loaded, no write-back)",
     {0xC803},
     {{0, kData}},
     0,
     {{0, 0x11}, {1, 0x22}},
     0,
     {{kData, 0x11}, {kData + 4, 0x22}}},
    {"ldmia r0!, {r1, r2}",
     {0xC806},
     {{0, kData}},
     0,
     {{0, kData + 8}, {1, 0x11}, {2, 0x22}},
     0,
     {{kData, 0x11}, {kData + 4, 0x22}}},
    {"stmia r0!, {r0, r1} stores the original base",
     {0xC003},
     {{0, kData}, {1, 5}},
     0,
     {{0, kData + 8}},
     0,
     {},
     {{kData, kData}, {kData + 4, 5}}},
};

const InstructionCase kBranches[] = {
    {"bl forward", {0xF000, 0xFFFE}, {}, 0, {{PC, kCode + 0x1000}, {LR, (kCode + 4) | 1}}, 0},
    {"bl backward", {0xF7FE, 0xFFFE}, {}, 0, {{PC, kCode - 0x1000}, {LR, (kCode + 4) | 1}}, 0},
    {"beq taken", {0xD001}, {}, Z, {{PC, kCode + 6}}, Z},
    {"beq not taken", {0xD001}, {}, 0, {{PC, kCode + 2}}, 0},
    {"bne backward", {0xD1FC}, {}, 0, {{PC, kCode - 4}}, 0},
    {"b forward", {0xE030}, {}, 0, {{PC, kCode + 100}}, 0},
    {"bx r1", {0x4708}, {{1, 0x10000201}}, 0, {{PC, 0x10000200}}, 0},
    {"blx r1", {0x4788}, {{1, 0x10000201}}, 0, {{PC, 0x10000200}, {LR, (kCode + 2) | 1}}, 0},
};

INSTANTIATE_TEST_SUITE_P(Arithmetic, InstructionTest, ::testing::ValuesIn(kArithmetic));
INSTANTIATE_TEST_SUITE_P(Shifts, InstructionTest, ::testing::ValuesIn(kShifts));
INSTANTIATE_TEST_SUITE_P(Moves, InstructionTest, ::testing::ValuesIn(kMoves));
INSTANTIATE_TEST_SUITE_P(LoadsAndStores, InstructionTest, ::testing::ValuesIn(kLoadsAndStores));
INSTANTIATE_TEST_SUITE_P(Branches, InstructionTest, ::testing::ValuesIn(kBranches));

// Code written after it was run executes in its new form (the decoded copy is dropped).
TEST(CodeCache, StoreOverDecodedCodeTakesEffect) {
    Machine machine;
    core::Cpu &cpu = machine.cpu();
    ASSERT_TRUE(cpu.write_memory(kCode, 2, 0x2001));  // movs r0, #1
    cpu.set_reg(PC, kCode);
    cpu.step();
    ASSERT_EQ(cpu.reg(0), 1u);
    // str r1, [r2] with r1 = movs r0, #2 over the first instruction, then run it again.
    ASSERT_TRUE(cpu.write_memory(kCode + 2, 2, 0x6011));
    cpu.set_reg(1, 0x46C02002);  // movs r0, #2 ; nop
    cpu.set_reg(2, kCode);
    cpu.step();
    cpu.set_reg(PC, kCode);
    cpu.step();
    EXPECT_EQ(cpu.reg(0), 2u);
}

// The second half of a 32-bit instruction is part of it: overwriting it changes the BL target.
TEST(CodeCache, StoreOverSecondHalfOfBlTakesEffect) {
    Machine machine;
    core::Cpu &cpu = machine.cpu();
    ASSERT_TRUE(cpu.write_memory(kCode, 2, 0xF000));
    ASSERT_TRUE(cpu.write_memory(kCode + 2, 2, 0xF800));  // bl .+4
    cpu.set_reg(PC, kCode);
    cpu.step();
    ASSERT_EQ(cpu.pc(), kCode + 4);
    ASSERT_TRUE(cpu.write_memory(kCode + 2, 2, 0xF801));  // bl .+6
    cpu.set_reg(PC, kCode);
    cpu.step();
    EXPECT_EQ(cpu.pc(), kCode + 6);
}

// A compare and the conditional branch after it run as one decoded record when run() goes through
// them: code under test is "cmp r0, #0; beq +4" at kCode, landing on kCode + 4 (not taken) or
// kCode + 8 (taken), with breakpoints on both.
class CompareAndBranch : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(cpu.write_memory(kCode, 2, 0x2800));      // cmp r0, #0
        ASSERT_TRUE(cpu.write_memory(kCode + 2, 2, 0xD001));  // beq kCode + 8
        cpu.add_breakpoint(kCode + 4);
        cpu.add_breakpoint(kCode + 8);
    }
    // Runs from kCode with r0 = `r0` until a breakpoint; returns where it stopped.
    std::uint32_t run_pair(std::uint32_t r0) {
        cpu.set_reg(0, r0);
        cpu.set_reg(PC, kCode);
        EXPECT_EQ(cpu.run(cpu.cycles() + 100), core::StopReason::Halted);
        return cpu.pc();
    }
    Machine machine;
    core::Cpu &cpu = machine.cpu();
};

TEST_F(CompareAndBranch, TakesEachWayWithTheCostsOfTwoInstructions) {
    const Cycles start = cpu.cycles();
    const std::uint64_t executed = cpu.instructions();
    EXPECT_EQ(run_pair(0), kCode + 8);
    EXPECT_EQ(cpu.cycles() - start, 1u + 3u);
    EXPECT_EQ(run_pair(1), kCode + 4);
    EXPECT_EQ(cpu.cycles() - start, 4u + 1u + 1u);
    EXPECT_EQ(cpu.instructions() - executed, 4u);
}

// Time running out after the compare stops the run between the two, as for any other pair.
TEST_F(CompareAndBranch, DeadlineBetweenThemStopsAfterTheCompare) {
    EXPECT_EQ(run_pair(0), kCode + 8);  // decoded as one record
    cpu.set_reg(PC, kCode);
    cpu.set_apsr(0);
    const Cycles start = cpu.cycles();
    EXPECT_EQ(cpu.run(start + 1), core::StopReason::Deadline);
    EXPECT_EQ(cpu.pc(), kCode + 2);
    EXPECT_EQ(cpu.apsr() >> 28, Z | C);  // 0 - 0: zero, no borrow
    EXPECT_EQ(cpu.cycles(), start + 1);
}

// A breakpoint set on the branch after the pair was decoded halts there, the compare done.
TEST_F(CompareAndBranch, BreakpointOnTheBranchHaltsBeforeIt) {
    EXPECT_EQ(run_pair(0), kCode + 8);
    cpu.add_breakpoint(kCode + 2);
    EXPECT_EQ(run_pair(0), kCode + 2);
    cpu.remove_breakpoint(kCode + 2);
    EXPECT_EQ(run_pair(1), kCode + 4);
}

// The program overwriting the branch (beq to bne) changes what the pair does.
TEST_F(CompareAndBranch, StoreOverTheBranchTakesEffect) {
    EXPECT_EQ(run_pair(0), kCode + 8);
    ASSERT_TRUE(cpu.write_memory(kCode + 0x20, 2, 0x8011));  // strh r1, [r2]
    cpu.set_reg(1, 0xD101);                                  // bne kCode + 8
    cpu.set_reg(2, kCode + 2);
    cpu.set_reg(PC, kCode + 0x20);
    cpu.step();
    EXPECT_EQ(run_pair(0), kCode + 4);
    EXPECT_EQ(run_pair(1), kCode + 8);
}

TEST(Cycles, FollowTheCortexM0Costs) {
    struct Cost {
        const char *text;
        std::vector<std::uint16_t> code;
        std::uint32_t flags;
        Cycles cycles;
    };
    const Cost costs[] = {
        {"adds", {0x1888}, 0, 1},       {"muls", {0x4348}, 0, 1},
        {"ldr", {0x6808}, 0, 2},        {"push {r0, r1, lr}", {0xB503}, 0, 4},
        {"beq taken", {0xD001}, Z, 3},  {"beq not taken", {0xD001}, 0, 1},
        {"bl", {0xF000, 0xF800}, 0, 4}, {"dmb", {0xF3BF, 0x8F5F}, 0, 4},
    };
    for (const Cost &cost : costs) {
        Machine machine;
        core::Cpu &cpu = machine.cpu();
        for (std::size_t i = 0; i < cost.code.size(); ++i) {
            ASSERT_TRUE(
                cpu.write_memory(kCode + 2 * static_cast<std::uint32_t>(i), 2, cost.code[i]));
        }
        cpu.set_reg(1, kData);
        cpu.set_reg(SP, kStack);
        cpu.set_reg(PC, kCode);
        cpu.set_apsr(cost.flags << 28);
        const Cycles before = cpu.cycles();
        cpu.step();
        EXPECT_EQ(cpu.cycles() - before, cost.cycles) << cost.text;
    }
}

}  // namespace
}  // namespace nwsim
