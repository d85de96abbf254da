/*
 * SysTick delays against an independent clock (a PWM timer counting its 16 MHz clock) while GPIO
 * interrupts from a 10 kHz wave keep arriving: delays last what they ask for; the application's
 * periodic SysTick interrupt reaches its own callback until the first delay, after which SysTick
 * is left counting the delay's reload with its interrupt off; zero delays leave it alone.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_clock.h"
#include "nw_drv_gpio.h"
#include "nw_drv_pwm.h"
#include "nw_drv_systick.h"
#include "nw_reg_pwm_timer.h"

namespace {

constexpr uint8_t kWavePin = 16;
constexpr uint32_t kCtrlDelay = SysTick_CTRL_CLKSOURCE_Msk | SysTick_CTRL_ENABLE_Msk;

volatile uint32_t g_ticks;
volatile uint32_t g_edges;

// 16 MHz clocks a call of `wait` takes, read from a PWM timer whose low phase never ends.
template <typename Wait>
uint32_t clocks_of(Wait wait) {
    while (pwm_timer_currentval__timer_cv__getf(0) < 60000U) {
    }
    const uint16_t before = pwm_timer_currentval__timer_cv__getf(0);
    wait();
    return static_cast<uint32_t>(before) - pwm_timer_currentval__timer_cv__getf(0);
}

bool near(uint32_t value, uint32_t expected, uint32_t margin) {
    return value + margin >= expected && value <= expected + margin;
}

}  // namespace

extern "C" void systick_callback(void) {
    g_ticks = g_ticks + 1;
}

extern "C" void gpio_intr_callback(uint64_t) {
    g_edges = g_edges + 1;
}

int main(void) {
    clock_init();
    app_uart_init();

    PWM_Timer_InitCfg_t timer = {};
    timer.src_clk = PWM_CLK_SRC_32M_DIV;
    timer.clk_div = PWM_CLK_DIV0;
    timer.timer_0to100_pwm_en = 1;  // a high count of 0 skips the high phase
    nw_pwm_timer_init(0, &timer);
    nw_pwm_timer_set_low_cnt(0, 65535);
    nw_pwm_timer_set_high_cnt(0, 0);
    nw_pwm_timer_start(0);

    GPIO_InitCfg_t wave = {kWavePin, GPIO_Mux0, GPIO_Dx, GPIO_DIR_INPUT, GPIO_NOPULL, RIS_EDGE_INT};
    nw_gpio_init(&wave);
    NVIC_EnableIRQ(GPIO_IRQn);

    SysTick_Config(nw_clock_hfclk_in_get() / 1000U);
    while (g_ticks < 5U) {
        __WFI();
    }
    delay_us(0);
    delay_ms(0);
    acceptance_check(SysTick->CTRL & SysTick_CTRL_TICKINT_Msk, "tick interrupt after zero delays",
                     SysTick->CTRL);
    const uint32_t ticks = g_ticks;
    while (g_ticks < ticks + 2U) {
        __WFI();
    }

    // The measurement's own cost, then delays measured over it: a delay of nus lasts (nus - 1)
    // microseconds more than one of 1 us, which is its call's cost and a few clocks.
    const uint32_t nothing = clocks_of([] {});
    const uint32_t one = clocks_of([] { delay_us(1); }) - nothing;
    acceptance_check(one < 5 * 16, "delay_us(1) in 16 MHz clocks", one);
    const uint32_t us = clocks_of([] { delay_us(1000); }) - nothing;
    acceptance_check(near(us, 15984 + one, 8), "delay_us(1000) in 16 MHz clocks", us);
    acceptance_check((SysTick->CTRL & 0x7U) == kCtrlDelay, "CTRL after a delay", SysTick->CTRL);
    acceptance_check(SysTick->LOAD == 999U * 32U + 1U, "LOAD after delay_us(1000)", SysTick->LOAD);

    const uint32_t edges = g_edges;
    const uint32_t ticks_after = g_ticks;
    const uint32_t ms = clocks_of([] { delay_ms(3); }) - nothing;
    acceptance_check(near(ms, 3 * (15984 + one), 200), "delay_ms(3) in 16 MHz clocks", ms);
    acceptance_check(g_edges - edges >= 29, "wave edges taken during the delay", g_edges - edges);
    acceptance_check(g_ticks == ticks_after, "SysTick callbacks after a delay",
                     g_ticks - ticks_after);

    acceptance_end("systick_delays");
}
