// Copies a fixed number of bytes from a source to a sink in chunks, filling in what the source
// does not supply and transforming each chunk on the way.
#pragma once

#include <cstdint>
#include <span>

#include "byte_stream.h"

namespace nw::tools {

enum class StreamResult { ok, read_error, write_error };

using ChunkTransform = void (*)(std::span<std::uint8_t> chunk);

// Writes exactly `length` bytes to `out`: the next bytes of `in`, then `fill` once `in` has ended.
// Each chunk (at most buffer.size() bytes) passes through `transform` before it is written. Chunks
// before the last one are exactly buffer.size() bytes long, so a transform working on units of n
// bytes sees whole units when both buffer.size() and length are multiples of n.
StreamResult copy_padded(ByteSource &in, std::uint64_t length, std::uint8_t fill,
                         ChunkTransform transform, std::span<std::uint8_t> buffer, ByteSink &out);

}  // namespace nw::tools
