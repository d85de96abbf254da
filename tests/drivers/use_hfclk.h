// Driver tests: tell the clock driver which high-frequency clock the chip runs on.
#pragma once

#include <cstdint>

#include "nw_drv_clock.h"

namespace nwtest {

inline void use_hfclk(std::uint32_t hz) {
    CLOCK_InitCfg_t cfg = {CLOCK_HFCLK_SRC_XTAL, hz, CLOCK_LFCLK_SRC_RC, CLOCK_LFCLK_IN_32K, 0};
    nw_clock_init_cfg(&cfg);
}

}  // namespace nwtest
