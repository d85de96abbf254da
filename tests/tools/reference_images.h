// The two download images built the plain way, byte by byte from their layouts, as the oracle the
// streaming transforms are checked against.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace nw::tools::testing {

// Fills the 0x1000-byte init area with 0xFF, copies init over its start and appends the
// application with the bytes of each 32-bit word reversed. The init image must not be longer than
// the area, since it is copied by index.
inline std::vector<std::uint8_t> reference_xip_image(std::span<const std::uint8_t> init,
                                                     std::span<const std::uint8_t> app) {
    std::vector<std::uint8_t> image(0x1000, 0xFF);
    for (std::size_t i = 0; i < init.size(); ++i) {
        image[i] = init[i];
    }
    const std::size_t words = (app.size() + 3) / 4;
    for (std::size_t w = 0; w < words; ++w) {
        for (std::size_t j = 0; j < 4; ++j) {
            // Walks each word from its last byte to its first. For five bytes the second word
            // takes indexes 7, 6, 5 and 4; the first three lie past the end and give 0xFF before
            // the real byte.
            const std::size_t from = 4 * w + 3 - j;
            image.push_back(from < app.size() ? app[from] : 0xFF);
        }
    }
    return image;
}

// The boot image before any pair exchange.
inline std::vector<std::uint8_t> reference_boot_image(std::span<const std::uint8_t> input,
                                                      std::array<std::uint8_t, 4> options) {
    // Rounds up to whole 256-byte blocks: 1 gives 256, 257 gives 512, and 0 stays 0, which leaves
    // just the header block.
    const std::size_t length = (input.size() + 255) / 256 * 256;
    std::vector<std::uint8_t> image(256 + length, 0xFF);
    image[0] = 'U';
    // Three bytes, high byte first; a length of 0x000200 is stored as 00 02 00.
    image[1] = static_cast<std::uint8_t>(length >> 16);
    image[2] = static_cast<std::uint8_t>(length >> 8);
    image[3] = static_cast<std::uint8_t>(length);
    for (std::size_t i = 0; i < 4; ++i) {
        image[4 + i] = options[i];
    }
    // Header bytes 12 to 255 are not set after this and keep the 0xFF fill.
    image[8] = 'N';
    image[9] = 'r';
    image[10] = 'v';
    image[11] = '1';
    for (std::size_t i = 0; i < input.size(); ++i) {
        image[256 + i] = input[i];
    }
    return image;
}

// Works on its own copy, so callers keep the plain image. A last byte without a partner stays in
// place: 1, 2, 3 becomes 2, 1, 3.
inline std::vector<std::uint8_t> swapped_pairs(std::vector<std::uint8_t> bytes) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::swap(bytes[i], bytes[i + 1]);
    }
    return bytes;
}

inline std::vector<std::uint8_t> random_bytes(std::size_t n, unsigned seed) {
    std::vector<std::uint8_t> bytes(n);
    // The + 1 gives seed 0 a nonzero state; from zero the shifts and xors below would produce
    // nothing but zeros.
    std::uint32_t state = seed * 2654435761u + 1;
    for (auto &b : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        b = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

}  // namespace nw::tools::testing
