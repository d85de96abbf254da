// Translated code against the interpreter on loops that exercise it: arithmetic and every
// condition, loads and stores of every size in RAM, flash and on the stack, calls, a polled
// register, code in RAM rewritten from outside and by itself, and an unaligned load that faults in
// a loop that has run aligned; blocks running into each other (calls and returns, every condition
// after every kind of flag-setting instruction, shifts by register, computed jumps, a rewritten
// successor, interrupts inside chained runs); peripheral reads and stores, interrupts, SysTick
// wraps and bus errors they cause inside blocks, PRIMASK forms and a loop longer than a block; and
// the exception-path programs, whose faults and interrupts come from translated loops. Both cores
// must agree on everything, at the end and wherever a run stops.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "nwsim/machine/machine.h"

namespace nwsim {
namespace {

constexpr std::uint32_t kLog = 0x10000100;
constexpr unsigned kLogWords = 10;

std::unique_ptr<Machine> booted(std::uint32_t translate_after,
                                const char *program = "translated_loops.elf") {
    const std::string path = std::string(NW_PROGRAMS_DIR) + "/" + program;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto machine = std::make_unique<Machine>();
    machine->cpu().set_translate_after(translate_after);
    machine->load(parse_image(bytes, ImageFormat::Auto));
    machine->reset();
    return machine;
}

struct Snapshot {
    std::vector<std::uint32_t> words;  // registers, xPSR, cycles, instructions, then the log

