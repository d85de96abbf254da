/**
 * @file
 * SPI driver: the three synchronous serial controllers (instances 0, SPI1_IDX and SPI2_IDX) as SPI
 * masters with polled transfers of 8- or 16-bit frames, and the serial NOR flash commands that run
 * over them. Pins are routed by the caller (nw_gpio_init with SSI1_CLK, SSI1_TX, ...). The driver
 * defines no interrupt handler.
 *
 * Byte packing: a byte buffer goes to the FIFO as halfwords, (byte 2k << 8) | byte 2k+1, an odd
 * last byte in bits 15..8 over a zero byte. In 16-bit frames the bytes leave in buffer order (an
 * odd length clocks one extra zero byte); in 8-bit frames only the low byte of each halfword is
 * sent, so a one-opcode command is the buffer {0, opcode}. Received halfwords unpack the same way.
 *
 * A transaction is: nw_spi_enable-style set-up by the flash functions (or
 * nw_spi_write_and_read_data), nw_spi_write_bytes, then nw_spi_read_bytes of the frames answered.
 * Both FIFOs hold SPI_FIFO_DEPTH frames: the frames of one write are fed as the transmit FIFO has
 * room, but only the first SPI_FIFO_DEPTH answers are kept for nw_spi_read_bytes.
 */
#ifndef NW_DRV_SPI_H_
#define NW_DRV_SPI_H_

#include <stdbool.h>
#include <stdint.h>

#include "nw4xxx.h"
#include "nw_flash_cmd.h"
#include "nw_reg_offset.h"

