// Program flash commands through the flash controller's serial port. Everything here runs from RAM
// and calls only RAM code and inline accessors: while a command runs, the flash cannot serve
// instruction fetches. Local buffers are cleared and filled by plain loops (no library calls,
// no constant tables in flash).
#include "nw_drv_fmc_spi.h"

#include "nw40xx.h"
#include "nw4xxx.h"
#include "nw_reg_cpr.h"
#include "nw_reg_fmc.h"
#include "nw_reg_rf.h"

namespace {

constexpr uint32_t kFrame32 = FMC_SSI_CTRL0_DFS_LEN_32BIT;
constexpr uint32_t kFrame8 = FMC_SSI_CTRL0_DFS_LEN_8BIT;
constexpr uint16_t kPieceSize = 16;  // data bytes per page-program or read command
constexpr uint16_t kPieces = FLASH_PAGE_SIZE / kPieceSize;
constexpr uint16_t kAddressedCommand = 4;  // opcode and three address bytes
constexpr uint16_t kOtpBytes = 48;         // bytes of a security-register page that are read
constexpr uint16_t kMaxCommandWords = 65;  // the longest command a transaction takes, in words

// Whether [addr, addr + size) lies inside the 24-bit flash address space.
__RAM_CODE bool in_address_space(uint32_t addr, uint32_t size) {
    return addr < FLASH_ADDRESS_SPACE && size <= FLASH_ADDRESS_SPACE - addr;
}

__RAM_CODE void ram_memset_bytes(uint8_t *dst, uint8_t value, uint32_t size) {
    for (uint32_t i = 0; i < size; ++i) {
        dst[i] = value;
    }
}

// Copies `size` bytes, backwards when the destination starts inside the source. Returns `dst`, or
// a null pointer without copying when a pointer is null or `size` is below 1.
__RAM_CODE void *ram_memcpy_bytes(void *dst, const void *src, int size) {
    if (dst == nullptr || src == nullptr || size < 1) {
        return nullptr;
    }
    auto *d = static_cast<uint8_t *>(dst);
    const auto *s = static_cast<const uint8_t *>(src);
    if (s < d && d < s + size) {
        for (int i = size - 1; i >= 0; --i) {
            d[i] = s[i];
        }
    } else {
        for (int i = 0; i < size; ++i) {
            d[i] = s[i];
        }
    }
    return dst;
}

// Opcode and the address bytes, most significant first.
__RAM_CODE void put_command(uint8_t *cmd, uint8_t opcode, uint32_t addr) {
    cmd[0] = opcode;
    cmd[1] = static_cast<uint8_t>(addr >> 16);
    cmd[2] = static_cast<uint8_t>(addr >> 8);
    cmd[3] = static_cast<uint8_t>(addr);
}

// The controller's idle flag lies in the BLE block. No time-out.
__RAM_CODE void nw_fmc_status_wait_idle() {
    while (ble_comn_agc_reg_out0__fmc_idle_status__getf() == 0U) {
    }
}

// Re-enables the port for a transaction with frames of `dfs` + 1 bits (the disable flushes both
// FIFOs).
__RAM_CODE void nw_fmc_spi_enable(uint8_t dfs) {
    fmc_en_set(0);
    if (dfs != kFrame32) {
        fmc_ctrl0__dfs__setf(dfs);
    }
    fmc_en_set(1);
}

// Leaves the port enabled in 32-bit frame mode, the state every transaction starts from.
__RAM_CODE void nw_fmc_spi_disable() {
    fmc_en_set(0);
    fmc_ctrl0__dfs__setf(kFrame32);
    fmc_en_set(1);
}

// Bytes 4k..4k+3 of `bytes` as FIFO word k, byte 4k in bits 31..24; bytes past `size` are 0.
__RAM_CODE uint32_t pack_word(const uint8_t *bytes, uint16_t size, uint16_t k) {
    uint32_t word = 0;
    for (uint16_t j = 0; j < 4U; ++j) {
        const uint16_t i = static_cast<uint16_t>(4U * k + j);
        word = (word << 8) | (i < size ? bytes[i] : 0U);
    }
    return word;
}

// Pushes the whole command into the transmit FIFO as one burst, then waits until it has been
// clocked out; its reply then sits in the receive FIFO, word for word. No time-out.
// The words are packed first and then written back to back: the chip select ends as soon as the
// transmit FIFO runs empty, so packing each word between the writes would let the flash see the
// command cut into pieces. At most kMaxCommandWords words (260 bytes) go out.
__RAM_CODE void nw_fmc_spi_write_nbyte(const uint8_t *txdata, uint16_t size) {
    if (size == 0U) {
        return;
    }
    uint16_t words = static_cast<uint16_t>((size + 3U) / 4U);
    if (words > kMaxCommandWords) {
        words = kMaxCommandWords;
    }
    uint32_t mid_data[kMaxCommandWords];
    for (uint16_t k = 0; k < words; ++k) {
        mid_data[k] = pack_word(txdata, size, k);
    }
    for (uint16_t k = 0; k < words; ++k) {
        fmc_data_set(mid_data[k]);
    }
    for (;;) {
        const uint32_t sts = fmc_sts_get();
        if ((sts & TFE_BIT) != 0U && (sts & BUSY_BIT) == 0U) {
            break;
        }
    }
}

// Takes `size` reply bytes from the receive FIFO (never more), then drains what is left.
__RAM_CODE void nw_fmc_spi_read_nbyte(uint8_t *rxdata, uint16_t size) {
    if (size == 0U) {
        return;
    }
    const uint16_t words = static_cast<uint16_t>((size + 3U) / 4U);
    for (uint16_t k = 0; k < words; ++k) {
        const uint32_t word = fmc_data_get();
        for (uint16_t j = 0; j < 4U; ++j) {
            const uint16_t i = static_cast<uint16_t>(4U * k + j);
            if (i < size) {
                rxdata[i] = static_cast<uint8_t>(word >> (24U - 8U * j));
            }
        }
    }
    while ((fmc_sts_get() & RFNE_BIT) != 0U) {
        (void)fmc_data_get();
    }
}

// A one-opcode command: a single 8-bit frame, the word 0x000000op.
__RAM_CODE void send_opcode(uint8_t opcode) {
    nw_fmc_status_wait_idle();
    uint8_t cmd[4];
    cmd[0] = 0;
    cmd[1] = 0;
    cmd[2] = 0;
    cmd[3] = opcode;
    nw_fmc_spi_enable(kFrame8);
    nw_fmc_spi_write_nbyte(cmd, 4);
    nw_fmc_spi_disable();
}

// The status byte is the one clocked in while 0xFF goes out after the opcode.
__RAM_CODE __attribute__((always_inline)) inline uint8_t nw_fmc_spi_flash_status() {
    nw_fmc_status_wait_idle();
    uint8_t cmd[2];
    cmd[0] = CMD_READ_STATUS;
    cmd[1] = 0xFF;
    uint8_t sta[4];
    ram_memset_bytes(sta, 0xFF, sizeof sta);
    nw_fmc_spi_enable(kFrame32);
    nw_fmc_spi_write_nbyte(cmd, 2);
    nw_fmc_spi_read_nbyte(sta, 4);
    nw_fmc_spi_disable();
    return sta[1];
}

// Polls the status until the write-in-progress bit is clear. No time-out, no delay.
__RAM_CODE void nw_fmc_spi_flash_wait_busy() {
    while ((nw_fmc_spi_flash_status() & PUYA_FLASH_STATUS_WIP_SET) != 0U) {
    }
}

__RAM_CODE void nw_fmc_spi_flash_write_enable() {
    send_opcode(CMD_WRITE_ENABLE);
}

// Erase of the sector or page holding `addr`, waited out with interrupts masked.
__RAM_CODE void erase(uint8_t opcode, uint32_t addr) {
    if (!in_address_space(addr, 1)) {
        return;
    }
    GLOBAL_INT_DISABLE();
    nw_fmc_status_wait_idle();
    nw_fmc_spi_flash_wait_busy();
    nw_fmc_spi_flash_write_enable();
    nw_fmc_spi_flash_wait_busy();
    uint8_t cmd[kAddressedCommand];
    put_command(cmd, opcode, addr);
    nw_fmc_spi_enable(kFrame32);
    nw_fmc_spi_write_nbyte(cmd, kAddressedCommand);
    nw_fmc_spi_disable();
    nw_fmc_spi_flash_wait_busy();
    GLOBAL_INT_RESTORE();
}

// Steps of nw_fmc_spi_flash_write and nw_fmc_spi_flash_read: the page base of `cur_addr` and how
// many of the `left` bytes fall in its page.
__RAM_CODE uint16_t bytes_in_page(uint32_t cur_addr, uint32_t left) {
    const uint32_t room = FLASH_PAGE_SIZE - CUR_START_PSR(cur_addr);
    return static_cast<uint16_t>(left < room ? left : room);
}

}  // namespace

