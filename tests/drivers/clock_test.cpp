// The clock driver keeps the configuration it is given: after nw_clock_init_cfg, every query
// reports the new record's clocks, whatever was configured before.
#include <gtest/gtest.h>

#include "nw_drv_clock.h"
#include "trace_expect.h"

namespace {

// CPR and CPR-AO alone: the clock driver's registers.
class ClockDriver : public nwtest::ChipFixture {
  protected:
    ClockDriver() : ChipFixture(nwsim::ChipBuilder()) {}
};

TEST_F(ClockDriver, QueriesReportTheRecordJustGiven) {
    struct {
        CLOCK_InitCfg_t before, after;
        Systick_Unit_Typedef unit;
    } const cases[] = {
        {{CLOCK_HFCLK_SRC_XTAL, CLOCK_HFCLK_IN_32M, CLOCK_LFCLK_SRC_RC, CLOCK_LFCLK_IN_32K, 0},
         {CLOCK_HFCLK_SRC_RC, CLOCK_HFCLK_IN_16M, CLOCK_LFCLK_SRC_XTAL, CLOCK_LFCLK_IN_32768, 0},
         SYSTICK_UNIT_IN_16M},
        {{CLOCK_HFCLK_SRC_RC, CLOCK_HFCLK_IN_16M, CLOCK_LFCLK_SRC_XTAL, CLOCK_LFCLK_IN_32768, 0},
         {CLOCK_HFCLK_SRC_XTAL, CLOCK_HFCLK_IN_48M, CLOCK_LFCLK_SRC_RC, CLOCK_LFCLK_IN_32K, 0},
         SYSTICK_UNIT_IN_48M},
        // systick_unit in the record is not read: the unit follows hfclk_in.
        {{CLOCK_HFCLK_SRC_XTAL, CLOCK_HFCLK_IN_48M, CLOCK_LFCLK_SRC_RC, CLOCK_LFCLK_IN_32K, 0},
         {CLOCK_HFCLK_SRC_XTAL, CLOCK_HFCLK_IN_96M, CLOCK_LFCLK_SRC_XTAL, CLOCK_LFCLK_IN_32768,
          SYSTICK_UNIT_IN_16M},
         SYSTICK_UNIT_IN_96M},
        {{CLOCK_HFCLK_SRC_XTAL, CLOCK_HFCLK_IN_96M, CLOCK_LFCLK_SRC_XTAL, CLOCK_LFCLK_IN_32768, 0},
         {CLOCK_HFCLK_SRC_XTAL, CLOCK_HFCLK_IN_64M, CLOCK_LFCLK_SRC_RC, CLOCK_LFCLK_IN_32K, 0},
         SYSTICK_UNIT_IN_64M},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.after.hfclk_in << " Hz");
        CLOCK_InitCfg_t before = c.before;
        nw_clock_init_cfg(&before);
        CLOCK_InitCfg_t after = c.after;
        nw_clock_init_cfg(&after);
        EXPECT_EQ(nw_clock_hfclk_in_get(), c.after.hfclk_in);
        EXPECT_EQ(nw_clock_lfclk_in_get(), c.after.lfclk_in);
        EXPECT_EQ(nw_clock_lfclk_src_get(), c.after.lfclk_src);
        EXPECT_EQ(nw_systick_unit_get(), c.unit);
    }
}

}  // namespace
