// norvboot_tool INPUT OUTPUT [OPTION0..OPTION3] [NO_EXCHANGE]: wraps an image in the boot header.
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <new>

#include "boot_args.h"
#include "boot_image.h"
#include "input_file.h"
#include "output_file.h"

namespace {

constexpr const char *kVersion = "v3.1";
constexpr const char *kLabel = "[Norvboot_tool]";
constexpr std::size_t kBufferSize = 256 * 1024;

}  // namespace

// Returns -1 for bad arguments or an input that cannot be opened or read, -2 for an output that
// cannot be opened or written, and -3 for an empty or oversized input or lack of memory.
int main(int argc, char **argv) {
    using nw::tools::StreamResult;
    std::printf("Norv %s build %s %s", kVersion, __DATE__, __TIME__);
    std::printf("\nUSAGE: %s <input FILE> <output FILE> \n", kLabel);
    std::printf("Input: ");
    for (int i = 1; i < argc; ++i) {
        std::printf("%s ", argv[i]);
    }
    const auto args = nw::boot::parse_args(argc, argv);
    if (!args) {
        std::printf("\n===Input ERROR!");
        return -1;
    }

    nw::tools::InputFile input;
    // Opened before the output, so a missing input causes no file to be created.
    if (!input.open(args->input)) {
        std::printf("\n%s: cannot open input image file: \"%s \" for reading.\n", kLabel,
                    args->input);
        return -1;
    }
    nw::tools::OutputFile output;
    // For a regular target this creates just the temporary file. Returning without commit() lets
    // the destructor remove it, which leaves the previous output as it was.
    if (!output.open(args->output)) {
        std::printf("\n%s: cannot open output image file: \"%s \" for writing.\n", kLabel,
                    args->output);
        return -2;
    }

    const std::uint64_t raw_size = input.length();
    std::printf("\nInput file \"%s\" raw size = 0x%" PRIx64, args->input, raw_size);
    if (raw_size == 0) {
        std::printf("\ninput file \" %s \"  raw size(0) ERROR!", args->input);
        (void)output.commit();  // the output is left empty
        return -3;
    }
    const auto image_length = nw::boot::image_length(raw_size);
    // The limit 0xFFFF00 is 16776960 bytes, 256 short of 16 MiB.
    if (!image_length) {
        std::printf("\n%s: input image file \"%s\" is too large: %" PRIu64
                    " bytes, the boot header holds at most %" PRIu32 " bytes.\n",
                    kLabel, args->input, raw_size, nw::boot::kMaxImageLength);
        return -3;
    }
    // The nothrow form turns lack of memory into a message and a status. The bytes start
    // uninitialised, which is fine because copy_padded() fills each chunk before using it.
    const std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[kBufferSize]);
    if (!buffer) {
        std::printf("\n%s: cannot allocate %zu bytes of memory.\n", kLabel, kBufferSize);
        return -3;
    }

    // The length was taken when the input was opened. If the file shrinks afterwards, the rest is
    // filled with 0xFF and the header still matches the size.
    const StreamResult result =
        nw::boot::write_image(*image_length, args->options, args->exchange, input,
                              std::span(buffer.get(), kBufferSize), output);
    if (result == StreamResult::read_error) {
        std::printf("\n%s: cannot read input image file: \"%s \".\n", kLabel, args->input);
        return -1;
    }
    // commit() runs only when the writing succeeded, and its own failure, such as an error on
    // closing, is reported the same way.
    if (result == StreamResult::write_error || !output.commit()) {
        std::printf("\n%s: cannot write output image file: \"%s \".\n", kLabel, args->output);
        return -2;
    }
    if (args->exchange) {
        std::printf(" byte ");
    }
    std::printf("\n -): ");
    return 0;
}
