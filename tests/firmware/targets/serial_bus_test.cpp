/*
 * Serial-bus test images: bring the console up like the examples, store data on a device through
 * one bus, read it back and print the outcome, then try a device that is not there. The bus is
 * chosen when the image is built (SERIAL_BUS_TEST_CASE):
 *   1  serial NOR flash on SPI1 (pins 4 clock, 5 select, 6 in, 7 out)
 *   2  AT24C16 EEPROM on the hardware I2C (pins 8 SCL, 9 SDA), page writes of up to 16 bytes
 *   3  AT24C16 EEPROM on the bit-banged I2C (pins 2 SCL, 3 SDA)
 * Each writes a range that crosses a page boundary. Lines: "<bus> ok" when the data came back,
 * "<bus> mismatch at N" or "<bus> error R" otherwise, then "<bus> missing device R".
 */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "app_bringup.h"
#include "nw_drv_gpio.h"

namespace {

constexpr uint32_t kLength = 40;
uint8_t g_data[kLength];
uint8_t g_back[kLength];

void fill_pattern() {
    for (uint32_t i = 0; i < kLength; ++i) {
        g_data[i] = static_cast<uint8_t>(0xA5 ^ (7 * i));
    }
    memset(g_back, 0, sizeof g_back);
}

void report(const char *bus, uint32_t result) {
    if (result != 0U) {
        printf("%s error %lx\n", bus, static_cast<unsigned long>(result));
        return;
    }
    for (uint32_t i = 0; i < kLength; ++i) {
        if (g_back[i] != g_data[i]) {
            printf("%s mismatch at %u\n", bus, static_cast<unsigned>(i));
            return;
        }
    }
    printf("%s ok\n", bus);
}

[[maybe_unused]] void route(uint16_t pin, uint8_t function) {
    GPIO_InitCfg_t cfg = {pin, GPIO_Mux0, function, GPIO_DIR_OUTPUT, GPIO_PULLUP, NOT_INT};
    nw_gpio_init(&cfg);
}

}  // namespace

#if SERIAL_BUS_TEST_CASE == 1
#include "nw_drv_spi.h"

static void run_bus_test(void) {
    route(4, SSI1_CLK);
    route(5, SSI1_SSN);
    route(6, SSI1_RX);
    route(7, SSI1_TX);
    SPI_InitCfg_t cfg = {SPI_MODE_MASTER,     SSI_CTRL0_TMOD_WR,    SSI_CTRL0_DFS_LEN_16BIT,
                         SSI_CTRL0_SCPOL_LOW, SSI_CTRL0_SCPHA_LEAD, 0,
                         SSI_BAUD_DIV_2,      SPI_FirstBit_MSB};
    nw_spi_init(SPI1_IDX, &cfg);
    uint8_t id[3] = {0, 0, 0};
    eNW_RESULT result = nw_spi_flash_rdid(SPI1_IDX, id);
    printf("spi flash id %02x %02x %02x\n", id[0], id[1], id[2]);
    fill_pattern();
    if (result == NR_OK) {
        result = nw_spi_flash_erase_sector(SPI1_IDX, 0x000000);
    }
    if (result == NR_OK) {
        result = nw_spi_flash_write(SPI1_IDX, 0x0F0, g_data, kLength);
    }
    if (result == NR_OK) {
        result = nw_spi_flash_read(SPI1_IDX, 0x0F0, g_back, kLength);
    }
    report("spi flash", result);

    // SPI2 has nothing attached.
    nw_spi_init(SPI2_IDX, &cfg);
    printf("spi flash missing device %x\n", nw_spi_flash_rdid(SPI2_IDX, id));
}

#elif SERIAL_BUS_TEST_CASE == 2
#include "nw_drv_i2c.h"
#include "nw_drv_systick.h"

constexpr uint8_t kEeprom = 0x50;
constexpr uint32_t kPage = 16;
constexpr uint32_t kStart = 0x0C;

static uint32_t eeprom_write(uint32_t addr, const uint8_t *data, uint32_t count) {
    while (count != 0U) {
        const uint32_t room = kPage - (addr % kPage);
        const uint32_t chunk = count < room ? count : room;
        uint8_t frame[1 + kPage];
        frame[0] = static_cast<uint8_t>(addr);
        memcpy(&frame[1], data, chunk);
        const uint32_t result =
            nw_i2c_write_block(static_cast<uint8_t>(kEeprom | (addr >> 8)), frame, 1 + chunk,
                               I2C_DATA_CMD_RESTART_SET, I2C_DATA_CMD_STOP_SET);
        if (result != 0U) {
            return result;
        }
        delay_ms(5);  // write cycle
        addr += chunk;
        data += chunk;
        count -= chunk;
    }
    return 0;
}

static uint32_t eeprom_read(uint8_t device, uint32_t addr, uint8_t *data, uint32_t count) {
    uint8_t word = static_cast<uint8_t>(addr);
    const uint32_t result = nw_i2c_write_block(device, &word, 1, I2C_DATA_CMD_RESTART_SET, 0);
    if (result != 0U) {
        return result;
    }
    return nw_i2c_read_block(device, data, count, I2C_DATA_CMD_RESTART_SET, I2C_DATA_CMD_STOP_SET);
}

static void run_bus_test(void) {
    route(8, I2C_SCL);
    route(9, I2C_SDA);
    I2C_InitCfg_t cfg = {I2C_FREQUENCY_400K, I2C_MODE_MASTER, kEeprom, 0};
    nw_i2c_init(&cfg);
    fill_pattern();
    uint32_t result = eeprom_write(kStart, g_data, kLength);
    if (result == 0U) {
        result = eeprom_read(kEeprom, kStart, g_back, kLength);
    }
    report("i2c eeprom", result);
    printf("i2c eeprom missing device %lx\n",
           static_cast<unsigned long>(eeprom_read(0x38, 0, g_back, 1)));
}

#elif SERIAL_BUS_TEST_CASE == 3
#include "nw_drv_sw_i2c.h"

static void run_bus_test(void) {
    i2c_software_init();
    fill_pattern();
    eNW_RESULT result = at24cxx_write_nbytes(0x0F8, g_data, kLength);
    if (result == NR_OK) {
        result = at24cxx_read_nbytes(0x0F8, g_back, kLength);
    }
    report("sw i2c eeprom", result);
}

#else
#error "SERIAL_BUS_TEST_CASE must be 1 to 3"
#endif

int main(void) {
    clock_init();
    app_uart_init();
    run_bus_test();
    printf("done\n");
    for (;;) {
    }
}
