/*
 * Builds the boot header and streams it, followed by the padded image, to a sink. The rounded
 * result of image_length() serves both as the header field and as the number of bytes copied.
 */
#include "boot_image.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace nw::boot {

std::optional<std::uint32_t> image_length(std::uint64_t raw_size) {
    if (raw_size > kMaxImageLength) {
        return std::nullopt;
    }
    // 0x101 becomes 0x200 and 0x100 stays 0x100. Without the check above, 0xFFFF01 would round to
    // 0x1000000, which needs 25 bits.
    return static_cast<std::uint32_t>((raw_size + 0xFF) & ~std::uint64_t{0xFF});
}

Header make_header(std::uint32_t image_length, const Options &options) {
    assert(image_length <= 0xFFFFFF);
    Header header;
    header.fill(kErased);
    header[0] = 0x55;
    // Most significant byte first: 0x012300 is stored as 01 23 00.
    header[1] = static_cast<std::uint8_t>(image_length >> 16);
    header[2] = static_cast<std::uint8_t>(image_length >> 8);
    header[3] = static_cast<std::uint8_t>(image_length);
    std::copy(options.begin(), options.end(), header.begin() + 4);
    constexpr std::uint8_t kMagic[] = {'N', 'r', 'v', '1'};
    std::copy(std::begin(kMagic), std::end(kMagic), header.begin() + 8);
    return header;
}

void exchange_pairs(std::span<std::uint8_t> bytes) {
    assert(bytes.size() % 2 == 0);
    // Written plainly so that the compiler turns it into vector shifts.
    std::uint8_t *p = bytes.data();
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::uint16_t pair;
        // memcpy permits any alignment, and swapping the halves gives the same bytes on either
        // byte order.
        std::memcpy(&pair, p + i, 2);
        pair = static_cast<std::uint16_t>((pair << 8) | (pair >> 8));
        std::memcpy(p + i, &pair, 2);
    }
}

namespace {

// Stands in when nothing is exchanged, because copy_padded() calls its transform unconditionally.
void keep(std::span<std::uint8_t>) {}

}  // namespace

tools::StreamResult write_image(std::uint32_t image_length, const Options &options, bool exchange,
                                tools::ByteSource &image, std::span<std::uint8_t> buffer,
                                tools::ByteSink &out) {
    // An odd buffer size would split a pair across two chunks.
    assert(!buffer.empty() && buffer.size() % 2 == 0);
    Header header = make_header(image_length, options);
    if (exchange) {
        exchange_pairs(header);
    }
    if (!out.write(header)) {
        return tools::StreamResult::write_error;
    }
    return tools::copy_padded(image, image_length, kErased, exchange ? exchange_pairs : keep,
                              buffer, out);
}

}  // namespace nw::boot
