// The examples' bring-up run natively against the virtual chip: the state it leaves the chip in is
// what both example images rely on before their first output.
#include <gtest/gtest.h>

#include "app_bringup.h"
#include "models/gpio_model.h"
#include "models/uart_model.h"
#include "nwsim/scs/system_control.h"
#include "trace_expect.h"

namespace {

class ExampleBringup : public nwtest::ChipFixture {
  protected:
    nwsim::SysTick &systick() { return nwsim::model<nwsim::SystemControl>(chip, "SCS").systick(); }
};

TEST_F(ExampleBringup, ClockInitLeavesSysTickCountingTenMillisecondsWithoutItsInterrupt) {
    clock_init();
    // The counter runs from the load value down through 0, so a period is load + 1 clocks: 320000
    // at 32 MHz is 10 ms.
    EXPECT_EQ(systick().load(), 319999u);
    // The mask below keeps the three control bits and leaves out the count flag in bit 16, which
    // depends on how long the counter has run.
    const std::uint32_t ctrl = peek(0xE000E010);
    EXPECT_EQ(ctrl & 0x7u, 0x5u) << "enabled on the core clock, TICKINT clear";
    // The top byte of this register is the SysTick priority. The core implements only its two
    // upper bits, so 0xC0 is the largest value.
    EXPECT_EQ(peek(0xE000ED20) >> 24, 0xC0u) << "SysTick at the lowest priority";
}

TEST_F(ExampleBringup, ConsolePinsAndUartAreReady) {
    clock_init();
    // Follows clock_init because the baud divider is worked out from the clock set there.
    app_uart_init();

    const nwsim::PinState tx = nwsim::model<nwsim::GpioModel>(chip, "GPIO").pin_state(18);
    EXPECT_TRUE(tx.output);
    EXPECT_EQ(tx.mux, 0u);
    EXPECT_EQ(tx.function, 1u);  // UART0_TX
    EXPECT_EQ(tx.pull, nwsim::Pull::Up);

    const nwsim::PinState rx = nwsim::model<nwsim::GpioModel>(chip, "GPIO").pin_state(19);
    EXPECT_FALSE(rx.output);
    EXPECT_EQ(rx.mux, 0u);
    EXPECT_EQ(rx.function, 2u);  // UART0_RX
    EXPECT_EQ(rx.pull, nwsim::Pull::Up);

    nwsim::UartModel &uart0 = nwsim::model<nwsim::UartModel>(chip, "UART0");
    EXPECT_FALSE(uart0.held_in_reset());
    // The divider gives 115200 exactly at 32 MHz, so the tolerance only covers rounding.
    EXPECT_NEAR(uart0.bit_rate(), 115200.0, 1.0);
    EXPECT_EQ(peek(0x4001000C), 0x03u) << "8 data bits, 1 stop bit, no parity";
}

}  // namespace
