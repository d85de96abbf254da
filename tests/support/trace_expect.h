// Comparing the bus traffic a piece of the kit made with a table of expected accesses:
//
//     EXPECT_TRUE(TraceIs(chip, {{W, "CPR_RSTCTL_SUBRST_SW", 0x00010000},
//                                {R, "UART_TSR", 0x20}}));
//
// Register names are those of the register description (array elements as NAME(i)); on a mismatch
// both lists are printed, one access per line, with the first difference marked.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "composition/chip_builder.h"
#include "nwsim/chip.h"
#include "nwsim/host.h"
#include "nwsim/trace.h"
#include "scripted_block.h"

namespace nwtest {

enum Dir : char { R = 'R', W = 'W' };

struct ExpectedAccess {
    Dir dir;
    std::string reg;  // register name, or "0x4000ABCD" for an address without a name
    std::uint32_t value;
};

::testing::AssertionResult TraceIs(const nwsim::Trace &trace,
                                   std::initializer_list<ExpectedAccess> expected);
::testing::AssertionResult TraceIs(nwsim::Chip &chip,
                                   std::initializer_list<ExpectedAccess> expected);
// The same for a table built piece by piece (a command sequence repeated, a common prefix).
::testing::AssertionResult TraceIs(const nwsim::Trace &trace,
                                   const std::vector<ExpectedAccess> &expected);
::testing::AssertionResult TraceIs(nwsim::Chip &chip, const std::vector<ExpectedAccess> &expected);

// A chip with its system control space (NVIC, SysTick, SCB) that is current for the host back-end
// and records its register traffic: the whole board, or the blocks a test names
// (`Fixture() : ChipFixture(nwsim::ChipBuilder().with("GPIO")) {}`). (The simulator's headers stay
// out of this one: the kit's CMSIS names, such as the SysTick macro, would clash with them.)
class ChipFixture : public ::testing::Test {
  protected:
    ChipFixture() : ChipFixture(nwsim::ChipBuilder::board()) {}
    explicit ChipFixture(const nwsim::Composition &composition);
    nwsim::Chip chip;
    void clear_trace() { chip.bus().trace().clear(); }
    // Replaces a block ("UART0", "GPIO", "SCS", ...) with a scripted one and returns it.
    ScriptedBlock &script_block(const char *instance) {
        return static_cast<ScriptedBlock &>(
            chip.install(instance, std::make_unique<ScriptedBlock>()));
    }
    std::uint32_t peek(std::uint32_t address);              // read without tracing or time
    void poke(std::uint32_t address, std::uint32_t value);  // write without tracing or time
    // Switches on the bus clocks and releases the soft resets the block follows in CPR / CPR-AO,
    // as its driver's clock set-up leaves them, for tests that start past that set-up.
    void run_block(const char *instance);

  private:
    nwsim::host::ChipScope scope_{chip};
};

}  // namespace nwtest
