/*
 * Two SPI masters at once, each with a serial flash on its chip select 0, while SysTick ticks into
 * the application's callback: SPI2 is set up for 16-bit frames and driven through the
 * threshold-and-status transfer the application prepares (receive threshold, receive-full
 * interrupt unmasked), SPI0 through the flash functions. Identifications come back from the right
 * flash, data written through one function family reads back through the other, a transfer whose
 * size does not match the threshold sends nothing, SPI0's set-up leaves the clock and reset
 * controller alone and both controllers end every transaction disabled.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_clock.h"
#include "nw_drv_spi.h"
#include "nw_drv_systick.h"
#include "nw_reg_cpr.h"
#include "nw_reg_spi.h"

namespace {

constexpr uint8_t kSpi0 = 0;
constexpr uint32_t kAddr = 0x2345;

volatile uint32_t g_ticks;

SPI_InitCfg_t spi_cfg(uint32_t data_size, uint32_t prescaler) {
    SPI_InitCfg_t cfg = {};
    cfg.Mode = SPI_MODE_MASTER;
    cfg.Direction = SSI_CTRL0_TMOD_WR;
    cfg.DataSize = data_size;
    cfg.CLKPolarity = SSI_CTRL0_SCPOL_LOW;
    cfg.CLKPhase = SSI_CTRL0_SCPHA_LEAD;
    cfg.BaudRatePrescaler = prescaler;
    return cfg;
}

}  // namespace

extern "C" void systick_callback(void) {
    g_ticks = g_ticks + 1;
}

int main(void) {
    clock_init();
    app_uart_init();
    SysTick_Config(nw_clock_hfclk_in_get() / 1000U);

    SPI_InitCfg_t cfg2 = spi_cfg(SSI_CTRL0_DFS_LEN_16BIT, SSI_BAUD_DIV_4);
    nw_spi_init(SPI2_IDX, &cfg2);
    const uint32_t clocks = cpr_ctlapbclken_grctl_get();
    const uint32_t resets = cpr_rstctl_subrst_sw_get();
    const uint32_t ssi_ctrl = cpr_ssi_ctrl_get();
    SPI_InitCfg_t cfg0 = spi_cfg(SSI_CTRL0_DFS_LEN_8BIT, SSI_BAUD_DIV_2);
    nw_spi_init(kSpi0, &cfg0);
    acceptance_check(cpr_ctlapbclken_grctl_get() == clocks &&
                         cpr_rstctl_subrst_sw_get() == resets && cpr_ssi_ctrl_get() == ssi_ctrl,
                     "SPI0 set-up changed the clock and reset controller", cpr_ssi_ctrl_get());

    // Identification on SPI2: two 16-bit frames answered, then the status says the FIFO is full.
    nw_spi_rxftl_fifo_set(SPI2_IDX, SSI_RXFTL_FIFO_1);
    nw_spi_enable_it(SPI2_IDX, SSI_IE_RXFIE_ENABLE);
    uint8_t rdid[4] = {0x9F, 0xFF, 0xFF, 0xFF};
    uint8_t id2[4] = {};
    nw_spi_write_and_read_data(SPI2_IDX, rdid, sizeof rdid, id2, sizeof id2);
    acceptance_check(id2[1] == 0xC8 && id2[2] == 0x40 && id2[3] == 0x16, "SPI2 identification",
                     (uint32_t{id2[1]} << 16) | (uint32_t{id2[2]} << 8) | id2[3]);
    acceptance_check(spi_en__ssi_sen__getf(SPI2_IDX) == 0, "SPI2 disabled after the transfer", 1);

    uint8_t id0[3] = {};
    nw_spi_flash_rdid(kSpi0, id0);
    acceptance_check(id0[0] == 0x85 && id0[1] == 0x60 && id0[2] == 0x10, "SPI0 identification",
                     (uint32_t{id0[0]} << 16) | (uint32_t{id0[1]} << 8) | id0[2]);

    // Written through the flash functions, read through a prepared 8-frame read command.
    uint8_t data[12];
    for (uint32_t i = 0; i < sizeof data; ++i) {
        data[i] = static_cast<uint8_t>(0xC3 + 17 * i);
    }
    nw_spi_flash_write(SPI2_IDX, kAddr, data, sizeof data);
    uint8_t read_cmd[16] = {0x03, static_cast<uint8_t>(kAddr >> 16),
                            static_cast<uint8_t>(kAddr >> 8), static_cast<uint8_t>(kAddr)};
    uint8_t reply[16] = {};
    nw_spi_rxftl_fifo_set(SPI2_IDX, SSI_RXFTL_FIFO_7);
    nw_spi_write_and_read_data(SPI2_IDX, read_cmd, 12, reply, sizeof reply);
    acceptance_check(reply[4] == 0 && reply[15] == 0, "a mismatched size was sent", reply[4]);
    nw_spi_write_and_read_data(SPI2_IDX, read_cmd, sizeof read_cmd, reply, sizeof reply);
    uint32_t bad = sizeof data;
    for (uint32_t i = 0; i < sizeof data && bad == sizeof data; ++i) {
        bad = reply[4 + i] == data[i] ? sizeof data : i;
    }
    acceptance_check(bad == sizeof data, "SPI2 data read back differs at", bad);

    // The same data on SPI0's flash does not appear on SPI2's, and back.
    uint8_t back[12] = {};
    nw_spi_flash_read(kSpi0, kAddr, back, sizeof back);
    acceptance_check(back[0] == 0xFF && back[11] == 0xFF, "SPI0 flash untouched", back[0]);
    nw_spi_flash_write(kSpi0, kAddr, data, sizeof data);
    nw_spi_flash_read(kSpi0, kAddr, back, sizeof back);
    acceptance_check(back[0] == data[0] && back[11] == data[11], "SPI0 data read back", back[0]);
    acceptance_check(spi_en__ssi_sen__getf(kSpi0) == 0, "SPI0 disabled after the transfers", 1);
    acceptance_check(g_ticks > 0, "SysTick ticks during the transfers", g_ticks);
    acceptance_end("spi_master_two_ports");
}
