#include "xip_image.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>

namespace nw::xip {

void reverse_words(std::span<std::uint8_t> bytes) {
    assert(bytes.size() % 4 == 0);
    std::uint8_t *p = bytes.data();
    std::size_t n = bytes.size();
    // Two words at a time: reversing all eight bytes and swapping the halves back reverses each
    // word in place.
    for (; n >= 8; n -= 8, p += 8) {
        std::uint64_t pair;
        std::memcpy(&pair, p, 8);
        pair = __builtin_bswap64(pair);
        pair = (pair >> 32) | (pair << 32);
        std::memcpy(p, &pair, 8);
    }
    if (n == 4) {
        std::uint32_t word;
        std::memcpy(&word, p, 4);
        word = __builtin_bswap32(word);
        std::memcpy(p, &word, 4);
    }
}

tools::StreamResult write_image(std::span<const std::uint8_t> init, std::uint64_t app_size,
                                tools::ByteSource &app, std::span<std::uint8_t> buffer,
                                tools::ByteSink &out) {
    assert(init.size() <= kInitAreaSize);
    assert(!buffer.empty() && buffer.size() % 4 == 0);
    std::array<std::uint8_t, kInitAreaSize> area;
    std::copy(init.begin(), init.end(), area.begin());
    std::fill(area.begin() + static_cast<std::ptrdiff_t>(init.size()), area.end(), kErased);
    if (!out.write(area)) {
        return tools::StreamResult::write_error;
    }
    return tools::copy_padded(app, padded_app_size(app_size), kErased, reverse_words, buffer, out);
}

}  // namespace nw::xip
