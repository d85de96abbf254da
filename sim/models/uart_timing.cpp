#include "models/uart_timing.h"

#include "nw_reg_uart.h"
#include "nwsim/register_fields.h"

namespace nwsim {

double uart_bit_rate(const UartClockSetup &setup) {
    if (!setup.running()) {
        return 0.0;
    }
    return static_cast<double>(setup.hfclk) * (setup.m0_fclk_div + 1) * setup.mul /
           (static_cast<double>(setup.adj_div) * 32.0 * setup.divisor);
}

unsigned uart_frame_half_bits(std::uint32_t tcr) {
    const unsigned data_bits = 5 + reg::UART_TCR::cls.get(tcr);
    const unsigned parity_bits = (tcr & PEN_BIT) != 0 ? 1 : 0;
    unsigned stop_half_bits = 2;
    if ((tcr & STOP_BIT) != 0) {
        stop_half_bits = data_bits == 5 ? 3 : 4;
    }
    return 2 * (1 + data_bits + parity_bits) + stop_half_bits;
}

Cycles uart_frame_cycles(const UartClockSetup &setup, unsigned half_bits) {
    if (!setup.running()) {
        return 0;
    }
    // cycles = bits x hfclk / rate. The UART clock is derived from hfclk, so hfclk cancels out:
    // half_bits / 2 x adj_div x 32 x divisor / ((m0_fclk_div + 1) x mul).
    const std::uint64_t numerator =
        std::uint64_t{half_bits} * setup.adj_div * 16u * std::uint64_t{setup.divisor};
    const std::uint64_t denominator = std::uint64_t{setup.m0_fclk_div + 1} * setup.mul;
    const Cycles cycles = (numerator + denominator / 2) / denominator;
    return cycles == 0 ? 1 : cycles;
}

}  // namespace nwsim
