// The UART line most tests use: 8N1 at 115200 baud from the 32 MHz clock, FIFOs on.
#pragma once

#include <cstdint>

#include "nw_reg_uart.h"
#include "nwsim/clock.h"

namespace nwtest {

// 115200 baud from the 32 MHz clock: CPR divider 72 over 625, divisor 1.
inline constexpr std::uint32_t kClkCtl115200 = (72u << 16) | 625u;
// One 10-bit frame at 115200 baud in cycles of 32 MHz (2777.8).
inline constexpr nwsim::Cycles kFrame = 2778;
inline constexpr std::uint32_t kFifoOn =
    FIFO_ENABLE_BIT | RCVR_FIFO__RESET_BIT | XMIT_FIFO__RESET_BIT;

}  // namespace nwtest
