/*
 * Writes the init area first, then hands the application to copy_padded with reverse_words as the
 * transformation. reverse_words tries the SSSE3 path and falls back to the portable loop when that
 * reports false.
 */
#include "xip_image.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace nw::xip {

namespace detail {

void reverse_words_portable(std::span<std::uint8_t> bytes) {
    std::uint8_t *p = bytes.data();
    // Up to three bytes after the last whole word stay unchanged.
    for (std::size_t n = bytes.size(); n >= 4; n -= 4, p += 4) {
        std::uint32_t word;
        std::memcpy(&word, p, 4);
        // Swaps the bytes within each half, then the halves: 0x11223344 becomes 0x22114433, then
        // 0x44332211.
        word = ((word & 0x00FF00FFu) << 8) | ((word >> 8) & 0x00FF00FFu);
        word = (word << 16) | (word >> 16);
        std::memcpy(p, &word, 4);
    }
}

#if defined(__x86_64__) || defined(__i386__)
namespace {

// Sixteen bytes at a time with one byte shuffle.
__attribute__((target("ssse3"))) void reverse_words_ssse3(std::span<std::uint8_t> bytes) {
    const __m128i order = _mm_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
    std::uint8_t *p = bytes.data();
    std::size_t n = bytes.size();
    for (; n >= 16; n -= 16, p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(p), _mm_shuffle_epi8(v, order));
    }
    // The remaining 0 to 15 bytes are too few for a 16-byte load.
    reverse_words_portable(std::span(p, n));
}

bool have_ssse3() {
    // The processor is queried on the first call only; the static keeps the answer.
    static const bool have = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return have;
}

}  // namespace

bool reverse_words_vector(std::span<std::uint8_t> bytes) {
    if (!have_ssse3()) {
        return false;
    }
    reverse_words_ssse3(bytes);
    return true;
}
#else
bool reverse_words_vector(std::span<std::uint8_t>) {
    return false;
}
#endif

}  // namespace detail

void reverse_words(std::span<std::uint8_t> bytes) {
    assert(bytes.size() % 4 == 0);
    if (!detail::reverse_words_vector(bytes)) {
        detail::reverse_words_portable(bytes);
    }
}

tools::StreamResult write_image(std::span<const std::uint8_t> init, std::uint64_t app_size,
                                tools::ByteSource &app, std::span<std::uint8_t> buffer,
                                tools::ByteSink &out) {
    assert(init.size() <= kInitAreaSize);
    // A size that is not a multiple of 4 could split a word between two buffer loads.
    assert(!buffer.empty() && buffer.size() % 4 == 0);
    std::array<std::uint8_t, kInitAreaSize> area;
    std::copy(init.begin(), init.end(), area.begin());
    // area starts uninitialised, so the copy and this fill must together cover every byte.
    std::fill(area.begin() + static_cast<std::ptrdiff_t>(init.size()), area.end(), kErased);
    if (!out.write(area)) {
        return tools::StreamResult::write_error;
    }
    // An app_size of 5 is padded to 8, and the last word b4 FF FF FF is stored as FF FF FF b4.
    return tools::copy_padded(app, padded_app_size(app_size), kErased, reverse_words, buffer, out);
}

}  // namespace nw::xip
