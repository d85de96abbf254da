// libFuzzer target: the image loaders on arbitrary bytes. The first byte chooses the format (auto,
// xip, boot, bin, elf). A loader either raises ImageError or returns an image that fits the chip.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "nwsim/chip.h"
#include "nwsim/machine/image.h"
#include "nwsim/serial_flash.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace nwsim;
    if (size == 0) {
        return 0;
    }
    const auto format = static_cast<ImageFormat>(data[0] % 5);
    try {
        const Image image = parse_image(std::span(data + 1, size - 1), format);
        if (image.flash.size() > SerialFlash::kSize || image.fields.empty()) {
            std::abort();
        }
        for (const RamSegment &segment : image.ram) {
            if (segment.address < kRamBase || segment.bytes.size() > kRamSize ||
                segment.address - kRamBase > kRamSize - segment.bytes.size()) {
                std::abort();
            }
        }
        (void)image.boot_problem();
    } catch (const ImageError &) {
    }
    return 0;
}
