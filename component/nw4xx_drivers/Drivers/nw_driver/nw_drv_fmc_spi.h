/**
 * @file
 * Program flash driver: serial NOR commands sent through the flash memory controller's serial port
 * (read, page program, page and sector erase, identification, unique ID, security-register read,
 * deep power-down and release), and the readers of the factory information record.
 *
 * The program executes in place from this flash, and the flash cannot serve instruction fetches
 * while the driver drives the port, while it erases or programs, or while it is powered down. Every
 * command function therefore runs from RAM (__RAM_CODE) and calls only RAM code and inline register
 * accessors. The page-level functions hold interrupts masked while they run and give the caller
 * back the interrupt mask it had; the byte-range functions mask nothing themselves.
 *
 * Flash addresses are 24 bits. The controller must be enabled in 32-bit frame mode between calls:
 * nw_fmc_spi_init_oprt establishes this and every transaction restores it.
 *
 * Not done here: the cache in front of the execute-in-place window is not invalidated after an
 * erase or program; data rewritten in flash may be seen stale through the window until it is.
 */
#ifndef NW_DRV_FMC_SPI_H_
#define NW_DRV_FMC_SPI_H_

#include <stdbool.h>
#include <stdint.h>

#include "nw_flash_cmd.h"

#ifdef __cplusplus
extern "C" {
#endif

/** Controller settings used by the driver. @{ */
#define FMC_SSI_CTRL0_DFS_LEN_32BIT 0x1F
#define FMC_SSI_CTRL0_DFS_LEN_8BIT 0x07
#define FMC_SSI_CTRL0_SLV_OE_ENABLE 0
#define FMC_SSI_CTRL0_SSTE_DISABLE 0
#define FMC_SSI_CTRL0_TMOD_WR 0
#define FMC_SSI_SE_SS0_SELECT_YES 1
#define FMC_SSI_BAUD_DIV_2 2
#define FMC_SSI_TXFTL_FIFO_0 0
#define FMC_SSI_RXFTL_FIFO_0 0
/** @} */

/** Flash capacity codes (third identification byte) and sizes in bytes. @{ */
#define FLASH_128K_FLAG 0x11
#define FLASH_256K_FLAG 0x12
#define FLASH_512K_FLAG 0x13
#define FLASH_1M_FLAG 0x14
#define FLASH_2M_FLAG 0x15
#define FLASH_128K_SIZE 131072UL
#define FLASH_256K_SIZE 262144UL
#define FLASH_512K_SIZE 524288UL
#define FLASH_1M_SIZE 1048576UL
#define FLASH_2M_SIZE 2097152UL
/** @} */

/** Flash types: manufacturer ID in the low byte, memory type in the high byte. @{ */
#define GD25WD40_512K_FLASH 0x64C8
#define PURAN_128K_FLASH 0x4485
#define YOUCUN_FLASH 0x60B3
/** @} */

/* ---- Flash commands (all in RAM) ------------------------------------------------------------- */

/** Clocks (including the BLE block that holds the controller's idle flag), a reset pulse of the
 * serial port, and its set-up: 32-bit frames, slave 0 selected, no interrupts, clock / 2. */
void nw_fmc_spi_init_oprt(void);

/** Puts the flash into deep power-down (one 8-bit frame). Does not mask interrupts: a caller that
 * runs anything from flash before the wake-up must keep interrupts masked itself. */
void nw_fmc_spi_flash_power_down(void);
/** Releases the flash from deep power-down (one 8-bit frame). */
void nw_fmc_spi_flash_wake_up(void);

/** Erases the 4 KiB sector holding `addr` and waits until done. An address beyond the 24-bit
 * address space is refused: nothing is sent. */
void nw_fmc_spi_flash_erase_sector(uint32_t addr);
/** Erases the 256-byte page holding `addr` and waits until done. An address beyond the 24-bit
 * address space is refused: nothing is sent. */
void nw_fmc_spi_flash_erase_page(uint32_t addr);

/**
 * Programs the page at `addr` from the first `size` bytes of `data`; the rest of the page is
 * programmed with 0xFF, which leaves those flash bytes as they are. The page goes out as sixteen
 * 16-byte page-program commands; an `addr` that is not page-aligned wraps inside its page as the
 * flash does. Nothing is sent when `size` exceeds 256 or `addr` lies beyond the 24-bit space.
 */
void nw_fmc_spi_flash_write_page(uint32_t addr, uint8_t *data, uint16_t size);

/** Reads the 256 bytes from `addr` on and stores the first `size` of them in `data`. Nothing is
 * sent when `size` exceeds 256 or `addr` lies beyond the 24-bit space. */
void nw_fmc_spi_flash_read_page(uint32_t addr, uint8_t *data, uint16_t size);

/** Reads bytes 0-47 of security-register page `addr` (OTP_PROGRAM_PAGE_0 ... _3) and stores `size`
 * bytes in `data`: bytes 48 and up come out as 0. Nothing is sent when `size` exceeds 256. */
void nw_fmc_spi_otp_read_page(uint32_t addr, uint8_t *data, uint16_t size);

/**
 * Writes any byte range: every page touched is read, page-erased and fully reprogrammed, so bytes
 * of the page outside the range keep their values. Interrupts may run between the page steps; no
 * flash operation may be started from an interrupt handler meanwhile. Returns 0, or 1 without
 * touching the flash when the range runs past the end of the 24-bit address space.
 */
uint8_t nw_fmc_spi_flash_write(uint32_t addr, uint8_t *buff, uint16_t size);

/** Reads any byte range, page by page. Returns 0, or 1 without touching the flash when the range
 * runs past the end of the 24-bit address space. */
uint8_t nw_fmc_spi_flash_read(uint32_t addr, uint8_t *buff, uint16_t size);

/** Stores the flash's 16-byte unique ID. */
void nw_fmc_spi_flash_ruid(uint8_t *ruid);

/** Stores the 3 identification bytes: manufacturer, memory type, capacity code. */
void nw_fmc_spi_flash_rdid(uint8_t *rdid);

/* ---- Factory information record (in flash) -------------------------------------------------- */

/**
 * The factory record, 40 bytes as stored (little-endian words). Each value is valid when it
 * equals the bitwise complement of its partner word. The main copy lies at the start of the last
 * 4 KiB sector (GD25WD40_512K_FLASH) or of the last page (any other flash), the second copy in
 * security-register page OTP_PROGRAM_PAGE_0 or OTP_PROGRAM_PAGE_1 respectively.
 */
typedef struct board_c {
    uint32_t adc2v4_cail;            /**< ADC calibration: the 16-bit value in bytes 2 and 3 */
    uint32_t adc2v4_reverse_verif;   /**< complement of adc2v4_cail */
    uint32_t flash_id;               /**< first identification word */
    uint32_t flash_id_reverse_verif; /**< complement of flash_id */
    uint32_t ft_rest;                /**< second identification word */
    uint32_t ft_rest_reverse_verif;  /**< complement of ft_rest */
    uint32_t chip_cnt;               /**< third identification word */
    uint32_t chip_cnt_reverse_verif; /**< complement of chip_cnt */
    uint32_t rc_cail;                /**< RC oscillator calibration word */
    uint32_t rc_cail_reverse_verif;  /**< complement of rc_cail */
} board_card_t;

/** Identifies the flash: stores its type, and its size when the capacity code is known (returns
 * true then; false leaves *flash_size untouched). */
bool flash_size_and_type_get(uint32_t *flash_size, uint16_t *flash_type);

/** Bits 23..16 of `val` as the high byte, bits 31..24 as the low byte. */
static inline uint16_t extract32_16(uint32_t val) {
    return (uint16_t)((((val >> 16) & 0xFFU) << 8) | (val >> 24));
}

/** Whether a record value is valid: true when `value` equals the complement of
 * `value_reverse_verif`. */
bool reverse_verif_is_true(uint32_t value, uint32_t value_reverse_verif);

/** Stores the ADC calibration value of the first valid copy of the record (main, then OTP).
 * Returns false and stores nothing when neither is valid or the flash is not recognised. */
bool nw_adc_2v4_calibrate_read(uint16_t *adc_calibrate);

/** Stores the 6-byte unique identification (the three identification values, each low byte first)
 * of the first copy whose three identification pairs are all valid. Returns false and stores
 * nothing otherwise. */
bool nw_unique_identification_read(uint8_t *unique_id);

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_FMC_SPI_H_ */