extern "C" {

__RAM_CODE void nw_fmc_spi_init_oprt(void) {
    cpr_bt_clk_ctl__bt_clk_en__setf(1);
    cpr_bt_modem_clk_ctl__bt_modem_clk_en__setf(1);
    cpr_ctlapbclken_grctl__bt_pclk_en__setf(1);
    cpr_ssi0_mclk_ctl__ssi_mclk_en__setf(0);
    cpr_rstctl_subrst_sw__ssi0_rstn__setf(RSTN_VALID);
    cpr_rstctl_subrst_sw__ssi0_rstn__setf(RSTN_INVALID);
    nw_fmc_status_wait_idle();
    fmc_en__ssic_en__setf(0);
    fmc_ctrl0__sste__setf(FMC_SSI_CTRL0_SSTE_DISABLE);
    fmc_ctrl0__dfs__setf(kFrame32);
    fmc_ctrl0__slv_oe__setf(FMC_SSI_CTRL0_SLV_OE_ENABLE);
    fmc_se_set(FMC_SSI_SE_SS0_SELECT_YES);
    fmc_ie_set(0);
    fmc_baud_set(FMC_SSI_BAUD_DIV_2);
    fmc_txftl_set(FMC_SSI_TXFTL_FIFO_0);
    fmc_rxftl_set(FMC_SSI_RXFTL_FIFO_0);
    fmc_en__ssic_en__setf(1);
}

__RAM_CODE void nw_fmc_spi_flash_power_down(void) {
    send_opcode(CMD_PWRDWN);
}

__RAM_CODE void nw_fmc_spi_flash_wake_up(void) {
    send_opcode(CMD_RELEASE_PWRDWN);
}

__RAM_CODE void nw_fmc_spi_flash_erase_sector(uint32_t addr) {
    erase(CMD_SECTOR_ERASE, addr);
}

__RAM_CODE void nw_fmc_spi_flash_erase_page(uint32_t addr) {
    erase(CMD_PAGE_ERASE, addr);
}

__RAM_CODE void nw_fmc_spi_flash_write_page(uint32_t addr, uint8_t *data, uint16_t size) {
    if (size > FLASH_PAGE_SIZE || !in_address_space(addr, 1)) {
        return;
    }
    GLOBAL_INT_DISABLE();
    uint8_t cmd[kAddressedCommand + kPieceSize];
    for (uint16_t piece = 0; piece < kPieces; ++piece) {
        nw_fmc_spi_flash_wait_busy();
        nw_fmc_spi_flash_write_enable();
        nw_fmc_spi_flash_wait_busy();
        put_command(cmd, CMD_PAGE_PROGRAM, addr + kPieceSize * piece);
        for (uint16_t j = 0; j < kPieceSize; ++j) {
            const uint16_t i = static_cast<uint16_t>(kPieceSize * piece + j);
            // Past the caller's bytes: 0xFF, which programs nothing.
            cmd[kAddressedCommand + j] = i < size ? data[i] : 0xFFU;
        }
        nw_fmc_status_wait_idle();
        nw_fmc_spi_enable(kFrame32);
        // The next piece's first busy wait covers this piece's programming time.
        nw_fmc_spi_write_nbyte(cmd, sizeof cmd);
    }
    nw_fmc_spi_flash_wait_busy();
    nw_fmc_spi_disable();
    GLOBAL_INT_RESTORE();
}

__RAM_CODE void nw_fmc_spi_flash_read_page(uint32_t addr, uint8_t *data, uint16_t size) {
    if (size > FLASH_PAGE_SIZE || !in_address_space(addr, 1)) {
        return;
    }
    GLOBAL_INT_DISABLE();
    uint8_t cmd[kAddressedCommand + kPieceSize];
    uint8_t mid[kAddressedCommand + kPieceSize];
    ram_memset_bytes(cmd, 0, sizeof cmd);
    ram_memset_bytes(mid, 0, sizeof mid);
    nw_fmc_status_wait_idle();
    for (uint16_t piece = 0; piece < kPieces; ++piece) {
        put_command(cmd, CMD_READ_DATA, addr + kPieceSize * piece);
        nw_fmc_spi_enable(kFrame32);
        nw_fmc_spi_write_nbyte(cmd, sizeof cmd);
        nw_fmc_spi_read_nbyte(mid, sizeof mid);
        const int start = kPieceSize * piece;
        const int wanted = size - start;
        ram_memcpy_bytes(data + start, mid + kAddressedCommand,
                         wanted < kPieceSize ? wanted : kPieceSize);
    }
    nw_fmc_spi_disable();
    GLOBAL_INT_RESTORE();
}

__RAM_CODE void nw_fmc_spi_otp_read_page(uint32_t addr, uint8_t *data, uint16_t size) {
    if (size > FLASH_PAGE_SIZE) {
        return;
    }
    GLOBAL_INT_DISABLE();
    // Opcode, three address bytes, a dummy byte, then 16 bytes clocked in.
    constexpr uint16_t kHeader = kAddressedCommand + 1;
    uint8_t cmd[kHeader + kPieceSize];
    uint8_t mid[kHeader + kPieceSize];
    ram_memset_bytes(cmd, 0, sizeof cmd);
    ram_memset_bytes(mid, 0, sizeof mid);
    nw_fmc_status_wait_idle();
    for (uint16_t addr_offset = 0; addr_offset < kOtpBytes; addr_offset += kPieceSize) {
        cmd[0] = CMD_READ_SECURITY_REG;
        cmd[1] = 0x00;
        cmd[2] = static_cast<uint8_t>((addr & 0xFEU) | ((addr_offset >> 8) & 1U));
        cmd[3] = static_cast<uint8_t>(addr_offset);
        cmd[4] = 0xFF;
        nw_fmc_spi_enable(kFrame32);
        nw_fmc_spi_write_nbyte(cmd, sizeof cmd);
        nw_fmc_spi_read_nbyte(mid, sizeof mid);
        const int wanted = size - addr_offset;
        ram_memcpy_bytes(data + addr_offset, mid + kHeader,
                         wanted < kPieceSize ? wanted : kPieceSize);
    }
    nw_fmc_spi_disable();
    if (size > kOtpBytes) {
        ram_memset_bytes(data + kOtpBytes, 0, size - kOtpBytes);
    }
    GLOBAL_INT_RESTORE();
}

__RAM_CODE uint8_t nw_fmc_spi_flash_write(uint32_t addr, uint8_t *buff, uint16_t size) {
    if (!in_address_space(addr, size)) {
        return 1;
    }
    uint8_t temp_buff[FLASH_PAGE_SIZE];
    uint32_t cur_addr = addr;
    uint16_t wt_len = 0;
    while (wt_len < size) {
        const uint32_t page = cur_addr & ~static_cast<uint32_t>(FLASH_PAGE_SIZE - 1);
        const uint16_t cur_start_psr = static_cast<uint16_t>(CUR_START_PSR(cur_addr));
        nw_fmc_spi_flash_read_page(page, temp_buff, FLASH_PAGE_SIZE);
        nw_fmc_spi_flash_erase_page(page);
        const uint16_t cur_size = bytes_in_page(cur_addr, size - wt_len);
        ram_memcpy_bytes(temp_buff + cur_start_psr, buff + wt_len, cur_size);
        wt_len = static_cast<uint16_t>(wt_len + cur_size);
        cur_addr += cur_size;
        nw_fmc_spi_flash_write_page(page, temp_buff, FLASH_PAGE_SIZE);
    }
    return 0;
}

__RAM_CODE uint8_t nw_fmc_spi_flash_read(uint32_t addr, uint8_t *buff, uint16_t size) {
    if (!in_address_space(addr, size)) {
        return 1;
    }
    uint8_t temp_buff[FLASH_PAGE_SIZE];
    ram_memset_bytes(temp_buff, 0, sizeof temp_buff);
    uint32_t cur_addr = addr;
    uint16_t rd_len = 0;
    while (rd_len < size) {
        const uint32_t page = cur_addr & ~static_cast<uint32_t>(FLASH_PAGE_SIZE - 1);
        const uint16_t cur_start_psr = static_cast<uint16_t>(CUR_START_PSR(cur_addr));
        nw_fmc_spi_flash_read_page(page, temp_buff, FLASH_PAGE_SIZE);
        const uint16_t cur_size = bytes_in_page(cur_addr, size - rd_len);
        ram_memcpy_bytes(buff + rd_len, temp_buff + cur_start_psr, cur_size);
        rd_len = static_cast<uint16_t>(rd_len + cur_size);
        cur_addr += cur_size;
    }
    return 0;
}

__RAM_CODE void nw_fmc_spi_flash_ruid(uint8_t *ruid) {
    GLOBAL_INT_DISABLE();
    // Opcode and four dummy bytes, then the 16 ID bytes clocked in.
    constexpr uint16_t kHeader = 5;
    uint8_t cmd[kHeader + 16];
    uint8_t id[kHeader + 16];
    ram_memset_bytes(cmd, 0, sizeof cmd);
    ram_memset_bytes(id, 0, sizeof id);
    nw_fmc_status_wait_idle();
    nw_fmc_spi_flash_wait_busy();
    cmd[0] = CMD_RUID;
    nw_fmc_spi_enable(kFrame32);
    nw_fmc_spi_write_nbyte(cmd, sizeof cmd);
    nw_fmc_spi_read_nbyte(id, sizeof id);
    nw_fmc_spi_disable();
    ram_memcpy_bytes(ruid, id + kHeader, 16);
    GLOBAL_INT_RESTORE();
}

__RAM_CODE void nw_fmc_spi_flash_rdid(uint8_t *rdid) {
    GLOBAL_INT_DISABLE();
    uint8_t cmd[4];
    uint8_t id[4];
    ram_memset_bytes(cmd, 0, sizeof cmd);
    ram_memset_bytes(id, 0, sizeof id);
    nw_fmc_status_wait_idle();
    nw_fmc_spi_flash_wait_busy();
    cmd[0] = CMD_RDID;
    nw_fmc_spi_enable(kFrame32);
    nw_fmc_spi_write_nbyte(cmd, sizeof cmd);
    nw_fmc_spi_read_nbyte(id, sizeof id);
    nw_fmc_spi_disable();
    ram_memcpy_bytes(rdid, id + 1, 3);
    GLOBAL_INT_RESTORE();
}

}  // extern "C"
