/*
 * Hardware I2C master as an application uses it, with nwsim's AT24C02 on the controller's bus
 * (0x50) and pins 8 and 9 routed to SCL and SDA: a one-byte write without stop to an absent
 * device fails with its address not acknowledged, and the healthy transfers that follow succeed:
 * a page written with stop, its write cycle awaited by acknowledge polling (one-byte writes
 * without stop until the device answers), the page read back after a repeated start, and the
 * device's memory compared with what was written.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "nw_drv_gpio.h"
#include "nw_drv_i2c.h"

namespace {

constexpr uint8_t kEeprom = 0x50;
constexpr uint8_t kAbsent = 0x38;
constexpr uint8_t kWordAddress = 0x10;
constexpr uint32_t kBytes = 8;

void route(uint16_t pin, uint8_t function) {
    GPIO_InitCfg_t cfg = {pin, GPIO_Mux0, function, GPIO_DIR_OUTPUT, GPIO_PULLUP, NOT_INT};
    nw_gpio_init(&cfg);
}

}  // namespace

int main(void) {
    clock_init();
    app_uart_init();
    route(8, I2C_SCL);
    route(9, I2C_SDA);
    I2C_InitCfg_t cfg = {I2C_FREQUENCY_400K, I2C_MODE_MASTER, kEeprom, 0};
    nw_i2c_init(&cfg);

    uint8_t word = kWordAddress;
    const uint32_t absent = nw_i2c_write_block(kAbsent, &word, 1, I2C_DATA_CMD_RESTART_SET, 0);
    acceptance_check(absent == ABRT_7B_ADDR_NOACK_BIT, "absent device not acknowledged", absent);

    uint8_t page[1 + kBytes] = {kWordAddress};
    for (uint32_t i = 0; i < kBytes; ++i) {
        page[1 + i] = static_cast<uint8_t>(0xA0 + 3 * i);
    }
    const uint32_t written = nw_i2c_write_block(kEeprom, page, sizeof page,
                                                I2C_DATA_CMD_RESTART_SET, I2C_DATA_CMD_STOP_SET);
    acceptance_check(written == 0U, "page written", written);

    uint32_t polls = 0;
    uint32_t busy = 1;
    while (busy != 0U && polls < 1000U) {
        busy = nw_i2c_write_block(kEeprom, &word, 1, I2C_DATA_CMD_RESTART_SET, 0);
        ++polls;
    }
    acceptance_check(busy == 0U && polls > 1U, "write cycle awaited by acknowledge polling", polls);

    uint8_t back[kBytes] = {};
    const uint32_t read =
        nw_i2c_read_block(kEeprom, back, kBytes, I2C_DATA_CMD_RESTART_SET, I2C_DATA_CMD_STOP_SET);
    acceptance_check(read == 0U, "page read", read);
    for (uint32_t i = 0; i < kBytes; ++i) {
        acceptance_check(back[i] == page[1 + i], "byte kept by the device", back[i]);
    }
    acceptance_end("i2c");
}