    explicit Snapshot(Machine &machine) {
        core::Cpu &cpu = machine.cpu();
        for (unsigned r = 0; r < 16; ++r) {
            words.push_back(cpu.reg(r));
        }
        words.push_back(cpu.xpsr());
        words.push_back(static_cast<std::uint32_t>(cpu.cycles()));
        words.push_back(static_cast<std::uint32_t>(cpu.instructions()));
        for (unsigned i = 0; i < kLogWords; ++i) {
            std::uint32_t value = 0;
            cpu.read_memory(kLog + 4 * i, 4, value);
            words.push_back(value);
        }
    }
};

// Runs `program` translated from the first, second and default jump: it must end as `expected`
// (the interpreter's end) with exit status `status`.
void expect_translated_ends_as(const char *program, int status, const Snapshot &expected) {
    for (std::uint32_t after : {1u, 2u, core::Cpu::kDefaultTranslateAfter}) {
        SCOPED_TRACE(std::string(program) + " translated on jump " + std::to_string(after));
        auto translated = booted(after, program);
        ASSERT_EQ(translated->run(10000000), RunOutcome::Exited);
        EXPECT_EQ(translated->exit_status(), status);
        EXPECT_EQ(Snapshot(*translated).words, expected.words);
    }
}

std::vector<std::uint32_t> log_of(Machine &machine) {
    std::vector<std::uint32_t> log(kLogWords);
    for (unsigned i = 0; i < kLogWords; ++i) {
        machine.cpu().read_memory(kLog + 4 * i, 4, log[i]);
    }
    return log;
}

TEST(TranslationTest, LoopsEndAsInterpreted) {
    auto interpreted = booted(0);
    ASSERT_EQ(interpreted->run(10000000), RunOutcome::Exited);
    ASSERT_EQ(interpreted->exit_status(), 103) << "HardFault from the unaligned load";
    const std::vector<std::uint32_t> log = log_of(*interpreted);
    EXPECT_EQ(log[6], 50u) << "the loop copied to RAM";
    EXPECT_EQ(log[7], 25u) << "its subs r1, #1 rewritten to subs r1, #2";
    EXPECT_EQ(log[8], 1275u) << "a loop rewriting its own first instruction";
    expect_translated_ends_as("translated_loops.elf", 103, Snapshot(*interpreted));
}

TEST(TranslationTest, ChainedBlocksEndAsInterpreted) {
    auto interpreted = booted(0, "chained_blocks.elf");
    ASSERT_EQ(interpreted->run(10000000), RunOutcome::Exited);
    ASSERT_EQ(interpreted->exit_status(), 0);
    const std::vector<std::uint32_t> log = log_of(*interpreted);
    EXPECT_EQ(log[4], 150u) << "block A and B in RAM, 50 passes";
    EXPECT_EQ(log[5], 300u) << "B rewritten between runs";
    EXPECT_EQ(log[6], 1275u) << "B rewritten by A on every pass";
    EXPECT_GT(log[7], 20u) << "SysTick interrupts during the calls";
    expect_translated_ends_as("chained_blocks.elf", 0, Snapshot(*interpreted));
}

TEST(TranslationTest, BusAccessesInBlocksEndAsInterpreted) {
    auto interpreted = booted(0, "bus_in_blocks.elf");
    ASSERT_EQ(interpreted->run(10000000), RunOutcome::Exited);
    ASSERT_EQ(interpreted->exit_status(), 0);
    const std::vector<std::uint32_t> log = log_of(*interpreted);
    EXPECT_EQ(log[0], 40u + 2 * 30u) << "IRQ 0: a pending store per pass, two unmaskings per pass";
    EXPECT_GE(log[3], 40u) << "SysTick wraps inside every pass";
    EXPECT_EQ(log[5], 2 * 20u) << "a faulting load and store per pass";
    expect_translated_ends_as("bus_in_blocks.elf", 0, Snapshot(*interpreted));
}

class TranslationSliceTest : public ::testing::TestWithParam<const char *> {};

TEST_P(TranslationSliceTest, RunsStopWhereTheInterpreterStops) {
    // Deadlines every few cycles land inside translated passes; each stop must match.
    for (Cycles slice : {1u, 7u, 40u, 333u}) {
        SCOPED_TRACE("slices of " + std::to_string(slice) + " cycles");
        auto interpreted = booted(0, GetParam());
        auto translated = booted(1, GetParam());
        RunOutcome outcome = RunOutcome::TimeLimit;
        // Every program ends well within this; one that does not fails instead of running on.
        constexpr Cycles kEnd = 100000;
        for (Cycles limit = slice; outcome == RunOutcome::TimeLimit && limit <= kEnd;
             limit += slice) {
            outcome = interpreted->run(limit);
            ASSERT_EQ(translated->run(limit), outcome) << "at " << limit;
            ASSERT_EQ(Snapshot(*translated).words, Snapshot(*interpreted).words) << "at " << limit;
        }
        EXPECT_EQ(outcome, RunOutcome::Exited);
    }
}

// The loops here, and the exception paths that end in HardFault entered from translated loops.
INSTANTIATE_TEST_SUITE_P(Programs, TranslationSliceTest,
                         ::testing::Values("translated_loops.elf", "chained_blocks.elf",
                                           "bus_in_blocks.elf", "svc_escalated.elf",
                                           "psp_stacking.elf", "psp_unstacking.elf",
                                           "blx_exc_return.elf"));

TEST(TranslationTest, BreakpointSetInTranslatedLoopHaltsOnTheNextPass) {
    auto interpreted = booted(0);
    auto translated = booted(1);
    for (Machine *machine : {interpreted.get(), translated.get()}) {
        core::Cpu &cpu = machine->cpu();
        ASSERT_EQ(machine->run(3000), RunOutcome::TimeLimit);  // inside the arithmetic loop
        const std::uint32_t in_loop = cpu.pc();
        ASSERT_EQ(cpu.step(), core::StopReason::Deadline);
        cpu.add_breakpoint(in_loop);
        ASSERT_EQ(machine->run(10000000), RunOutcome::Halted);
        EXPECT_EQ(cpu.pc(), in_loop);
        cpu.remove_breakpoint(in_loop);
    }
    EXPECT_EQ(Snapshot(*translated).words, Snapshot(*interpreted).words);
    ASSERT_EQ(translated->run(10000000), RunOutcome::Exited);
}

}  // namespace
}  // namespace nwsim
