/*
 * The data logger's sample log: a ring of fixed-size records in a serial NOR flash on an SPI
 * master, kept across resets and power cycles.
 *
 * Layout: LOG_PAGES pages of 256 bytes from LOG_BASE, each holding 16 records of 16 bytes:
 *   bytes 0-3    sequence number (1, 2, ...; little endian)
 *   bytes 4-5    millivolts
 *   bytes 6-7    ADC code
 *   bytes 8-11   0 (reserved)
 *   bytes 12-15  CRC-32 (IEEE 802.3) of bytes 0-11
 * A slot of all 0xFF bytes is free. Records are appended in order; a page is erased (one page
 * erase command) when the first record goes into it, so the ring always keeps the newest
 * records and loses the oldest page at a time. A record is programmed over its free slot alone:
 * the rest of the page is programmed with 0xFF, which leaves flash bits as they are.
 *
 * At start the whole ring is read: valid records are counted and the newest one gives the next
 * sequence number and slot; a slot that is neither free nor valid (a write cut short by a reset
 * or power loss) is skipped, with one console line for each. When no flash answers on the bus,
 * the log says so once and every append does nothing.
 */
#ifndef SAMPLE_LOG_H_
#define SAMPLE_LOG_H_

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LOG_BASE 0x000000UL
#define LOG_PAGES 16U
#define LOG_RECORD_SIZE 16U
#define LOG_RECORDS_PER_PAGE (256U / LOG_RECORD_SIZE)
#define LOG_CAPACITY (LOG_PAGES * LOG_RECORDS_PER_PAGE)

/* Sets up SPI master spi_idx for the flash, reads the ring and prints "log: N samples kept"
 * (or that no flash is attached). Returns whether a flash answered. */
bool sample_log_open(uint8_t spi_idx);

/* Sequence number the next sample gets: one more than the newest record kept (1 on an empty
 * log), counting on across resets. */
uint32_t sample_log_next_sequence(void);

/* Appends a record with the next sequence number; false when there is no flash or the write
 * failed (said once on the console, after which the log stays off). The sequence number moves
 * on either way. */
bool sample_log_append(uint16_t millivolts, uint16_t adc_code);

/* The check value of a record: CRC-32 of `length` bytes. */
uint32_t sample_log_crc32(const uint8_t *data, uint32_t length);

#ifdef __cplusplus
}
#endif

#endif /* SAMPLE_LOG_H_ */
