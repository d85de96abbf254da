/*
 * Checks the boot image writer: a 256-byte header, then the input padded with 0xFF to whole
 * 256-byte blocks, optionally with the two bytes of each pair exchanged throughout. Images are
 * built in memory and compared with an independent reference, whose swapped copy is the
 * expectation for the exchanged form. Further tests cover the length limit and stream failures.
 */
#include "boot_image.h"

#include <gtest/gtest.h>

#include <vector>

#include "memory_stream.h"
#include "reference_images.h"

namespace nw::boot {
namespace {

using tools::StreamResult;
using tools::testing::MemorySink;
using tools::testing::MemorySource;
using tools::testing::random_bytes;
using tools::testing::reference_boot_image;
using tools::testing::swapped_pairs;
using Bytes = std::vector<std::uint8_t>;

// buffer_size sets the working buffer handed to write_image and max_read is passed to the source,
// so tests can vary the chunking without changing the expected bytes. A rejected length is
// reported, then replaced by 0 so that the helper can still return.
Bytes build_boot_image(const Bytes &input, const Options &options, bool exchange,
                       std::size_t buffer_size = 64, std::size_t max_read = SIZE_MAX) {
    MemorySource source(input, max_read);
    MemorySink sink;
    Bytes buffer(buffer_size);
    const auto length = image_length(input.size());
    EXPECT_TRUE(length.has_value());
    EXPECT_EQ(write_image(length.value_or(0), options, exchange, source, buffer, sink),
              StreamResult::ok);
    return sink.bytes;
}

// The largest length is 0xFFFF00, the last multiple of 256 that fits in 24 bits; 0xFFFF01 would
// round up to 0x1000000. The 64-bit maximum catches rounding that wraps: adding 255 to it gives
// 254, which would pass as a tiny size.
TEST(BootImage, LengthIsRoundedToWholeBlocksThatFitTheLengthField) {
    const std::pair<std::uint64_t, std::optional<std::uint32_t>> cases[] = {
        {1, 256},
        {255, 256},
        {256, 256},
        {257, 512},
        {512, 512},
        {0xFFFE01, 0xFFFF00},
        {0xFFFF00, 0xFFFF00},
        {0xFFFF01, std::nullopt},
        {0x1000000, std::nullopt},
        {0xFFFFFFFFFFFFFFFF, std::nullopt},
    };
    for (const auto &[raw, expected] : cases) {
        EXPECT_EQ(image_length(raw), expected) << "raw size " << raw;
    }
}

TEST(BootImage, OneByteInputWithAndWithoutExchange) {
    const Bytes plain = build_boot_image({0xAB}, {}, false);
    // One input byte fills a whole block, so the image is 256 bytes of header plus 256 of payload.
    ASSERT_EQ(plain.size(), 512u);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 12),
              (Bytes{0x55, 0x00, 0x01, 0x00, 0, 0, 0, 0, 0x4E, 0x72, 0x76, 0x31}));
    EXPECT_EQ(plain[256], 0xAB);
    EXPECT_EQ(plain, reference_boot_image(Bytes{0xAB}, {}));

    const Bytes swapped = build_boot_image({0xAB}, {}, true);
    ASSERT_EQ(swapped.size(), 512u);
    EXPECT_EQ(Bytes(swapped.begin(), swapped.begin() + 12),
              (Bytes{0x00, 0x55, 0x00, 0x01, 0, 0, 0, 0, 0x72, 0x4E, 0x31, 0x76}));
    // The input byte moves from offset 256 to 257 and the padding byte after it takes its place.
    EXPECT_EQ(swapped[256], 0xFF);
    EXPECT_EQ(swapped[257], 0xAB);
    EXPECT_EQ(swapped, swapped_pairs(plain));
}

// The length is stored high byte first in bytes 1 to 3 and the options follow in bytes 4 to 7.
// Everything after the first twelve bytes is 0xFF.
TEST(BootImage, HeaderCarriesLengthAndOptions) {
    const Header header = make_header(0xABCD00, {0x12, 0x34, 0x56, 0x78});
    EXPECT_EQ(Bytes(header.begin(), header.begin() + 12),
              (Bytes{0x55, 0xAB, 0xCD, 0x00, 0x12, 0x34, 0x56, 0x78, 'N', 'r', 'v', '1'}));
    EXPECT_TRUE(std::all_of(header.begin() + 12, header.end(), [](auto b) { return b == 0xFF; }));

    Header exchanged = header;
    exchange_pairs(exchanged);
    EXPECT_EQ(Bytes(exchanged.begin(), exchanged.begin() + 12),
              (Bytes{0xAB, 0x55, 0x00, 0xCD, 0x34, 0x12, 0x78, 0x56, 'r', 'N', '1', 'v'}));
}

TEST(BootImage, SameImageWhateverTheChunkingAndReadSizes) {
    const Options options{1, 2, 3, 4};
    // The lengths sit on and beside the block edges at 256 and 512, and the odd ones end in the
    // middle of a pair.
    for (const std::size_t length : {1u, 2u, 255u, 256u, 257u, 512u, 513u, 9000u}) {
        const Bytes input = random_bytes(length, static_cast<unsigned>(length));
        const Bytes plain = reference_boot_image(input, options);
        // A 256-byte block is not a whole number of 6-byte buffers, so that size tests chunks that
        // do not line up with blocks.
        for (const std::size_t buffer : {2u, 6u, 64u, 4096u}) {
            for (const std::size_t max_read : {std::size_t{1}, std::size_t{5}, SIZE_MAX}) {
                SCOPED_TRACE(::testing::Message() << "length " << length << ", buffer " << buffer
                                                  << ", max read " << max_read);
                EXPECT_EQ(build_boot_image(input, options, false, buffer, max_read), plain);
                EXPECT_EQ(build_boot_image(input, options, true, buffer, max_read),
                          swapped_pairs(plain));
            }
        }
    }
}

TEST(BootImage, ReportsReadAndWriteFailures) {
    const Bytes input = random_bytes(1000, 5);
    Bytes buffer(64);
    {
        MemorySource failing(input, SIZE_MAX, 300);
        MemorySink sink;
        EXPECT_EQ(write_image(1024, {}, true, failing, buffer, sink), StreamResult::read_error);
    }
    // The full image takes 256 + 1024 = 1280 bytes. The capacities stop it at the very start,
    // right after the header and inside the payload.
    for (const std::size_t capacity : {0u, 256u, 1000u}) {
        MemorySource source(input);
        MemorySink full(capacity);
        EXPECT_EQ(write_image(1024, {}, true, source, buffer, full), StreamResult::write_error)
            << "capacity " << capacity;
    }
}

}  // namespace
}  // namespace nw::boot
