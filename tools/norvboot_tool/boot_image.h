// The boot download image: a 256-byte boot header (start byte 0x55, 24-bit image length, four
// option bytes, the magic "Nrv1", 0xFF filler) followed by the image padded with 0xFF to a
// multiple of 256 bytes; by default every 16-bit pair of the whole output has its bytes exchanged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "byte_stream.h"
#include "padded_stream.h"

namespace nw::boot {

inline constexpr std::size_t kHeaderSize = 256;
inline constexpr std::uint8_t kErased = 0xFF;
// The largest multiple of 256 that the 24-bit length field holds.
inline constexpr std::uint32_t kMaxImageLength = 0xFFFF00;

using Options = std::array<std::uint8_t, 4>;
using Header = std::array<std::uint8_t, kHeaderSize>;

// The image length for an input of raw_size bytes: raw_size rounded up to a multiple of 256;
// empty when it does not fit the length field.
std::optional<std::uint32_t> image_length(std::uint64_t raw_size);

// The header before any pair exchange.
Header make_header(std::uint32_t image_length, const Options &options);

// Exchanges the two bytes of every 16-bit pair. The length is even.
void exchange_pairs(std::span<std::uint8_t> bytes);

// Writes the header, then `image_length` bytes: those of `image`, then 0xFF once it has ended;
// with `exchange`, every pair is exchanged. `buffer` is working memory of non-zero even size.
tools::StreamResult write_image(std::uint32_t image_length, const Options &options, bool exchange,
                                tools::ByteSource &image, std::span<std::uint8_t> buffer,
                                tools::ByteSink &out);

}  // namespace nw::boot
