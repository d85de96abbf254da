/*
 * External serial flash on SPI1 at the slowest serial clock while the SysTick interrupt ticks
 * every millisecond into the application's own callback: the identification and the unique ID the
 * attached flash was given come back, a byte range written across two page boundaries reads back
 * with the bytes around it untouched, the flash answers after a deep power-down and its release,
 * every transaction ends with the controller disabled, and the
 * ticks went on throughout.
 */
#include <stdint.h>
#include <string.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_clock.h"
#include "nw_drv_gpio.h"
#include "nw_drv_spi.h"
#include "nw_drv_systick.h"
#include "nw_reg_spi.h"

namespace {

constexpr uint8_t kSpi = SPI1_IDX;
constexpr uint32_t kAddr = 0x10F0;  // 300 bytes from here touch the pages at 0x1000-0x1200
constexpr uint16_t kLength = 300;

volatile uint32_t g_ticks;
uint8_t g_data[kLength];
uint8_t g_back[kLength + 32];

void route(uint8_t pin, GPIO_FUN_SEL_TypeDef fun, GPIO_DIR_TypeDef dir) {
    GPIO_InitCfg_t cfg = {pin, GPIO_Mux0, fun, dir, GPIO_PULLUP, NOT_INT};
    nw_gpio_init(&cfg);
}

uint32_t first_difference(const uint8_t *a, const uint8_t *b, uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            return i;
        }
    }
    return n;
}

}  // namespace

extern "C" void systick_callback(void) {
    g_ticks = g_ticks + 1;
}

int main(void) {
    clock_init();
    app_uart_init();

    route(4, SSI1_CLK, GPIO_DIR_OUTPUT);
    route(5, SSI1_SSN, GPIO_DIR_OUTPUT);
    route(6, SSI1_RX, GPIO_DIR_INPUT);
    route(7, SSI1_TX, GPIO_DIR_OUTPUT);
    SPI_InitCfg_t spi = {};
    spi.Mode = SPI_MODE_MASTER;
    spi.Direction = SSI_CTRL0_TMOD_WR;
    spi.DataSize = SSI_CTRL0_DFS_LEN_8BIT;
    spi.CLKPolarity = SSI_CTRL0_SCPOL_LOW;
    spi.CLKPhase = SSI_CTRL0_SCPHA_LEAD;
    spi.BaudRatePrescaler = SSI_BAUD_DIV_12;
    nw_spi_init(kSpi, &spi);

    SysTick_Config(nw_clock_hfclk_in_get() / 1000U);

    uint8_t id[3] = {};
    nw_spi_flash_rdid(kSpi, id);
    acceptance_check(id[0] == 0xC8 && id[1] == 0x40 && id[2] == 0x16, "identification",
                     (uint32_t{id[0]} << 16) | (uint32_t{id[1]} << 8) | id[2]);

    uint8_t uid[16] = {};
    nw_spi_flash_read_128bit_uid(kSpi, uid);
    uint32_t uid_bad = 16;
    for (uint32_t i = 0; i < 16 && uid_bad == 16; ++i) {
        uid_bad = uid[i] == i ? 16 : i;
    }
    acceptance_check(uid_bad == 16, "unique ID byte", uid_bad);

    // The bytes just before and after the range keep the erased value.
    for (uint32_t i = 0; i < kLength; ++i) {
        g_data[i] = static_cast<uint8_t>(0x5A ^ (13 * i));
    }
    nw_spi_flash_write(kSpi, kAddr, g_data, kLength);
    acceptance_check(spi_en__ssi_sen__getf(kSpi) == 0, "controller disabled after the write", 1);
    memset(g_back, 0, sizeof g_back);
    nw_spi_flash_read(kSpi, kAddr - 16, g_back, kLength + 32);
    acceptance_check(g_back[0] == 0xFF && g_back[15] == 0xFF, "byte before the range", g_back[15]);
    acceptance_check(g_back[kLength + 16] == 0xFF && g_back[kLength + 31] == 0xFF,
                     "byte after the range", g_back[kLength + 16]);
    const uint32_t bad = first_difference(g_back + 16, g_data, kLength);
    acceptance_check(bad == kLength, "read back differs at", bad);

    // A short read of one page's tail: an odd length, ending inside the page.
    uint8_t tail[7] = {};
    nw_spi_flash_read(kSpi, kAddr + 9, tail, sizeof tail);
    acceptance_check(first_difference(tail, g_data + 9, sizeof tail) == sizeof tail,
                     "short read differs at", first_difference(tail, g_data + 9, sizeof tail));

    // Deep power-down and release: the flash answers again at once after the release call.
    nw_spi_flash_power_down(kSpi);
    nw_spi_flash_wake_up(kSpi);
    uint8_t again[3] = {};
    nw_spi_flash_rdid(kSpi, again);
    acceptance_check(again[0] == 0xC8 && again[2] == 0x16, "identification after the release",
                     again[0]);

    acceptance_check(spi_en__ssi_sen__getf(kSpi) == 0, "controller disabled after the reads", 1);
    acceptance_check(g_ticks > 5, "SysTick ticks during the transfers", g_ticks);
    acceptance_end("spi_flash_during_systick");
}
