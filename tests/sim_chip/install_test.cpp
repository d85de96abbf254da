// Replacing a block's model (Chip::install) and looking models up by type (model<T>): a replaced
// model takes its scheduled events and hooks with it, a block others keep a reference to is
// refused, and a lookup of the wrong kind says what it found.
#include <gtest/gtest.h>

#include <stdexcept>

#include "nw_reg_cpr.h"
#include "nw_reg_timer.h"
#include "nw_reg_wdt.h"
#include "nwsim/chip.h"
#include "nwsim/register_file.h"
#include "nwsim/register_table.h"
#include "trace_expect.h"

namespace {

std::unique_ptr<nwsim::RegisterFile> plain(const char *instance) {
    const nwsim::BlockInfo *block = nullptr;
    for (const nwsim::BlockInfo &b : nwsim::blocks()) {
        if (std::string_view(b.name) == instance) {
            block = &b;
        }
    }
    return block ? std::make_unique<nwsim::RegisterFile>(block->base, block->size)
                 : std::make_unique<nwsim::RegisterFile>(nwsim::kScsBase, nwsim::kScsSize);
}

class ChipInstall : public nwtest::ChipFixture {};

// Every block's reset and clock controls and the pads point into CPR and CPR-AO: freeing them
// would leave those pointers dangling at the next reset or register write.
TEST_F(ChipInstall, BlocksOthersHoldAreRefused) {
    for (const char *instance : {"CPR", "CPRAO"}) {
        SCOPED_TRACE(instance);
        try {
            chip.install(instance, plain(instance));
            ADD_FAILURE() << "replaced";
        } catch (const std::logic_error &e) {
            EXPECT_NE(std::string(e.what()).find(instance), std::string::npos) << e.what();
        }
    }
    chip.reset();  // the models still follow the CPR they hold
    EXPECT_NO_THROW(chip.bank("CPR"));
}

// A replaced timer or watchdog that was counting leaves no event behind to run on the freed
// model.
TEST_F(ChipInstall, ReplacedCountingModelTakesItsEventsAlong) {
    run_block("TIMER0");
    TIMER_TLC_REG(0) = 1000;
    TIMER_TCR_REG(0) = TES_BIT;
    run_block("WDT");
    CPR_LP_CTL_REG = WDT_TCLK_EN_BIT;
    WDT_CR_REG = WDT_EN_BIT;
    for (const char *instance : {"TIMER0", "WDT"}) {
        SCOPED_TRACE(instance);
        const std::size_t pending = chip.time().pending_events();
        ASSERT_GT(pending, 0u) << "not counting";
        chip.install(instance, plain(instance));
        EXPECT_EQ(chip.time().pending_events(), pending - 1);
    }
    chip.time().advance(1u << 26);  // past both expiries
    EXPECT_EQ(chip.irq_lines(), 0u);
}

// The interrupt controller's hooks into the system control model end with it: the lines still
// change and nothing calls into the freed model.
TEST_F(ChipInstall, ReplacedSystemControlUnhooksTheInterruptLines) {
    ASSERT_TRUE(chip.core().wake_up_pending);
    chip.install("SCS", plain("SCS"));
    EXPECT_FALSE(chip.core().wake_up_pending);
    chip.set_irq_line(3, true);
    EXPECT_TRUE(chip.irq_line(3));
}

TEST_F(ChipInstall, ModelLookupNamesTheBlockAndTheModelWanted) {
    EXPECT_NO_THROW(nwsim::model<nwsim::RegisterBank>(chip, "UART1"));
    const struct {
        const char *instance;
        const char *message;
    } cases[] = {
        {"UART9", "the chip has no block UART9 (wanted a nwsim::RegisterFile)"},
        {"UART1", "UART1 is a nwsim::UartModel, not a nwsim::RegisterFile"},
    };
    for (const auto &c : cases) {
        try {
            nwsim::model<nwsim::RegisterFile>(chip, c.instance);
            ADD_FAILURE() << c.instance << " found";
        } catch (const std::logic_error &e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
