// The receive ring: order, wrap-around, and a full ring that refuses bytes rather than overwriting.
#include <gtest/gtest.h>

#include <string>

#include "ringbuffer.h"

namespace {

// Drives the byte ring through its C calls and checks their return values and the item count. The
// caller supplies the storage through ring_buffer_init, and until that succeeds the ring refuses
// bytes and reports zero items. Bytes go in singly and come out singly or as an array, oldest
// first.
TEST(RingBuffer, FullRingRefusesBytesAndKeepsUnreadData) {
    uint8_t storage[4];
    ring_buffer_t ring;
    ASSERT_EQ(ring_buffer_init(&ring, storage, sizeof storage), 0);
    EXPECT_EQ(ring_buffer_queue(&ring, 'a'), 1);
    EXPECT_EQ(ring_buffer_queue(&ring, 'b'), 1);
    EXPECT_EQ(ring_buffer_queue(&ring, 'c'), 1);
    EXPECT_TRUE(ring_buffer_is_full(&ring));
    // Three bytes already fill four bytes of storage, so the fourth is refused with 0.
    EXPECT_EQ(ring_buffer_queue(&ring, 'd'), 0);
    uint8_t out[4] = {};
    EXPECT_EQ(ring_buffer_dequeue_arr(&ring, out, 4), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(out), 3), "abc");
    EXPECT_TRUE(ring_buffer_is_empty(&ring));
}

TEST(RingBuffer, KeepsOrderAcrossTheWrap) {
    uint8_t storage[8];
    ring_buffer_t ring;
    ASSERT_EQ(ring_buffer_init(&ring, storage, sizeof storage), 0);
    std::string taken;
    for (int round = 0; round < 5; ++round) {
        for (char c = 'a'; c < 'f'; ++c) {
            ASSERT_EQ(ring_buffer_queue(&ring, static_cast<uint8_t>(c + round)), 1);
        }
        EXPECT_EQ(ring_buffer_num_items(&ring), 5u);
        uint8_t out[3];
        ASSERT_EQ(ring_buffer_dequeue_arr(&ring, out, 3), 3u);
        taken.append(reinterpret_cast<char *>(out), 3);
        uint8_t byte;
        while (ring_buffer_dequeue(&ring, &byte) == 1) {
            taken.push_back(static_cast<char>(byte));
        }
    }
    // Five rounds push 25 bytes through 8 slots, so the ring wraps several times; round 1 queues
    // bcdef straight after abcde.
    EXPECT_EQ(taken, "abcdebcdefcdefgdefghefghi");
    EXPECT_FALSE(ring.rx_lock);
}

TEST(RingBuffer, SizeMustBeAPowerOfTwo) {
    uint8_t storage[6];
    ring_buffer_t ring;
    EXPECT_EQ(ring_buffer_init(&ring, storage, 6), -1);
    // The struct was never zeroed here, so the failed init itself has to leave it empty and
    // refusing bytes.
    EXPECT_EQ(ring_buffer_queue(&ring, 1), 0);
    EXPECT_EQ(ring_buffer_num_items(&ring), 0u);
    EXPECT_EQ(ring_buffer_init(&ring, storage, 1), -1);
    EXPECT_EQ(ring_buffer_init(&ring, storage, 2), 0);
}

TEST(RingBuffer, ZeroInitialisedRingHoldsNothingAndTakesNothing) {
    ring_buffer_t ring = {};
    uint8_t byte;
    EXPECT_EQ(ring_buffer_num_items(&ring), 0u);
    EXPECT_EQ(ring_buffer_queue(&ring, 1), 0);
    EXPECT_EQ(ring_buffer_dequeue(&ring, &byte), 0);
}

}  // namespace
