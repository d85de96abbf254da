// Programs assembled at build time, run on the machine: semihosting output, exception entry and
// return (SVC, PendSV tail, a fault on the process stack), the exception paths that end in
// HardFault (escalated SVC, stacking and unstacking on a broken process stack, BLX to an EXC_RETURN
// value) in both modes, WFI with PRIMASK set.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "nwsim/machine/machine.h"

namespace nwsim {
namespace {

constexpr std::uint32_t kProgramLog = 0x10000100;

Image load_program(const std::string &name) {
    const std::string path = std::string(NW_PROGRAMS_DIR) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return parse_image(bytes, ImageFormat::Auto);
}

class ProgramTest : public ::testing::Test {
  protected:
    RunOutcome run(const std::string &program) {
        machine.load(load_program(program));
        machine.reset();
        machine.console().set_output([this](std::string_view text) { output.append(text); });
        return machine.run(1000000);
    }
    std::vector<std::uint32_t> log(unsigned words) {
        std::vector<std::uint32_t> values(words);
        for (unsigned i = 0; i < words; ++i) {
            EXPECT_TRUE(machine.cpu().read_memory(kProgramLog + 4 * i, 4, values[i]));
        }
        return values;
    }
    Machine machine;
    std::string output;
};

TEST_F(ProgramTest, HelloPrintsThroughSemihostingAndExits) {
    ASSERT_EQ(run("hello.elf"), RunOutcome::Exited);
    EXPECT_EQ(machine.exit_status(), 0);
    EXPECT_EQ(output, "hello from nwsim\n");
}

TEST_F(ProgramTest, ExceptionsEnterAndReturnOnTheRightStack) {
    ASSERT_EQ(run("exceptions.elf"), RunOutcome::Exited) << machine.cpu().dump();
    ASSERT_EQ(machine.exit_status(), 0) << "an unexpected exception was taken";
    const std::vector<std::uint32_t> entries = log(12);
    // SVC from thread mode on the main stack; PendSV pended inside it runs when SVC returns.
    EXPECT_EQ(entries[0], 11u);
    EXPECT_EQ(entries[1], 0xFFFFFFF9u);
    EXPECT_EQ(entries[2], 0xBu);
    EXPECT_EQ(entries[3], 14u);
    EXPECT_EQ(entries[4], 0xFFFFFFF9u);
    EXPECT_EQ(entries[5], 0xAu) << "thread code resumes after both handlers";
    // Fault with the process stack in use: EXC_RETURN bit 2 selects PSP, whose frame is aligned
    // down to 8 bytes (PSP was 0x10008004), recorded in bit 9 of the stacked xPSR.
    EXPECT_EQ(entries[6], 0x10008004u - 36) << "frame pointer";
    EXPECT_EQ(entries[7], 0xFFFFFFFDu);
    EXPECT_EQ(entries[8], 3u);
    EXPECT_EQ(entries[9], entries[11]) << "stacked PC is the faulting load";
    EXPECT_EQ(entries[10] & (1u << 9), 1u << 9);
    EXPECT_EQ(entries[10] & (1u << 24), 1u << 24) << "Thumb bit";
    EXPECT_EQ(machine.cpu().msp(), 0x10010000u - 8) << "only the handler's exit block is on MSP";
}

TEST_F(ProgramTest, WfiWithPrimaskWakesWithoutTakingTheInterrupt) {
    ASSERT_EQ(run("wfi_primask.elf"), RunOutcome::Exited) << machine.cpu().dump();
    ASSERT_EQ(machine.exit_status(), 0);
    const std::vector<std::uint32_t> entries = log(3);
    EXPECT_EQ(entries[0], 0u) << "handler must not run while PRIMASK is set";
    EXPECT_EQ(entries[1] & (1u << 26), 1u << 26) << "SysTick pending (ICSR.PENDSTSET)";
    EXPECT_GE(entries[2], 1u) << "handler runs once interrupts are unmasked";
    EXPECT_EQ(machine.chip().core().sleeps, 1u);
}

TEST_F(ProgramTest, InterruptLineOfAPeripheralWakesAndInterruptsTheCore) {
    Chip &chip = machine.chip();
    chip.time().post_at(5000, [&chip] { chip.set_irq_line(5, true); });
    chip.time().post_at(5010, [&chip] { chip.set_irq_line(5, false); });
    ASSERT_EQ(run("irq_wake.elf"), RunOutcome::Exited) << machine.cpu().dump();
    ASSERT_EQ(machine.exit_status(), 0);
    const std::vector<std::uint32_t> entries = log(2);
    EXPECT_EQ(entries[0], 16u + 5) << "IPSR in the handler";
    EXPECT_EQ(entries[1], 1u) << "the pulse pends the interrupt once";
    EXPECT_GE(machine.cpu().cycles(), 5000u) << "slept until the line rose";
    EXPECT_LT(machine.cpu().cycles(), 5100u);
}

TEST_F(ProgramTest, SystemResetRequestRebootsWithRamKept) {
    ASSERT_EQ(run("reset_request.elf"), RunOutcome::Exited) << machine.cpu().dump();
    EXPECT_EQ(machine.exit_status(), 2) << "second boot saw the first one's mark";
    EXPECT_EQ(machine.resets(), 1u);
}

TEST_F(ProgramTest, SameProgramGivesTheSameCycleCount) {
    ASSERT_EQ(run("exceptions.elf"), RunOutcome::Exited);
    const Cycles first = machine.cpu().cycles();
    Machine again;
    again.load(load_program("exceptions.elf"));
    again.reset();
    ASSERT_EQ(again.run(1000000), RunOutcome::Exited);
    EXPECT_EQ(again.cpu().cycles(), first);
    EXPECT_EQ(again.cpu().instructions(), machine.cpu().instructions());
}

// A program printing what its HardFault handler finds, run interpreted and translated (every
// branch target from its first jump, and as nwsim runs by default).
struct ExceptionPath {
    const char *program;
    const char *output;
};

std::ostream &operator<<(std::ostream &out, const ExceptionPath &c) {
    return out << c.program;
}

class ExceptionPathTest : public ::testing::TestWithParam<ExceptionPath> {};

TEST_P(ExceptionPathTest, SameResultInterpretedAndTranslated) {
    const ExceptionPath &c = GetParam();
    Cycles cycles = 0;
    std::uint64_t instructions = 0;
    for (std::uint32_t after : {0u, 1u, core::Cpu::kDefaultTranslateAfter}) {
        SCOPED_TRACE("translated on jump " + std::to_string(after));
        Machine machine;
        machine.cpu().set_translate_after(after);
        machine.load(load_program(c.program));
        machine.reset();
        std::string output;
        machine.console().set_output([&output](std::string_view text) { output.append(text); });
        ASSERT_EQ(machine.run(1000000), RunOutcome::Exited)
            << output << machine.cpu().lockup_reason() << "\n"
            << machine.cpu().dump();
        EXPECT_EQ(machine.exit_status(), 0);
        EXPECT_EQ(output, c.output);
        if (after == 0) {
            cycles = machine.cpu().cycles();
            instructions = machine.cpu().instructions();
        }
        EXPECT_EQ(machine.cpu().cycles(), cycles);
        EXPECT_EQ(machine.cpu().instructions(), instructions);
    }
}

const ExceptionPath kExceptionPaths[] = {
    // Returns after the SVC; the SVC number is in the half-word before the stacked address.
    {"svc_escalated.elf",
     "hardfault lr fffffff9 pc-svc 00000002 svc# 00000007\n"
     "hardfault lr fffffff1 pc-svc 00000002 svc# 00000009\n"
     "entries 00000015\n"},
    // SVC, PendSV, SysTick and a load fault on a process stack that cannot hold a frame: HardFault
    // on the main stack with nothing pushed there; the exception stays pending and runs after.
    {"psp_stacking.elf",
     "hardfault lr fffffffd ipsr 00000003 psp 200000e0 msp 10010000\n"
     "svc\n"
     "hardfault lr fffffffd ipsr 00000003 psp 200000e0 msp 10010000\n"
     "pendsv\n"
     "hardfault lr fffffffd ipsr 00000003 psp 200000e0 msp 10010000\n"
     "systick\n"
     "hardfault lr fffffffd ipsr 00000003 psp 200000e0 msp 10010000\n"
     "done\n"},
    // Return to thread mode from a process stack that cannot be read.
    {"psp_unstacking.elf",
     "hardfault lr fffffffd ipsr 00000003 psp 20000100 msp 10010000\n"
     "done\n"},
    // BLX to 0xFFFFFFF9 in the SVC handler is a call to an execute-never address.
    {"blx_exc_return.elf",
     "hardfault lr fffffff1 pc fffffff8 lr-blx 00000003\n"
     "back in svc\n"
     "done\n"},
};

INSTANTIATE_TEST_SUITE_P(Programs, ExceptionPathTest, ::testing::ValuesIn(kExceptionPaths));

}  // namespace
}  // namespace nwsim
