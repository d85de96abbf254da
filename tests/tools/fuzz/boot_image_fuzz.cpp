// The boot image transform on arbitrary inputs, options, exchange settings, working-buffer sizes
// and read sizes, against the plain layout.
#include <cstdint>
#include <vector>

#include "boot_image.h"
#include "fuzz_check.h"
#include "memory_stream.h"
#include "reference_images.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // Seven bytes hold the settings and at least one more is input, so an empty input never
    // reaches the transform.
    if (size < 8) {
        return 0;
    }
    const nw::boot::Options options{data[0], data[1], data[2], data[3]};
    const bool exchange = (data[4] & 1) != 0;
    // Even sizes from 2 to 128, so a buffer holds whole byte pairs for the exchange.
    const std::size_t buffer_size = 2 * (1 + data[5] % 64);
    const std::size_t max_read = 1 + data[6];
    const std::vector<std::uint8_t> input(data + 7, data + size);

    // The length is the input size rounded up to a multiple of 256: 1 gives 256, 256 stays, 257
    // gives 512. The upper bound rules out a superfluous block.
    const auto length = nw::boot::image_length(input.size());
    FUZZ_CHECK(length && *length % 256 == 0 && *length >= input.size() &&
               *length < input.size() + 256);

    nw::tools::testing::MemorySource source(input, max_read);
    nw::tools::testing::MemorySink sink;
    std::vector<std::uint8_t> buffer(buffer_size);
    FUZZ_CHECK(nw::boot::write_image(*length, options, exchange, source, buffer, sink) ==
               nw::tools::StreamResult::ok);

    const auto plain = nw::tools::testing::reference_boot_image(input, options);
    FUZZ_CHECK(sink.bytes == (exchange ? nw::tools::testing::swapped_pairs(plain) : plain));
    return 0;
}
