// Faults: every kind the core raises ends in HardFault with the faulting instruction's address in
// the stacked frame (after it for an SVC); a fault while in HardFault is lockup, and so is an
// exception return whose frame on the main stack cannot be read.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "nwsim/machine/machine.h"

namespace nwsim {
namespace {

constexpr std::uint32_t kFaultingCode = 0x10001000;
constexpr std::uint32_t kFaultStack = 0x10002000;
constexpr std::uint32_t kHardFaultHandler = 0x10000800;
constexpr std::uint16_t kSpin = 0xE7FE;  // b .

struct FaultCase {
    const char *text;
    std::vector<std::uint16_t> code;
    std::uint32_t r1;
    bool primask;
    unsigned steps;            // instructions until the fault is taken
    std::uint32_t stacked_pc;  // return address in the frame
    bool flash_readable = true;
};

std::ostream &operator<<(std::ostream &out, const FaultCase &c) {
    return out << c.text;
}

// A machine whose vectors are in RAM (remapped, as the start-up code does), with code at
// kFaultingCode.
class FaultTest : public ::testing::TestWithParam<FaultCase> {
  protected:
    void SetUp() override {
        core::Cpu &cpu = machine.cpu();
        ASSERT_EQ(machine.chip().bus().write(kRemapCtrl, 4, kRamBase | 1), BusStatus::Ok);
        ASSERT_TRUE(cpu.write_memory(kRamBase + 4 * kHardFault, 4, kHardFaultHandler | 1));
        ASSERT_TRUE(cpu.write_memory(kHardFaultHandler, 2, kSpin));
        cpu.set_reg(13, kFaultStack);
    }
    void load_code(const std::vector<std::uint16_t> &code) {
        for (std::size_t i = 0; i < code.size(); ++i) {
            ASSERT_TRUE(machine.cpu().write_memory(
                kFaultingCode + 2 * static_cast<std::uint32_t>(i), 2, code[i]));
        }
        machine.cpu().set_reg(15, kFaultingCode);
    }
    Machine machine;
};

TEST_P(FaultTest, EntersHardFaultWithTheFaultingAddressStacked) {
    const FaultCase &c = GetParam();
    core::Cpu &cpu = machine.cpu();
    load_code(c.code);
    cpu.set_reg(1, c.r1);
    machine.chip().core().primask = c.primask;
    machine.set_flash_window_readable(c.flash_readable);
    for (unsigned i = 0; i < c.steps; ++i) {
        ASSERT_EQ(cpu.step(), core::StopReason::Deadline) << cpu.lockup_reason();
    }
    EXPECT_EQ(cpu.ipsr(), kHardFault);
    EXPECT_EQ(cpu.pc(), kHardFaultHandler);
    EXPECT_EQ(cpu.reg(14), 0xFFFFFFF9u);
    EXPECT_EQ(cpu.msp(), kFaultStack - 32);
    std::uint32_t stacked_pc = 0, stacked_r1 = 0;
    ASSERT_TRUE(cpu.read_memory(kFaultStack - 32 + 24, 4, stacked_pc));
    ASSERT_TRUE(cpu.read_memory(kFaultStack - 32 + 4, 4, stacked_r1));
    EXPECT_EQ(stacked_pc, c.stacked_pc);
    EXPECT_EQ(stacked_r1, c.r1);
}

const FaultCase kFaults[] = {
    {"udf #0", {0xDE00}, 0, false, 1, kFaultingCode},
    {"unallocated 32-bit encoding", {0xE800, 0x0000}, 0, false, 1, kFaultingCode},
    {"ldr from an unaligned address", {0x6808}, kRamBase + 2, false, 1, kFaultingCode},
    {"ldrh from an odd address", {0x8808}, kRamBase + 1, false, 1, kFaultingCode},
    {"ldr from an unmapped address", {0x6808}, 0x20000000, false, 1, kFaultingCode},
    {"str into the read-only flash window", {0x6008}, kXipBase, false, 1, kFaultingCode},
    {"strb to a peripheral register", {0x7008}, 0x40000000, false, 1, kFaultingCode},
    {"bkpt other than semihosting", {0xBE01}, 0, false, 1, kFaultingCode},
    {"svc with interrupts masked", {0xDF03}, 0, true, 1, kFaultingCode + 2},
    {"bx to an address with the Thumb bit clear", {0x4708}, 0x10000200, false, 2, 0x10000200},
    {"execution from a peripheral block", {0x4708}, 0x40000001, false, 2, 0x40000000},
    {"execution from an unmapped address", {0x4708}, 0x00000001, false, 2, 0x00000000},
    {"ldr from the flash window while it cannot be read",
     {0x6808},
     kXipBase + 0x1000,
     false,
     1,
     kFaultingCode,
     false},
    {"execution from the flash window while it cannot be read",
     {0x4708},
     kXipBase + 0x1001,
     false,
     2,
     kXipBase + 0x1000,
     false},
};

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, ::testing::ValuesIn(kFaults));

TEST_F(FaultTest, FaultInHardFaultIsLockup) {
    ASSERT_TRUE(machine.cpu().write_memory(kHardFaultHandler, 2, 0xDE01));  // udf in the handler
    load_code({0xDE00});
    EXPECT_EQ(machine.run(1000), RunOutcome::Lockup);
    EXPECT_EQ(machine.cpu().ipsr(), kHardFault);
    EXPECT_NE(machine.cpu().lockup_reason().find("HardFault"), std::string::npos);
}

TEST_F(FaultTest, HardFaultWhoseStackingFailsRunsUntilItsHandlerFaults) {
    // The frame cannot be written, but a fault cannot preempt HardFault: its handler runs on the
    // lowered stack, and its first push is a fault in HardFault.
    core::Cpu &cpu = machine.cpu();
    ASSERT_TRUE(cpu.write_memory(kHardFaultHandler, 2, 0xB401));  // push {r0}
    cpu.set_reg(13, 0x20000100);
    load_code({0xDE00});
    ASSERT_EQ(cpu.step(), core::StopReason::Deadline) << cpu.lockup_reason();
    EXPECT_EQ(cpu.ipsr(), kHardFault);
    EXPECT_EQ(cpu.pc(), kHardFaultHandler);
    EXPECT_EQ(cpu.reg(14), 0xFFFFFFF9u);
    EXPECT_EQ(cpu.msp(), 0x200000E0u);
    EXPECT_EQ(machine.run(1000), RunOutcome::Lockup);
    EXPECT_NE(cpu.lockup_reason().find("stacking for exception 3 failed at 0x200000e0"),
              std::string::npos)
        << cpu.lockup_reason();
}

TEST_F(FaultTest, UnstackingFromTheMainStackIsLockup) {
    core::Cpu &cpu = machine.cpu();
    constexpr std::uint32_t kSvcHandler = kFaultingCode + 0x100;
    ASSERT_TRUE(cpu.write_memory(kRamBase + 4 * kSvCall, 4, kSvcHandler | 1));
    ASSERT_TRUE(cpu.write_memory(kSvcHandler, 2, 0x468D));      // mov sp, r1
    ASSERT_TRUE(cpu.write_memory(kSvcHandler + 2, 2, 0x4770));  // bx lr
    cpu.set_reg(1, 0x20000100);
    load_code({0xDF00});  // svc #0
    EXPECT_EQ(machine.run(1000), RunOutcome::Lockup);
    EXPECT_NE(cpu.lockup_reason().find("unstacking failed at 0x20000100 on the main stack"),
              std::string::npos)
        << cpu.lockup_reason();
}

}  // namespace
}  // namespace nwsim
