/**
 * @file
 * Serial NOR flash command set, shared by the program flash behind the flash controller and by
 * flashes on the SPI masters: one-byte opcodes, page and sector sizes, the write-in-progress bit
 * of the status register, and address arithmetic. Flash addresses are 24 bits, sent as three
 * bytes, most significant first.
 */
#ifndef NW_FLASH_CMD_H_
#define NW_FLASH_CMD_H_

/** Serial NOR command opcodes. @{ */
#define CMD_WRITE_STATUS_REG 0x01
#define CMD_PAGE_PROGRAM 0x02
#define CMD_READ_DATA 0x03
#define CMD_WRITE_DISABLE 0x04
#define CMD_READ_STATUS 0x05
#define CMD_WRITE_ENABLE 0x06
#define CMD_SECTOR_ERASE 0x20
#define CMD_PROGRAM_SECURITY_REG 0x42
#define CMD_ERASE_SECURITY_REG 0x44
#define CMD_READ_SECURITY_REG 0x48
#define CMD_RUID 0x4B
#define CMD_PAGE_ERASE 0x81
#define CMD_QREMS 0x94
#define CMD_RDID 0x9F
#define CMD_RELEASE_PWRDWN 0xAB
#define CMD_PWRDWN 0xB9
#define CMD_CHIP_ERASE 0xC7
#define CMD_BLOCK_ERASE 0xD8
/** @} */

/** Bytes of a flash page, the unit of programming. */
#define FLASH_PAGE_SIZE 256
/** Bytes of a flash sector, the smallest erase unit of every flash. */
#define FLASH_SECTOR_SIZE 4096
/** End of the 24-bit flash address space. */
#define FLASH_ADDRESS_SPACE 0x1000000UL

/** Write-in-progress bit of the flash status byte. */
#define PUYA_FLASH_STATUS_WIP_SET 0x01

/** Page number of a flash address. */
#define CUR_PAGE_NUM(addr) ((addr) / FLASH_PAGE_SIZE)
/** Offset of a flash address in its page. */
#define CUR_START_PSR(addr) ((addr) % FLASH_PAGE_SIZE)
/** Sector number of a flash address. */
#define CUR_SECTOR_NUM(addr) ((addr) / FLASH_SECTOR_SIZE)
/** Offset of a flash address in its sector. */
#define CUR_SECTOR_PSR(addr) ((addr) % FLASH_SECTOR_SIZE)
/** Address of page p of sector s. */
#define CUR_SECTOR_PAGE_ADDR(s, p) (((s) << 12) + ((p) << 8))

/** Security-register (OTP) page selectors of nw_fmc_spi_otp_read_page: the middle address byte. @{
 */
#define OTP_PROGRAM_PAGE_0 0x00
#define OTP_PROGRAM_PAGE_1 0x10
#define OTP_PROGRAM_PAGE_2 0x20
#define OTP_PROGRAM_PAGE_3 0x30
/** @} */

#endif /* NW_FLASH_CMD_H_ */
