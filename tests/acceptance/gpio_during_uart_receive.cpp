/*
 * GPIO edge interrupts on two pins (one in each status register) while UART0 receives into the
 * application's ring buffer through its registered callback, with SysTick as the time base: the
 * edge counts match the square waves on the pins over a SysTick-timed window, the console pins'
 * set-up (done after the edge pin's, sharing its interrupt-mode and pull registers) leaves the edge
 * pin as configured, an output pin's own toggles reach the callback, and the 5-byte frame typed on
 * the console comes back from nw_uart_receive_data and is sent back.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_clock.h"
#include "nw_drv_gpio.h"
#include "nw_drv_systick.h"
#include "nw_drv_uart.h"
#include "nw_reg_cprao.h"
#include "nw_reg_gpio.h"
#include "ringbuffer.h"

namespace {

constexpr uint8_t kWavePin = 16;     // 2 kHz square wave from the board, rising edges
constexpr uint8_t kHighPin = 33;     // 1 kHz square wave from the board, falling edges
constexpr uint8_t kToggledPin = 17;  // an output the application toggles, both edges

volatile uint32_t g_ms;
volatile uint32_t g_wave_edges;
volatile uint32_t g_high_edges;
volatile uint32_t g_toggled_edges;
volatile uint32_t g_other_bits;
uint8_t g_rx_storage[16];

void pin(uint8_t num, GPIO_DIR_TypeDef dir, GPIO_PULL_TypeDef pull, GPIO_INT_TypeDef mode) {
    GPIO_InitCfg_t cfg = {num, GPIO_Mux0, GPIO_Dx, dir, pull, mode};
    nw_gpio_init(&cfg);
}

void on_uart_byte(uint8_t *data, uint16_t len) {
    for (uint16_t i = 0; i < len; ++i) {
        ring_buffer_queue(&uart_rxbuffer[UART0_IDX], data[i]);
    }
}

void wait_ms(uint32_t ms) {
    const uint32_t end = g_ms + ms;
    while (static_cast<int32_t>(g_ms - end) < 0) {
        __WFI();
    }
}

}  // namespace

extern "C" void systick_callback(void) {
    g_ms = g_ms + 1;
}

extern "C" void gpio_intr_callback(uint64_t intr_sta) {
    const uint64_t wave = uint64_t{1} << kWavePin;
    const uint64_t high = uint64_t{1} << kHighPin;
    const uint64_t toggled = uint64_t{1} << kToggledPin;
    g_wave_edges = g_wave_edges + ((intr_sta & wave) != 0U ? 1U : 0U);
    g_high_edges = g_high_edges + ((intr_sta & high) != 0U ? 1U : 0U);
    g_toggled_edges = g_toggled_edges + ((intr_sta & toggled) != 0U ? 1U : 0U);
    g_other_bits =
        g_other_bits | static_cast<uint32_t>((intr_sta & ~(wave | high | toggled)) != 0U);
}

int main(void) {
    clock_init();
    pin(kWavePin, GPIO_DIR_INPUT, GPIO_PULLDOWN, RIS_EDGE_INT);
    pin(kHighPin, GPIO_DIR_INPUT, GPIO_PULLUP, FAIL_EDGE_INT);
    pin(kToggledPin, GPIO_DIR_OUTPUT, GPIO_NOPULL, RIS_FAIL_EDGE_INT);
    app_uart_init();

    acceptance_check(
        ((gpio_intr_ctrl_get(kWavePin >> 2) >> (4 * (kWavePin & 3))) & 0xFU) == RIS_EDGE_INT,
        "edge pin's interrupt mode after the console set-up", gpio_intr_ctrl_get(kWavePin >> 2));
    acceptance_check(((cprao_aon_pectrl2_get() >> (2 * (kWavePin & 15))) & 3U) == 1U,
                     "edge pin's pull-down after the console set-up", cprao_aon_pectrl2_get());

    ring_buffer_init(&uart_rxbuffer[UART0_IDX], g_rx_storage, sizeof g_rx_storage);
    nw_uart_register_receive_cb(on_uart_byte);
    nw_uart_enable_rx_it(UART0_IDX);
    NVIC_EnableIRQ(UART0_IRQn);
    NVIC_EnableIRQ(GPIO_IRQn);
    SysTick_Config(nw_clock_hfclk_in_get() / 1000U);

    // Edges over a 10 ms window timed by SysTick.
    wait_ms(1);
    g_wave_edges = 0;
    g_high_edges = 0;
    wait_ms(10);
    const uint32_t wave = g_wave_edges;
    const uint32_t high = g_high_edges;
    acceptance_check(wave >= 19 && wave <= 21, "2 kHz rising edges in 10 ms", wave);
    acceptance_check(high >= 9 && high <= 11, "1 kHz falling edges in 10 ms on pin 33", high);

    for (uint32_t i = 0; i < 6; ++i) {
        nw_gpio_toggle_pin(kToggledPin);
        wait_ms(1);
    }
    acceptance_check(g_toggled_edges == 6, "own toggles reported", g_toggled_edges);
    acceptance_check(g_other_bits == 0, "no other pin reported", g_other_bits);

    uint8_t frame[5] = {};
    uint16_t got = 0;
    for (uint32_t waited = 0; got == 0 && waited < 50; ++waited) {
        wait_ms(1);
        got = nw_uart_receive_data(UART0_IDX, frame);
    }
    acceptance_check(got == 5, "frame received", got);
    nw_uart_send_data(UART0_IDX, frame, got);
    acceptance_end("gpio_during_uart_receive");
}
