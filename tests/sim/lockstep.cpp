// Lockstep differential test of the core against Unicorn (an independent ARM core): random streams
// of defined ARMv6-M instructions run in both, with registers, flags and PC compared after every
// instruction and the scratch RAM after every stream. Each stream also runs straight through in
// two more nwsims (run() to a breakpoint at its end, not one step at a time), one interpreting and
// one translating every branch target on its first jump, which must end in the same registers,
// flags, RAM, cycle count and instruction count as the stepped one: run() takes paths that
// stepping does not (a compare and its branch as one record, translated blocks).
//
//   nwsim_lockstep [--seed N] [--programs N] [--groups N]
// Exit status 0 when both cores agree; the first difference is printed with the instruction.
// CI runs a small fixed seed and count; bench/nwsim_speed.sh --lockstep runs a long one.
#include <unicorn/unicorn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "nwsim/core/insn.h"
#include "nwsim/machine/machine.h"
#include "random_thumb.h"

namespace {

using namespace nwsim;
using namespace nwsim::lockstep;

constexpr unsigned kCompared = 16;  // r0-r12, sp, lr, pc
const int kUnicornRegs[kCompared] = {UC_ARM_REG_R0,  UC_ARM_REG_R1, UC_ARM_REG_R2,  UC_ARM_REG_R3,
                                     UC_ARM_REG_R4,  UC_ARM_REG_R5, UC_ARM_REG_R6,  UC_ARM_REG_R7,
                                     UC_ARM_REG_R8,  UC_ARM_REG_R9, UC_ARM_REG_R10, UC_ARM_REG_R11,
                                     UC_ARM_REG_R12, UC_ARM_REG_SP, UC_ARM_REG_LR,  UC_ARM_REG_PC};

struct State {
    std::uint32_t regs[kCompared];
    std::uint32_t flags;  // NZCV in bits 31:28
};

State read_unicorn(uc_engine *uc) {
    State s{};
    for (unsigned i = 0; i < kCompared; ++i) {
        uc_reg_read(uc, kUnicornRegs[i], &s.regs[i]);
    }
    std::uint32_t apsr = 0;
    uc_reg_read(uc, UC_ARM_REG_APSR, &apsr);
    s.flags = apsr & 0xF0000000;
    return s;
}

State read_nwsim(const core::Cpu &cpu) {
    State s{};
    for (unsigned i = 0; i < kCompared; ++i) {
        s.regs[i] = cpu.reg(i);
    }
    s.flags = cpu.apsr();
    return s;
}

void print_states(const State &ours, const State &theirs) {
    static const char *const kNames[kCompared] = {"r0",  "r1", "r2", "r3", "r4",  "r5",
                                                  "r6",  "r7", "r8", "r9", "r10", "r11",
                                                  "r12", "sp", "lr", "pc"};
    std::printf("       nwsim       unicorn\n");
    for (unsigned i = 0; i < kCompared; ++i) {
        std::printf("%-4s %08x    %08x%s\n", kNames[i], ours.regs[i], theirs.regs[i],
                    ours.regs[i] != theirs.regs[i] ? "   <--" : "");
    }
    std::printf("nzcv %x           %x%s\n", ours.flags >> 28, theirs.flags >> 28,
                ours.flags != theirs.flags ? "   <--" : "");
}

uc_engine *open_unicorn() {
    uc_engine *uc = nullptr;
    if (uc_open(UC_ARCH_ARM, static_cast<uc_mode>(UC_MODE_THUMB | UC_MODE_MCLASS), &uc) !=
        UC_ERR_OK) {
        return nullptr;
    }
    if (uc_ctl_set_cpu_model(uc, UC_CPU_ARM_CORTEX_M0) != UC_ERR_OK ||
        uc_mem_map(uc, kRamBase, kRamSize, UC_PROT_ALL) != UC_ERR_OK) {
        uc_close(uc);
        return nullptr;
    }
    return uc;
}

bool same(const State &a, const State &b) {
    return std::memcmp(a.regs, b.regs, sizeof a.regs) == 0 && a.flags == b.flags;
}

struct Options {
    unsigned seed = 1;
    unsigned programs = 300;
    unsigned groups = 120;
};

bool parse(int argc, char **argv, Options &options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const unsigned value = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 0));
        if (name == "--seed") {
            options.seed = value;
        } else if (name == "--programs") {
            options.programs = value;
        } else if (name == "--groups") {
            options.groups = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

}  // namespace

