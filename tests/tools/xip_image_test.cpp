/*
 * Compares the XIP image transform with a reference built byte by byte and with a few images
 * written out by hand. Most tests go through build_xip_image, which streams an application from
 * memory through a working buffer into a sink; the others call write_image or the word reversals
 * directly. Buffer size, read size, file length and failures are varied, and the first two must
 * not influence the image.
 */
#include "xip_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_stream.h"
#include "reference_images.h"

namespace nw::xip {
namespace {

using tools::StreamResult;
using tools::testing::MemorySink;
using tools::testing::MemorySource;
using tools::testing::random_bytes;
using tools::testing::reference_xip_image;
using Bytes = std::vector<std::uint8_t>;

// The buffer size and the read limit are parameters so that tests can vary how the data is split.
// A result other than ok is recorded as a failure, but the bytes written so far are still
// returned.
Bytes build_xip_image(const Bytes &init, const Bytes &app, std::size_t buffer_size = 64,
                      std::size_t max_read = SIZE_MAX) {
    MemorySource source(app, max_read);
    MemorySink sink;
    Bytes buffer(buffer_size);
    EXPECT_EQ(write_image(init, app.size(), source, buffer, sink), StreamResult::ok);
    return sink.bytes;
}

Bytes tail_from(const Bytes &image, std::size_t offset) {
    return {image.begin() + static_cast<std::ptrdiff_t>(offset), image.end()};
}

TEST(XipImage, LaysOutInitAreaThenWordReversedApplication) {
    struct Case {
        std::string name;
        Bytes init;
        Bytes app;
        Bytes head;  // expected image bytes from offset 0
        Bytes tail;  // expected image bytes from offset 0x1000
    };
    // Written out by hand, so an error shared by the transform and the reference would still be
    // noticed. Five bytes show both effects: 11 22 33 44 turns into 44 33 22 11, and the lone 55
    // ends up behind three fill bytes.
    const Case cases[] = {
        {"empty application", {0xA5, 0x5A}, {}, {0xA5, 0x5A, 0xFF, 0xFF}, {}},
        {"five bytes",
         {},
         {0x11, 0x22, 0x33, 0x44, 0x55},
         {0xFF, 0xFF},
         {0x44, 0x33, 0x22, 0x11, 0xFF, 0xFF, 0xFF, 0x55}},
        {"one word", {1}, {0x01, 0x02, 0x03, 0x04}, {1, 0xFF}, {0x04, 0x03, 0x02, 0x01}},
        {"two bytes", {}, {0xAB, 0xCD}, {0xFF}, {0xFF, 0xFF, 0xCD, 0xAB}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes image = build_xip_image(c.init, c.app);
        // Asserted first, because the iterator arithmetic below relies on an image of the full
        // size.
        ASSERT_EQ(image.size(), image_size(c.app.size()));
        EXPECT_EQ(Bytes(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(c.head.size())),
                  c.head);
        EXPECT_EQ(tail_from(image, kInitAreaSize), c.tail);
        EXPECT_EQ(image, reference_xip_image(c.init, c.app));
    }
}

TEST(XipImage, BothWordReversalsAgreeWithTheLayout) {
    // Whole words only, from none to 259. Lengths such as 20 and 1036 are not multiples of 16, so
    // words remain after the last full 16 bytes.
    for (const std::size_t length : {0u, 4u, 12u, 16u, 20u, 36u, 1036u}) {
        const Bytes data = random_bytes(length, static_cast<unsigned>(length) + 50);
        const Bytes expected = tail_from(reference_xip_image({}, data), kInitAreaSize);
        Bytes portable = data;
        detail::reverse_words_portable(portable);
        EXPECT_EQ(portable, expected) << length << " bytes";
        Bytes vector = data;
        // The result is compared only when the function returns true; the portable version is
        // checked for every length.
        if (detail::reverse_words_vector(vector)) {
            EXPECT_EQ(vector, expected) << length << " bytes";
        }
    }
}

// With exactly kInitAreaSize bytes there is no fill, and the application must follow directly
// after the last init byte.
TEST(XipImage, FullInitAreaIsKeptWhole) {
    const Bytes init = random_bytes(kInitAreaSize, 7);
    const Bytes app = random_bytes(12, 8);
    EXPECT_EQ(build_xip_image(init, app), reference_xip_image(init, app));
}

TEST(XipImage, SameImageWhateverTheChunkingAndReadSizes) {
    const Bytes init = random_bytes(1000, 1);
    for (const std::size_t length : {0u, 1u, 3u, 4u, 7u, 8u, 9u, 63u, 64u, 65u, 9000u}) {
        const Bytes app = random_bytes(length, static_cast<unsigned>(length));
        const Bytes expected = reference_xip_image(init, app);
        // Buffer sizes are multiples of four, the smallest holding a single word. Reads of 1 or 3
        // bytes end inside a word, so the transform has to gather whole words before reversing
        // them.
        for (const std::size_t buffer : {4u, 8u, 12u, 64u, 4096u}) {
            for (const std::size_t max_read : {std::size_t{1}, std::size_t{3}, SIZE_MAX}) {
                SCOPED_TRACE(::testing::Message() << "length " << length << ", buffer " << buffer
                                                  << ", max read " << max_read);
                EXPECT_EQ(build_xip_image(init, app, buffer, max_read), expected);
            }
        }
    }
}

TEST(XipImage, ReadsWholeWordsOfTheApplication) {
    // A file that grew after its size was taken: only the words of the size taken are read.
    const Bytes data = random_bytes(40, 3);
    MemorySource longer(data);
    MemorySink sink;
    Bytes buffer(16);
    // The size given is 10, which rounds up to 12. Bytes 10 and 11 exist in the longer file, so
    // they are expected as real data and not as 0xFF.
    ASSERT_EQ(write_image({}, 10, longer, buffer, sink), StreamResult::ok);
    EXPECT_EQ(sink.bytes, reference_xip_image({}, Bytes(data.begin(), data.begin() + 12)));
    // Nothing beyond the third word may be taken from the source.
    EXPECT_EQ(longer.consumed(), 12u);

    // A file that shrank: the missing bytes read as 0xFF.
    const Bytes three{1, 2, 3};
    MemorySource shorter(three);
    MemorySink sink2;
    // Eight bytes are announced but only three arrive. The first word becomes 1 2 3 FF and is
    // written reversed, and the second consists of fill alone.
    ASSERT_EQ(write_image({}, 8, shorter, buffer, sink2), StreamResult::ok);
    EXPECT_EQ(tail_from(sink2.bytes, kInitAreaSize),
              (Bytes{0xFF, 3, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(XipImage, ReportsReadAndWriteFailures) {
    const Bytes app = random_bytes(100, 4);
    Bytes buffer(16);
    {
        // The source gives 50 of the 100 bytes and then fails. This must be told apart from a file
        // that shrank, whose missing bytes are filled with 0xFF.
        MemorySource failing(app, SIZE_MAX, 50);
        MemorySink sink;
        EXPECT_EQ(write_image({}, app.size(), failing, buffer, sink), StreamResult::read_error);
    }
    // Capacity 0 refuses the init area itself, 4096 takes exactly that area, and 4100 leaves room
    // for one word of the 100 application bytes.
    for (const std::size_t capacity : {0u, 4096u, 4100u}) {
        MemorySource source(app);
        MemorySink full(capacity);
        EXPECT_EQ(write_image({}, app.size(), source, buffer, full), StreamResult::write_error)
            << "capacity " << capacity;
    }
}

}  // namespace
}  // namespace nw::xip
