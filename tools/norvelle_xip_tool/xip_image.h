// The execute-in-place download image: a 4 KiB flash initialisation area followed by the
// application, whose every 32-bit word is stored with its bytes in reverse order. The vector table
// of the application thus sits at flash offset 0x1000.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "byte_stream.h"
#include "padded_stream.h"

namespace nw::xip {

inline constexpr std::size_t kInitAreaSize = 0x1000;
inline constexpr std::uint8_t kErased = 0xFF;

// The application's length in the image: whole 32-bit words.
constexpr std::uint64_t padded_app_size(std::uint64_t app_size) {
    return (app_size + 3) & ~std::uint64_t{3};
}

constexpr std::uint64_t image_size(std::uint64_t app_size) {
    return kInitAreaSize + padded_app_size(app_size);
}

// Reverses the bytes of every 32-bit word: b0 b1 b2 b3 -> b3 b2 b1 b0. The length is a multiple
// of 4.
void reverse_words(std::span<std::uint8_t> bytes);

namespace detail {
// The two ways reverse_words works, visible so that tests check both: plain C++, and vector
// instructions where the processor has them (false, and nothing done, where it does not).
void reverse_words_portable(std::span<std::uint8_t> bytes);
bool reverse_words_vector(std::span<std::uint8_t> bytes);
}  // namespace detail

// Writes the image: `init` (at most kInitAreaSize bytes) padded with 0xFF to kInitAreaSize, then
// padded_app_size(app_size) bytes read from `app`, with 0xFF for what `app` does not supply, and
// word-reversed. `buffer` is working memory whose size is a non-zero multiple of 4.
tools::StreamResult write_image(std::span<const std::uint8_t> init, std::uint64_t app_size,
                                tools::ByteSource &app, std::span<std::uint8_t> buffer,
                                tools::ByteSink &out);

}  // namespace nw::xip