int main(int argc, char **argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: nwsim_lockstep [--seed N] [--programs N] [--groups N]\n");
        return 2;
    }
    Machine machine;
    core::Cpu &cpu = machine.cpu();
    // Straight-through runs: interpreted, and translated from a target's first jump.
    Machine interpreting, translating;
    interpreting.cpu().set_translate_after(0);
    translating.cpu().set_translate_after(1);
    core::Cpu *const runners[] = {&interpreting.cpu(), &translating.cpu()};
    const char *const runner_names[] = {"interpreted", "translated"};
    std::mt19937 rng(options.seed);
    std::uint64_t instructions = 0;

    for (unsigned p = 0; p < options.programs; ++p) {
        const std::vector<std::uint16_t> code = random_program(rng, options.groups);
        const std::uint32_t end = kCodeBase + 2 * static_cast<std::uint32_t>(code.size());
        std::vector<std::uint8_t> scratch(kScratchSize);
        for (std::uint8_t &b : scratch) {
            b = static_cast<std::uint8_t>(rng());
        }
        // A fresh Unicorn per stream: it keeps translated code, and flushing it is not reliable.
        uc_engine *uc = open_unicorn();
        if (uc == nullptr) {
            std::fprintf(stderr, "cannot set up Unicorn for a Cortex-M0\n");
            return 2;
        }
        uc_mem_write(uc, kCodeBase, code.data(), code.size() * 2);
        uc_mem_write(uc, kScratchBase, scratch.data(), scratch.size());
        for (std::uint32_t a = kCodeBase; a < kScratchBase;
             a += 2) {  // literals may lie past the end
            const std::uint32_t i = (a - kCodeBase) / 2;
            cpu.write_memory(a, 2, i < code.size() ? code[i] : 0);
            for (core::Cpu *runner : runners) {
                runner->write_memory(a, 2, i < code.size() ? code[i] : 0);
            }
        }
        for (std::uint32_t a = kScratchBase; a < kRamBase + kRamSize;
             ++a) {  // fresh Unicorn: zeros
            const std::uint32_t i = a - kScratchBase;
            cpu.write_memory(a, 1, i < scratch.size() ? scratch[i] : 0);
            for (core::Cpu *runner : runners) {
                runner->write_memory(a, 1, i < scratch.size() ? scratch[i] : 0);
            }
        }
        State start{};
        for (unsigned r = 0; r < 13; ++r) {
            start.regs[r] = static_cast<std::uint32_t>(rng());
        }
        start.regs[6] = kScratchBase;
        start.regs[7] = kScratchBase + 0x100;
        start.regs[13] = kStackTop;
        start.regs[14] = 0xFFFFFFFF;
        start.regs[15] = kCodeBase;
        start.flags = static_cast<std::uint32_t>(rng()) & 0xF0000000;
        for (unsigned r = 0; r < 15; ++r) {
            uc_reg_write(uc, kUnicornRegs[r], &start.regs[r]);
            cpu.set_reg(r, start.regs[r]);
            for (core::Cpu *runner : runners) {
                runner->set_reg(r, start.regs[r]);
            }
        }
        uc_reg_write(uc, UC_ARM_REG_APSR_NZCV, &start.flags);
        cpu.set_apsr(start.flags);
        cpu.set_reg(15, kCodeBase);
        for (core::Cpu *runner : runners) {
            runner->set_apsr(start.flags);
            runner->set_reg(15, kCodeBase);
        }
        const Cycles stepped_from = cpu.cycles();
        const std::uint64_t stepped_instructions_from = cpu.instructions();

        std::uint32_t pc = kCodeBase;
        while (pc != end) {
            std::uint16_t hw1 = 0, hw2 = 0;
            uc_mem_read(uc, pc, &hw1, 2);
            uc_mem_read(uc, pc + 2, &hw2, 2);
            const uc_err err = uc_emu_start(uc, pc | 1, end, 0, 1);
            const core::StopReason reason = cpu.step();
            ++instructions;
            const State theirs = read_unicorn(uc);
            const State ours = read_nwsim(cpu);
            if (err != UC_ERR_OK || reason != core::StopReason::Deadline || !same(ours, theirs)) {
                std::printf("seed %u, program %u: difference after %08x: %04x %04x  %s\n",
                            options.seed, p, pc, hw1, hw2,
                            core::disassemble(core::decode(pc, hw1, hw2)).c_str());
                std::printf(
                    "unicorn: %s; nwsim: %s\n", uc_strerror(err),
                    reason == core::StopReason::Deadline ? "ok" : cpu.lockup_reason().c_str());
                print_states(ours, theirs);
                uc_close(uc);
                return 1;
            }
            pc = ours.regs[15];
        }
        for (unsigned k = 0; k < 2; ++k) {
            core::Cpu &runner = *runners[k];
            const Cycles run_from = runner.cycles();
            const std::uint64_t run_instructions_from = runner.instructions();
            runner.add_breakpoint(end);
            const core::StopReason run_reason = runner.run(run_from + 100 * code.size() + 1000);
            runner.remove_breakpoint(end);
            const Cycles stepped_cycles = cpu.cycles() - stepped_from;
            const Cycles run_cycles = runner.cycles() - run_from;
            const std::uint64_t stepped_count = cpu.instructions() - stepped_instructions_from;
            const std::uint64_t run_count = runner.instructions() - run_instructions_from;
            if (run_reason != core::StopReason::Halted ||
                !same(read_nwsim(runner), read_nwsim(cpu)) || run_cycles != stepped_cycles ||
                run_count != stepped_count) {
                std::printf(
                    "seed %u, program %u: %s run() and step() differ (%s); cycles %llu and %llu, "
                    "instructions %llu and %llu\n",
                    options.seed, p, runner_names[k],
                    run_reason == core::StopReason::Halted ? "halted at the end" : "no halt",
                    static_cast<unsigned long long>(run_cycles),
                    static_cast<unsigned long long>(stepped_cycles),
                    static_cast<unsigned long long>(run_count),
                    static_cast<unsigned long long>(stepped_count));
                std::printf("run() on the left, step() on the right:\n");
                print_states(read_nwsim(runner), read_nwsim(cpu));
                uc_close(uc);
                return 1;
            }
        }
        for (std::uint32_t a = kScratchBase; a < kRamBase + kRamSize; a += 4) {
            std::uint32_t theirs = 0, ours = 0, interpreted = 0, translated = 0;
            uc_mem_read(uc, a, &theirs, 4);
            cpu.read_memory(a, 4, ours);
            runners[0]->read_memory(a, 4, interpreted);
            runners[1]->read_memory(a, 4, translated);
            if (ours != theirs || interpreted != ours || translated != ours) {
                std::printf(
                    "seed %u, program %u: RAM at %08x differs: nwsim %08x (run straight "
                    "through %08x interpreted, %08x translated), unicorn %08x\n",
                    options.seed, p, a, ours, interpreted, translated, theirs);
                uc_close(uc);
                return 1;
            }
        }
        uc_close(uc);
    }
    std::printf("lockstep: %u programs, %llu instructions, nwsim and Unicorn agree\n",
                options.programs, static_cast<unsigned long long>(instructions));
    return 0;
}
