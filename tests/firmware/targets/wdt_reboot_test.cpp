/*
 * Watchdog reboot image: brings the console up like the examples and counts its boots in RAM that
 * the start-up leaves alone (.noinit), so the count survives the watchdog's resets.
 *   boot 1: the bus-clocked watchdog (32 kHz clock, range 0: 2.048 s, mode 0, processor reset),
 *           kicked three times a second apart, then left alone: it resets the processor.
 *   boot 2: the external-32 kHz watchdog in mode 1 (system reset) with WDT_IRQn left disabled:
 *           the first time-out leaves the interrupt pending, the second resets the chip.
 *   boot 3: "wdt_test: done".
 * Lines: "wdt_test: boot N", then per boot what it does and sees.
 */
#include <stdint.h>
#include <stdio.h>

#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_systick.h"
#include "nw_drv_wdt.h"

namespace {

constexpr uint32_t kMark = 0x600DB007U;

// Kept through a reset: the start-up neither loads nor zeroes .noinit.
__attribute__((section(".noinit"))) uint32_t g_mark;
__attribute__((section(".noinit"))) uint32_t g_boots;

void wait_for_the_watchdog() {
    for (;;) {
        __WFI();
    }
}

void bus_clocked_mode0() {
    WDT_InitCfg_t cfg = {WDT_CLK_32K_RESET_MODE0_2048MS, WDT_WORK_MODE0, WDT_WORK_32K};
    nw_wdt_init(&cfg);
    nw_wdt_start();
    for (int kick = 1; kick <= 3; ++kick) {
        delay_ms(1000);
        nw_wdt_reload();
        printf("wdt_test: kick %d\n", kick);
    }
    printf("wdt_test: no more kicks\n");
    wait_for_the_watchdog();
}

void external_32k_mode1() {
    // The processor reset of boot 1 left the watchdog's bus clock off, as the bus-clocked
    // variant's last kick left it: the set-up must switch it on itself.
    WDT_InitCfg_t cfg = {WDT_CLK_32K_RESET_MODE1_4096MS, WDT_WORK_MODE1, WDT_WORK_32K};
    nw_ext32k_wdt_init(&cfg);
    nw_ext32k_wdt_start();
    printf("wdt_test: mode 1\n");
    while (NVIC_GetPendingIRQ(WDT_IRQn) == 0U) {
        // A disabled interrupt does not end a wait-for-interrupt: poll.
    }
    printf("wdt_test: interrupt pending\n");
    wait_for_the_watchdog();
}

}  // namespace

int main(void) {
    clock_init();
    app_uart_init();
    if (g_mark != kMark) {
        g_mark = kMark;
        g_boots = 0;
    }
    ++g_boots;
    printf("wdt_test: boot %u\n", static_cast<unsigned>(g_boots));
    if (g_boots == 1U) {
        bus_clocked_mode0();
    } else if (g_boots == 2U) {
        external_32k_mode1();
    }
    printf("wdt_test: done\n");
    for (;;) {
    }
}
