/**
 * @file
 * Software I2C on two GPIO pins (SCL_PIN 2, SDA_PIN 3) with fixed microsecond delays, and byte
 * reads and writes of an AT24Cxx serial EEPROM of the one-address-byte kind (C01 to C16).
 *
 * The lines are driven open drain, as the bus requires: a low level is the pin as output at 0, a
 * high level is the pin released as input with its pull-up, so that a device may pull the line
 * low (acknowledge, data) without fighting the chip. SCL is never read: no clock stretching.
 */
#ifndef NW_DRV_SW_I2C_H_
#define NW_DRV_SW_I2C_H_

#include <stdint.h>

#include "nw4xxx.h"
#include "nw_drv_gpio.h"

#ifdef __cplusplus
extern "C" {
#endif

/** The bus pins: SCL on GPIO2, SDA on GPIO3. @{ */
#define SCL_PIN 2
#define SDA_PIN 3
/** @} */

/** Bytes of the EEPROM: word addresses from this one on are refused. The default is the largest
 * part with one address byte (AT24C16, 2 KiB). The check is compiled into the driver object, so
 * the value must reach the driver's build, not only the application's sources: an application
 * built with cmake/nw40xx_application.cmake sets it for both with
 * add_compile_definitions(AT24CXX_SIZE=256) before nw_firmware_image() (an AT24C02); see
 * docs/firmware.md, "Build switches". */
#ifndef AT24CXX_SIZE
#define AT24CXX_SIZE 2048
#endif

/** Line control, each a pair of GPIO calls. @{ */
#define SCL_OUT_HIGH(pin)                              \
    do {                                               \
        nw_gpio_direction_config(pin, GPIO_DIR_INPUT); \
        nw_gpio_pull_config(pin, GPIO_PULLUP);         \
    } while (0)
#define SDA_OUT_HIGH(pin) SCL_OUT_HIGH(pin)
#define SCL_OUT_LOW(pin)                                \
    do {                                                \
        nw_gpio_write_pin(pin, GPIO_PIN_RESET);         \
        nw_gpio_direction_config(pin, GPIO_DIR_OUTPUT); \
    } while (0)
#define SDA_OUT_LOW(pin) SCL_OUT_LOW(pin)
#define SDA_INPUT(pin, pull)                           \
    do {                                               \
        nw_gpio_direction_config(pin, GPIO_DIR_INPUT); \
        nw_gpio_pull_config(pin, pull);                \
    } while (0)
#define SDA_INPUT_VAL(pin) nw_gpio_read_pin(pin)
/** @} */

/** Both pins as plain GPIO with pull-up, released: the bus idles high. */
void i2c_software_init(void);
/** Start condition: SDA falls while SCL is high; SCL is left low. */
void i2c_start(void);
/** Stop condition: SDA rises while SCL is high; the bus is left idle. */
void i2c_stop(void);
/** 0: acknowledge seen; 1: none within 251 reads of SDA (a stop has then been sent). */
uint8_t i2c_wait_ack(void);
/** Sends an acknowledge (SDA low for one clock). */
void i2c_ack(void);
/** Sends no acknowledge (SDA released for one clock). */
void i2c_nack(void);
/** Sends `txd`, most significant bit first; the acknowledge is read by i2c_wait_ack. */
void i2c_send_byte(uint8_t txd);
/** The byte read, most significant bit first; then an acknowledge if `ack` is not 0, else not. */
uint8_t i2c_read_byte(unsigned char ack);

/*
 * EEPROM byte access at word address `addr` (0 to AT24CXX_SIZE - 1): the device byte is
 * 0xA0 + ((addr >> 8) << 1) (0xA1 + ... to read), the word-address byte addr & 0xFF. A sequence
 * stops at the first byte the device does not acknowledge, after a stop; every write is followed
 * by the 10 ms write cycle. NR_ERROR for an address (or range) past the device, with nothing
 * sent, and for a device that does not acknowledge.
 */
/** The byte read, or 0xFF when the address is refused or the device does not answer. */
uint8_t at24cxx_read_byte(uint16_t addr);
/** Writes `data` at `addr`, then waits the write cycle. NR_OK, or NR_ERROR as above. */
eNW_RESULT at24cxx_write_byte(uint16_t addr, uint8_t data);
/** `num` single-byte writes from addr on; stops at the first that fails. */
eNW_RESULT at24cxx_write_nbytes(uint16_t addr, uint8_t *buff, uint32_t num);
/** `num` single-byte reads from addr on; stops at the first that fails. */
eNW_RESULT at24cxx_read_nbytes(uint16_t addr, uint8_t *buff, uint32_t num);

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_SW_I2C_H_ */
