/**
 * @file
 * Hardware I2C driver: the chip's I2C controller as bus master (polled block transfers) or as
 * slave (received bytes and read requests handed to callbacks from I2C_Handler). The SCL timing
 * for 100 kHz, 400 kHz and 1 MHz comes from a table per high-frequency clock (32, 48, 64 MHz).
 * Pins are routed by the caller (nw_gpio_init with I2C_SCL, I2C_SDA).
 */
#ifndef NW_DRV_I2C_H_
#define NW_DRV_I2C_H_

#include <stddef.h>
#include <stdint.h>

#include "nw4xxx.h"
#include "nw_reg_i2c.h"

#ifdef __cplusplus
extern "C" {
#endif

/** I2C_InitCfg_t.I2C_ClockSpeed; any value other than 0 and 1 selects 1 MHz. @{ */
#define I2C_FREQUENCY_100K 0
#define I2C_FREQUENCY_400K 1
#define I2C_FREQUENCY_1M 2
#define I2C_CLOCK_SPEED_100K I2C_FREQUENCY_100K
#define I2C_CLOCK_SPEED_400K I2C_FREQUENCY_400K
#define I2C_CLOCK_SPEED_1M I2C_FREQUENCY_1M
/** @} */

/** I2C_InitCfg_t.I2C_Mode; other values leave the role alone. @{ */
#define I2C_MODE_MASTER 1
#define I2C_MODE_SLAVE 0
/** @} */

/** I2C_CON.speed @{ */
#define I2C_CON_SPEED_STANDARD_MODE 1
#define I2C_CON_SPEED_FAST_MODE 2
/** @} */

/** I2C_DATA_CMD command bits: the `reset` and `stop` arguments of the block functions. @{ */
#define I2C_DATA_CMD_CMD_READ 0x100
#define I2C_DATA_CMD_STOP_SET 0x200
#define I2C_DATA_CMD_RESTART_SET 0x400
/** @} */

/** Entries of each FIFO of the controller. */
#define I2C_FIFO_LEN 16

/** Poll budget of each byte of a block transfer. */
#define I2C_BYTE_TIMEOUT 0xFFFF
/** Result of a block transfer whose byte did not get through within I2C_BYTE_TIMEOUT polls (and
 * no abort explains why); abort sources use bits 0 to 16 only. */
#define I2C_RESULT_TIMEOUT 0x80000000UL

/** I2C_STATUS flags for i2c_flag_status_get. @{ */
#define I2C_STATUS_ACTIVITY_SET 0x01
#define I2C_STATUS_TFNF_SET 0x02
#define I2C_STATUS_TFE_SET 0x04
#define I2C_STATUS_RFNE_SET 0x08
#define I2C_STATUS_RFF_SET 0x10
#define I2C_STATUS_MST_ACTIVITY_SET 0x20
/** @} */

/** I2C_INTR_EN values; I2C_INTR_STAT and I2C_RAW_INTR_STAT use the same bits. @{ */
#define I2C_INTR_EN_RX_UNDER_ENABLE 0x001
#define I2C_INTR_EN_RX_OVER_ENABLE 0x002
#define I2C_INTR_EN_RX_FULL_ENABLE 0x004
#define I2C_INTR_EN_TX_OVER_ENABLE 0x008
#define I2C_INTR_EN_TX_EMPTY_ENABLE 0x010
#define I2C_INTR_EN_RD_REQ_ENABLE 0x020
#define I2C_INTR_EN_TX_ABRT_ENABLE 0x040
#define I2C_INTR_EN_RX_DONE_ENABLE 0x080
#define I2C_INTR_EN_ACTIVITY_ENABLE 0x100
#define I2C_INTR_EN_STOP_DET_ENABLE 0x200
#define I2C_INTR_EN_START_DET_ENABLE 0x400
#define I2C_INTR_EN_GEN_CALL_ENABLE 0x800
/** @} */

/** SCL high and low counts per high-frequency clock and bus speed. @{ */
#define I2C_MLCK32M_FREQUENCY_HCNT_100K 0x8E
#define I2C_MLCK32M_FREQUENCY_LCNT_100K 0x9E
#define I2C_MLCK32M_FREQUENCY_HCNT_400K 0x18
#define I2C_MLCK32M_FREQUENCY_LCNT_400K 0x25
#define I2C_MLCK32M_FREQUENCY_HCNT_1M 0x07
#define I2C_MLCK32M_FREQUENCY_LCNT_1M 0x0A
#define I2C_MLCK48M_FREQUENCY_HCNT_100K 0xDB
#define I2C_MLCK48M_FREQUENCY_LCNT_100K 0xEB
#define I2C_MLCK48M_FREQUENCY_HCNT_400K 0x28
#define I2C_MLCK48M_FREQUENCY_LCNT_400K 0x38
#define I2C_MLCK48M_FREQUENCY_HCNT_1M 0x0D
#define I2C_MLCK48M_FREQUENCY_LCNT_1M 0x0F
#define I2C_MLCK64M_FREQUENCY_HCNT_100K 0x128
#define I2C_MLCK64M_FREQUENCY_LCNT_100K 0x138
#define I2C_MLCK64M_FREQUENCY_HCNT_400K 0x39
#define I2C_MLCK64M_FREQUENCY_LCNT_400K 0x49
#define I2C_MLCK64M_FREQUENCY_HCNT_1M 0x10
#define I2C_MLCK64M_FREQUENCY_LCNT_1M 0x14
/** @} */

/** Configuration of the I2C controller. */
typedef struct {
    uint32_t I2C_ClockSpeed; /**< I2C_FREQUENCY_* */
    uint16_t I2C_Mode;       /**< I2C_MODE_* */
    uint16_t I2C_SlaveAddr;  /**< master: target; slave: own address (7-bit, unshifted) */
    uint8_t DivClk;          /**< I2C clock divider, 4 bits */
} I2C_InitCfg_t;

/** Received byte (slave mode): one call per interrupt, length 1. */
typedef void (*i2c_read_callback)(uint8_t *data, uint16_t len);
/** Read request (slave mode): a master reads from this controller; answer from the callback. */
typedef void (*i2c_write_callback)(void);

/** The driver's control block: the slave-mode callbacks. */
typedef struct {
    i2c_read_callback i2c_read_cb;   /**< received byte; null when none */
    i2c_write_callback i2c_write_cb; /**< read request; null when none */
} I2C_Block_t;

/** The control block: the registered callbacks. */
extern I2C_Block_t i2c_ctl_block;

/** Clocks and reset, role, callbacks cleared, SCL timing; leaves the controller enabled with all
 * interrupts masked. The NVIC line I2C_IRQn is the application's to enable. */
void nw_i2c_init(I2C_InitCfg_t *init_cfg);
/** Target address (7-bit, unshifted), set with the controller disabled and then enabled again. */
void nw_i2c_slave_addr_set(uint8_t addr);

/**
 * Block transfers with the device at dev_addr. `reset` (I2C_DATA_CMD_RESTART_SET or 0) goes with
 * the first byte and `stop` (I2C_DATA_CMD_STOP_SET or 0) with the last, so a block is one bus
 * transaction. Each byte has its own budget of I2C_BYTE_TIMEOUT polls. Result: 0 when every byte
 * went through; the I2C_TX_ABRT_SOURCE bits of an abort (a device that does not answer gives
 * ABRT_7B_ADDR_NOACK), after the abort has been cleared; I2C_RESULT_TIMEOUT when a byte did not
 * get through in time. A written byte counts as through once the controller reports its transmit
 * side empty, which it does after the byte's acknowledge: a not-acknowledged last byte is reported
 * with or without a stop, and a write that ends with a stop returns once the stop is on the bus.
 * An abort left standing from before is cleared first, so it cannot fail this transfer. The read
 * prints "nw_i2c_read_block tx_abrt\n" or "nw_i2c_read_block timeout\n" on failure; bytes read
 * before it stay in dst.
 * @{
 */
uint32_t nw_i2c_write_block(uint8_t dev_addr, uint8_t *src, size_t len, uint16_t reset,
                            uint16_t stop);
uint32_t nw_i2c_read_block(uint8_t dev_addr, uint8_t *dst, size_t len, uint16_t reset,
                           uint16_t stop);
/** @} */

/** I2C_INTR_EN <- val: the whole mask. */
void nw_i2c_enable_it(uint32_t val);
/** Receive FIFO threshold I2C_RX_TL <- the low 8 bits of val. */
void nw_i2c_fifo_rxtl_set(uint32_t val);
/** Transmit FIFO threshold I2C_TX_TL <- the low 8 bits of val. */
void nw_i2c_fifo_txtl_set(uint32_t val);
/** Registers the received-byte callback (slave mode). */
void nw_i2c_register_read_cb(i2c_read_callback i2c_cb);
/** Registers the read-request callback (slave mode). */
void nw_i2c_register_write_cb(i2c_write_callback i2c_cb);
/** Removes both callbacks. */
void nw_i2c_ctl_block_reset(void);
/** SET when I2C_STATUS has any bit of i2c_flag (I2C_STATUS_*_SET). */
FlagStatus i2c_flag_status_get(uint32_t i2c_flag);

/** I2C interrupt: reads the interrupt status and clears it, then passes a received byte to the
 * read callback and a read request to the write callback. */
void I2C_Handler(void);
/** Reads and clears the pending interrupts; a received byte goes to the read callback, a read
 * request to the write callback. */
void i2c_user_handler(void);

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_I2C_H_ */
