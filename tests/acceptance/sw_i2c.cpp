/*
 * Software I2C and the AT24Cxx driver as an application uses them, with nwsim's AT24C02 on pins 2
 * and 3 (answering 0x50 only) while TIMER0 interrupts every 100 us through the application's own
 * callback: a byte in block 1 (device address 0xA2, no device) is refused on both write and read,
 * then bytes written to block 0 come back from the device.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "nw_drv_sw_i2c.h"
#include "nw_drv_timer.h"

namespace {

constexpr uint16_t kAbsentBlock = 0x100;
constexpr uint16_t kAddress = 0x20;
constexpr uint32_t kBytes = 4;

volatile uint32_t g_ticks;

}  // namespace

extern "C" void timer0_callback(void *) {
    g_ticks = g_ticks + 1;
}

int main(void) {
    clock_init();
    app_uart_init();
    Timer_InitCfg_t timer = {};
    timer.timer_src_clk = TIMER_CLK_SRC_32M_DIV;
    timer.timer_div_clk = TIMER_DIV_CLK_16MHzOr16K;
    timer.timer_mode = TIMER_MODE_CYCLE;
    nw_timer_init(0, &timer);
    nw_timer_set_value(0, 100);
    nw_timer_start(0);

    i2c_software_init();
    const eNW_RESULT refused = at24cxx_write_byte(kAbsentBlock, 0x5A);
    acceptance_check(refused == NR_ERROR, "write to an absent device fails", refused);
    const uint8_t nothing = at24cxx_read_byte(kAbsentBlock);
    acceptance_check(nothing == 0xFF, "read from an absent device gives 0xFF", nothing);

    uint8_t data[kBytes] = {0x12, 0x34, 0x56, 0x78};
    const eNW_RESULT written = at24cxx_write_nbytes(kAddress, data, kBytes);
    acceptance_check(written == NR_OK, "bytes written", written);
    uint8_t back[kBytes] = {};
    const eNW_RESULT read = at24cxx_read_nbytes(kAddress, back, kBytes);
    acceptance_check(read == NR_OK, "bytes read", read);
    for (uint32_t i = 0; i < kBytes; ++i) {
        acceptance_check(back[i] == data[i], "byte kept by the device", back[i]);
    }
    acceptance_check(at24cxx_read_byte(kAddress + 1) == data[1], "single byte read",
                     at24cxx_read_byte(kAddress + 1));

    nw_timer_stop(0);
    acceptance_check(g_ticks > 100U, "TIMER0 ran throughout", g_ticks);
    acceptance_end("sw_i2c");
}
