/*
 * An image that links every RAM-resident function of the flash and power drivers, so that the RAM
 * code check sees them as the linker places them in a real application.
 */
#include "nw_drv_fmc_spi.h"
#include "nw_drv_pwr.h"

int main(void) {
    uint8_t page[FLASH_PAGE_SIZE];
    uint8_t id[16];
    nw_fmc_spi_init_oprt();
    nw_fmc_spi_flash_rdid(id);
    nw_fmc_spi_flash_ruid(id);
    nw_fmc_spi_flash_read(0x7F000, page, sizeof page);
    nw_fmc_spi_flash_write(0x7F000, page, sizeof page);
    nw_fmc_spi_flash_read_page(0x7F000, page, sizeof page);
    nw_fmc_spi_flash_write_page(0x7F000, page, sizeof page);
    nw_fmc_spi_otp_read_page(OTP_PROGRAM_PAGE_1, page, 48);
    nw_fmc_spi_flash_erase_page(0x7F000);
    nw_fmc_spi_flash_erase_sector(0x7F000);
    nw_fmc_spi_flash_power_down();
    nw_fmc_spi_flash_wake_up();
    uint16_t adc;
    (void)nw_adc_2v4_calibrate_read(&adc);
    (void)nw_unique_identification_read(id);
    nw_pwr_ble_sleep_enter();
    nw_sleep();
    nw_deep_sleep();
    nw_pwr_cpu_sleep_enter();
    for (;;) {
    }
}
