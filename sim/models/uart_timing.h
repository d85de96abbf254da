// Bit rate and frame time of a UART from its clock settings: the fractional divider in CPR
// (`mul` over `adj_div`), the core clock divider and the UART's own divisor latch.
#pragma once

#include <cstdint>

#include "nwsim/clock.h"

namespace nwsim {

struct UartClockSetup {
    std::uint64_t hfclk = 0;        // high-frequency clock in Hz
    std::uint32_t m0_fclk_div = 0;  // CPR_M0_FCLK_CTL.m0_fclk_div
    std::uint32_t mul = 0;          // CPR_UARTn_CLK_CTL bits 31:16
    std::uint32_t adj_div = 0;      // CPR_UARTn_CLK_CTL bits 15:0
    std::uint32_t divisor = 0;      // UART_DLH:UART_DLL

    // A zero factor stops the UART clock.
    bool running() const { return hfclk != 0 && mul != 0 && adj_div != 0 && divisor != 0; }
};

// Bits per second: hfclk x (m0_fclk_div + 1) x mul / (adj_div x 32 x divisor); 0 without a clock.
double uart_bit_rate(const UartClockSetup &setup);

// Length of one frame in half bits, from the line control word (UART_TCR): start bit, 5 to 8 data
// bits (`cls`), a parity bit if `pen`, and 1 stop bit, or with `stop` 2 (1.5 with 5 data bits).
unsigned uart_frame_half_bits(std::uint32_t tcr);

// Duration of a frame in core cycles (one cycle per hfclk period), rounded to the nearest cycle and
// at least 1; 0 without a clock.
Cycles uart_frame_cycles(const UartClockSetup &setup, unsigned half_bits);

}  // namespace nwsim
