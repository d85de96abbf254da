/*
 * Drives the machine towards a cycle limit and decides after each slice whether to go on or return
 * a LoopResult. A slice that merely ran out of time leads to the fault-loop check, the pacer and a
 * poll that doesn't block, in that order. A core asleep for good leads to a blocking poll if input
 * may still come, and other outcomes end the run.
 */
#include "run_loop.h"

#include <algorithm>

#include "interruption.h"
#include "nw_reg_wdt.h"

namespace nwsim::cli {

namespace {
constexpr std::uint32_t kBranchToSelf = 0xE7FE;  // b .
constexpr std::uint32_t kNmi = 2;
constexpr std::uint32_t kHardFault = 3;
}  // namespace

bool spinning_in_fault_handler(Machine &machine) {
    core::Cpu &cpu = machine.cpu();
    if ((cpu.ipsr() != kHardFault && cpu.ipsr() != kNmi) || cpu.sleeping() || cpu.locked_up()) {
        return false;
    }
    std::uint32_t instruction = 0;
    if (!cpu.read_memory(cpu.pc(), 2, instruction) || instruction != kBranchToSelf) {
        return false;
    }
    // A running watchdog resets the chip out of the loop, which is how firmware recovers.
    return (machine.chip().bank("WDT").peek(WDT_CR_OFFSET) & WDT_EN_BIT) == 0;
}

LoopResult run_loop(Machine &machine, Cycles limit, std::uint64_t hfclk, Pacer *pacer,
                    const HostPorts &ports) {
    // At 64,000,000 Hz a slice is 640,000 cycles; the minimum of 1 keeps time advancing when hfclk
    // is below 100.
    const Cycles slice = std::max<Cycles>(1, hfclk / 100);
    for (;;) {
        if (interruption() != 0) {
            return {LoopResult::End::Interrupted, RunOutcome::Halted};
        }
        const Cycles now = machine.cpu().cycles();
        // Adding only when more than a slice is left keeps now + slice below limit, so the sum
        // can't overflow for a huge limit.
        const Cycles slice_end = limit - now > slice ? now + slice : limit;
        const RunOutcome outcome = machine.run(slice_end);
        if (outcome == RunOutcome::TimeLimit && slice_end < limit) {
            if (spinning_in_fault_handler(machine)) {
                return {LoopResult::End::FaultLoop, outcome};
            }
            if (pacer != nullptr) {
                pacer->wait_for(slice_end);
            }
            ports.poll(0);
            continue;
        }
        if (outcome == RunOutcome::SleepForever && ports.may_deliver()) {
            ports.poll(-1);
            continue;
        }
        return {LoopResult::End::Program, outcome};
    }
}

}  // namespace nwsim::cli
