#include "nw_drv_sw_i2c.h"

#include "nw_drv_gpio.h"
#include "nw_drv_systick.h"

namespace {

constexpr uint8_t kWriteDevice = 0xA0;
constexpr uint8_t kReadDevice = 0xA1;
constexpr uint32_t kWriteCycleMs = 10;

void sda_put(uint8_t bit) {
    if (bit != 0U) {
        SDA_OUT_HIGH(SDA_PIN);
    } else {
        SDA_OUT_LOW(SDA_PIN);
    }
}

// Device byte for `addr`: bits 10..8 of the word address are the block bits 3..1.
uint8_t device_byte(uint8_t base, uint16_t addr) {
    return static_cast<uint8_t>(base + ((addr >> 8) << 1));
}

// Start, device byte and word address, each acknowledged: the head of every transfer.
bool address_word(uint16_t addr) {
    i2c_start();
    i2c_send_byte(device_byte(kWriteDevice, addr));
    if (i2c_wait_ack() != 0U) {
        return false;
    }
    i2c_send_byte(static_cast<uint8_t>(addr & 0xFFU));
    return i2c_wait_ack() == 0U;
}

bool read_one(uint16_t addr, uint8_t *data) {
    if (!address_word(addr)) {
        return false;
    }
    i2c_start();  // repeated start
    i2c_send_byte(device_byte(kReadDevice, addr));
    if (i2c_wait_ack() != 0U) {
        return false;
    }
    *data = i2c_read_byte(0);
    i2c_stop();
    return true;
}

// A range of num bytes from addr inside the device (an empty one always is).
bool range_fits(uint16_t addr, uint32_t num) {
    return num == 0U || (addr < AT24CXX_SIZE && num <= AT24CXX_SIZE - static_cast<uint32_t>(addr));
}

}  // namespace

extern "C" {

void i2c_software_init(void) {
    GPIO_InitCfg_t gpio_cfg = {};
    gpio_cfg.Mux = GPIO_Mux0;
    gpio_cfg.FunSel = GPIO_Dx;
    gpio_cfg.Dir = GPIO_DIR_INPUT;
    gpio_cfg.Pull = GPIO_PULLUP;
    gpio_cfg.Int = NOT_INT;
    gpio_cfg.Pin = SCL_PIN;
    nw_gpio_init(&gpio_cfg);
    gpio_cfg.Pin = SDA_PIN;
    nw_gpio_init(&gpio_cfg);
}

void i2c_start(void) {
    SDA_OUT_HIGH(SDA_PIN);
    SCL_OUT_HIGH(SCL_PIN);
    delay_us(2);
    SDA_OUT_LOW(SDA_PIN);
    delay_us(2);
    SCL_OUT_LOW(SCL_PIN);
}

void i2c_stop(void) {
    SCL_OUT_LOW(SCL_PIN);
    SDA_OUT_LOW(SDA_PIN);
    delay_us(2);
    SCL_OUT_HIGH(SCL_PIN);
    delay_us(2);
    SDA_OUT_HIGH(SDA_PIN);
    delay_us(2);
}

uint8_t i2c_wait_ack(void) {
    SDA_INPUT(SDA_PIN, GPIO_PULLUP);
    delay_us(7);
    SCL_OUT_HIGH(SCL_PIN);
    delay_us(7);
    uint8_t ucErrTime = 0;
    while (SDA_INPUT_VAL(SDA_PIN) != 0U) {
        if (++ucErrTime > 250U) {
            i2c_stop();
            return 1;
        }
    }
    SCL_OUT_LOW(SCL_PIN);
    delay_us(2);
    return 0;
}

void i2c_ack(void) {
    SCL_OUT_LOW(SCL_PIN);
    SDA_OUT_LOW(SDA_PIN);
    delay_us(2);
    SCL_OUT_HIGH(SCL_PIN);
    delay_us(2);
    SCL_OUT_LOW(SCL_PIN);
}

void i2c_nack(void) {
    SCL_OUT_LOW(SCL_PIN);
    SDA_OUT_HIGH(SDA_PIN);
    delay_us(2);
    SCL_OUT_HIGH(SCL_PIN);
    delay_us(2);
    SCL_OUT_LOW(SCL_PIN);
}

void i2c_send_byte(uint8_t txd) {
    SCL_OUT_LOW(SCL_PIN);
    for (int bit = 0; bit < 8; ++bit) {
        sda_put(txd & 0x80U);
        txd = static_cast<uint8_t>(txd << 1);
        delay_us(2);
        SCL_OUT_HIGH(SCL_PIN);
        delay_us(2);
        SCL_OUT_LOW(SCL_PIN);
        delay_us(2);
    }
}

uint8_t i2c_read_byte(unsigned char ack) {
    SDA_INPUT(SDA_PIN, GPIO_PULLUP);
    uint8_t receive = 0;
    for (int bit = 0; bit < 8; ++bit) {
        SCL_OUT_LOW(SCL_PIN);
        delay_us(5);
        SCL_OUT_HIGH(SCL_PIN);
        receive = static_cast<uint8_t>(receive << 1);
        if (SDA_INPUT_VAL(SDA_PIN) != 0U) {
            receive |= 1U;
        }
        delay_us(5);
    }
    if (ack != 0U) {
        i2c_ack();
    } else {
        i2c_nack();
    }
    return receive;
}

uint8_t at24cxx_read_byte(uint16_t addr) {
    uint8_t data = 0xFF;
    if (range_fits(addr, 1) && !read_one(addr, &data)) {
        data = 0xFF;
    }
    return data;
}

eNW_RESULT at24cxx_write_byte(uint16_t addr, uint8_t data) {
    if (!range_fits(addr, 1)) {
        return NR_ERROR;
    }
    if (!address_word(addr)) {
        return NR_ERROR;
    }
    i2c_send_byte(data);
    if (i2c_wait_ack() != 0U) {
        return NR_ERROR;
    }
    i2c_stop();
    delay_ms(kWriteCycleMs);
    return NR_OK;
}

eNW_RESULT at24cxx_write_nbytes(uint16_t addr, uint8_t *buff, uint32_t num) {
    if (!range_fits(addr, num)) {
        return NR_ERROR;
    }
    for (uint32_t i = 0; i < num; ++i) {
        const eNW_RESULT result = at24cxx_write_byte(static_cast<uint16_t>(addr + i), buff[i]);
        if (result != NR_OK) {
            return result;
        }
    }
    return NR_OK;
}

eNW_RESULT at24cxx_read_nbytes(uint16_t addr, uint8_t *buff, uint32_t num) {
    if (!range_fits(addr, num)) {
        return NR_ERROR;
    }
    for (uint32_t i = 0; i < num; ++i) {
        if (!read_one(static_cast<uint16_t>(addr + i), &buff[i])) {
            return NR_ERROR;
        }
    }
    return NR_OK;
}

}  // extern "C"
