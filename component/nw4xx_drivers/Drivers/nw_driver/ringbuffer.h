/**
 * @file
 * Byte ring buffer for one producer (typically an interrupt handler) and one consumer (the
 * foreground). `size` is a power of two; the ring holds up to size - 1 bytes, and the number of
 * stored bytes is (head_index - tail_index) AND (size - 1). A full ring refuses a new byte: unread
 * data is never overwritten. The producer only moves head_index and the consumer only tail_index,
 * so the two sides need no lock on a single core.
 */
#ifndef RINGBUFFER_H_
#define RINGBUFFER_H_

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/** Byte counts and indices of a ring. */
typedef uint32_t ring_buffer_size_t;

/** A ring: its storage and the two indices. Set up by ring_buffer_init. */
typedef struct {
    uint8_t *buffer;               /**< the storage */
    ring_buffer_size_t size;       /**< bytes of storage, a power of two */
    ring_buffer_size_t tail_index; /**< next byte to read; moved by the consumer */
    ring_buffer_size_t head_index; /**< next free slot; moved by the producer */
    bool rx_lock;                  /**< set while the consumer copies bytes out */
} ring_buffer_t;

/** Sets up `ring` on `buffer` of `size` bytes; `size` must be a power of two (at least 2). Returns
 * 0, or -1 (ring left unusable, holding nothing) when `size` is not. */
int ring_buffer_init(ring_buffer_t *ring, uint8_t *buffer, ring_buffer_size_t size);

/** Appends a byte; returns 1, or 0 when the ring is full (the byte is refused). */
int ring_buffer_queue(ring_buffer_t *ring, uint8_t data);

/** Removes the oldest byte into *data; returns 1, or 0 when the ring is empty. */
int ring_buffer_dequeue(ring_buffer_t *ring, uint8_t *data);

/** Copies up to `len` of the oldest bytes into `dst` and removes them; returns how many. */
ring_buffer_size_t ring_buffer_dequeue_arr(ring_buffer_t *ring, uint8_t *dst,
                                           ring_buffer_size_t len);

/** How many bytes the ring holds. */
ring_buffer_size_t ring_buffer_num_items(const ring_buffer_t *ring);
/** 1 when the ring holds no byte, else 0. */
int ring_buffer_is_empty(const ring_buffer_t *ring);
/** 1 when the ring holds size - 1 bytes and refuses another (or is unusable), else 0. */
int ring_buffer_is_full(const ring_buffer_t *ring);

#ifdef __cplusplus
}
#endif

#endif /* RINGBUFFER_H_ */
