/*
 * The sample log in an external SPI flash (layout and rules in sample_log.h).
 */
#include "sample_log.h"

#include <stdio.h>
#include <string.h>

#include "nw_drv_spi.h"

namespace {

constexpr uint32_t kPageSize = 256;
constexpr uint32_t kCheckedBytes = 12;

struct LogState {
    uint8_t spi = 0;
    bool on = false;
    uint32_t next_sequence = 1;
    uint32_t next_slot = 0;
};
LogState g_log;
uint8_t g_page[kPageSize];

uint32_t get32(const uint8_t *p) {
    return p[0] | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

void put32(uint8_t *p, uint32_t value) {
    for (uint32_t i = 0; i < 4; ++i) {
        p[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

uint32_t slot_address(uint32_t slot) {
    return LOG_BASE + slot * LOG_RECORD_SIZE;
}

bool is_free(const uint8_t *record) {
    for (uint32_t i = 0; i < LOG_RECORD_SIZE; ++i) {
        if (record[i] != 0xFF) {
            return false;
        }
    }
    return true;
}

bool is_valid(const uint8_t *record) {
    return get32(record) != 0 && get32(record) != 0xFFFFFFFFUL &&
           get32(record + kCheckedBytes) == sample_log_crc32(record, kCheckedBytes);
}

// The JEDEC identification, read with one exchange of two 16-bit frames each way (no status
// polling first, so an absent flash costs nothing): all ones or all zeros is no flash.
bool flash_answers(uint8_t spi) {
    uint8_t command[4] = {CMD_RDID, 0xFF, 0xFF, 0xFF};
    uint8_t reply[4] = {0, 0, 0, 0};
    nw_spi_rxftl_fifo_set(spi, 1);
    nw_spi_enable_it(spi, SSI_IE_RXFIE_ENABLE);
    const eNW_RESULT result = nw_spi_write_and_read_data(spi, command, 4, reply, 4);
    nw_spi_disable_it(spi, 0);
    nw_spi_rxftl_fifo_set(spi, 0);
    if (result != NR_OK) {
        return false;
    }
    const bool ones = reply[1] == 0xFF && reply[2] == 0xFF && reply[3] == 0xFF;
    const bool zeros = reply[1] == 0 && reply[2] == 0 && reply[3] == 0;
    return !ones && !zeros;
}

// Reads the ring: counts the valid records, finds the newest, reports the damaged ones.
uint32_t scan() {
    uint32_t kept = 0;
    uint32_t newest_sequence = 0;
    uint32_t newest_slot = 0;
    for (uint32_t page = 0; page < LOG_PAGES; ++page) {
        const uint32_t page_address = LOG_BASE + page * kPageSize;
        if (nw_spi_flash_read_page(g_log.spi, page_address, g_page) != NR_OK) {
            return kept;
        }
        for (uint32_t i = 0; i < LOG_RECORDS_PER_PAGE; ++i) {
            const uint8_t *record = &g_page[i * LOG_RECORD_SIZE];
            const uint32_t slot = page * LOG_RECORDS_PER_PAGE + i;
            if (is_free(record)) {
                continue;
            }
            if (!is_valid(record)) {
                printf("log: record at 0x%06lx fails its check, skipped\n",
                       static_cast<unsigned long>(slot_address(slot)));
                continue;
            }
            ++kept;
            if (get32(record) > newest_sequence) {
                newest_sequence = get32(record);
                newest_slot = slot;
            }
        }
    }
    if (newest_sequence != 0) {
        g_log.next_sequence = newest_sequence + 1;
        g_log.next_slot = (newest_slot + 1) % LOG_CAPACITY;
    }
    return kept;
}

// The slot after the newest record is normally free, or the first of a page (erased before its
// first record). A damaged record there moves the log on to the next page.
void skip_used_slot() {
    const uint32_t slot = g_log.next_slot;
    if (slot % LOG_RECORDS_PER_PAGE == 0) {
        return;
    }
    uint8_t record[LOG_RECORD_SIZE];
    if (nw_spi_flash_read(g_log.spi, slot_address(slot), record, LOG_RECORD_SIZE) == NR_OK &&
        !is_free(record)) {
        g_log.next_slot = (slot / LOG_RECORDS_PER_PAGE + 1) % LOG_PAGES * LOG_RECORDS_PER_PAGE;
    }
}

void log_off(const char *why) {
    g_log.on = false;
    printf("log: %s, samples go to the console only\n", why);
}

}  // namespace

extern "C" {

uint32_t sample_log_crc32(const uint8_t *data, uint32_t length) {
    uint32_t crc = 0xFFFFFFFFUL;
    for (uint32_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320UL & (0U - (crc & 1U)));
        }
    }
    return ~crc;
}

bool sample_log_open(uint8_t spi_idx) {
    g_log = LogState{};
    g_log.spi = spi_idx;
    SPI_InitCfg_t cfg = {SPI_MODE_MASTER,     SSI_CTRL0_TMOD_WR,    SSI_CTRL0_DFS_LEN_16BIT,
                         SSI_CTRL0_SCPOL_LOW, SSI_CTRL0_SCPHA_LEAD, 0,
                         SSI_BAUD_DIV_2,      SPI_FirstBit_MSB};
    nw_spi_init(spi_idx, &cfg);
    if (!flash_answers(spi_idx)) {
        log_off("no flash on the SPI bus");
        return false;
    }
    g_log.on = true;
    const uint32_t kept = scan();
    skip_used_slot();
    printf("log: %lu samples kept\n", static_cast<unsigned long>(kept));
    return true;
}

uint32_t sample_log_next_sequence(void) {
    return g_log.next_sequence;
}

bool sample_log_append(uint16_t millivolts, uint16_t adc_code) {
    const uint32_t sequence = g_log.next_sequence++;
    if (!g_log.on) {
        return false;
    }
    const uint32_t slot = g_log.next_slot;
    const uint32_t address = slot_address(slot);
    const uint32_t page_address = address & ~(kPageSize - 1);
    if (slot % LOG_RECORDS_PER_PAGE == 0 &&
        nw_spi_flash_erase_page(g_log.spi, page_address) != NR_OK) {
        log_off("the flash did not erase a page");
        return false;
    }
    memset(g_page, 0xFF, sizeof g_page);
    uint8_t *record = &g_page[address - page_address];
    put32(record, sequence);
    record[4] = static_cast<uint8_t>(millivolts);
    record[5] = static_cast<uint8_t>(millivolts >> 8);
    record[6] = static_cast<uint8_t>(adc_code);
    record[7] = static_cast<uint8_t>(adc_code >> 8);
    put32(record + 8, 0);
    put32(record + kCheckedBytes, sample_log_crc32(record, kCheckedBytes));
    if (nw_spi_flash_write_page(g_log.spi, page_address, g_page) != NR_OK) {
        log_off("the flash did not take a record");
        return false;
    }
    g_log.next_slot = (slot + 1) % LOG_CAPACITY;
    return true;
}

}  // extern "C"
