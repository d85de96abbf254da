/*
 * Flash test images: bring the console up like the examples, then, chosen when the image is built
 * (FLASH_TEST_CASE):
 *   1  flash commands from the driver's RAM code while the application runs in place, with the
 *      SysTick interrupt counting in flash meanwhile. Lines, in order:
 *        "adc XXXX" / "adc none"          the factory record's ADC calibration value
 *        "uid XXXXXXXXXXXX" / "uid none"  the factory record's unique identification
 *        "kept" / "blank"                 whether an earlier run left the data at kData
 *        "write ok"                       a range across a page boundary written and read back
 *        "window ok"                      the same bytes read through the execute-in-place window
 *        "erase ok"                       a written sector erased and read back as 0xFF
 *        "ticks counted"                  SysTick interrupts were taken between flash commands
 *        "done"
 *      A failed check prints "<what> bad at N" in place of its "ok" line.
 *   2  a routine left in flash (flash_routine_left_in_flash) that powers the flash down: the
 *      fetch of its next instruction faults.
 */
#include <stdint.h>
#include <stdio.h>

#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_fmc_spi.h"

namespace {

constexpr uint32_t kData = 0x7E0F0;  // crosses the page boundary at 0x7E100
constexpr uint32_t kScratch = 0x7D000;
constexpr uint32_t kLength = 40;
constexpr uint32_t kWindow = 0x11000000;

uint8_t g_data[kLength];
uint8_t g_back[kLength];
volatile uint32_t g_ticks;

// The index of the first byte of `g_back` that differs from `expected(i)`, or kLength.
template <typename Expected>
uint32_t first_difference(Expected expected) {
    for (uint32_t i = 0; i < kLength; ++i) {
        if (g_back[i] != expected(i)) {
            return i;
        }
    }
    return kLength;
}

void report(const char *what, uint32_t difference) {
    if (difference == kLength) {
        printf("%s ok\n", what);
    } else {
        printf("%s bad at %u\n", what, static_cast<unsigned>(difference));
    }
}

[[maybe_unused]] void factory_record() {
    uint16_t adc = 0;
    if (nw_adc_2v4_calibrate_read(&adc)) {
        printf("adc %04x\n", adc);
    } else {
        printf("adc none\n");
    }
    uint8_t uid[6] = {};
    if (nw_unique_identification_read(uid)) {
        printf("uid %02x%02x%02x%02x%02x%02x\n", uid[0], uid[1], uid[2], uid[3], uid[4], uid[5]);
    } else {
        printf("uid none\n");
    }
}

[[maybe_unused]] void write_read_erase() {
    for (uint32_t i = 0; i < kLength; ++i) {
        g_data[i] = static_cast<uint8_t>(0x3C ^ (11 * i));
    }
    const auto data = [](uint32_t i) { return g_data[i]; };
    nw_fmc_spi_flash_read(kData, g_back, kLength);
    printf(first_difference(data) == kLength ? "kept\n" : "blank\n");

    nw_fmc_spi_flash_write(kData, g_data, kLength);
    nw_fmc_spi_flash_read(kData, g_back, kLength);
    report("write", first_difference(data));
    for (uint32_t i = 0; i < kLength; ++i) {
        // The window shows each word of the flash with its bytes reversed.
        g_back[i] = *reinterpret_cast<volatile const uint8_t *>(kWindow + ((kData + i) ^ 3U));
    }
    report("window", first_difference(data));

    nw_fmc_spi_flash_write(kScratch, g_data, kLength);
    nw_fmc_spi_flash_erase_sector(kScratch);
    nw_fmc_spi_flash_read(kScratch, g_back, kLength);
    report("erase", first_difference([](uint32_t) { return uint8_t{0xFF}; }));
}

}  // namespace

extern "C" {

void SysTick_Handler(void) {
    g_ticks = g_ticks + 1;
}

// Sends flash commands but runs from flash: once the flash is powered down, the return into
// this function cannot be fetched.
__attribute__((noinline)) void flash_routine_left_in_flash(void) {
    nw_fmc_spi_flash_power_down();
    nw_fmc_spi_flash_wake_up();
}

}  // extern "C"

int main(void) {
    clock_init();
    app_uart_init();
#if FLASH_TEST_CASE == 1
    SysTick->CTRL |= SysTick_CTRL_TICKINT_Msk;
    factory_record();
    write_read_erase();
    printf(g_ticks != 0U ? "ticks counted\n" : "ticks none\n");
    printf("done\n");
#elif FLASH_TEST_CASE == 2
    printf("left in flash\n");
    flash_routine_left_in_flash();
    printf("survived\n");
#else
#error "FLASH_TEST_CASE must be 1 or 2"
#endif
    for (;;) {
    }
}