#ifdef __cplusplus
extern "C" {
#endif

/** Role of instance 1 (SPI_InitCfg_t.Mode): bus master or slave. @{ */
#define SPI_MODE_MASTER 1
#define SPI_MODE_SLAVE 0
/** @} */

/** SPI_CTRL0.ssi_tmod */
#define SSI_CTRL0_TMOD_WR 0 /**< transmit and receive */
#define SSI_CTRL0_TMOD_W 1  /**< transmit only */
#define SSI_CTRL0_TMOD_R 2  /**< receive only */
/** SPI_CTRL0.ssi_dfs: frame length minus one @{ */
#define SSI_CTRL0_DFS_LEN_8BIT 0x07
#define SSI_CTRL0_DFS_LEN_16BIT 0x0F
/** @} */
/** SPI_CTRL0.ssi_scpol: level of the serial clock while idle @{ */
#define SSI_CTRL0_SCPOL_LOW 0
#define SSI_CTRL0_SCPOL_HIGH 1
/** @} */
/** SPI_CTRL0.ssi_scph: data sampled on the clock's leading or trailing edge @{ */
#define SSI_CTRL0_SCPHA_LEAD 0
#define SSI_CTRL0_SCPHA_TRAIL 1
/** @} */

/** Serial clock = controller clock / divider @{ */
#define SSI_BAUD_DIV_2 2
#define SSI_BAUD_DIV_4 4
#define SSI_BAUD_DIV_6 6
#define SSI_BAUD_DIV_8 8
#define SSI_BAUD_DIV_10 10
#define SSI_BAUD_DIV_12 12
/** @} */

/** Most significant bit first, the only order (SPI_InitCfg_t.FirstBit is not used). */
#define SPI_FirstBit_MSB 0

/** Polls of one status wait before it gives up. */
#define SPI_WAIT_TIMEOUT 65535
/** Frames each FIFO holds. */
#define SPI_FIFO_DEPTH 16
/** Longest buffer of one nw_spi_write_bytes call (129 frames); longer ones are refused. */
#define SPI_WRITE_MAX_LEN 258

/** FIFO thresholds (SPI_TXFTL, SPI_RXFTL): the transmit-empty status at n frames or fewer, the
 * receive-full status at n + 1 frames or more. @{ */
#define SSI_TXFTL_FIFO_0 0
#define SSI_TXFTL_FIFO_1 1
#define SSI_TXFTL_FIFO_2 2
#define SSI_TXFTL_FIFO_3 3
#define SSI_TXFTL_FIFO_4 4
#define SSI_TXFTL_FIFO_5 5
#define SSI_TXFTL_FIFO_6 6
#define SSI_TXFTL_FIFO_7 7
#define SSI_RXFTL_FIFO_0 0
#define SSI_RXFTL_FIFO_1 1
#define SSI_RXFTL_FIFO_2 2
#define SSI_RXFTL_FIFO_3 3
#define SSI_RXFTL_FIFO_4 4
#define SSI_RXFTL_FIFO_5 5
#define SSI_RXFTL_FIFO_6 6
#define SSI_RXFTL_FIFO_7 7
/** @} */

/** SPI_IE values @{ */
#define SSI_IE_TXEIE_ENABLE 0x01
#define SSI_IE_TXOIE_ENABLE 0x02
#define SSI_IE_RXUIE_ENABLE 0x04
#define SSI_IE_RXOIE_ENABLE 0x08
#define SSI_IE_RXFIE_ENABLE 0x10
#define SSI_IE_TXEIE_DISABLE 0
#define SSI_IE_TXOIE_DISABLE 0
#define SSI_IE_RXUIE_DISABLE 0
#define SSI_IE_RXOIE_DISABLE 0
#define SSI_IE_RXFIE_DISABLE 0
/** @} */

/** Polls of the flash status before a program, erase or power-up wait gives up: several seconds
 * (about 9 s with the core and the SPI clock at 32 and 16 MHz), longer than any sector erase. */
#define SPI_FLASH_WAIT_TIMEOUT 1000000UL
/** Time the flash needs after the release from deep power-down, in microseconds. */
#define SPI_FLASH_RELEASE_US 30

/** Configuration of an SPI instance. */
typedef struct {
    uint16_t Mode;              /**< SPI_MODE_*; applied to instance 1 only */
    uint32_t Direction;         /**< SSI_CTRL0_TMOD_* */
    uint32_t DataSize;          /**< SSI_CTRL0_DFS_LEN_* */
    uint32_t CLKPolarity;       /**< SSI_CTRL0_SCPOL_* */
    uint32_t CLKPhase;          /**< SSI_CTRL0_SCPHA_* */
    uint32_t NSS;               /**< not used */
    uint32_t BaudRatePrescaler; /**< SSI_BAUD_DIV_*; low 16 bits used */
    uint32_t FirstBit;          /**< not used: frames go most significant bit first */
} SPI_InitCfg_t;

/** Kept for applications; no function of the driver uses it. */
typedef struct {
    bool SPI_DMA_IT_Enable_Flag[3]; /**< per instance; not used */
    uint8_t SPI_Mode[3];            /**< per instance; not used */
} SPI_CtrlBlock_Typedef;

/** The control block, kept for applications; zero. */
extern SPI_CtrlBlock_Typedef m_spi_cb;

/** Clocks and reset (instances 1 and 2), frame format, divider, slave select 0, thresholds 1; the
 * controller is left disabled with its interrupts masked. Values go into their fields unmasked. */
void nw_spi_init(uint8_t reg_idx, SPI_InitCfg_t *init_cfg);

/**
 * Sends `len` bytes on an enabled controller, feeding the transmit FIFO as it has room, and
 * returns once the last frame has shifted and its answer arrived (in transmit-only mode, once the
 * last frame has shifted). NR_ERROR for len 0 or past SPI_WRITE_MAX_LEN (nothing touched);
 * NR_TIMEOUT when a wait runs out (the FIFO never empties or frees room, with the message
 * "func=%s,line=%d,timeout\n"; the end of the transfer never comes, silently).
 */
eNW_RESULT nw_spi_write_bytes(uint8_t reg_idx, uint8_t *txdata, uint16_t len);
/** Reads the answers of the preceding write: exactly `len` bytes. NR_ERROR for len 0. */
eNW_RESULT nw_spi_read_bytes(uint8_t reg_idx, uint8_t *rxdata, uint16_t len);
/**
 * One 16-bit-frame exchange for callers that set the receive threshold to (frames - 1) and unmask
 * the receive-full interrupt first: sends w_size bytes, waits for the receive-full status and
 * reads r_size bytes, then disables the controller. NR_ERROR, with nothing sent, when w_size is
 * not 2 x (SPI_RXFTL + 1); NR_TIMEOUT when the write or the status wait runs out.
 */
eNW_RESULT nw_spi_write_and_read_data(uint8_t reg_idx, uint8_t *w_data, uint16_t w_size,
                                      uint8_t *r_data, uint16_t r_size);
/** Receive FIFO threshold SPI_RXFTL <- val (SSI_RXFTL_FIFO_*). */
void nw_spi_rxftl_fifo_set(uint8_t reg_idx, uint8_t val);
/** Transmit FIFO threshold SPI_TXFTL <- val (SSI_TXFTL_FIFO_*). */
void nw_spi_txftl_fifo_set(uint8_t reg_idx, uint8_t val);
/** SPI_IE <- val: the whole mask. */
void nw_spi_enable_it(uint8_t reg_idx, uint8_t val);
/** SPI_IE <- val: pass the mask that is to remain (0 masks all). */
void nw_spi_disable_it(uint8_t reg_idx, uint8_t val);

/*
 * Serial NOR flash on an instance set up as master in transmit-and-receive mode. Every wait for
 * the end of a program or erase gives up after SPI_FLASH_WAIT_TIMEOUT status polls with
 * NR_TIMEOUT and one message "func=%s,line=%d,timeout\n" (an absent or powered-down flash reads
 * busy for ever). Addresses are 24 bits: ranges that do not fit are refused with NR_ERROR and
 * nothing is sent. A failure of the transport is returned as it is.
 */
/** Puts the flash on instance reg_idx into deep power-down. */
eNW_RESULT nw_spi_flash_power_down(uint8_t reg_idx);
/** Sends the release command and waits SPI_FLASH_RELEASE_US before the flash may be used. */
eNW_RESULT nw_spi_flash_wake_up(uint8_t reg_idx);
/** Erases the 4 KiB sector holding Dst_Addr and waits until done. */
eNW_RESULT nw_spi_flash_erase_sector(uint8_t reg_idx, uint32_t Dst_Addr);
/** Erases the 256-byte page holding Dst_Addr and waits until done. */
eNW_RESULT nw_spi_flash_erase_page(uint8_t reg_idx, uint32_t Dst_Addr);
/** Programs the 256 bytes of pBuffer from WriteAddr (erased beforehand), in 16-byte commands; a
 * piece that crosses a page boundary is sent as two commands so that nothing wraps in the page. */
eNW_RESULT nw_spi_flash_write_page(uint8_t reg_idx, uint32_t WriteAddr, uint8_t *pBuffer);
/** Reads 256 bytes from ReadAddr into pBuffer. */
eNW_RESULT nw_spi_flash_read_page(uint8_t reg_idx, uint32_t ReadAddr, uint8_t *pBuffer);
/** Writes any byte range: each page touched is read, erased and programmed again with the new
 * bytes, so bytes of those pages outside the range keep their values. */
eNW_RESULT nw_spi_flash_write(uint8_t reg_idx, uint32_t addr, uint8_t *buff, uint16_t size);
/** Reads any byte range into buff. */
eNW_RESULT nw_spi_flash_read(uint8_t reg_idx, uint32_t addr, uint8_t *buff, uint16_t size);
/** Reads the flash's 16-byte unique ID into buff. */
eNW_RESULT nw_spi_flash_read_128bit_uid(uint8_t reg_idx, uint8_t *buff);
/** Reads the 3 identification bytes into buff: manufacturer, memory type, capacity code. */
eNW_RESULT nw_spi_flash_rdid(uint8_t reg_idx, uint8_t *buff);

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_SPI_H_ */
