// Serial NOR flash commands over an SPI master: every transaction enables the instance with its
// frame length and disables it at the end, so slave select frames exactly one command.
#include <stdio.h>
#include <string.h>

#include "nw40xx.h"
#include "nw_drv_clock.h"
#include "nw_drv_spi.h"
#include "nw_drv_spi_port.h"

namespace {

constexpr uint32_t kAddressSpace = FLASH_ADDRESS_SPACE;
constexpr uint32_t kPiece = 16;        // data bytes of one page-program or read command
constexpr uint32_t kCommandBytes = 4;  // opcode and 24-bit address

void put_address(uint8_t *cmd, uint32_t addr) {
    cmd[1] = static_cast<uint8_t>(addr >> 16);
    cmd[2] = static_cast<uint8_t>(addr >> 8);
    cmd[3] = static_cast<uint8_t>(addr);
}

// One status read: the write-in-progress bit of the byte received while 0xFF went out.
eNW_RESULT read_wip(uint8_t reg_idx, uint8_t *wip) {
    uint8_t cmd[2] = {CMD_READ_STATUS, 0xFF};
    uint8_t sta[2] = {0xFF, 0xFF};
    nw_spi_enable(reg_idx, SSI_CTRL0_DFS_LEN_16BIT);
    eNW_RESULT result = nw_spi_write_bytes(reg_idx, cmd, sizeof cmd);
    if (result == NR_OK) {
        result = nw_spi_read_bytes(reg_idx, sta, sizeof sta);
    }
    nw_spi_disable(reg_idx);
    *wip = sta[1] & PUYA_FLASH_STATUS_WIP_SET;
    return result;
}

// Polls until the flash is not busy. An absent or powered-down flash reads busy for ever, so
// the wait is bounded and reports once, naming the operation that waited.
eNW_RESULT wait_ready(uint8_t reg_idx, const char *func, int line) {
    for (uint32_t polls = 0; polls < SPI_FLASH_WAIT_TIMEOUT; ++polls) {
        uint8_t wip = 1;
        const eNW_RESULT result = read_wip(reg_idx, &wip);
        if (result != NR_OK) {
            return result;
        }
        if (wip == 0U) {
            return NR_OK;
        }
    }
    printf("func=%s,line=%d,timeout\n", func, line);
    return NR_TIMEOUT;
}

#define WAIT_READY(reg_idx) wait_ready((reg_idx), __func__, __LINE__)

// A one-opcode command in 8-bit frames: the buffer {0, opcode} puts exactly the opcode on the
// wire.
eNW_RESULT send_opcode(uint8_t reg_idx, uint8_t opcode) {
    uint8_t txbuff[2] = {0, opcode};
    nw_spi_enable(reg_idx, SSI_CTRL0_DFS_LEN_8BIT);
    const eNW_RESULT result = nw_spi_write_bytes(reg_idx, txbuff, sizeof txbuff);
    nw_spi_disable(reg_idx);
    return result;
}

// Waits for the flash, sets its write-enable latch and waits again.
eNW_RESULT prepare_write(uint8_t reg_idx, const char *func) {
    eNW_RESULT result = wait_ready(reg_idx, func, __LINE__);
    if (result == NR_OK) {
        result = send_opcode(reg_idx, CMD_WRITE_ENABLE);
    }
    if (result == NR_OK) {
        result = wait_ready(reg_idx, func, __LINE__);
    }
    return result;
}

eNW_RESULT erase(uint8_t reg_idx, uint8_t opcode, uint32_t addr, const char *func) {
    if (addr >= kAddressSpace) {
        return NR_ERROR;
    }
    eNW_RESULT result = prepare_write(reg_idx, func);
    if (result != NR_OK) {
        return result;
    }
    uint8_t cmd[kCommandBytes] = {opcode};
    put_address(cmd, addr);
    nw_spi_enable(reg_idx, SSI_CTRL0_DFS_LEN_16BIT);
    result = nw_spi_write_bytes(reg_idx, cmd, sizeof cmd);
    nw_spi_disable(reg_idx);
    if (result != NR_OK) {
        return result;
    }
    return wait_ready(reg_idx, func, __LINE__);  // the whole erase time
}

// One page-program command of up to 16 bytes, left running: the next status poll's enable ends
// it. A command of odd length is completed with 0xFF, which programs nothing, instead of the
// zero byte that the halfword packing would clock into the next address.
eNW_RESULT program(uint8_t reg_idx, uint32_t addr, const uint8_t *data, uint32_t count) {
    const eNW_RESULT result = prepare_write(reg_idx, "nw_spi_flash_write_page");
    if (result != NR_OK) {
        return result;
    }
    uint8_t cmd[kCommandBytes + kPiece] = {CMD_PAGE_PROGRAM};
    put_address(cmd, addr);
    memcpy(&cmd[kCommandBytes], data, count);
    uint16_t len = static_cast<uint16_t>(kCommandBytes + count);
    if ((len & 1U) != 0U) {
        cmd[len++] = 0xFF;
    }
    nw_spi_enable(reg_idx, SSI_CTRL0_DFS_LEN_16BIT);
    return nw_spi_write_bytes(reg_idx, cmd, len);
}

// The page-aligned loop shared by the byte-range functions: `visit` gets each page's base, the
// offset in it and the count of bytes of the range in that page.
template <typename Visit>
eNW_RESULT for_each_page(uint32_t addr, uint16_t size, Visit visit) {
    if (size == 0U) {
        return NR_OK;
    }
    if (addr >= kAddressSpace || size > kAddressSpace - addr) {
        return NR_ERROR;
    }
    uint32_t done = 0;
    while (done < size) {
        const uint32_t cur_addr = addr + done;
        const uint32_t base = cur_addr & 0x00FFFF00UL;
        const uint32_t start = cur_addr & 0xFFU;
        const uint32_t room = FLASH_PAGE_SIZE - start;
        const uint32_t count = size - done < room ? size - done : room;
        const eNW_RESULT result = visit(base, start, count, done);
        if (result != NR_OK) {
            return result;
        }
        done += count;
    }
    return NR_OK;
}

}  // namespace

