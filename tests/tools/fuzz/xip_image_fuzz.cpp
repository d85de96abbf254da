// The XIP image transform on arbitrary init images, applications, working-buffer sizes, read
// sizes and files that change length between sizing and reading, against the plain layout.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "memory_stream.h"
#include "reference_images.h"
#include "xip_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 5) {
        return 0;
    }
    const std::size_t init_length =
        std::min<std::size_t>(size - 5, (data[0] | data[1] << 8) % (nw::xip::kInitAreaSize + 1));
    const std::size_t buffer_size = 4 * (1 + data[2] % 64);
    const std::size_t max_read = 1 + data[3];
    const int size_change = static_cast<int>(data[4] % 17) - 8;  // the file grew or shrank
    const std::vector<std::uint8_t> init(data + 5, data + 5 + init_length);
    const std::vector<std::uint8_t> app(data + 5 + init_length, data + size);
    const std::uint64_t app_size =
        static_cast<std::uint64_t>(std::max(0, static_cast<int>(app.size()) + size_change));

    nw::tools::testing::MemorySource source(app, max_read);
    nw::tools::testing::MemorySink sink;
    std::vector<std::uint8_t> buffer(buffer_size);
    FUZZ_CHECK(nw::xip::write_image(init, app_size, source, buffer, sink) ==
               nw::tools::StreamResult::ok);

    // What the tool reads: whole words of the size taken, 0xFF where the file had ended.
    std::vector<std::uint8_t> seen(
        app.begin(), app.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                                       app.size(), nw::xip::padded_app_size(app_size))));
    seen.resize(nw::xip::padded_app_size(app_size), 0xFF);
    FUZZ_CHECK(sink.bytes.size() == nw::xip::image_size(app_size));
    FUZZ_CHECK(sink.bytes == nw::tools::testing::reference_xip_image(init, seen));
    return 0;
}
