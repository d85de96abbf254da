/*
 * Fills the caller's buffer from the source, pads it, transforms it in place and writes it out,
 * until length bytes are done. A longer source is cut at length.
 */
#include "padded_stream.h"

#include <algorithm>
#include <cassert>

namespace nw::tools {

StreamResult copy_padded(ByteSource &in, std::uint64_t length, std::uint8_t fill,
                         ChunkTransform transform, std::span<std::uint8_t> buffer, ByteSink &out) {
    assert(!buffer.empty());
    bool source_ended = false;
    while (length > 0) {
        // With length 600 and a 256-byte buffer the chunks are 256, 256 and 88 bytes.
        const auto chunk =
            buffer.first(static_cast<std::size_t>(std::min<std::uint64_t>(length, buffer.size())));
        std::size_t filled = 0;
        // Short reads are repeated, so padding cannot land between source bytes.
        while (!source_ended && filled < chunk.size()) {
            const std::size_t got = in.read(chunk.subspan(filled));
            if (got == 0) {
                if (in.failed()) {
                    return StreamResult::read_error;
                }
                source_ended = true;
            }
            filled += got;
        }
        std::fill(chunk.begin() + static_cast<std::ptrdiff_t>(filled), chunk.end(), fill);
        transform(chunk);
        if (!out.write(chunk)) {
            return StreamResult::write_error;
        }
        length -= chunk.size();
    }
    return StreamResult::ok;
}

}  // namespace nw::tools