extern "C" {

eNW_RESULT nw_spi_flash_power_down(uint8_t reg_idx) {
    return send_opcode(reg_idx, CMD_PWRDWN);
}

// The flash accepts commands only once its release time has passed; the wait is a count of
// no-operations, one core clock each at least, so it is never shorter than asked.
eNW_RESULT nw_spi_flash_wake_up(uint8_t reg_idx) {
    const eNW_RESULT result = send_opcode(reg_idx, CMD_RELEASE_PWRDWN);
    for (uint32_t n = static_cast<uint32_t>(nw_systick_unit_get()) * SPI_FLASH_RELEASE_US; n != 0U;
         --n) {
        __NOP();
    }
    return result;
}

eNW_RESULT nw_spi_flash_erase_sector(uint8_t reg_idx, uint32_t Dst_Addr) {
    return erase(reg_idx, CMD_SECTOR_ERASE, Dst_Addr, __func__);
}

eNW_RESULT nw_spi_flash_erase_page(uint8_t reg_idx, uint32_t Dst_Addr) {
    return erase(reg_idx, CMD_PAGE_ERASE, Dst_Addr, __func__);
}

eNW_RESULT nw_spi_flash_write_page(uint8_t reg_idx, uint32_t WriteAddr, uint8_t *pBuffer) {
    if (WriteAddr > kAddressSpace - FLASH_PAGE_SIZE) {
        return NR_ERROR;
    }
    for (uint32_t offset = 0; offset < FLASH_PAGE_SIZE; offset += kPiece) {
        const uint32_t addr = WriteAddr + offset;
        const uint32_t room = FLASH_PAGE_SIZE - (addr & 0xFFU);
        const uint32_t first = room < kPiece ? room : kPiece;
        eNW_RESULT result = program(reg_idx, addr, &pBuffer[offset], first);
        if (result == NR_OK && first < kPiece) {
            result = program(reg_idx, addr + first, &pBuffer[offset + first], kPiece - first);
        }
        if (result != NR_OK) {
            nw_spi_disable(reg_idx);
            return result;
        }
    }
    const eNW_RESULT result = WAIT_READY(reg_idx);
    nw_spi_disable(reg_idx);
    return result;
}

eNW_RESULT nw_spi_flash_read_page(uint8_t reg_idx, uint32_t ReadAddr, uint8_t *pBuffer) {
    if (ReadAddr > kAddressSpace - FLASH_PAGE_SIZE) {
        return NR_ERROR;
    }
    for (uint32_t offset = 0; offset < FLASH_PAGE_SIZE; offset += kPiece) {
        uint8_t cmd[kCommandBytes + kPiece] = {CMD_READ_DATA};
        uint8_t mid[kCommandBytes + kPiece] = {};
        put_address(cmd, ReadAddr + offset);
        nw_spi_enable(reg_idx, SSI_CTRL0_DFS_LEN_16BIT);
        eNW_RESULT result = nw_spi_write_bytes(reg_idx, cmd, sizeof cmd);
        if (result == NR_OK) {
            result = nw_spi_read_bytes(reg_idx, mid, sizeof mid);
        }
        if (result != NR_OK) {
            nw_spi_disable(reg_idx);
            return result;
        }
        memcpy(&pBuffer[offset], &mid[kCommandBytes], kPiece);
    }
    nw_spi_disable(reg_idx);
    return NR_OK;
}

eNW_RESULT nw_spi_flash_write(uint8_t reg_idx, uint32_t addr, uint8_t *buff, uint16_t size) {
    uint8_t temp_buff[FLASH_PAGE_SIZE];
    return for_each_page(addr, size,
                         [&](uint32_t base, uint32_t start, uint32_t count, uint32_t done) {
                             eNW_RESULT result = nw_spi_flash_read_page(reg_idx, base, temp_buff);
                             if (result == NR_OK) {
                                 result = nw_spi_flash_erase_page(reg_idx, base);
                             }
                             if (result == NR_OK) {
                                 memcpy(&temp_buff[start], &buff[done], count);
                                 result = nw_spi_flash_write_page(reg_idx, base, temp_buff);
                             }
                             return result;
                         });
}

eNW_RESULT nw_spi_flash_read(uint8_t reg_idx, uint32_t addr, uint8_t *buff, uint16_t size) {
    uint8_t temp_buff[FLASH_PAGE_SIZE] = {};
    return for_each_page(
        addr, size, [&](uint32_t base, uint32_t start, uint32_t count, uint32_t done) {
            const eNW_RESULT result = nw_spi_flash_read_page(reg_idx, base, temp_buff);
            if (result == NR_OK) {
                memcpy(&buff[done], &temp_buff[start], count);
            }
            return result;
        });
}

eNW_RESULT nw_spi_flash_read_128bit_uid(uint8_t reg_idx, uint8_t *buff) {
    eNW_RESULT result = WAIT_READY(reg_idx);
    if (result != NR_OK) {
        return result;
    }
    uint8_t cmd[21] = {CMD_RUID};  // opcode, four dummy bytes, 16 bytes clocked in
    uint8_t id[21] = {};
    nw_spi_enable(reg_idx, SSI_CTRL0_DFS_LEN_16BIT);
    result = nw_spi_write_bytes(reg_idx, cmd, sizeof cmd);
    if (result == NR_OK) {
        result = nw_spi_read_bytes(reg_idx, id, sizeof id);
    }
    nw_spi_disable(reg_idx);
    if (result == NR_OK) {
        memcpy(buff, &id[5], 16);
    }
    return result;
}

eNW_RESULT nw_spi_flash_rdid(uint8_t reg_idx, uint8_t *buff) {
    eNW_RESULT result = WAIT_READY(reg_idx);
    if (result != NR_OK) {
        return result;
    }
    uint8_t cmd[4] = {CMD_RDID, 0xFF, 0xFF, 0xFF};
    uint8_t id[4] = {};
    nw_spi_enable(reg_idx, SSI_CTRL0_DFS_LEN_16BIT);
    result = nw_spi_write_bytes(reg_idx, cmd, sizeof cmd);
    if (result == NR_OK) {
        result = nw_spi_read_bytes(reg_idx, id, sizeof id);
    }
    nw_spi_disable(reg_idx);
    if (result == NR_OK) {
        memcpy(buff, &id[1], 3);
    }
    return result;
}

}  // extern "C"
