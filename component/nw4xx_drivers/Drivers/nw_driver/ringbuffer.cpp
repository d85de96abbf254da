#include "ringbuffer.h"

namespace {

// Index loads and stores of the other side must not be cached or reordered around the data
// copies: the producer runs in an interrupt handler.
inline ring_buffer_size_t load(const ring_buffer_size_t &index) {
    return *static_cast<const volatile ring_buffer_size_t *>(&index);
}

inline void store(ring_buffer_size_t &index, ring_buffer_size_t value) {
    __asm__ volatile("" ::: "memory");  // data written before the index moves
    *static_cast<volatile ring_buffer_size_t *>(&index) = value;
}

inline ring_buffer_size_t mask(const ring_buffer_t *ring) {
    return ring->size - 1U;
}

}  // namespace

extern "C" {

int ring_buffer_init(ring_buffer_t *ring, uint8_t *buffer, ring_buffer_size_t size) {
    ring->tail_index = 0;
    ring->head_index = 0;
    ring->rx_lock = false;
    if (buffer == nullptr || size < 2U || (size & (size - 1U)) != 0U) {
        ring->buffer = nullptr;
        ring->size = 0;
        return -1;
    }
    ring->buffer = buffer;
    ring->size = size;
    return 0;
}

ring_buffer_size_t ring_buffer_num_items(const ring_buffer_t *ring) {
    return (load(ring->head_index) - load(ring->tail_index)) & mask(ring);
}

int ring_buffer_is_empty(const ring_buffer_t *ring) {
    return ring_buffer_num_items(ring) == 0U;
}

int ring_buffer_is_full(const ring_buffer_t *ring) {
    return ring->size == 0U || ring_buffer_num_items(ring) == mask(ring);
}

int ring_buffer_queue(ring_buffer_t *ring, uint8_t data) {
    if (ring_buffer_is_full(ring)) {
        return 0;
    }
    const ring_buffer_size_t head = ring->head_index;
    ring->buffer[head] = data;
    store(ring->head_index, (head + 1U) & mask(ring));
    return 1;
}

int ring_buffer_dequeue(ring_buffer_t *ring, uint8_t *data) {
    return ring_buffer_dequeue_arr(ring, data, 1U) == 1U ? 1 : 0;
}

ring_buffer_size_t ring_buffer_dequeue_arr(ring_buffer_t *ring, uint8_t *dst,
                                           ring_buffer_size_t len) {
    ring->rx_lock = true;
    const ring_buffer_size_t available = ring_buffer_num_items(ring);
    const ring_buffer_size_t count = len < available ? len : available;
    ring_buffer_size_t tail = ring->tail_index;
    for (ring_buffer_size_t i = 0; i < count; ++i) {
        dst[i] = ring->buffer[tail];
        tail = (tail + 1U) & mask(ring);
    }
    store(ring->tail_index, tail);
    ring->rx_lock = false;
    return count;
}

}  // extern "C"
