/*
 * Program-flash commands through the flash controller while SysTick and GPIO interrupts, with
 * their handlers in flash, keep running: a constant table in the execute-in-place window is
 * written to flash across a page boundary and reads back through the driver and the window; the
 * bytes around it are kept; an erased page reads 0xFF; the security-register copy of the factory
 * record equals the main-array copy; the identification is the flash's; interrupts are enabled
 * after every call and the ticks went on.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_clock.h"
#include "nw_drv_fmc_spi.h"
#include "nw_drv_gpio.h"
#include "nw_drv_systick.h"

namespace {

constexpr uint32_t kAddr = 0x7C0F8;  // 24 bytes from here cross the page boundary at 0x7C100
constexpr uint32_t kLength = 24;
constexpr uint32_t kWindow = 0x11000000;
constexpr uint32_t kRecord = 0x7FF00;  // the factory record's main copy in a 512 KiB flash

const uint8_t kTable[kLength] = {0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x87,
                                 0x98, 0xA9, 0xBA, 0xCB, 0xDC, 0xED, 0xFE, 0x0F,
                                 0x01, 0x12, 0x23, 0x34, 0x45, 0x56, 0x67, 0x78};

volatile uint32_t g_ticks;
volatile uint32_t g_edges;
uint8_t g_back[kLength + 16];

uint8_t window_byte(uint32_t addr) {
    // The window shows each word of flash with its bytes reversed.
    return *reinterpret_cast<const volatile uint8_t *>(kWindow + (addr ^ 3U));
}

uint32_t primask() {
    uint32_t value;
    __asm__ volatile("mrs %0, primask" : "=r"(value));
    return value;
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
    GPIO_InitCfg_t wave = {16, GPIO_Mux0, GPIO_Dx, GPIO_DIR_INPUT, GPIO_NOPULL, RIS_FAIL_EDGE_INT};
    nw_gpio_init(&wave);
    NVIC_EnableIRQ(GPIO_IRQn);
    SysTick_Config(nw_clock_hfclk_in_get() / 1000U);

    uint8_t id[3] = {};
    nw_fmc_spi_flash_rdid(id);
    acceptance_check(id[0] == 0x85 && id[1] == 0x60 && id[2] == 0x13, "identification", id[0]);

    // Flash bytes of 0x7C0E8..0x7C118, erased first, so the bytes around the range read 0xFF.
    nw_fmc_spi_flash_erase_sector(kAddr & ~0xFFFU);
    acceptance_check(primask() == 0, "interrupts enabled after the erase", primask());
    const uint32_t edges = g_edges;
    nw_fmc_spi_flash_write(kAddr, const_cast<uint8_t *>(kTable), kLength);
    acceptance_check(primask() == 0, "interrupts enabled after the write", primask());
    nw_fmc_spi_flash_read(kAddr - 8, g_back, kLength + 16);
    uint32_t bad = kLength;
    for (uint32_t i = 0; i < kLength && bad == kLength; ++i) {
        bad = g_back[8 + i] == kTable[i] && window_byte(kAddr + i) == kTable[i] ? kLength : i;
    }
    acceptance_check(bad == kLength, "written table differs at", bad);
    acceptance_check(g_back[7] == 0xFF && g_back[8 + kLength] == 0xFF, "bytes around the range",
                     g_back[7]);

    nw_fmc_spi_flash_erase_page(kAddr);
    nw_fmc_spi_flash_read(kAddr, g_back, 8);
    acceptance_check(g_back[0] == 0xFF && g_back[7] == 0xFF && window_byte(kAddr) == 0xFF,
                     "erased page", g_back[0]);
    nw_fmc_spi_flash_read(kAddr + 8, g_back, 8);
    acceptance_check(g_back[0] == kTable[8], "next page kept after the page erase", g_back[0]);

    uint8_t main_copy[40];
    uint8_t otp_copy[40];
    nw_fmc_spi_flash_read(kRecord, main_copy, sizeof main_copy);
    nw_fmc_spi_otp_read_page(OTP_PROGRAM_PAGE_1, otp_copy, sizeof otp_copy);
    uint32_t record_bad = 40;
    for (uint32_t i = 0; i < 40 && record_bad == 40; ++i) {
        record_bad = main_copy[i] == otp_copy[i] ? 40 : i;
    }
    acceptance_check(record_bad == 40, "security copy of the record differs at", record_bad);
    acceptance_check(main_copy[4] == static_cast<uint8_t>(~main_copy[0]), "record complement",
                     main_copy[4]);

    // Erases and programs hold interrupts off for their whole time, so ticks and edges merge then.
    acceptance_check(g_edges - edges >= 5, "wave edges during the flash work", g_edges - edges);
    const uint32_t ticks = g_ticks;
    acceptance_check(ticks >= 5, "SysTick ticks during the flash work", ticks);
    for (uint32_t polls = 0; polls < 100000U && g_ticks < ticks + 3U; ++polls) {
    }
    acceptance_check(g_ticks >= ticks + 3U, "SysTick ticks after the flash work", g_ticks - ticks);
    acceptance_end("fmc_flash_during_interrupts");
}
